#pragma once
// Small mechanics scenes with the variables their dialogs would have made.
#include "mechanics/model/experiment.h"

#include <string>
#include <string_view>

namespace mechanics::fixture {

/// A ball named `name` at (x, y) with velocity (vx, vy), mass 1, and its property variables.
int add_ball(Experiment& e, const std::string& name, double x = 0, double y = 0, double vx = 0, double vy = 0);

/// The property variables of object `name` of `kind`, as the editor makes them from the dialog's
/// variable grid: one per property of the kind table.
void add_property_variables(Experiment& e, KindCode kind, const std::string& name);

/// A user variable.
int add_variable(Experiment& e, const std::string& name, const std::string& value);

/// The value text of variable `name`; "?" when there is none.
std::string value_of(const Experiment& e, std::string_view name);
void set_value(Experiment& e, std::string_view name, const std::string& value);

} // namespace mechanics::fixture
