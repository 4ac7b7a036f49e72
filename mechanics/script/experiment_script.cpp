/*
 * Runs an experiment's event programs and, for the frame pass, puts a variable refresh before and
 * a write-back after program 0. run_program points the shared host at the experiment for one
 * interpreter run. A failure of program 0 on a tick halts it, and later runs of it are skipped
 * while halted() holds.
 */
#include "mechanics/script/experiment_script.h"

namespace mechanics {

// The lab's renderer finds the bodies and hanging strings so named; a name of none photographs nothing.
void MechanicsProgramHost::strobe_photograph(std::string_view name) {
    if (experiment_ != nullptr) hooks_.strobe_photograph(*experiment_, name);
}

ExperimentScript::ExperimentScript(ScriptHooks& hooks)
    : host_(hooks), interpreter_(script::Dialect::mechanics, host_) {}

bool ExperimentScript::halted(const Experiment& e) { return halt_.holds(e.programs, e.variables); }

ProgramRun ExperimentScript::run_program(Experiment& e, int index, script::RunTrigger trigger) {
    // Only program 0 can be halted, so a line note's click still runs meanwhile.
    if (index == 0 && halted(e)) {
        if (trigger == script::RunTrigger::tick) frames_skip(true);
        return {script::RunStatus::skipped, {}};
    }
    if (index == 0 && trigger == script::RunTrigger::tick) frames_skip(false);
    // A run can reach another through 停止 or 重新运行; the outer one keeps its experiment.
    Experiment* const outer = host_.experiment();
    host_.set_experiment(&e);
    const script::RunStatus status = interpreter_.run_program(e.programs, index, e.variables, trigger);
    host_.set_experiment(outer);
    if (status != script::RunStatus::failed) return {status, {}};
    const script::ProgramError error = interpreter_.last_error();
    if (index == 0 && trigger == script::RunTrigger::tick) halt_.halt(e.programs, 0, e.variables);
    return {status, error};
}

ProgramRun ExperimentScript::variable_pass(Experiment& e, bool experiment_running, script::RunTrigger trigger) {
    refresh_variables(e);
    const ProgramRun run = run_program(e, 0, trigger);
    // This also follows a skipped run, so edited variables reach the scene while program 0 is
    // halted.
    write_back_variables(e, experiment_running);
    return run;
}

void ExperimentScript::release_halt() {
    halt_.release();
    frames_skip(false);
}

void ExperimentScript::forget_experiment() {
    binding_.forget();
    release_halt();
}

void ExperimentScript::frames_skip(bool skip) {
    // The hooks hear changes only, not one call per frame.
    if (skip == frames_skip_) return;
    frames_skip_ = skip;
    host_.hooks().frame_program_skipped(skip);
}

} // namespace mechanics
