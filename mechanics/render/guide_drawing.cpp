// Nails, pulleys, straight and arc tracks, placed with truncated coordinates. Nails and pulleys are
// drawn whatever their visible switch.

#include "common/base/pixels.h"
#include "mechanics/model/kinds.h"
#include "mechanics/render/kind_drawing.h"
#include "mechanics/render/pen_keeper.h"
#include "mechanics/render/primitives.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

using base::truncate_to_pixel;

/// The display entry of a nail or pulley; one without an entry is drawn with its kind's defaults.
DisplayEntry entry_or_default(const DrawContext& c, KindCode kind, const std::string& name) {
    // Returned by value, because a default made on the spot has no place among the entries that a
    // pointer could refer to.
    if (const DisplayEntry* entry = c.entries.find(name)) return *entry;
    return make_display_entry(kind, name);
}

// Null stands for both a missing entry and one switched off, so the track loops skip either with a
// single test. The result points into the entries of `c` and is meant for use within the current
// drawing pass only.
const DisplayEntry* shown_entry(const DrawContext& c, const std::string& name) {
    const DisplayEntry* entry = c.entries.find(name);
    return entry != nullptr && entry->visible != 0 ? entry : nullptr;
}

} // namespace

// Each nail is painted in layers: the disc with its outline, then the mark in its middle, then the
// selection ring. The order matters, since a filled disc painted later would cover the mark.
void draw_nails(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    PenKeeper keep(canvas);
    const auto& nails = c.experiment.nails;
    const int count = rows_in_use(nails, nail_capacity);
    for (int i = 0; i < count; ++i) {
        const Nail& nail = nails[static_cast<std::size_t>(i)];
        const DisplayEntry entry = entry_or_default(c, KindCode::nail, nail.name);
        // The centre is cut to a whole pixel first and the edges are derived from it. Half of an
        // odd size survives as a fraction until the second cut: size 5 at column 100 spans 97.5 to
        // 102.5, which becomes 97 to 102.
        const double sx = truncate_to_pixel(c.mapping().canvas_x(nail.x));
        const double sy = truncate_to_pixel(c.mapping().canvas_y(nail.y));
        const double d = entry.size;
        const auto circle = [&] {
            canvas.ellipse(truncate_to_pixel(sx - d / 2), truncate_to_pixel(sy - d / 2), truncate_to_pixel(sx + d / 2),
                           truncate_to_pixel(sy + d / 2));
        };
        apply_line_style(canvas, entry.styles[0], entry.colours[0]);
        // Only style 1 fills the disc; any other value leaves the brush clear, so what lies
        // underneath shows through the outline.
        canvas.set_brush(
            {entry.colours[1], entry.styles[1] == 1 ? paint::BrushStyle::solid : paint::BrushStyle::clear});
        circle();
        // Mark style 1 is a dot and 2 a diagonal cross. Any other value except 0 paints no mark,
        // yet still switches the pen to width 1, which the selection ring below picks up.
        if (entry.styles[2] != 0) {
            canvas.set_pen({entry.colours[2], 1, paint::PenStyle::solid});
            canvas.set_brush({entry.colours[2], paint::BrushStyle::solid});
            if (entry.styles[2] == 1) {
                canvas.ellipse(truncate_to_pixel(sx - 1), truncate_to_pixel(sy - 1), truncate_to_pixel(sx + 1),
                               truncate_to_pixel(sy + 1));
            } else if (entry.styles[2] == 2) {
                // The extra 0.5 on the right and lower ends makes up for the truncation. For size
                // 10 at column 100, q is 2.5: the left end falls to 97 and the right end to 103,
                // three pixels each way, where plain truncation would give 102.
                const double q = d / 4;
                canvas.line(truncate_to_pixel(sx - q), truncate_to_pixel(sy - q), truncate_to_pixel(sx + q + 0.5),
                            truncate_to_pixel(sy + q + 0.5));
                canvas.line(truncate_to_pixel(sx + q + 0.5), truncate_to_pixel(sy - q), truncate_to_pixel(sx - q),
                            truncate_to_pixel(sy + q + 0.5));
            }
        }
        // The ring takes its width from the last pen set: 1 after a mark, otherwise that of the
        // outline. Its style is forced to solid so that it shows even when the outline's does not,
        // and the clear brush keeps the disc and mark visible.
        if (c.selected(KindCode::nail, i)) {
            canvas.set_pen({c.selection_colour(), canvas.pen().width, paint::PenStyle::solid});
            canvas.set_brush_style(paint::BrushStyle::clear);
            circle();
        }
    }
}

