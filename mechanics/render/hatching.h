#pragma once
// The hatching of a uniform electric field: parallel field lines at the field's angle across its
// rectangle, each ending in an arrow head.

#include "common/paint/canvas.h"

namespace mechanics {

/// The colours and selectors of a field's display entry, in the order the hatching takes them.
struct HatchStyle {
    base::Colour frame_colour{};
    base::Colour line_colour{};
    base::Colour arrow_colour{};
    int frame_style = 0; // line-style code of the frame; 0 none
    int line_style = 0;  // line-style code of the field lines; 0 neither lines nor heads
    int arrow_type = 0;  // 1 filled head, 2 open head
    int density = 0;     // spacing (density + 3) × 2.5 px
};

/// Hatches the rectangle (left, top)–(right, bottom) with lines of direction `theta` (radians, world
/// sense). Lines stand on a grid anchored at the rectangle's top-left corner; a rectangle reaching far
/// beyond the canvas is hatched only where the canvas can show it, on the same grid.
void hatch_field(paint::Canvas& canvas, int left, int top, int right, int bottom, double theta,
                 const HatchStyle& style);

} // namespace mechanics
