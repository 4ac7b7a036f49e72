/*
 * Moves a dropped ball onto the surfaces and tracks near it by changing its initial position.
 * Planks and inclines are tried first, then straight tracks, then arcs. Each step reads the
 * position the step before it left, so the order affects the result. A candidate must lie less
 * than 1.5 radii away, after which the ball is projected onto its line or circle and, unless it is
 * to be threaded, set off by about one radius.
 */
#include "mechanics/editor/canvas/ball_settling.h"

#include "mechanics/model/geometry.h"
#include "mechanics/model/table_upkeep.h"
#include "mechanics/render/draw_context.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tiny_angle = 1e-20;

struct Segment {
    Vec2 a, b;
};

/// The top surface of a plank or incline, at its initial position.
Segment top_surface(const Body& s) {
    const double x = s.x0, y = s.y0, w = s.length, h = s.height;
    if (s.kind == BodyKind::plank) return {{x - w / 2, y + h / 2}, {x + w / 2, y + h / 2}};
    // The position is the centroid of a right triangle, which is where the thirds come from. With
    // w = h = 3 at the origin and side 0, the slope runs from (-2, -1) to (1, 2), and the right
    // angle is at (1, -1).
    if (s.incline_side == 0) return {{x - 2 * w / 3, y - h / 3}, {x + w / 3, y + 2 * h / 3}};
    return {{x - w / 3, y + 2 * h / 3}, {x + 2 * w / 3, y - h / 3}};
}

/// Within the extent of the segment along either axis, and not further from it than the radius.
bool in_extent(Vec2 p, double r, Segment s) {
    const auto [lo_x, hi_x] = std::minmax(s.a.x, s.b.x);
    const auto [lo_y, hi_y] = std::minmax(s.a.y, s.b.y);
    const bool along = (lo_x <= p.x && p.x <= hi_x) || (lo_y <= p.y && p.y <= hi_y);
    if (!along) return false;
    // An axis along which the segment has no extent is not tested, so a centre far above a level
    // segment passes here. The callers' own distance test turns it down.
    if (s.a.y != s.b.y && !(p.y - r <= hi_y && p.y + r >= lo_y)) return false;
    if (s.a.x != s.b.x && !(p.x - r <= hi_x && p.x + r >= lo_x)) return false;
    return true;
}

// Horizontal means an angle of 0 or pi. The tolerance near 0 is needed because settle_on_support
// gets a minute nonzero angle for a level top.
bool level(double angle) { return std::fabs(angle) < tiny_angle || std::fabs(angle - pi) < tiny_angle; }
bool upright(double angle) {
    return std::fabs(std::fabs(angle) - pi / 2) < tiny_angle || std::fabs(std::fabs(angle) - 3 * pi / 2) < tiny_angle;
}

/// The ball touching the line at its foot `f`, on the side where it is, or along the line's normal
/// when its centre lies on the line.
Vec2 touching(Vec2 p, Vec2 f, double r, double angle) {
    const double l = distance(p, f);
    // The offset is stretched to just over one radius, so the ball ends a hair clear of the line.
    // A centre 0.5 from its foot with radius 1 is moved to 1.0000001. At almost no distance the
    // offset has no usable direction, hence the normal below.
    if (l > 1e-12) return f + (p - f) * (1.0000001 * r / l);
    return f + Vec2{std::cos(angle + pi / 2), std::sin(angle + pi / 2)} * (1.0000001 * r);
}

/// A difference below 1e-70 in magnitude taken as 1e-70, as the surface line is formed.
double guarded(double d) { return std::fabs(d) < 1e-70 ? 1e-70 : d; }

void settle_on_support(Body& ball, const Body& support) {
    const Segment s = top_surface(support);
    const double r = ball.radius;
    const Vec2 p{ball.x0, ball.y0};
    const double dx = guarded(s.a.x - s.b.x);
    const double dy = guarded(s.a.y - s.b.y);
    // The surface becomes the line x + b*y + c = 0; ends (0, 0) and (4, 4) give b = -1 and c = 0.
    // For a level top of width 4, dy is taken as 1e-70, so b is 4e70, whose square still fits a
    // double, and n is about -2.5e-71, which level() accepts.
    const double b = -dx / dy;
    const double c = ((s.a.y - s.b.y) / dx * s.a.x - s.a.y) * b;
    const double n = std::atan(-1 / b);
    if (!in_extent(p, r, s) || !(std::fabs(p.x + b * p.y + c) / std::sqrt(1 + b * b) < 1.5 * r)) return;
    if (level(n)) {
        // The side is chosen by the centre, and a centre exactly at the surface counts as above.
        // With the surface at 2 and radius 1, a centre at 2.3 goes to 3 and one at 1.8 goes to 1.
        ball.y0 = p.y >= s.a.y ? s.a.y + r : s.a.y - r;
    } else if (upright(n)) {
        ball.x0 = p.x >= s.a.x ? s.a.x + r : s.a.x - r;
    } else {
        // This is the foot of the perpendicular from the centre. With b = -1, c = 0 and the centre
        // at (0, 2), fx is 1 and the foot is (1, 1).
        const double fx = (b * b * p.x - b * p.y - c) / (b * b + 1);
        const Vec2 to = touching(p, {fx, p.y + b * (fx - p.x)}, r, n);
        ball.x0 = to.x;
        ball.y0 = to.y;
    }
}

