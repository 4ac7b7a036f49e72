// Seeded random circuits: against ngspice for sources and resistors, and against both of
// Kirchhoff's laws for circuits with switches, meters, diodes, ideal sources and wire loops.
#include "circuit/model/solve/bulb.h"
#include "circuit/model/solve/solve_circuit.h"

#include "circuit_fixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace circuit {
namespace {

using fixture::Part;

// Builds the distribution anew on each call, so no state but the engine's carries over between
// draws. The standard fixes the engine's numbers but not how a distribution uses them, so another
// standard library may produce other circuits from the same seed.
double uniform(std::mt19937& rng, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
}
// Gives 0 to `count` - 1. `count` must be at least 1, since an empty range is not allowed.
int pick(std::mt19937& rng, int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }

/// A connected network over `junctions` named j0, j1, ...: a random tree of parts, then more
/// parts between random pairs. `make` gives each part its kind and values.
template <typename Make>
std::vector<Part> random_network(std::mt19937& rng, int junctions, int extra, Make make) {
    // With n junctions the result has n - 1 tree parts and at most `extra` more. At least two
    // junctions are needed for it to be non-empty, which callers that use `parts[0]` rely on.
    std::vector<Part> parts;
    const auto add = [&](int a, int b) {
        // `make` draws from the engine before the flip below does. Changing the order or number of
        // draws changes all later circuits of the same seed.
        Part part = make(rng);
        // Uses the count before the part is added, giving p0, p1 and so on. The names are unique,
        // and the tests find the built components by them.
        part.name = "p" + std::to_string(parts.size()); // ngspice lowers node names
        part.node0 = "j" + std::to_string(a);
        part.node1 = "j" + std::to_string(b);
        // Reverses about half of the parts, so that terminal 0 is not always at the later junction
        // of a tree link and both current directions get tested.
        if (rng() % 2 == 1) std::swap(part.node0, part.node1);
        parts.push_back(part);
    };
    // Links junction k to one numbered below it, which is already in the tree; this is what makes
    // the network connected.
    for (int k = 1; k < junctions; ++k) add(k, pick(rng, k));
    for (int k = 0; k < extra; ++k) {
        const int a = pick(rng, junctions);
        const int b = pick(rng, junctions);
        // A pair that hits the same junction twice is dropped and not drawn again, so `extra` is
        // an upper bound.
        if (a != b) add(a, b);
    }
    return parts;
}

Part source_or_resistor(std::mt19937& rng) {
    // About one part in three is a supply. Its resistance stays at 0.1 or more because the
    // comparison with ngspice divides by it.
    if (rng() % 3 == 0) return {{}, Kind::power_supply, uniform(rng, 0.1, 5), uniform(rng, -12, 12), {}, {}};
    // Draws the exponent, not the value, so each decade from 1 to 10000 ohms is equally likely.
    return {{}, Kind::resistor, std::pow(10.0, uniform(rng, 0, 4)), 0, {}, {}};
}

std::string spice_netlist(const std::vector<Part>& parts) {
    // Terminal 0 of the first part becomes node 0, which SPICE takes as ground. The reader of the
    // results must apply the same renaming.
    const auto node = [&](const std::string& junction) { return junction == parts[0].node0 ? "0" : junction; };
    std::ostringstream net;
    // Seventeen significant digits carry a double through text without loss, so both solvers work
    // on the same values.
    net.precision(17);
    // SPICE reads the first line as a title. Without it, the first part would be taken for the
    // title and drop out of the circuit.
    net << "random network\n";
    for (const Part& p : parts) {
        if (p.kind == Kind::resistor) {
            net << "R" << p.name << ' ' << node(p.node0) << ' ' << node(p.node1) << ' ' << p.resistance << '\n';
        } else { // terminal 0 → internal resistance → mid → the force → terminal 1
            net << "R" << p.name << ' ' << node(p.node0) << " m" << p.name << ' ' << p.resistance << '\n';
            // The source's positive node is terminal 1, so v1 = mid + emf with mid = v0 - R·I.
            // That is the sign rule of the solver under test: v1 = v0 + emf - R·I.
            net << "V" << p.name << ' ' << node(p.node1) << " m" << p.name << " dc " << p.emf << '\n';
        }
    }
    net << ".options reltol=1e-12 abstol=1e-18 vntol=1e-15\n.control\nset numdgt=15\nop\nprint all\n.endc\n.end\n";
    return net.str();
}

/// Node voltages that ngspice prints, by node name ("j3 = 1.2e+00").
std::map<std::string, double> run_ngspice(const QString& program, const std::string& netlist) {
    QProcess ngspice;
    ngspice.start(program, {"-b"});
    ngspice.write(netlist.data(), static_cast<qint64>(netlist.size()));
    // Ends the input. ngspice reads the netlist from standard input, so it needs the end of file
    // to know that the netlist is complete.
    ngspice.closeWriteChannel();
    // Waits at most 30 seconds. The result is not checked here: a run that yields no output leaves
    // the map empty, and the caller notices that.
    ngspice.waitForFinished(30000);
    std::map<std::string, double> voltages;
    std::istringstream out(ngspice.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(out, line);) {
        const auto equals = line.find(" = ");
        // Skips messages, and also the source currents, which ngspice names with a `#`, as in
        // `vp0#branch`. Only node voltages remain.
        if (equals == std::string::npos || line.find('#') != std::string::npos) continue;
        // The separator is three characters long. In "j3 = 1.2e+00" it is found at 2, so the name
        // is the first two characters and the number starts at 5.
        voltages[line.substr(0, equals)] = std::stod(line.substr(equals + 3));
    }
    return voltages;
}

TEST(RandomNetworks, AgreeWithNgspice) {
    const QString program = QStandardPaths::findExecutable("ngspice");
    if (program.isEmpty()) GTEST_SKIP() << "ngspice is not installed";
    std::mt19937 rng(1093);
    for (int trial = 0; trial < 30; ++trial) {
        std::vector<Part> parts = random_network(rng, 3 + pick(rng, 8), pick(rng, 12), source_or_resistor);
        // Replaces kind and values but keeps the name and the junctions, so the network stays
        // connected.
        parts[0].kind = Kind::power_supply; // something drives every network
        parts[0].resistance = 0.5;
        parts[0].emf = 6;
        auto spice = run_ngspice(program, spice_netlist(parts));
        // Ground is not among the printed nodes and is added by hand. A map of size 1 therefore
        // means that nothing was read.
        spice["0"] = 0;
        ASSERT_GT(spice.size(), 1u) << "ngspice printed no voltages";
        // `at` throws for a node that ngspice did not report, so a missing voltage can't pass as
        // zero.
        const auto v = [&](const std::string& node) { return spice.at(node == parts[0].node0 ? "0" : node); };

        // A separate engine for the build keeps it from taking numbers out of the sequence that
        // generates the circuits.
        std::mt19937 order(static_cast<unsigned>(trial));
        fixture::Netlist net = fixture::build(parts, &order);
        SolverWorkspace workspace;
        ASSERT_EQ(solve_circuit(net.experiment, workspace), SolveOutcome::solved);

        // The solver's zero need not be the junction that ngspice was given as ground, so
        // potentials are compared relative to this terminal.
        const double ground = net[parts[0].name].potential[0];
        // Both scales start above zero, so the tolerances stay positive in a circuit with hardly
        // any voltage or current.
        double voltage_scale = 1e-9;
        double current_scale = 1e-6; // the currents taken from ngspice's voltages carry ~1e-16 A of rounding
        for (const Part& p : parts) {
            voltage_scale = std::max(voltage_scale, std::abs(v(p.node0)));
            current_scale = std::max(current_scale, std::abs(net[p.name].current));
        }
        for (const Part& p : parts) {
            const Component& c = net[p.name];
            const double v0 = v(p.node0);
            // A resistor's current follows from the voltage across it. For a supply, the drop from
            // terminal 0 to the inner node is used, because that is the part of its voltage that
            // lies across the internal resistance.
            const double expected_current = p.kind == Kind::resistor ? (v0 - v(p.node1)) / p.resistance
                                                                     : (v0 - spice.at("m" + p.name)) / p.resistance;
            // Allows a relative error of 1e-6, but never less than 1e-9 of the circuit's largest
            // value. With a scale of 6 V, a node expected at 0 V may be off by 6e-9 V; a purely
            // relative bound would demand an exact zero there.
            EXPECT_NEAR(c.potential[0] - ground, v0, 1e-6 * std::max(std::abs(v0), 1e-3 * voltage_scale))
                << "trial " << trial << ' ' << p.name;
            EXPECT_NEAR(c.current, expected_current, 1e-6 * std::max(std::abs(expected_current), 1e-3 * current_scale))
                << "trial " << trial << ' ' << p.name;
        }
    }
}

Part any_two_terminal(std::mt19937& rng) {
    // Five kinds get one chance in seven each and resistors get two.
    switch (pick(rng, 7)) {
    case 0:
        // Half of the supplies have no internal resistance at all. With switches at 1e-80 and
        // voltmeters at 1e12, one circuit can span more than 90 orders of magnitude.
        return {{}, Kind::power_supply, uniform(rng, 0, 2) < 1 ? 0 : uniform(rng, 0.1, 3), uniform(rng, -9, 9), {}, {}};
    case 1: return {{}, Kind::single_pole_switch, 1e-80, 0, {}, {}};
    case 2: return {{}, Kind::digital_ammeter, 1e-50, 0, {}, {}};
    case 3: return {{}, Kind::digital_voltmeter, 1e12, 0, {}, {}};
    case 4: return {{}, Kind::diode, 0, 0, {}, {}};
    default: return {{}, Kind::resistor, std::pow(10.0, uniform(rng, -1, 5)), 0, {}, {}};
    }
}

/// A sum that should vanish. Rounding is measured against the circuit's own scale: beside a short
/// carrying 1e50 A, a branch of a microampere keeps its current only to about 1e-41 A.
struct Residual {
    // Keeps the sign, so terms added with opposite signs cancel; only the final sum is judged.
    double value = 0;
    void add(double term) { value += term; }
    bool small(double scale) const { return std::abs(value) <= 1e-9 * scale; }
};

// Needs no second solver: it checks only that the results agree with each other. Around every
// component and wire the voltages must add up, and at each terminal the currents must cancel.
TEST(RandomNetworks, ObeyKirchhoffsLaws) {
    std::mt19937 rng(4242);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Part> parts = random_network(rng, 2 + pick(rng, 10), pick(rng, 14), any_two_terminal);
        fixture::Netlist net = fixture::build(parts, &rng);
        Experiment& e = net.experiment;
        for (Component& c : e.components)
            if (c.kind == Kind::single_pole_switch) c.open = static_cast<std::int32_t>(rng() % 2);
        // Wire loops: more wires between terminals of one junction.
        std::map<std::string, std::vector<ConnectionId>> junctions;
        // Collects the terminal ids that meet at each junction. Components are looked up by name,
        // so this does not depend on the order in which the build stored them.
        for (const Part& p : parts) {
            junctions[p.node0].push_back(net[p.name].terminal_id[0]);
            junctions[p.node1].push_back(net[p.name].terminal_id[1]);
        }
        // Adds up to five wires. Both ends come from the same junction, so a wire never joins two
        // junctions and the circuit stays the one described by `parts`. The two picks may
        // coincide.
        for (int k = pick(rng, 6); k > 0; --k) {
            auto it = std::next(junctions.begin(), pick(rng, static_cast<int>(junctions.size())));
            const auto& ids = it->second;
            fixture::wire(e, ids[static_cast<std::size_t>(pick(rng, static_cast<int>(ids.size())))],
                          ids[static_cast<std::size_t>(pick(rng, static_cast<int>(ids.size())))]);
        }
        SolverWorkspace workspace;
        ASSERT_EQ(solve_circuit(e, workspace), SolveOutcome::solved);
        // A tiny start value in place of zero. A circuit without any current still passes, since
        // its sums are exactly zero.
        double current_scale = 1e-300;
        double voltage_scale = 1e-300;
        for (const Component& c : e.components) {
            current_scale = std::max(current_scale, std::abs(c.current));
            // Includes the force and the resistive drop, because they can be far larger than the
            // potentials they combine to, and their rounding error is what the sum is left with.
            voltage_scale = std::max(
                {voltage_scale, std::abs(c.potential[0]), std::abs(c.emf), std::abs(branch_resistance(c) * c.current)});
        }
        // Current circling in a wire loop can exceed that of any component, so wires count towards
        // the scale as well.
        for (const Wire& w : e.wires) current_scale = std::max(current_scale, std::abs(w.current));

        std::map<ConnectionId, double> potential;
        std::map<ConnectionId, Residual> outflow;
        for (const Component& c : e.components) {
            potential[c.terminal_id[0]] = c.potential[0];
            potential[c.terminal_id[1]] = c.potential[1];
            // Current is positive from terminal 0 through the component to terminal 1, so it
            // leaves the node at terminal 0 and returns at terminal 1.
            outflow[c.terminal_id[0]].add(c.current);
            outflow[c.terminal_id[1]].add(-c.current);
            Residual loop; // v1 = v0 + emf − R·I
            loop.add(c.potential[1]);
            loop.add(-c.potential[0]);
            loop.add(-c.emf);
            loop.add(branch_resistance(c) * c.current);
            EXPECT_TRUE(loop.small(voltage_scale))
                << "trial " << trial << ": " << loop.value << " across a component of kind " << code(c.kind);
        }
        for (const Wire& w : e.wires) {
            outflow[w.end_id[0]].add(w.current);
            outflow[w.end_id[1]].add(-w.current);
            Residual loop;
            loop.add(potential[w.end_id[0]]);
            loop.add(-potential[w.end_id[1]]);
            // Wires have a small resistance, so their two ends differ by exactly this drop and are
            // not assumed equal.
            loop.add(-wire_resistance * w.current);
            EXPECT_TRUE(loop.small(voltage_scale)) << "trial " << trial << ": " << loop.value << " along a wire";
        }
        // Balances single terminals, not whole junctions. A component's current must therefore be
        // carried on by the wires at that terminal, which checks the wire currents too.
        for (const auto& [id, sum] : outflow)
            EXPECT_TRUE(sum.small(current_scale))
                << "trial " << trial << ": " << sum.value << " leaves terminal " << id;
    }
}

} // namespace
} // namespace circuit

