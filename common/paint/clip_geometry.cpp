/*
 * Cuts segments and polygons to a box, and turns elliptic arcs and cubic curves into polylines
 * that are fine only near a given box. The two samplers work alike: each tests a cheap bound on
 * the piece in hand, appends its end point when the piece is flat enough or cannot reach the box,
 * and otherwise halves it and recurses from first half to second. A piece never appends its start,
 * so the caller must append the first point of the whole curve before the first `run`.
 */
#include "common/paint/clip_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint::geometry {

Box bounding_box(std::span<const QPointF> points) {
    // No points gives a box of zero size at the origin, which still intersects any box holding the
    // origin.
    if (points.empty()) return {};
    Box box{points[0].x(), points[0].y(), points[0].x(), points[0].y()};
    for (const QPointF& p : points) {
        box.left = std::min(box.left, p.x());
        box.right = std::max(box.right, p.x());
        box.top = std::min(box.top, p.y());
        box.bottom = std::max(box.bottom, p.y());
    }
    return box;
}

bool clip_segment(QPointF& a, QPointF& b, const Box& box, double* entry) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    // Each pair states one edge as t * p <= q: for the left edge, a.x + t * dx >= left becomes t *
    // -dx <= a.x - left. A negative p means the line enters across that edge, a positive p that it
    // leaves.
    const double q[4] = {a.x() - box.left, box.right - a.x(), a.y() - box.top, box.bottom - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge, so the whole segment is on one side of it and there is no
        // crossing to divide for.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const QPointF start = a;
    // An end that was not cut keeps its exact coordinates. From (0, 0) to (10, 0) with a box from
    // x = 2 to 4, t0 is 0.2 and t1 is 0.4, giving (2, 0) and (4, 0).
    if (t1 < 1.0) b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0.0) a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    if (entry) *entry = t0;
    return true;
}

namespace {

// Keeps the part of a closed polygon on one side of a line. The first edge examined runs from the
// last vertex to the first, so the input need not repeat its first point. A crossing is appended
// before the current vertex, which keeps the outline in order.
template <typename Inside, typename Cross>
QPolygonF clip_against(const QPolygonF& input, Inside inside, Cross cross) {
    QPolygonF output;
    if (input.isEmpty()) return output;
    output.reserve(input.size() + 4);
    QPointF previous = input.back();
    bool previous_in = inside(previous);
    for (const QPointF& current : input) {
        const bool current_in = inside(current);
        if (current_in != previous_in) output.append(cross(previous, current));
        if (current_in) output.append(current);
        previous = current;
        previous_in = current_in;
    }
    return output;
}

// Called only when a and b lie on opposite sides of the line, so their x values differ and the
// divisor is not zero.
QPointF at_x(QPointF a, QPointF b, double x) { return {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())}; }
QPointF at_y(QPointF a, QPointF b, double y) { return {a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y}; }

} // namespace

QPolygonF clip_polygon(const QPolygonF& polygon, const Box& box) {
    // Each pass clips the result of the pass before against one edge; once nothing is left, the
    // later passes return empty at once.
    QPolygonF result = clip_against(
        polygon, [&](QPointF p) { return p.x() >= box.left; },
        [&](QPointF a, QPointF b) { return at_x(a, b, box.left); });
    result = clip_against(
        result, [&](QPointF p) { return p.x() <= box.right; },
        [&](QPointF a, QPointF b) { return at_x(a, b, box.right); });
    result = clip_against(
        result, [&](QPointF p) { return p.y() >= box.top; }, [&](QPointF a, QPointF b) { return at_y(a, b, box.top); });
    return clip_against(
        result, [&](QPointF p) { return p.y() <= box.bottom; },
        [&](QPointF a, QPointF b) { return at_y(a, b, box.bottom); });
}

double parametric_angle(double geometric, double rx, double ry) {
    if (rx <= 0.0 || ry <= 0.0) return geometric;
    // The point (rx cos t, ry sin t) lies on the ray when tan t = rx sin g / (ry cos g), and atan2
    // keeps the quadrant. With rx = 2, ry = 1, 45 degrees becomes about 63.4. The result lies
    // within -pi..pi, so whole turns in the input are lost.
    return std::atan2(rx * std::sin(geometric), ry * std::cos(geometric));
}

