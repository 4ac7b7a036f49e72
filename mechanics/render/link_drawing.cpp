// Springs as zig-zag coils, strings over nails and pulleys, and rigid rods, between the bodies' screen
// positions and the suspension points of the hanging kinds.

#include "common/base/pixels.h"
#include "mechanics/model/geometry.h"
#include "mechanics/render/kind_drawing.h"
#include "mechanics/render/pen_keeper.h"
#include "mechanics/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mechanics {

namespace {

using base::round_to_pixel;
using base::truncate_to_pixel;
constexpr double pi = std::numbers::pi;
// The dialogs offer up to 20 coils; stored values beyond this are drawn with this many.
constexpr int most_coils = 1000;

// A link is drawn with the entry for its name and its selection state. The drawing code
// dereferences entry without a test, so a LinkStyle is built once the lookup has succeeded.
struct LinkStyle {
    const DisplayEntry* entry = nullptr;
    bool selected = false;
};

/// The screen position of the body in `slot_column`, or nothing for a slot that holds no body.
std::optional<QPointF> body_point(const DrawContext& c, double slot_column) {
    // The slot reaches this function as a double and becomes an index here. A negative slot or one
    // past the rows in use gives nothing; callers then leave out the line, though the hanging
    // kinds still draw their end mark.
    const int slot = slot_of(slot_column);
    const auto& bodies = c.experiment.bodies;
    if (slot < 0 || slot >= rows_in_use(bodies, body_capacity)) return std::nullopt;
    const Body& b = bodies[static_cast<std::size_t>(slot)];
    return QPointF(b.screen_x, b.screen_y);
}

QPoint truncated(QPointF p) { return {truncate_to_pixel(p.x()), truncate_to_pixel(p.y())}; }

// The result keeps its fraction: the end mark adds its radii before truncating, while the lines
// truncate the point itself.
QPointF anchor_point(const DrawContext& c, double x, double y) {
    return {c.mapping().canvas_x(x), c.mapping().canvas_y(y)};
}

/// Sets the link's pen; false when its line style draws nothing.
bool link_pen(const DrawContext& c, const LinkStyle& style) {
    // Index 1 of styles and colours belongs to the line, index 0 to the fixed-end mark. Line style
    // 0 returns before the pen is touched, so the mark that follows then takes the width left by
    // whatever was drawn before it.
    const int line = style.entry->styles[1];
    if (line == 0) return false;
    apply_line_style(c.canvas, line, style.selected ? c.selection_colour() : style.entry->colours[1]);
    // The end mark of an earlier row leaves a solid brush, and PenKeeper restores the pen alone,
    // so the brush is cleared again for each link.
    c.canvas.set_brush_style(paint::BrushStyle::clear);
    return true;
}

void fixed_end_mark(const DrawContext& c, const LinkStyle& style, QPointF at) {
    paint::Canvas& canvas = c.canvas;
    const base::Colour colour = style.selected ? c.selection_colour() : style.entry->colours[0];
    // The mark is outlined at the width the canvas pen has now: after a line of style 2, that is 2
    // px. A dotted line still gets a solid outline.
    canvas.set_pen({colour, canvas.pen().width, paint::PenStyle::solid});
    canvas.set_brush({colour, paint::BrushStyle::solid});
    const double x = at.x(), y = at.y();
    // Gives left, top, right and bottom, truncated after the radii are applied: (100.7, 50.2) with
    // both radii 2 becomes 98, 48, 102, 52.
    const auto box = [&](double a, double b, double r, double s) {
        return std::array<int, 4>{truncate_to_pixel(a - r), truncate_to_pixel(b - r), truncate_to_pixel(a + s),
                                  truncate_to_pixel(b + s)};
    };
    switch (style.entry->styles[0]) {
    case 1: {
        const auto r = box(x, y, 2, 2);
        canvas.ellipse(r[0], r[1], r[2], r[3]);
        break;
    }
    case 2: {
        const auto r = box(x, y, 6, 6);
        canvas.ellipse(r[0], r[1], r[2], r[3]);
        break;
    }
    case 3: {
        const auto r = box(x, y, 6, 6);
        canvas.rectangle(r[0], r[1], r[2], r[3]);
        break;
    }
    case 4:
        // Each stroke starts 4 px from the centre and runs to 5 px on the other side: at (100,
        // 100) they go from (96, 96) to (105, 105) and from (104, 96) to (95, 105).
        canvas.line(truncate_to_pixel(x - 4), truncate_to_pixel(y - 4), truncate_to_pixel(x + 5),
                    truncate_to_pixel(y + 5));
        canvas.line(truncate_to_pixel(x + 4), truncate_to_pixel(y - 4), truncate_to_pixel(x - 5),
                    truncate_to_pixel(y + 5));
        break;
    default: break;
    }
}

/// The 4n + 4 points of a coil of n turns from s to e, w + 1 px either side of its axis.
std::vector<QPoint> coil_points(QPointF s, QPointF e, int n, int w) {
    // Even with n = 0 there are two bases and four points, so callers may use front() and the last
    // but one point without testing for an empty result.
    n = std::clamp(n, 0, most_coils);
    const double dx = s.x() - e.x(), dy = s.y() - e.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    double phi;
    // Coinciding ends give dy = 0 and take the other branch, which keeps the division away from a
    // zero length. The clamp stops a quotient rounded just past 1 from making asin return NaN.
    if (std::fabs(dy) >= 1e-50) {
        phi = std::asin(std::clamp(dy / length, -1.0, 1.0));
        // asin covers the right half-plane alone, so a leftward vector is mirrored: dx = -3, dy =
        // 4 gives asin(0.8) = 0.927, then 2.214, whose cosine is -0.6 as needed.
        if (dx < 0) phi = pi - phi;
    } else {
        phi = dx >= 0 ? 0 : pi;
    }
    const double theta = phi + pi / 2;
    const double ox = (w + 1.0) * std::cos(theta), oy = (w + 1.0) * std::sin(theta);
    // Each base on the axis yields two points, one on either side, and joining them in order makes
    // the zig-zag. From (100, 0) to (100, 100) with n = 1 and w = 4 there are 4 bases, and the
    // points run (105, 25), (95, 25), (105, 50) and so on to (105, 100), (95, 100). The last pair
    // straddles e itself.
    const int bases = 2 * n + 2;
    std::vector<QPoint> points;
    points.reserve(2 * static_cast<std::size_t>(bases));
    for (int j = 1; j <= bases; ++j) {
        // The axis point is truncated before the offset is added, so both points of a pair share
        // one whole-pixel centre.
        const int px = truncate_to_pixel(s.x() - dx / bases * j), py = truncate_to_pixel(s.y() - dy / bases * j);
        points.emplace_back(truncate_to_pixel(px + ox), truncate_to_pixel(py + oy));
        points.emplace_back(truncate_to_pixel(px - ox), truncate_to_pixel(py - oy));
    }
    return points;
}

// Calls draw for each row that has a visible display entry; the row index i doubles as the index
// by which selection is looked up.
template <class Row, class Draw>
void for_each_link(const DrawContext& c, const std::vector<Row>& rows, KindCode kind, Draw draw) {
    // One keeper spans all the rows, so within a kind the pen passes from row to row and is put
    // back when the last is done.
    PenKeeper keep(c.canvas);
    const int count = rows_in_use(rows, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        const DisplayEntry* entry = c.entries.find(row.name);
        if (entry == nullptr || entry->visible == 0) continue;
        draw(row, LinkStyle{entry, c.selected(kind, i)});
    }
}

// Shared by the normal pass and the strobe of a single string. It changes the pen without
// restoring it, so the caller must hold a PenKeeper.
void draw_string_row(const DrawContext& c, const HangingString& string, const LinkStyle& style) {
    const QPointF anchor = anchor_point(c, string.anchor_x, string.anchor_y);
    const auto body = body_point(c, string.body_slot);
    if (body && link_pen(c, style)) {
        // The stored count is bounded before it is used to index wrap_nails.
        const int wraps = std::clamp(string.wraps.wrap_count, 0, max_string_wraps);
        if (wraps > 0) {
            std::vector<QPoint> path{truncated(anchor)};
            const int nails = rows_in_use(c.experiment.nails, nail_capacity);
            for (int k = 0; k < wraps; ++k) {
                const int slot = string.wraps.wrap_nails[static_cast<std::size_t>(k)];
                // A wrap on a nail that is not in the table is passed over, and the string runs
                // straight on to the next point.
                if (slot < 0 || slot >= nails) continue;
                const Nail& nail = c.experiment.nails[static_cast<std::size_t>(slot)];
                const PixelPoint p = c.mapping().to_pixel_truncated({nail.x, nail.y});
                path.emplace_back(p.x, p.y);
            }
            path.push_back(truncated(*body));
            c.canvas.polyline(path);
        } else {
            const QPoint b = truncated(*body), a = truncated(anchor);
            c.canvas.line(b.x(), b.y(), a.x(), a.y());
        }
    }
    // Drawn last, so it lies over the line's end, and drawn even when the body is missing or the
    // line style is 0.
    fixed_end_mark(c, style, anchor);
}

} // namespace

