/*
 * Runs small programs through the interpreter and checks the run status, the code and zero-based
 * line of a failure, and the variables left behind. Lab holds a recording host, a variable table,
 * a program table and the interpreter, and passes each program in as program 0. Variables outlive
 * a run, so programs either set their own start values or build on what the previous run left. The
 * BothLabs tests run once per dialect; the plain Interpreter tests pick one dialect and cover the
 * line budget, nested runs, exceptions and changed program text.
 */
#include "common/script/interpreter.h"

#include "recording_host.h"

#include <gtest/gtest.h>

using script::Dialect;
using script::Interpreter;
using script::RunStatus;
using script::RunTrigger;

namespace {

/// One program 0 and its variables, run in one lab's dialect.
class Lab {
public:
    explicit Lab(Dialect dialect) : interpreter(dialect, host) {}

    // The current and the initial value both start as the given text, so a test reads back exactly
    // what it defined until a program assigns to it.
    void define(const std::string& name, const std::string& value) {
        script::Variable variable;
        variable.name = name;
        variable.value = value;
        variable.initial_value = value;
        variables.append(variable);
    }
    // The name must have been defined: find_variable gives -1 for an unknown name, and the result
    // is used directly as the index.
    std::string value(const std::string& name) const { return variables[variables.find_variable(name)].value; }
    // Replaces the text of program 0 only. Other programs and the variables stay as they are,
    // which lets a test run the same lab repeatedly.
    RunStatus run(std::vector<std::string> lines, RunTrigger trigger = RunTrigger::tick) {
        programs[0].lines = std::move(lines);
        return interpreter.run_program(programs, 0, variables, trigger);
    }
    /// The code and line of the failure a run must end with.
    std::pair<int, int> failure(std::vector<std::string> lines) {
        // A run that finished or was skipped yields {0, -1}, a pair no expected failure here uses,
        // so an unexpected success shows up as a mismatch.
        if (run(std::move(lines)) != RunStatus::failed) return {0, -1};
        return {interpreter.last_error().code, interpreter.last_error().line};
    }

    // Members are constructed in declaration order, and the interpreter is built from the host, so
    // the host has to stay above it.
    RecordingHost host;
    script::VariableTable variables;
    script::ProgramTable programs;
    Interpreter interpreter;
};

class BothLabs : public testing::TestWithParam<Dialect> {};

} // namespace

// The lambda supplies the last part of each test's name, so a failure names the dialect instead of
// a parameter index.
INSTANTIATE_TEST_SUITE_P(Dialects, BothLabs, testing::Values(Dialect::mechanics, Dialect::circuit),
                         [](const auto& info) { return info.param == Dialect::mechanics ? "mechanics" : "circuit"; });

TEST_P(BothLabs, SumsOneToAHundredInALoop) {
    Lab lab(GetParam());
    lab.define("i", "0");
    lab.define("sum", "0");
    EXPECT_EQ(lab.run({"// 1 + 2 + ... + 100", "i=0", "sum=0", "循环1:当(i<100)成立", "  i = i + 1", "  sum = sum + i",
                       "结束循环1"}),
              RunStatus::finished);
    EXPECT_EQ(lab.value("sum"), "5050");
    EXPECT_EQ(lab.value("i"), "100");
}

