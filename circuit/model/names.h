#pragma once
#include "circuit/model/experiment.h"

#include <string>
#include <string_view>

namespace circuit {

/// True when a component of any of the six component tables bears `name`, compared byte for byte.
/// Notes, curves, pictures and variables do not count.
bool name_in_use(const Experiment& experiment, std::string_view name);

/// The name a new object of `kind` gets: its word with the smallest free number from 1 ("电阻1"),
/// or the word alone for the kinds with a fixed name, however many bear it.
std::string default_name(const Experiment& experiment, Kind kind);

/// The name of a pasted component: `name` itself while no component bears it, else `name` + "_"
/// + the smallest free number from 1 ("R1_1").
std::string pasted_name(const Experiment& experiment, std::string_view name);

} // namespace circuit
