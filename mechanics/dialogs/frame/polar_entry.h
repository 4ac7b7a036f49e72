#pragma once
// A vector typed either as Cartesian components or as a length and a direction in degrees: the
// second end of a straight track, a body's initial velocity and its applied force. Switching the form
// converts the fields shown into the others; it happens only when every source is a number, and a
// failed switch leaves the form, the fields and what was typed as they were.

#include "common/ui/form_frame/form_description.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mechanics {

struct PolarEntry {
    /// Draft index: 0 Cartesian, 1 polar.
    std::string form_key;
    /// Read in this order when switching to the polar form, and when switching back.
    std::vector<std::string> cartesian_sources;
    std::vector<std::string> polar_sources;
    /// Write the other form's fields from the sources' values (and empty the fields left).
    std::function<void(ui::Draft&, const std::vector<double>&)> to_polar;
    std::function<void(ui::Draft&, const std::vector<double>&)> to_cartesian;
    /// Shown, captioned "提示" with an OK button, when a source is not a number.
    std::string message;
};

/// Switches the draft to `form` (0 or 1). Returns the key of the first source that is not a number,
/// with the draft unchanged, or nothing once switched. Switching to the form shown does nothing.
std::optional<std::string> switch_polar_entry(const PolarEntry& entry, ui::Draft& draft, int form);

/// The two radio buttons "直角坐标方式" and "极坐标方式" that switch the form; without
/// `polar_offered` the second is hidden.
ui::Row& add_polar_switch(ui::Group& group, PolarEntry entry, bool polar_offered = true);

/// The checks that begin an OK while the polar form is shown: the polar sources in order, each refused
/// with the entry's message ("提示", OK alone), then the switch to the Cartesian form, which later checks read.
std::vector<ui::Check> polar_entry_checks(const PolarEntry& entry, std::string page);

/// A direction in degrees in [0, 360) of (dx, dy): 0 for a null vector, 90 or 270 straight up or down.
double direction_degrees(double dx, double dy);

} // namespace mechanics