TEST_P(BothLabs, ReportsEachErrorAtItsLine) {
    Lab lab(GetParam());
    lab.define("x", "0");
    lab.define("中", "1");
    using Case = std::pair<std::vector<std::string>, std::pair<int, int>>;
    const Case cases[] = {
        {{"x=1", "x=1/0"}, {5, 1}},
        {{"nothing=1"}, {5, 0}},
        {{"x=5", "x"}, {5, 1}},
        {{"\t"}, {5, 0}},
        {{"判断1:如果(x>)则执行", "结束判断1"}, {30, 0}},
        {{"判断1如果(x>1)则执行", "结束判断1"}, {30, 0}},
        {{"判断1:如果(a>1)和(b>2)则执行", "结束判断1"}, {30, 0}},
        {{"x=0", "判断1:如果(x>1)则执行", "x=2"}, {31, 1}},
        {{"循环1:当(x<)成立", "结束循环1"}, {40, 0}},
        {{"x=5", "循环1:当(x<3)成立", "x=x+1"}, {41, 1}},
        {{"x=0", "结束循环7"}, {41, 1}},
        {{"循环1:当(x>=0)成立", "x=x+1", "结束循环1"}, {40, 0}},
        {{"打开(x.txt"}, {5, 0}},
        {{"播放声音ding.wav"}, {5, 0}},
        {{"x=" + std::string(98, '1')}, {5, 0}},
        // A Chinese character takes two of the 99 bytes a line holds.
        {{"中=" + std::string(97, '0')}, {5, 0}},
        {{"中=" + std::string(96, '0'), "x=1/0"}, {5, 1}},
    };
    for (const auto& [lines, failure] : cases) EXPECT_EQ(lab.failure(lines), failure) << lines.back();
    // The lines before the failing one have run.
    lab.failure({"x=7", "x=1/0", "x=8"});
    EXPECT_EQ(lab.value("x"), "7");
}

TEST_P(BothLabs, RunsBlocksNestedByLabel) {
    Lab lab(GetParam());
    lab.define("x", "0");
    lab.define("y", "0");
    const std::vector<std::string> program{
        "判断1:如果(x>1)则执行", "  y=1", "  判断2:如果(x>5)则执行", "    y=2", "  结束判断2", "结束判断1",
        "注释 the end"};
    // The program never resets y, so the three runs go from x=0 upwards: the first skips the outer
    // block with its inner one, the second enters only the outer block, and the third enters both.
    lab.run(program);
    EXPECT_EQ(lab.value("y"), "0");
    lab.variables.set_value(lab.variables.find_variable("x"), "3");
    lab.run(program);
    EXPECT_EQ(lab.value("y"), "1");
    lab.variables.set_value(lab.variables.find_variable("x"), "9");
    lab.run(program);
    EXPECT_EQ(lab.value("y"), "2");
}

TEST_P(BothLabs, FindsIndentedHeadersAndPrefersTheExactLabel) {
    Lab lab(GetParam());
    lab.define("x", "0");
    lab.define("n", "0");
    // An indented loop header is found from its end line.
    EXPECT_EQ(lab.run({"x=0", "   循环1 : 当 (x<3) 成立", "x = x + 1", "  结束循环1"}), RunStatus::finished);
    EXPECT_EQ(lab.value("x"), "3");
    // 结束判断12 does not close 判断1 while 结束判断1 follows.
    lab.run(
        {"x=0", "n=0", "判断1:如果(x>1)则执行", "判断12:如果(x<1)则执行", "n=1", "结束判断12", "n=n+10", "结束判断1"});
    EXPECT_EQ(lab.value("n"), "0");
    // A comment after the end line's label leaves it exact.
    lab.run({"x=0", "n=0", "判断1:如果(x>1)则执行", "判断12:如果(x<1)则执行", "n=1", "结束判断12", "n=n+10",
             "结束判断1 // 完"});
    EXPECT_EQ(lab.value("n"), "0");
    // Without an exact end line the first that begins with the marker closes the block.
    lab.run({"n=0", "判断1:如果(x>1)则执行", "n=5", "结束判断1号", "n=n+1"});
    EXPECT_EQ(lab.value("n"), "1");
    // 结束循环1 goes back to loop 1, not to a nearer loop 10.
    lab.run({"x=0", "n=0", "循环1:当(x<2)成立", "x=x+1", "循环10:当(n<0)成立", "结束循环10", "结束循环1"});
    EXPECT_EQ(lab.value("x"), "2");
}

TEST_P(BothLabs, SkipsEmptyLinesCommentsAndBlockEnds) {
    Lab lab(GetParam());
    EXPECT_EQ(lab.run({}), RunStatus::finished);
    // The long comment exceeds the 99 bytes allowed for a statement and still passes. The lone
    // 结束判断1 is ignored, whereas an end of loop without its header is error 41.
    EXPECT_EQ(lab.run({"", "      ", "// x=1/0", "注释 x=1/0 " + std::string(120, 'x'), "结束判断1"}),
              RunStatus::finished);
}

