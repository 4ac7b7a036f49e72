#pragma once
// What lies under a press on the canvas, in a fixed order of precedence: a wire's bend point, the
// body of a wire, then the objects by table. The left press grabs what it hits; the right button's
// release tests again in an order of its own, in which the last hit stands.
#include "circuit/model/experiment.h"

#include <cstdint>

namespace circuit {

struct Hit {
    enum class What { nothing, bend_point, wire, object, multimeter_knob };
    What what = What::nothing;
    std::int32_t kind = 0; // object kind code
    int index = -1;        // object slot, or the bend point's index
    int wire = -1;         // wire slot
    Point reference;       // the object's reference point
    /// The part of a double-throw switch that was hit: 0 the upper part, 1 the left half, 2 the right.
    int switch_side = 0;
};

/// A bend point is picked within 8 pixels in x and in y.
inline constexpr int bend_point_reach = 9;

/// The segment test: the point lies on the thin ellipse around P–Q where the distances to both
/// ends add up to the segment's length, to within one pixel.
bool near_segment(Point p, Point q, Point point);

/// The curve test of a curved wire through `control` (3k + 1 points, as it is drawn).
bool near_curve(const std::vector<Point>& control, Point point);

/// The left press: bend points, wire bodies, notes, curve objects, pointer ammeters, pointer
/// voltmeters, rheostats, relays, double-throw switches, two-terminal components, pictures.
Hit hit_for_press(const Experiment& experiment, View view, Point point);

/// The right release, after the black boxes: wires (curved ones as if straight), then objects in
/// the order two-terminal components, double-throw switches, relays, rheostats, pointer voltmeters,
/// pointer ammeters and notes, the last hit standing. A multimeter whose range knob lies under the
/// point ends the search there.
Hit hit_for_context_menu(const Experiment& experiment, View view, Point point);

/// The black box under the point, or −1. Boxes swallow every press inside them.
int black_box_at(const Experiment& experiment, Point point);

} // namespace circuit
