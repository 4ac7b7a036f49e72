#include "circuit/script/circuit_script.h"

#include "circuit/model/run/recompute.h"
#include "circuit/model/run/run_loop.h"
#include "circuit_fixture.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

struct RecordingHooks : ScriptHooks {
    std::string program_folder() const override { return folder; }
    void play_sound(const std::string& path) override { calls.push_back("sound " + path); }
    void open_address(const std::string& url) override { calls.push_back("address " + url); }
    void request_exit() override { calls.push_back("exit"); }
    void plot_curve_segment(const Experiment&, const CurveSegment& segment) override { segments.push_back(segment); }

    std::string folder;
    std::vector<std::string> calls;
    std::vector<CurveSegment> segments;
};

std::string value_of(const Experiment& e, std::string_view name) {
    const int index = e.variables.find_variable(name);
    return index < 0 ? "?" : e.variables[index].value;
}

void add_variable(Experiment& e, const std::string& name) {
    script::Variable v;
    v.name = name;
    v.type = 2;
    e.variables.append(v);
}

class CircuitScriptTest : public testing::Test {
protected:
    void SetUp() override {
        net = fixture::build({{"E1", Kind::dry_cell, 0, 1.5, "a", "b"}, {"R1", Kind::resistor, 10, 0, "b", "a"}});
        for (int slot = 0; slot < 2; ++slot)
            ASSERT_TRUE(define_object_variables(e(), e().components[static_cast<std::size_t>(slot)].kind, slot));
        state.startup_done = true;
    }
    Experiment& e() { return net.experiment; }
    void program(std::vector<std::string> lines) { e().programs[0].lines = std::move(lines); }
    /// The recompute an edit asks for at once, a tick later than the last.
    RunEvents edited() { return recompute(e(), state, script, now += tick_ms); }
    /// The recompute of a tick whose circuit recomputes at every tick.
    RunEvents every_tick() { return recompute_on_tick(e(), state, script, now += tick_ms, true); }

    static constexpr double tick_ms = 1000.0 / 64;
    double now = 1000;

    fixture::Netlist net;
    RunState state;
    RecordingHooks hooks;
    CircuitScript script{hooks};
};

TEST_F(CircuitScriptTest, ALoopSumsOneToAHundred) {
    add_variable(e(), "i");
    add_variable(e(), "sum");
    program({"循环1:当(i<100)成立", "i=i+1", "sum=sum+i", "结束循环1"});
    EXPECT_FALSE(edited().program_error);
    EXPECT_EQ(value_of(e(), "sum"), "5050");
}

TEST_F(CircuitScriptTest, TheProgramReadsTheSolveItRunsAfter) {
    add_variable(e(), "seen");
    program({"seen=abs(R1.i)"});
    edited(); // no tick has refreshed the variables before
    EXPECT_EQ(value_of(e(), "seen"), "0.15");
}

// After a failure the program waits while the editor is open, and runs again once it has closed.
// Where it fails again, unchanged, and the circuit recomputes at every tick, it waits until it is
// edited instead of reopening the editor at once; a change of the variables does not count.
TEST_F(CircuitScriptTest, AFailedProgramRunsAgainOnceTheEditorHasClosed) {
    add_variable(e(), "n");
    program({"n=n+1", "nothing=1"});
    const RunEvents failed = edited();
    ASSERT_TRUE(failed.program_error);
    EXPECT_EQ(failed.program_error->line, 1);
    EXPECT_EQ(failed.program_error->caption_suffix(), "(程序中第2行有误)");
    EXPECT_EQ(script.last_error_code(), 5);
    EXPECT_EQ(state.program_editor, ProgramEditorState::open);
    EXPECT_FALSE(edited().program_error); // the editor is open
    EXPECT_EQ(value_of(e(), "n"), "1");

    // Closed, even unchanged: the next recompute, an edit's, runs it and opens the editor again.
    hold_programs(state, false);
    EXPECT_TRUE(edited().program_error);
    EXPECT_EQ(value_of(e(), "n"), "2");

    // Closed again, and the circuit recomputes at every tick: one more run, then it waits.
    hold_programs(state, false);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(every_tick().program_error);
    EXPECT_EQ(value_of(e(), "n"), "3");
    EXPECT_EQ(state.program_editor, ProgramEditorState::closed);
    EXPECT_TRUE(script.halted(e()));

    add_variable(e(), "nothing");
    EXPECT_FALSE(every_tick().program_error);
    EXPECT_FALSE(edited().program_error);
    EXPECT_EQ(value_of(e(), "n"), "3");
    EXPECT_TRUE(script.halted(e()));

    program({"n=n+1", "nothing=2"});
    EXPECT_FALSE(script.halted(e()));
    EXPECT_FALSE(every_tick().program_error);
    EXPECT_EQ(value_of(e(), "n"), "4");
}

TEST_F(CircuitScriptTest, AutomaticRunsOpenNothingAndSoundsComeFromTheProgramFolder) {
    hooks.folder = testing::TempDir();
    {
        CircuitScript::AutomaticScope automatic(script);
        program({"打开(http://example.org/a)", "退出"});
        EXPECT_FALSE(edited().program_error);
        EXPECT_TRUE(hooks.calls.empty());
    }
    edited();
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"address http://example.org/a", "exit"}));
    hooks.calls.clear();
    program({"停止", "暂停", "重新运行", "闪照(x)"});
    const RunEvents run = edited();
    ASSERT_TRUE(run.program_error); // 闪照 is no statement here
    EXPECT_EQ(run.program_error->line, 3);
}

TEST_F(CircuitScriptTest, ARecordingCurvePlotsAtEveryTickOfTheRunLoop) {
    e().curves.push_back(new_curve_object({300, 200}));
    CurveObject& curve = e().curves[0];
    curve.curves[0].x_var = "t";
    curve.curves[0].y_var = "R1.i";
    curve.y_scale = 0.1;
    press_curve_button(e(), 0, CurveButton::record);
    EXPECT_TRUE(hooks.segments.empty());
    for (int second = 1; second <= 3; ++second) tick(e(), state, script, {}, second * 1000.0);
    // The first tick reads the current before any solve; from the second on, 0.15 A of 1.5 V on 10 ohm.
    ASSERT_EQ(hooks.segments.size(), 3u);
    const CurveSegment& last = hooks.segments.back();
    EXPECT_EQ(last.slot, 0);
    EXPECT_EQ(last.curve, 0);
    EXPECT_DOUBLE_EQ(last.x1, 3);
    const PlotPoint origin = plot_point(curve, 0, 0);
    EXPECT_NEAR(origin.y - plot_point(curve, last.x1, last.y1).y, 45, 1e-9);
    curve.state = CurveObject::State::stopped;
    tick(e(), state, script, {}, 4000);
    EXPECT_EQ(hooks.segments.size(), 3u);
}

} // namespace
} // namespace circuit