// A pulley is an outer disc of radius `size` with an inner disc of half that radius on top, so the
// inner one has to be painted second or a filled outer disc would hide it. For nails the size is a
// diameter, here it is a radius.
void draw_pulleys(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    PenKeeper keep(canvas);
    const auto& pulleys = c.experiment.pulleys;
    const int count = rows_in_use(pulleys, pulley_capacity);
    for (int i = 0; i < count; ++i) {
        const Pulley& pulley = pulleys[static_cast<std::size_t>(i)];
        const DisplayEntry entry = entry_or_default(c, KindCode::pulley, pulley.name);
        const PixelPoint at = c.mapping().to_pixel_truncated({pulley.x, pulley.y});
        const int r = entry.size;
        const auto offset = [](int v, double d) { return truncate_to_pixel(static_cast<double>(v) + d); };
        const auto outer = [&] {
            canvas.ellipse(offset(at.x, -r), offset(at.y, -r), offset(at.x, r), offset(at.y, r));
        };
        // Style 0 leaves the outer disc out, 2 fills it in its outline colour, and other values
        // draw the outline alone.
        if (entry.styles[0] != 0) {
            canvas.set_pen({entry.colours[0], 1, paint::PenStyle::solid});
            canvas.set_brush(
                {entry.colours[0], entry.styles[0] == 2 ? paint::BrushStyle::solid : paint::BrushStyle::clear});
            outer();
        }
        // With style 1 the inner disc is filled with the scene's background colour and looks like
        // a hole; other styles except 0 fill it with the outer disc's colour, so that only its
        // outline sets it apart.
        if (entry.styles[1] != 0) {
            canvas.set_pen({entry.colours[1], 1, paint::PenStyle::solid});
            canvas.set_brush(
                {entry.styles[1] == 1 ? c.settings().background_colour : entry.colours[0], paint::BrushStyle::solid});
            // Dividing by 2.0 keeps the half of an odd radius: r = 5 at column 100 gives 97 to
            // 102, while integer division would give 98 to 102.
            canvas.ellipse(truncate_to_pixel(at.x - r / 2.0), truncate_to_pixel(at.y - r / 2.0),
                           truncate_to_pixel(at.x + r / 2.0), truncate_to_pixel(at.y + r / 2.0));
        }
        // The ring follows the outer disc even when both discs are switched off, so a selected
        // pulley can still be seen.
        if (c.selected(KindCode::pulley, i)) {
            canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            canvas.set_brush_style(paint::BrushStyle::clear);
            outer();
        }
    }
}

