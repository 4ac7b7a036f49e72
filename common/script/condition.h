#pragma once
#include "common/script/expression.h"

#include <string_view>
#include <vector>

namespace script {

/// Outcome of a condition: the language's 1, 0 and −1.
enum class Truth { error = -1, false_ = 0, true_ = 1 };

/// A condition of a 判断 or 循环 header: one comparison (>=, <=, !=, >, <, =), or several parts
/// joined by 和 (and) and 或 (or) outside all parentheses, folded left to right without precedence.
/// `=` holds within 0.01, `!=` for any difference. Every part is evaluated, and a failing part
/// makes the whole condition an error even when the outcome was settled before it.
class Condition {
public:
    Condition() = default;
    static Condition parse(std::string_view text, Dialect dialect);

    Truth evaluate(const VariableTable& variables, ExpressionHost& host) const;

private:
    enum class Kind { invalid, comparison, compound };
    enum class Comparison { greater_or_equal, less_or_equal, unequal, greater, less, equal };
    struct Part {
        bool joined_by_or = false;
        int node = 0;
    };
    struct Node {
        Kind kind = Kind::invalid;
        Comparison comparison = Comparison::equal;
        Expression left, right;
        std::vector<Part> parts;
    };
    friend class ConditionParser;

    Truth evaluate_node(int index, const VariableTable& variables, ExpressionHost& host) const;

    std::vector<Node> nodes_;
};

/// A statement `name=expression`: the name before the first "=", the expression after it. Only the
/// variable's value text changes, to the result's 15-digit text.
class Assignment {
public:
    Assignment() = default;
    static Assignment parse(std::string_view statement, Dialect dialect);

    /// False when no variable has the target's name or the expression fails; nothing changes then.
    bool execute(VariableTable& variables, ExpressionHost& host) const;

private:
    bool has_target_ = false;
    VariableRef target_;
    Expression expression_;
};

} // namespace script
