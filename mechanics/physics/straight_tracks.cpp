// Straight tracks and the faces of planks and inclines. A ball that touches one at its contact search
// runs along it like a bead on a wire, with normal force and friction (tracks only); a ball that comes
// to touch another one through the position update bounces off it.

#include "mechanics/physics/step.h"
#include "mechanics/physics/surfaces.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mechanics {

namespace {

bool leaving_horizontal(const Surface& s, const Body& b) {
    return (b.y - 0.99 * b.radius > s.y1 && b.vy > 0) || (b.y + 0.99 * b.radius < s.y1 && b.vy < 0);
}

bool leaving_vertical(const Surface& s, const Body& b) {
    return (b.x - 0.99 * b.radius > s.x1 && b.vx > 0) || (b.x + 0.99 * b.radius < s.x1 && b.vx < 0);
}

/// The velocity of the contact surface: a plank or an incline moves along the ground; a track stands.
Vec2 contact_surface_velocity_of(Step& step) {
    if (step.scratch.contact_surface == ContactSurface::track) return {};
    return {step.body(step.scratch.contact_index).vx, 0};
}

Surface contact_surface_of(Step& step) {
    const int index = step.scratch.contact_index;
    if (step.scratch.contact_surface == ContactSurface::track)
        return step.scene.tracks[static_cast<std::size_t>(index)];
    return support_face(step.body(index));
}

bool is_contact(const Step& step, ContactSurface kind, int index) {
    const ContactSurface contact = step.scratch.contact_surface;
    if (kind == ContactSurface::track) return contact == ContactSurface::track && step.scratch.contact_index == index;
    return (contact == ContactSurface::plank || contact == ContactSurface::incline) &&
           step.scratch.contact_index == index;
}

/// Calls `act` with every surface the ball touches other than its contact surface, and the slot of the
/// plank or incline it is the face of (−1 for a track): enabled tracks in row order, then the faces of
/// planks and inclines (enabled or not) in slot order, each where it will stand at the step's end.
/// Each surface is tested where the ball stands after the surfaces before it acted on it.
template <class Act>
void for_each_other_surface(Step& step, int i, Act act) {
    const Body& b = step.body(i);
    const double r = b.radius;
    Vec2 p = position(b);
    const Surface* tracks = step.scene.tracks.data();
    for (const int row : step.scene.straight_tracks.active) {
        if (is_contact(step, ContactSurface::track, row) || !touches(tracks[row], p, r)) continue;
        act(tracks[row], -1);
        p = position(b);
    }
    for (const int slot : step.scene.supports) {
        if (is_contact(step, ContactSurface::plank, slot)) continue;
        // Where the face will stand once its plank or incline has taken its step, after the ball's: a
        // face coming at the ball would otherwise reach it unseen, and thread it instead of bouncing it.
        const Body& support = step.body(slot);
        const Surface s = support_face(support, support.vx * step.dt);
        if (!touches(s, p, r)) continue;
        act(s, slot);
        p = position(b);
    }
}

/// A level or an upright track: the ball runs along one axis and is pressed across it.
struct TrackAxis {
    double Body::*speed;        // along the track
    double Body::*force_along;  // total force along it
    double Body::*force_across; // total force into it
    double Vec2::*along;
    double Vec2::*across;
    double angle; // rad, of the track
    bool (*leaving)(const Surface&, const Body&);
};

constexpr TrackAxis level_track{&Body::vx, &Body::total_fx, &Body::total_fy, &Vec2::x, &Vec2::y, 0, leaving_horizontal};
constexpr TrackAxis upright_track{&Body::vy, &Body::total_fy,      &Body::total_fx, &Vec2::y,
                                  &Vec2::x,  std::numbers::pi / 2, leaving_vertical};

void straight_track_forces_on_axis(Step& step, int i, const Surface& s, double u, double u0, int row,
                                   const TrackAxis& axis) {
    Body& b = step.body(i);
    ForceBreakdown& forces = step.forces(i);
    if (axis.leaving(s, b)) return;
    double& v = b.*axis.speed;
    double& pull = b.*axis.force_along;
    const double press = b.*axis.force_across;
    const double f = std::fabs(press * u);
    if (v > 0) forces.friction.*axis.along = -f;
    if (v < 0) forces.friction.*axis.along = f;
    forces.friction.*axis.across = 0;
    forces.friction_angle = axis.angle;
    forces.friction_state = FrictionState::resolved;
    forces.resultant.*axis.across -= press;
    forces.straight_tracks[static_cast<std::size_t>(row)].*axis.across = -press;
    if (std::fabs(v) >= 1e-10) {
        if (v > 0) pull -= f;
        if (v < 0) pull += f;
        const bool would_reverse = v * (v + pull / b.working_mass * step.dt) < -1e-100;
        if (would_reverse && u > 1e-10 && !is_held_by_link(step, i)) {
            pull = 0;
            v = 0;
            step.scratch.stopped_by_drag = true;
            forces.friction_state = FrictionState::held;
        }
    } else {
        forces.friction_state = FrictionState::held;
        pull = toward_zero(pull, std::max(f, std::fabs(press * u0)));
    }
}

void straight_track_forces_sloped(Step& step, int i, const Surface& s, double u, double u0, int row) {
    Body& b = step.body(i);
    ForceBreakdown& forces = step.forces(i);
    const Vec2 f0 = total_force(b);
    const Vec2 t = s.tangent;
    const double across = dot(f0, s.normal);
    const Vec2 normal_force = s.normal * -across;
    forces.straight_tracks[static_cast<std::size_t>(row)] = normal_force;
    forces.resultant += normal_force;
    const double f = std::fabs(across * u);
    const double fx = std::fabs(t.x) * f;
    const double fy = std::fabs(t.y) * f;
    if (b.vx > 1e-10) forces.friction.x = -fx;
    if (b.vx < -1e-10) forces.friction.x = fx;
    if (b.vy > 1e-10) forces.friction.y = -fy;
    if (b.vy < -1e-10) forces.friction.y = fy;
    forces.friction_angle = s.angle;
    forces.friction_state = FrictionState::resolved;
    const double along = dot(velocity(b), t);
    if (std::fabs(along) >= 1e-10) {
        if (b.vx > 0) b.total_fx -= fx;
        if (b.vx < 0) b.total_fx += fx;
        if (b.vy > 0) b.total_fy -= fy;
        if (b.vy < 0) b.total_fy += fy;
        const bool would_reverse = along * (along + dot(total_force(b), t) / b.working_mass * step.dt) < -1e-100;
        if (would_reverse && u > 1e-10 && !is_held_by_link(step, i)) {
            set_total_force(b, f0 - t * dot(f0, t));
            set_velocity(b, {});
            step.scratch.stopped_by_drag = true;
            forces.friction_state = FrictionState::held;
        }
    } else {
        forces.friction_state = FrictionState::held;
        const double pull = dot(f0, t);
        const double held = toward_zero(pull, std::max(f, std::fabs(across * u0)));
        set_total_force(b, f0 - t * (pull - held));
    }
}

/// Whether a ball that runs on its contact surface began the sub-step moving away from the line of
/// another surface `s`, on its own side of it. Such a ball may overlap the other surface, pressed into
/// it by the one it runs on (a ball on a plank's top that an incline's slope came down onto), and is
/// neither bounced nor pushed off it: turned back, its motion would be sent into the surface, and the
/// slope holding it would set it at its distance from the slope again, higher than that motion took
/// it, with energy from nothing. A ball on no surface is bounced whatever its motion: one resting at a
/// plank's end, past the top its contact search finds but on the one its bounce finds, stands there by
/// bouncing a step's fall each step; let fall into the top, it would be bounced back to where it began
/// and pushed off by its reflected speed, higher than it began.
bool threaded_and_parting(const Step& step, const Body& b, const Surface& s) {
    if (step.scratch.contact_surface == ContactSurface::none) return false;
    const double side = dot(Vec2{b.step_x - s.x1, b.step_y - s.y1}, s.normal);
    return side * dot(Vec2{b.step_vx, b.step_vy}, s.normal) > 0;
}

/// The ball goes back across the surface by what its step moved it across: the reflected speed is that
/// of the step's start, so is the place it leaves from, and a bounce gives it no height its speed did
/// not pay for.
void bounce(Body& b, const Surface& s) {
    const double e = restitution(b);
    switch (s.shape) {
    case SurfaceShape::horizontal:
        b.y = b.step_y;
        b.vy = -b.step_vy * e;
        break;
    case SurfaceShape::vertical:
        b.x = b.step_x;
        b.vx = -b.step_vx * e;
        break;
    case SurfaceShape::sloped: {
        const Vec2 v = velocity(b);
        set_position(b, position(b) - s.normal * dot(position(b) - Vec2{b.step_x, b.step_y}, s.normal));
        // The normal speed of the sub-step's start is reversed; the tangential part is the current
        // one, so that a ball resting on a slope keeps the speed it gains along it.
        const Vec2 start_v{b.step_vx, b.step_vy};
        set_velocity(b, s.tangent * dot(v, s.tangent) - s.normal * (e * dot(start_v, s.normal)));
        break;
    }
    }
}

/// How a free incline moving at `vx` gives way along the ground to a ball's push along the slope's
/// outward normal `n`: its change of speed per unit of impulse, and the impulse after which that no
/// longer holds because the floor's friction, which opposes the way it moves, has stopped it. From
/// rest the push moves it only while it beats the friction on the load that the push adds.
struct InclineGive {
    double per_impulse = 0;                                // m/s per N·s
    double room = std::numeric_limits<double>::infinity(); // N·s
};

InclineGive incline_give(const Body& incline, double M, Vec2 n, double vx) {
    double sense = vx > 0 ? 1.0 : -1.0;
    if (vx == 0) {
        if (std::fabs(n.x) <= incline.ground_friction * n.y) return {0};
        sense = n.x < 0 ? 1.0 : -1.0;
    }
    const double per = -slope_share_factor(incline, n, sense) / M;
    if (per * sense >= 0) return {per};
    return {per, -vx / per};
}

/// The impulse (N·s, along n) that a ball of mass m takes from the slope of a free incline of mass M,
/// and the incline's change of speed along the ground. The two meet at `towards` along n (negative
/// while they close). The push is followed as it grows: the floor's friction turns with the incline's
/// motion, or stops it, on the way. While the two close, the push takes work from their motion; as
/// they part it gives back the elasticity squared times that work. Parting at e times the meeting
/// speed instead would give energy that nothing paid for whenever the friction turned or gripped
/// within the push; with a friction that holds one way throughout, both are the same.
struct InclineBounce {
    double impulse = 0; // N·s
    double dv = 0;      // m/s
};

InclineBounce free_incline_bounce(const Body& incline, double M, double m, Vec2 n, double towards, double e) {
    double impulse = 0, vx = incline.vx, u = towards;
    double absorbed = 0, released = 0; // J
    for (int piece = 0; piece < 4; ++piece) {
        const InclineGive give = incline_give(incline, M, n, vx);
        const double c = 1 / m - n.x * give.per_impulse; // change of u per unit of impulse
        double room = give.room;
        const auto advance = [&](double s) {
            impulse += s;
            u += c * s;
            vx += give.per_impulse * s;
            room -= s;
        };
        // A push that friction lets grow without end and that never parts them has no answer: it
        // cannot arise with positive masses, for only a friction that stops the incline slows the parting.
        if (!(c > 0) && !std::isfinite(room)) break;
        while (room > 0) {
            if (u < 0 || (u == 0 && c < 0)) {
                const bool opens = c > 0 && -u / c <= room;
                const double s = opens ? -u / c : room;
                absorbed -= u * s + c * s * s / 2;
                advance(s);
                if (opens) u = 0;
                continue;
            }
            const double owed = std::max(e * e * absorbed - released, 0.0);
            double hit = 0; // the impulse at which the work owed is given back
            if (owed > 0) {
                const double root = u + std::sqrt(std::max(u * u + 2 * c * owed, 0.0));
                hit = u * u + 2 * c * owed >= 0 && root > 0 ? 2 * owed / root : std::numeric_limits<double>::infinity();
            }
            if (hit <= room) {
                advance(hit);
                return {impulse, vx - incline.vx};
            }
            // Only a friction that brakes the incline harder than the push drives it slows the parting.
            const bool closes = c < 0 && -u / c <= room;
            const double s = closes ? -u / c : room;
            released += u * s + c * s * s / 2;
            advance(s);
            if (closes) u = 0;
        }
        vx = 0; // the floor's friction stopped it
    }
    return {impulse, vx - incline.vx};
}

/// Off the slope of an incline the ball bounces as two bodies meet along the slope's normal, at the
/// sub-step's start, and the incline, free to move along the ground, takes its share of the push,
/// unless it is disabled; one that the floor's friction holds at rest takes it where the push beats
/// the grip on the load the push adds (incline_give). From there the ball flies the step
/// under the step's forces, which the slope no longer takes: the incline gains nothing from the ball's
/// weight, and the two part with no energy a bounce did not have. The share is given once, in the
/// corrector (the incline takes its own step after the ball); a disabled ball, put back every step,
/// gives none. The incline moves with the sliders held on it as the ball meets it, and they take its
/// share with it: one that then slips in its own step slips from there. Against a fixed slope the
/// start velocity's normal part is reflected.
void bounce_off_incline(Step& step, int ball, int slope, const Surface& s, bool share) {
    Body& b = step.body(ball);
    Body& incline = step.body(slope);
    const double e = restitution(b);
    const Vec2 n = s.normal; // out of the incline
    const Vec2 start_v{b.step_vx, b.step_vy};
    const bool free = incline.enable != 0 && incline.working_mass > 0;
    InclineBounce bounce{-(1 + e) * dot(start_v, n) * b.working_mass, 0};
    if (free) {
        // The incline and the sliders held on it meet the ball as one body, at the velocity of their
        // common momentum: one caught in this step may still differ from the incline by what its catch
        // hands over, and a bounce measured from the incline's own velocity would give that body the
        // difference's share of the push as energy from nothing.
        const double mass = carried_mass(step, slope);
        Body carrier = incline;
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(slope)]) {
            const Body& rider = step.body(p);
            if (rider.support_state == SupportState::held && mass > 0) {
                carrier.vx += rider.mass * (rider.step_vx - incline.step_vx) / mass;
            }
        }
        const double towards = dot(start_v - Vec2{carrier.vx, 0}, n);
        bounce = free_incline_bounce(carrier, mass, b.working_mass, n, towards, e);
    }
    const Vec2 kick = n * (bounce.impulse / b.working_mass);
    set_velocity(b, velocity(b) + kick);
    set_position(b, position(b) + kick * step.dt);
    if (share && free && b.enable != 0) {
        const double dv = bounce.dv;
        incline.vx += dv;
        incline.step_vx += dv;
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(slope)]) {
            Body& rider = step.body(p);
            if (rider.support_state != SupportState::held) continue;
            rider.vx += dv;
            rider.step_vx += dv;
        }
        if (dv != 0) rub_again_after_ball_strike(step, slope);
    }
}

