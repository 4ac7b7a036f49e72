/*
 * Runs a fixed series of checks over a formula text and answers with the first fault found. The
 * blanks are removed once, then length, brackets, names, commas, what follows a closing bracket,
 * and element counts are examined in that order. The order matters: the later checks track bracket
 * depth and split arguments without testing for imbalance themselves, relying on the bracket check
 * having passed. Each check works on decoded characters but reports byte positions, which the
 * position table translates.
 */
#include "mechanics/formula/engine/checks.h"

#include "mechanics/formula/engine/constructs.h"
#include "mechanics/formula/engine/formula_text.h"

#include <vector>

namespace mechanics::formula {

namespace {

constexpr char32_t full_width_open = U'（';
constexpr char32_t full_width_close = U'）';

/// 1-based byte position of every character, and one past the end.
std::vector<int> positions(CharsView text) {
    std::vector<int> at(text.size() + 1);
    int position = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        at[i] = position;
        position += byte_width(text[i]);
    }
    at[text.size()] = position;
    return at;
}

std::optional<FormulaFault> fault(std::string message) { return FormulaFault{std::move(message)}; }
std::string str(char32_t c) { return encode(CharsView(&c, 1)); }

// Letters and digits are not listed, so "ing1(" is read as one name, and so is "2sin(", which then
// matches no construct.
bool ends_name(char32_t c) { return one_of(U"+-*/%><=([{)]},; ", c) || is_punctuation_row_symbol(c); }

/// Start of the name that stands directly before position `open` (a "(").
std::size_t name_start(CharsView text, std::size_t open) {
    // The result equals `open` when no name stands there, as in "a+(b)".
    std::size_t start = open;
    while (start > 0 && !ends_name(text[start - 1])) --start;
    return start;
}

/// The written arguments of the call whose "(" is at `open`, split at the commas of its own level. Only
/// parentheses count for the level, as the name check counts them.
std::vector<CharsView> call_arguments(CharsView text, std::size_t open) {
    // The opening parenthesis at `open` itself raises the depth to 1. So "f(a,(b,c))" yields "a"
    // and "(b,c)", while the comma in "f([a,b])" does split, since square brackets leave the depth
    // alone. An empty call still yields one empty argument.
    std::vector<CharsView> arguments;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == U'(') {
            ++depth;
        } else if (text[i] == U')') {
            if (--depth == 0) {
                arguments.push_back(text.substr(start, i - start));
                return arguments;
            }
        } else if (text[i] == U',' && depth == 1) {
            arguments.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // Reached when the call is never closed: the rest of the text becomes its last argument.
    arguments.push_back(text.substr(start));
    return arguments;
}

bool is_small_count(CharsView text) {
    // Four digits at most keep the value below 10000, so the sum cannot overflow. Leading zeros
    // pass: "0064" is 64, while "65" is refused.
    if (text.empty() || text.size() > 4) return false;
    int value = 0;
    for (char32_t c : text) {
        if (c < U'0' || c > U'9') return false;
        value = value * 10 + static_cast<int>(c - U'0');
    }
    return value <= max_element_count;
}

} // namespace

std::optional<FormulaFault> check_length(std::string_view text) {
    if (byte_length(text) > max_formula_bytes) return FormulaFault{};
    return std::nullopt;
}

// Works in two passes. The first counts all kinds of brackets together and looks at neighbouring
// pairs; the second compares kinds. "([a)]" passes the first, as its depth returns to 0, and fails
// the second, where "(" meets "]".
std::optional<FormulaFault> check_brackets(std::string_view utf8) {
    const Chars text = decode(utf8);
    const std::vector<int> at = positions(text);
    for (char32_t full_width : {full_width_open, full_width_close}) {
        if (const auto i = text.find(full_width); i != Chars::npos)
            return fault("表达式中第" + decimal(at[i]) + "位置的括号为中文输入法下的括号，请修改！");
    }
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const char32_t d = i + 1 < text.size() ? text[i + 1] : 0;
        auto pair = [&](const char* complaint) {
            // A bracket takes one byte, so its neighbour starts at the next position.
            return fault("表达式中第" + decimal(at[i]) + "位置的" + str(c) + "和第" + decimal(at[i] + 1) + "位置的" +
                         str(d) + complaint);
        };
        if ((c == U'(' && d == U')') || (c == U'[' && d == U']') || (c == U'{' && d == U'}'))
            return pair("中的内容为空，请修改！");
        if (is_closing(c) && is_opening(d)) return pair("中间没有运算符，请修改！");
        if (is_opening(c)) ++depth;
        if (is_closing(c) && --depth < 0)
            return fault("表达式前面找不到能与第" + decimal(at[i]) + "位的" + str(c) + "匹配的左括号，请修改！");
    }
    if (depth != 0) return fault("左括号和右括号的数目不等，请修改！");
    // The depth never fell below 0 and ended at 0, so every opening bracket reaches level 0 at
    // some closing one. The rescan per bracket is quadratic, within the bound the length check
    // sets.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_opening(text[i])) continue;
        int level = 0;
        for (std::size_t j = i; j < text.size(); ++j) {
            if (is_opening(text[j])) ++level;
            if (is_closing(text[j]) && --level == 0) {
                const char32_t expected = text[i] == U'(' ? U')' : text[i] == U'[' ? U']' : U'}';
                if (text[j] != expected) return fault(str(text[i]) + "和" + str(text[j]) + "不匹配，请修改！");
                break;
            }
        }
    }
    return std::nullopt;
}

