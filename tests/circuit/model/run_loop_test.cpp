#include "circuit/model/run/run_loop.h"

#include "circuit/model/run/recompute.h"
#include "circuit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace circuit {
namespace {

/// Records what the run loop asks of the script layer, in order.
struct RecordingHooks : RunHooks {
    std::vector<std::string> calls;
    std::vector<double> elapsed;
    std::optional<ProgramError> fail_with;

    void update_variables(Experiment&, double seconds) override {
        calls.push_back("update");
        elapsed.push_back(seconds);
    }
    void refresh_bound_variables(Experiment&) override { calls.push_back("refresh"); }
    void sample_curves(Experiment&) override { calls.push_back("sample"); }
    void show_picture(const Experiment&, const RunEvents&) override { calls.push_back("picture"); }
    std::optional<ProgramError> run_event_program(Experiment&, bool) override {
        calls.push_back("program");
        return fail_with;
    }
};

/// A source closed over a load, placed and wired in that order.
struct Loop {
    Experiment e;
    int source = 0;
    int load = 0;
    Loop(Kind source_kind, double emf, Kind load_kind, double resistance) {
        source = fixture::place(e, source_kind, 0, emf);
        load = fixture::place(e, load_kind, resistance, 0);
        fixture::wire(e, fixture::terminal(e, source, 1), fixture::terminal(e, load, 0));
        fixture::wire(e, fixture::terminal(e, load, 1), fixture::terminal(e, source, 0));
    }
    Component& at(int slot) { return e.components[static_cast<std::size_t>(slot)]; }
};

class RunLoop : public ::testing::Test {
protected:
    RunEvents tick(Experiment& e, EditorActivity activity = {}) {
        now += 15.625;
        return circuit::tick(e, state, hooks, activity, now);
    }
    RunState state;
    RecordingHooks hooks;
    double now = 1000; // ms
};

TEST_F(RunLoop, IdleCircuitSolvesNothing) {
    Loop loop(Kind::dry_cell, 1.5, Kind::resistor, 10);
    request_recompute(state);
    EXPECT_TRUE(tick(loop.e).recomputed);
    EXPECT_DOUBLE_EQ(loop.at(loop.load).current, 0.15);
    for (int i = 0; i < 5; ++i) {
        const RunEvents events = tick(loop.e);
        EXPECT_FALSE(events.recomputed);
        EXPECT_FALSE(events.redraw);
    }
}

TEST_F(RunLoop, WaitsWhileTheMouseIsHeld) {
    Loop loop(Kind::dry_cell, 1.5, Kind::resistor, 10);
    request_recompute(state);
    EXPECT_FALSE(tick(loop.e, {.mouse_held = true}).recomputed);
    EXPECT_FALSE(tick(loop.e, {.wire_in_progress = true}).recomputed);
    EXPECT_TRUE(hooks.calls.empty()); // not even the variables
    EXPECT_TRUE(tick(loop.e, {.mouse_held = true, .slider_drag = true}).recomputed);
    request_recompute(state);
    EXPECT_TRUE(tick(loop.e).recomputed); // served at the first tick after release
}

TEST_F(RunLoop, ShortCircuitWarnsOnceAndAgainAfterAnEdit) {
    Loop loop(Kind::dry_cell, 1.5, Kind::resistor, 10);
    fixture::wire(loop.e, fixture::terminal(loop.e, loop.source, 0), fixture::terminal(loop.e, loop.source, 1));
    loop.e.notes.emplace_back();
    loop.e.notes.back().live_values = true; // recomputes at every tick

    const RunEvents first = tick(loop.e);
    EXPECT_TRUE(first.recomputed);
    EXPECT_EQ(first.short_circuit_warning, "您使干电池短路了！");
    for (int i = 0; i < 3; ++i) {
        const RunEvents later = tick(loop.e);
        EXPECT_TRUE(later.recomputed);
        EXPECT_EQ(later.short_circuit_warning, "");
    }
    request_recompute(state); // something was edited, the short is still there
    EXPECT_EQ(tick(loop.e).short_circuit_warning, "您使干电池短路了！");

    loop.e.wires.pop_back(); // mended, then shorted again
    EXPECT_EQ(tick(loop.e).short_circuit_warning, "");
    fixture::wire(loop.e, fixture::terminal(loop.e, loop.source, 0), fixture::terminal(loop.e, loop.source, 1));
    EXPECT_EQ(tick(loop.e).short_circuit_warning, "您使干电池短路了！");
}

TEST_F(RunLoop, TheLastShortedSourceSpeaks) {
    Experiment e;
    for (Kind kind : {Kind::power_supply, Kind::battery_9v}) {
        const int cell = fixture::place(e, kind, 0, 3);
        fixture::wire(e, fixture::terminal(e, cell, 0), fixture::terminal(e, cell, 1));
    }
    request_recompute(state);
    EXPECT_EQ(tick(e).short_circuit_warning, "您使9V电池短路了！");
}

TEST_F(RunLoop, TooComplexIsSaidOnceUntilTheCircuitChanges) {
    Experiment e;
    for (int i = 0; i < 167; ++i) fixture::place(e, Kind::resistor, 1, 0);
    e.notes.emplace_back();
    e.notes.back().live_values = true;
    EXPECT_EQ(tick(e).message, too_complex_message);
    EXPECT_EQ(tick(e).message, "");
    EXPECT_EQ(recompute(e, state, hooks, now).message, too_complex_message); // after an edit
    e.components.pop_back();
    EXPECT_EQ(tick(e).message, "");
    e.components.push_back(e.components.back());
    EXPECT_EQ(tick(e).message, too_complex_message); // solvable in between
}

TEST_F(RunLoop, BellRingsWhileItsCurrentLastsAndFuseSoundsOnce) {
    Loop bell(Kind::power_supply, 12, Kind::bell, 20); // 0.6 A, rings from 0.5 A
    request_recompute(state);
    for (int i = 0; i < 3; ++i) {
        const RunEvents events = tick(bell.e);
        EXPECT_TRUE(events.bell_rings);
        EXPECT_TRUE(events.recomputed);
    }
    bell.at(bell.source).emf = 6; // 0.3 A: silent
    request_recompute(state);
    tick(bell.e);
    EXPECT_FALSE(tick(bell.e).bell_rings);

    Loop fuse(Kind::power_supply, 3, Kind::resistor, 1); // 3 A through a 1 A fuse
    const int f = fixture::place(fuse.e, Kind::fuse);
    fuse.e.wires.pop_back();
    fixture::wire(fuse.e, fixture::terminal(fuse.e, fuse.load, 1), fixture::terminal(fuse.e, f, 0));
    fixture::wire(fuse.e, fixture::terminal(fuse.e, f, 1), fixture::terminal(fuse.e, fuse.source, 0));
    request_recompute(state);
    EXPECT_TRUE(tick(fuse.e).fuse_blown);
    EXPECT_EQ(fuse.at(f).open, 1);
    EXPECT_TRUE(state.recompute_requested);
    const RunEvents after = tick(fuse.e);
    EXPECT_TRUE(after.recomputed);
    EXPECT_FALSE(after.fuse_blown);
    EXPECT_LT(std::abs(fuse.at(fuse.load).current), 1e-12);
}

// A bulb burns on the first solve after a change, before its filament heats or cools to it. The
// 2.5 V, 0.3 A bulb (0.6 A at most), cold on 6 V, takes 0.72 A and burns, although its hot filament
// would settle at 0.50 A; raised gently to its rated voltage, it must not.
TEST_F(RunLoop, ABulbIsJudgedOnItsCurrentBeforeTheFilamentFollows) {
    const auto bulb_on = [](double volts) {
        Loop loop(Kind::power_supply, volts, Kind::bulb, 8.3);
        loop.at(loop.load).kind_param = {0.6, 0.75, 3, 8.3, 0};
        return loop;
    };
    Loop burning = bulb_on(6);
    request_recompute(state);
    tick(burning.e);
    EXPECT_EQ(burning.at(burning.load).open, 1);
    tick(burning.e);
    EXPECT_LT(std::abs(burning.at(burning.load).current), 1e-12);

    Loop edited = bulb_on(6); // the lamp dialog writes the rated values, not the resistance
    edited.at(edited.load).resistance = 10;
    request_recompute(state);
    tick(edited.e);
    EXPECT_EQ(edited.at(edited.load).open, 1);

    Loop raised = bulb_on(2);
    request_recompute(state);
    tick(raised.e);
    raised.at(raised.source).emf = 2.5;
    request_recompute(state);
    tick(raised.e);
    EXPECT_EQ(raised.at(raised.load).open, 0);
    EXPECT_NEAR(raised.at(raised.load).current, 0.3, 0.01);

    // 14 V through 30 ohm to a 10 V, 10 W, 1.5 A bulb: 0.39 A, the filament at 5.9 ohm. Shorting
    // the resistor gives 2.4 A on the next solve; the hot filament would settle at 1.22 A.
    Loop shorted(Kind::power_supply, 14, Kind::bulb, 10);
    shorted.at(shorted.load).kind_param = {1.5, 10, 3, 10, 0};
    const int guard = fixture::place(shorted.e, Kind::resistor, 30, 0);
    shorted.e.wires.pop_back();
    fixture::wire(shorted.e, fixture::terminal(shorted.e, shorted.load, 1), fixture::terminal(shorted.e, guard, 0));
    fixture::wire(shorted.e, fixture::terminal(shorted.e, guard, 1), fixture::terminal(shorted.e, shorted.source, 0));
    request_recompute(state);
    tick(shorted.e);
    tick(shorted.e);
    EXPECT_EQ(shorted.at(shorted.load).open, 0);
    EXPECT_NEAR(shorted.at(shorted.load).current, 0.39, 0.01);
    fixture::wire(shorted.e, fixture::terminal(shorted.e, guard, 0), fixture::terminal(shorted.e, guard, 1));
    request_recompute(state);
    tick(shorted.e);
    EXPECT_EQ(shorted.at(shorted.load).open, 1);
}

// A fuse behind a diode that blocks must not blow on the current of the diode's first guess.
TEST_F(RunLoop, DiodesSettleBeforeAnythingBurns) {
    Loop loop(Kind::power_supply, 10, Kind::resistor, 1);
    const int diode = fixture::place(loop.e, Kind::diode);
    const int f = fixture::place(loop.e, Kind::fuse);
    loop.e.wires.pop_back();
    fixture::wire(loop.e, fixture::terminal(loop.e, loop.load, 1), fixture::terminal(loop.e, f, 0));
    fixture::wire(loop.e, fixture::terminal(loop.e, f, 1), fixture::terminal(loop.e, diode, 1)); // backwards
    fixture::wire(loop.e, fixture::terminal(loop.e, diode, 0), fixture::terminal(loop.e, loop.source, 0));
    request_recompute(state);
    const RunEvents events = tick(loop.e);
    EXPECT_FALSE(events.fuse_blown);
    EXPECT_EQ(loop.at(f).open, 0);
    EXPECT_EQ(loop.at(diode).open, 1);
}

TEST_F(RunLoop, RelayContactFollowsItsCoilAtTheNextTick) {
    Experiment e;
    const int source = fixture::place(e, Kind::power_supply, 0, 2);
    const int relay = fixture::place_relay(e, 10, 0.1); // 0.2 A pulls it in
    const int lamp = fixture::place(e, Kind::resistor, 4, 0);
    const Relay& r = e.relays[static_cast<std::size_t>(relay)];
    fixture::wire(e, fixture::terminal(e, source, 1), r.coil.end[0]);
    fixture::wire(e, r.coil.end[1], fixture::terminal(e, source, 0));
    fixture::wire(e, fixture::terminal(e, source, 1), r.contact.end[0]);
    fixture::wire(e, r.contact.end[1], fixture::terminal(e, lamp, 0));
    fixture::wire(e, fixture::terminal(e, lamp, 1), fixture::terminal(e, source, 0));
    request_recompute(state);
    tick(e);
    EXPECT_EQ(e.relays[0].contact_closed, 1);
    EXPECT_LT(std::abs(e.components[static_cast<std::size_t>(lamp)].current), 1e-9);
    EXPECT_TRUE(state.recompute_requested);
    tick(e);
    EXPECT_DOUBLE_EQ(e.components[static_cast<std::size_t>(lamp)].current, 0.5);
    EXPECT_FALSE(state.recompute_requested);
}

TEST_F(RunLoop, EventProgramRunsAfterTheSolveUntilItFails) {
    Loop loop(Kind::dry_cell, 1.5, Kind::resistor, 10);
    request_recompute(state);
    tick(loop.e);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"update", "picture"})); // not before start-up is done

    state.startup_done = true;
    hooks.calls.clear();
    request_recompute(state);
    EXPECT_FALSE(tick(loop.e).program_error);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"update", "picture", "refresh", "program"}));

    hooks.fail_with = ProgramError{0, 2};
    request_recompute(state);
    const RunEvents failed = tick(loop.e);
    ASSERT_TRUE(failed.program_error);
    EXPECT_EQ(failed.program_error->caption_suffix(), "(程序中第3行有误)");
    EXPECT_EQ(state.program_editor, ProgramEditorState::open);

    hooks.calls.clear();
    request_recompute(state);
    EXPECT_FALSE(tick(loop.e).program_error);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"update", "picture"}));
    hold_programs(state, false);
    request_recompute(state);
    EXPECT_TRUE(tick(loop.e).program_error);
}

