/*
 * Turns condition and assignment text into parsed form once, so that it can be run repeatedly
 * against a variable table and a host. ConditionParser splits a condition at its connectives and
 * appends nodes to one flat vector, in which children are referred to by index and node 0 is the
 * root. Condition::evaluate walks that tree and passes any failure up as Truth::error. Assignment
 * splits at the equals sign, and on execution resolves its target, computes the value and stores
 * it as text.
 */
#include "common/script/condition.h"

#include "common/base/number_text.h"

#include <array>
#include <cmath>

namespace script {

namespace {

constexpr std::string_view word_and = "和";
constexpr std::string_view word_or = "或";

/// True when `text` is one parenthesised group: its first "(" closes at its last character.
bool enclosed(std::string_view text) {
    // In "(a)+(b)" the first group closes at the third character, so the outer characters are no
    // pair and must stay.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i + 1 == text.size();
    }
    return false;
}

std::string_view strip_one_pair(std::string_view text) {
    return enclosed(text) ? text.substr(1, text.size() - 2) : text;
}

// Looks at any depth of parentheses, so a hit does not mean that the text can be split at this
// level.
bool has_connective(std::string_view text) {
    return text.find(word_and) != std::string_view::npos || text.find(word_or) != std::string_view::npos;
}

} // namespace

// Lives only for one parse and writes into the caller's Condition. Nodes are named by index
// because the vector may move as it grows.
class ConditionParser {
public:
    ConditionParser(Dialect dialect, Condition& out) : dialect_(dialect), out_(out) {}

    int parse(std::string_view text, int depth) {
        const int index = static_cast<int>(out_.nodes_.size());
        // The node is added before its children, which puts the outermost call at index 0. Texts
        // that cannot be read, or are nested too deeply, leave it with its default kind.
        out_.nodes_.emplace_back();
        if (depth > Expression::max_depth) return index;

        text = strip_one_pair(text);
        if (!has_connective(text)) {
            parse_comparison(index, text);
            return index;
        }
        // Each part carries how it joins the parts before it. "a>1和b<2或c=3" gives a>1 with false,
        // b<2 with false and c=3 with true.
        std::vector<std::pair<bool, std::string_view>> parts;
        int level = 0;
        std::size_t from = 0;
        bool joined_by_or = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '(') ++level;
            if (text[i] == ')') --level;
            // Connectives within parentheses belong to a nested condition and are left for the
            // recursive call.
            if (level != 0) continue;
            const std::string_view rest = text.substr(i);
            const bool is_and = rest.starts_with(word_and);
            if (!is_and && !rest.starts_with(word_or)) continue;
            parts.emplace_back(joined_by_or, text.substr(from, i - from));
            joined_by_or = !is_and;
            // Serves both words, so they must have the same length in bytes. One is left for the
            // loop's increment.
            i += word_and.size() - 1;
            from = i + 1;
        }
        if (parts.empty()) {
            // Connectives only inside parentheses: a further enclosing pair may still be taken
            // off; without one, the text splits into nothing and is no condition.
            if (enclosed(text)) {
                // The recursion may reallocate the vector, so the node is looked up again
                // afterwards and no reference is held across the call.
                const int inner = parse(text, depth + 1);
                out_.nodes_[static_cast<std::size_t>(index)].kind = Condition::Kind::compound;
                out_.nodes_[static_cast<std::size_t>(index)].parts.push_back({false, inner});
            }
            return index;
        }
        parts.emplace_back(joined_by_or, text.substr(from));
        // Gathered apart from the node, because parsing each part adds to the same vector.
        std::vector<Condition::Part> children;
        children.reserve(parts.size());
        for (const auto& [by_or, part] : parts) children.push_back({by_or, parse(part, depth + 1)});
        out_.nodes_[static_cast<std::size_t>(index)].kind = Condition::Kind::compound;
        out_.nodes_[static_cast<std::size_t>(index)].parts = std::move(children);
        return index;
    }

