/*
 * Evaluates arithmetic text against a variable table and a host, and pins the value, or the lack
 * of one, for each text. The evaluate() helper parses anew on each call, and a fault at either
 * stage comes back as an empty optional. One test instead keeps a parsed expression and changes
 * the table around it, since names follow the table at evaluation. Results are compared exactly
 * where rounding is the subject and with a tolerance where functions are.
 */
#include "common/script/expression.h"

#include "recording_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using script::Dialect;
using script::Expression;
using script::VariableTable;

namespace {

void add(VariableTable& table, const std::string& name, const std::string& value) {
    script::Variable variable;
    variable.name = name;
    variable.value = value;
    table.append(variable);
}

class ExpressionTest : public testing::Test {
protected:
    ExpressionTest() {
        // Some names are picked to clash with other syntax: cost begins like cos, e3 looks like an
        // exponent, and ball1.vx holds a digit and a dot. The value of word is no number, so using
        // it has to fail.
        add(table, "x", "-2");
        add(table, "cost", "7");
        add(table, "ball1.vx", "3");
        add(table, "q", "-1.602176634E-19");
        add(table, "m", "9.1093837015E-31");
        add(table, "tiny", "1E-25");
        add(table, "word", "abc");
        add(table, "e3", "9");
    }
    std::optional<double> evaluate(std::string_view text, Dialect dialect = Dialect::mechanics) {
        return Expression::parse(text, dialect).evaluate(table, host);
    }

    VariableTable table;
    RecordingHost host;
};

} // namespace

TEST_F(ExpressionTest, ComputesArithmeticWithPrecedenceAndLeftFolding) {
    // Left folding shows in 8-2-1, which is 5 and not 7, and in 8/2/2, which is 2 and not 8. A
    // sign after an operator belongs to the next operand only: 2*-3+1 is -6+1.
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7},      {"(1+2)*3", 9}, {"8-2-1", 5},        {"8/2/2", 2}, {"-2*3", -6},        {"2*-3", -6},
        {"(5)", 5},        {"((1+2))", 3}, {"2*(x)", -4},       {"x*x", 4},   {"1.5e-3*2", 0.003}, {"2.5e-3+1", 1.0025},
        {"1.5e3", 1500},   {"1--2", 3},    {"+4", 4},           {"-(-5)", 5}, {"2*-3*4", -24},     {"2*-3+1", -5},
        {"ball1.vx*2", 6}, {"cost+1", 8},  {"sqrt((x+11))", 3}, {"1 + 2", 3},
    };
    for (const auto& [text, value] : cases) {
        const auto result = evaluate(text);
        ASSERT_TRUE(result) << text;
        EXPECT_DOUBLE_EQ(*result, value) << text;
    }
}

TEST_F(ExpressionTest, ComputesTheBuiltInFunctions) {
    const double pi = std::acos(-1.0);
    // sin(cost) must read cost as the variable 7, not as cos with a letter left over. In 2+*5 the
    // missing factor is 0, so the sum is 2+0*5.
    const std::pair<const char*, double> cases[] = {
        {"cos(0)", 1},
        {"sin(0)", 0},
        {"tan(0)", 0},
        {"tg(0)", 0},
        {"acos(1)", 0},
        {"arccos(-1)", pi},
        {"asin(1)", pi / 2},
        {"arcsin(0)", 0},
        {"atan(1)", pi / 4},
        {"arctan(0)", 0},
        {"exp(0)", 1},
        {"fabs(x)", 2},
        {"abs(-3)", 3},
        {"log(exp(2))", 2},
        {"log10(1000)", 3},
        {"sqrt(0)", 0},
        {"sqrt(16)", 4},
        {"signum(x)", -1},
        {"signum(0)", 0},
        {"fd(5)", 1},
        {"pow(2,3)", 8},
        {"pow(-8,3)", -512},
        {"pow(pow(2,3),2)", 64},
        {"pow(2,1E-25)", 1},
        {"pow(4,0.5)", 2},
        {"random(1)", 0},
        {"random(0)", 0},
        {"random(-5)", 4},
        {"clock()", 0},
        {"sin(cost)", std::sin(7.0)},
        // An empty first operand or argument counts as 0, as the editor's own templates insert them.
        {"sin()", 0},
        {"cos()", 1},
        {"random()", 0},
        {"*5", 0},
        {"2+*5", 2},
        {"pow(,2)", 0},
    };
    for (const auto& [text, value] : cases) {
        const auto result = evaluate(text);
        ASSERT_TRUE(result) << text;
        // Function results are rounded to fifteen digits on their way, so their last bits may
        // differ from what the standard library returns.
        EXPECT_NEAR(*result, value, 1e-12) << text;
    }
}

TEST_F(ExpressionTest, FailsOnEveryFaultInsteadOfGuessing) {
    // The texts cover values outside a function's domain, results too large for a double, unknown
    // names, wrong argument counts and broken syntax. pow(2,) fails although pow(,2) gives 0: only
    // the first argument may be left empty.
    for (const char* text :
         {"",          "1/0",        "x/(1-1)",      "acos(2)",   "asin(-1.5)", "log(0)",  "log10(-1)", "sqrt(-1)",
          "exp(1000)", "pow(0,-1)",  "pow(-8,0.5)",  "nothing+1", "1+nothing",  "word*2",  "pd(1)",     "cos",
          "cost(1)",   "clock",      "clock(1)",     "pow(2)",    "pow(1,2,3)", "pow(2,)", "sin(1,2)",  "(1+2",
          "1+2)",      ")(",         "2x",           "1.5e",      "2*",         "()",      "1+",        "x(1)",
          "2 3",       "\"quoted\"", "1+\"quoted\"", "a=b",       "1>2",        "1e400"})
        EXPECT_FALSE(evaluate(text)) << text;
}

