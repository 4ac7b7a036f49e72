#pragma once
// One recompute: solve, decide the component states, then run the event program on the fresh
// values. Sounds are never stopped here: a bell or a fuse sounds to its end.
#include "circuit/model/apparatus/apparatus.h"
#include "circuit/model/experiment.h"
#include "circuit/model/run/run_state.h"

namespace circuit {

/// The recompute that an edit, a paste, a repair, a dialog or an opened file asks for at once.
/// As the circuit has changed, a short circuit or a circuit too complex is reported again.
RunEvents recompute(Experiment& experiment, RunState& state, RunHooks& hooks);

/// The recompute that the run loop makes when one was requested. Reports a refused circuit once.
RunEvents recompute_on_tick(Experiment& experiment, RunState& state, RunHooks& hooks);

/// The solve a drag makes at every mouse move (a rheostat's slider, a gauge's level, a magnet):
/// the circuit and its component states, without the event program and without taking the
/// pending recompute request.
RunEvents live_solve(Experiment& experiment, RunState& state);

/// One step of a magnet drag to mouse y `y`, and its live solve. The coil's force lasts until the
/// run loop has shown it in a picture.
RunEvents move_magnet(Experiment& experiment, RunState& state, MagnetDrag& drag, int y);

} // namespace circuit
