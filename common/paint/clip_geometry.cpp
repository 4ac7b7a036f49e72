#include "common/paint/clip_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint::geometry {

Box bounding_box(std::span<const QPointF> points) {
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
    const double q[4] = {a.x() - box.left, box.right - a.x(), a.y() - box.top, box.bottom - a.y()};
    for (int i = 0; i < 4; ++i) {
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
    if (t1 < 1.0) b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0.0) a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    if (entry) *entry = t0;
    return true;
}

namespace {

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

QPointF at_x(QPointF a, QPointF b, double x) { return {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())}; }
QPointF at_y(QPointF a, QPointF b, double y) { return {a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y}; }

} // namespace

QPolygonF clip_polygon(const QPolygonF& polygon, const Box& box) {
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
    return std::atan2(rx * std::sin(geometric), ry * std::cos(geometric));
}

QPolygonF ellipse_points(QPointF centre, double rx, double ry, double start, double sweep) {
    // A chord of angle a on radius r strays r·a²/8 from the curve; a quarter of a pixel needs a = √(2/r).
    const double radius = std::max({rx, ry, 1.0});
    const double step = std::sqrt(2.0 / radius);
    const int segments = static_cast<int>(std::clamp(std::ceil(std::abs(sweep) / step), 4.0, 65536.0));
    QPolygonF points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const double angle = start + sweep * i / segments;
        points.append(QPointF(centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle)));
    }
    return points;
}

QPolygonF flatten_beziers(std::span<const QPointF> points, double tolerance) {
    QPolygonF result;
    if (points.empty()) return result;
    result.append(points[0]);
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        const QPointF p0 = points[i], p1 = points[i + 1], p2 = points[i + 2], p3 = points[i + 3];
        // The second differences bound how far the curve strays from its chords (Wang's formula).
        const double ddx = std::max(std::abs(p0.x() - 2 * p1.x() + p2.x()), std::abs(p1.x() - 2 * p2.x() + p3.x()));
        const double ddy = std::max(std::abs(p0.y() - 2 * p1.y() + p2.y()), std::abs(p1.y() - 2 * p2.y() + p3.y()));
        const double spread = std::hypot(ddx, ddy);
        const int segments =
            static_cast<int>(std::clamp(std::ceil(std::sqrt(0.75 * spread / std::max(tolerance, 1e-3))), 1.0, 65536.0));
        for (int k = 1; k <= segments; ++k) {
            const double t = static_cast<double>(k) / segments;
            const double u = 1.0 - t;
            const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
            result.append(QPointF(b0 * p0.x() + b1 * p1.x() + b2 * p2.x() + b3 * p3.x(),
                                  b0 * p0.y() + b1 * p1.y() + b2 * p2.y() + b3 * p3.y()));
        }
    }
    return result;
}

} // namespace paint::geometry