TEST_F(ExpressionTest, ANameIsResolvedWholeNeverByItsTail) {
    // "ae3" names no variable: the tail "e3" must not be substituted.
    EXPECT_FALSE(evaluate("ae3"));
    // An empty optional never equals a number, so this checks both that evaluation succeeded and
    // what it gave.
    EXPECT_EQ(evaluate("e3"), 9);
    // A number with an exponent stays a number even when a variable is called like its tail.
    EXPECT_EQ(evaluate("1e3"), 1000);
}

TEST_F(ExpressionTest, TinyValuesEnterAsThemselves) {
    const auto charge_per_mass = evaluate("q/m");
    ASSERT_TRUE(charge_per_mass);
    // The quotient is about -1.76e11, so it is divided by the expected value and compared with 1;
    // an absolute tolerance would mean little at that size.
    EXPECT_NEAR(*charge_per_mass / -1.75882001076e11, 1, 1e-10);
    EXPECT_EQ(evaluate("tiny*1E25"), 1);
}

TEST_F(ExpressionTest, RoundsEveryGroupToItsFifteenDigitText) {
    // One group folds at full precision; a group in parentheses is rounded before it is used, so
    // (1/3) enters as 0.333333333333333 and three of them fall short of 1.
    EXPECT_EQ(evaluate("1/3*3"), 1);
    EXPECT_EQ(evaluate("(1/3)*3"), 0.999999999999999);
    // Each root enters the product as 1.4142135623731.
    EXPECT_EQ(evaluate("sqrt(2)*sqrt(2)"), 2.00000000000001);
    // A typed value enters with all its digits.
    add(table, "precise", "0.12345678901234567");
    // A name standing alone skips the rounding; as soon as an operation takes part, as in the next
    // line, the result is cut to fifteen digits.
    EXPECT_EQ(evaluate("precise"), 0.12345678901234567);
    EXPECT_EQ(evaluate("precise+0"), 0.123456789012346);
}

TEST_F(ExpressionTest, AQuotedTextCountsAsZeroOnlyWhereAGroupBegins) {
    EXPECT_EQ(evaluate("\"a\"+1"), 1);
    EXPECT_EQ(evaluate("\"a\"*2"), 0);
    // After an operator the quoted text no longer begins the group, so it is a fault and not 0.
    EXPECT_FALSE(evaluate("2*\"a\""));
}

TEST_F(ExpressionTest, TheCircuitDialectKnowsNeitherClockNorGeta) {
    EXPECT_FALSE(evaluate("clock()", Dialect::circuit));
    EXPECT_FALSE(evaluate("geta(1,2)", Dialect::circuit));
    // An ordinary function still works, so the two failures come from the dialect's own list of
    // functions.
    EXPECT_EQ(evaluate("sqrt(4)", Dialect::circuit), 2);
}

TEST_F(ExpressionTest, AsksTheHostForClockAndCollector) {
    host.clock = 1.25;
    EXPECT_EQ(evaluate("clock()*2"), 2.5);
    // The first argument reaches the host as a whole number, 3.7 becoming 3, and the second as
    // plain text, not as a variable to look up.
    EXPECT_EQ(evaluate("geta(3.7,速度)"), 2.5);
    // Only geta leaves a record; the clock() evaluated before it does not.
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0], "geta 3 速度");
    EXPECT_FALSE(evaluate("geta(1,)"));
}

TEST_F(ExpressionTest, FollowsTheTableWhenVariablesComeAndGo) {
    // Parsed once, before the variable exists: an unknown name is a fault of evaluation and may be
    // cured later.
    const Expression expression = Expression::parse("later*2", Dialect::mechanics);
    EXPECT_FALSE(expression.evaluate(table, host));
    add(table, "later", "4");
    EXPECT_EQ(expression.evaluate(table, host), 8);
    table.set_value(table.find_variable("later"), "5");
    EXPECT_EQ(expression.evaluate(table, host), 10);
    // Deleting an earlier row moves "later" to another index, so an index remembered from the
    // previous evaluation would now read the wrong variable.
    table.delete_variable(1);
    EXPECT_EQ(expression.evaluate(table, host), 10);
    table.edit(table.find_variable("later")).name = "renamed";
    EXPECT_FALSE(expression.evaluate(table, host));
    // A copy of the table shares the resolved names; a changed copy does not.
    VariableTable copy = table;
    // Renaming in the copy must make the name known there (5*2 is 10) and leave the original
    // table, where it is still "renamed", without it.
    copy.edit(copy.find_variable("renamed")).name = "later";
    EXPECT_EQ(expression.evaluate(copy, host), 10);
    EXPECT_FALSE(expression.evaluate(table, host));
}

TEST_F(ExpressionTest, RefusesTextsPastItsLimits) {
    // 150 nested pairs are refused and 30 accepted, so the depth limit lies between them; the sum
    // of 601 terms below is refused for its length, not its depth.
    std::string deep(150, '(');
    deep += "1" + std::string(150, ')');
    EXPECT_FALSE(evaluate(deep));
    std::string nested = "1";
    for (int i = 0; i < 30; ++i) nested = "(" + nested + ")";
    EXPECT_EQ(evaluate(nested), 1);
    std::string sum = "1";
    for (int i = 0; i < 600; ++i) sum += "+1";
    EXPECT_FALSE(evaluate(sum));
}
