/*
 * Fills a rectangle with evenly spaced parallel lines along an angle, each carrying an arrow head,
 * to picture a uniform field, with an optional frame. The entry function paints the frame, turns
 * the density into a spacing and handles level and upright directions itself; other angles go to a
 * routine that walks the lines from one corner of the rectangle. Both hand end points to a small
 * helper that paints line and head. Rectangles far larger than the canvas are cut down by whole
 * steps first, which bounds the number of lines without shifting the pattern.
 */
#include "mechanics/render/hatching.h"

#include "common/base/pixels.h"
#include "mechanics/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = 3.141592653589793;
// The upright directions in radians; angles within 0.001 of them are drawn as exactly upright,
// since the tangent grows without bound there.
constexpr double half_pi = 1.5707963267948966;
constexpr double three_half_pi = 4.71238898038469;
// Hatching reaches this far beyond the canvas, enough for a head and a thick pen.
constexpr std::int64_t margin = 64;
// A step no rectangle can hold: the steps of near-level angles are as large as this at most.
constexpr std::int64_t huge_step = std::int64_t{1} << 40;

using base::truncate_to_pixel;

std::int64_t step_of(double value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // up as the huge step instead of reaching the cast. Fractions are dropped: 7.5 becomes 7, and
    // 0.4 is raised to 1, so later divisions by a step never meet 0.
    if (!(value < static_cast<double>(huge_step))) return huge_step;
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(value)); // a negative density still moves on
}

int to_int(double value) { return truncate_to_pixel(value); }

// 64 bits wide, so that differences between extreme int coordinates and sums with steps up to 2^40
// do not overflow.
struct Rect {
    std::int64_t left, top, right, bottom;
};

/// Moves an edge beyond the window onto the window's side, by whole steps so that the grid stays.
std::int64_t near_edge(std::int64_t edge, std::int64_t window_edge, std::int64_t step, bool from_low) {
    // The result stays less than one step outside the window: edge -1000, window edge -64 and step
    // 20 give -1000 + 46 * 20 = -80. An edge already inside is left alone.
    if (from_low) return edge < window_edge ? edge + (window_edge - edge) / step * step : edge;
    return edge > window_edge ? edge - (edge - window_edge) / step * step : edge;
}

// Paints one field line at a time. The two barb angles lie about 10 degrees either side of the
// field direction and are worked out once. Canvas and style are held by reference and must outlive
// the object.
class Hatcher {
public:
    Hatcher(paint::Canvas& canvas, const HatchStyle& style, double theta)
        : canvas_(canvas), style_(style), theta_(theta), a1_(theta + 0.1745), a2_(theta - 0.1745) {}

    /// A field line from p to q with its head at `head`.
    void line(QPoint p, QPoint q, QPoint head) {
        // Pen and brush are set again for each line, so nothing the previous arrow head changed
        // carries over.
        apply_line_style(canvas_, style_.line_style, style_.line_colour);
        canvas_.set_brush_style(paint::BrushStyle::clear);
        canvas_.line(p.x(), p.y(), q.x(), q.y());
        draw_arrow_head(canvas_, head.x(), head.y(), a1_, a2_, style_.arrow_colour, style_.arrow_type);
    }

    /// A slanted line: its head at the upper end when the field points up, else at the lower end.
    void slanted(QPoint p, QPoint q) {
        bool at_p;
        if (p.y() != q.y()) {
            // Rows grow downwards, so the upper end is the one with the smaller y.
            at_p = std::sin(theta_) > 0 ? p.y() < q.y() : p.y() > q.y();
        } else {
            // Rounding can make a nearly level line exactly level; the sign of the cosine then
            // decides, giving the right end when it is positive.
            at_p = (p.x() - q.x()) * std::cos(theta_) >= 0;
        }
        line(p, q, at_p ? p : q);
    }

private:
    paint::Canvas& canvas_;
    const HatchStyle& style_;
    double theta_, a1_, a2_;
};

