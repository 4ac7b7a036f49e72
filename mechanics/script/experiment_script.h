#pragma once
// The variables and event programs of a mechanics experiment at work: the variable pass of every
// frame, the programs of clickable line notes, and the halt that keeps a failed program from
// reopening its editor frame after frame.
#include "common/script/interpreter.h"
#include "common/script/program_halt.h"
#include "mechanics/model/experiment.h"
#include "mechanics/script/script_hooks.h"
#include "mechanics/script/variable_binding.h"

namespace mechanics {

/// How a program run ended; `error` holds code, program and line when it failed.
struct ProgramRun {
    script::RunStatus status = script::RunStatus::finished;
    script::ProgramError error{};

    bool failed() const { return status == script::RunStatus::failed; }
};

class ExperimentScript {
public:
    explicit ExperimentScript(ScriptHooks& hooks);

    void refresh_variables(Experiment& experiment) { binding_.refresh_variables(experiment); }
    void write_back_variables(Experiment& experiment, bool experiment_running) {
        binding_.write_back_variables(experiment, experiment_running);
    }

    /// Runs program `index` (0 the clock event, i + 1 line note i's click). A program 0 that failed
    /// in a frame stays halted, and is skipped, until its text or the variables are edited or the
    /// halt is released; a failure in a frame halts it. The hooks hear when the frames begin and
    /// end skipping it.
    ProgramRun run_program(Experiment& experiment, int index, script::RunTrigger trigger);

    /// The whole pass: refresh, program 0, write-back. The write-back also follows a failed
    /// program, as the lines before the failing one may have moved the scene.
    ProgramRun variable_pass(Experiment& experiment, bool experiment_running, script::RunTrigger trigger);

    /// Lets a halted program run again (Run, a new or opened experiment).
    void release_halt();
    /// The run is over, so no frame skips program 0 any more; a halt stays until it is released.
    void run_ended() { frames_skip(false); }
    bool halted(const Experiment& experiment);

    /// A new or opened experiment: nothing resolved, nothing halted.
    void forget_experiment();

    script::Interpreter& interpreter() { return interpreter_; }

private:
    MechanicsProgramHost host_;
    script::Interpreter interpreter_;
    VariableBinding binding_;
    script::ProgramHalt halt_;
    bool frames_skip_ = false; // the frames skip the halted program 0, and the window says so

    void frames_skip(bool skip);
};

} // namespace mechanics
