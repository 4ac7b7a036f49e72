/*
 * Runs small programs through ExperimentScript and checks what they leave in the variables, in the
 * scene and in the recorded hook calls. variable_pass covers the whole round, from scene to
 * variables, through the program and back to the scene, while run_program runs one program by its
 * index. The RunTrigger matters throughout: a failure under tick halts the program until something
 * changes, a failure under automatic does not. The last test leaves execution aside and checks
 * that the list of programs keeps step with the line notes.
 */
#include "mechanics/script/experiment_script.h"

#include "mechanics/script/line_note_programs.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace mechanics {
namespace {

using fixture::add_ball;
using fixture::add_variable;
using fixture::value_of;
using script::RunStatus;
using script::RunTrigger;

/// The window's side of a program, recorded.
class RecordingHooks : public ScriptHooks {
public:
    std::string experiment_folder() const override { return folder; }
    void strobe_photograph(Experiment&, std::string_view name) override { strobes.emplace_back(name); }
    void open_experiment(const std::string& path) override { opened.push_back(path); }
    void control_run(script::RunCommand command) override { commands.push_back(command); }
    void frame_program_skipped(bool skipped) override { skips.push_back(skipped); }

    std::string folder;
    std::vector<std::string> strobes;
    std::vector<std::string> opened;
    std::vector<script::RunCommand> commands;
    std::vector<bool> skips;
};

class Programs : public testing::Test {
protected:
    void program(std::vector<std::string> lines) { e.programs[0].lines = std::move(lines); }

