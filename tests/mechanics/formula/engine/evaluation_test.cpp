/*
 * Tests what the engine computes for typed formulas and when it yields no value. An engine is used
 * in a fixed order: load takes the text or reports a fault, collect_variables fills a table with
 * the names it finds, the caller writes their values, and evaluate works out the tree for one x.
 * Tree and table stay in the engine, so a formula can be evaluated again with new values without
 * another load. Most tests go through value_of, which never fills the table.
 */
#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/sensors/logic/manual_fit.h"

#include <cmath>
#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

/// The value of a typed formula, taken through the checks, the prefix form and the tree.
std::optional<double> value_of(const char* text, double x = 0) {
    FormulaEngine engine;
    // load returns the fault, so a true result means refusal. Callers cannot tell a refused text
    // from one that loads but has no value; both give nullopt. The engine is new on each call and
    // collects no variables, which is why a plain name such as "a" has no value here.
    if (engine.load(text)) return std::nullopt;
    return engine.evaluate(x);
}

struct Case {
    const char* text;
    double value;
};

class FormulaValue : public testing::TestWithParam<Case> {};

TEST_P(FormulaValue, IsComputed) {
    const auto value = value_of(GetParam().text, 2);
    ASSERT_TRUE(value.has_value()) << GetParam().text;
    // The tolerance is relative above 1 and absolute below, so fac(170) and 0.5 can share one
    // test. It is tight enough to hold arccot(0) to the short constant 1.5707963: the full π/2
    // differs by about 2.7e-8, while only about 1.6e-9 is allowed.
    EXPECT_NEAR(*value, GetParam().value, 1e-9 * std::max(1.0, std::fabs(GetParam().value))) << GetParam().text;
}

// x is 2 throughout, and X means the same argument. Comparisons give 1 or 0, so "x=2" is a test
// and not an assignment. Roots take the radicand first and logarithms the base first: ext(-8,3) is
// -2 and log(2,8) is 3. fac drops the fraction, so fac(3.7) is 3! = 6. The third case adds up as
// 2*6 + 10 + 20 = 42.
INSTANTIATE_TEST_SUITE_P(Values, FormulaValue,
                         testing::Values(Case{"10-4-3", 3}, Case{"[1+2]×{3+1}", 12}, Case{"2*3!+C(5,2)+P(5,2)", 42},
                                         Case{"ext(-8,3)+log(2,8)", 1}, Case{"x+1", 3}, Case{"X*x", 4},
                                         Case{"2 + 3 * 2", 8}, Case{"cub(2,3)", 8}, Case{"cub(2,-1)", 0.5},
                                         Case{"cub(2,2.9999999999)", 8}, Case{"cub(10,-11)", 1e-11},
                                         Case{"ext(-8,3)", -2}, Case{"ext(8,-3)", 0.5}, Case{"ext(-8,-3)", -0.5},
                                         Case{"ind(2,10)", 1024}, Case{"arccot(0)", 1.5707963},
                                         Case{"arccot(1)", 1.5707963 - std::atan(1.0)}, Case{"fac(3.7)", 6},
                                         Case{"fac(0)", 1}, Case{"C(5,2)", 10}, Case{"P(5,2)", 20}, Case{"log(2,8)", 3},
                                         Case{"pd(1)", 1}, Case{"pd(2)", 0}, Case{"sgn(-3)", -1},
                                         Case{"π", 3.141592653589793}, Case{"SIN(0)+cos(0)", 1}, Case{"x>=2", 1},
                                         Case{"x<2", 0}, Case{"x=2", 1}, Case{"x≠2", 0}, Case{"-x*3", -6},
                                         Case{"sqrt(16)", 4}, Case{"abs(-2.5)", 2.5}, Case{"lg(1000)", 3},
                                         Case{"ln(exp(2))", 2}, Case{"fac(170)", 7.257415615307994e306}));

