#pragma once
// The variable pass as the run control and the scene preparation call it.
#include "mechanics/physics/frame_hooks.h"
#include "mechanics/physics/run_control.h"
#include "mechanics/script/experiment_script.h"

namespace mechanics {

/// Hands the run's variable passes to the experiment's script. Program 0 runs as a frame's program
/// when a run advances past t = 0, which only the frames do: Run's rebuild, Stop and the editor's
/// rebuilds run it at t = 0 or stopped, as automatic passes in which 打开 and 退出 do nothing.
class RunVariablePass final : public VariablePass {
public:
    RunVariablePass(ExperimentScript& script, const RunControl& run) : script_(script), run_(run) {}

    void refresh_variables(Experiment& experiment) override { script_.refresh_variables(experiment); }
    ProgramOutcome run_program(Experiment& experiment, int program) override;
    void write_back_variables(Experiment& experiment) override {
        script_.write_back_variables(experiment, run_.experiment_running());
    }

private:
    ExperimentScript& script_;
    const RunControl& run_;
};

} // namespace mechanics
