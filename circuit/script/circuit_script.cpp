/*
 * Connects a circuit experiment's variables, curves and event program with the window's hooks. A
 * failed program is remembered together with its text, and that copy decides whether a later run
 * may start.
 */
#include "circuit/script/circuit_script.h"

#include <utility>

namespace circuit {

// Members are initialised in the order of their declaration, so host_ must stay declared before
// interpreter_, which receives it.
CircuitScript::CircuitScript(ScriptHooks& hooks)
    : hooks_(hooks), host_(hooks), interpreter_(script::Dialect::circuit, host_) {}

void CircuitScript::update_variables(Experiment& e, double elapsed_seconds) {
    variables_.advance_time(e, elapsed_seconds);
    variables_.refresh(e);
}

void CircuitScript::refresh_bound_variables(Experiment& e) { variables_.refresh(e); }

void CircuitScript::sample_curves(Experiment& e) {
    for (const CurveSegment& segment : circuit::sample_curves(e)) hooks_.plot_curve_segment(e, segment);
}

bool CircuitScript::halted(const Experiment& e) const {
    // Comparing the text means that any edit to the failed program lifts the hold.
    return failed_ && failed_->program >= 0 && failed_->program < e.programs.count() &&
           e.programs[failed_->program].lines == failed_->lines;
}

std::optional<ProgramError> CircuitScript::run_event_program(Experiment& e, bool retry) {
    // Taken before the run, which may replace failed_; it also marks the returned error as a
    // repeat.
    const bool unchanged = halted(e);
    if (unchanged && !retry) return std::nullopt;
    if (interpreter_.run_program(e.programs, 0, e.variables, trigger_) != script::RunStatus::failed) {
        failed_.reset();
        return std::nullopt;
    }
    const script::ProgramError& error = interpreter_.last_error();
    Failed failed{error.program, {}};
    if (error.program >= 0 && error.program < e.programs.count()) failed.lines = e.programs[error.program].lines;
    failed_ = std::move(failed);
    return ProgramError{error.program, error.line, unchanged};
}

void CircuitScript::forget_experiment() {
    variables_.forget();
    failed_.reset();
}

} // namespace circuit
