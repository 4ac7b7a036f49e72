// The states a solve decides, at their edges: what happens exactly at a threshold, and what a
// change back does.
#include "circuit/model/run/component_states.h"

#include "circuit/model/defaults.h"
#include "circuit/model/solve/solve_circuit.h"
#include "circuit_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace circuit {
namespace {

// A bulb or fuse opens when the magnitude of its current is strictly above the maximum: 0.3 holds,
// the next double above it does not. A change of state must also request another solve, and only a
// fuse reports itself as blown.
TEST(ComponentStates, ThresholdsAreExactAndEitherDirectionCounts) {
    struct Case {
        double threshold; // maximum current of a bulb or fuse
        double current;
        Kind kind;
        bool changes;
    };
    // The neighbouring doubles of 0.3 leave no room for a tolerance in the comparison.
    const double above = std::nextafter(0.3, 1.0), below = std::nextafter(0.3, 0.0);
    const Case cases[] = {
        {0.3, 0.3, Kind::bulb, false},   {0.3, -0.3, Kind::bulb, false},  {0.3, above, Kind::bulb, true},
        {0.3, -above, Kind::bulb, true}, {0.3, 0.3, Kind::fuse, false},   {0.3, -0.3, Kind::fuse, false},
        {0.3, above, Kind::fuse, true},  {0.3, -above, Kind::fuse, true},
    };
    for (const Case& c : cases) {
        Experiment e;
        e.components.push_back(make_component(c.kind));
        Component& part = e.components[0];
        part.max_current() = c.threshold;
        part.current = c.current;
        const StateChanges changes = decide_component_states(e, {});
        EXPECT_EQ(part.open, c.changes ? 1 : 0) << code(c.kind) << " at " << c.current;
        EXPECT_EQ(changes.recompute, c.changes);
        EXPECT_EQ(changes.fuse_blown, c.changes && c.kind == Kind::fuse);
    }
    // A signal lamp works the other way round at its threshold: exactly 0.3 already lights it, in
    // either direction, and the next double below does not.
    Component lamp = make_component(Kind::signal_lamp);
    lamp.switch_on_current() = 0.3;
    for (const double current : {0.3, -0.3, below, -below}) {
        lamp.current = current;
        EXPECT_EQ(switched_on(lamp), std::abs(current) == 0.3) << current;
    }
}

// One relay goes through the steps, so a step starts from the state the last one left. Reaching
// 0.1 closes it and asks for a new solve; staying at 0.1 changes nothing and must not ask again,
// or solving would repeat without end. -0.1 closes it like 0.1.
TEST(ComponentStates, ARelayClosesAtItsPullInCurrentAndOpensBelowItOnce) {
    Experiment e;
    e.relays.emplace_back();
    Relay& relay = e.relays[0];
    relay.pull_in_current = 0.1;
    struct Step {
        double current;
        int closed;
        bool recompute;
    };
    const Step steps[] = {{0.1, 1, true},   {0.1, 1, false}, {std::nextafter(0.1, 0.0), 0, true},
                          {0.05, 0, false}, {-0.1, 1, true}, {0, 0, true}};
    for (const Step& step : steps) {
        relay.coil.current = step.current;
        EXPECT_EQ(decide_component_states(e, {}).recompute, step.recompute) << step.current;
        EXPECT_EQ(relay.contact_closed, step.closed) << step.current;
    }
}

// A diode that carries no current at all, in a loop without a source, conducts: "current ≥ 0".
TEST(ComponentStates, ADiodeWithoutCurrentConducts) {
    // Both starting states must end in conduction, so the outcome does not depend on what an
    // earlier solve left in the diode.
    for (const int start : {0, 1}) {
        fixture::Netlist net =
            fixture::build({{"D", Kind::diode, 0, 0, "a", "b"}, {"R", Kind::resistor, 10, 0, "b", "a"}});
        Component& diode = net.experiment.components[static_cast<std::size_t>(net.slot_of["D"])];
        diode.open = start;
        SolverWorkspace workspace;
        ASSERT_EQ(solve_circuit(net.experiment, workspace), SolveOutcome::solved);
        EXPECT_EQ(diode.open, 0) << "starting " << (start ? "blocked" : "conducting");
        EXPECT_EQ(diode.current, 0.0);
    }
}

} // namespace
} // namespace circuit
