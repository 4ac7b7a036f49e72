#pragma once
#include "common/script/dialect.h"
#include "common/script/expression_host.h"
#include "common/script/variable_ref.h"
#include "common/script/variable_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

/// An arithmetic expression of the program language, parsed once into a tree.
///
/// Numbers, variable names, + − * /, parentheses and the built-in functions. Sums and products fold
/// left to right, products bind tighter, a sign may open any operand (2*-3). A function name counts
/// only directly before "(", so a variable may be called `cost`. Every group (sum, product, call)
/// is rounded to its 15-digit value text, as the language has always computed; numbers and variable
/// values enter as typed. Anything that does not parse, an unknown name, a value text that is no
/// number, a domain error or a result that is not finite makes the evaluation fail.
class Expression {
public:
    /// Longest expression text accepted, in bytes; program lines are far shorter.
    static constexpr int max_length = 999;
    /// Deepest nesting of groups accepted.
    static constexpr int max_depth = 100;

    Expression() = default;
    static Expression parse(std::string_view text, Dialect dialect);

    bool valid() const { return !nodes_.empty(); }
    std::optional<double> evaluate(const VariableTable& variables, ExpressionHost& host) const;

    enum class Function {
        clock,
        geta,
        cos,
        sin,
        tan,
        acos,
        asin,
        atan,
        exp,
        abs,
        ln,
        log10,
        sqrt,
        pow,
        random,
        signum
    };

private:
    enum class Kind { number, empty, variable, sum, product, call };
    struct Node {
        Kind kind = Kind::number;
        /// Sums and products: the operator joining this node to the one before ('+', '-', '*', '/').
        char joined_by = '+';
        Function function = Function::cos;
        double number = 0;
        /// Variables: index into `variables_`; geta: index into `raw_texts_` of the sensor kind.
        int reference = -1;
        int first_child = 0;
        int child_count = 0;
    };
    friend class ExpressionParser;

    std::optional<double> evaluate_node(int index, const VariableTable& variables, ExpressionHost& host) const;
    std::optional<double> call(const Node& node, const VariableTable& variables, ExpressionHost& host) const;

    /// Node 0 is the root; the children of a node are contiguous in `children_`.
    std::vector<Node> nodes_;
    std::vector<int> children_;
    std::vector<VariableRef> variables_;
    std::vector<std::string> raw_texts_;
};

/// Rounds through the 15-digit value text, as every computed group does.
double round_to_value_text(double value);

} // namespace script