    Experiment e;
    // Must stay declared before `script`, whose constructor takes the hooks: members are
    // initialized in the order of declaration.
    RecordingHooks hooks;
    ExperimentScript script{hooks};
};

TEST_F(Programs, ALoopSumsOneToAHundred) {
    add_variable(e, "i", "0");
    add_variable(e, "sum", "0");
    // i is raised before it is added, so the last round starts with i = 99 and adds 100: 100 * 101
    // / 2 = 5050.
    program({"循环1:当(i<100)成立", "i=i+1", "sum=sum+i", "结束循环1"});
    EXPECT_EQ(script.variable_pass(e, false, RunTrigger::automatic).status, RunStatus::finished);
    EXPECT_EQ(value_of(e, "sum"), "5050");
}

TEST_F(Programs, AProgramSteersABallThroughItsVariables) {
    add_ball(e, "ball1", 0, 0, 2, 0);
    program({"判断1:如果(ball1.x>=5)则执行", "ball1.vx=-2", "结束判断1", "判断2:如果(ball1.x<=0)则执行", "ball1.vx=2",
             "结束判断2"});
    const double dt = 0.25;
    int turns = 0;
    double last_vx = 2;
    // A frame moves the ball 2 * 0.25 = 0.5, so it needs ten frames from 0 to 5 and ten back. That
    // makes 10 turns in 100 frames, and the bounds leave room for one step beyond either wall.
    for (int frame = 0; frame < 100; ++frame) {
        Body& ball = e.bodies[0];
        ball.x += ball.vx * dt; // what the physics would do between passes
        e.clock.sim_time += dt;
        ASSERT_FALSE(script.variable_pass(e, true, RunTrigger::tick).failed());
        EXPECT_GE(ball.x, -0.5);
        EXPECT_LE(ball.x, 5.5);
        if (ball.vx != last_vx) ++turns;
        last_vx = ball.vx;
    }
    EXPECT_GE(turns, 8);
    EXPECT_EQ(e.bodies[0].x0, 0); // a running program leaves the initial state alone
}

TEST_F(Programs, FailuresStopAtTheirLineWithTheirCode) {
    add_variable(e, "x", "0");
    using Case = std::tuple<std::vector<std::string>, int, int>;
    // Columns are the program, the error code and the line of the failure, counted from 0. The
    // unclosed condition is reported at the line that opens it.
    const Case cases[] = {
        {{"x=1", "x=1/0"}, 5, 1},
        {{"x=2", "播放声音(ding.wav)"}, 100, 1}, // the experiment was never saved
        {{"判断1:如果(x>5)则执行", "x=3"}, 31, 0},
    };
    for (const auto& [lines, code, line] : cases) {
        program(lines);
        const ProgramRun run = script.variable_pass(e, false, RunTrigger::automatic);
        ASSERT_TRUE(run.failed()) << lines[1];
        EXPECT_EQ(run.error.code, code);
        EXPECT_EQ(run.error.line, line);
    }
    // Lines before a failing one keep their effect: the second case set x to 2 before its sound
    // line failed. The third case does not get to set 3.
    EXPECT_EQ(value_of(e, "x"), "2");
}

TEST_F(Programs, AProgramThatFailedInAFrameWaitsUntilItIsEdited) {
    add_variable(e, "x", "0");
    // There is no variable y, so the second line fails after the first has already raised x. x
    // therefore counts how often the program really ran.
    program({"x=x+1", "y=1"});
    EXPECT_TRUE(script.run_program(e, 0, RunTrigger::tick).failed());
    EXPECT_TRUE(hooks.skips.empty());
    EXPECT_EQ(script.run_program(e, 0, RunTrigger::tick).status, RunStatus::skipped);
    EXPECT_EQ(script.run_program(e, 0, RunTrigger::tick).status, RunStatus::skipped);
    EXPECT_EQ(hooks.skips, std::vector<bool>{true}); // said once, while the frames skip it
    EXPECT_EQ(value_of(e, "x"), "1");
    program({"x=x+1"});
    EXPECT_EQ(script.run_program(e, 0, RunTrigger::tick).status, RunStatus::finished);
    // Editing the lines lifts the halt, and the hook hears of that change once, just as it heard
    // of the skipping.
    EXPECT_EQ(hooks.skips, (std::vector<bool>{true, false}));
    EXPECT_EQ(value_of(e, "x"), "2");

    // A failed click or an automatic pass shows nothing, so it halts nothing.
    program({"y=1"});
    EXPECT_TRUE(script.run_program(e, 0, RunTrigger::automatic).failed());
    EXPECT_TRUE(script.run_program(e, 0, RunTrigger::automatic).failed());
    // A new variable may be what the program lacked.
    EXPECT_TRUE(script.run_program(e, 0, RunTrigger::tick).failed());
    add_variable(e, "y", "0");
    EXPECT_EQ(script.run_program(e, 0, RunTrigger::tick).status, RunStatus::finished);
}

TEST_F(Programs, StrobeHandsItsNameToTheLabAndExperimentsOpenByEitherEnding) {
    add_ball(e, "ball1");
    add_ball(e, "ball2");
    e.fields.hanging_strings.push_back(HangingString{.name = "绳1", .length = 1, .body_slot = 0});
    hooks.folder = testing::TempDir();
    program({"闪照(ball2)", "闪照(nobody)", "闪照(绳1)", "打开(next.exp)", "闪照(ball1)"});
    EXPECT_EQ(script.run_program(e, 0, RunTrigger::tick).status, RunStatus::finished);
    // ball1 is absent because opening an experiment ends the program at that line; the run still
    // counts as finished. Names go to the hook without a check that such an object exists, as
    // `nobody` shows.
    EXPECT_EQ(hooks.strobes, (std::vector<std::string>{"ball2", "nobody", "绳1"})); // the renderer matches
    ASSERT_EQ(hooks.opened.size(), 1U);
    EXPECT_NE(hooks.opened[0].find("next.exp"), std::string::npos);
}

// The hook calls back into the script while program 0 is still running. That inner run has to come
// back as skipped, otherwise n would be raised again and 停止 would call the hook without end.
TEST_F(Programs, StopInsideProgramZeroDoesNotRunItAgain) {
    add_variable(e, "n", "0");
    add_ball(e, "ball1");
    program({"n=n+1", "停止", "闪照(ball1)"});
    hooks.folder.clear();
    int nested = 0;
    struct StoppingHooks : RecordingHooks {
        ExperimentScript* script = nullptr;
        Experiment* experiment = nullptr;
        int* nested = nullptr;
        void control_run(script::RunCommand) override {
            // Stop runs program 0 itself.
            if (script->run_program(*experiment, 0, RunTrigger::automatic).status == RunStatus::skipped) ++*nested;
        }
    } stopping;
    // The script needs the hooks at construction and the hooks need the script, so the pointers
    // are filled in afterwards, before the first run. They own nothing.
    ExperimentScript own(stopping);
    stopping.script = &own;
    stopping.experiment = &e;
    stopping.nested = &nested;
    EXPECT_EQ(own.run_program(e, 0, RunTrigger::tick).status, RunStatus::finished);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(value_of(e, "n"), "1");
    EXPECT_EQ(stopping.strobes, std::vector<std::string>{"ball1"}); // the lines after 停止 still reach the scene
}

TEST_F(Programs, ANewLineNoteNeverInheritsADeletedNotesProgram) {
    e.line_notes.resize(2, LineNote{.look = LineNoteLook::button});
    line_note_created(e);
    // One call brings the list up to the notes: program 0 belongs to the scene and note i has
    // program i + 1, hence 3 programs for 2 notes.
    ASSERT_EQ(e.programs.count(), 3);
    e.programs[1].lines = {"x=1"};
    e.programs[2].lines = {"x=2"};
    // Called while the note is still in the list; it removes program 1, so x=2 moves down to the
    // place of the note that remains.
    line_note_deleted(e, 0);
    e.line_notes.erase(e.line_notes.begin());
    EXPECT_EQ(e.programs.count(), 2);
    EXPECT_EQ(e.programs[1].lines, std::vector<std::string>{"x=2"});
    e.line_notes.push_back(LineNote{.look = LineNoteLook::button});
    line_note_created(e);
    ASSERT_EQ(e.programs.count(), 3);
    EXPECT_TRUE(e.programs[2].lines.empty());
    line_note_pasted(e);
    EXPECT_EQ(e.programs.count(), 4);
    EXPECT_TRUE(e.programs[3].lines.empty());
}

} // namespace
} // namespace mechanics
