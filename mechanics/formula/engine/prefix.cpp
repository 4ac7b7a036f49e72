/*
 * Turns infix notation into nested calls by rewriting the text itself, one operator per round,
 * until a scan finds none left. Each round picks an operator by class first and position second,
 * widens from it to its operands and puts a call in their place. Operands are copied as they
 * stand, so operators inside them wait for later rounds, and the order of the classes is what
 * gives precedence.
 */
#include "mechanics/formula/engine/prefix.h"

#include "mechanics/formula/engine/constructs.h"
#include "mechanics/formula/engine/formula_text.h"

#include <array>
#include <vector>

namespace mechanics::formula {

namespace {

using O = OperatorClass;

/// The two-byte operator symbols; they end every operand.
bool is_operator_symbol(char32_t c) { return c >= U'±' && one_of(U"≠≡≈→±·×⊥∥≌∽", c); }

// A filter ahead of the table lookup: an operator whose first character is not listed here is
// never found, even if the construct table has it.
bool may_be_operator(char32_t c) { return one_of(U"!*/%-+><=", c) || is_operator_symbol(c); }

bool is_arithmetic_stop(char32_t c) { return one_of(U",; +-*/%><=", c) || is_operator_symbol(c); }

/// A "-", "+" or "±" here is a sign, not a difference, sum or "±" between operands.
bool sign_may_follow(char32_t c) { return one_of(U", ;=><*/%([{≠≡≈→·×⊥∥≌∽", c); }

/// The operators of each class as they are written, from the construct table.
struct Written {
    char32_t first, second;
    const Construct* construct;
};

// The table is built on the first call and keeps pointers into constructs(), whose entries must
// therefore stay where they are. The class value is the index, so a new class also needs a longer
// array.
const std::vector<Written>& written_in(OperatorClass cls) {
    static const auto table = [] {
        std::array<std::vector<Written>, 7> by_class;
        for (const Construct& entry : constructs()) {
            if (entry.written_class == O::none) continue;
            by_class[static_cast<std::size_t>(entry.written_class)].push_back(
                {entry.written, entry.written_second, &entry});
        }
        return by_class;
    }();
    return table[static_cast<std::size_t>(cls)];
}

// A two-character match returns at once while a one-character match only waits as a candidate, so
// the longer operator wins whatever the order of the table.
const Construct* written_as(OperatorClass cls, char32_t c, char32_t next) {
    const Construct* single = nullptr;
    for (const Written& entry : written_in(cls)) {
        if (entry.first != c) continue;
        if (entry.second == 0)
            single = entry.construct;
        else if (entry.second == next)
            return entry.construct;
    }
    return single;
}

struct Operator {
    std::size_t at;
    std::size_t length; // 2 for ">=" and "<="
    const Construct* construct;
};

/// The operator of `cls` written at `i`, if any, with the rules that refine the search.
const Construct* operator_at(const Chars& s, std::size_t i, OperatorClass cls) {
    const char32_t next = i + 1 < s.size() ? s[i + 1] : 0;
    const Construct* entry = written_as(cls, s[i], next);
    if (entry == nullptr) return nullptr;
    if (cls == O::sign && i > 0 && !sign_may_follow(s[i - 1])) return nullptr;
    if (cls == O::additive && s[i] == U'-' && i > 0 && s[i - 1] == U'_') return nullptr; // an index mark
    return entry;
}

/// The leftmost operator of the first class, in the order of the passes, that has one. One scan finds the
/// leftmost of every class at once.
std::optional<Operator> next_operator(const Chars& s) {
    // This order is the precedence. Multiplication comes before signs, so '-a×b' first becomes
    // 'mul(-a,b)', and the '-', now behind '(', still counts as a sign in a later round.
    constexpr OperatorClass passes[] = {O::factorial, O::multiplicative, O::sign, O::additive, O::order, O::equality};
    std::optional<Operator> best;
    std::size_t best_pass = std::size(passes);
    for (std::size_t i = 0; i < s.size() && best_pass > 0; ++i) {
        if (!may_be_operator(s[i])) continue;
        // Only classes ahead of the best so far are tried, so a later operator of the same class
        // cannot displace the leftmost one.
        for (std::size_t pass = 0; pass < best_pass; ++pass) {
            if (const Construct* entry = operator_at(s, i, passes[pass])) {
                best = Operator{i, entry->written_second != 0 ? 2u : 1u, entry};
                best_pass = pass;
                break;
            }
        }
    }
    return best;
}

bool ends_left_operand(OperatorClass cls, const Chars& s, std::size_t i) {
    const char32_t c = s[i];
    switch (cls) {
    case O::factorial: return is_arithmetic_stop(c);
    case O::multiplicative:
    case O::additive:
        // A '-' at the start or right after '(' is a sign and stays in the operand; in 'a-b×c' it
        // follows 'a' and ends the operand, leaving 'a-mul(b,c)'.
        if (c == U'-') return !(i == 0 || s[i - 1] == U'(');
        return c == U',' || c == U' ' || c == U';' || c == U'+' || c == U'>' || c == U'<' || c == U'=' ||
               is_operator_symbol(c);
    default: return c == U',' || c == U';' || is_operator_symbol(c);
    }
}

bool ends_right_operand(OperatorClass cls, char32_t c) {
    // '<', '>' and '=' do not end the operand here, so a chain of comparisons nests to the right,
    // whereas 'a×b×c' nests to the left as 'mul(mul(a,b),c)'.
    if (cls == O::order || cls == O::equality) return c == U',' || c == U' ' || c == U';' || is_operator_symbol(c);
    return is_arithmetic_stop(c);
}

/// Where the operand that ends just before `end` begins; it stops at the bracket that encloses it.
std::size_t left_operand_start(const Chars& s, std::size_t end, OperatorClass cls) {
    int depth = 0;
    std::size_t i = end;
    while (i > 0) {
        const char32_t c = s[i - 1];
        if (is_closing(c)) {
            ++depth;
        } else if (is_opening(c)) {
            // The unmatched opening bracket encloses the operand; leaving before the step back
            // keeps it outside the replaced text.
            if (--depth < 0) break;
        } else if (depth == 0 && ends_left_operand(cls, s, i - 1)) {
            break;
        }
        --i;
    }
    return i;
}

std::size_t right_operand_end(const Chars& s, std::size_t start, OperatorClass cls) {
    int depth = 0;
    for (std::size_t i = start; i < s.size(); ++i) {
        const char32_t c = s[i];
        if (is_opening(c)) {
            ++depth;
        } else if (is_closing(c)) {
            if (--depth < 0) return i;
        } else if (depth == 0 && ends_right_operand(cls, c)) {
            // In 'a×-b' the '-' directly after the operator belongs to the operand, giving
            // 'mul(a,-b)'; without this the right operand would be empty.
            const bool own_sign = cls == O::multiplicative && i == start && (c == U'-' || c == U'+' || c == U'±');
            if (!own_sign) return i;
        }
    }
    return s.size();
}

void rewrite(Chars& s, const Operator& op) {
    const OperatorClass cls = op.construct->written_class;
    const Chars name = decode(op.construct->name);
    const std::size_t after = op.at + op.length;
    if (cls == O::factorial) {
        const std::size_t left = left_operand_start(s, op.at, cls);
        s.replace(left, after - left, name + U'(' + s.substr(left, op.at - left) + U')');
    } else if (cls == O::sign) {
        const std::size_t right = right_operand_end(s, after, cls);
        s.replace(op.at, right - op.at, name + U'(' + s.substr(after, right - after) + U')');
    } else {
        // Both ends are found before the text changes, because the replacement shifts what
        // follows. A missing operand leaves an empty argument: '×c' becomes 'mul(,c)'.
        const std::size_t left = left_operand_start(s, op.at, cls);
        const std::size_t right = right_operand_end(s, after, cls);
        s.replace(left, right - left,
                  name + U'(' + s.substr(left, op.at - left) + U',' + s.substr(after, right - after) + U')');
    }
}

} // namespace

std::optional<std::string> to_prefix(std::string_view text) {
    Chars s = decode(remove_blanks(text));
    if (byte_length(s) > max_formula_bytes) return std::nullopt;
    while (const auto op = next_operator(s)) {
        rewrite(s, *op);
        // The text can outgrow the limit although the input fitted: 'a×b' takes 4 bytes,
        // 'mul(a,b)' takes 8.
        if (byte_length(s) > max_formula_bytes) return std::nullopt;
    }
    return encode(s);
}

} // namespace mechanics::formula