TEST_P(BothLabs, StopsAtTheFirstLinePastTheProgramLimit) {
    Lab lab(GetParam());
    lab.define("x", "0");
    std::vector<std::string> lines(script::Program::max_lines, "x=x+1");
    lines.push_back("x=0");
    // The limit is checked as the run reaches the line: the 500 allowed lines have each added one
    // to x, and x=0 at index 500 is refused.
    EXPECT_EQ(lab.failure(lines), (std::pair{5, script::Program::max_lines}));
    EXPECT_EQ(lab.value("x"), "500");
}

TEST(Interpreter, EndsAnEndlessLoopWithinItsBudget) {
    Lab lab(Dialect::mechanics);
    lab.define("x", "0");
    lab.interpreter.set_line_budget(1000);
    EXPECT_EQ(lab.failure({"x=0", "循环1:当(x>=0)成立", "x=x+1", "结束循环1"}), (std::pair{40, 1}));
    // Three lines a turn: the run ended within the budget's thousand lines.
    EXPECT_EQ(lab.value("x"), "334");
    // The default budget is generous: ten thousand turns of a loop pass.
    lab.interpreter.set_line_budget(Interpreter::default_line_budget);
    // The budget stays set on the interpreter between runs. This loop executes about 30,000 lines,
    // so the limit of 1000 set above would stop it.
    EXPECT_EQ(lab.run({"x=0", "循环1:当(x<10000)成立", "x=x+1", "结束循环1"}), RunStatus::finished);
    EXPECT_EQ(lab.value("x"), "10000");
}

TEST(Interpreter, ForbidsNestedRunsFromRunCommands) {
    Lab lab(Dialect::mechanics);
    lab.define("x", "0");
    lab.programs.resize(2);
    lab.programs[1].lines = {"x=100"};
    std::vector<RunStatus> nested;
    // Stop and Run of a lab run program 0 again; inside a program that run must not start.
    lab.host.on_run_command = [&](script::RunCommand) {
        nested.push_back(lab.interpreter.run_program(lab.programs, 0, lab.variables, RunTrigger::automatic));
        nested.push_back(lab.interpreter.run_program(lab.programs, 1, lab.variables, RunTrigger::automatic));
    };
    // Three run commands each make two nested attempts, hence six skipped results. Had program 1
    // started, x would have become 100; the outer program goes on after each command and leaves 2.
    EXPECT_EQ(lab.run({"x=x+1", "停止", "重新运行", "暂停实验", "x=x+1"}), RunStatus::finished);
    EXPECT_EQ(lab.value("x"), "2");
    EXPECT_EQ(nested, std::vector<RunStatus>(6, RunStatus::skipped));
    EXPECT_EQ(lab.host.calls, (std::vector<std::string>{"stop", "restart", "pause"}));
    EXPECT_FALSE(lab.interpreter.running());
    // Once the outer run has ended, the same program that was refused before starts normally.
    EXPECT_EQ(lab.interpreter.run_program(lab.programs, 1, lab.variables, RunTrigger::click), RunStatus::finished);
    EXPECT_EQ(lab.value("x"), "100");
}

TEST(Interpreter, ReportsAnActionThatThrowsAsErrorOne) {
    Lab lab(Dialect::mechanics);
    lab.host.on_run_command = [](script::RunCommand) { throw std::runtime_error("fault in an action"); };
    EXPECT_EQ(lab.failure({"", "暂停"}), (std::pair{1, 1}));
    EXPECT_EQ(lab.interpreter.last_error().program, 0);
    EXPECT_FALSE(lab.interpreter.running());
}

TEST(Interpreter, RecompilesAProgramWhenItsTextChanges) {
    Lab lab(Dialect::circuit);
    lab.define("x", "0");
    lab.run({"x=1"});
    EXPECT_EQ(lab.value("x"), "1");
    // Same program index, new text: reusing what was compiled for x=1 would leave 1 here.
    lab.run({"x=2"});
    EXPECT_EQ(lab.value("x"), "2");
    // An out-of-range program index runs nothing.
    EXPECT_EQ(lab.interpreter.run_program(lab.programs, 5, lab.variables, RunTrigger::tick), RunStatus::finished);
    EXPECT_EQ(lab.interpreter.current_program(), 5);
}
