#pragma once
// Object-property variables (type 3, "ball1.x"): which number of which object each one mirrors.
// Resolved once per layout of the variables and the scene, then read and written every pass.
#include "mechanics/model/experiment.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace mechanics {

/// How a bound number is read and written.
enum class PropertyRule : std::uint8_t {
    body_number,     // a number of a body, unchanged
    body_state,      // x, y, vx, vy: the initial state follows while stopped at t = 0
    body_mass,       // kept away from 0, whose inverse the step takes
    body_flag,       // a body's enable or visible, an integer
    column,          // a field-kind column, unchanged
    integer_column,  // the `type` suffixes: the law of a medium, the action of a spring
    e_field_degrees, // the field's direction, stored in radians, bound in degrees
    track_end,       // an end point of a straight track: its line form follows
    circle_centre_x, // a circular magnetic field's centre and radius, from its bounding box
    circle_centre_y,
    circle_radius,
    point_x, // nails and pulleys
    point_y,
    display_enable, // the object's display entry
    display_visible,
};

/// One variable bound to one object. A variable whose name several objects of its kind share is
/// bound to each of them: the last one read wins, and a write reaches them all.
struct PropertyBinding {
    int variable = -1;
    KindCode kind = KindCode::none;
    int slot = -1;
    PropertyRule rule = PropertyRule::column;
    int column = 0; // field kinds: the stored column, from 1
    double Body::*body_number = nullptr;
    double Body::*body_initial = nullptr;
    std::int32_t Body::*body_flag = nullptr;
    int display_entry = -1;
    /// Magnetic fields: whether the suffix binds while the field is a rectangle, and a circle.
    bool bound_as_rectangle = true;
    bool bound_as_circle = true;
    /// Circular fields: the variables a write of the centre or radius takes the other numbers from
    /// (x and y: the ".r" variable; r: ".x" and ".y"); −1 when missing, and then nothing is written.
    std::array<int, 2> partners{-1, -1};
};

/// Every binding of the variables of type 3, in variable order. Variables whose object or suffix
/// does not exist, whose kind binds nothing, or (for kinds other than bodies) whose object has no
/// display entry for its enable and visible, bind nothing.
std::vector<PropertyBinding> resolve_property_bindings(const Experiment& experiment);

/// The bound numbers into their variables' value texts.
void refresh_properties(Experiment& experiment, std::span<const PropertyBinding> bindings);

/// What a write-back needs to know of the run.
struct WriteBackContext {
    /// Stopped (not merely paused) at t = 0: a written position or velocity is also the initial state.
    bool sets_initial_state = false;
    /// Bodies whose position a write changed, so their screen position follows.
    std::bitset<body_capacity>* moved = nullptr;
};

/// The variables' values into the bound numbers. A value text that is no number (or no integer,
/// where one is bound) is skipped and changes nothing.
void write_back_properties(Experiment& experiment, std::span<const PropertyBinding> bindings,
                           const WriteBackContext& context);

} // namespace mechanics
