#include "circuit/model/run/run_loop.h"

#include "circuit/model/run/component_states.h"
#include "circuit/model/run/recompute.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace circuit {
namespace {

/// A coil's force from a magnet step that is still in the circuit, in volt.
constexpr double coil_kick = 1e-5;

bool waits_for_mouse(const EditorActivity& a) {
    return (a.wire_in_progress || a.mouse_held) && !a.slider_drag && !a.magnet_drag && !a.gauge_drag;
}

bool clear_coil_kicks(Experiment& e) {
    bool cleared = false;
    for (Component& c : e.components) {
        if (c.kind != Kind::coil_and_magnet || !(std::abs(c.emf) > coil_kick)) continue;
        c.emf = 0;
        cleared = true;
    }
    return cleared;
}

} // namespace

RunEvents tick(Experiment& e, RunState& state, RunHooks& hooks, const EditorActivity& activity, double now_ms) {
    RunEvents events;
    const bool recomputed_before = std::exchange(state.recomputed_last_tick, false);
    if (waits_for_mouse(activity)) return events;

    // A rod slides whenever the circuit is drawn and a rotor turns with each solve: while one
    // moves, the circuit is drawn or solved at every tick.
    const ApparatusMotion motion = apparatus_motion(e, state.apparatus);
    if (motion.redraw) events.redraw = true;
    if (motion.solve) state.recompute_requested = true;

    hooks.update_variables(e, catch_up_clock(state, now_ms));

    const auto recording = [](const CurveObject& c) { return c.state == CurveObject::State::recording; };
    if (std::any_of(e.curves.begin(), e.curves.end(), recording)) {
        hooks.sample_curves(e);
        state.recompute_requested = true;
    }
    if (std::any_of(e.notes.begin(), e.notes.end(), [](const NoteBox& n) { return n.live_values; }))
        state.recompute_requested = true;

    // A recompute moves the apparatus for its own picture.
    const bool recomputed = state.recompute_requested;
    if (recomputed) events.merge(recompute_on_tick(e, state, hooks, now_ms, recomputed_before));
    state.recomputed_last_tick = recomputed;

    // Checked after every recompute too, so a circuit that keeps recomputing still warns; once
    // for each short, and again after an edit.
    const std::string_view warning = short_circuit_warning(e);
    if (warning.empty()) {
        state.short_circuit_reported = false;
    } else if (!state.short_circuit_reported) {
        state.short_circuit_reported = true;
        events.short_circuit_warning = warning;
    }

    if (ringing_bell(e) >= 0) {
        events.bell_rings = true;
        state.recompute_requested = true;
    }

    if (state.magnet_kick_unpainted) {
        state.magnet_kick_unpainted = false;
        events.redraw = true;
    } else if (clear_coil_kicks(e)) {
        state.recompute_requested = true;
    }

    if (events.redraw && !recomputed) prepare_picture(e, state, now_ms);
    return events;
}

} // namespace circuit