namespace circuit {
namespace {

// What a damaged file can hold: ids shared, missing or spread far apart, resistances and forces
// that are NaN, infinite, negative or zero, wires to nowhere. The solve must end, and with usable
// values give finite results.
TEST(RandomNetworks, SurviveDamagedRecords) {
    std::mt19937 rng(99);
    const double odd_values[] = {std::nan(""), INFINITY, -INFINITY, -5, 0, 1e300, -1e-300, 1e-80};
    for (int trial = 0; trial < 300; ++trial) {
        Experiment e;
        const int ids = 1 + pick(rng, 12);
        const auto any_id = [&] {
            const int roll = pick(rng, 20);
            // One roll in twenty gives 0 and one gives two billion, which still fits in 32 bits.
            // The rest fall in 1 to `ids`, so with few ids many components share them.
            return roll == 0 ? 0 : roll == 1 ? 2000000000 : pick(rng, ids) + 1;
        };
        // Even trials get ordinary values with damaged ids; odd trials also draw from the odd
        // values above.
        const bool usable = trial % 2 == 0;
        // Counts down to and including zero, so there are one to ten components and never none.
        for (int k = pick(rng, 10); k >= 0; --k) {
            Component c;
            c.kind =
                std::array{Kind::resistor, Kind::power_supply, Kind::bulb, Kind::diode, Kind::multimeter}[pick(rng, 5)];
            // Both draws can give the same id, which puts both terminals of a component on one
            // node.
            c.terminal_id = {any_id(), any_id()};
            c.resistance = usable ? uniform(rng, 0, 100) : odd_values[pick(rng, 8)];
            c.emf = usable ? uniform(rng, -10, 10) : odd_values[pick(rng, 8)];
            c.kind_param = {uniform(rng, 0, 2), usable ? 1.0 : odd_values[pick(rng, 8)], 3, 10, 0};
            c.range_position() = usable ? pick(rng, 8) : odd_values[pick(rng, 8)];
            e.components.push_back(c);
        }
        // The ends are drawn freely, so a wire may lead to an id that no component has, or back to
        // its own start.
        for (int k = pick(rng, 12); k > 0; --k) fixture::wire(e, any_id(), any_id());
        SolverWorkspace workspace;
        ASSERT_EQ(solve_circuit(e, workspace), SolveOutcome::solved);
        // With NaN or infinite input, finite results can't be expected; those trials only have to
        // return as solved.
        if (!usable) continue;
        for (const Component& c : e.components) {
            EXPECT_TRUE(std::isfinite(c.current)) << "trial " << trial;
            EXPECT_TRUE(std::isfinite(c.potential[0]) && std::isfinite(c.potential[1])) << "trial " << trial;
        }
    }
}

} // namespace
} // namespace circuit

