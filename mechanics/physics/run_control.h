#pragma once
// Run, Stop and Pause, and the frames of a run. Run takes a snapshot of the scene the first time and
// restarts from it every later time; Stop puts the scene back; Pause freezes and resumes the frames.
// One frame advances `steps_per_frame` sub-steps, runs the variable pass, and draws.
//
// Modal windows (the real-time data window that Run opens, the program editor a failing program
// opens) keep the frames coming through the idle handler or the timer, so `run_frame` may be entered
// while Run or another frame waits on one of them; every state change is made before such a call.

#include "mechanics/model/experiment.h"
#include "mechanics/model/run_snapshot.h"
#include "mechanics/physics/frame_hooks.h"
#include "mechanics/physics/integrator.h"

#include <cstdint>
#include <string_view>

namespace mechanics {

/// What drives the frames, from the first line of "set.txt" beside the program: "1" is the 1 ms
/// timer; anything else, or no such file, the idle handler.
enum class TimingMode { idle, timer };
TimingMode timing_mode_from_text(std::string_view first_line);

inline constexpr std::string_view out_of_range_message = "有运动对象已经超越了显示的范围，当前实验已被停止。";
inline constexpr std::string_view unsaved_program_message = "请先保存,当前的实验。";
inline constexpr std::string_view frame_capture_failed_message = "动画帧图片无法保存，已停止输出动画。";

/// How the sub-steps of a frame ended.
enum class SubstepOutcome {
    done,
    out_of_range, // a body left the drawable range or its state is no longer a number
    pause,        // a pause instant was reached
};

/// How a frame ended.
enum class FrameOutcome {
    idle,     // nothing ran: no run advances
    advanced, // the frame ran
    paused,   // it reached a pause instant
    stopped,  // the run stopped in it
};

class RunControl {
public:
    explicit RunControl(RunHooks hooks = {}) : hooks_(hooks) {}

    void set_hooks(RunHooks hooks) { hooks_ = hooks; }
    const RunHooks& hooks() const { return hooks_; }

    /// Run ("运行实验", statement 重新运行): false when the value editor held no number and nothing
    /// changed. Opens the real-time data window when the experiment asks for one; then it returns
    /// only when that window closes.
    bool run(Experiment& experiment);
    /// Stop ("停止实验", statement 停止).
    void stop(Experiment& experiment);
    /// Pause ("暂停/继续", statement 暂停); ignored while no run holds a snapshot.
    void pause();
    /// The real-time data window's restart: t back to 0 and the lengths taken anew, the bodies where
    /// they are.
    void restart_from_real_time_window(Experiment& experiment);
    /// A new or opened experiment takes the place of the old one: no run, no snapshot.
    void forget_run();

    /// One frame, while a run advances; the idle handler or the timer calls it while `run_active`.
    FrameOutcome run_frame(Experiment& experiment);
    /// The sub-steps of one frame, with trails, samples, strobe photographs and pause instants.
    SubstepOutcome advance_substeps(Experiment& experiment);

    /// The model's part of rebuilding the still scene (the editor calls it after every edit),
    /// followed by the painter's drawing.
    void rebuild_scene(Experiment& experiment, int dragged_support = -1);

    /// Frame capture ("输出动画"): frames are saved as pictures numbered from `first_number`.
    void start_frame_capture(int first_number);
    bool frame_capture_on() const { return capture_on_; }
    int frame_number() const { return frame_number_; }

    bool experiment_running() const { return experiment_running_; }
    bool run_active() const { return run_active_; }
    bool snapshot_held() const { return snapshot_held_; }
    const RunSnapshot& snapshot() const { return snapshot_; } // the scene at the first Run
    /// The wall clock at Run, ms: the expression function "clock" counts from it.
    std::int64_t run_start_clock() const { return run_start_clock_; }
    /// The wall clock at Run, s: real-time sampling counts from it.
    double real_time_start() const { return real_time_start_; }

    Integrator& integrator() { return integrator_; }

private:
    std::int64_t now_ms() const { return hooks_.clock != nullptr ? hooks_.clock->milliseconds() : 0; }
    double now_s() const { return hooks_.clock != nullptr ? hooks_.clock->seconds() : 0; }
    void prepare_for_run(Experiment& experiment);
    void save_frame();

    RunHooks hooks_{};
    Integrator integrator_{};
    RunSnapshot snapshot_{};
    bool experiment_running_ = false;
    bool run_active_ = true;
    bool snapshot_held_ = false;
    bool capture_on_ = false;
    int frame_number_ = 0;
    std::int64_t run_start_clock_ = 0;
    double real_time_start_ = 0;
    /// Counts Run and Stop, so that a frame that waited on a modal window sees the run changed under it.
    std::uint64_t generation_ = 0;
};

} // namespace mechanics