void draw_hanging_springs(const DrawContext& c) {
    for_each_link(c, c.experiment.fields.hanging_springs, KindCode::hanging_spring,
                  [&](const HangingSpring& spring, const LinkStyle& style) {
                      const QPointF anchor = anchor_point(c, spring.anchor_x, spring.anchor_y);
                      const auto body = body_point(c, spring.body_slot);
                      if (body && link_pen(c, style)) {
                          const auto points = coil_points(anchor, *body, style.entry->styles[2], style.entry->size);
                          // The last point is dropped, so the coil stops at the point beside the
                          // body's position, w + 1 px off the axis. No stroke joins it to the
                          // body's centre; at the other end a separate line leads to the anchor.
                          c.canvas.polyline(std::span(points).first(points.size() - 1));
                          const QPoint a = truncated(anchor);
                          c.canvas.line(points.front().x(), points.front().y(), a.x(), a.y());
                      }
                      fixed_end_mark(c, style, anchor);
                  });
}

void draw_connecting_springs(const DrawContext& c) {
    for_each_link(c, c.experiment.fields.connecting_springs, KindCode::connecting_spring,
                  [&](const ConnectingSpring& spring, const LinkStyle& style) {
                      const auto a = body_point(c, spring.body_a), b = body_point(c, spring.body_b);
                      // link_pen is tested last because it changes the canvas; a spring lacking
                      // either body leaves the pen alone.
                      if (!a || !b || !link_pen(c, style)) return;
                      // The coil runs from b to a, so its first point is joined to b below and the
                      // last one drawn, at size - 2, to a.
                      const auto points = coil_points(*b, *a, style.entry->styles[2], style.entry->size);
                      c.canvas.polyline(std::span(points).first(points.size() - 1));
                      const QPoint last = points[points.size() - 2], first = points.front();
                      const QPoint pa = truncated(*a), pb = truncated(*b);
                      c.canvas.line(last.x(), last.y(), pa.x(), pa.y());
                      c.canvas.line(first.x(), first.y(), pb.x(), pb.y());
                  });
}

