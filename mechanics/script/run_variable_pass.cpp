/*
 * Runs one program of the script under a trigger chosen from the run's state and turns its error
 * into the pass's outcome.
 */
#include "mechanics/script/run_variable_pass.h"

namespace mechanics {

ProgramOutcome RunVariablePass::run_program(Experiment& e, int program) {
    const bool frame = run_.experiment_running() && e.clock.sim_time > 0;
    const ProgramRun run =
        script_.run_program(e, program, frame ? script::RunTrigger::tick : script::RunTrigger::automatic);
    if (!run.failed()) return {};
    return {false, run.error.code, run.error.program, run.error.line};
}

} // namespace mechanics
