#pragma once
// A shipped mechanics example opened through the lab's reader and run as the lab runs it: the
// variable pass after opening, then frames of RunControl with the variable pass and program 0.

#include "mechanics/files/experiment_file.h"
#include "mechanics/physics/run_control.h"
#include "mechanics/script/experiment_script.h"
#include "mechanics/script/run_variable_pass.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace examples_test {

/// The path of a shipped example of the lab's folder `lab` ("主模块例子", "电学例子").
std::string example_path(std::string_view lab, std::string_view file);

/// The bytes of a shipped example; an empty string when it cannot be read.
std::string example_bytes(std::string_view lab, std::string_view file);

class MechanicsRun {
public:
    explicit MechanicsRun(std::string_view file);
    MechanicsRun(const MechanicsRun&) = delete;
    MechanicsRun& operator=(const MechanicsRun&) = delete;

    bool opened() const { return opened_; }
    mechanics::Experiment& experiment() { return experiment_; }
    const mechanics::Body& body(int slot) const { return experiment_.bodies.at(static_cast<std::size_t>(slot)); }
    double time() const { return experiment_.clock.sim_time; }
    /// The value of variable `name` as a number; NaN when there is none.
    double variable(std::string_view name) const;

    /// Starts the run; false when it did not start.
    bool start();
    /// One frame; false once the run stopped on its own.
    bool frame();
    /// Frames until `done` holds or `limit` frames have run; whether `done` held.
    bool run_until(const std::function<bool(MechanicsRun&)>& done, int limit);
    /// Clicks line note `note` as the lab does: its program runs between two variable passes. False
    /// when the program failed.
    bool click_note(int note);
    /// Whether the run is paused, by its pause time or by the statement "暂停".
    bool paused() const { return !control_.experiment_running(); }
    /// Presses Pause, which resumes a paused run.
    void press_pause() { control_.pause(); }

private:
    /// "暂停" and "停止" of a program act as the toolbar's buttons do.
    struct RunButtons final : mechanics::ScriptHooks {
        MechanicsRun* lab = nullptr;
        void control_run(script::RunCommand command) override;
    };

    mechanics::Experiment experiment_;
    bool opened_ = false;
    RunButtons hooks_;
    std::unique_ptr<mechanics::ExperimentScript> script_;
    mechanics::RunControl control_;
    std::unique_ptr<mechanics::RunVariablePass> pass_;
};

/// The experiment's bytes as the lab saves it again after opening it.
std::string mechanics_resaved(std::string_view file);

} // namespace examples_test
