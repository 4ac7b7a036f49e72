/*
 * Keeps the lifecycle of a run: starting, stopping, pausing, restarting and discarding it. A run
 * goes through the snapshot, which is taken only when none is held and is otherwise put back, so
 * pressing Run again starts from the same scene until Stop or a newly loaded experiment gives the
 * snapshot up. Clock, variables and link lengths are reset before the scene is rebuilt, because
 * the rebuild works from them and from the running flag. Window, painter, recorder and variable
 * hooks are optional, and each is tested for null before use.
 */
#include "mechanics/physics/run_control.h"

#include "mechanics/model/table_upkeep.h"
#include "mechanics/physics/scene_preparation.h"

#include <algorithm>

namespace mechanics {

namespace {

// The result is a view into the caller's text, so it lives no longer than that text. For " 1\r\n"
// first and last are both 1, which gives a length of 1 and leaves "1"; blank text gives an empty
// view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Slot 0 of the variable table holds the time as text; an empty table is left alone.
void set_time_variable(Experiment& e, std::string value) {
    if (e.variables.count() > 0) e.variables.set_value(0, std::move(value));
}

} // namespace

TimingMode timing_mode_from_text(std::string_view first_line) {
    return trimmed(first_line) == "1" ? TimingMode::timer : TimingMode::idle;
}

// Every body in use starts as sliding, and only a slider marked as fixed whose support slot names
// a plank in use becomes held. Its offset comes from the initial positions: a slider at x0 = 5 on
// a plank at x0 = 2 keeps 3.
void RunControl::prepare_for_run(Experiment& e) {
    const int count = bodies_in_use(e);
    for (int i = 0; i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        b.support_state = SupportState::sliding;
        if (b.kind != BodyKind::slider || b.fixed_on_support != 1) continue;
        if (b.support_slot < 0 || b.support_slot >= count) continue;
        const Body& plank = e.bodies[static_cast<std::size_t>(b.support_slot)];
        if (plank.kind != BodyKind::plank) continue;
        b.support_state = SupportState::held;
        b.offset_x_on_support = b.x0 - plank.x0;
        b.offset_y_on_support = b.y0 - plank.y0;
    }
    integrator_.forget_contacts();
}

bool RunControl::run(Experiment& e) {
    if (hooks_.window != nullptr && !hooks_.window->commit_value_editor(e)) return false;
    ++generation_;
    e.clock.next_pause_time = e.settings.pause_time;
    run_start_clock_ = now_ms();
    e.clock.sim_time = 0;
    run_active_ = true;
    if (hooks_.window != nullptr) hooks_.window->run_started();
    prepare_for_run(e);
    // A held snapshot means this is a restart, so the scene goes back to where the first Run found
    // it instead of being captured in its moved state.
    if (!snapshot_held_) {
        snapshot_held_ = true;
        snapshot_ = take_run_snapshot(e);
    } else {
        restore_run_snapshot(e, snapshot_);
    }
    // The animations start again now, whatever frame and clock the snapshot kept.
    const std::int64_t now = now_ms();
    for (int i = 0, count = bodies_in_use(e); i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        b.animation_frame = 0;
        b.animation_clock_ms = static_cast<std::int32_t>(now);
    }
    e.variables.restore_initial_values();
    update_link_lengths(e);
    // Set before the rebuild, which passes this flag on to the scene preparation.
    experiment_running_ = true;
    set_time_variable(e, "0");
    rebuild_scene(e);
    if (hooks_.painter != nullptr) hooks_.painter->reset_graph_bitmaps(e);
    // The next strobe time is one interval in, not 0: an interval of 0.5 gives 0.5.
    for (Body& b : e.bodies) b.strobe.next_time = b.strobe.interval;
    if (hooks_.recorder != nullptr) {
        hooks_.recorder->clear_strobe_data();
        hooks_.recorder->run_started(e);
    }
    // The real-time clock starts before the real-time window, which does not return until it closes.
    real_time_start_ = now_s();
    if (e.settings.data_output_object >= 0 && hooks_.recorder != nullptr) hooks_.recorder->open_real_time_window(e);
    return true;
}

void RunControl::stop(Experiment& e) {
    ++generation_;
    if (hooks_.window != nullptr) hooks_.window->run_stopped();
    experiment_running_ = false;
    // A second Stop finds no snapshot and restores no bodies, yet still resets the variables and
    // the time.
    if (snapshot_held_) {
        snapshot_held_ = false;
        restore_run_snapshot(e, snapshot_);
    }
    e.variables.restore_initial_values();
    set_time_variable(e, "0");
    e.clock.sim_time = 0;
    if (hooks_.variables != nullptr) {
        hooks_.variables->refresh_variables(e);
        hooks_.variables->run_program(e, 0); // its outcome is not acted on here
    }
    rebuild_scene(e);
    if (hooks_.painter != nullptr) hooks_.painter->reset_graph_bitmaps(e);
    if (capture_on_) {
        capture_on_ = false;
        frame_number_ = 0;
        if (hooks_.window != nullptr) hooks_.window->start_video_program();
    }
}

void RunControl::pause() {
    // Without a snapshot there is no run to pause or resume: frames would run that Stop cannot undo.
    if (!snapshot_held_) return;
    // The window is told the paused state, which is the inverse of the running flag.
    experiment_running_ = !experiment_running_;
    if (hooks_.window != nullptr) hooks_.window->pause_changed(!experiment_running_);
}

void RunControl::restart_from_real_time_window(Experiment& e) {
    e.clock.next_pause_time = e.settings.pause_time;
    update_link_lengths(e);
    experiment_running_ = true;
    e.clock.sim_time = 0;
    set_time_variable(e, "0");
    rebuild_scene(e);
    for (Body& b : e.bodies) b.strobe.next_time = b.strobe.interval;
    // t starts again, so the recording schedule and the real-time clock do too, as at Run.
    if (hooks_.recorder != nullptr) hooks_.recorder->run_started(e);
    real_time_start_ = now_s();
}

// Nothing is restored here, since the snapshot belongs to the experiment being replaced.
void RunControl::forget_run() {
    ++generation_;
    experiment_running_ = false;
    snapshot_held_ = false;
    snapshot_ = {};
}

void RunControl::rebuild_scene(Experiment& e, int dragged_support) {
    prepare_scene(e, integrator_, {experiment_running_, dragged_support, hooks_.variables});
    if (hooks_.painter != nullptr) hooks_.painter->rebuild_still_scene(e);
}

void RunControl::start_frame_capture(int first_number) {
    capture_on_ = true;
    frame_number_ = first_number;
}

} // namespace mechanics