// The track's a and b must not both be zero, or the norm would be zero; settle_ball stops at such
// a row before calling this.
bool near_track(const Body& ball, const StraightTrack& t) {
    const Vec2 p{ball.x0, ball.y0};
    const double norm = std::sqrt(t.a * t.a + t.b * t.b);
    return in_extent(p, ball.radius, {{t.x1, t.y1}, {t.x2, t.y2}}) &&
           std::fabs(t.a * p.x + t.b * p.y + t.c) / norm < 1.5 * ball.radius;
}

void place_on_track(Body& ball, const StraightTrack& t, TrackPlacement how) {
    if (how == TrackPlacement::custom) return;
    const double r = ball.radius;
    const Vec2 p{ball.x0, ball.y0};
    if (level(t.angle)) {
        ball.y0 = how == TrackPlacement::threaded ? t.y1 : (p.y >= t.y1 ? t.y1 + r : t.y1 - r);
        return;
    }
    if (upright(t.angle)) {
        ball.x0 = how == TrackPlacement::threaded ? t.x1 : (p.x >= t.x1 ? t.x1 + r : t.x1 - r);
        return;
    }
    // These formulas divide by t.a, which is zero for a horizontal line, so level tracks must have
    // returned above. That relies on t.angle agreeing with the line's coefficients.
    const double fx = (t.b * t.b / t.a * p.x - t.b * p.y - t.c) / (t.a + t.b * t.b / t.a);
    const Vec2 foot{fx, p.y + (t.b / t.a) * (fx - p.x)};
    const Vec2 to = how == TrackPlacement::threaded ? foot : touching(p, foot, r, t.angle);
    ball.x0 = to.x;
    ball.y0 = to.y;
}

/// Whether direction `t` (in [0, 2π)) lies within the arc's angles, which may start below 0.
bool within_arc(const ArcTrack& arc, double t) {
    // Trying the direction a full turn either way covers arcs that start below 0. For an arc from
    // -pi/2 to pi/2, a direction of 7*pi/4 matches as -pi/4.
    for (double turn : {-2 * pi, 0.0, 2 * pi}) {
        if (arc.start_angle <= t + turn && t + turn <= arc.end_angle) return true;
    }
    return false;
}

// The ball moves only along its own radius from the arc's centre: the direction t is kept and d
// replaces the distance. On an arc of radius 5, a ball of radius 1 at distance 4.2 goes to just
// under 4, and one at 5.6 goes to 6. A centre on the track itself goes to the inner side. The
// question is asked only once the ball is known to be in reach.
void settle_on_arc(Body& ball, const ArcTrack& arc, const AskTrackPlacement& ask) {
    const double r = ball.radius;
    const Vec2 centre{arc.centre_x, arc.centre_y};
    const Vec2 from_centre = Vec2{ball.x0, ball.y0} - centre;
    const double o = length(from_centre);
    const double t = direction_angle(from_centre.x, from_centre.y);
    if (!(std::fabs(o - arc.radius) < 1.5 * r) || !within_arc(arc, t)) return;
    const TrackPlacement how = ask();
    if (how == TrackPlacement::custom) return;
    double d = arc.radius;
    if (how == TrackPlacement::against) {
        if (std::fabs(o - arc.radius) < 1e-12) {
            d = arc.radius - r;
        } else if (o < arc.radius) {
            d = (arc.radius - r) * 0.999999999;
        } else {
            d = arc.radius + r;
        }
    }
    ball.x0 = centre.x + d * std::cos(t);
    ball.y0 = centre.y + d * std::sin(t);
}

} // namespace

void settle_ball(Experiment& e, int slot, const AskTrackPlacement& ask) {
    const int bodies = bodies_in_use(e);
    if (slot < 0 || slot >= bodies) return;
    Body& ball = e.bodies[static_cast<std::size_t>(slot)];
    if (ball.kind != BodyKind::ball) return;
    for (int i = 0; i < bodies; ++i) {
        const Body& support = e.bodies[static_cast<std::size_t>(i)];
        if (support.kind == BodyKind::plank || support.kind == BodyKind::incline) settle_on_support(ball, support);
    }
    const int tracks = rows_in_use(e.fields.straight_tracks, field_kind_capacity);
    for (int i = 0; i < tracks; ++i) {
        const StraightTrack& track = e.fields.straight_tracks[static_cast<std::size_t>(i)];
        // The first row with no line direction ends the scan, even if later rows are filled.
        if (track.a == 0 && track.b == 0) break;
        if (near_track(ball, track)) {
            place_on_track(ball, track, ask());
            // The first track in reach ends the settling whatever the answer, so arcs are not
            // considered even after "custom".
            return;
        }
    }
    const int arcs = rows_in_use(e.fields.arc_tracks, field_kind_capacity);
    for (int i = 0; i < arcs; ++i) {
        const ArcTrack& arc = e.fields.arc_tracks[static_cast<std::size_t>(i)];
        if (arc.radius == 0) break;
        settle_on_arc(ball, arc, ask);
    }
}

} // namespace mechanics
