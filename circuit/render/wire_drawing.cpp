/*
 * Strokes wires on the canvas and computes the boxes those strokes occupy. Terminal positions are
 * gathered for one view first; drawing looks up both ends there, strokes a polyline or cubic
 * pieces, adds arrow heads by the sign of the current and puts the bend dots on top. The cover
 * works from the same ends and the same padded control points, so a longer head or a larger dot
 * also needs a larger margin there. Canvas y grows downwards while angles count y upwards, so y
 * differences are negated wherever an angle is asked for.
 */
#include "circuit/render/wire_drawing.h"

#include "common/paint/canvas.h"

#include <array>
#include <cmath>
#include <numbers>

namespace circuit {
namespace {

constexpr double arrow_length = 12;   // pixels
constexpr double arrow_spread = 0.22; // radian each side of the shaft
const base::Colour bend_mark_colour = base::Colour::from_rgb(180, 180, 50);

QPoint qpoint(Point p) { return {p.x, p.y}; }

/// Two strokes ending in `tip`, opening backwards from the direction `theta` (y up).
void draw_arrow_head(paint::Canvas& canvas, QPoint tip, double theta) {
    // With the tip at (100, 50) and theta 0, the strokes start at (88, 47) and (88, 52): 12·cos
    // 0.22 is about 11.7 back and 12·sin 0.22 about 2.6 to either side, then cut to whole pixels.
    // The plus sign on y turns the upward angle into canvas coordinates.
    for (const double side : {-arrow_spread, arrow_spread}) {
        const int x = static_cast<int>(tip.x() - arrow_length * std::cos(theta + side));
        const int y = static_cast<int>(tip.y() + arrow_length * std::sin(theta + side));
        canvas.line(x, y, tip.x(), tip.y());
    }
}

/// Whether the middle of segment `i` of the polyline lies on another of its segments that runs the
/// opposite way along the same line. A bend placed beyond a terminal, as a wire laid in the picture
/// view shows in the symbol view, makes the wire double back over itself: the short way back would
/// carry a head pointing against the current beside the one of the way out. Of two segments that
/// cover each other's middles the earlier keeps its head.
bool doubles_back(std::span<const QPoint> points, std::size_t i) {
    const auto middle_on = [&](std::size_t of, std::size_t on) {
        const QPoint a = points[on], d = points[on + 1] - a, e = points[of + 1] - points[of];
        // A zero cross product means parallel, a negative dot product opposite directions. A
        // segment of no length has a dot product of 0 and is turned away here.
        if (qint64(d.x()) * e.y() != qint64(d.y()) * e.x() || QPoint::dotProduct(d, e) >= 0) return false;
        // Twice the middle, so that the test stays in integers.
        const QPoint m2 = points[of] + points[of + 1] - 2 * a;
        // The middle must lie on the line itself, not merely on a parallel one.
        if (qint64(m2.x()) * d.y() != qint64(m2.y()) * d.x()) return false;
        // Position along the segment, scaled by twice its squared length. For points (0,0),
        // (100,0), (60,0) the way back has m2 = (160,0) on the way out: 16000 of at most 20000, so
        // it loses its head. The other way round gives 4000 against 3200, so the way out keeps its
        // own.
        const qint64 along = qint64(m2.x()) * d.x() + qint64(m2.y()) * d.y();
        return along >= 0 && along <= 2 * (qint64(d.x()) * d.x() + qint64(d.y()) * d.y());
    };
    for (std::size_t j = 0; j + 1 < points.size(); ++j)
        if (j != i && middle_on(i, j) && (j < i || !middle_on(j, i))) return true;
    return false;
}

// Puts a head at the middle of each segment that does not double back. On the last segment the
// head is drawn after the line, on the others before it.
void draw_straight_wire(paint::Canvas& canvas, std::span<const QPoint> points, int sign) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPoint a = points[i], b = points[i + 1];
        const bool last = i + 2 == points.size();
        const auto arrow = [&] {
            if (sign == 0 || doubles_back(points, i)) return;
            const QPoint middle((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
            // The sign turns the vector round when the current runs from end 1 to end 0. From (0,
            // 0) to (0, 50) with sign 1 the vector is (0, -50), which gives 3π/2, down on the
            // canvas.
            draw_arrow_head(canvas, middle, vector_angle(double(b.x() - a.x()) * sign, double(a.y() - b.y()) * sign));
        };
        if (!last) arrow();
        canvas.line(a.x(), a.y(), b.x(), b.y());
        if (last) arrow();
    }
}

/// The point of a cubic piece for the weights of one parameter value, in single precision.
std::array<float, 2> piece_point(std::span<const QPoint> piece, const std::array<float, 4>& weights) {
    std::array<float, 2> point{};
    for (int k = 0; k < 4; ++k) {
        point[0] += weights[k] * static_cast<float>(piece[k].x());
        point[1] += weights[k] * static_cast<float>(piece[k].y());
    }
    return point;
}

void draw_curved_wire(paint::Canvas& canvas, std::span<const QPoint> controls, int sign) {
    canvas.bezier(controls);
    if (sign == 0) return;
    // Bernstein weights of a cubic at t = 0.6 and t = 0.4, for instance 0.4³ = 0.064 and 3 · 0.4²
    // · 0.6 = 0.288. The chord between these two points gives the head's direction at the middle
    // of the piece.
    constexpr std::array<float, 4> at_0_6 = {0.064f, 0.288f, 0.432f, 0.216f};
    constexpr std::array<float, 4> at_0_4 = {0.216f, 0.432f, 0.288f, 0.064f};
    // Neighbouring pieces share an end point, so the step is 3 although a piece takes four points.
    for (std::size_t i = 0; i + 3 < controls.size(); i += 3) {
        const auto piece = controls.subspan(i, 4);
        // The point at t = 0.5 with weights 1, 3, 3, 1 over 8, in integers: x values 0, 10, 30, 40
        // give 160 / 8 = 20.
        const QPoint middle((piece[0].x() + 3 * piece[1].x() + 3 * piece[2].x() + piece[3].x()) / 8,
                            (piece[0].y() + 3 * piece[1].y() + 3 * piece[2].y() + piece[3].y()) / 8);
        const auto ahead = piece_point(piece, at_0_6), behind = piece_point(piece, at_0_4);
        draw_arrow_head(canvas, middle,
                        vector_angle(double(ahead[0] - behind[0]) * sign, -double(ahead[1] - behind[1]) * sign));
    }
}

} // namespace

double vector_angle(double dx, double dy) {
    constexpr double pi = std::numbers::pi;
    // A vertical vector is settled here, before the division by dx.
    if (std::abs(dx) < 1e-100) {
        if (std::abs(dy) < 1e-100) return 0;
        return dy > 0 ? pi / 2 : 3 * pi / 2;
    }
    // atan covers the right half plane alone, so a negative dx adds π and a result still below
    // zero adds 2π: (-1, -1) gives π/4 + π = 5π/4, and (1, -1) gives -π/4 + 2π = 7π/4.
    double angle = std::atan(dy / dx);
    if (dx < 0) angle += pi;
    if (angle < 0) angle += 2 * pi;
    return angle;
}

std::vector<QPoint> bezier_control_points(QPoint first, std::span<const Point> bends, QPoint second) {
    std::vector<QPoint> points;
    points.reserve(bends.size() + 4);
    points.push_back(first);
    for (const Point bend : bends) points.push_back(qpoint(bend));
    // No bends give first, second, second, second; one bend gives first, bend, bend, second; two
    // bends need no padding. Three bends start over with two extra copies of the second end, seven
    // points in all.
    switch ((bends.size() + 1) % 3) {
    case 1:
        points.push_back(second);
        points.push_back(second);
        break;
    case 2: points.push_back(points.back()); break;
    default: break;
    }
    points.push_back(second);
    return points;
}

// A NaN current fails both comparisons and counts as no current.
int current_sign(double current) {
    if (current > 1e-8) return 1;
    if (current < -1e-8) return -1;
    return 0;
}

// The positions are copies taken now, so an object built before a component moved still answers
// with the old places.
TerminalPositions::TerminalPositions(const Experiment& experiment, View view) {
    for (const Component& component : experiment.components)
        for (const Terminal& t : terminals(component, view)) add(t.id, t.position);
    for (const DoubleThrowSwitch& sw : experiment.double_throw_switches)
        for (const Terminal& t : terminals(sw, view)) add(t.id, t.position);
    for (const Relay& relay : experiment.relays)
        for (const Terminal& t : terminals(relay, view)) add(t.id, t.position);
    for (const Rheostat& rheostat : experiment.rheostats)
        for (const Terminal& t : terminals(rheostat, view)) add(t.id, t.position);
    for (const PointerMeter& meter : experiment.voltmeters)
        for (const Terminal& t : terminals(meter, Kind::pointer_voltmeter, view)) add(t.id, t.position);
    for (const PointerMeter& meter : experiment.ammeters)
        for (const Terminal& t : terminals(meter, Kind::pointer_ammeter, view)) add(t.id, t.position);
}

// Id 0 is never stored, so a wire end with id 0 finds nothing and draw_wire refuses the wire.
std::optional<Point> TerminalPositions::find(ConnectionId id) const {
    const auto found = positions_.find(id);
    if (found == positions_.end()) return std::nullopt;
    return found->second;
}

std::vector<Rect> wire_cover(const Wire& wire, Point first, Point second) {
    // The arrow heads reach 12 px from a point on the wire, the bend dots 3 px; the pen and its
    // antialiased edge 2 px more.
    constexpr int margin = 14;
    std::vector<Rect> cover;
    // Rounds outwards before adding the margin: a box around the single point (10, 10) runs from
    // -4 to 25.
    const auto add = [&cover](double left, double top, double right, double bottom) {
        cover.push_back({static_cast<int>(std::floor(left)) - margin, static_cast<int>(std::floor(top)) - margin,
                         static_cast<int>(std::ceil(right)) + margin + 1,
                         static_cast<int>(std::ceil(bottom)) + margin + 1});
    };
    if (wire.shape != Wire::Shape::curved) {
        Point from = first;
        // Continues from the end of the previous call, so the bends must be passed in order and
        // the second end last.
        const auto segment_to = [&](Point to) {
            add(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y));
            from = to;
        };
        for (const Point bend : wire.points) segment_to(bend);
        segment_to(second);
        return cover;
    }
    // Each cubic piece in eight parts; a part lies inside the hull of its own control points.
    constexpr int parts = 8;
    const std::vector<QPoint> controls = bezier_control_points(qpoint(first), wire.points, qpoint(second));
    for (std::size_t i = 0; i + 3 < controls.size(); i += 3) {
        const QPointF p0 = controls[i], p1 = controls[i + 1], p2 = controls[i + 2], p3 = controls[i + 3];
        const auto at = [&](double t) {
            const double u = 1 - t;
            return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
        };
        // The derivative of the piece at t, needed for the inner control points of its parts.
        const auto slope = [&](double t) {
            const double u = 1 - t;
            return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
        };
        for (int k = 0; k < parts; ++k) {
            const double a = double(k) / parts, b = double(k + 1) / parts, third = (b - a) / 3;
            // A cubic's stretch from a to b is itself a cubic whose inner control points lie a
            // third of the interval along the tangents at both ends; with eight parts, `third` is
            // 1/24. The box around these four points therefore holds the stretch, and fits closer
            // than one around the whole piece's controls.
            const QPointF q[] = {at(a), at(a) + third * slope(a), at(b) - third * slope(b), at(b)};
            double left = q[0].x(), right = left, top = q[0].y(), bottom = top;
            for (const QPointF& c : q) {
                left = std::min(left, c.x());
                right = std::max(right, c.x());
                top = std::min(top, c.y());
                bottom = std::max(bottom, c.y());
            }
            add(left, top, right, bottom);
        }
    }
    return cover;
}

