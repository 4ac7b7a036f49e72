/*
 * Turns expression text into the flat node tree that evaluation walks. The text is cut into
 * lexemes, checked for bad tokens and unbalanced parentheses, and then split recursively: a token
 * range breaks at its outermost plus and minus signs, else at its times and divide signs, else it
 * must be a parenthesised range, a leaf or a call. Nodes, child lists and variable references are
 * appended to the vectors of one Expression and refer to each other by index. A failure returns
 * false all the way up, and the half-built tree is thrown away.
 */
#include "common/base/number_text.h"
#include "common/script/expression.h"

#include <array>

namespace script {

namespace {

enum class Token { number, name, quoted, open, close, comma, plus, minus, times, divide, bad };

// The text is a view into the caller's string, which must outlive the parser; a span from one
// lexeme to a later one therefore gives back the source between them.
struct Lexeme {
    Token token;
    std::string_view text;
};

// These characters end a number or a name. Others, such as a point, a quote or the bytes of a
// Chinese character, can be part of a name.
bool is_delimiter(char c) {
    switch (c) {
    case '(':
    case ')':
    case ',':
    case '+':
    case '-':
    case '*':
    case '/':
    case '<':
    case '>':
    case '=':
    case ' ': return true;
    default: return false;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t scan_number(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) ++at;
    if (at < text.size() && text[at] == '.') ++at;
    while (at < text.size() && is_digit(text[at])) ++at;
    // The exponent is taken only when a digit follows: 1e-5 is one number, while 1.5e stops after
    // 1.5 and leaves the e to the caller.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && is_digit(text[exponent])) {
            at = exponent;
            while (at < text.size() && is_digit(text[at])) ++at;
        }
    }
    return at;
}

std::vector<Lexeme> tokenize(std::string_view text) {
    std::vector<Lexeme> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ') {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        Token token = Token::bad;
        switch (c) {
        case '(': token = Token::open; break;
        case ')': token = Token::close; break;
        case ',': token = Token::comma; break;
        case '+': token = Token::plus; break;
        case '-': token = Token::minus; break;
        case '*': token = Token::times; break;
        case '/': token = Token::divide; break;
        // Comparison signs stay bad tokens, and balanced() then refuses the whole expression.
        case '<':
        case '>':
        case '=': break;
        default:
            if (is_digit(c) || c == '.') {
                end = scan_number(text, at);
                // A number glued to a name ("2x", "1.5e") is no number.
                token = end < text.size() && !is_delimiter(text[end]) ? Token::bad : Token::number;
                while (end < text.size() && !is_delimiter(text[end])) ++end;
            } else {
                while (end < text.size() && !is_delimiter(text[end])) ++end;
                token = c == '"' ? Token::quoted : Token::name;
            }
        }
        out.push_back({token, text.substr(at, end - at)});
        at = end;
    }
    return out;
}

struct BuiltIn {
    std::string_view name;
    Expression::Function function;
    int arguments; // 0 clock, 1, or 2
};

// Several spellings share a function, and log is the natural logarithm. Names are compared whole
// and with case, so the order of entries does not matter.
constexpr std::array<BuiltIn, 22> built_ins{{
    {"clock", Expression::Function::clock, 0},   {"geta", Expression::Function::geta, 2},
    {"cos", Expression::Function::cos, 1},       {"acos", Expression::Function::acos, 1},
    {"arccos", Expression::Function::acos, 1},   {"sin", Expression::Function::sin, 1},
    {"asin", Expression::Function::asin, 1},     {"arcsin", Expression::Function::asin, 1},
    {"tan", Expression::Function::tan, 1},       {"tg", Expression::Function::tan, 1},
    {"atan", Expression::Function::atan, 1},     {"arctan", Expression::Function::atan, 1},
    {"signum", Expression::Function::signum, 1}, {"fd", Expression::Function::signum, 1},
    {"exp", Expression::Function::exp, 1},       {"fabs", Expression::Function::abs, 1},
    {"abs", Expression::Function::abs, 1},       {"log10", Expression::Function::log10, 1},
    {"log", Expression::Function::ln, 1},        {"random", Expression::Function::random, 1},
    {"sqrt", Expression::Function::sqrt, 1},     {"pow", Expression::Function::pow, 2},
}};

const BuiltIn* find_built_in(std::string_view name, Dialect dialect) {
    for (const BuiltIn& built_in : built_ins) {
        if (built_in.name != name) continue;
        // In the circuit dialect clock and geta count as unknown names, so a call to them fails
        // while parsing.
        const bool lab_only =
            built_in.function == Expression::Function::clock || built_in.function == Expression::Function::geta;
        return lab_only && dialect != Dialect::mechanics ? nullptr : &built_in;
    }
    return nullptr;
}

// Tells a joining sign from a leading one: a plus or minus after one of these tokens joins two
// operands, after another token it belongs to the operand it opens.
bool ends_operand(Token token) {
    return token == Token::number || token == Token::name || token == Token::quoted || token == Token::close;
}

} // namespace

