// Arc tracks. A ball that touches an arc at its contact search is threaded on it and runs along it
// with normal force and friction, never flying off; it leaves only past an end. A ball that comes to
// touch another arc through the position update bounces off it.

#include "mechanics/model/geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double touch_margin = 1e-9; // relative to the ball's radius, as for straight tracks

/// Where a ball stands on an arc's circle: φ from the centre to the ball, the tangent direction τ,
/// and the unit tangent t and inward normal n.
struct ArcFrame {
    double distance = 0; // m, ball centre from the arc's centre
    double phi = 0;
    double tau = 0;
    Vec2 tangent{};
    Vec2 inward{};
};

ArcFrame arc_frame(const ArcTrack& arc, const Body& b) {
    ArcFrame f;
    const Vec2 d{b.x - arc.centre_x, b.y - arc.centre_y};
    f.distance = length(d);
    f.phi = heading_angle(d.x, d.y);
    f.tau = f.phi + pi / 2;
    if (f.tau >= 2 * pi) f.tau -= 2 * pi;
    const Vec2 outward = heading_unit(d); // (cos φ, sin φ)
    f.tangent = perpendicular(outward);
    f.inward = -outward;
    return f;
}

bool within_angles(const ArcTrack& arc, double phi) {
    return (arc.start_angle <= phi && phi <= arc.end_angle) ||
           (arc.start_angle + 2 * pi <= phi && phi <= arc.end_angle + 2 * pi);
}

/// A ball as the arc tests meet it: its centre, and how near the centre must come to an arc's circle
/// for the ball to touch it. Found once for the scan over all arcs.
struct Disc {
    double x = 0, y = 0;
    double reach = 0; // m
};

Disc disc_of(const Body& b) { return {b.x, b.y, b.radius * (1 + touch_margin)}; }

inline bool touches_arc(const ArcTrack& arc, const Disc& ball) {
    const double dx = ball.x - arc.centre_x;
    const double dy = ball.y - arc.centre_y;
    // |R − d| ≤ reach, without the square root for the many balls far from the circle.
    const double d2 = dx * dx + dy * dy;
    const double outer = arc.radius + ball.reach;
    const double inner = arc.radius - ball.reach;
    if (!(d2 <= outer * outer) || (inner > 0 && d2 < inner * inner)) return false;
    return within_angles(arc, heading_angle(dx, dy));
}

bool level_tangent(double tau) { return std::fabs(tau) < 1e-20 || std::fabs(tau - pi) < 1e-20; }
bool upright_tangent(double tau) { return std::fabs(tau - pi / 2) < 1e-20 || std::fabs(tau - 3 * pi / 2) < 1e-20; }

const ArcTrack& arc_row(const Step& step, int row) {
    return step.experiment.fields.arc_tracks[static_cast<std::size_t>(row)];
}

} // namespace

bool on_arc_track(Step& step, int i) {
    const Disc ball = disc_of(step.body(i));
    for (const int row : step.scene.arc_tracks.active) {
        if (touches_arc(arc_row(step, row), ball)) return true;
    }
    return false;
}

bool arc_track_tangent(Step& step, int i, Vec2& tangent, Vec2& centre) {
    const Disc ball = disc_of(step.body(i));
    for (const int row : step.scene.arc_tracks.active) {
        const ArcTrack& arc = arc_row(step, row);
        if (!touches_arc(arc, ball)) continue;
        // The frame's tangent, without the angle the frame finds as well.
        centre = {arc.centre_x, arc.centre_y};
        tangent = perpendicular(heading_unit(Vec2{ball.x - arc.centre_x, ball.y - arc.centre_y}));
        return true;
    }
    return false;
}

void find_arc_contact(Step& step, int i) {
    step.scratch.arc_contact = false;
    const Disc ball = disc_of(step.body(i));
    for (const int row : step.scene.arc_tracks.active) {
        const ArcTrack& arc = arc_row(step, row);
        if (!touches_arc(arc, ball)) continue;
        step.scratch.arc_contact = true;
        step.scratch.arc_contact_index = row;
        step.scratch.arc_contact_distance = arc_frame(arc, step.body(i)).distance;
        return;
    }
}