// `terminals` must have been built for the view being drawn. Both refusals come before the first
// canvas call, so false leaves the canvas and its pen untouched.
bool draw_wire(paint::Canvas& canvas, const Wire& wire, bool selected, bool show_direction,
               const TerminalPositions& terminals) {
    if (!wire.drawn()) return false;
    const auto first = terminals.find(wire.end_id[0]), second = terminals.find(wire.end_id[1]);
    if (!first || !second) return false;
    canvas.set_pen({selected ? base::colours::red : wire.colour, 2, paint::PenStyle::solid});
    // Sign 0 suppresses the heads, whether the display is off or the current is too small.
    const int sign = show_direction ? current_sign(wire.current) : 0;
    std::vector<QPoint> points;
    if (wire.shape == Wire::Shape::curved) {
        points = bezier_control_points(qpoint(*first), wire.points, qpoint(*second));
        draw_curved_wire(canvas, points, sign);
    } else {
        points.reserve(wire.points.size() + 2);
        points.push_back(qpoint(*first));
        for (const Point bend : wire.points) points.push_back(qpoint(bend));
        points.push_back(qpoint(*second));
        draw_straight_wire(canvas, points, sign);
    }
    if (!wire.points.empty()) {
        canvas.set_pen({selected ? base::colours::red : bend_mark_colour, 6, paint::PenStyle::solid});
        // A line of no length leaves a dot as wide as the pen.
        for (const Point bend : wire.points) canvas.line(bend.x, bend.y, bend.x, bend.y);
    }
    // Restores the width alone; the colour stays that of the last stroke.
    canvas.set_pen_width(2);
    return true;
}

} // namespace circuit
