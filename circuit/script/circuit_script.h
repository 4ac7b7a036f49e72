#pragma once
// The variables and the event program of a circuit experiment at work in the run loop: the
// refresh of every tick, the refresh between the solve and the program, and program 0 after
// every recompute, held back after a failure until it is edited, or the lab asks to run it again.
#include "circuit/model/run/run_state.h"
#include "circuit/script/curves/curve_recording.h"
#include "circuit/script/object_variables.h"
#include "common/script/interpreter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace circuit {

/// What the electricity lab's program asks of the window: filled in by the main window. Every
/// hook does nothing by default, so a circuit runs its program without a window.
class ScriptHooks {
public:
    virtual ~ScriptHooks() = default;
    /// The folder beside the program that sounds and documents are taken from.
    virtual std::string program_folder() const { return {}; }
    /// 简单发声.
    virtual void beep() {}
    /// 播放声音 of a checked file inside the folder. It must not block: a sound that is still
    /// playing keeps playing and the new one is dropped.
    virtual void play_sound(const std::string& /*path*/) {}
    /// 打开 of an http, https or mailto address.
    virtual void open_address(const std::string& /*url*/) {}
    /// 打开 of a checked document inside the folder.
    virtual void open_document(const std::string& /*path*/) {}
    /// 退出: close the main window the ordinary way.
    virtual void request_exit() {}
    /// A recording curve object adds `segment` to its plot: the window draws it into the object's
    /// bitmap (`CurvePlots::plot_segment`). The object is `experiment.curves[segment.slot]`.
    virtual void plot_curve_segment(const Experiment& /*experiment*/, const CurveSegment& /*segment*/) {}
    /// A recompute is ready to be seen, before its event program runs (`RunHooks::show_picture`).
    virtual void show_picture(const Experiment& /*experiment*/, const RunEvents& /*events*/) {}
};

class CircuitScript : public RunHooks {
public:
    explicit CircuitScript(ScriptHooks& hooks);

    void update_variables(Experiment& experiment, double elapsed_seconds) override;
    void advance_clocks(Experiment& experiment, double elapsed_seconds) override {
        variables_.advance_time(experiment, elapsed_seconds);
    }
    void refresh_bound_variables(Experiment& experiment) override;
    /// Samples every recording curve object and hands each new segment to the window to plot.
    void sample_curves(Experiment& experiment) override;
    void show_picture(const Experiment& experiment, const RunEvents& events) override {
        hooks_.show_picture(experiment, events);
    }
    std::optional<ProgramError> run_event_program(Experiment& experiment, bool retry) override;

    /// Program runs from now on until the scope ends are automatic: the recompute that follows
    /// opening an experiment runs the program without letting it open anything or exit.
    class AutomaticScope {
    public:
        explicit AutomaticScope(CircuitScript& script) : script_(script), previous_(script.trigger_) {
            script.trigger_ = script::RunTrigger::automatic;
        }
        ~AutomaticScope() { script_.trigger_ = previous_; }
        AutomaticScope(const AutomaticScope&) = delete;
        AutomaticScope& operator=(const AutomaticScope&) = delete;

    private:
        CircuitScript& script_;
        script::RunTrigger previous_;
    };

    /// Whether the program that failed last stands as it failed: it is held back unless the run
    /// asks to retry it.
    bool halted(const Experiment& experiment) const;
    /// A new or opened experiment: nothing resolved, nothing halted.
    void forget_experiment();

    /// The code of the last failure, for tests and the status line.
    int last_error_code() const { return interpreter_.last_error().code; }

private:
    class Host final : public script::ProgramHost {
    public:
        explicit Host(ScriptHooks& hooks) : hooks_(hooks) {}
        std::string base_folder() const override { return hooks_.program_folder(); }
        void beep() override { hooks_.beep(); }
        void play_sound(const std::string& path) override { hooks_.play_sound(path); }
        // The electricity lab has no run to pause, stop or restart: the statements do nothing.
        void control_run(script::RunCommand) override {}
        void open_address(const std::string& url) override { hooks_.open_address(url); }
        void open_document(const std::string& path) override { hooks_.open_document(path); }
        void show_message(std::string_view) override {}
        void request_exit() override { hooks_.request_exit(); }

    private:
        ScriptHooks& hooks_;
    };

    ScriptHooks& hooks_;
    Host host_;
    script::Interpreter interpreter_;
    ObjectVariables variables_;
    struct Failed {
        int program = 0;
        std::vector<std::string> lines;
    };
    std::optional<Failed> failed_;
    script::RunTrigger trigger_ = script::RunTrigger::tick;
};

} // namespace circuit