/// Builds the tree of one expression text; any fault leaves the expression invalid.
class ExpressionParser {
public:
    ExpressionParser(std::string_view text, Dialect dialect, Expression& out)
        : lexemes_(tokenize(text)), dialect_(dialect), out_(out) {}

    bool parse() {
        // Comes first because closing() and split_points() count on balanced parentheses.
        if (!balanced()) return false;
        // The root is added before other nodes, so it gets index 0, where evaluation starts.
        out_.nodes_.emplace_back();
        return parse_into(0, 0, lexemes_.size(), false, 0);
    }

private:
    using Range = std::pair<std::size_t, std::size_t>;

    bool balanced() const {
        int depth = 0;
        for (const Lexeme& lexeme : lexemes_) {
            if (lexeme.token == Token::bad) return false;
            if (lexeme.token == Token::open) ++depth;
            // A depth below zero refuses )( although its counts match.
            if (lexeme.token == Token::close && --depth < 0) return false;
        }
        return depth == 0;
    }

    /// Index of the ")" that closes the "(" at `open`.
    std::size_t closing(std::size_t open) const {
        int depth = 0;
        for (std::size_t i = open; i < lexemes_.size(); ++i) {
            if (lexemes_[i].token == Token::open) ++depth;
            if (lexemes_[i].token == Token::close && --depth == 0) return i;
        }
        return lexemes_.size();
    }

    /// Depth-0 positions in [begin, end) where `is_split` holds.
    template <typename Predicate>
    std::vector<std::size_t> split_points(std::size_t begin, std::size_t end, Predicate is_split) const {
        std::vector<std::size_t> points;
        int depth = 0;
        // Tokens inside parentheses have depth 1 or more and are passed over: 2*(3+4)-1 has one
        // sum point, the minus.
        for (std::size_t i = begin; i < end; ++i) {
            const Token token = lexemes_[i].token;
            if (token == Token::open) ++depth;
            if (token == Token::close) --depth;
            if (depth == 0 && is_split(i)) points.push_back(i);
        }
        return points;
    }

    // Hands out an index, not a reference, because a later emplace_back may move the nodes.
    int add_node() {
        out_.nodes_.emplace_back();
        return static_cast<int>(out_.nodes_.size()) - 1;
    }

    /// Fills node `index` from the tokens [begin, end). `first` marks the first operand of a
    /// group, where a quoted text stands for 0.
    bool parse_into(int index, std::size_t begin, std::size_t end, bool first, int depth) {
        // The empty range is how 2+, 2**3, () and empty text fail; the depth check limits the
        // recursion.
        if (depth > Expression::max_depth || begin >= end) return false;

        // Sums are split before products, so products end up as children and bind tighter. In 1--2
        // the first minus follows a number and splits; the second follows a minus and stays with
        // its operand, giving 1 - (-2) = 3.
        const auto sum_points = split_points(begin, end, [&](std::size_t i) {
            const Token token = lexemes_[i].token;
            return (token == Token::plus || token == Token::minus) &&
                   (i == begin || ends_operand(lexemes_[i - 1].token));
        });
        if (!sum_points.empty()) return parse_group(index, Expression::Kind::sum, begin, end, sum_points, depth);

        const auto product_points = split_points(begin, end, [&](std::size_t i) {
            return lexemes_[i].token == Token::times || lexemes_[i].token == Token::divide;
        });
        if (!product_points.empty())
            return parse_group(index, Expression::Kind::product, begin, end, product_points, depth);

        const Lexeme& head = lexemes_[begin];
        // The closing index must be the last token, so (2)(3) is not taken here and fails below.
        // The parentheses add no node and so no rounding; first is passed through, so ("a")+1 is
        // still 1.
        if (head.token == Token::open && closing(begin) == end - 1)
            return parse_into(index, begin + 1, end - 1, first, depth + 1);
        if (end - begin == 1) return parse_leaf(index, head, first);
        // At least two tokens are left here, so begin + 1 is within the range.
        if (head.token == Token::name && lexemes_[begin + 1].token == Token::open && closing(begin + 1) == end - 1)
            return parse_call(index, head.text, begin + 2, end - 1, depth);
        return false;
    }

    bool parse_leaf(int index, const Lexeme& lexeme, bool first) {
        Expression::Node& node = out_.nodes_[static_cast<std::size_t>(index)];
        switch (lexeme.token) {
        case Token::number: {
            const auto value = base::parse_number(lexeme.text);
            if (!value) return false;
            node.kind = Expression::Kind::number;
            node.number = *value;
            return true;
        }
        case Token::quoted:
            // A quoted text in the first place of a group has always counted as 0.
            node.kind = Expression::Kind::number;
            // The number keeps its default 0, so "a"+1 is 1, while 1+"a" and a lone "a" fail.
            return first;
        case Token::name:
            node.kind = Expression::Kind::variable;
            // Each use of a name gets its own entry, whether or not such a variable exists; that
            // is settled at evaluation.
            node.reference = static_cast<int>(out_.variables_.size());
            out_.variables_.emplace_back(lexeme.text);
            return true;
        default: return false;
        }
    }