void draw_hanging_strings(const DrawContext& c) {
    for_each_link(c, c.experiment.fields.hanging_strings, KindCode::hanging_string,
                  [&](const HangingString& string, const LinkStyle& style) { draw_string_row(c, string, style); });
}

void draw_hanging_string(const DrawContext& c, int row) {
    const auto& strings = c.experiment.fields.hanging_strings;
    if (row < 0 || row >= rows_in_use(strings, field_kind_capacity)) return;
    const HangingString& string = strings[static_cast<std::size_t>(row)];
    const DisplayEntry* entry = c.entries.find(string.name);
    if (entry == nullptr) return;
    // This path bypasses for_each_link, so it needs its own keeper.
    PenKeeper keep(c.canvas);
    draw_string_row(c, string, {entry, c.selected(KindCode::hanging_string, row)});
}

void draw_connecting_strings(const DrawContext& c) {
    for_each_link(c, c.experiment.fields.connecting_strings, KindCode::connecting_string,
                  [&](const ConnectingString& string, const LinkStyle& style) {
                      const auto a = body_point(c, string.body_a), b = body_point(c, string.body_b);
                      if (!a || !b || !link_pen(c, style)) return;
                      std::vector<QPoint> path{truncated(*a)};
                      const int pulleys = rows_in_use(c.experiment.pulleys, pulley_capacity);
                      const int count = std::clamp(string.route.pulley_count, 0, pulley_capacity);
                      for (int k = 0; k < count; ++k) {
                          const int slot = string.route.pulleys[static_cast<std::size_t>(k)];
                          if (slot < 0 || slot >= pulleys) continue;
                          const Pulley& pulley = c.experiment.pulleys[static_cast<std::size_t>(slot)];
                          // The string is led through each pulley's stored position in route
                          // order; the pulley's size plays no part.
                          const PixelPoint p = c.mapping().to_pixel({pulley.x, pulley.y});
                          path.emplace_back(p.x, p.y);
                      }
                      path.push_back(truncated(*b));
                      c.canvas.polyline(path);
                  });
}

void draw_hanging_rods(const DrawContext& c) {
    for_each_link(c, c.experiment.fields.hanging_rods, KindCode::hanging_rod,
                  [&](const HangingRod& rod, const LinkStyle& style) {
                      const QPointF anchor = anchor_point(c, rod.anchor_x, rod.anchor_y);
                      const auto body = body_point(c, rod.body_slot);
                      if (body && link_pen(c, style)) {
                          const QPoint b = truncated(*body), a = truncated(anchor);
                          c.canvas.line(b.x(), b.y(), a.x(), a.y());
                      }
                      fixed_end_mark(c, style, anchor);
                  });
}

void draw_connecting_rods(const DrawContext& c) {
    for_each_link(c, c.experiment.fields.connecting_rods, KindCode::connecting_rod,
                  [&](const ConnectingRod& rod, const LinkStyle& style) {
                      const auto a = body_point(c, rod.body_a), b = body_point(c, rod.body_b);
                      if (!a || !b || !link_pen(c, style)) return;
                      const QPoint pa = truncated(*a), pb = truncated(*b);
                      c.canvas.line(pa.x(), pa.y(), pb.x(), pb.y());
                  });
}

} // namespace mechanics