TEST(FormulaValue, RefusesWhatHasNoValue) {
    // Several kinds of failure meet here: arguments outside a function's domain, results too large
    // or too small for a double (fac(171), exp(-1000)), names without a value, and constructs that
    // can be written but not computed, such as lim or matrix. "1e-5" is no number either: the
    // prefix form reads it as 1e minus 5. "1+-2" leaves the plus without a right operand.
    for (const char* text : {"cub(-8,0.5)",
                             "cub(10,10)",
                             "cub(0.000001,-2)",
                             "cub(0,-1)",
                             "ext(-8,2)",
                             "ext(4,0)",
                             "fac(-1)",
                             "C(2,5)",
                             "log(1,8)",
                             "log(-2,8)",
                             "div(1,0)",
                             "1/0",
                             "sqrt(-1)",
                             "ln(0)",
                             "arcsin(2)",
                             "a",
                             "1e-5",
                             "1+-2",
                             "7%3",
                             "vec(AB)",
                             "f(x)",
                             "bus(a,b)",
                             "lak(1,x)",
                             "con(1,x,x>0)",
                             "tab(i,j,x)",
                             "ing2(a,b,c)",
                             "sum(i=0,n,x)",
                             "lim(x,∞,x)",
                             "matrix(1,1,x)",
                             "range(1,1,x)",
                             "a±b",
                             "±x",
                             "a≈b",
                             "derive(y,x)",
                             "fac(171)",
                             "fac(1e300)",
                             "exp(1000)",
                             "exp(-1000)",
                             "sh(1000)",
                             "cub(10,400)",
                             "cub(0.1,400)",
                             "C(200,1)",
                             "2x",
                             "x_1",
                             "pd(x)+a≡b",
                             "add(1,)"}) {
        EXPECT_FALSE(value_of(text).has_value()) << text;
    }
}

TEST(FormulaValue, Integrals) {
    // The upper bound is written first, so "2;1" runs from 1 to 2 and gives ln 2. The wider
    // tolerance allows for 0.693147 being rounded to six places. Swapped bounds, as in "0;1", turn
    // the sign.
    EXPECT_NEAR(*value_of("ing1(2;1,1/x,x)"), 0.693147, 5e-7);
    EXPECT_NEAR(*value_of("ing1(1;0,x,x)"), 0.5, 1e-12);
    EXPECT_NEAR(*value_of("ing1(0;1,x,x)"), -0.5, 1e-12);
    // The integrand is not evaluated at the caller's x, where 1/x has no value.
    EXPECT_NEAR(*value_of("ing1(2;1,1/x,x)", 0), 0.693147, 5e-7);
    // The variable written last is the one integrated over; x stays the caller's argument.
    EXPECT_NEAR(*value_of("ing1(1;0,t*x,t)", 4), 2.0, 1e-12);
    // The range crosses 0, where 1/x has no value, and the whole integral then has none.
    EXPECT_FALSE(value_of("ing1(1;-1,1/x,x)").has_value());
    EXPECT_NEAR(*value_of("ing1(0;-1,x,x)"), -0.5, 1e-12); // a signed number is a number
    // The bounds are numbers as written: a bound that is none fails, whatever its value would be.
    for (const char* text : {"ing1(x;0,2*t,t)", "ing1(1+1;0,t,t)", "ing1(1;a,t,t)", "ing1(π;0,t,t)"})
        EXPECT_FALSE(value_of(text, 3).has_value()) << text;
}

TEST(FormulaValue, LongAndNestedIntegralsEvaluateButDeeperNestingsAreRefused) {
    // An integrand of 259 nodes, as long as the prefix form admits: 1001 samples of it.
    std::string sum = "x";
    // Gives 130 terms joined by 129 plus signs. Each x integrates to 1/2 over 0 to 1, hence the 65
    // expected below.
    for (int k = 1; k < 130; ++k) sum += "+x";
    const auto long_integral = value_of(("ing1(1;0," + sum + ",x)").c_str());
    ASSERT_TRUE(long_integral.has_value());
    EXPECT_NEAR(*long_integral, 65, 1e-9);
    // ∫₀¹∫₀¹ (3xt + 1) dt dx = 7/4.
    EXPECT_NEAR(*value_of("ing1(1;0,ing1(1;0,x*t*3+1,t),x)"), 1.75, 1e-9);
    // A third level would take a thousand million samples: refused, not run.
    EXPECT_FALSE(value_of("ing1(1;0,ing1(1;0,ing1(1;0,x*t*s,s),t),x)").has_value());
}

