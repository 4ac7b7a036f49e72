#pragma once
// The run loop of the electricity lab: the circuit is always live. The window calls `tick` from
// its timer, 64 times a second, with the process clock; a tick that finds nothing to do solves
// nothing.
#include "circuit/model/experiment.h"
#include "circuit/model/run/run_state.h"

namespace circuit {

/// What the editor is doing with the mouse. While a button is held on the canvas or a wire is
/// being drawn the circuit waits, except for the drags that operate a component.
struct EditorActivity {
    bool mouse_held = false;
    bool wire_in_progress = false;
    bool slider_drag = false;
    bool gauge_drag = false;
    bool magnet_drag = false;
};

/// One tick at process time `now_ms` (milliseconds, monotonic): keeps the rods, generators and
/// motors moving while they move, refreshes the variables, samples recording curve objects,
/// recomputes when something asked for it (and always while a rotor turns, a curve records or a
/// note shows live values), warns once of a short circuit, rings the bells and lets a magnet's kick last one
/// solve.
RunEvents tick(Experiment& experiment, RunState& state, RunHooks& hooks, const EditorActivity& activity, double now_ms);

} // namespace circuit