    bool parse_group(int index, Expression::Kind kind, std::size_t begin, std::size_t end,
                     const std::vector<std::size_t>& points, int depth) {
        std::vector<Range> pieces;
        std::vector<char> operators;
        std::size_t from = begin;
        // An operator is stored with the operand to its right. For 8/2*3 the pieces are 8, 2 and 3
        // with the operators *, / and *; the first is a filler that evaluation does not read.
        char joined_by = kind == Expression::Kind::sum ? '+' : '*';
        for (std::size_t point : points) {
            pieces.emplace_back(from, point);
            operators.push_back(joined_by);
            joined_by = lexemes_[point].text.front();
            from = point + 1;
        }
        pieces.emplace_back(from, end);
        operators.push_back(joined_by);

        std::vector<int> children;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const int child = add_node();
            children.push_back(child);
            out_.nodes_[static_cast<std::size_t>(child)].joined_by = operators[i];
            // An empty first operand counts as 0: a leading sign, as in -5, or *5 (which gives 0).
            if (pieces[i].first == pieces[i].second && i == 0) {
                out_.nodes_[static_cast<std::size_t>(child)].kind = Expression::Kind::empty;
                continue;
            }
            if (!parse_into(child, pieces[i].first, pieces[i].second, i == 0, depth + 1)) return false;
        }
        // Children are listed only now, after the recursion, because nested groups append their
        // own lists to children_; adding them one at a time would mix the lists.
        set_children(index, kind, children);
        return true;
    }

    bool parse_call(int index, std::string_view name, std::size_t begin, std::size_t end, int depth) {
        const BuiltIn* built_in = find_built_in(name, dialect_);
        if (!built_in) return false;
        // Commas inside inner parentheses do not count, so pow(pow(2,3),2) has one here. The count
        // must be one less than the arguments, which refuses sin(1,2) and pow(2).
        const auto commas = split_points(begin, end, [&](std::size_t i) { return lexemes_[i].token == Token::comma; });
        if (built_in->arguments == 0) {
            if (begin != end) return false;
            set_children(index, Expression::Kind::call, {});
        } else {
            if (static_cast<int>(commas.size()) != built_in->arguments - 1) return false;
            std::vector<int> children;
            const std::size_t first_end = commas.empty() ? end : commas[0];
            children.push_back(add_node());
            // An empty first argument counts as 0, as the first operand of any group does: sin() is sin(0).
            if (begin == first_end) {
                out_.nodes_[static_cast<std::size_t>(children[0])].kind = Expression::Kind::empty;
            } else if (!parse_into(children[0], begin, first_end, true, depth + 1)) {
                return false;
            }
            if (built_in->function == Expression::Function::geta) {
                // The sensor kind goes to the collector as written.
                if (first_end + 1 >= end) return false;
                // Spans the source from the first to the last token of the argument, so blanks
                // between tokens are kept and those around them dropped. The text is copied into
                // raw_texts_, since the lexemes do not outlive parsing.
                const char* from = lexemes_[first_end + 1].text.data();
                const char* to = lexemes_[end - 1].text.data() + lexemes_[end - 1].text.size();
                out_.nodes_[static_cast<std::size_t>(index)].reference = static_cast<int>(out_.raw_texts_.size());
                out_.raw_texts_.emplace_back(from, static_cast<std::size_t>(to - from));
            } else if (built_in->arguments == 2) {
                children.push_back(add_node());
                // An empty second argument, as in pow(2,), fails in parse_into, unlike an empty
                // first one.
                if (!parse_into(children[1], first_end + 1, end, false, depth + 1)) return false;
            }
            set_children(index, Expression::Kind::call, children);
        }
        // Looked up by index again, since parsing the arguments may have moved the nodes.
        out_.nodes_[static_cast<std::size_t>(index)].function = built_in->function;
        return true;
    }

    void set_children(int index, Expression::Kind kind, const std::vector<int>& children) {
        Expression::Node& node = out_.nodes_[static_cast<std::size_t>(index)];
        node.kind = kind;
        // Taken before the insert below, so it is the position where this node's children will
        // start.
        node.first_child = static_cast<int>(out_.children_.size());
        node.child_count = static_cast<int>(children.size());
        out_.children_.insert(out_.children_.end(), children.begin(), children.end());
    }

    std::vector<Lexeme> lexemes_;
    Dialect dialect_;
    Expression& out_;
};

Expression Expression::parse(std::string_view text, Dialect dialect) {
    Expression expression;
    if (text.size() > static_cast<std::size_t>(max_length)) return expression;
    // valid() only asks whether nodes exist, and a failed parse may leave some behind, so an empty
    // Expression is returned instead.
    if (!ExpressionParser(text, dialect, expression).parse()) return Expression{};
    return expression;
}

} // namespace script
