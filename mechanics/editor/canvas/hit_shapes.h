#pragma once
// The shapes the hit tests are made of, in canvas pixels.

#include "common/base/pixels.h"
#include "mechanics/editor/canvas/hit_test.h"

#include <cmath>

namespace mechanics::hit {

inline CanvasPoint canvas_of(const CanvasMapping& m, double x, double y) { return {m.canvas_x(x), m.canvas_y(y)}; }

/// A square handle 7 px wide round `h`.
inline bool in_square(PixelPoint p, CanvasPoint h) {
    return h.x - 4 < p.x && p.x < h.x + 4 && h.y - 4 < p.y && p.y < h.y + 4;
}
inline bool in_disc(PixelPoint p, CanvasPoint c, double radius) {
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return dx * dx + dy * dy <= radius * radius;
}
/// Open bounds on both axes.
inline bool in_box(PixelPoint p, double left, double top, double right, double bottom) {
    return left < p.x && p.x < right && top < p.y && p.y < bottom;
}
inline double distance(PixelPoint p, CanvasPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }
inline bool on_segment(PixelPoint p, CanvasPoint a, CanvasPoint b) {
    const double d1 = distance(p, a);
    const double d2 = distance(p, b);
    const double l = std::hypot(a.x - b.x, a.y - b.y);
    return std::abs(std::trunc(d1 + d2) - std::trunc(l)) <= 1;
}
inline CanvasPoint screen_of(const Body& b) { return {double(b.screen_x), double(b.screen_y)}; }
inline bool in_picture_box(const Body& b, PixelPoint p) {
    return in_box(p, base::add_pixels(b.screen_x, b.picture_left), base::add_pixels(b.screen_y, b.picture_top),
                  base::add_pixels(b.screen_x, b.picture_right), base::add_pixels(b.screen_y, b.picture_bottom));
}
inline PixelPoint truncated(CanvasPoint c) { return {int(std::trunc(c.x)), int(std::trunc(c.y))}; }

/// Inside a field area's screen rectangle, open bounds.
template <class Area>
bool in_area(const CanvasMapping& m, const Area& a, PixelPoint p) {
    return in_box(p, m.canvas_x(a.left), m.canvas_y(a.top), m.canvas_x(a.right), m.canvas_y(a.bottom));
}

/// The first row in use that passes `test`, −1 for none.
template <class Row, class Test>
int first_row(const std::vector<Row>& rows, int limit, Test test) {
    const int used = rows_in_use(rows, limit);
    for (int i = 0; i < used; ++i) {
        if (test(rows[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

/// The body of slot `column` when it is in use, else null.
inline const Body* body_at(const Experiment& e, double column) {
    const int slot = slot_of(column);
    if (slot < 0 || slot >= rows_in_use(e.bodies, body_capacity)) return nullptr;
    return &e.bodies[static_cast<std::size_t>(slot)];
}

/// The pulley of slot `slot` when it is in use, else null.
inline const Pulley* pulley_at(const Experiment& e, int slot) {
    if (slot < 0 || slot >= rows_in_use(e.pulleys, pulley_capacity)) return nullptr;
    return &e.pulleys[static_cast<std::size_t>(slot)];
}

/// A hanging link: on its line from the body to the suspension point, or within 6 px of that point.
template <class Row>
bool on_hanging_link(const Experiment& e, const Row& row, PixelPoint p) {
    const CanvasPoint anchor = canvas_of(e.settings.canvas, row.anchor_x, row.anchor_y);
    if (in_disc(p, anchor, 6)) return true;
    const Body* body = body_at(e, row.body_slot);
    return body != nullptr && on_segment(p, screen_of(*body), anchor);
}

template <class Row>
bool on_connecting_link(const Experiment& e, const Row& row, PixelPoint p) {
    const Body* a = body_at(e, row.body_a);
    const Body* b = body_at(e, row.body_b);
    return a != nullptr && b != nullptr && on_segment(p, screen_of(*a), screen_of(*b));
}

bool on_connecting_string(const Experiment& e, const ConnectingString& row, PixelPoint p);

/// The display size of a charge or centre: the radius it is drawn with.
int display_size(const Experiment& e, const std::string& name);

} // namespace mechanics::hit
