/*
 * Pairs each example's file name with its builder in one constant table; nothing is built until a
 * caller invokes an entry.
 */
#include "examples/circuit/catalogue.h"

#include <array>

namespace examples {

std::span<const CircuitExample> circuit_examples() {
    // Static because the returned span only points into the array, which must outlive the call.
    static constexpr std::array examples{
        CircuitExample{"欧姆定律.ele", ohms_law},
        CircuitExample{"串联和并联的灯泡.ele", series_and_parallel},
        CircuitExample{"滑动变阻器分压.ele", voltage_divider},
        CircuitExample{"测电源的电动势和内阻.ele", internal_resistance},
        CircuitExample{"电桥平衡.ele", bridge},
        CircuitExample{"电磁继电器报警.ele", relay_alarm},
        CircuitExample{"二极管的单向导电性.ele", rectifier},
        CircuitExample{"电磁感应.ele", induction},
        CircuitExample{"发电机和电动机.ele", generator_and_motor},
        CircuitExample{"黑箱.ele", black_box},
    };
    return examples;
}

} // namespace examples
