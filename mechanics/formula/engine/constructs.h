#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace mechanics::formula {

/// Every named construct of the formula language, and the three bracketed groups.
enum class ConstructId : std::uint8_t {
    // one argument
    sqrt,
    abs,
    sin,
    cos,
    vec,
    tan,
    mus,
    pos,
    pom,
    cot,
    arcsin,
    arccos,
    arctan,
    arccot,
    sec,
    csc,
    sgn,
    sh,
    ch,
    th,
    exp,
    ln,
    lg,
    fac,
    f,
    pd,
    // two arguments
    add,
    cub,
    bus,
    lus,
    rus,
    ind,
    aoc,
    sup,
    suf,
    les,
    ges,
    lts,
    gts,
    p,
    c,
    eql,
    nes,
    usu,
    app,
    inc,
    div,
    mul,
    mud,
    muw,
    sub,
    mod,
    ext,
    log,
    derive,
    pderive,
    upr,
    par,
    res,
    gru,
    lak,
    // three arguments
    con,
    ing1,
    ing2,
    tab,
    sum,
    matrix,
    range,
    prod,
    lim,
    // "(", "[", "{" opening a group
    paren,
    bracket,
    brace,
};

/// How a construct is typeset; each family has one rule for heights, widths and drawing.
enum class Layout : std::uint8_t {
    none, // takes no room and draws nothing
    brace_system,
    condition_row,
    infix,
    double_arrow,
    sign,
    derivative,
    integral,
    fraction,
    group,
    function,
    logarithm,
    named_function,
    square_root,
    limit,
    big_operator,
    root,
    power,
    vector,
    exponential,
    absolute,
    factorial,
    matrix,
    arrangement,
    indices,
};

/// The infix operator classes, in the order in which the prefix rewriting takes them.
enum class OperatorClass : std::uint8_t { none, factorial, multiplicative, sign, additive, order, equality };

struct Construct {
    ConstructId id;
    std::string_view name; // lower case, as the name tables hold it
    int arguments;         // 1, 2 or 3: which name table holds it; 0 for a group
    Layout layout;
    const char* symbol = nullptr; // what is shown for it; null shows the text itself
    bool has_value = false;       // evaluation computes a number; any other construct fails
    bool bracketed = false;       // as an operand it is shown in brackets, and measuring reserves their room
    bool shape_passes = false;    // typed brackets below it push the brackets around it outward
    bool plain_as_body = false;   // a function that takes no brackets as the body of a sum, limit, ...
    bool frees_body = false;      // sum, limit, product, integral, derivatives: a function body gets no brackets
    OperatorClass written_class = OperatorClass::none;
    char32_t written = 0;        // the infix character it is written with
    char32_t written_second = 0; // the second character of ">=" and "<="
};

/// Every construct, the name tables in their order: one argument, two, three, then the groups.
std::span<const Construct> constructs();

/// The construct a call of `lower_name` with `arguments` written arguments stands for (`f` has all three).
const Construct* find_construct(std::string_view lower_name, int arguments);
/// The construct named `lower_name`, taking its first table entry; null for a name in no table.
const Construct* find_construct(std::string_view lower_name);
const Construct& construct(ConstructId id);

/// What is shown for a name: its symbol when the name, compared exactly, is a construct with one, else the name.
std::string_view symbol_of(std::string_view text);

} // namespace mechanics::formula
