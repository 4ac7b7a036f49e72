#include "circuit/editor/window/lab_run.h"

#include "circuit/model/run/recompute.h"
#include "circuit/render/curve_plots.h"
#include "circuit/script/curves/curve_recording.h"

namespace circuit {

LabRun::LabRun(Experiment& experiment, ScriptHooks& hooks, std::function<CurvePlots&()> plots)
    : experiment_(experiment), script_(hooks), plots_(std::move(plots)) {
    circuit::request_recompute(state_);
}

RunEvents LabRun::tick(const EditorActivity& activity, double now_ms) {
    return circuit::tick(experiment_, state_, script_, activity, now_ms);
}

RunEvents LabRun::recompute_now(double now_ms) { return recompute(experiment_, state_, script_, now_ms); }

RunEvents LabRun::recompute_after_open(double now_ms) {
    RunEvents events;
    {
        CircuitScript::AutomaticScope automatic(script_);
        events = recompute(experiment_, state_, script_, now_ms);
    }
    // A file holds the values its variables had when it was saved, perhaps before a solve: the
    // recording curves start from the solved circuit, so that every later save is the same.
    for (std::size_t slot = 0; slot < experiment_.curves.size(); ++slot)
        refresh_curve(experiment_, static_cast<int>(slot));
    return events;
}

RunEvents LabRun::live_solve(double now_ms) { return circuit::live_solve(experiment_, state_, now_ms); }

RunEvents LabRun::move_magnet(MagnetDrag& drag, int y, double now_ms) {
    return circuit::move_magnet(experiment_, state_, drag, y, now_ms);
}

void LabRun::prepare_picture(double now_ms) { circuit::prepare_picture(experiment_, state_, now_ms); }

bool LabRun::still(const RunEvents& events, const EditorActivity& activity) const {
    // Moving rods, turning machines, recording curves, live notes and ringing bells ask for a
    // redraw or a recompute at every tick, so a tick that gave neither saw none of them.
    if (events.redraw || events.recomputed || state_.recompute_requested || state_.magnet_kick_unpainted) return false;
    return !activity.mouse_held && !activity.wire_in_progress && !activity.slider_drag && !activity.gauge_drag &&
           !activity.magnet_drag;
}

void LabRun::forget_experiment(double now_ms) {
    script_.forget_experiment();
    // Its time variable starts from 0 now, however long the ticker has slept.
    state_.last_tick_seconds = now_ms * 0.001;
    state_.program_editor = ProgramEditorState::closed;
    state_.magnet_kick_unpainted = false;
    make_plots();
    circuit::request_recompute(state_);
}

void LabRun::make_plots() {
    CurvePlots& plots = plots_();
    for (int slot = 0; slot < table_capacity(Table::curves); ++slot) plots.remove(slot);
    for (std::size_t slot = 0; slot < experiment_.curves.size(); ++slot) {
        const int index = static_cast<int>(slot);
        plots.create(index, experiment_.curves[slot]);
        refresh_curve(experiment_, index);
    }
}

bool LabRun::program_stalled() const {
    return state_.program_editor == ProgramEditorState::closed && script_.halted(experiment_);
}

void LabRun::hold_programs(bool held) { circuit::hold_programs(state_, held); }

void LabRun::catch_up_clocks(double now_ms) {
    script_.advance_clocks(experiment_, circuit::catch_up_clock(state_, now_ms));
}

} // namespace circuit