std::optional<FormulaFault> check_names(std::string_view utf8) {
    const Chars text = decode(utf8);
    // Starts at 1 because a parenthesis at the very start has no name before it.
    for (std::size_t open = 1; open < text.size(); ++open) {
        if (text[open] != U'(') continue;
        const std::size_t start = name_start(text, open);
        if (start == open) continue;
        const std::string name = encode(ascii_lower(text.substr(start, open - start)));
        const int count = static_cast<int>(call_arguments(text, open).size());
        // Name and argument count must fit together. The second lookup, by name alone, just picks
        // the message: "sin(a,b)" is a known name with a wrong count.
        if (find_construct(name, count) != nullptr) continue;
        if (find_construct(name) != nullptr) return fault("函数" + name + "的参数数目不正确，请修改！");
        return fault("没有" + name + "这个运算符，请修改！");
    }
    return std::nullopt;
}

std::optional<FormulaFault> check_commas(std::string_view utf8) {
    const Chars text = decode(utf8);
    // The first and last characters are read next, which an empty text does not have.
    if (text.empty()) return std::nullopt;
    if (text.front() == U',') return fault("第一位不能有逗号，请修改！");
    if (text.back() == U',') return fault("最后一位不能有逗号，请修改！");
    const std::vector<int> at = positions(text);
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_opening(text[i])) ++depth;
        if (is_closing(text[i])) --depth;
        // A comma is accepted inside any kind of bracket, whether or not a call owns it.
        if (text[i] == U',' && depth == 0)
            return fault("表达式里第" + decimal(at[i]) + "位的'" + "," + "'不应该存在，请修改！");
    }
    return std::nullopt;
}

std::optional<FormulaFault> check_after_brackets(std::string_view utf8) {
    const Chars text = decode(utf8);
    const std::vector<int> at = positions(text);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!is_closing(text[i])) continue;
        const char32_t next = text[i + 1];
        // "(a)b" is refused with position 3, that of the bracket and not of the character after
        // it. A closing bracket at the end of the text needs no follower.
        if (!one_of(U"+-*/)]}%=>< !;,", next) && !is_punctuation_row_symbol(next))
            return fault("输入的表达式在" + decimal(at[i]) + "位置起有误,请修改！");
    }
    return std::nullopt;
}

std::optional<FormulaFault> check_special_forms(std::string_view utf8) {
    const Chars text = decode(utf8);
    for (std::size_t open = 1; open < text.size(); ++open) {
        if (text[open] != U'(') continue;
        const std::size_t start = name_start(text, open);
        const std::string name = encode(ascii_lower(text.substr(start, open - start)));
        // The number of leading arguments that are element counts: one for `lak` and `con`, two
        // for `matrix` and `range`, 0 for any other name, which is skipped.
        const int counts = name == "lak" || name == "con" ? 1 : name == "matrix" || name == "range" ? 2 : 0;
        if (counts == 0) continue;
        const std::vector<CharsView> arguments = call_arguments(text, open);
        for (int k = 0; k < counts; ++k)
            if (k >= static_cast<int>(arguments.size()) || !is_small_count(arguments[k])) return FormulaFault{};
    }
    return std::nullopt;
}

std::optional<FormulaFault> check_formula(std::string_view text) {
    // Positions in the messages therefore count in the blank-free text: the bracket of "a + )" is
    // reported at 3.
    const std::string blank_free = remove_blanks(text);
    for (auto check :
         {check_length, check_brackets, check_names, check_commas, check_after_brackets, check_special_forms}) {
        if (auto found = check(blank_free)) return found;
    }
    return std::nullopt;
}

} // namespace mechanics::formula
