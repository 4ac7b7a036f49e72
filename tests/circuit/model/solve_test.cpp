/*
 * Checks solve_circuit on small networks whose currents and potentials can be worked out by hand.
 * A test places parts, wires their terminals, sets any switch, range or rotor state, solves, and
 * reads the results back from the same Experiment. The outcome is asserted before any value is
 * read, because a refused solve leaves old numbers in place. short_circuit_warning is also called
 * after a solve, since it judges the state the solve has written. Several tests repeat one network
 * in many placing and wiring orders, as the physical answer must not depend on slot numbers. Tests
 * that bound the work done keep their own SolverWorkspace and read network_solves from it.
 */
#include "circuit/model/solve/solve_circuit.h"

#include "circuit/model/run/component_states.h"
#include "circuit/model/solve/bulb.h"
#include "circuit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace circuit {
namespace {

using fixture::Part;

/// Relative closeness, with a floor for values that should be zero.
::testing::AssertionResult near(double actual, double expected, double relative) {
    // The tolerance scales with the expected value, so 1e-9 on 0.15 A allows 1.5e-10 A. The floor
    // only keeps it above zero: for an expected 0 it is about 1e-309, which rounding noise would
    // exceed. Values that should vanish are therefore compared with an absolute bound instead.
    const double tolerance = relative * std::max(std::abs(expected), 1e-300);
    if (std::abs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << relative << " of " << expected;
}

SolveOutcome solve(Experiment& e) {
    // A new workspace for each call means that only what is stored in the Experiment, such as a
    // diode's open flag, can carry over from one solve to the next.
    SolverWorkspace workspace;
    return solve_circuit(e, workspace);
}

/// Every placing and wiring order of `parts` gives the same result.
template <typename Check>
void in_every_order(const std::vector<Part>& parts, Check check) {
    // The order as listed is tried first, so a plain failure shows up before any shuffling. A
    // failed ASSERT returns from this helper only; the calling test goes on after it.
    fixture::Netlist listed = fixture::build(parts);
    ASSERT_EQ(solve(listed.experiment), SolveOutcome::solved);
    check(listed);
    // The orders are sampled, not exhausted: 40 shuffles on top of the listed one. The constant
    // seed gives the same sequence of random numbers in each run, so a failing order can be
    // reproduced.
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 40; ++trial) {
        fixture::Netlist shuffled = fixture::build(parts, &rng);
        ASSERT_EQ(solve(shuffled.experiment), SolveOutcome::solved);
        check(shuffled);
    }
}

// The common node sits at (12/1 + 6/2) / (1/1 + 1/2 + 1/4) = 60/7 V, about 8.57 V. That is above
// the 6 V of E2, so E2 is being charged and its current comes out negative: (6 - 60/7) / 2 = -9/7
// A. The two source currents add up to the 15/7 A of the load.
TEST(Solve, ParallelSourcesShareTheLoad) {
    const std::vector<Part> parts = {{"E1", Kind::power_supply, 1, 12, "n", "p"},
                                     {"E2", Kind::power_supply, 2, 6, "n", "p"},
                                     {"R", Kind::resistor, 4, 0, "p", "n"}};
    in_every_order(parts, [](const fixture::Netlist& net) {
        EXPECT_TRUE(near(net["E1"].current, 24.0 / 7, 1e-9));
        EXPECT_TRUE(near(net["E2"].current, -9.0 / 7, 1e-9));
        EXPECT_TRUE(near(net["R"].current, 15.0 / 7, 1e-9));
        EXPECT_TRUE(near(net["R"].potential[0] - net["R"].potential[1], 60.0 / 7, 1e-9));
    });
}

TEST(Solve, WheatstoneBridge) {
    const auto bridge = [](double r4) {
        return std::vector<Part>{{"E", Kind::power_supply, 0, 6, "b", "a"}, {"R1", Kind::resistor, 100, 0, "a", "c"},
                                 {"R2", Kind::resistor, 200, 0, "c", "b"},  {"R3", Kind::resistor, 150, 0, "a", "d"},
                                 {"R4", Kind::resistor, r4, 0, "d", "b"},   {"G", Kind::resistor, 95, 0, "c", "d"}};
    };
    // Without G, node c is at 4 V and node d at 6·100/250 = 2.4 V. The 1.6 V between them drives G
    // through 66.67 + 60 ohm of bridge and its own 95 ohm, which gives 1.6 / 221.67 = 7.218 mA
    // from c to d.
    in_every_order(bridge(100), [](const fixture::Netlist& net) {
        EXPECT_TRUE(near(net["G"].current, 24.0 / 3325, 1e-9)); // 7.218045 mA
    });
    // With 300 ohm the bridge balances, 200/100 = 300/150, and both middle nodes sit at 4 V. The
    // current is then a difference of equal numbers, hence the absolute bound.
    in_every_order(bridge(300), [](const fixture::Netlist& net) { EXPECT_LT(std::abs(net["G"].current), 1e-12); });
}

// Every order of placing the three parts and of drawing the four wires, each either way round.
TEST(Solve, RheostatAsPotentialDivider) {
    std::array<int, 3> placing = {0, 1, 2}; // source, rheostat, load
    do {
        std::array<int, 4> wiring = {0, 1, 2, 3};
        do {
            // Bit w of flips turns wire w round. The step of 5 visits 0000, 0101, 1010 and 1111,
            // so each wire is drawn both ways without trying all 16 patterns. With 6 placings and
            // 24 wirings this makes 576 solves.
            for (int flips = 0; flips < 16; flips += 5) {
                Experiment e;
                int source = 0, r = 0, load = 0;
                for (const int part : placing) {
                    if (part == 0) source = fixture::place(e, Kind::power_supply, 0, 6);
                    if (part == 1) r = fixture::place_rheostat(e, 50, 0.4);
                    if (part == 2) load = fixture::place(e, Kind::resistor, 30, 0);
                }
                // Terminal ids are looked up only after the loop above has placed all three parts,
                // because the rheostat may come first, second or last.
                const Rheostat& rheostat = e.rheostats[static_cast<std::size_t>(r)];
                const std::array<std::pair<ConnectionId, ConnectionId>, 4> wires = {{
                    {fixture::terminal(e, source, 1), rheostat.terminal_id(Rheostat::c)},
                    {rheostat.terminal_id(Rheostat::d), fixture::terminal(e, source, 0)},
                    {rheostat.terminal_id(Rheostat::a), fixture::terminal(e, load, 0)},
                    {fixture::terminal(e, load, 1), rheostat.terminal_id(Rheostat::c)},
                }};
                for (const int w : wiring) {
                    const auto [a, b] = wires[static_cast<std::size_t>(w)];
                    if ((flips >> w) & 1)
                        fixture::wire(e, b, a);
                    else
                        fixture::wire(e, a, b);
                }
                ASSERT_EQ(solve(e), SolveOutcome::solved);
                const Component& resistor = e.components[static_cast<std::size_t>(load)];
                // The load of 30 ohm lies across the 20 ohm section, together 12 ohm, in series
                // with the remaining 30 ohm: 6·12/42 = 12/7 V. Terminal 1 of the load is on the
                // positive side here, so the difference is taken from 1 to 0.
                EXPECT_TRUE(near(resistor.potential[1] - resistor.potential[0], 12.0 / 7, 1e-9))
                    << placing[0] << placing[1] << placing[2] << " wires " << wiring[0] << wiring[1] << wiring[2]
                    << wiring[3] << " flips " << flips;
                EXPECT_EQ(e.rheostats[0].branch_resistance, (std::array<double, 4>{0, 0, 20, 30}));
            }
        } while (std::next_permutation(wiring.begin(), wiring.end()));
    } while (std::next_permutation(placing.begin(), placing.end()));
}

TEST(Solve, BulbSettlesWithinOneSolve) {
    const std::vector<Part> parts = {{"E", Kind::power_supply, 0, 1.5, "n", "p"}, {"L", Kind::bulb, 8.3, 0, "p", "n"}};
    fixture::Netlist net = fixture::build(parts);
    Component& bulb = net.experiment.components[static_cast<std::size_t>(net.slot_of["L"])];
    // Entry 1 is the rated power and entry 3 the rated resistance, so the rated current is
    // sqrt(0.75/8.3) = 0.3006 A. On 1.5 V the filament settles at 8.3/3 + (2/3)·8.3·0.732 = 6.817
    // ohm, which gives the 0.220038 A expected below. At its starting 8.3 ohm it would take only
    // 0.181 A.
    bulb.kind_param = {0.6, 0.75, 3, 8.3, 0};
    SolverWorkspace workspace;
    // The first call has to reach the settled current by itself. The later ones start from the
    // resistance already found and must stay there, so repeated recomputes cannot make the reading
    // drift.
    for (int recompute = 0; recompute < 4; ++recompute) {
        ASSERT_EQ(solve_circuit(net.experiment, workspace), SolveOutcome::solved);
        EXPECT_NEAR(bulb.current, 0.220038, 1e-5) << "recompute " << recompute;
        EXPECT_LT(workspace.network_solves, 12);
    }
}

// The shorted cell's wire and the digital ammeter across an ideal source must both show as
// shorts: a current of the order of 1e50 A and more, not 0.
TEST(Solve, ShortsAcrossAnIdealSourceAreNotLost) {
    Experiment e;
    const int source = fixture::place(e, Kind::power_supply, 0, 6);
    const int sw = fixture::place(e, Kind::single_pole_switch);
    const int meter = fixture::place(e, Kind::digital_ammeter);
    e.components[static_cast<std::size_t>(sw)].open = 0;
    for (int across : {sw, meter}) {
        fixture::wire(e, fixture::terminal(e, source, 1), fixture::terminal(e, across, 0));
        fixture::wire(e, fixture::terminal(e, across, 1), fixture::terminal(e, source, 0));
    }
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    // Only lower bounds are tested: the source has no resistance of its own, so the size of the
    // current depends on the tiny resistance given to the conductor across it.
    EXPECT_GT(std::abs(e.components[static_cast<std::size_t>(source)].current), 1e50);
    EXPECT_GT(std::abs(e.components[static_cast<std::size_t>(meter)].current), 1e10);
    EXPECT_EQ(short_circuit_warning(e), "您使电源短路了！");
}

// Two ideal cells of equal voltage leave the split of the current between them undetermined. Only
// its sum, 1.5/10 = 0.15 A, has one right value, so the cells are not checked singly. Being in
// parallel must not count as a short either.
TEST(Solve, EqualIdealCellsInParallel) {
    const std::vector<Part> parts = {{"E1", Kind::dry_cell, 0, 1.5, "n", "p"},
                                     {"E2", Kind::dry_cell, 0, 1.5, "n", "p"},
                                     {"R", Kind::resistor, 10, 0, "p", "n"}};
    in_every_order(parts, [](const fixture::Netlist& net) {
        EXPECT_TRUE(near(net["R"].current, 0.15, 1e-9));
        EXPECT_TRUE(near(net["E1"].current + net["E2"].current, 0.15, 1e-9));
        EXPECT_EQ(short_circuit_warning(net.experiment), "");
    });
    // A wire across one of them is a short.
    fixture::Netlist net = fixture::build(parts);
    const int cell = net.slot_of["E2"];
    fixture::wire(net.experiment, fixture::terminal(net.experiment, cell, 0),
                  fixture::terminal(net.experiment, cell, 1));
    ASSERT_EQ(solve(net.experiment), SolveOutcome::solved);
    EXPECT_EQ(short_circuit_warning(net.experiment), "您使干电池短路了！");
}

TEST(Solve, GeneratorThroughBridgeRectifier) {
    const std::vector<Part> parts = {
        {"G", Kind::ac_generator, 1, 0, "p", "q"}, {"D1", Kind::diode, 0, 0, "p", "plus"},
        {"D2", Kind::diode, 0, 0, "q", "plus"},    {"D3", Kind::diode, 0, 0, "minus", "p"},
        {"D4", Kind::diode, 0, 0, "minus", "q"},   {"R", Kind::resistor, 9, 0, "plus", "minus"}};
    std::mt19937 rng(7);
    for (int trial = 0; trial < 40; ++trial) {
        fixture::Netlist net = fixture::build(parts, &rng);
        Component& generator = net.experiment.components[static_cast<std::size_t>(net.slot_of["G"])];
        // These two settings give a peak of 2.5 V, which drives 0.25 A through the generator's 1
        // ohm and the load's 9 ohm. The diodes add no drop in the expected value.
        generator.field_strength() = 5;
        generator.rotation_rate() = 5;
        SolverWorkspace workspace; // the diodes carry their states from one angle to the next
        // Takes 21 angles from 0 to 6.0 rad, just under one turn. The cosine changes sign twice on
        // the way, and each time the conducting pair of diodes has to hand over to the other pair
        // within a single solve.
        for (int turn = 0; turn * 0.3 < 2 * std::numbers::pi; ++turn) {
            const double angle = turn * 0.3;
            generator.rotor_angle() = angle;
            ASSERT_EQ(solve_circuit(net.experiment, workspace), SolveOutcome::solved);
            const double expected = 0.25 * std::abs(std::cos(angle));
            // Blocking diodes leak through 1e14 ohm: some 1e-14 A.
            EXPECT_NEAR(net["R"].current, expected, 1e-9 * expected + 1e-13) << "trial " << trial << " angle " << angle;
        }
    }
}

// Fixes the sign rules. Terminal 1 of a source is its plus pole, and its current is positive when
// it delivers. A resistor's current is positive from terminal 0 to 1, and a wire's from the end
// given first to the second. The value is 1.5 / (0.5 + 2.5) = 0.5 A.
TEST(Solve, CellAndResistorSigns) {
    Experiment e;
    const int cell = fixture::place(e, Kind::dry_cell, 0.5, 1.5);
    const int r = fixture::place(e, Kind::resistor, 2.5, 0);
    fixture::wire(e, fixture::terminal(e, cell, 1), fixture::terminal(e, r, 0));
    fixture::wire(e, fixture::terminal(e, r, 1), fixture::terminal(e, cell, 0));
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    const Component& c = e.components[static_cast<std::size_t>(cell)];
    const Component& resistor = e.components[static_cast<std::size_t>(r)];
    EXPECT_TRUE(near(c.current, 0.5, 1e-12));
    EXPECT_TRUE(near(resistor.current, 0.5, 1e-12));
    EXPECT_TRUE(near(resistor.potential[0] - resistor.potential[1], 1.25, 1e-12));
    EXPECT_EQ(c.potential[0], 0.0); // the reference: node a of the first branch
    EXPECT_TRUE(near(e.wires[0].current, 0.5, 1e-12));
}

TEST(Solve, SeparateCircuitsEachTakeTheirFirstBranchAsReference) {
    Experiment e;
    const int cell1 = fixture::place(e, Kind::dry_cell, 1, 1.5);
    const int r1 = fixture::place(e, Kind::resistor, 2, 0);
    const int cell2 = fixture::place(e, Kind::accumulator, 1, 2);
    const int r2 = fixture::place(e, Kind::resistor, 3, 0);
    const int lone = fixture::place(e, Kind::resistor, 7, 0);
    for (auto [cell, r] : {std::pair{cell1, r1}, std::pair{cell2, r2}}) {
        fixture::wire(e, fixture::terminal(e, cell, 1), fixture::terminal(e, r, 0));
        fixture::wire(e, fixture::terminal(e, r, 1), fixture::terminal(e, cell, 0));
    }
    const std::size_t wires = e.wires.size();
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    EXPECT_EQ(e.wires.size(), wires); // the references take no wire slot
    EXPECT_EQ(e.components[static_cast<std::size_t>(cell2)].potential[0], 0.0);
    // The second loop carries 2 / (1 + 3) = 0.5 A, so its cell shows 2 - 0.5·1 = 1.5 V between its
    // terminals.
    EXPECT_TRUE(near(e.components[static_cast<std::size_t>(cell2)].potential[1], 1.5, 1e-12));
    EXPECT_TRUE(near(e.components[static_cast<std::size_t>(r2)].current, 0.5, 1e-12));
    EXPECT_EQ(e.components[static_cast<std::size_t>(lone)].current, 0.0);
}

TEST(Solve, EmptyCircuitAndDanglingWire) {
    Experiment empty;
    EXPECT_EQ(solve(empty), SolveOutcome::solved);

    Experiment e;
    const int cell = fixture::place(e, Kind::dry_cell, 1, 1.5);
    fixture::wire(e, fixture::terminal(e, cell, 0), fixture::terminal(e, cell, 1));
    fixture::wire(e, fixture::terminal(e, cell, 1), 9999); // its far end sits on nothing
    // A stale current is planted on the dangling wire, to prove that the solve resets it instead
    // of skipping the wire.
    e.wires[1].current = 3;
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    EXPECT_TRUE(near(e.components[0].current, 1.5, 1e-12));
    EXPECT_EQ(e.wires[1].current, 0.0);
}

TEST(Solve, OpenContacts) {
    Experiment e;
    const int source = fixture::place(e, Kind::power_supply, 0, 10);
    const int sw = fixture::place_double_throw_switch(e, DoubleThrowSwitch::neither);
    const int meter = fixture::place(e, Kind::multimeter);
    const DoubleThrowSwitch& dts = e.double_throw_switches[static_cast<std::size_t>(sw)];
    fixture::wire(e, fixture::terminal(e, source, 1), dts.common_id());
    fixture::wire(e, dts.throw1_id(), fixture::terminal(e, meter, 0));
    // Both throws lead to the same meter terminal, so in the neither position a contact wrongly
    // left conducting on either side would show up as meter current.
    fixture::wire(e, dts.throw2_id(), fixture::terminal(e, meter, 0));
    fixture::wire(e, fixture::terminal(e, meter, 1), fixture::terminal(e, source, 0));
    Component& multimeter = e.components[static_cast<std::size_t>(meter)];

    ASSERT_EQ(solve(e), SolveOutcome::solved);
    EXPECT_LT(std::abs(multimeter.current), 1e-12); // position 0 conducts through neither throw
    EXPECT_EQ(multimeter.open, 1);                  // range 6 is off

    e.double_throw_switches[0].throw_position = DoubleThrowSwitch::throw2;
    multimeter.range_position() = 3; // voltage: 1e8 ohm
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    EXPECT_EQ(multimeter.open, 0);
    EXPECT_TRUE(near(multimeter.current, 1e-7, 1e-9));
    // The solve derives the meter's resistance and emf from the range. In this one its 1 V adds to
    // the source's 10 V, hence 11/148 A.
    multimeter.range_position() = 0; // resistance: its own 1 V behind 148 ohm
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    EXPECT_TRUE(near(multimeter.current, (10.0 + 1.0) / 148, 1e-9));
    // The emf must drop back to 0 here, or the 1 V of the resistance range would linger. The
    // current is not checked, as the meter now shorts an ideal source.
    multimeter.range_position() = 2; // current
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    EXPECT_EQ(multimeter.resistance, 1e-50);
    EXPECT_EQ(multimeter.emf, 0);
}

// Each resistor counts for 3 unknowns and each wire for 1, so 166 resistors and one wire make
// 166·3 + 1 = 499. The second wire reaches 500, the first size that is refused.
TEST(Solve, RefusesFiveHundredUnknowns) {
    Experiment e;
    for (int i = 0; i < 166; ++i) fixture::place(e, Kind::resistor, 1, 0);
    fixture::wire(e, fixture::terminal(e, 0, 1), fixture::terminal(e, 1, 0));
    e.components[0].current = 5;
    EXPECT_EQ(solve(e), SolveOutcome::solved); // 499 unknowns

    fixture::wire(e, fixture::terminal(e, 1, 1), fixture::terminal(e, 2, 0));
    // Old values on a part no wire touches show how far a refused solve gets: the current is
    // cleared, while the potentials keep their 4 V.
    e.components[3].potential = {4, 4};
    e.components[3].current = 5;
    EXPECT_EQ(solve(e), SolveOutcome::too_complex); // 500
    EXPECT_EQ(e.components[3].current, 0.0);        // cleared by the branch build
    EXPECT_EQ(e.components[3].potential[0], 4.0);   // nothing else written
}

TEST(Solve, DiodeConductsForwardAndBlocksBackward) {
    for (double emf : {3.0, -3.0}) {
        Experiment e;
        const int source = fixture::place(e, Kind::power_supply, 0, emf);
        const int diode = fixture::place(e, Kind::diode);
        const int load = fixture::place(e, Kind::resistor, 10, 0);
        fixture::wire(e, fixture::terminal(e, source, 1), fixture::terminal(e, diode, 0));
        fixture::wire(e, fixture::terminal(e, diode, 1), fixture::terminal(e, load, 0));
        fixture::wire(e, fixture::terminal(e, load, 1), fixture::terminal(e, source, 0));
        ASSERT_EQ(solve(e), SolveOutcome::solved);
        EXPECT_EQ(e.components[static_cast<std::size_t>(diode)].open, emf > 0 ? 0 : 1);
        // Forward, the full 3 V falls on 10 ohm. Backward, the leak through a blocking diode is
        // some 3e-14 A, well inside the bound.
        EXPECT_NEAR(e.components[static_cast<std::size_t>(load)].current, emf > 0 ? 0.3 : 0.0, 1e-12);
    }
}

// Across a conducting diode the other sees no voltage at all; it must stay blocked rather than
// take a reverse share of the current, or the two would switch each other for ever.
TEST(Solve, AntiParallelDiodesSettleFromAnyState) {
    const std::vector<Part> parts = {{"E", Kind::power_supply, 0, 6, "a", "b"},
                                     {"D1", Kind::diode, 0, 0, "b", "c"},
                                     {"D2", Kind::diode, 0, 0, "c", "b"},
                                     {"R", Kind::resistor, 150, 0, "c", "a"}};
    // The two bits of start are the initial open flags, from 0 with both conducting to 3 with both
    // blocked. Each start must end with D1 carrying 6/150 = 0.04 A.
    for (int start = 0; start < 4; ++start) {
        fixture::Netlist net = fixture::build(parts);
        net.experiment.components[static_cast<std::size_t>(net.slot_of["D1"])].open = start & 1;
        net.experiment.components[static_cast<std::size_t>(net.slot_of["D2"])].open = start >> 1;
        SolverWorkspace workspace;
        ASSERT_EQ(solve_circuit(net.experiment, workspace), SolveOutcome::solved);
        EXPECT_EQ(net["D1"].open, 0);
        EXPECT_EQ(net["D2"].open, 1);
        EXPECT_TRUE(near(net["D1"].current, 0.04, 1e-9));
        EXPECT_LE(workspace.network_solves, 3);
    }
}

TEST(Solve, CoilMeterAndRelayResults) {
    Experiment e;
    const int source = fixture::place(e, Kind::power_supply, 0, 2);
    const int relay = fixture::place_relay(e, 10, 0.1);
    const int meter = fixture::place_pointer_meter(e, Kind::pointer_ammeter);
    const PointerMeter& m = e.ammeters[static_cast<std::size_t>(meter)];
    const Relay& r = e.relays[static_cast<std::size_t>(relay)];
    fixture::wire(e, fixture::terminal(e, source, 1), m.terminal_id(PointerMeter::common));
    fixture::wire(e, m.terminal_id(PointerMeter::middle), r.coil.end[0]); // the 3 A range, 0.025 ohm
    fixture::wire(e, r.coil.end[1], fixture::terminal(e, source, 0));
    ASSERT_EQ(solve(e), SolveOutcome::solved);
    EXPECT_TRUE(near(e.relays[0].coil.current, 2 / 10.025, 1e-12));
    // Section 0 lies between the common and middle terminals and carries the whole current. The
    // third terminal is left unwired, so section 1 takes none, yet its near end must still share
    // the potential of the middle terminal.
    const auto& sections = e.ammeters[0].section;
    EXPECT_TRUE(near(sections[0].potential[0] - sections[0].potential[1], 0.025 * 2 / 10.025, 1e-9));
    EXPECT_TRUE(near(sections[0].potential[1], sections[1].potential[0], 1e-12)); // the internal wire
}

TEST(BulbResistance, FollowsTheFilamentCurve) {
    Component bulb;
    bulb.kind = Kind::bulb;
    bulb.kind_param = {1.5, 10, 8, 10, 0}; // 10 W at 10 ohm: rated current 1 A
    EXPECT_NEAR(bulb_resistance(bulb, 1.0), 10, 1e-5);
    // The sign of the current does not matter: a tenth of the rated current gives 3.33 + 0.67 = 4
    // ohm.
    EXPECT_NEAR(bulb_resistance(bulb, -0.1), 4, 1e-5); // R0/3 + (2/3)·R0/10
    // At or very near zero current the result is 10 ohm, not the 3.33 ohm that the curve would
    // approach.
    EXPECT_EQ(bulb_resistance(bulb, 0), 10);
    EXPECT_EQ(bulb_resistance(bulb, 1e-11), 10);
    bulb.kind_param[1] = 0; // unusable rated values keep the resistance
    bulb.resistance = 7;
    EXPECT_EQ(bulb_resistance(bulb, 1.0), 7);
}

} // namespace
} // namespace circuit
