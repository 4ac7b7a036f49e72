#pragma once
// What the fuzz target asks of any bytes, and the corpus replay asks again in every build: the file
// keeps the promise of `check_file_round_trip`, and an experiment that opened runs as the lab runs it
// (the variable pass after opening, Run, up to three frames with the script pass), then draws one
// frame on a small canvas when a painter can be had.

#include "mechanics/physics/run_control.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/script/experiment_script.h"
#include "mechanics/script/run_variable_pass.h"
#include "tests/mechanics/files/file_round_trip.h"

#include <QGuiApplication>
#include <cstdint>
#include <string_view>

namespace mechanics::testing {

/// No window: a failing program halts the run, nothing is shown.
class SilentRunWindow final : public RunWindow {
public:
    bool commit_value_editor(Experiment&) override { return true; }
    void run_started() override {}
    void run_stopped() override {}
    void pause_changed(bool) override {}
    void show_time(double) override {}
    void show_stop_reason(std::string_view) override {}
    void show_message(std::string_view) override {}
    bool show_program_error(const ProgramOutcome&) override {
        failed = true;
        return true;
    }
    void start_video_program() override {}

    bool failed = false;
};

/// Frames follow one another at the lab's pace of 64 a second.
class FrameClock final : public WallClock {
public:
    std::int64_t milliseconds() override { return static_cast<std::int64_t>(seconds() * 1000); }
    double seconds() override { return frame / 64.0; }
    int frame = 0;
};

/// How far an opened experiment got.
struct RunReport {
    bool opened = false;
    bool ran = false;   // Run started
    int frames = 0;     // frames that advanced
    double seconds = 0; // simulated time at the end, s
};

/// Opens the bytes and runs what opened for up to `frames` frames; a drawing follows when a
/// QGuiApplication exists.
inline RunReport open_and_run(std::string_view bytes, int frames = 3) {
    RunReport report;
    const ReadResult read = read_experiment(bytes, Experiment{});
    if (!read.ok()) return report;
    report.opened = true;
    Experiment experiment = *read.experiment;

    ScriptHooks hooks;
    ExperimentScript script(hooks);
    RunControl control;
    RunVariablePass pass(script, control);
    SilentRunWindow window;
    FrameClock clock;
    control.set_hooks({.variables = &pass, .window = &window, .clock = &clock});

    const ProgramRun opened = script.variable_pass(experiment, false, script::RunTrigger::automatic);
    control.rebuild_scene(experiment);
    if (!opened.failed() && control.run(experiment)) {
        report.ran = true;
        for (; clock.frame < frames; ++clock.frame) {
            const FrameOutcome outcome = control.run_frame(experiment);
            if (outcome == FrameOutcome::advanced || outcome == FrameOutcome::paused) ++report.frames;
            if (window.failed || outcome == FrameOutcome::stopped) break;
            if (outcome == FrameOutcome::paused) control.pause();
        }
    }
    report.seconds = experiment.clock.sim_time;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        SceneRenderer renderer(160, 120);
        const ViewState view{.running = report.ran};
        renderer.rebuild_still_scene(experiment, view);
        if (report.ran) renderer.draw_frame(experiment, view);
    }
    return report;
}

/// The whole promise: false when the bytes break it.
inline bool check_open_and_run(std::string_view bytes) {
    if (!check_file_round_trip(bytes)) return false;
    open_and_run(bytes);
    return true;
}

} // namespace mechanics::testing