// A program that fails again, unchanged, once its editor has closed reopens the editor, also on a
// recompute the circuit asks for once by itself (here a magnet's kick cleared); only where the
// circuit recomputes at every tick does it stay halted.
TEST_F(RunLoop, AProgramFailingAgainReopensTheEditorUnlessTheCircuitRecomputesAtEveryTick) {
    Experiment e;
    const int coil = fixture::place(e, Kind::coil_and_magnet);
    const int meter = fixture::place(e, Kind::galvanometer);
    fixture::wire(e, fixture::terminal(e, coil, 1), fixture::terminal(e, meter, 0));
    fixture::wire(e, fixture::terminal(e, meter, 1), fixture::terminal(e, coil, 0));
    state.startup_done = true;
    hooks.fail_with = ProgramError{0, 0, true};
    hold_programs(state, false);
    MagnetDrag drag{coil, 100};
    move_magnet(e, state, drag, 110, now);
    const EditorActivity dragging{.mouse_held = true, .magnet_drag = true};
    tick(e, dragging); // shows the kick
    tick(e, dragging); // clears it and asks for a recompute
    const RunEvents cleared = tick(e, dragging);
    EXPECT_TRUE(cleared.recomputed);
    EXPECT_TRUE(cleared.program_error);
    EXPECT_EQ(state.program_editor, ProgramEditorState::open);

    e.curves.emplace_back();
    e.curves.back().state = CurveObject::State::recording;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(tick(e).program_error); // the editor is open
    hold_programs(state, false);
    hooks.calls.clear();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(tick(e).program_error);
    EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "program"), 3);
    EXPECT_EQ(state.program_editor, ProgramEditorState::closed);
}