TEST(FormulaValue, PowersAndRootsFailFromTenToTheTenOnwards) {
    // The limit applies to the final value only, after a negative exponent or degree is inverted.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"ext(10000000000000000,2)", 1e8},
        {"ext(100000000000000000000,2)", std::nullopt}, // exactly 1e10
        {"ext(0.0001,-2)", 100},
        {"ext(0.0000000000000000000001,-2)", std::nullopt}, // 1e11 once inverted
        {"ext(1000000000000000000000000000000000,3)", std::nullopt},
        {"cub(0.000001,-2)", std::nullopt},
        {"cub(99999,2)", 9999800001.0},
        {"cub(100000,2)", std::nullopt},
    };
    // nullopt stands for a refusal. The presence of a value is asserted first, so both optionals
    // may be dereferenced afterwards. The limit falls between neighbours: 99999 squared is
    // 9999800001 and passes, 100000 squared is exactly 1e10 and fails. A large input does no harm
    // by itself: the square root of 1e16 is only 1e8.
    for (const auto& [text, expected] : cases) {
        const auto value = value_of(text);
        ASSERT_EQ(value.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_NEAR(*value, *expected, 1e-9 * *expected) << text;
        }
    }
}

TEST(FormulaValue, BlanksTakeNoPartInAManualFit) {
    // The curve-fit page builds the guessed formula as the editor handed it back, blanks and all.
    sensors::ManualFit spaced, tight;
    ASSERT_TRUE(spaced.set_formula("Y = a * X + b"));
    ASSERT_TRUE(tight.set_formula("Y=a*X+b"));
    ASSERT_EQ(spaced.coefficient_count(), 2);
    EXPECT_EQ(spaced.coefficient_name(0), "a");
    EXPECT_EQ(spaced.coefficient_name(1), "b");
    for (sensors::ManualFit* fit : {&spaced, &tight}) {
        fit->set_coefficient(0, 2);
        fit->set_coefficient(1, -1);
    }
    // The frame puts the origin at pixel (20, 100) with 4 pixels to the unit. Column 0 is
    // therefore X = (0 - 20) / 4 = -5, where 2X - 1 is -11, and the stroke starts at y = 100 + 44
    // = 144, since pixel rows count downwards.
    sensors::GraphFrame frame;
    frame.width = 40;
    frame.ox = 20;
    frame.oy = 100;
    frame.x_scale = 4;
    frame.y_scale = 4;
    const auto strokes = spaced.strokes(frame);
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(strokes, tight.strokes(frame));
    EXPECT_EQ(strokes.front().front().y, 100 - (2 * -5 - 1) * 4); // column 0 is X = −5
}

TEST(FormulaValue, IntegralFollowsItsParameters) {
    FormulaEngine engine;
    ASSERT_FALSE(engine.load("ing1(1;0,a*x,x)"));
    engine.collect_variables();
    // Only a is collected; x is bound by the integral. The table is read during evaluation, so
    // changing a from 2 to 6 moves the result from 2 * 1/2 to 6 * 1/2 without a new load.
    ASSERT_EQ(engine.variables().size(), 1u);
    engine.variables()[0].value = 2;
    EXPECT_NEAR(*engine.evaluate(0), 1.0, 1e-12);
    engine.variables()[0].value = 6;
    EXPECT_NEAR(*engine.evaluate(0), 3.0, 1e-12);
}