// Draws the lines in three groups by the sides they join, starting from the top left corner when
// they rise to the right and from the top right corner otherwise. Line k cuts the top side k * m
// from that corner and the upright side k * o below it. The tangent must not be 0.
void hatch_slanted(Hatcher& hatcher, Rect r, Rect window, double theta, double spacing) {
    const double tan_theta = std::tan(theta);
    const double sin_theta = std::sin(theta);
    std::int64_t m, o;
    // The smaller of the two steps equals the spacing and the other follows from the slope. With
    // spacing 20, 60 degrees gives m = 20 and o = 34, and 30 degrees gives m = 34 and o = 20.
    if (sin_theta * sin_theta > 0.5) {
        m = step_of(spacing);
        o = step_of(spacing * std::fabs(tan_theta));
    } else {
        m = step_of(spacing / std::fabs(tan_theta));
        o = step_of(spacing);
    }
    const bool rising_right = sin_theta * std::cos(theta) > 0;
    // The sides that meet in the starting corner may move only by whole steps, or the lines would
    // shift; the opposite sides carry no grid and are simply cut off.
    r.top = near_edge(r.top, window.top, o, true);
    r.bottom = std::min(r.bottom, window.bottom);
    if (rising_right) {
        r.left = near_edge(r.left, window.left, m, true);
        r.right = std::min(r.right, window.right);
    } else {
        r.right = near_edge(r.right, window.right, m, false);
        r.left = std::max(r.left, window.left);
    }
    if (r.right <= r.left || r.bottom <= r.top) return;
    const std::int64_t w = r.right - r.left, h = r.bottom - r.top;
    // Whole steps that fit along the top and down the side. Their comparison tells whether the
    // middle group runs from top to bottom or from side to side.
    const std::int64_t c = w / m, n = h / o;
    const auto pt = [](double x, double y) { return QPoint(to_int(x), to_int(y)); };
    const double left = r.left, top = r.top, right = r.right, bottom = r.bottom;

    if (rising_right) {
        const auto X = [&](std::int64_t k) { return left + double(k * m); };
        const auto P = [&](std::int64_t k) { return top + double(k * o); };
        for (std::int64_t k = 1; k <= std::min(n, c); ++k) hatcher.slanted(pt(left, P(k)), pt(X(k), top));
        if (n < c) {
            for (std::int64_t k = n + 1; k <= c; ++k) hatcher.slanted(pt(X(k) - h / tan_theta, bottom), pt(X(k), top));
            // The row where line c + 1 meets the right side. It is rounded once and then advanced
            // by whole steps, so the spacing stays even.
            double rk = to_int(top - tan_theta * (right - X(c + 1)));
            for (std::int64_t k = c + 1; k <= c + n - 1; ++k, rk += double(o))
                hatcher.slanted(pt(X(k) - h / tan_theta, bottom), pt(right, rk));
        } else {
            for (std::int64_t k = c + 1; k <= n; ++k) hatcher.slanted(pt(right, P(k) - tan_theta * w), pt(left, P(k)));
            double rk = to_int(P(n + 1) - tan_theta * w);
            double bk = to_int(right - (bottom - P(n + 1)) / tan_theta - w);
            for (std::int64_t k = n + 1; k <= c + n - 1; ++k, rk += double(o), bk += double(m))
                hatcher.slanted(pt(right, rk), pt(bk, bottom));
        }
        return;
    }
    // The mirror image, counted leftwards from the right side. The tangent is negative here, so
    // the same formulas lean the other way.
    const auto X = [&](std::int64_t k) { return right - double(k * m); };
    const auto P = [&](std::int64_t k) { return top + double(k * o); };
    for (std::int64_t k = 1; k <= std::min(n, c); ++k) hatcher.slanted(pt(right, P(k)), pt(X(k), top));
    if (n < c) {
        for (std::int64_t k = n + 1; k <= c; ++k) hatcher.slanted(pt(X(k) - h / tan_theta, bottom), pt(X(k), top));
        double bk = to_int(X(c + 1) - h / tan_theta);
        double lk = to_int(bottom + tan_theta * (bk - left));
        for (std::int64_t k = c + 1; k <= c + n - 1; ++k, bk -= double(m), lk += double(o))
            hatcher.slanted(pt(bk, bottom), pt(left, lk));
    } else {
        for (std::int64_t k = c + 1; k <= n; ++k) hatcher.slanted(pt(left, P(k) + tan_theta * w), pt(right, P(k)));
        double lk = to_int(P(n + 1) + tan_theta * w);
        double bk = to_int(left - (bottom - lk) / tan_theta);
        for (std::int64_t k = n + 1; k <= c + n - 1; ++k, lk += double(o), bk -= double(m))
            hatcher.slanted(pt(left, lk), pt(bk, bottom));
    }
}

} // namespace

void hatch_field(paint::Canvas& canvas, int left, int top, int right, int bottom, double theta,
                 const HatchStyle& style) {
    // The frame uses the full rectangle and comes before the early return, so it appears even
    // without field lines or with an angle that is not finite.
    if (style.frame_style != 0) {
        canvas.set_brush_style(paint::BrushStyle::clear);
        apply_line_style(canvas, style.frame_style, style.frame_colour);
        canvas.rectangle(left, top, right, bottom);
    }
    if (style.line_style == 0 || !std::isfinite(theta)) return;

    Hatcher hatcher(canvas, style, theta);
    // Density 5 gives a spacing of 20 px; a larger density value means wider gaps.
    const double spacing = (style.density + 3.0) * 2.5;
    const Rect window{-margin, -margin, canvas.width() + margin, canvas.height() + margin};
    Rect r{left, top, right, bottom};
    const auto I = [](std::int64_t v) { return static_cast<int>(v); };

    if (theta == 0 || std::fabs(theta - pi) < 0.001) {
        const std::int64_t s = step_of(spacing);
        r.top = near_edge(r.top, window.top, s, true);
        const std::int64_t end = std::min(r.bottom, window.bottom);
        const int l = I(std::max(r.left, window.left)), rt = I(std::min(r.right, window.right));
        if (rt < l) return;
        // Lines start one step inside and stop short of the far side, so none falls on the frame:
        // 0 to 100 with step 20 gives 20, 40, 60 and 80.
        for (std::int64_t y = r.top + s; y < end; y += s)
            hatcher.line({rt, I(y)}, {l, I(y)}, theta == 0 ? QPoint(rt, I(y)) : QPoint(l, I(y)));
        return;
    }
    if (std::fabs(theta - half_pi) < 0.001 || std::fabs(theta - three_half_pi) < 0.001) {
        const std::int64_t s = step_of(spacing);
        r.left = near_edge(r.left, window.left, s, true);
        const std::int64_t end = std::min(r.right, window.right);
        const int t = I(std::max(r.top, window.top)), b = I(std::min(r.bottom, window.bottom));
        if (b < t) return;
        // Only the two upright directions get here, so one comparison separates up from down.
        const bool up = theta - half_pi < 0.001;
        for (std::int64_t x = r.left + s; x < end; x += s)
            hatcher.line({I(x), b}, {I(x), t}, up ? QPoint(I(x), t) : QPoint(I(x), b));
        return;
    }
    hatch_slanted(hatcher, r, window, theta, spacing);
}

} // namespace mechanics
