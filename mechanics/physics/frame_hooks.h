#pragma once
// How a run reaches beyond the physics: the variable pass and program 0, the drawing, recording and
// the data windows, the main window, frame capture and the wall clock. The window and the other
// subsystems implement these; every hook is optional, and a run works with none of them.

#include "common/base/colour.h"
#include "mechanics/model/canvas_mapping.h"
#include "mechanics/model/experiment.h"

#include <cstdint>
#include <string_view>

namespace mechanics {

/// How a run of an event program ended.
struct ProgramOutcome {
    bool ok = true;
    int code = 0;    // the interpreter's error code when not ok
    int program = 0; // the failing program
    int line = 0;    // its failing line, 0-based
};

/// A sound or file statement in an experiment that was never saved.
inline constexpr int program_error_unsaved = 100;

/// The variable pass: the scene into the variables, program 0, the changed variables back.
class VariablePass {
public:
    virtual ~VariablePass() = default;
    virtual void refresh_variables(Experiment& experiment) = 0;
    virtual ProgramOutcome run_program(Experiment& experiment, int program) = 0;
    virtual void write_back_variables(Experiment& experiment) = 0;
};

/// The frames of a body's animated picture, as the painter decoded them.
struct AnimationFrames {
    int count = 0;          // 0 when the body shows no animated picture
    int first_delay_ms = 0; // how long the first frame stands
};

/// The drawing that a run asks for.
class RunPainter {
public:
    virtual ~RunPainter() = default;
    /// Draws the still layer and the scene anew, after `prepare_scene` has settled the model.
    virtual void rebuild_still_scene(Experiment& experiment) = 0;
    virtual void reset_graph_bitmaps(Experiment& experiment) = 0;
    /// A trail segment of a body into the still layer, px.
    virtual void draw_trail(PixelPoint from, PixelPoint to, base::Colour colour, int width) = 0;
    /// A strobe photograph of body `slot` into the still layer, as the body stands at this sub-step.
    /// The run has already advanced the body's next strobe time.
    virtual void stamp_strobe(Experiment& experiment, int slot) = 0;
    /// The running frame on the canvas: the still layer, every kind, the bodies and their vectors.
    virtual void draw_frame(Experiment& experiment) = 0;
    /// The animated picture of body `slot`, by which each frame advances the picture shown before it
    /// is drawn. A painter that shows no animations keeps the default.
    virtual AnimationFrames animation_frames(const Experiment& experiment, int slot) {
        (void)experiment;
        (void)slot;
        return {};
    }
};

/// A body at a sampling moment: the last sub-step of a frame, a strobe or a pause instant.
struct BodySample {
    double t = 0;        // s
    Vec2 position{};     // m
    Vec2 velocity{};     // m/s
    Vec2 acceleration{}; // m/s², the velocity change over the sub-step
};

/// Recording and the data windows.
class RunRecorder {
public:
    virtual ~RunRecorder() = default;
    /// The body of `data_output_object`, for the real-time data window.
    virtual void real_time_sample(const BodySample& sample) = 0;
    /// A body shown in the data-curve window (its in-data-curve flag is 1); the window plots it
    /// while it is open.
    virtual void data_curve_sample(int slot, const BodySample& sample) = 0;
    /// Run starts the acquisition schedule anew.
    virtual void run_started(Experiment& experiment) = 0;
    /// Once in every running frame, after the strobe stamps: takes a collector sample and a table
    /// row when they are due. `elapsed_seconds` is the run's real time since Run.
    virtual void record_frame(Experiment& experiment, double elapsed_seconds) = 0;
    /// Run empties the strobe-data window.
    virtual void clear_strobe_data() = 0;
    /// Run opens the real-time data window when `data_output_object` ≥ 0. It is modal: this returns
    /// when the user closes it, and frames keep coming meanwhile.
    virtual void open_real_time_window(Experiment& experiment) = 0;
};

/// The main window's part in a run.
class RunWindow {
public:
    virtual ~RunWindow() = default;
    /// Commits the in-place value editor before a run; false (after telling the user "请输入一个实数。")
    /// when it holds no number, and the run does not start.
    virtual bool commit_value_editor(Experiment& experiment) = 0;
    /// Commands that need a still scene go off, Stop and Pause on, the palette hides, the selection
    /// clears and the time label shows.
    virtual void run_started() = 0;
    /// The other way round; the palette comes back when the user had it shown.
    virtual void run_stopped() = 0;
    virtual void pause_changed(bool paused) = 0;
    /// The time label: "  t = " and t to |output_precision| significant digits.
    virtual void show_time(double t) = 0;
    /// Why the run stopped, in the status bar and the hint label, in red.
    virtual void show_stop_reason(std::string_view message) = 0;
    virtual void show_message(std::string_view message) = 0;
    /// Shows the event-program editor at the failing line, modally. True when the user chose to halt.
    virtual bool show_program_error(const ProgramOutcome& outcome) = 0;
    /// Starts the frame-to-video program on the captured frames; a failure to start is not reported.
    virtual void start_video_program() = 0;
};

/// Saving the canvas as frame pictures while capture is on.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    /// Saves the canvas as frame `frame_number`; false when it cannot be written.
    virtual bool save_frame(int frame_number) = 0;
};

/// Monotonic wall time.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t milliseconds() = 0;
    virtual double seconds() = 0;
};

struct RunHooks {
    VariablePass* variables = nullptr;
    RunPainter* painter = nullptr;
    RunRecorder* recorder = nullptr;
    RunWindow* window = nullptr;
    FrameCapture* capture = nullptr;
    WallClock* clock = nullptr;
};

} // namespace mechanics
