// The frames of a run: sub-steps with trails, samples, strobe photographs and pause instants, then
// the variable pass, the range stop, recording, the drawing and frame capture.

#include "mechanics/model/picture_state.h"
#include "mechanics/model/table_upkeep.h"
#include "mechanics/physics/run_control.h"

#include <array>
#include <cmath>

namespace mechanics {

namespace {

/// An instant is served at the first sub-step that reaches it, within a thousandth of a step, so
/// that an instant between two sub-steps is not stepped over.
bool reached(double t, double instant, double dt) { return t >= instant - 0.001 * dt; }

// The finite checks come first because a comparison with NaN is false: a NaN position would
// otherwise pass the 30000 px limit as if it were in range. The limit applies on both sides of the
// canvas origin, in each axis.
bool out_of_range(const CanvasMapping& canvas, const Body& b) {
    if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.vx) || !std::isfinite(b.vy)) return true;
    return std::fabs(canvas.canvas_x(b.x) + 0.5) > 30000 || std::fabs(canvas.canvas_y(b.y) + 0.5) > 30000;
}

// Acceleration is the mean over the sub-step: from 2 to 2.5 m/s in a `dt` of 0.01 s gives 50 m/s².
// It needs `step_vx` and `step_vy` still holding the velocity the sub-step began with.
BodySample sample_of(const Body& b, double t, double dt) {
    return {t, {b.x, b.y}, {b.vx, b.vy}, {(b.vx - b.step_vx) / dt, (b.vy - b.step_vy) / dt}};
}

} // namespace

// Runs up to `steps_per_frame` sub-steps and tells `run_frame` how they ended. A pause or a body
// out of range cuts the frame short, so it may cover less time than a full one.
SubstepOutcome RunControl::advance_substeps(Experiment& e) {
    const double dt = e.settings.time_step;
    const int steps = e.settings.steps_per_frame;
    integrator_.prepare(e);
    const int count = integrator_.scene().body_count;
    RunPainter* painter = hooks_.painter;
    RunRecorder* recorder = hooks_.recorder;
    std::array<PixelPoint, body_capacity> trail_from{};
    for (int j = 0; j < steps; ++j) {
        // The clock moves on before the integration, so `t` is the time at the sub-step's end,
        // which the samples and due instants refer to. A `next_pause_time` of 0 or less means no
        // pause.
        const double t = e.clock.sim_time += dt;
        const bool pause_due = e.clock.next_pause_time > 0 && reached(t, e.clock.next_pause_time, dt);
        for (int i = 0; i < count; ++i) {
            const Body& b = e.bodies[static_cast<std::size_t>(i)];
            trail_from[static_cast<std::size_t>(i)] = {b.screen_x, b.screen_y};
        }
        integrator_.integrate_step(e, true);
        for (int i = 0; i < count; ++i) {
            Body& b = e.bodies[static_cast<std::size_t>(i)];
            if (painter != nullptr && b.trail_on != 0 && b.visible != 0) {
                painter->draw_trail(trail_from[static_cast<std::size_t>(i)], {b.screen_x, b.screen_y}, b.colour,
                                    e.settings.line_width);
            }
            // Leaves before sampling, so that the recorder gets no state that is not finite.
            if (out_of_range(e.settings.canvas, b)) return SubstepOutcome::out_of_range;
            const bool strobe_due = b.strobe.on == 1 && reached(t, b.strobe.next_time, dt);
            // A body gets one sample per sub-step even when several reasons coincide. `pause_due`
            // is needed because a pause may end the frame before its last sub-step.
            if (recorder != nullptr && (j == steps - 1 || strobe_due || pause_due)) {
                const BodySample sample = sample_of(b, t, dt);
                if (i == e.settings.data_output_object) recorder->real_time_sample(sample);
                if (b.in_data_curve == 1) recorder->data_curve_sample(i, sample);
            }
            if (strobe_due) {
                // Counted from the planned instant, not from `t`, so lateness does not add up:
                // with an interval of 0.1, an instant of 0.1 served at 0.102 is still followed by
                // 0.2.
                b.strobe.next_time += b.strobe.interval;
                if (painter != nullptr) painter->stamp_strobe(e, i);
            }
            close_sub_step(b, dt);
        }
        // Tested after the body loop, so that every body has finished the sub-step when the run
        // pauses.
        if (pause_due) {
            e.clock.next_pause_time += e.settings.pause_time;
            return SubstepOutcome::pause;
        }
    }
    return SubstepOutcome::done;
}

