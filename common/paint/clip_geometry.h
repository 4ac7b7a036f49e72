#pragma once
#include <QPointF>
#include <QPolygonF>
#include <span>

// Geometry that keeps huge or far-off coordinates away from the rasterisers: everything is cut to a box a
// little larger than the visible area before it is drawn, so no coordinate overflows and no dash pattern
// or flattening runs for longer than the visible part needs.
namespace paint::geometry {

/// An axis-aligned box in canvas coordinates, edges included.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool contains(const Box& other) const {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
    bool intersects(const Box& other) const {
        return other.left <= right && other.right >= left && other.top <= bottom && other.bottom >= top;
    }
    Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

Box bounding_box(std::span<const QPointF> points);

/// Cuts the segment a–b to the box (Liang–Barsky). Returns false when nothing of it lies inside; otherwise
/// moves a and b onto the box where they were outside. `entry` receives how far along a–b (0..1) the new
/// a lies, so that a dash pattern can keep its phase.
bool clip_segment(QPointF& a, QPointF& b, const Box& box, double* entry = nullptr);

/// The part of a closed polygon inside the box (Sutherland–Hodgman); edges along the box appear where the
/// polygon was cut, which is why the box must lie outside the visible area.
QPolygonF clip_polygon(const QPolygonF& polygon, const Box& box);

/// The parametric angle of the point where the ray at `geometric` radians (counter-clockwise, y up) meets
/// the ellipse of radii rx, ry.
double parametric_angle(double geometric, double rx, double ry);

/// Points of an elliptic arc from parametric angle `start` over `sweep` radians (counter-clockwise on the
/// screen), within a quarter pixel of the curve near `near`; stretches far from it become single chords
/// that stay away from it, so a radius of two billion pixels costs a few dozen points.
QPolygonF ellipse_points(QPointF centre, double rx, double ry, double start, double sweep, const Box& near);

/// Cubic Bézier curves through 3k + 1 control points as a polyline within `tolerance` pixels near `near`,
/// with single chords where a curve stays away from it.
QPolygonF flatten_beziers(std::span<const QPointF> points, double tolerance, const Box& near);

} // namespace paint::geometry
