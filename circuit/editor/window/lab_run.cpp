#include "circuit/editor/window/lab_run.h"

#include "circuit/model/run/recompute.h"
#include "circuit/render/curve_plots.h"
#include "circuit/script/curves/curve_recording.h"

namespace circuit {

void LabRun::Hooks::sample_curves(Experiment& e) {
    CurvePlots& plots = plots_();
    for (const CurveSegment& segment : circuit::sample_curves(e)) {
        const auto slot = static_cast<std::size_t>(segment.slot);
        if (slot >= e.curves.size()) continue;
        if (!plots.has(segment.slot)) plots.create(segment.slot, e.curves[slot]);
        plots.plot_segment(segment.slot, e.curves[slot], segment.curve, segment.x0, segment.y0, segment.x1, segment.y1);
    }
}

LabRun::LabRun(Experiment& experiment, ScriptHooks& hooks, std::function<CurvePlots&()> plots)
    : experiment_(experiment), script_(hooks), hooks_(script_, plots), plots_(std::move(plots)) {
    circuit::request_recompute(state_);
}

RunEvents LabRun::tick(const EditorActivity& activity, double now_ms) {
    return circuit::tick(experiment_, state_, hooks_, activity, now_ms);
}

RunEvents LabRun::recompute_now() { return recompute(experiment_, state_, hooks_); }

RunEvents LabRun::recompute_after_open() {
    CircuitScript::AutomaticScope automatic(script_);
    return recompute(experiment_, state_, hooks_);
}

bool LabRun::still(const RunEvents& events, const EditorActivity& activity) const {
    // Rods, generators, motors, recording curves, live notes and ringing bells ask for a redraw or
    // a recompute at every tick, so a tick that gave neither saw none of them.
    if (events.redraw || events.recomputed || state_.recompute_requested || state_.magnet_kick_unpainted) return false;
    return !activity.mouse_held && !activity.wire_in_progress && !activity.slider_drag && !activity.gauge_drag &&
           !activity.magnet_drag;
}

void LabRun::forget_experiment() {
    script_.forget_experiment();
    state_.programs_halted = false;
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

void LabRun::hold_programs(bool held) {
    if (held) {
        state_.programs_halted = true;
    } else {
        resume_programs(state_);
    }
}

} // namespace circuit
