#pragma once
// The script variables of one object: named by the object's name, a dot and the property, and
// described by the name, a blank and the description. Objects of different kinds may share a name
// (a body and a point charge, say), so a variable bound to an object also has to name its kind.

#include "mechanics/model/experiment.h"

#include <string_view>

namespace mechanics {

/// Whether `variable` is one of the variables of the object `name` of `kind`: its name starts with
/// the object's name and a dot, and a variable bound to an object's property is bound to that kind.
/// Measured quantities count for bodies and auxiliary points only; the user's own variables of that
/// name count for every kind.
bool belongs_to_object(const script::Variable& variable, std::string_view name, KindCode kind);

/// Removes the variables of the object.
void delete_object_variables(Experiment& experiment, std::string_view name, KindCode kind);

/// After the object was renamed: its variables' names and descriptions take the new name. The time
/// variable is never touched.
void rename_object_variables(Experiment& experiment, std::string_view old_name, std::string_view new_name,
                             KindCode kind);

} // namespace mechanics