void arc_track_forces(Step& step, int i) {
    if (!step.scratch.arc_contact) return;
    const int row = step.scratch.arc_contact_index;
    const ArcTrack& arc = arc_row(step, row);
    Body& b = step.body(i);
    ForceBreakdown& forces = step.forces(i);
    const ArcFrame frame = arc_frame(arc, b);
    const Vec2 t = frame.tangent;
    step.scratch.arc_force_tangent = t;
    const Vec2 f0 = total_force(b);
    const double along = dot(velocity(b), t);
    // The part of the inward force that the circular motion does not take up.
    const double surplus = dot(f0, frame.inward) - b.working_mass * along * along / arc.radius;
    const Vec2 support = frame.inward * -surplus;
    forces.arc_tracks[static_cast<std::size_t>(row)] = support;
    forces.resultant += support;
    const double f = std::fabs(surplus * arc.friction);
    const double f_static = std::fabs(surplus * arc.static_friction);
    if (std::fabs(along) >= 1e-10) {
        const double fx = std::fabs(t.x) * f;
        const double fy = std::fabs(t.y) * f;
        if (b.vx > 1e-10) forces.friction.x = -fx;
        if (b.vx < -1e-10) forces.friction.x = fx;
        if (b.vy > 1e-10) forces.friction.y = -fy;
        if (b.vy < -1e-10) forces.friction.y = fy;
        forces.friction_angle = frame.tau;
        forces.friction_state = FrictionState::resolved;
        if (b.vx > 0) b.total_fx -= fx;
        if (b.vx < 0) b.total_fx += fx;
        if (b.vy > 0) b.total_fy -= fy;
        if (b.vy < 0) b.total_fy += fy;
        // Also without friction: a ball turning back on an arc is held for one step at its turning point.
        const bool would_reverse = along * (along + dot(total_force(b), t) / b.working_mass * step.dt) < -1e-100;
        if (would_reverse && !is_held_by_link(step, i)) {
            set_total_force(b, f0 - t * dot(f0, t));
            set_velocity(b, {});
            step.scratch.stopped_by_drag = true;
            forces.friction_state = FrictionState::held;
        }
    } else {
        forces.friction_state = FrictionState::held;
        const double pull = dot(f0, t);
        const double held = toward_zero(pull, std::max(f, f_static));
        set_total_force(b, f0 - t * (pull - held));
    }
}

void arc_track_velocity(Step& step, int i) {
    if (!step.scratch.arc_contact) return;
    Body& b = step.body(i);
    // A ball stopped in this step (at its turning point, or by a drag) stays exactly at rest.
    if (step.scratch.stopped_by_drag && b.vx == 0 && b.vy == 0) return;
    const ArcFrame frame = arc_frame(arc_row(step, step.scratch.arc_contact_index), b);
    if (level_tangent(frame.tau)) {
        b.vy = 0;
        return;
    }
    if (upright_tangent(frame.tau)) {
        b.vx = 0;
        return;
    }
    // A velocity already along the tangent keeps its speed exactly.
    const double off = direction_angle(b.vx, b.vy) - frame.tau;
    const double speed = std::sqrt(b.vx * b.vx + b.vy * b.vy);
    if (step.scratch.corrector && step.scratch.midway_taken) {
        set_velocity(b, frame.tangent * dot(velocity(b), frame.tangent)); // a string or rod took the change
    } else if (std::fabs(off) < 1.8e-6 || std::fabs(std::fabs(off) - 2 * pi) < 1.8e-6) {
        set_velocity(b, frame.tangent * speed);
    } else if (std::fabs(std::fabs(off) - pi) < 1.8e-6) {
        set_velocity(b, unit_at(frame.tau + pi) * speed);
    } else {
        // The velocity the ball began the sub-step with lies along the tangent where it stands; what the
        // forces added is taken along the tangent midway to where they were found. In the first pass
        // that is the same tangent; in the corrector the forces of the second pass were found farther
        // on, and taking their sum along the tangent of the start alone would feed energy into every
        // swing in a bowl.
        const Vec2 start_v{b.step_vx, b.step_vy};
        const Vec2 midway = direction_unit(frame.tangent + step.scratch.arc_force_tangent);
        const double speed_along = dot(start_v, frame.tangent) + dot(velocity(b) - start_v, midway);
        set_velocity(b, frame.tangent * speed_along);
    }
}

