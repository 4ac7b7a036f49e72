/*
 * Evaluates conditions and assignments written as text against a small variable table. Each check
 * parses its text anew, so the table is what carries values from one statement to the next. A
 * condition has three outcomes: a fault in its text or arithmetic gives error, which is kept apart
 * from false.
 */
#include "common/script/condition.h"

#include "recording_host.h"

#include <gtest/gtest.h>

using script::Assignment;
using script::Condition;
using script::Dialect;
using script::Truth;
using script::VariableTable;

namespace {

class ConditionTest : public testing::Test {
protected:
    ConditionTest() {
        // Only the first element names std::pair; it fixes the list's type for the others.
        for (const auto& [name, value] : {std::pair{"x", "1.005"}, {"a", "2"}, {"b", "3"}, {"z", "4"}, {"v", "0"}}) {
            script::Variable variable;
            variable.name = name;
            variable.value = value;
            table.append(variable);
        }
    }
    Truth check(std::string_view text) { return Condition::parse(text, Dialect::mechanics).evaluate(table, host); }
    void set(const char* name, const char* value) { table.set_value(table.find_variable(name), value); }

    VariableTable table;
    RecordingHost host;
};

constexpr Truth yes = Truth::true_;
constexpr Truth no = Truth::false_;
constexpr Truth error = Truth::error;

} // namespace

TEST_F(ConditionTest, ComparesWithTheToleranceOfEqualsAndNoneForUnequal) {
    // With x at 1.005 the tolerance applies to = alone: x=1 holds, yet x!=1 and x>1 hold too, and
    // x<=1 does not.
    const std::pair<const char*, Truth> cases[] = {
        {"x=1", yes},         {"x!=1", yes},    {"x>=1", yes},        {"x<=1", no},    {"x>1", yes},
        {"x<1", no},          {"x==1", error},  {"x=>1", error},      {"x<>1", error}, {"x", error},
        {"(x>1)", yes},       {"((x>1))", yes}, {"(((x>1)))", error}, {"a+b=5", yes},  {"a*b>=6", yes},
        {"nothing>1", error}, {"1/0>1", error}, {"", error},
    };
    for (const auto& [text, truth] : cases) EXPECT_EQ(check(text), truth) << text;
    set("x", "0.995");
    // 0.995 is 0.005 away from 1 and still equal; 1.01 below is 0.01 away and no longer is.
    EXPECT_EQ(check("x=1"), yes);
    set("x", "1.01");
    EXPECT_EQ(check("x=1"), no);
}

TEST_F(ConditionTest, FoldsConnectivesLeftToRightWithoutPrecedence) {
    // In a>1或b>2和z>5 the fold gives (yes or yes) and no, which is no; with precedence for 和 it
    // would be yes. A fault on the right counts even when the left side has already decided 或.
    const std::pair<const char*, Truth> cases[] = {
        {"a>1和b>2", yes},
        {"a>5和b>2", no},
        {"a>5或b>2", yes},
        {"a>5和b>5或z>3", yes},
        {"a>1或b>2和z>5", no},
        {"(a>5或b>2)和z>3", yes},
        {"(a>1)和(b>2)", yes},
        {"((a>1)和(b>2))", yes},
        {"(((a>1)和(b>2)))", yes},
        {"a>1或nothing>1", error},
        {"a>1和", error},
        {"和a>1", error},
        // A header's condition runs from its first "(" to its last ")", so this one reads
        // a>1)和(b>2: its connective stands inside no pair and outside none.
        {"a>1)和(b>2", error},
    };
    for (const auto& [text, truth] : cases) EXPECT_EQ(check(text), truth) << text;
}

TEST_F(ConditionTest, AssignsTheFifteenDigitTextToTheValueOnly) {
    const auto run = [&](std::string_view statement) {
        return Assignment::parse(statement, Dialect::mechanics).execute(table, host);
    };
    EXPECT_TRUE(run("v=v+1"));
    EXPECT_TRUE(run("v=v+1"));
    EXPECT_EQ(table[table.find_variable("v")].value, "2");
    EXPECT_EQ(table[table.find_variable("v")].initial_value, "0");
    EXPECT_TRUE(run("v=1/3"));
    EXPECT_EQ(table[table.find_variable("v")].value, "0.333333333333333");
    // a is 2, so the result is 2E-30: a tiny value is stored with its exponent, not flattened to
    // 0.
    EXPECT_TRUE(run("v=a*1E-30"));
    EXPECT_EQ(table[table.find_variable("v")].value, "2E-30");

    for (const char* bad : {"v=", "nothing=1", "v", "v==1", "v=1/0", "=1"}) EXPECT_FALSE(run(bad)) << bad;
    // None of the failed statements may have written to v, not even those that name it as their
    // target.
    EXPECT_EQ(table[table.find_variable("v")].value, "2E-30");
}