void push_off(Body& b, const Surface& s, double dt) {
    switch (s.shape) {
    case SurfaceShape::horizontal: b.y += b.vy * dt; break;
    case SurfaceShape::vertical: b.x += b.vx * dt; break;
    case SurfaceShape::sloped: set_position(b, position(b) + s.normal * (dot(velocity(b), s.normal) * dt)); break;
    }
}

} // namespace

Surface support_face(const Body& support, double shift) {
    const double x = support.x + shift, y = support.y, w = support.length, h = support.height;
    if (support.kind == BodyKind::plank) return make_surface(x - w / 2, y + h / 2, x + w / 2, y + h / 2);
    if (support.incline_side == 0) return make_surface(x - 2 * w / 3, y - h / 3, x + w / 3, y + 2 * h / 3);
    return make_surface(x - w / 3, y + 2 * h / 3, x + 2 * w / 3, y - h / 3);
}

bool on_straight_track(Step& step, int i) {
    const Body& b = step.body(i);
    for (const int row : step.scene.straight_tracks.active) {
        if (touches(step.scene.tracks[static_cast<std::size_t>(row)], position(b), b.radius)) return true;
    }
    return false;
}

void find_contact_surface(Step& step, int i, bool first_pass) {
    StepScratch& scratch = step.scratch;
    scratch.contact_surface = ContactSurface::none;
    scratch.contact_index = 0;
    const int was_on = scratch.incline_face_of[static_cast<std::size_t>(i)];
    scratch.incline_face_of[static_cast<std::size_t>(i)] = -1;
    if (first_pass) scratch.bounced_off[static_cast<std::size_t>(i)] = -1;
    const Body& b = step.body(i);
    const Vec2 p = position(b);
    const double r = b.radius;
    const Surface* tracks = step.scene.tracks.data();
    for (const int row : step.scene.straight_tracks.active) {
        if (!touches(tracks[row], p, r)) continue;
        scratch.contact_surface = ContactSurface::track;
        scratch.contact_index = row;
        return;
    }
    for (const int slot : step.scene.supports) {
        const Body& support = step.body(slot);
        // The second pass runs after the ball has moved a step on, the incline not yet: a ball that ran
        // on its slope in the first pass is sought where the slope will stand (in the still scene's
        // step the ball is put back instead). One that bounced off a face in the first pass leaves it.
        if (!first_pass && slot == scratch.bounced_off[static_cast<std::size_t>(i)]) continue;
        const double ahead = !first_pass && step.running && slot == was_on ? support.vx * step.dt : 0;
        if (!touches(support_face(support, ahead), p, r)) continue;
        scratch.contact_surface = support.kind == BodyKind::plank ? ContactSurface::plank : ContactSurface::incline;
        scratch.contact_index = slot;
        if (support.kind == BodyKind::incline) scratch.incline_face_of[static_cast<std::size_t>(i)] = slot;
        return;
    }
}