TEST_F(RunLoop, VariablesCurvesAndNotesKeepTheCircuitLive) {
    Loop loop(Kind::dry_cell, 1.5, Kind::resistor, 10);
    state.last_tick_seconds = 0;
    tick(loop.e);
    ASSERT_EQ(hooks.elapsed.size(), 1u);
    EXPECT_DOUBLE_EQ(hooks.elapsed[0], now * 0.001); // the first refresh counts from the start
    tick(loop.e);
    EXPECT_DOUBLE_EQ(hooks.elapsed[1], 0.015625);

    loop.e.curves.emplace_back();
    loop.e.curves.back().state = CurveObject::State::recording;
    hooks.calls.clear();
    EXPECT_TRUE(tick(loop.e).recomputed);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"update", "sample", "picture"}));
}

TEST_F(RunLoop, MagnetKickIsShownThenCleared) {
    Experiment e;
    const int coil = fixture::place(e, Kind::coil_and_magnet);
    const int meter = fixture::place(e, Kind::galvanometer);
    fixture::wire(e, fixture::terminal(e, coil, 1), fixture::terminal(e, meter, 0));
    fixture::wire(e, fixture::terminal(e, meter, 1), fixture::terminal(e, coil, 0));
    MagnetDrag drag{coil, 100};
    const RunEvents moved = move_magnet(e, state, drag, 110, now); // 10 px down: 1.8 V into 1 + 95 ohm
    EXPECT_TRUE(moved.redraw);
    EXPECT_FALSE(state.recompute_requested);
    EXPECT_DOUBLE_EQ(e.components[static_cast<std::size_t>(meter)].current, 1.8 / 96);

    const EditorActivity dragging{.mouse_held = true, .magnet_drag = true};
    EXPECT_TRUE(tick(e, dragging).redraw); // the frame that shows the kick
    EXPECT_DOUBLE_EQ(e.components[static_cast<std::size_t>(coil)].emf, 1.8);
    tick(e, dragging);
    EXPECT_EQ(e.components[static_cast<std::size_t>(coil)].emf, 0.0);
    EXPECT_TRUE(tick(e, dragging).recomputed);
    EXPECT_EQ(e.components[static_cast<std::size_t>(meter)].current, 0.0);

    e.components[static_cast<std::size_t>(coil)].emf = 1e-5; // too small to count as a kick
    tick(e);
    EXPECT_EQ(e.components[static_cast<std::size_t>(coil)].emf, 1e-5);
    EXPECT_FALSE(state.recompute_requested);
}

