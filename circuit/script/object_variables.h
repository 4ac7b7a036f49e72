#pragma once
// The variables of the electricity lab bound to circuit quantities: each bound variable carries a
// binding text, the component's name, a blank and a quantity word ("R1 电压"), and the refresh of
// every tick writes the quantity of the last solve into its value. Nothing flows back: programs
// read the variables, the circuit never does.
#include "circuit/model/experiment.h"

#include <cstdint>
#include <vector>

namespace circuit {

/// Defines the standard variables of the component of `kind` in `slot` (voltage, current and power;
/// the two parts of a rheostat), named with the component's name and the kind's suffixes. False,
/// and nothing is defined, when they do not all fit the variable table.
bool define_object_variables(Experiment& experiment, Kind kind, int slot);

/// The quantity a binding's word asks of its component.
enum class QuantityWord : std::uint8_t {
    voltage,      // "电压"
    current,      // "电流"
    other,        // any other word: the power
    left_voltage, // rheostats: "左电压"
    left_current, // "左电流"
    left_resistance,
    right_voltage,
    right_current,
    right_resistance,
};

/// One variable bound to one component.
struct CircuitBinding {
    int variable = 0;
    Table table = Table::components;
    int slot = 0;
    QuantityWord word = QuantityWord::other;
};

/// Finds, once per layout of the variables and the components, which component each binding names,
/// and writes the values each refresh without searching.
class ObjectVariables {
public:
    /// Time: variable 0 advances by `elapsed_seconds`, and so does each curve object's own clock.
    void advance_time(Experiment& experiment, double elapsed_seconds);
    /// Every bound variable from the last solve. A binding that names no component keeps its value.
    void refresh(Experiment& experiment);
    void forget() { resolved_ = false; }

private:
    bool up_to_date(const Experiment& experiment) const;
    void resolve(const Experiment& experiment);

    bool resolved_ = false;
    std::uint64_t variable_layout_ = 0;
    std::vector<std::string> component_names_;
    std::vector<CircuitBinding> bindings_;
};

} // namespace circuit
