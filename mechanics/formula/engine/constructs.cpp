/*
 * Holds the table of the formula language's constructs and the lookups over it. Each row ties a
 * name and an argument count to an id, a layout, an optional display symbol, its traits and the
 * infix characters it is written with. The table is built at compile time and never changes, so
 * the pointers, references and spans handed out stay valid for the whole run. Lookups scan from
 * the front, which makes row order matter where a name or id occurs more than once, as `f` does.
 */
#include "mechanics/formula/engine/constructs.h"

#include <array>

namespace mechanics::formula {

namespace {

// Each trait is a bit of its own, so a table row can join them with | in one argument; 0 stands
// for no trait. They live only in this file, since a row unpacks them into the separate flags of
// its construct.
enum Trait : unsigned {
    value = 1,       // evaluation computes a number
    bracketed = 2,   // shown in brackets as an operand
    shape = 4,       // typed brackets below show through in the bracket shape
    plain_body = 8,  // no brackets as the body of a sum, limit, integral or derivative
    frees_body = 16, // its function body takes no brackets
};

using enum ConstructId;
using L = Layout;
using O = OperatorClass;

constexpr Construct row(ConstructId id, std::string_view name, int arguments, Layout layout, const char* symbol,
                        unsigned traits, OperatorClass written_class = O::none, char32_t written = 0,
                        char32_t written_second = 0) {
    // The values are matched to the members of Construct by position alone. Five neighbouring
    // members are bools, so swapping two of them here or in the struct would still compile and
    // quietly exchange their meaning.
    return Construct{id,
                     name,
                     arguments,
                     layout,
                     symbol,
                     (traits & value) != 0,
                     (traits & bracketed) != 0,
                     (traits & shape) != 0,
                     (traits & plain_body) != 0,
                     (traits & Trait::frees_body) != 0,
                     written_class,
                     written,
                     written_second};
}

// Four traits at once, 1 + 2 + 4 + 8 = 15. The logarithms `ln`, `lg` and `log` share it with the
// trigonometric functions, whereas `sec` and `csc` carry `value` alone and `sh`, `ch` and `th`
// leave out `bracketed`.
constexpr unsigned trig = value | bracketed | shape | plain_body;

// The three name tables in their order, then the groups. `f` stands in all three.
constexpr auto table = std::to_array<Construct>({
    row(sqrt, "sqrt", 1, L::square_root, nullptr, value),
    row(abs, "abs", 1, L::absolute, "|", value),
    row(sin, "sin", 1, L::function, nullptr, trig),
    row(cos, "cos", 1, L::function, nullptr, trig),
    row(vec, "vec", 1, L::vector, nullptr, 0),
    row(tan, "tan", 1, L::function, nullptr, trig),
    row(mus, "mus", 1, L::sign, "-", value | bracketed | shape, O::sign, U'-'),
    row(pos, "pos", 1, L::sign, "+", value | bracketed | shape, O::sign, U'+'),
    row(pom, "pom", 1, L::sign, "±", bracketed | shape, O::sign, U'±'),
    row(cot, "cot", 1, L::function, nullptr, trig),
    row(arcsin, "arcsin", 1, L::function, nullptr, trig),
    row(arccos, "arccos", 1, L::function, nullptr, trig),
    row(arctan, "arctan", 1, L::function, nullptr, trig),
    row(arccot, "arccot", 1, L::function, nullptr, trig),
    row(sec, "sec", 1, L::function, nullptr, value),
    row(csc, "csc", 1, L::function, nullptr, value),
    row(sgn, "sgn", 1, L::function, nullptr, value),
    row(sh, "sh", 1, L::function, nullptr, value | shape | plain_body),
    row(ch, "ch", 1, L::function, nullptr, value | shape | plain_body),
    row(th, "th", 1, L::function, nullptr, value | shape | plain_body),
    row(exp, "exp", 1, L::exponential, "e", value),
    row(ln, "ln", 1, L::function, nullptr, trig),
    row(lg, "lg", 1, L::function, nullptr, trig),
    row(fac, "fac", 1, L::factorial, "!", value, O::factorial, U'!'),
    row(f, "f", 1, L::named_function, nullptr, shape),
    row(pd, "pd", 1, L::none, nullptr, value),

    row(add, "add", 2, L::infix, "+", value | bracketed | shape, O::additive, U'+'),
    row(cub, "cub", 2, L::power, nullptr, value | shape | plain_body),
    row(bus, "bus", 2, L::double_arrow, nullptr, 0),
    row(lus, "lus", 2, L::double_arrow, nullptr, 0),
    row(rus, "rus", 2, L::double_arrow, nullptr, 0),
    row(ind, "ind", 2, L::power, nullptr, value),
    row(aoc, "aoc", 2, L::infix, "±", bracketed | shape, O::additive, U'±'),
    row(sup, "sup", 2, L::none, nullptr, 0),
    row(suf, "suf", 2, L::none, nullptr, 0),
    row(les, "les", 2, L::infix, "≤", value, O::order, U'<', U'='),
    row(ges, "ges", 2, L::infix, "≥", value, O::order, U'>', U'='),
    row(lts, "lts", 2, L::infix, "<", value, O::order, U'<'),
    row(gts, "gts", 2, L::infix, ">", value, O::order, U'>'),
    row(f, "f", 2, L::named_function, nullptr, shape),
    row(p, "p", 2, L::arrangement, "P", value),
    row(c, "c", 2, L::arrangement, "C", value),
    row(eql, "eql", 2, L::infix, "=", value, O::equality, U'='),
    row(nes, "nes", 2, L::infix, "≠", value, O::equality, U'≠'),
    row(usu, "usu", 2, L::infix, "≡", 0, O::equality, U'≡'),
    row(app, "app", 2, L::infix, "≈", 0, O::equality, U'≈'),
    row(inc, "inc", 2, L::infix, "→", 0, O::equality, U'→'),
    row(div, "div", 2, L::fraction, nullptr, value, O::multiplicative, U'/'),
    row(mul, "mul", 2, L::infix, "×", value | bracketed | shape, O::multiplicative, U'×'),
    row(mud, "mud", 2, L::infix, "·", value | bracketed | shape, O::multiplicative, U'·'),
    row(muw, "muw", 2, L::infix, "", value | bracketed | shape, O::multiplicative, U'*'),
    row(sub, "sub", 2, L::infix, "-", value | bracketed | shape, O::additive, U'-'),
    row(mod, "mod", 2, L::infix, "%", 0, O::multiplicative, U'%'),
    row(ext, "ext", 2, L::root, nullptr, value),
    row(log, "log", 2, L::logarithm, nullptr, trig),
    row(derive, "derive", 2, L::derivative, "d", Trait::frees_body),
    row(pderive, "pderive", 2, L::derivative, "δ", Trait::frees_body),
    row(upr, "upr", 2, L::infix, "⊥", bracketed, O::equality, U'⊥'),
    row(par, "par", 2, L::infix, "∥", bracketed, O::equality, U'∥'),
    row(res, "res", 2, L::infix, "≌", bracketed, O::equality, U'≌'),
    row(gru, "gru", 2, L::infix, "∽", bracketed, O::equality, U'∽'),
    row(lak, "lak", 2, L::brace_system, nullptr, bracketed),

    row(con, "con", 3, L::condition_row, nullptr, bracketed),
    row(ing1, "ing1", 3, L::integral, "∫", value | Trait::frees_body),
    row(ing2, "ing2", 3, L::none, nullptr, 0),
    row(tab, "tab", 3, L::indices, nullptr, 0),
    row(sum, "sum", 3, L::big_operator, "Σ", Trait::frees_body),
    row(matrix, "matrix", 3, L::matrix, nullptr, 0),
    row(f, "f", 3, L::named_function, nullptr, shape),
    row(range, "range", 3, L::matrix, nullptr, 0),
    row(prod, "prod", 3, L::big_operator, "П", Trait::frees_body),
    row(lim, "lim", 3, L::limit, nullptr, Trait::frees_body),

    row(paren, "(", 0, L::group, nullptr, value | bracketed | shape),
    row(bracket, "[", 0, L::group, nullptr, value | bracketed | shape),
    row(brace, "{", 0, L::group, nullptr, value | bracketed | shape),
});

} // namespace

// The rows keep their table order, and `f` appears three times, once per argument count.
std::span<const Construct> constructs() { return table; }

// Both parts must match: "f" with 2 arguments finds its second row, and with 4 gives null. The
// comparison is exact, so a name with capitals has to be lowered first. The groups are stored with
// 0 arguments under their opening bracket.
const Construct* find_construct(std::string_view lower_name, int arguments) {
    for (const Construct& entry : table)
        if (entry.name == lower_name && entry.arguments == arguments) return &entry;
    return nullptr;
}

// For "f" this is the one-argument row, so its argument count says nothing about how many a
// particular call may have. Use it to ask whether a name exists, and the other overload to accept
// a call.
const Construct* find_construct(std::string_view lower_name) {
    for (const Construct& entry : table)
        if (entry.name == lower_name) return &entry;
    return nullptr;
}

// The three rows of `f` share one id, and the one-argument row is returned for it; they differ in
// nothing but the argument count.
const Construct& construct(ConstructId id) {
    for (const Construct& entry : table)
        if (entry.id == id) return entry;
    // Each enumerator has a row, so this is reached only by a value outside the enumeration; it
    // gives the reference something to refer to. An id added without a row would be taken for the
    // "{" group.
    return table.back();
}

// "mul" gives "×", "sin" has no symbol and gives itself, and so does "Mul", because nothing is
// lowered here. The result may be a view of the caller's own text, so it must not outlive that
// text.
std::string_view symbol_of(std::string_view text) {
    const Construct* entry = find_construct(text);
    // A null symbol and an empty one differ: `muw` has the empty symbol, so nothing is shown for
    // it, whereas a null symbol falls through to the name.
    if (entry != nullptr && entry->symbol != nullptr) return entry->symbol;
    return text;
}

} // namespace mechanics::formula