void straight_track_forces(Step& step, int i) {
    if (step.scratch.contact_surface != ContactSurface::track) return;
    const int row = step.scratch.contact_index;
    const Surface& s = step.scene.tracks[static_cast<std::size_t>(row)];
    const StraightTrack& track = step.fields().straight_tracks[static_cast<std::size_t>(row)];
    switch (s.shape) {
    case SurfaceShape::horizontal:
        straight_track_forces_on_axis(step, i, s, track.friction, track.static_friction, row, level_track);
        break;
    case SurfaceShape::vertical:
        straight_track_forces_on_axis(step, i, s, track.friction, track.static_friction, row, upright_track);
        break;
    case SurfaceShape::sloped:
        straight_track_forces_sloped(step, i, s, track.friction, track.static_friction, row);
        break;
    }
}

void contact_surface_velocity(Step& step, int i, SlopeCheck check) {
    if (step.scratch.contact_surface == ContactSurface::none) return;
    if (check == SlopeCheck::corrector && step.scratch.contact_surface == ContactSurface::incline) return;
    const Surface s = contact_surface_of(step);
    Body& b = step.body(i);
    switch (s.shape) {
    case SurfaceShape::horizontal:
        if (!leaving_horizontal(s, b)) b.vy = 0;
        break;
    case SurfaceShape::vertical:
        if (!leaving_vertical(s, b)) b.vx = 0;
        break;
    case SurfaceShape::sloped: {
        // On the slope of an incline that moves, the ball runs along it as it moves.
        const Vec2 face_v = contact_surface_velocity_of(step);
        set_velocity(b, face_v + s.tangent * dot(velocity(b) - face_v, s.tangent));
        break;
    }
    }
}

