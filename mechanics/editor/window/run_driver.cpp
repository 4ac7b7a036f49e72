/*
 * Couples run control to the lab's renderer, scripts, clock and window, and keeps the ticker in
 * step with the run. A command changes the run through run control and then calls `follow_run`,
 * which starts or stops the ticker. Each tick computes a frame if a run is active and calls
 * `follow_run` again, so a run that ends within a frame stops the ticker too.
 */
#include "mechanics/editor/window/run_driver.h"

#include <QDir>
#include <QFile>

namespace mechanics {

std::int64_t LabWallClock::milliseconds() {
    // The cast drops the fraction: 1.9996 s gives 1999 ms.
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now()).count();
}

double LabWallClock::seconds() { return std::chrono::duration<double>(clock_.now()).count(); }

TimingMode read_timing_mode(const QString& program_folder) {
    QFile file(QDir(program_folder).filePath(QStringLiteral("set.txt")));
    if (!file.open(QIODevice::ReadOnly)) return TimingMode::idle;
    return timing_mode_from_text(file.readLine(64).toStdString());
}

RunDriver::RunDriver(RunDriverParts parts)
    : document_(parts.document), script_(parts.script_hooks), pass_(script_, control_),
      painter_(parts.renderer, std::move(parts.view), std::move(parts.picture_shown)), wall_clock_(parts.clock),
      capture_(parts.renderer), ticker_([this] { tick(); }, parts.clock), window_(parts.window) {
    // The hooks point at members of this object, so the driver must stay at its address while run
    // control uses them.
    control_.set_hooks({.variables = &pass_,
                        .painter = &painter_,
                        .recorder = nullptr,
                        .window = &window_,
                        .capture = &capture_,
                        .clock = &wall_clock_});
}

void RunDriver::set_recorder(RunRecorder* recorder) {
    recorder_ = recorder;
    // The hooks are set as a whole, so they are copied and just the recorder is replaced; the
    // others stay connected.
    RunHooks hooks = control_.hooks();
    hooks.recorder = recorder;
    control_.set_hooks(hooks);
}

bool RunDriver::run() {
    script_.release_halt();
    const bool started = control_.run(document_.experiment);
    follow_run();
    return started;
}

void RunDriver::stop() {
    control_.stop(document_.experiment);
    follow_run();
}

void RunDriver::pause() {
    control_.pause();
    follow_run();
}

void RunDriver::forget_run() {
    control_.forget_run();
    script_.forget_experiment();
    follow_run();
}

void RunDriver::tick() {
    if (control_.run_active()) control_.run_frame(document_.experiment);
    follow_run();
}

void RunDriver::follow_run() {
    const bool advancing = control_.experiment_running() && control_.run_active();
    // Asking `running()` first leaves a ticker that already matches the run alone, so repeated
    // calls do not restart it.
    if (advancing && !ticker_.running()) ticker_.start();
    if (!advancing && ticker_.running()) ticker_.stop();
}

double RunDriver::run_seconds() {
    // The start time is read only while a snapshot is held. A start at 12.5 s and a clock at 15 s
    // give 2.5.
    if (!control_.snapshot_held()) return 0;
    return wall_clock_.seconds() - control_.real_time_start();
}

} // namespace mechanics
