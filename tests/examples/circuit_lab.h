#pragma once
// A shipped circuit example opened through the lab's reader and run as the lab runs it: ticks of
// the run loop at 64 a second on a simulated clock, the first being the recompute after opening.

#include "circuit/model/experiment.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/script/circuit_script.h"

#include <memory>
#include <string>
#include <string_view>

namespace examples_test {

class CircuitRun {
public:
    explicit CircuitRun(std::string_view file);

    bool opened() const { return opened_; }
    circuit::Experiment& experiment() { return experiment_; }
    circuit::Component& component(int slot) { return experiment_.components.at(static_cast<std::size_t>(slot)); }
    /// `count` ticks; false when one of them stopped on a program error.
    bool ticks(int count);
    /// After an edit, as the editor asks for it: the next tick solves again.
    void edited() { circuit::request_recompute(state_); }
    double now_ms() const { return static_cast<double>(tick_) * 1000.0 / 64.0; }

private:
    circuit::Experiment experiment_;
    bool opened_ = false;
    circuit::ScriptHooks hooks_;
    std::unique_ptr<circuit::CircuitScript> script_;
    circuit::RunState state_;
    int tick_ = 0;
};

/// The experiment's bytes as the lab saves it again after opening it.
std::string circuit_resaved(std::string_view file);

} // namespace examples_test
