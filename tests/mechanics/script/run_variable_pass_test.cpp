/*
 * Drives programs through RunControl, with RunVariablePass as the link that lets the run call the
 * script. The tests cover steering a ball during frames, opening addresses, and a failing program.
 * In the last two, a pass made by a frame has to behave differently from one made by a rebuild or
 * by Run itself.
 */
#include "mechanics/script/run_variable_pass.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace mechanics {
namespace {

struct AddressHooks : ScriptHooks {
    void open_address(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class RunPass : public testing::Test {
protected:
    void SetUp() override {
        fixture::add_ball(e, "ball1", 0, 0, 2, 0);
        e.settings.time_step = 0.01;
        e.settings.steps_per_frame = 10;
        // `pass` is built after `run`, because it takes it as an argument, so the link back can be
        // set here at the earliest. RunControl gets a bare pointer into the fixture.
        run.set_hooks({.variables = &pass});
    }

    Experiment e;
    AddressHooks hooks;
    ExperimentScript script{hooks};
    RunControl run;
    RunVariablePass pass{script, run};
};

TEST_F(RunPass, AProgramSteersABallThroughTheRun) {
    e.programs[0].lines = {"判断1:如果(ball1.x>=1)则执行", "ball1.vx=-2", "结束判断1",
                           "判断2:如果(ball1.x<=0)则执行", "ball1.vx=2",  "结束判断2"};
    ASSERT_TRUE(run.run(e));
    int turns = 0;
    double last_vx = 2;
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_EQ(run.run_frame(e), FrameOutcome::advanced);
        const Body& ball = e.bodies[0];
        // Ten steps of 0.01 at speed 2 move the ball 0.2 a frame. It can pass a wall by one
        // frame's travel at most, as far as 1.2 or -0.2.
        EXPECT_GT(ball.x, -0.25);
        EXPECT_LT(ball.x, 1.25);
        if (ball.vx != last_vx) ++turns;
        last_vx = ball.vx;
    }
    EXPECT_GE(turns, 4);
    run.stop(e);
    // Stopping restores the initial state, whichever way the ball was last steered.
    EXPECT_EQ(e.bodies[0].x, 0);
    EXPECT_EQ(e.bodies[0].vx, 2);
}

TEST_F(RunPass, OnlyFramesOpenWhatAProgramOpens) {
    e.programs[0].lines = {"打开(http://example.org/lesson)"};
    run.rebuild_scene(e); // the editor's rebuild
    ASSERT_TRUE(run.run(e));
    EXPECT_TRUE(hooks.opened.empty());
    for (int frame = 0; frame < 3; ++frame) run.run_frame(e);
    EXPECT_EQ(hooks.opened, std::vector<std::string>{"http://example.org/lesson"}); // once, not every frame
    run.stop(e);
    EXPECT_EQ(hooks.opened.size(), 1u);
}

TEST_F(RunPass, AFailureInAFrameHaltsTheProgramAndTheRunGoesOn) {
    e.programs[0].lines = {"ball1.vx=1/0"};
    ASSERT_TRUE(run.run(e));
    const ProgramOutcome outcome = pass.run_program(e, 0);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.code, 5);
    EXPECT_FALSE(script.halted(e)); // Run's own pass at t = 0 is no frame and shows nothing
    run.run_frame(e);               // no window to show it: the run goes on, program 0 halted
    EXPECT_TRUE(script.halted(e));
    EXPECT_EQ(run.run_frame(e), FrameOutcome::advanced);
    // The assignment failed before it had a value, so the ball keeps its speed.
    EXPECT_EQ(e.bodies[0].vx, 2);
}

} // namespace
} // namespace mechanics
