#include "mechanics/editor/export/player_run.h"

namespace mechanics {

PlayerRun::PlayerRun(Experiment& experiment, SceneRenderer& renderer, ScriptHooks& hooks, RunWindow& window,
                     std::function<void()> shown, const ui::Clock& clock)
    : experiment_(experiment), renderer_(renderer), shown_(std::move(shown)), clock_(clock), script_(hooks),
      pass_(script_, control_), ticker_([this] { tick(); }, clock) {
    control_.set_hooks({.variables = &pass_,
                        .painter = this,
                        .recorder = nullptr,
                        .window = &window,
                        .capture = nullptr,
                        .clock = this});
}

bool PlayerRun::run() {
    script_.release_halt();
    const bool started = control_.run(experiment_);
    follow_run();
    return started;
}

void PlayerRun::stop() {
    control_.stop(experiment_);
    follow_run();
}

void PlayerRun::pause() {
    control_.pause();
    follow_run();
}

void PlayerRun::rebuild_scene() { control_.rebuild_scene(experiment_); }

void PlayerRun::repaint() {
    renderer_.repaint(experiment_, view());
    shown_();
}

ProgramRun PlayerRun::press_note(int note) {
    script_.refresh_variables(experiment_);
    const ProgramRun run = script_.run_program(experiment_, note + 1, script::RunTrigger::click);
    script_.write_back_variables(experiment_, control_.experiment_running());
    if (control_.snapshot_held() && experiment_.clock.sim_time > 0) {
        renderer_.take_due_photographs(experiment_, view());
        renderer_.draw_frame(experiment_, view());
        shown_();
    } else {
        rebuild_scene();
    }
    return run;
}

double PlayerRun::run_seconds() {
    if (!control_.snapshot_held()) return 0;
    return seconds() - control_.real_time_start();
}

void PlayerRun::tick() {
    if (control_.run_active()) control_.run_frame(experiment_);
    ++frames_;
    follow_run();
    if (after_frame) after_frame();
}

void PlayerRun::follow_run() {
    const bool advancing = control_.experiment_running() && control_.run_active();
    if (advancing && !ticker_.running()) ticker_.start();
    if (!advancing && ticker_.running()) ticker_.stop();
    if (state_changed) state_changed();
}

void PlayerRun::rebuild_still_scene(Experiment& experiment) {
    renderer_.rebuild_still_scene(experiment, view());
    shown_();
}

void PlayerRun::draw_frame(Experiment& experiment) {
    renderer_.draw_frame(experiment, view());
    shown_();
}

std::int64_t PlayerRun::milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now()).count();
}

double PlayerRun::seconds() { return std::chrono::duration<double>(clock_.now()).count(); }

} // namespace mechanics