TEST_F(RunLoop, MotorTurnsWithItsCurrent) {
    Loop loop(Kind::power_supply, 1.5, Kind::dc_motor, 1);
    request_recompute(state); // as placing it does
    EXPECT_TRUE(tick(loop.e).recomputed);
    EXPECT_DOUBLE_EQ(loop.at(loop.load).current, 1.5);
    EXPECT_DOUBLE_EQ(loop.at(loop.load).rotation_rate(), 1.5);
    const double angle = loop.at(loop.load).rotor_angle();
    for (int i = 0; i < 7; ++i) tick(loop.e); // 109 ms
    EXPECT_NEAR(loop.at(loop.load).rotor_angle() - angle, 0.075, 1e-12);
}

TEST_F(RunLoop, GeneratorFeedsTheCircuitAsItTurns) {
    Loop loop(Kind::ac_generator, 0, Kind::resistor, 9);
    Component& generator = loop.at(loop.source);
    generator.resistance = 1;
    generator.field_strength() = 5;
    generator.rotation_rate() = 5;
    state.apparatus.ac_generator[static_cast<std::size_t>(loop.source)] = now;
    for (int i = 0; i < 20; ++i) {
        const double angle = generator.rotor_angle();
        EXPECT_TRUE(tick(loop.e).recomputed);
        EXPECT_NEAR(loop.at(loop.load).current, -0.25 * std::cos(angle), 1e-12);
        EXPECT_NEAR(generator.rotor_angle() - angle, 15.625 * 0.004, 1e-12);
    }
}

