/*
 * Flattens the experiment's tables into one list of branches for the solver and deals the results
 * back to the same records. Nothing in a result names its record: position alone links them, so
 * build_branches, store_solution, branch_count and component_branch must agree on the order of the
 * tables and the branches per record. The tables must also stay unchanged between building and
 * storing. Building writes to the experiment too, as it first brings forces, meter ranges and
 * rheostat parts up to date.
 */
#include "circuit/model/solve/branches.h"

#include "circuit/model/apparatus/apparatus.h"

#include <cmath>

namespace circuit {
namespace {

int count(const auto& table) { return static_cast<int>(table.size()); }

// The parts of compound components carry no source, hence the zero force.
Branch branch_of(const BranchEnds& ends, double resistance) {
    return {ends.end[0], ends.end[1], ends.id, resistance, 0.0};
}

/// The multimeter's selector: positions 0, 1 and 7 measure resistance with an inner 1 V source
/// behind 148, 14.8 or 1480 ohm, 2 measures current, 3 to 5 voltage, 6 is off.
void set_multimeter_range(Component& meter) {
    // Cleared first, so that turning the selector away from off connects the meter again.
    meter.open = 0;
    // A damaged value (not a number, or out of range) selects no position, and the meter stays as it was.
    const double rounded = std::trunc(meter.range_position() + 0.5);
    // Truncating after adding 0.5 rounds to the nearest position: 2.6 becomes 3.1, then 3.
    // Not-a-number fails both comparisons and gives -1 before the cast, which is undefined for
    // values an int cannot hold.
    const int position = rounded >= 0 && rounded <= 7 ? static_cast<int>(rounded) : -1;
    const auto set = [&meter](double ohm, double volt) {
        meter.resistance = ohm;
        meter.emf = volt;
    };
    switch (position) {
    case 0: set(148, 1); break;
    case 1: set(14.8, 1); break;
    case 2: set(1e-50, 0); break;
    case 3:
    case 4:
    case 5: set(1e8, 0); break;
    // The resistance may stay as it was, since branch_resistance puts open_resistance in its place
    // while the meter is open.
    case 6:
        meter.open = 1;
        meter.emf = 0;
        break;
    case 7: set(1480, 1); break;
    default: break;
    }
}

void prepare(Component& component) {
    switch (component.kind) {
    case Kind::rod_on_rails: component.emf = rod_emf(component); break;
    case Kind::ac_generator: component.emf = ac_generator_emf(component); break;
    case Kind::dc_generator: component.emf = dc_generator_emf(component); break;
    case Kind::multimeter: set_multimeter_range(component); break;
    default: break;
    }
    component.current = 0;
}

void store(BranchEnds& ends, const BranchResult& result) {
    ends.potential = {result.va, result.vb};
    ends.current = result.current;
}

} // namespace

int branch_count(const Experiment& e) {
    // The factors must match the branches that build_branches pushes: one switch, three components
    // and one rheostat give 2 + 3 + 4 = 9.
    return 2 * count(e.double_throw_switches) + count(e.components) + 2 * count(e.relays) + 4 * count(e.rheostats) +
           2 * count(e.voltmeters) + 2 * count(e.ammeters);
}

int unknown_count(const Experiment& e) { return 3 * branch_count(e) + count(e.wires); }

// Only the switches come before the components: with two of them, slot 3 is branch 7.
int component_branch(const Experiment& e, int slot) { return 2 * count(e.double_throw_switches) + slot; }

double branch_resistance(const Component& component) {
    return component.open == 1 ? open_resistance : component.resistance;
}

void build_branches(Experiment& e, std::vector<Branch>& branches) {
    branches.clear();
    for (const DoubleThrowSwitch& sw : e.double_throw_switches) {
        const bool on1 = sw.throw_position == DoubleThrowSwitch::throw1;
        const bool on2 = sw.throw_position == DoubleThrowSwitch::throw2;
        branches.push_back(branch_of(sw.branch[0], on1 ? 0 : open_resistance));
        branches.push_back(branch_of(sw.branch[1], on2 ? 0 : open_resistance));
    }
    for (Component& c : e.components) {
        // Must come before the push, which copies the force and resistance that this sets.
        prepare(c);
        branches.push_back({c.terminal_id[0], c.terminal_id[1], c.branch_id, branch_resistance(c), c.emf});
    }
    for (const Relay& relay : e.relays) {
        branches.push_back(branch_of(relay.coil, relay.coil_resistance));
        branches.push_back(branch_of(relay.contact, relay.contact_closed != 0 ? 0 : open_resistance));
    }
    for (Rheostat& r : e.rheostats) {
        // A 20 ohm rheostat with its slider at 0.25 splits into 5 ohm and 15 ohm; its first two
        // branches have no resistance.
        const double left = r.total_resistance * r.slider;
        r.branch_resistance = {0, 0, left, r.total_resistance - left};
        for (int k = 0; k < 4; ++k)
            branches.push_back(
                branch_of(r.branch[static_cast<std::size_t>(k)], r.branch_resistance[static_cast<std::size_t>(k)]));
    }
    for (auto* meters : {&e.voltmeters, &e.ammeters})
        for (const PointerMeter& m : *meters) {
            branches.push_back(branch_of(m.section[0], m.section_resistance[0]));
            branches.push_back(branch_of(m.section[1], m.section_resistance[1]));
        }
}

void store_solution(Experiment& e, std::span<const BranchResult> results, std::span<const double> wire_currents) {
    std::size_t k = 0;
    // Each call takes the next result without a bounds check, so the span needs at least
    // branch_count entries.
    const auto next = [&]() -> const BranchResult& { return results[k++]; };
    for (DoubleThrowSwitch& sw : e.double_throw_switches)
        for (BranchEnds& ends : sw.branch) store(ends, next());
    for (Component& c : e.components) {
        const BranchResult& result = next();
        c.potential = {result.va, result.vb};
        c.current = result.current;
    }
    for (Relay& relay : e.relays) {
        store(relay.coil, next());
        store(relay.contact, next());
    }
    for (Rheostat& r : e.rheostats)
        for (BranchEnds& ends : r.branch) store(ends, next());
    for (auto* meters : {&e.voltmeters, &e.ammeters})
        for (PointerMeter& m : *meters)
            for (BranchEnds& ends : m.section) store(ends, next());
    // The shorter list sets the end; wires beyond it keep their earlier current.
    for (std::size_t w = 0; w < e.wires.size() && w < wire_currents.size(); ++w) e.wires[w].current = wire_currents[w];
}

} // namespace circuit
