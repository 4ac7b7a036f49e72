#pragma once
// Which object lies under a canvas point. One library serves the left press (select and grab, with
// the handles of the resizable kinds), the right release (select for the context menu), the hover
// cursor, and the picks of the creation and measurement tools. Every test reads the experiment only;
// none draws or allocates.
//
// Shapes, in canvas pixels: a square handle is 7 px wide (open bounds ±4), a disc includes its rim,
// boxes have open bounds, and a point is on a segment when |trunc(d1 + d2) − trunc(L)| ≤ 1. World
// points are compared at their unrounded canvas position.

#include "mechanics/model/experiment.h"
#include "mechanics/render/draw_context.h"

#include <optional>
#include <span>

namespace mechanics {

/// A point on the canvas in unrounded pixels.
struct CanvasPoint {
    double x = 0;
    double y = 0;
};

/// What a left press with no tool armed takes hold of.
struct PressHit {
    Selection selection{};
    /// 0 the whole object; 1 to 4 a corner or an end; 5 a graph's axis origin.
    int handle = 0;
    /// The point the drag keeps: the object's anchor in whole pixels, or the press point for handles.
    PixelPoint anchor{};
    /// Whether the drag moves the object by (press − anchor); the handles resize from the anchor.
    bool grabs = false;
};

/// The left-press hit table, in its order: graph handles, plank and incline corners, track ends,
/// field-area corners, nails, pulleys, auxiliary points and their vector tips, the origin, charges and
/// centres, bodies, links, tracks, labels, notes, field areas and graphs.
std::optional<PressHit> hit_for_press(const Experiment& experiment, PixelPoint p);

/// Whether a press at `p` would pick something: the hand cursor.
bool hover_hits(const Experiment& experiment, PixelPoint p);

/// The right-release hit table (the context menu's selection); kind none when nothing is hit.
Selection hit_for_menu(const Experiment& experiment, PixelPoint p);

/// The line note whose text box holds `p`, scanning to the first free note; −1 for none.
int line_note_at(const Experiment& experiment, PixelPoint p);

/// The first line note of `look` whose text box holds `p`, skipping free slots; −1 for none.
int plain_line_note_at(const Experiment& experiment, PixelPoint p);

/// The bottom of a line note's text box: its top plus the character height.
int line_note_bottom(const LineNote& note);

/// A ball or slider whose picture box holds `p` (planks and inclines are skipped), other than
/// `except`; −1 for none. The bodies that springs, strings and rods hang from.
int pick_link_body(const Experiment& experiment, PixelPoint p, int except = -1);

/// The plank (box) or incline (triangle) under `p` that a slider is put on; −1 for none.
int pick_support(const Experiment& experiment, PixelPoint p);

/// Any body whose picture box holds `p` (an incline its triangle); the one in the highest slot.
int pick_any_body(const Experiment& experiment, PixelPoint p);

/// A pulley within 6 px of `p` that is not in `taken`; −1 for none.
int pick_pulley(const Experiment& experiment, PixelPoint p, std::span<const int> taken);

/// A body within its screen radius + 1 of its screen point; −1 for none.
int pick_measured_body(const Experiment& experiment, PixelPoint p);

/// An auxiliary point within 4 px: of its unrounded canvas point, or with `rounded` of its pixel.
int pick_aux_point(const Experiment& experiment, PixelPoint p, bool rounded);

/// Whether `p` lies in the triangle of incline `body` as it was last drawn.
bool in_incline_triangle(const Body& body, PixelPoint p);

/// The canvas point of the tip of an auxiliary point's vector: 50 px per unit of its scale.
CanvasPoint aux_vector_tip(const Experiment& experiment, const AuxPoint& point);

/// The picture box of a function graph on the canvas, integer halves truncated.
struct GraphBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
GraphBox graph_box(const FunctionGraph& graph);

} // namespace mechanics
