#pragma once
// The live circuit behind the window: the run state, the experiment's variables and program, and
// the curve objects' plots, driven 64 times a second by the window's ticker. A tick that finds the
// circuit still lets the window stop its ticker, so a circuit at rest costs nothing; every edit
// wakes it again.
#include "circuit/model/experiment.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/model/run/run_state.h"
#include "circuit/script/circuit_script.h"

#include <functional>

namespace circuit {

class CurvePlots;

class LabRun {
public:
    /// `plots` gives the renderer's curve plots, into which recording curve objects draw.
    LabRun(Experiment& experiment, ScriptHooks& hooks, std::function<CurvePlots&()> plots);

    /// One tick of the run loop at process time `now_ms`.
    RunEvents tick(const EditorActivity& activity, double now_ms);
    /// Solves, decides the component states and runs the program at once (after a paste, a delete,
    /// a dialog, an opened file).
    RunEvents recompute_now();
    /// The recompute that follows opening a file: its program may not open files or exit.
    RunEvents recompute_after_open();

    /// Something changed that the next tick must solve.
    void request_recompute() { circuit::request_recompute(state_); }

    /// Whether the circuit stands still after a tick that gave `events`: nothing moves, records,
    /// rings or waits to be solved, and the mouse operates nothing. The ticker may then sleep.
    bool still(const RunEvents& events, const EditorActivity& activity) const;

    /// A new or opened experiment: its program runs afresh, its plots are made anew and the next
    /// tick solves it.
    void forget_experiment();

    /// The main window has been shown and activated: event programs may run from now on.
    void finish_startup() { state_.startup_done = true; }
    bool startup_done() const { return state_.startup_done; }

    /// The program editor is open on the program (false) or has closed (true).
    void hold_programs(bool held);

    RunState& state() { return state_; }
    CircuitScript& script() { return script_; }

private:
    /// The run loop's hooks: the script's variables and program, and the recording into the plots.
    class Hooks final : public RunHooks {
    public:
        Hooks(CircuitScript& script, std::function<CurvePlots&()> plots) : script_(script), plots_(std::move(plots)) {}
        void update_variables(Experiment& e, double elapsed) override { script_.update_variables(e, elapsed); }
        void refresh_bound_variables(Experiment& e) override { script_.refresh_bound_variables(e); }
        void sample_curves(Experiment& e) override;
        std::optional<ProgramError> run_event_program(Experiment& e) override { return script_.run_event_program(e); }

    private:
        CircuitScript& script_;
        std::function<CurvePlots&()> plots_;
    };

    /// Every curve object has its plot, repainted when its values restart.
    void make_plots();

    Experiment& experiment_;
    CircuitScript script_;
    Hooks hooks_;
    std::function<CurvePlots&()> plots_;
    RunState state_;
};

} // namespace circuit
