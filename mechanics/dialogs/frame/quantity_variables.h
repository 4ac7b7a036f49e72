#pragma once
// Variables that receive one quantity of a body or an auxiliary point, named in that object's own
// dialog. Each lives in a measurement record of the object: a record of kind −1 belongs to the
// dialog and goes with its variable; a record of kind 1 was placed with a measurement tool, and the
// dialog only names, renames or clears the variable it feeds.

#include "common/ui/form_frame/checks.h"
#include "mechanics/model/experiment.h"

#include <optional>
#include <string>
#include <string_view>

namespace mechanics {

inline constexpr const char* too_many_variables_message = "您的变量定义的太多了。";

/// One quantity of an object as its dialog offers it.
struct QuantityVariable {
    MeasuredType object_type = MeasuredType::body;
    Quantity quantity = Quantity::x;
    /// Follows the object's name in the variable's description (" 坐标 x ").
    std::string description;
    /// The value text a new variable starts with; none leaves the table's default.
    std::optional<std::string> value{};
};

/// The record that gives `quantity` of the object named `object` a variable, or −1: a used record of
/// kind 1 or −1 for that object and quantity whose variable name is not empty, the last one found.
int quantity_record(const Experiment& experiment, MeasuredType type, std::string_view object, Quantity quantity);

/// The name of the variable that receives the quantity, or "".
std::string quantity_variable_name(const Experiment& experiment, MeasuredType type, std::string_view object,
                                   Quantity quantity);

/// Gives the quantity of object `object` the variable `typed`: a new record and variable for a
/// quantity without one, a rename when the name changed, the removal when `typed` is empty. Refused,
/// with a plain message and nothing changed, when the name belongs to another variable or no record
/// or variable is left. A record whose variable has gone gets a new one under the typed name.
ui::Verdict apply_quantity_variable(Experiment& experiment, std::string_view object, const QuantityVariable& quantity,
                                    const std::string& typed);

} // namespace mechanics
