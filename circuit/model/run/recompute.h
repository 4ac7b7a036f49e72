#pragma once
// One recompute: solve, decide the component states and move the apparatus as the picture is
// made, let the window show that picture, then run the event program on the fresh values. Sounds
// are never stopped here: a bell or a fuse sounds to its end.
//
// Times are milliseconds of the monotonic process clock.
#include "circuit/model/apparatus/apparatus.h"
#include "circuit/model/experiment.h"
#include "circuit/model/run/run_state.h"

namespace circuit {

/// The recompute that an edit, a paste, a repair, a dialog or an opened file asks for at once.
/// As the circuit has changed, a short circuit or a circuit too complex is reported again.
/// The time variable and the curve objects' clocks catch up first, however long the ticker slept.
RunEvents recompute(Experiment& experiment, RunState& state, RunHooks& hooks, double now_ms);

/// The recompute that the run loop makes when one was requested. Reports a refused circuit once.
/// `every_tick`: the circuit recomputes at every tick, so a program that fails again unchanged
/// stays halted instead of reopening the editor at once.
RunEvents recompute_on_tick(Experiment& experiment, RunState& state, RunHooks& hooks, double now_ms, bool every_tick);

/// The solve a drag makes at every mouse move (a rheostat's slider, a gauge's level): the circuit,
/// its component states and the apparatus, without the event program and without taking the
/// pending recompute request. The magnifier follows (`recomputed`).
RunEvents live_solve(Experiment& experiment, RunState& state, double now_ms);

/// One step of a magnet drag to mouse y `y`, and its live solve; the magnifier stays as it was.
/// The coil's force lasts until the run loop has shown it in a picture.
RunEvents move_magnet(Experiment& experiment, RunState& state, MagnetDrag& drag, int y, double now_ms);

/// Moves the clock of the variables on to `now_ms`: the seconds since the last tick or recompute.
double catch_up_clock(RunState& state, double now_ms);

/// A picture of the circuit is about to be drawn without a solve (after placing, dragging,
/// rotating, a change of view): the apparatus moves as its drawing would move it.
void prepare_picture(Experiment& experiment, RunState& state, double now_ms);

} // namespace circuit