// The number rises only after a successful save, which keeps the saved frames consecutive. The
// first failure turns capture off, so the message is not repeated each frame.
void RunControl::save_frame() {
    if (hooks_.capture == nullptr) return;
    if (hooks_.capture->save_frame(frame_number_)) {
        ++frame_number_;
        return;
    }
    capture_on_ = false;
    if (hooks_.window != nullptr) hooks_.window->show_message(frame_capture_failed_message);
}

FrameOutcome RunControl::run_frame(Experiment& e) {
    if (!experiment_running_) return FrameOutcome::idle;
    const std::uint64_t generation = generation_;
    const SubstepOutcome substeps = advance_substeps(e);

    if (VariablePass* variables = hooks_.variables) {
        variables->refresh_variables(e);
        const ProgramOutcome outcome = variables->run_program(e, 0);
        // 停止 or 重新运行 in the program ends this frame: the run it belonged to is over.
        if (generation != generation_) return experiment_running_ ? FrameOutcome::advanced : FrameOutcome::stopped;
        if (!outcome.ok) {
            if (outcome.code == program_error_unsaved) {
                run_active_ = false;
                if (hooks_.window != nullptr) hooks_.window->show_message(unsaved_program_message);
                stop(e);
                return FrameOutcome::stopped;
            }
            // Off while the error editor is open, so that a frame arriving meanwhile returns idle.
            // Without a window nobody can halt, and the run goes on.
            experiment_running_ = false;
            const bool halt = hooks_.window != nullptr && hooks_.window->show_program_error(outcome);
            if (generation != generation_) return FrameOutcome::stopped; // stopped or restarted meanwhile
            if (halt) {
                run_active_ = false;
                stop(e);
                return FrameOutcome::stopped;
            }
            experiment_running_ = true;
        }
        variables->write_back_variables(e);
    }
    // Acted on only after the variable pass, so program 0 still sees the final state. The result
    // stands even if the program moves the body back.
    if (substeps == SubstepOutcome::out_of_range) {
        experiment_running_ = false;
        if (hooks_.window != nullptr) hooks_.window->show_stop_reason(out_of_range_message);
        stop(e);
        return FrameOutcome::stopped;
    }

    if (hooks_.recorder != nullptr) hooks_.recorder->record_frame(e, now_s() - real_time_start_);

    // Pixels are worked out anew because the write-back may have moved bodies; the next frame's
    // trails start from them.
    const int count = bodies_in_use(e);
    for (int i = 0; i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        const PixelPoint p = e.settings.canvas.to_pixel({b.x, b.y});
        b.screen_x = p.x;
        b.screen_y = p.y;
    }
    if (hooks_.painter != nullptr) {
        const std::int64_t now = now_ms();
        for (int i = 0; i < count; ++i) {
            Body& b = e.bodies[static_cast<std::size_t>(i)];
            if (b.visible == 0) continue;
            const AnimationFrames frames = hooks_.painter->animation_frames(e, i);
            advance_animation(b, now, frames.count, frames.first_delay_ms);
        }
        hooks_.painter->draw_frame(e);
    }
    if (hooks_.window != nullptr) hooks_.window->show_time(e.clock.sim_time);
    // Pausing waits until the frame is drawn and its time shown; a paused frame is still captured.
    if (substeps == SubstepOutcome::pause) pause();
    if (capture_on_) save_frame();
    return substeps == SubstepOutcome::pause ? FrameOutcome::paused : FrameOutcome::advanced;
}

} // namespace mechanics
