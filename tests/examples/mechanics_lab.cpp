/*
 * Opens a mechanics example, runs its variable pass, then lets callers step frames, click notes,
 * read variables or store it again. Script, pass and run control all work on the one experiment_,
 * so a program's changes show in the next frame.
 */
#include "tests/examples/mechanics_lab.h"

#include "common/base/files.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace examples_test {

std::string example_path(std::string_view lab, std::string_view file) {
    return std::string(EXAMPLES_FOLDER) + "/" + std::string(lab) + "/" + std::string(file);
}

std::string example_bytes(std::string_view lab, std::string_view file) {
    const base::FileRead read = base::read_file(example_path(lab, file), std::size_t{64} << 20);
    return read.ok() ? read.bytes : std::string();
}

void MechanicsRun::RunButtons::control_run(script::RunCommand command) {
    if (command == script::RunCommand::pause) lab->control_.pause();
    if (command == script::RunCommand::stop) lab->control_.stop(lab->experiment_);
}

MechanicsRun::MechanicsRun(std::string_view file) {
    // Set before any program can run, because control_run goes through this pointer.
    hooks_.lab = this;
    script_ = std::make_unique<mechanics::ExperimentScript>(hooks_);
    pass_ = std::make_unique<mechanics::RunVariablePass>(*script_, control_);
    control_.set_hooks({.variables = pass_.get()});
    mechanics::ReadResult read = mechanics::read_experiment(example_bytes("主模块例子", file), mechanics::Experiment{});
    // Leaves opened_ false, so start() refuses to run.
    if (!read.ok()) return;
    experiment_ = std::move(*read.experiment);
    // The pass may change the experiment, so it comes before the scene is built from it.
    const mechanics::ProgramRun first = script_->variable_pass(experiment_, false, script::RunTrigger::automatic);
    control_.rebuild_scene(experiment_);
    opened_ = !first.failed();
}

double MechanicsRun::variable(std::string_view name) const {
    const int index = experiment_.variables.find_variable(std::string(name));
    if (index < 0) return std::numeric_limits<double>::quiet_NaN();
    const std::string& text = experiment_.variables[index].value;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only a leading number is needed: "2.5 m" gives 2.5, while "abc" gives NaN.
    return error == std::errc{} ? value : std::numeric_limits<double>::quiet_NaN();
}

bool MechanicsRun::start() { return opened_ && control_.run(experiment_); }

bool MechanicsRun::frame() {
    // A frame that reaches a pause instant pauses the run itself; later frames are idle.
    return control_.run_frame(experiment_) != mechanics::FrameOutcome::stopped;
}

bool MechanicsRun::run_until(const std::function<bool(MechanicsRun&)>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        // A run that stops on its own gets one last check of done.
        if (!frame()) return done(*this);
        // Checked only after a frame, so a limit of 0 returns false without calling done. Idle
        // frames of a paused run count towards the limit too.
        if (done(*this)) return true;
    }
    return false;
}

bool MechanicsRun::click_note(int note) {
    script_->refresh_variables(experiment_);
    // Program 0 belongs to the frames, so note 0 runs program 1.
    const mechanics::ProgramRun run = script_->run_program(experiment_, note + 1, script::RunTrigger::click);
    // Written back even when the program failed.
    script_->write_back_variables(experiment_, control_.experiment_running());
    return !run.failed();
}

std::string mechanics_resaved(std::string_view file) {
    MechanicsRun lab(file);
    if (!lab.opened()) return {};
    const mechanics::StoreResult stored = mechanics::store_experiment(lab.experiment());
    return stored.ok() ? stored.bytes : std::string();
}

} // namespace examples_test