TEST(FormulaVariables, AreCollectedOnceInTheOrderFound) {
    FormulaEngine engine;
    ASSERT_FALSE(engine.load("a+b+a"));
    EXPECT_TRUE(engine.collect_variables());
    ASSERT_EQ(engine.variables().size(), 2u);
    EXPECT_EQ(engine.variables()[0].name, "a");
    EXPECT_EQ(engine.variables()[1].name, "b");

    FormulaEngine constants;
    // e, π and E enter the table with preset values, while t starts at 0 and x, the argument, is
    // left out. That makes four entries, with t at index 3.
    ASSERT_FALSE(constants.load("e*x+π+E+t"));
    constants.collect_variables();
    ASSERT_EQ(constants.variables().size(), 4u);
    EXPECT_EQ(constants.variables()[0].value, 2.71828);
    EXPECT_EQ(constants.variables()[1].value, 3.1415926);
    EXPECT_EQ(constants.variables()[3].value, 0);
    // The leaf π takes the full constant, whatever the table presets.
    EXPECT_NEAR(*constants.evaluate(1), 2.71828 + 3.141592653589793 + 2.71828, 1e-12);

    FormulaEngine integral;
    // A name in a bound is collected like any other, although evaluation accepts only written
    // numbers as bounds. The integration variable t is not collected.
    ASSERT_FALSE(integral.load("ing1(b;0,k*t,t)"));
    integral.collect_variables();
    ASSERT_EQ(integral.variables().size(), 2u);
    EXPECT_EQ(integral.variables()[0].name, "b");
    EXPECT_EQ(integral.variables()[1].name, "k");
}

TEST(FormulaVariables, TableHoldsNinetyNineNames) {
    std::string text = "v0";
    // Makes 101 different names, v0 to v100. The table keeps the first 99, up to v98, and
    // collect_variables returns false to say that some were left out.
    for (int i = 1; i < 101; ++i) text += "+v" + std::to_string(i);
    FormulaEngine engine;
    ASSERT_FALSE(engine.load(text));
    EXPECT_FALSE(engine.collect_variables());
    EXPECT_EQ(engine.variables().size(), 99u);
    for (auto& variable : engine.variables()) variable.value = 1;
    EXPECT_FALSE(engine.evaluate(0).has_value()); // v99 and v100 have no value
}

TEST(FormulaValue, ASecondEvaluationTakesNewValues) {
    FormulaEngine engine;
    ASSERT_FALSE(engine.load("Y=a*X+b"));
    // Takes the right-hand side of the equation, because evaluating the root would compare Y with
    // it instead of giving the curve's height. The reference points into the engine's own tree, so
    // it must not be used after another load.
    FormulaNode& curve = *engine.root()->second;
    engine.collect_variables(curve);
    ASSERT_EQ(engine.variables().size(), 2u);
    engine.variables()[0].value = 1;
    // b has not been set yet and counts as 0, so the result is 1 * 5 + 0.
    EXPECT_EQ(engine.evaluate(curve, 5), 5);
    engine.variables()[1].value = -2;
    EXPECT_EQ(engine.evaluate(curve, 5), 3);
}

TEST(FormulaEngine, RefusedTextsLeaveNoTree) {
    FormulaEngine engine;
    EXPECT_FALSE(engine.load("a+b"));
    EXPECT_NE(engine.root(), nullptr);
    EXPECT_EQ(engine.load("sin(x,y)")->message, "函数sin的参数数目不正确，请修改！");
    EXPECT_EQ(engine.root(), nullptr);
    EXPECT_TRUE(engine.load(std::string(2000, '1'))->message.empty());
    // load_unchecked reports the other way round from load: true means success. Skipping the
    // checks does not lift the length limit, so 2000 digits still fail.
    EXPECT_FALSE(engine.load_unchecked(std::string(2000, '1')));
    EXPECT_TRUE(engine.load_unchecked("v(m/s)"));
}

} // namespace
} // namespace mechanics::formula