namespace circuit {
namespace {

// Ideal diodes among ideal sources and resistors, each diode starting either way: every one ends
// conducting forward or blocking a voltage that is not forward, within a few solves.
TEST(RandomNetworks, DiodesSettle) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 3000; ++trial) {
        const auto part = [](std::mt19937& r) -> Part {
            switch (pick(r, 4)) {
            // Half of the sources are ideal. Forces are whole volts from -10 to 10, so equal and
            // opposing sources, and sources of 0 V, occur often and put diodes right on the edge
            // between conducting and blocking.
            case 0: return {{}, Kind::power_supply, pick(r, 2) * 0.5, static_cast<double>(pick(r, 21) - 10), {}, {}};
            case 1: return {{}, Kind::resistor, 1.0 + pick(r, 100), 0, {}, {}};
            default: return {{}, Kind::diode, 0, 0, {}, {}};
            }
        };
        fixture::Netlist net = fixture::build(random_network(rng, 2 + pick(rng, 5), pick(rng, 8), part), &rng);
        double forces = 0;
        for (Component& c : net.experiment.components) {
            // The starting state is a guess that the solver must correct where it is wrong; `open`
            // 0 means conducting.
            if (c.kind == Kind::diode) c.open = pick(rng, 2);
            // The sum of all force magnitudes serves as the voltage scale for the check of
            // blocking diodes.
            forces += std::abs(c.emf);
        }
        SolverWorkspace workspace;
        ASSERT_EQ(solve_circuit(net.experiment, workspace), SolveOutcome::solved);
        EXPECT_LE(workspace.network_solves, 10) << "trial " << trial;
        for (const Component& c : net.experiment.components) {
            if (c.kind != Kind::diode) continue;
            // The conducting case allows no tolerance: the current must not be negative at all.
            // The blocking case allows rounding: forces that add up to 20 V permit 2e-8 V forward,
            // and with no forces the limit is 1e-9 V.
            if (c.open == 0)
                EXPECT_GE(c.current, 0) << "trial " << trial << ": a conducting diode carries current backwards";
            else
                EXPECT_LT(c.potential[0] - c.potential[1], 1e-9 * std::max(forces, 1.0))
                    << "trial " << trial << ": a blocking diode is forward biased";
        }
    }
}

} // namespace
} // namespace circuit