void draw_straight_tracks(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    PenKeeper keep(canvas);
    const CanvasMapping& m = c.mapping();
    const auto& tracks = c.experiment.fields.straight_tracks;
    const int count = rows_in_use(tracks, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const StraightTrack& track = tracks[static_cast<std::size_t>(i)];
        // Unlike nails and pulleys, a track without an entry or with its visible switch off is
        // skipped altogether, its selection marks included.
        const DisplayEntry* entry = shown_entry(c, track.name);
        if (entry == nullptr) continue;
        const PixelPoint p1 = m.to_pixel_truncated({track.x1, track.y1});
        const PixelPoint p2 = m.to_pixel_truncated({track.x2, track.y2});
        canvas.set_brush_style(paint::BrushStyle::clear);
        if (entry->styles[0] != 0) {
            apply_line_style(canvas, entry->styles[0], entry->colours[0]);
            canvas.line(p1.x, p1.y, p2.x, p2.y);
        }
        // Only the colour changes, so the highlighted line keeps the width and dashes of the
        // track. A clear pen would leave the selection invisible and is therefore made solid.
        if (c.selected(KindCode::straight_track, i)) {
            canvas.set_pen_colour(c.selection_colour());
            if (canvas.pen().style == paint::PenStyle::clear) canvas.set_pen_style(paint::PenStyle::solid);
            canvas.line(p1.x, p1.y, p2.x, p2.y);
            // The square handles are 8 px wide and centred on the unrounded end points, so they
            // can sit a pixel off the truncated line ends. They come after the line in order to
            // cover its ends.
            for (const Vec2 end : {Vec2{track.x1, track.y1}, Vec2{track.x2, track.y2}}) {
                const double x = m.canvas_x(end.x), y = m.canvas_y(end.y);
                canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
                canvas.set_brush({base::colours::white, paint::BrushStyle::solid});
                canvas.rectangle(truncate_to_pixel(x - 4), truncate_to_pixel(y - 4), truncate_to_pixel(x + 4),
                                 truncate_to_pixel(y + 4));
            }
        }
    }
}

void draw_arc_tracks(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    PenKeeper keep(canvas);
    const CanvasMapping& m = c.mapping();
    const auto& arcs = c.experiment.fields.arc_tracks;
    const int count = rows_in_use(arcs, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const ArcTrack& arc = arcs[static_cast<std::size_t>(i)];
        const DisplayEntry* entry = shown_entry(c, arc.name);
        if (entry == nullptr) continue;
        const double cx = m.canvas_x(arc.centre_x), cy = m.canvas_y(arc.centre_y);
        // World length to pixels: a radius of 2 at 0.01 per pixel becomes 200 px.
        const double r = arc.radius / m.metres_per_pixel;
        // The right and lower sides of the bounding box lie 2 px further out than the radius alone
        // would put them: a centre at 100 with r = 50 gives 50 to 152.
        const int x1 = truncate_to_pixel(cx - r), y1 = truncate_to_pixel(cy - r);
        const int x2 = truncate_to_pixel(cx + r + 2), y2 = truncate_to_pixel(cy + r + 2);
        const auto shape = [&] {
            // Angles a full turn apart have the same direction, so their two end points would
            // coincide and no longer tell a whole circle from an empty arc. The tolerance absorbs
            // rounding in the stored angles.
            if (std::fabs(std::fabs(arc.start_angle - arc.end_angle) - 2 * std::numbers::pi) < 1e-10) {
                canvas.ellipse(x1, y1, x2, y2);
                return;
            }
            // The arc's ends are given as points 1000 px from the centre along each angle. At that
            // distance, truncating to whole pixels turns the direction by little more than a
            // thousandth of a radian. The sine is subtracted because canvas rows grow downwards.
            canvas.arc(x1, y1, x2, y2, truncate_to_pixel(cx + 1000 * std::cos(arc.start_angle)),
                       truncate_to_pixel(cy - 1000 * std::sin(arc.start_angle)),
                       truncate_to_pixel(cx + 1000 * std::cos(arc.end_angle)),
                       truncate_to_pixel(cy - 1000 * std::sin(arc.end_angle)));
        };
        canvas.set_brush_style(paint::BrushStyle::clear);
        if (entry->styles[0] != 0) {
            apply_line_style(canvas, entry->styles[0], entry->colours[0]);
            shape();
        }
        // The shape is painted again on top with a solid pen of width 2, so a selected arc shows
        // even when its own line style is 0.
        if (c.selected(KindCode::arc_track, i)) {
            canvas.set_pen({c.selection_colour(), 2, paint::PenStyle::solid});
            shape();
        }
    }
}

} // namespace mechanics
