/*
 * Opens an example, solves it once at time 0, then steps or saves the resulting state on a
 * simulated clock.
 */
#include "tests/examples/circuit_lab.h"

#include "circuit/files/experiment_file.h"
#include "tests/examples/mechanics_lab.h"

namespace examples_test {

CircuitRun::CircuitRun(std::string_view file) {
    script_ = std::make_unique<circuit::CircuitScript>(hooks_);
    circuit::ExperimentRead read = circuit::read_experiment(example_bytes("电学例子", file));
    if (!read.ok()) return;
    experiment_ = std::move(*read.experiment);
    state_.startup_done = true;
    circuit::request_recompute(state_);
    const circuit::EditorActivity idle;
    // Lasts to the end of the constructor, so it covers the opening tick but not those run by
    // ticks().
    circuit::CircuitScript::AutomaticScope automatic(*script_);
    opened_ = !circuit::tick(experiment_, state_, *script_, idle, 0).program_error;
}

bool CircuitRun::ticks(int count) {
    const circuit::EditorActivity idle;
    for (int i = 0; i < count; ++i) {
        // Advanced first because the constructor used time 0: the next tick runs at 15.625 ms, the
        // 64th at 1000 ms.
        ++tick_;
        if (circuit::tick(experiment_, state_, *script_, idle, now_ms()).program_error) return false;
    }
    return true;
}

// Stores the state left by the opening tick; empty when opening or storing fails.
std::string circuit_resaved(std::string_view file) {
    CircuitRun lab(file);
    if (!lab.opened()) return {};
    const circuit::ExperimentStored stored = circuit::store_experiment(lab.experiment());
    return stored.ok() ? stored.bytes : std::string();
}

} // namespace examples_test
