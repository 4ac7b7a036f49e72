#pragma once
// The live circuit behind the window: the run state, the experiment's variables and program, and
// the curve objects' plots, driven 64 times a second by the window's ticker. A tick that finds the
// circuit still lets the window stop its ticker, so a circuit at rest costs nothing; every edit
// wakes it again.
#include "circuit/model/apparatus/apparatus.h"
#include "circuit/model/experiment.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/model/run/run_state.h"
#include "circuit/script/circuit_script.h"

#include <functional>

namespace circuit {

class CurvePlots;

class LabRun {
public:
    /// `plots` gives the renderer's curve plots, made anew for each experiment; `hooks` draws the
    /// recording curve objects' segments into them and shows each recompute's picture.
    LabRun(Experiment& experiment, ScriptHooks& hooks, std::function<CurvePlots&()> plots);

    // Times are milliseconds of the monotonic process clock.

    /// One tick of the run loop.
    RunEvents tick(const EditorActivity& activity, double now_ms);
    /// Solves, decides the component states and runs the program at once (after a paste, a delete,
    /// a dialog, an opened file).
    RunEvents recompute_now(double now_ms);
    /// The recompute that follows opening a file: its program may not open files or exit, and the
    /// recording curves then start from the solved values.
    RunEvents recompute_after_open(double now_ms);
    /// The solve of a drag at a mouse move (slider, level): no program runs.
    RunEvents live_solve(double now_ms);
    /// One step of a magnet drag to mouse y `y`, and its live solve.
    RunEvents move_magnet(MagnetDrag& drag, int y, double now_ms);
    /// A picture without a solve is about to be drawn: the apparatus moves as it would be drawn.
    void prepare_picture(double now_ms);

    /// Something changed that the next tick must solve.
    void request_recompute() { circuit::request_recompute(state_); }

    /// Whether the circuit stands still after a tick that gave `events`: nothing moves, records,
    /// rings or waits to be solved, and the mouse operates nothing. The ticker may then sleep.
    bool still(const RunEvents& events, const EditorActivity& activity) const;

    /// A new or opened experiment: its program runs afresh, its plots are made anew and the next
    /// tick solves it; its time runs from `now_ms`.
    void forget_experiment(double now_ms);

    /// The main window has been shown and activated: event programs may run from now on.
    void finish_startup() { state_.startup_done = true; }
    bool startup_done() const { return state_.startup_done; }

    /// The program editor is open on the program (true) or has closed (false): the program then
    /// runs again at the next recompute.
    void hold_programs(bool held);
    /// The program failed again, unchanged, where the circuit recomputes at every tick, and stays
    /// halted until it is edited: the window says so.
    bool program_stalled() const;

    /// The time variable and the curve objects' clocks catch up to `now_ms` without a tick, so a
    /// clock set to 0 now counts from now.
    void catch_up_clocks(double now_ms);

    RunState& state() { return state_; }
    CircuitScript& script() { return script_; }

private:
    /// Every curve object has its plot, repainted when its values restart.
    void make_plots();

    Experiment& experiment_;
    CircuitScript script_;
    std::function<CurvePlots&()> plots_;
    RunState state_;
};

} // namespace circuit