namespace circuit {
namespace {

// Bulbs, diodes, ideal sources and resistors together: one solve stays within its 64 network
// solves, and within them the diodes agree with their currents and every bulb with its current.
TEST(RandomNetworks, BulbsAndDiodesSettleWithinTheBound) {
    std::mt19937 rng(7);
    // The largest number of solves over all trials, needed by the check after the loop.
    int most = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const auto part = [](std::mt19937& r) -> Part {
            switch (pick(r, 5)) {
            case 0: return {{}, Kind::power_supply, pick(r, 2) * 0.5, static_cast<double>(pick(r, 21) - 10), {}, {}};
            case 1: return {{}, Kind::resistor, 1.0 + pick(r, 100), 0, {}, {}};
            case 2: return {{}, Kind::bulb, 0, 0, {}, {}};
            default: return {{}, Kind::diode, 0, 0, {}, {}};
            }
        };
        fixture::Netlist net = fixture::build(random_network(rng, 2 + pick(rng, 6), pick(rng, 9), part), &rng);
        for (Component& c : net.experiment.components) {
            if (c.kind == Kind::diode) c.open = pick(rng, 2);
            // Gives the bulbs varied parameters. Their resistance is left at zero by the
            // generator, so the value checked below has to come from the solve.
            if (c.kind == Kind::bulb) c.kind_param = {0.6, uniform(rng, 0.1, 3), 3, uniform(rng, 1, 20), 0};
        }
        SolverWorkspace workspace;
        ASSERT_EQ(solve_circuit(net.experiment, workspace), SolveOutcome::solved);
        most = std::max(most, workspace.network_solves);
        // Stops the whole test at the first trial over the limit, whereas the checks on single
        // components let it go on.
        ASSERT_LE(workspace.network_solves, 64) << "trial " << trial;
        for (const Component& c : net.experiment.components) {
            if (c.kind == Kind::diode && c.open == 0) {
                EXPECT_GE(c.current, 0) << "trial " << trial;
            }
            if (c.kind != Kind::bulb) continue;
            // Works out the resistance that belongs to the final current and compares it with the
            // one stored in the record. They agree only if the iteration has settled; stopping
            // early would leave a resistance that belongs to an earlier current.
            const double steady = bulb_resistance(c, c.current);
            EXPECT_NEAR(c.resistance, steady, 1e-5 * steady) << "trial " << trial;
        }
    }
    // Guards the test itself: if all circuits settled quickly, the limit of 64 would prove little.
    // A change to the seed, the generator or the speed of convergence can fail this line while the
    // results are still right.
    EXPECT_GT(most, 24) << "no trial needed more than one diode setting's worth of solves";
}

} // namespace
} // namespace circuit
