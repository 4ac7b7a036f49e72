#include "circuit/model/run/recompute.h"

#include "circuit/model/run/component_states.h"

#include <utility>

namespace circuit {
namespace {

/// The solve with the states it decides and the apparatus' motion, as a picture is about to show
/// them.
RunEvents solve_for_picture(Experiment& experiment, RunState& state, double now_ms) {
    RunEvents events;
    events.redraw = true;
    if (solve_circuit(experiment, state.solver) == SolveOutcome::too_complex) {
        if (!state.too_complex_reported) events.message = too_complex_message;
        state.too_complex_reported = true;
    } else {
        state.too_complex_reported = false;
    }
    const StateChanges changes = decide_component_states(experiment, bulb_passes(state.solver));
    if (changes.recompute) state.recompute_requested = true;
    events.fuse_blown = changes.fuse_blown;
    prepare_picture(experiment, state, now_ms);
    return events;
}

} // namespace

double catch_up_clock(RunState& state, double now_ms) {
    const double now_seconds = now_ms * 0.001;
    return now_seconds - std::exchange(state.last_tick_seconds, now_seconds);
}

void prepare_picture(Experiment& experiment, RunState& state, double now_ms) {
    advance_apparatus(experiment, state.apparatus, now_ms);
}

RunEvents live_solve(Experiment& experiment, RunState& state, double now_ms) {
    RunEvents events = solve_for_picture(experiment, state, now_ms);
    events.recomputed = true;
    return events;
}

RunEvents recompute_on_tick(Experiment& experiment, RunState& state, RunHooks& hooks, double now_ms, bool every_tick) {
    state.recompute_requested = false;
    RunEvents events = live_solve(experiment, state, now_ms);
    hooks.show_picture(experiment, events);
    if (!state.startup_done || state.program_editor == ProgramEditorState::open) return events;
    hooks.refresh_bound_variables(experiment);
    const bool retry =
        std::exchange(state.program_editor, ProgramEditorState::closed) == ProgramEditorState::just_closed;
    std::optional<ProgramError> error = hooks.run_event_program(experiment, retry);
    // Failing again, unchanged, where the circuit recomputes at every tick, the program stays
    // halted: the editor would open again at once.
    if (!error || (error->again && every_tick)) return events;
    state.program_editor = ProgramEditorState::open;
    events.program_error = error;
    return events;
}

RunEvents recompute(Experiment& experiment, RunState& state, RunHooks& hooks, double now_ms) {
    state.short_circuit_reported = false;
    state.too_complex_reported = false;
    // The ticker may have slept since its last tick: the program must read the time it is now.
    hooks.advance_clocks(experiment, catch_up_clock(state, now_ms));
    return recompute_on_tick(experiment, state, hooks, now_ms, false);
}

RunEvents move_magnet(Experiment& experiment, RunState& state, MagnetDrag& drag, int y, double now_ms) {
    if (drag.slot < 0 || drag.slot >= static_cast<int>(experiment.components.size())) return {};
    Component& coil = experiment.components[static_cast<std::size_t>(drag.slot)];
    if (coil.kind != Kind::coil_and_magnet) return {};
    step_magnet(coil, drag, y);
    state.magnet_kick_unpainted = true;
    return solve_for_picture(experiment, state, now_ms);
}

} // namespace circuit
