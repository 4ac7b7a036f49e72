/*
 * Turns the currents that the last solve stored into lasting states, a warning text and the bell
 * to sound. Opening a bulb or fuse or moving a relay contact leaves the currents as they are, so
 * the circuit follows the new state at its next solve, which the recompute flag asks for. The
 * warning and the bell are read from the same stored currents and change nothing.
 */
#include "circuit/model/run/component_states.h"

#include "circuit/model/solve/bulb.h"

#include <cmath>

namespace circuit {
namespace {

/// Only currents of the order that wires of 1e-80 ohm give an ideal source count as a short.
constexpr double short_circuit_current = 1e10;

// An empty text doubles as the mark of a kind that is not a source, and short_circuit_warning
// skips it.
std::string_view short_text(Kind kind) {
    switch (kind) {
    case Kind::power_supply: return "您使电源短路了！";
    case Kind::dry_cell: return "您使干电池短路了！";
    case Kind::accumulator: return "您使蓄电池短路了！";
    case Kind::dry_cell_pack: return "您使干电池组短路了！";
    case Kind::accumulator_pack: return "您使蓄电池组短路了！";
    case Kind::battery_9v: return "您使9V电池短路了！";
    default: return {};
    }
}

} // namespace

bool relay_pulls_in(const Relay& relay) { return std::abs(relay.coil.current) >= relay.pull_in_current; }

bool switched_on(const Component& c) { return std::abs(c.current) >= c.switch_on_current(); }

StateChanges decide_component_states(Experiment& e, std::span<const BulbPass> bulbs) {
    StateChanges changes;
    for (const BulbPass& pass : bulbs) {
        if (pass.slot >= static_cast<int>(e.components.size())) continue;
        Component& bulb = e.components[static_cast<std::size_t>(pass.slot)];
        // A bulb opened here is passed over by the next loop, which tests the settled current
        // instead.
        if (bulb.kind == Kind::bulb && bulb.open == 0 && burns_out(bulb, pass.first_pass_current)) {
            bulb.open = 1;
            changes.recompute = true;
        }
    }
    for (Component& c : e.components) {
        if (c.kind == Kind::bulb && c.open == 0 && burns_out(c, c.current)) {
            c.open = 1;
            changes.recompute = true;
        }
        // Strictly above, in either direction: a 2 A fuse holds at exactly 2 A.
        if (c.kind == Kind::fuse && c.open == 0 && std::abs(c.current) > c.max_current()) {
            c.open = 1;
            changes.recompute = true;
            changes.fuse_blown = true;
        }
    }
    for (Relay& relay : e.relays) {
        const std::int32_t closed = relay_pulls_in(relay) ? 1 : 0;
        // Without this test an unchanged relay would ask for a recompute after every solve.
        if (relay.contact_closed == closed) continue;
        relay.contact_closed = closed;
        changes.recompute = true;
    }
    return changes;
}

std::string_view short_circuit_warning(const Experiment& e) {
    std::string_view warning;
    for (const Component& c : e.components) {
        const std::string_view text = short_text(c.kind);
        if (!text.empty() && std::abs(c.current) > short_circuit_current) warning = text;
    }
    return warning;
}

int ringing_bell(const Experiment& e) {
    for (std::size_t i = 0; i < e.components.size(); ++i) {
        const Component& c = e.components[i];
        // With a switch-on current of 0, switched_on would hold even without current (0 ≥ 0), so
        // such a bell is left silent.
        if (c.kind == Kind::bell && c.switch_on_current() != 0 && switched_on(c)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace circuit