private:
    void parse_comparison(int index, std::string_view text) {
        text = strip_one_pair(text);
        // Order matters: for "x>=3", trying ">" first would leave "=3" as the right side.
        static constexpr std::array<std::pair<std::string_view, Condition::Comparison>, 6> operators{{
            {">=", Condition::Comparison::greater_or_equal},
            {"<=", Condition::Comparison::less_or_equal},
            {"!=", Condition::Comparison::unequal},
            {">", Condition::Comparison::greater},
            {"<", Condition::Comparison::less},
            {"=", Condition::Comparison::equal},
        }};
        // The first operator from the left decides; at one place the two-character ones come first.
        for (std::size_t i = 0; i < text.size(); ++i) {
            for (const auto& [word, comparison] : operators) {
                if (!text.substr(i).starts_with(word)) continue;
                Condition::Node& node = out_.nodes_[static_cast<std::size_t>(index)];
                node.kind = Condition::Kind::comparison;
                node.comparison = comparison;
                node.left = Expression::parse(text.substr(0, i), dialect_);
                node.right = Expression::parse(text.substr(i + word.size()), dialect_);
                return;
            }
        }
    }

    Dialect dialect_;
    Condition& out_;
};

Condition Condition::parse(std::string_view text, Dialect dialect) {
    Condition condition;
    // Text over the limit is not parsed at all; the single node keeps its default kind.
    if (text.size() > static_cast<std::size_t>(Expression::max_length)) {
        condition.nodes_.emplace_back();
        return condition;
    }
    ConditionParser(dialect, condition).parse(text, 0);
    return condition;
}

Truth Condition::evaluate(const VariableTable& variables, ExpressionHost& host) const {
    if (nodes_.empty()) return Truth::error;
    return evaluate_node(0, variables, host);
}

Truth Condition::evaluate_node(int index, const VariableTable& variables, ExpressionHost& host) const {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    switch (node.kind) {
    case Kind::invalid: return Truth::error;
    case Kind::comparison: {
        const auto a = node.left.evaluate(variables, host);
        // The right side is not evaluated once the left has failed.
        if (!a) return Truth::error;
        const auto b = node.right.evaluate(variables, host);
        if (!b) return Truth::error;
        bool holds = false;
        switch (node.comparison) {
        case Comparison::greater_or_equal: holds = *a >= *b; break;
        case Comparison::less_or_equal: holds = *a <= *b; break;
        case Comparison::unequal: holds = *a != *b; break;
        case Comparison::greater: holds = *a > *b; break;
        case Comparison::less: holds = *a < *b; break;
        // Values less than 0.01 apart count as equal, so 2.005 = 2 holds; the other comparisons
        // are exact.
        case Comparison::equal: holds = std::fabs(*a - *b) < 0.01; break;
        }
        return holds ? Truth::true_ : Truth::false_;
    }
    case Kind::compound: {
        // Starts true so that the first part, joined by "and", simply yields its own value.
        bool result = true;
        for (const Part& part : node.parts) {
            // Parts are evaluated even when the result is already settled, so an error in a later
            // one still fails the whole condition.
            const Truth truth = evaluate_node(part.node, variables, host);
            if (truth == Truth::error) return Truth::error;
            const bool holds = truth == Truth::true_;
            // Strictly left to right, without precedence: 1=1或1=1和1=2 is (true or true) and false,
            // hence false.
            result = part.joined_by_or ? (result || holds) : (result && holds);
        }
        return result ? Truth::true_ : Truth::false_;
    }
    }
    return Truth::error;
}

Assignment Assignment::parse(std::string_view statement, Dialect dialect) {
    Assignment assignment;
    // Only the first sign splits: "x=y=2" has target x and expression "y=2".
    const std::size_t equals = statement.find('=');
    if (equals == std::string_view::npos) return assignment;
    assignment.has_target_ = true;
    assignment.target_ = VariableRef(statement.substr(0, equals));
    assignment.expression_ = Expression::parse(statement.substr(equals + 1), dialect);
    return assignment;
}

bool Assignment::execute(VariableTable& variables, ExpressionHost& host) const {
    if (!has_target_) return false;
    // Resolved at each run against the current table; a negative index means that there is no such
    // target.
    const int target = target_.resolve(variables);
    if (target < 0) return false;
    const auto value = expression_.evaluate(variables, host);
    // The table is written only after the expression succeeds, so a failed assignment leaves the
    // old value in place.
    if (!value) return false;
    variables.set_value(target, base::format_number(*value));
    return true;
}

} // namespace script