void bounce_off_arcs(Step& step, int i) {
    Body& b = step.body(i);
    const double e = restitution(b);
    Disc ball = disc_of(b);
    for (const int row : step.scene.arc_tracks.active) {
        if (step.scratch.arc_contact && row == step.scratch.arc_contact_index) continue;
        const ArcTrack& arc = arc_row(step, row);
        if (!touches_arc(arc, ball)) continue;
        const ArcFrame frame = arc_frame(arc, b);
        // The ball goes back across the arc as far as the step moved it, by the mean of its start and
        // end velocities: by the end velocity alone, a ball slowing on its way in would be left a
        // little nearer than it began, touching, and be threaded on the arc.
        const Vec2 moved = (velocity(b) + Vec2{b.step_vx, b.step_vy}) * (step.dt / 2);
        if (level_tangent(frame.tau)) {
            b.y -= moved.y;
            b.vy = -b.step_vy * e;
        } else if (upright_tangent(frame.tau)) {
            b.x -= moved.x;
            b.vx = -b.step_vx * e;
        } else {
            const Vec2 v = velocity(b);
            const Vec2 n = frame.inward;
            set_position(b, position(b) - n * dot(moved, n));
            // Reversed normal speed of the sub-step's start, current tangential part (as on straight surfaces).
            const Vec2 start_v{b.step_vx, b.step_vy};
            set_velocity(b, frame.tangent * dot(v, frame.tangent) - n * (e * dot(start_v, n)));
        }
        ball = disc_of(b); // the bounce moved it
    }
}

void arc_track_position(Step& step, int i) {
    if (!step.scratch.arc_contact) return;
    const ArcTrack& arc = arc_row(step, step.scratch.arc_contact_index);
    Body& b = step.body(i);
    const auto clipped = [](double d) { return d > 1e70 ? 0.0 : d; };
    const Vec2 d{clipped(b.x - arc.centre_x), clipped(b.y - arc.centre_y)};
    if (std::fabs(arc.radius - length(d)) > b.radius * (1 + touch_margin)) return;
    // The ball keeps the distance from the centre that it had at the force stage.
    const double keep = step.scratch.arc_contact_distance;
    const double phi = heading_angle(d.x, d.y);
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    // At the exact top or bottom, or the exact side, the velocity rule has made the velocity level or
    // upright, along the tangent there; it stays as it is.
    if (std::fabs(c) < 1e-12) {
        b.y = arc.centre_y + keep * s;
        return;
    }
    if (std::fabs(s) < 1e-12) {
        b.x = arc.centre_x + keep * c;
        return;
    }
    b.x = arc.centre_x + keep * c;
    b.y = arc.centre_y + keep * s;
    // Elsewhere its velocity turns with it about the centre, so that a ball running along the arc keeps
    // its speed into the next pass rather than losing the part across the new tangent.
    if (step.scratch.corrector) {
        if (step.scratch.swing_turned) return;
        step.scratch.swing_turned = true;
    }
    const Vec2 from = heading_unit(Vec2{b.step_x - arc.centre_x, b.step_y - arc.centre_y});
    const Vec2 to = heading_unit(Vec2{b.x - arc.centre_x, b.y - arc.centre_y});
    set_velocity(b, turned(velocity(b), from, to));
}

} // namespace mechanics
