#pragma once
// The pens, handles and arrows that the drawing of every kind shares.

#include "common/paint/canvas.h"

namespace mechanics {

/// The pen a display entry's line style gives, in `colour`: 0 clear (width 1), 1 solid 1 px, 2 solid
/// 2 px, 3 dotted 1 px. Any other style keeps the canvas's pen as it is, colour included.
void apply_line_style(paint::Canvas& canvas, int style, base::Colour colour);

/// An 8 × 8 px handle centred on (x, y): black frame, white inside.
void draw_handle(paint::Canvas& canvas, int x, int y);
/// Handles on the four corners of a box given unrounded; each handle's corners are truncated.
void draw_corner_handles(paint::Canvas& canvas, double left, double top, double right, double bottom);

/// Direction of a vector (x, y) as the vector drawing takes it: atan(y / x), plus π when x < 0; for
/// x = 0 exactly π/2 upward, 3π/2 downward and 0 for the zero vector. Lies in [−π/2, 3π/2).
double vector_direction(double x, double y);

/// How a vector arrow is finished: its longest shaft in px, the angle of its two 14-px wings from the
/// shaft, and whether the wing ends are rounded or truncated.
struct ArrowStyle {
    double cap = 1200;
    double wing = 0.27;
    bool rounded_wings = true;
};
inline constexpr ArrowStyle live_arrow{1200, 0.27, true};    // the vectors of moving objects
inline constexpr ArrowStyle strobe_arrow{1600, 0.22, false}; // velocity and acceleration on a photograph
inline constexpr ArrowStyle aux_arrow{1200, 0.22, false};    // auxiliary-point vectors

/// Length in px of a vector of `magnitude` at `scale` per 50 px, at most `cap`.
double arrow_length(double magnitude, double scale, double cap);

/// A shaft from (x, y) to the rounded tip at `length` px in direction `theta`, and two wings from the
/// truncated tip back along the shaft.
void draw_arrow(paint::Canvas& canvas, int x, int y, double length, double theta, const ArrowStyle& style);

/// The x component of an arrow of `length` px in direction `theta`: a level shaft, and two short strokes
/// at its end that point along it, unless the component is within 1e-10 px of zero.
void draw_x_component(paint::Canvas& canvas, int x, int y, double length, double theta);
/// The y component, an upright shaft with its strokes.
void draw_y_component(paint::Canvas& canvas, int x, int y, double length, double theta);

/// An arrow head whose tip is (x, y), its wings 15 px long at the angles `a1` and `a2` (towards the tail
/// of an arrow pointing along them): type 1 a filled triangle, 2 two strokes, anything else nothing.
void draw_arrow_head(paint::Canvas& canvas, int x, int y, double a1, double a2, base::Colour colour, int type);

} // namespace mechanics
