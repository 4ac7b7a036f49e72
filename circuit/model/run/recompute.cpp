#include "circuit/model/run/recompute.h"

#include "circuit/model/run/component_states.h"

namespace circuit {

RunEvents live_solve(Experiment& experiment, RunState& state) {
    RunEvents events;
    events.redraw = true;
    events.recomputed = true;
    if (solve_circuit(experiment, state.solver) == SolveOutcome::too_complex) {
        if (!state.too_complex_reported) events.message = too_complex_message;
        state.too_complex_reported = true;
    } else {
        state.too_complex_reported = false;
    }
    const StateChanges changes = decide_component_states(experiment, bulb_passes(state.solver));
    if (changes.recompute) state.recompute_requested = true;
    events.fuse_blown = changes.fuse_blown;
    return events;
}

RunEvents recompute_on_tick(Experiment& experiment, RunState& state, RunHooks& hooks) {
    state.recompute_requested = false;
    RunEvents events = live_solve(experiment, state);
    if (!state.startup_done || state.programs_halted) return events;
    hooks.refresh_bound_variables(experiment);
    if (auto error = hooks.run_event_program(experiment)) {
        state.programs_halted = true;
        events.program_error = error;
    }
    return events;
}

RunEvents recompute(Experiment& experiment, RunState& state, RunHooks& hooks) {
    state.short_circuit_reported = false;
    state.too_complex_reported = false;
    return recompute_on_tick(experiment, state, hooks);
}

RunEvents move_magnet(Experiment& experiment, RunState& state, MagnetDrag& drag, int y) {
    if (drag.slot < 0 || drag.slot >= static_cast<int>(experiment.components.size())) return {};
    Component& coil = experiment.components[static_cast<std::size_t>(drag.slot)];
    if (coil.kind != Kind::coil_and_magnet) return {};
    step_magnet(coil, drag, y);
    state.magnet_kick_unpainted = true;
    return live_solve(experiment, state);
}

} // namespace circuit
