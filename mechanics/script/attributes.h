#pragma once
// A body's or auxiliary point's quantity addressed by a text "kind,name,attribute[,value]":
// kind "运动对象" (a body) or "辅助点" (an auxiliary point), fields separated by "," or "，".
// Body attributes: x, y, r, deg (the position), vx, vy, |v|, v_deg, ax, ay, |a|, a_deg, fx, fy,
// |f|, f_deg (the applied force); directions in degrees. Auxiliary points: x, y. While the lab is
// stopped at t = 0, position and velocity are those of the initial state.
#include "mechanics/model/experiment.h"

#include <string_view>

namespace mechanics {

/// The quantity that "kind,name,attribute" names, rounded to the shown precision; 0 when the
/// text, the kind, the object or the attribute is not found.
double read_attribute(const Experiment& experiment, std::string_view text, bool experiment_running);

/// "kind,name,attribute,value": sets the quantity to the value, a number or a variable's name.
/// −1 when the text is malformed, the value no number or the object not found; 0 otherwise, also
/// when the attribute cannot be written (accelerations, unknown names).
int write_attribute(Experiment& experiment, std::string_view text, bool experiment_running);

/// "kind,name,attribute,variable": the quantity, unrounded, into the variable's value. −1 when the
/// text is malformed or the variable or the object is not found; 0 otherwise.
int read_attribute_into_variable(Experiment& experiment, std::string_view text, bool experiment_running);

} // namespace mechanics