void bounce_off_surfaces(Step& step, int i, SlopeCheck check) {
    for_each_other_surface(step, i, [&](const Surface& s, int slot) {
        if (slot >= 0) step.scratch.bounced_off[static_cast<std::size_t>(i)] = slot;
        if (slot >= 0 && step.body(slot).kind == BodyKind::incline && s.shape == SurfaceShape::sloped) {
            bounce_off_incline(step, i, slot, s, check == SlopeCheck::corrector);
        } else if (!threaded_and_parting(step, step.body(i), s)) {
            bounce(step.body(i), s);
        }
    });
}

void push_off_surfaces(Step& step, int i) {
    for_each_other_surface(step, i, [&](const Surface& s, int slot) {
        // Off an incline's slope the bounce has set the ball where its flight takes it; a slope that
        // comes at it faster meets it again in the next step.
        if (slot >= 0 && step.body(slot).kind == BodyKind::incline && s.shape == SurfaceShape::sloped) return;
        if (threaded_and_parting(step, step.body(i), s)) return;
        push_off(step.body(i), s, step.dt);
    });
}

void contact_surface_position(Step& step, int i) {
    if (step.scratch.contact_surface == ContactSurface::none) return;
    // On an incline's slope the ball is held to it once the incline has taken its step.
    if (step.scratch.contact_surface == ContactSurface::incline) return;
    const Surface s = contact_surface_of(step);
    Body& b = step.body(i);
    switch (s.shape) {
    case SurfaceShape::horizontal:
        if (!leaving_horizontal(s, b)) b.y = b.step_y;
        break;
    case SurfaceShape::vertical:
        if (!leaving_vertical(s, b)) b.x = b.step_x;
        break;
    case SurfaceShape::sloped: {
        set_velocity(b, s.tangent * dot(velocity(b), s.tangent));
        // The ball keeps the distance from the line that it had at the start of the sub-step.
        const double start_distance =
            std::fabs(s.a * b.step_x + s.b * b.step_y + s.c) / std::sqrt(s.a * s.a + s.b * s.b);
        const double bb = s.b * s.b / s.a;
        const double foot_x = (bb * b.x - s.b * b.y - s.c) / (bb + s.a);
        const Vec2 foot{foot_x, s.b / s.a * (foot_x - b.x) + b.y};
        if (start_distance < 0.0001 * b.radius) {
            set_position(b, foot);
        } else {
            set_position(b, foot + direction_unit(position(b) - foot) * start_distance);
        }
        break;
    }
    }
}

} // namespace mechanics
