#pragma once
// The run of the lab on its window: run control with the variable pass, the painter onto the scene
// renderer, the wall clock, frame capture, and the 64 Hz ticker that drives the frames. The ticker
// stands still while no run advances, so an idle lab sleeps.

#include "common/ui/clock.h"
#include "common/ui/ticker.h"
#include "mechanics/editor/window/frame_capture.h"
#include "mechanics/files/file_commands.h"
#include "mechanics/physics/run_control.h"
#include "mechanics/render/run_painter.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/script/experiment_script.h"
#include "mechanics/script/run_variable_pass.h"

#include <functional>

namespace mechanics {

/// Monotonic wall time from the lab's clock.
class LabWallClock final : public WallClock {
public:
    explicit LabWallClock(const ui::Clock& clock) : clock_(clock) {}
    std::int64_t milliseconds() override;
    double seconds() override;

private:
    const ui::Clock& clock_;
};

/// How frames are driven, from the first line of "set.txt" beside the program. Both modes run on the
/// ticker at the lab's pace; a missing file is the idle mode.
TimingMode read_timing_mode(const QString& program_folder);

struct RunDriverParts {
    Document& document;
    SceneRenderer& renderer;
    ScriptHooks& script_hooks;
    RunWindow& window;
    const ui::Clock& clock;
    std::function<ViewState()> view;
    std::function<void()> picture_shown;
};

class RunDriver {
public:
    explicit RunDriver(RunDriverParts parts);

    RunControl& control() { return control_; }
    const RunControl& control() const { return control_; }
    ExperimentScript& script() { return script_; }
    FrameFolderCapture& capture() { return capture_; }
    ui::Ticker& ticker() { return ticker_; }
    WallClock& wall_clock() { return wall_clock_; }

    /// The recorder of the sensors windows; null leaves a run unrecorded.
    void set_recorder(RunRecorder* recorder);

    /// The toolbar's and the programs' run commands. Run returns false when the value box held no
    /// number; it returns only once the real-time data window (when the experiment asks for one) closed.
    bool run();
    void stop();
    void pause();

    /// A new or opened experiment: no run, no snapshot, no halted program, no frames.
    void forget_run();

    /// One tick of the ticker: a frame when a run advances; the ticker stops once none does.
    void tick();
    /// Starts or stops the ticker to match the run: it ticks exactly while a run advances.
    void follow_run();

    bool advancing() const { return control_.experiment_running(); }
    bool holds_snapshot() const { return control_.snapshot_held(); }
    /// Seconds since Run on the wall clock, for the sensor curves; 0 outside a run.
    double run_seconds();

private:
    Document& document_;
    ExperimentScript script_;
    RunControl control_;
    RunVariablePass pass_;
    RendererPainter painter_;
    LabWallClock wall_clock_;
    FrameFolderCapture capture_;
    ui::Ticker ticker_;
    RunRecorder* recorder_ = nullptr;
    RunWindow& window_;
};

} // namespace mechanics