// A machine asks for a picture or a solve at every tick only while it moves, so a still bench
// lets the ticker sleep.
TEST_F(RunLoop, OnlyMovingApparatusKeepsTheCircuitBusy) {
    struct Case {
        const char* what;
        double rate; // rod speed, rotation rate; for the motor the supply's voltage
        Kind kind;
        bool solves;
        bool redraws;
    };
    const Case cases[] = {
        {"rod at rest", 0, Kind::rod_on_rails, false, false},
        {"sliding rod", 2, Kind::rod_on_rails, false, true},
        {"AC generator at rest", 0, Kind::ac_generator, false, false},
        {"turning AC generator", 5, Kind::ac_generator, true, true},
        {"DC generator at rest", 0, Kind::dc_generator, false, false},
        {"turning DC generator", -3, Kind::dc_generator, true, true},
        {"motor without current", 0, Kind::dc_motor, false, false},
        {"motor with current", 1.5, Kind::dc_motor, true, true},
    };
    for (const Case& c : cases) {
        Loop loop(Kind::power_supply, c.kind == Kind::dc_motor ? c.rate : 0, c.kind, 1);
        Component& machine = loop.at(loop.load);
        if (c.kind == Kind::rod_on_rails) machine.rod_speed() = c.rate;
        if (c.kind == Kind::ac_generator || c.kind == Kind::dc_generator) machine.rotation_rate() = c.rate;
        state = RunState{};
        request_recompute(state);
        tick(loop.e); // the solve an edit asks for
        for (int i = 0; i < 3; ++i) {
            const RunEvents events = tick(loop.e);
            EXPECT_EQ(events.recomputed, c.solves) << c.what;
            EXPECT_EQ(events.redraw, c.redraws) << c.what;
        }
    }

    // A rod stopped between two pictures still shows the step it took, then rests.
    Experiment e;
    Component& rod = e.components[static_cast<std::size_t>(fixture::place(e, Kind::rod_on_rails))];
    rod.rod_speed() = 2;
    state = RunState{};
    tick(e);
    const double before = rod.rod_position();
    rod.rod_speed() = 0;
    EXPECT_TRUE(tick(e).redraw);
    EXPECT_EQ(rod.rod_position(), before + 1);
    EXPECT_FALSE(tick(e).redraw);
}