namespace {

Box box_of(QPointF a, QPointF b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

// `radius` is at least as large as both radii, so the sagitta of a circle of that size is an upper
// bound for the ellipse.
struct ArcSampler {
    QPointF centre;
    double rx, ry, radius;
    const Box& near;
    QPolygonF& points;

    QPointF at(double angle) const { return {centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle)}; }
    // The arc from a to b lies within their box grown by its sagitta.
    void run(double a, double b, QPointF pa, QPointF pb, int depth) {
        // Halving a small angle roughly quarters this: at radius 100 an eighth of a turn gives
        // 7.6, then 1.9, 0.48 and 0.12, so it ends after three halvings.
        const double sagitta = radius * (1.0 - std::cos((b - a) / 2.0));
        if (depth > 60 || sagitta <= 0.25 || !box_of(pa, pb).grown(sagitta).intersects(near)) {
            points.append(pb);
            return;
        }
        const double middle = (a + b) / 2.0;
        const QPointF pm = at(middle);
        run(a, middle, pa, pm, depth + 1);
        run(middle, b, pm, pb, depth + 1);
    }
};

struct CubicSampler {
    double tolerance;
    const Box& near;
    QPolygonF& points;

    void run(QPointF p0, QPointF p1, QPointF p2, QPointF p3, int depth) {
        // A Bézier curve stays within the hull of its control points, so if their box misses
        // `near`, the curve does too.
        const QPointF hull[4] = {p0, p1, p2, p3};
        // Wang's bound on how far the curve strays from its chord.
        const double ddx = std::max(std::abs(p0.x() - 2 * p1.x() + p2.x()), std::abs(p1.x() - 2 * p2.x() + p3.x()));
        const double ddy = std::max(std::abs(p0.y() - 2 * p1.y() + p2.y()), std::abs(p1.y() - 2 * p2.y() + p3.y()));
        // The factor is 3 * 2 / 8 for a cubic. Each halving divides the bound by at least four, so
        // 4 falls to 0.25 within two halvings.
        if (depth > 60 || 0.75 * std::sqrt(ddx * ddx + ddy * ddy) <= tolerance ||
            !bounding_box(hull).intersects(near)) {
            points.append(p3);
            return;
        }
        // De Casteljau's construction at the midpoint: p0, a, d, m and m, e, c, p3 are the control
        // points of the two halves, which share m and so leave no gap.
        const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
        const QPointF d = (a + b) / 2, e = (b + c) / 2, m = (d + e) / 2;
        run(p0, a, d, m, depth + 1);
        run(m, e, c, p3, depth + 1);
    }
};

} // namespace

QPolygonF ellipse_points(QPointF centre, double rx, double ry, double start, double sweep, const Box& near) {
    QPolygonF points;
    ArcSampler sampler{centre, rx, ry, std::max({rx, ry, 1.0}), near, points};
    constexpr int pieces = 8; // no piece spans more than a quarter turn
    QPointF from = sampler.at(start);
    points.append(from);
    for (int i = 0; i < pieces; ++i) {
        const double a = start + sweep * i / pieces, b = start + sweep * (i + 1) / pieces;
        const QPointF to = sampler.at(b);
        sampler.run(a, b, from, to, 0);
        from = to;
    }
    return points;
}

QPolygonF flatten_beziers(std::span<const QPointF> points, double tolerance, const Box& near) {
    QPolygonF result;
    if (points.empty()) return result;
    result.append(points[0]);
    // The floor keeps a zero or negative tolerance from driving every curve near the box to the
    // depth limit.
    CubicSampler sampler{std::max(tolerance, 1e-3), near, result};
    // Neighbouring curves share an end point: 7 points give curves 0..3 and 3..6. Points after the
    // last whole curve are ignored.
    for (std::size_t i = 0; i + 3 < points.size(); i += 3)
        sampler.run(points[i], points[i + 1], points[i + 2], points[i + 3], 0);
    return result;
}

} // namespace paint::geometry
