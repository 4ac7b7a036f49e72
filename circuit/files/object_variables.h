#pragma once
#include "circuit/model/kinds.h"

#include "common/script/variable_table.h"

#include <string_view>
#include <vector>

namespace circuit {

/// The standard variables of a component of `kind` named `name`, in the order they are defined: for
/// each of the kind's bound quantities the name `name` + suffix ("R1.u"), and as description and
/// binding the name, a blank and the quantity word ("R1 电压"); origin 1 (object variable), value "0".
std::vector<script::Variable> object_variables(Kind kind, std::string_view name);

/// Appends them to `variables`; false, with nothing added, when the table has no room for all.
bool define_object_variables(script::VariableTable& variables, Kind kind, std::string_view name);

} // namespace circuit
