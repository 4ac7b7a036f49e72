#pragma once
// The shipped circuit examples: the file each becomes in "电学例子", and its builder.

#include "circuit/model/experiment.h"

#include <span>
#include <string_view>

namespace examples {

struct CircuitExample {
    std::string_view file; // without the folder
    circuit::Experiment (*build)();
};

std::span<const CircuitExample> circuit_examples();

circuit::Experiment ohms_law();
circuit::Experiment series_and_parallel();
circuit::Experiment voltage_divider();
circuit::Experiment internal_resistance();
circuit::Experiment bridge();
circuit::Experiment relay_alarm();
circuit::Experiment rectifier();
circuit::Experiment induction();
circuit::Experiment generator_and_motor();
circuit::Experiment black_box();

} // namespace examples