// Every picture moves the apparatus, however the recompute came about: an edit recomputed
// between ticks refreshes the motor's speed and turns the rotors.
TEST_F(RunLoop, RecomputesAfterEditsMoveTheApparatus) {
    Loop loop(Kind::power_supply, 2, Kind::dc_motor, 1);
    Component& motor = loop.at(loop.load);
    recompute(loop.e, state, hooks, 500);
    EXPECT_DOUBLE_EQ(motor.rotation_rate(), 2);
    EXPECT_NEAR(motor.rotor_angle(), 0.1, 1e-12);
    loop.at(loop.source).emf = 4;
    EXPECT_TRUE(live_solve(loop.e, state, 550).recomputed); // a slider drag: the magnifier follows
    EXPECT_DOUBLE_EQ(motor.rotation_rate(), 4);
    EXPECT_NEAR(motor.rotor_angle(), 0.1, 1e-12); // too soon for the next step

    Loop turning(Kind::ac_generator, 0, Kind::resistor, 9);
    Component& generator = turning.at(turning.source);
    generator.rotation_rate() = 5;
    state.apparatus.ac_generator[static_cast<std::size_t>(turning.source)] = 1000;
    recompute(turning.e, state, hooks, 1250);
    EXPECT_NEAR(generator.rotor_angle(), 250 * 0.004, 1e-12);
}

// The rod is drawn where it stood before the step its picture takes, once per picture, also
// when a generator makes every tick recompute.
TEST_F(RunLoop, TheRodIsShownBeforeItsStep) {
    for (const bool with_generator : {false, true}) {
        Experiment e;
        const int rod = fixture::place(e, Kind::rod_on_rails);
        if (with_generator) fixture::place(e, Kind::ac_generator);
        Component& r = e.components[static_cast<std::size_t>(rod)];
        r.rod_speed() = 2; // one pixel a step
        const double start = r.rod_position();
        RunState fresh;
        state = fresh;
        std::vector<double> shown;
        for (int frame = 0; frame < 17; ++frame) {
            EXPECT_TRUE(circuit::tick(e, state, hooks, {}, 1000 + frame * 15.625).redraw);
            shown.push_back(r.rod_position() - start);
        }
        // Steps are taken at 1000, 1109.375 and 1218.75 ms and shown at the picture after.
        const std::vector<double> expected = {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3};
        EXPECT_EQ(shown, expected) << (with_generator ? "with a generator" : "alone");
    }
}

// The picture is shown before the event program runs on the solve; a magnet step solves and
// redraws without refreshing the magnifier.
TEST_F(RunLoop, ThePictureComesBeforeTheProgram) {
    Loop loop(Kind::dry_cell, 1.5, Kind::resistor, 10);
    state.startup_done = true;
    recompute(loop.e, state, hooks, 1000);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"picture", "refresh", "program"}));

    Experiment e;
    const int coil = fixture::place(e, Kind::coil_and_magnet);
    MagnetDrag drag{coil, 100};
    const RunEvents moved = move_magnet(e, state, drag, 110, 1100);
    EXPECT_TRUE(moved.redraw);
    EXPECT_FALSE(moved.recomputed);
}

} // namespace
} // namespace circuit
