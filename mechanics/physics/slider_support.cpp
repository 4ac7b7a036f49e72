// A slider on a plank stays on its top; a slider on an incline stays on its slope, moving along it
// relative to the incline, until it moves away from the surface. A ball running on an incline's slope
// is held to it as the incline moves.

#include "mechanics/physics/slider_support.h"

#include "mechanics/model/table_upkeep.h"
#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace mechanics {

namespace {

/// The plank or incline that body `slot` rests on, or null.
Body* support_of(Experiment& e, int body_count, int slot) {
    const int s = support_slot_of(e, body_count, slot);
    return s < 0 ? nullptr : &e.bodies[static_cast<std::size_t>(s)];
}

/// The incline as the slider's own copies of the orientation and angles see it.
InclineGeometry slider_view(const Body& slider, double x, double y, const Body& incline) {
    return incline_geometry(x, y, incline.length, incline.height, slider.incline_side,
                            slope_angle(slider.incline_side, slider.left_angle, slider.right_angle));
}

/// The change of the velocity along the ground of an incline that the floor stopped in its own step by
/// the slope's share of its riders' push (as in shared_change), the stop found with the push of the
/// balls on its slope: that push slowed it until it stood, and from then on, over the part `left` of the
/// step, the riders' push meets the floor's grip together with the incline's own push `push` (N along
/// the ground, before the floor's friction), which the floor no longer meets with the friction of a
/// motion. Taken as one the floor held at rest all through the step, against its grip alone, the balls'
/// whole push came again and kicked it back against its own push, and it crept that way, step after
/// step, with energy from nothing.
[[gnu::noinline]] double change_after_floor_stop(const Body& incline, const InclineGeometry& g, double pushed,
                                                 double mass, double dt, double left, double push) {
    const double nx = g.outward.x, ny = g.outward.y, mu = incline.ground_friction;
    const double M = incline.working_mass;
    if (M <= 0) return 0;
    const double after = left * pushed;                                   // kg m/s, from the stop on
    const double own_push = push * left * dt;                             // N·s, along the ground
    const double own_load = std::max(-incline.total_fy, 0.0) * left * dt; // N·s
    const double along = own_push + nx * after;
    if (std::fabs(along) <= mu * (own_load + ny * std::max(-after, 0.0))) return 0;
    const double sense = along > 0 ? 1.0 : -1.0;
    const double k = slope_share_factor(incline, g.outward, sense);
    const double dv = (own_push + k * after - sense * mu * own_load) / (M + std::max(k * nx, 0.0) * mass);
    // Lifted off the floor, it feels no friction at all.
    if (own_load + ny * (nx * mass * dv - after) < 0) return along / (M + nx * nx * mass);
    return dv * sense > 0 ? dv : 0.0;
}

/// The change of an incline's velocity along the ground by the slope's share of the impulses that stop its riders'
/// motion across it, `pushed` = Σ m_j u_j over riders of mass `mass` = Σ m_j moving across it at u_j (positive away
/// from it). Rider j takes P_j = −m_j (u_j − nx dV) along the outward normal n; the incline takes −nx ΣP_j, and the
/// floor's friction, when the incline has any, opposes its motion with μ times the load it bears, its own and the
/// riders' ny ΣP_j. At rest (also when the floor stopped it in its own step, but for a stop found with the balls'
/// push: change_after_floor_stop) the floor holds it while its grip matches the riders' push; the grip its own
/// forces used in its step is not taken off. Moving, it has felt the friction of its own load in its step; the
/// floor's friction stops it at most, and a push that turns it meets friction against its new way. Friction that
/// outweighs the push along the ground (μ above the slope's tangent) brakes the incline but does not make its slope
/// yield less than a fixed one; riders that pull on the slope lighten the load down to none, so that the floor's
/// friction never drives the incline. One that its own forces set moving from rest in its step meets the floor's
/// grip with the riders' push together (`with_own_push`): the floor holds it still while the grip matches what its
/// own forces and the push do together, and a push that turns it back has the friction of its own load turned
/// against its new way. Taken as moving, a push that turned it back would have met no grip at all. `met_at` is the
/// incline's velocity along the ground as the impulses meet it: at the step's end for the push of the step, at its
/// start for landings, which are impulses before the step (an incline the floor slowed in its own step met them
/// moving as it began, and they brake it from there).
double shared_change(Step& step, int s, const InclineGeometry& g, double pushed, double mass, bool with_own_push,
                     double met_at) {
    const Body& incline = step.body(s);
    const double dt = step.dt;
    const double nx = g.outward.x, ny = g.outward.y, mu = incline.ground_friction;
    const double M = incline.working_mass;
    if (M <= 0) return 0;
    const double unbraked = nx * pushed / (M + nx * nx * mass);
    if (mu <= 0) return unbraked;
    const bool at_rest = held_by_floor(incline) && std::fabs(met_at) < 1e-20;
    const double left = step.scratch.left_after_floor_stop[static_cast<std::size_t>(s)];
    if (at_rest && left > 0) {
        const double push = step.scratch.push_after_floor_stop[static_cast<std::size_t>(s)];
        return change_after_floor_stop(incline, g, pushed, mass, dt, left, push);
    }
    const double own_load = std::max(-incline.total_fy, 0.0) * dt; // N·s
    const double grip = mu * (own_load + ny * std::max(-pushed, 0.0));
    if (at_rest && std::fabs(nx * pushed) <= grip) return 0;
    const double moving = met_at > 0 ? 1.0 : -1.0;
    // N·s along the ground: the impulse of its own forces in its step, of which the floor's friction
    // took all but what they gave it.
    const bool set_moving = with_own_push && !at_rest && gripped_as_step_began(incline);
    const double own_push = set_moving ? M * incline.vx + moving * mu * own_load : 0.0;
    if (set_moving && std::fabs(own_push + nx * pushed) <= grip) return -incline.vx;
    // Friction opposes the motion the incline ends up with: a push that turns a moving incline has
    // friction against its new way.
    const double sense = (set_moving ? own_push + nx * pushed : met_at + unbraked) > 0 ? 1.0 : -1.0;
    const double k = slope_share_factor(incline, g.outward, sense);
    // The part of its own load's friction still to come; for one set moving and turned back, that
    // which its step took against the way it then went, turned.
    const double own = at_rest ? own_load : set_moving && sense != moving ? 2 * own_load : 0.0;
    double dv = (k * pushed - sense * mu * own) / (M + std::max(k * nx, 0.0) * mass);
    if (own_load + ny * (nx * mass * dv - pushed) < 0) {
        // Lifted off the floor: no friction at all, also none of what its own step took against the
        // way it was moving.
        return at_rest ? unbraked : unbraked + moving * mu * own_load / (M + nx * nx * mass);
    }
    // Friction stops it at most: it ends up moving the way its friction was counted against, or at rest.
    return (met_at + dv) * sense > 0 ? dv : -met_at;
}

/// Puts the slider's centre on the line h / (2 cos θ) above the slope of the incline as it stands,
/// moving it straight across the slope: what the slope's own motion opened or closed between them is
/// made up along its normal, where the slope's push acts, so that the slider's height changes by what
/// that push paid for. Moved upright or along the ground, a slider on a slope that a ball knocked away
/// from it would keep the height its push had given the incline.
void keep_on_slope(Body& slider, const Body& incline) {
    const InclineGeometry g = slider_view(slider, incline.x, incline.y, incline);
    const double gap = slope_distance(g, position(slider)) - slider.height / 2;
    set_position(slider, position(slider) - g.outward * gap);
}

/// What its support's surface gave slider i over the step, N·s.
Vec2 surface_impulse(const Step& step, int i) { return surface_force(step, i) * step.dt; }

/// Adds the change `stop` of slider i's velocity, by which the slope holds it to its surface at the end
/// of the step, to what its surface gave it in its force passes: a later hold in the same step takes
/// back only the push that is left, and a slider let go gives back only that. A ball has no force
/// passes on a surface, and counts none.
void record_slope_stop(Step& step, int i, Vec2 stop) {
    const auto k = static_cast<std::size_t>(i);
    const Body& b = step.body(i);
    step.scratch.surface_force_sum[k] += stop * (b.working_mass * step.scratch.surface_passes[k] / step.dt);
}

/// How fast slider i and incline s part across the slope by what the slope's push gave them this
/// step: a slider moving away faster leaves it, and the push is taken back.
double parting_speed_given(Step& step, int s, int i, const InclineGeometry& g) {
    const Body& b = step.body(i);
    const Body& incline = step.body(s);
    if (!(b.working_mass > 0)) return 0;
    const double push = std::max(dot(surface_impulse(step, i), g.outward), 0.0);
    const double nx = g.outward.x;
    return push * (1 / b.working_mass + (gives_way(incline) ? nx * nx / incline.working_mass : 0.0));
}

/// Whether slider i, let go by incline s (see let_go), would end the step clear of its slope. What the
/// incline keeps of its step without the slider's push (on a rough floor, the floor's friction on the
/// load that push gave it) may carry the slope back under a slider that parts from it only as the step
/// ends: the slope holds that one. Let go, it would stand within the slope, and the incline would have
/// moved by a force the floor gave only in answer to the push.
bool clear_once_let_go(Step& step, int s, int i) {
    const Body& b = step.body(i);
    const Body& incline = step.body(s);
    if (!(b.working_mass > 0)) return true;
    const Vec2 impulse = surface_impulse(step, i);
    const Vec2 at = position(b) - impulse * (step.dt / (2 * b.working_mass));
    const double moved = gives_way(incline) ? impulse.x / incline.working_mass * step.dt / 2 : 0.0;
    return slope_distance(slider_view(b, incline.x + moved, incline.y, incline), at) >= b.height / 2;
}

/// Whether slider i, moving away from the slope of incline s at `away` across it, leaves it: faster than
/// rounding and than the slope's push of the step parts them, and clear of the slope once let go.
bool parts_from_slope(Step& step, int s, int i, const InclineGeometry& g, double away) {
    return away > rounding_speed && away > parting_speed_given(step, s, i, g) && clear_once_let_go(step, s, i);
}

/// Slider i leaves incline s within the step: the slope it parts from pushed it with nothing and rubbed
/// it with nothing, so what its surface did to the two over the step is taken back from both. Kept,
/// that push would send the slider off faster than it came, with energy the slope never gave.
void let_go(Step& step, int s, int i) {
    Body& b = step.body(i);
    Body& incline = step.body(s);
    if (!(b.working_mass > 0)) return;
    const Vec2 impulse = surface_impulse(step, i);
    step.scratch.surface_force_sum[static_cast<std::size_t>(i)] = {};
    const Vec2 change = impulse * (-1 / b.working_mass);
    set_velocity(b, velocity(b) + change);
    set_position(b, position(b) + change * (step.dt / 2));
    if (!gives_way(incline)) return;
    const double back = impulse.x / incline.working_mass;
    incline.vx += back;
    incline.x += back * step.dt / 2;
}

/// Whether slider i, which left the slope of incline s in its own step, keeps a push of the slope from
/// it though the two part faster than that push sends them apart. Its force passes met the slope as the
/// step began; a ball that strikes the slope later in the step does so at the step's start, and may
/// have sent the slope away from it: the slope never reached it, and the push, kept, would part the two
/// with energy from nothing.
bool pushed_in_parting(Step& step, int s, int i, const InclineGeometry& g) {
    const Body& b = step.body(i);
    if (b.kind != BodyKind::slider || b.support_state != SupportState::off || b.enable == 0) return false;
    if (!(dot(surface_impulse(step, i), g.outward) > 0)) return false;
    return parts_from_slope(step, s, i, g, leaving_speed(g, Vec2{b.vx - step.body(s).vx, b.vy}));
}

/// A slider off the slope of `incline` that stands within it as the step ends while it moves away
/// from it: the slope, slowing or driven on along the ground, came at it within the step, faster than
/// the slider's own motion took it away, and pushed it out before the slider drew away. It stands on
/// the slope's line, put there across the slope as the slope's push puts it, with the velocity it has.
/// One that stood within it as the step began came there past an end of the slope, and passes on.
void put_out_of_slope(Step& step, int i, const Body& incline) {
    Body& b = step.body(i);
    if (b.kind != BodyKind::slider || b.enable == 0 || within_slope_at_start(step, i, incline)) return;
    const InclineGeometry now = incline_geometry(incline);
    const double depth = b.height / 2 - slope_distance(now, position(b));
    if (!(depth > 0) || !leaves_slope(now, Vec2{b.vx - incline.vx, b.vy}) ||
        !in_contact_band(now, b.x, b.y, b.height)) {
        return;
    }
    set_position(b, position(b) + now.outward * depth);
    if (step.running) set_screen_position(step, b);
}

} // namespace

/// Sliders caught on incline s: each goes on with the incline, the two (and what the incline carries)
/// at the speed along the ground that keeps their momentum. An incline the floor holds at rest, or a
/// disabled one, keeps still and passes the catch to the ground. A catch at the step's start is an
/// impulse before it: both count as having begun the step with the common speed. So do the balls
/// `balls` (bits by slot) that the slope holds to it then: the change of the incline's speed moves each
/// across the slope by its share, so that a ball of mass m adds m·nₓ² to what the catch moves along the
/// ground. Left out, a light incline that a catch sets moving into a heavy ball resting on its slope
/// would meet it as a landing at the step's end, and where the floor stops the incline within its step
/// the ball alone takes that landing, thrown off at the speed the catch gave the slope: energy from
/// nothing.
void catch_on_incline(Step& step, int s, const BodyList& caught, bool at_start, std::uint64_t balls) {
    Body& incline = step.body(s);
    const InclineGeometry g = incline_geometry(incline);
    double carried = incline.working_mass;
    double pressed = 0; // kg, along the ground: the balls' share
    if (at_start) {
        carried = incline.mass;
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
            if (step.body(p).support_state == SupportState::held) carried += step.body(p).mass;
        }
        for (std::uint64_t on = balls; on != 0; on &= on - 1) {
            pressed += step.body(std::countr_zero(on)).mass * g.outward.x * g.outward.x;
        }
    }
    double mass = 0, momentum = 0, start_momentum = carried * incline.step_vx;
    for (const int i : caught) {
        const Body& b = step.body(i);
        const double m = at_start ? b.mass : b.working_mass;
        mass += m;
        momentum += m * b.vx;
        start_momentum += m * b.step_vx;
    }
    const bool still = !gives_way(incline);
    const double common =
        still ? incline.vx : ((carried + pressed) * incline.vx + momentum) / (carried + pressed + mass);
    // Caught as the step ends, a slider has moved on the slope all through it, while friction stopped
    // it there when its motion turned: from then on it went with the incline. It is put back by what it
    // slid on past the turn, and the incline by the share that keeps their centre of mass along the
    // ground. Left where the whole step took it, it would stand past where friction stopped it, and
    // its weight or push would have done work on it that they never did.
    const double group_change = still ? 0.0 : common - start_momentum / (carried + mass); // m/s, along the ground
    double shifted = 0;                                                                   // kg m, along the ground
    const auto turned_back = [&](const Body& b) {
        const double before = dot(Vec2{b.step_vx - incline.step_vx, b.step_vy}, g.along);
        const double after = dot(Vec2{b.vx - incline.vx, b.vy}, g.along);
        const double turn = before * after < 0 ? before / (before - after) : 1.0; // of the step
        const Vec2 start = Vec2{b.step_vx, b.step_vy};
        const Vec2 own = velocity(b) - start;
        return (start - Vec2{common, 0}) * (turn - 0.5) + own * (turn * turn / 2) -
               Vec2{group_change, 0} * ((1 - turn) * (1 - turn) / 2);
    };
    if (at_start) {
        const Vec2 across = g.outward * ((common - incline.vx) * g.outward.x);
        for (std::uint64_t on = still ? 0 : balls; on != 0; on &= on - 1) {
            Body& ball = step.body(std::countr_zero(on));
            set_velocity(ball, velocity(ball) + across);
            ball.step_vx = ball.vx;
            ball.step_vy = ball.vy;
        }
        incline.step_vx = common;
        // Those it carries go on with it: their momentum is in the common speed. Left at the speed they
        // had, they would seem to slide on it, and keep that momentum twice.
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
            Body& rider = step.body(p);
            if (rider.support_state == SupportState::held) rider.vx = rider.step_vx = common;
        }
    } else {
        incline.x += (common - incline.vx) * step.dt / 2;
        incline.working_mass += mass;
    }
    incline.vx = common;
    if (step.running) set_screen_position(step, incline);
    for (const int i : caught) {
        Body& b = step.body(i);
        const Vec2 change = Vec2{common, 0} - velocity(b);
        const Vec2 back = at_start ? Vec2{} : turned_back(b) * step.dt;
        shifted += b.working_mass * back.x;
        set_velocity(b, {common, 0});
        b.support_state = SupportState::held;
        // Its momentum is with the incline already; the catch of a held slider hands over none again.
        step.scratch.held_at_start[static_cast<std::size_t>(i)] = true;
        if (at_start) {
            b.step_vx = common;
            b.step_vy = 0;
            continue;
        }
        // Whether static friction keeps it is for its next force pass to find, with the incline's
        // acceleration as it then carries the slider: this step's slope force was that of a sliding one.
        step.scratch.slider_slope_force[static_cast<std::size_t>(i)] = 0;
        set_position(b, position(b) + change * (step.dt / 2) + back);
        step.scratch.caught_at_end |= std::uint64_t{1} << i;
        if (step.running) set_screen_position(step, b);
    }
    if (at_start) return;
    if (!still) incline.x -= shifted / carried;
    if (step.running) set_screen_position(step, incline);
    for (const int i : caught) {
        Body& b = step.body(i);
        keep_on_slope(b, incline);
        step.scratch.caught_offset[static_cast<std::size_t>(i)] = b.x - incline.x;
        if (step.running) set_screen_position(step, b);
    }
}

namespace {

/// Friction that turned a slider's motion along its slope within the step has stopped it there, and
/// the slider is caught. Friction can stop a relative motion, never turn it; a light incline under
/// heavy sliders would otherwise be flung back and forth by the friction its sliders' motion feels.
/// A motion that would have turned without the friction's part of the change (its weight turns a
/// slider sent up a steep slope) is no friction's doing, and goes on. Returns whether a slider was
/// caught, so that the others are held to the slope again as the incline then moves.
bool catch_reversed_sliders(Step& step, int s, const BodyList& riders, const InclineGeometry& g) {
    const Body& incline = step.body(s);
    if (incline.slider_friction <= 0) return false;
    const double incline_share = gives_way(incline) ? g.along.x * g.along.x / incline.working_mass : 0.0;
    BodyList caught;
    for (const int i : riders) {
        const Body& b = step.body(i);
        if (b.kind != BodyKind::slider || b.support_state != SupportState::sliding) continue;
        const double before = dot(Vec2{b.step_vx - incline.step_vx, b.step_vy}, g.along);
        const double after = dot(Vec2{b.vx - incline.vx, b.vy}, g.along);
        if (!turned_between(before, after) || is_held_by_link(step, i)) continue;
        if (!(b.working_mass > 0)) continue;
        // The surface's impulse along the slope is its friction; the incline takes the reverse.
        const double rubbed = dot(surface_impulse(step, i), g.along) * (1 / b.working_mass + incline_share);
        const double unrubbed = after - rubbed;
        if (before > 0 ? unrubbed >= 0 : unrubbed <= 0) caught.add(i);
    }
    if (caught.empty()) return false;
    catch_on_incline(step, s, caught, false);
    return true;
}

/// Whether one of the sliders `off` (bits by slot), off the slope of incline s as it now stands, is
/// within it and not moving away: one let go in this hold (`let_go_here`), or one in its contact band
/// that did not stand within it already as the step began.
[[gnu::noinline]] bool slope_came_at_one_off(Step& step, int s, std::uint64_t off, std::uint64_t let_go_here) {
    const Body& incline = step.body(s);
    const InclineGeometry now = incline_geometry(incline);
    for (; off != 0; off &= off - 1) {
        const int i = std::countr_zero(off);
        const Body& b = step.body(i);
        if (b.y < now.slope_y(b.x) + b.height / (2 * now.cos_theta) &&
            !leaves_slope(now, Vec2{b.vx - incline.vx, b.vy}) &&
            ((let_go_here >> i & 1U) != 0 || in_contact_band(now, b.x, b.y, b.height)) &&
            !within_slope_at_start(step, i, incline)) {
            return true;
        }
    }
    return false;
}

} // namespace

double slope_share_factor(const Body& incline, Vec2 outward, double sense) {
    return outward.x + sense * incline.ground_friction * outward.y;
}

void keep_slider_velocity_on_support(Step& step, int i, SlopeCheck check) {
    Body* support = support_of(step.experiment, step.scene.body_count, i);
    if (support == nullptr) return;
    Body& b = step.body(i);
    if (b.support_state == SupportState::off) return;
    if (support->kind == BodyKind::plank) {
        if (b.vy < 0) b.vy = 0;
        return;
    }
    // Before the incline's own step its velocity is that of the step's start, while the normal force
    // has given the slider the incline's acceleration already. Judged against it, a slider on a slope
    // pushed against it would seem to leave it, and reducing the corrector's velocity to it would take
    // from the slider the motion across the slope that the incline is about to make, with nothing to
    // hand it to. So the predictor's velocity is only reduced to the slope as it stands (for the second
    // force pass), and the corrector's waits for the incline's step.
    if (check == SlopeCheck::corrector) return;
    const InclineGeometry g = incline_geometry(*support);
    set_velocity(b, Vec2{support->vx, 0} + g.along * dot(Vec2{b.vx - support->vx, b.vy}, g.along));
}

void keep_sliders_on_slope(Step& step, int s, bool may_land_again) {
    Body& incline = step.body(s);
    // The sliders on the incline and the balls running on its slope, which a slope holds alike.
    BodyList riders = step.scene.sliders_on[static_cast<std::size_t>(s)];
    for (const int i : step.scene.balls) {
        if (step.scratch.incline_face_of[static_cast<std::size_t>(i)] == s) riders.add(i);
    }
    if (riders.empty()) {
        step.scratch.left_after_floor_stop[static_cast<std::size_t>(s)] = 0;
        return;
    }
    const InclineGeometry g = incline_geometry(incline);
    const double nx = g.outward.x;
    // The slope stops each rider's motion across it with an impulse along the normal. A sliding slider
    // or a ball shares it with the incline, so that they keep their momentum along the ground; a held
    // slider's mass already moves with the incline. A disabled rider is put back every step, and gives
    // its motion to nobody; a disabled incline passes it on to the ground.
    const auto incline_change = [&](double pushed, double mass, bool with_own_push, double met_at) {
        return incline.enable != 0 && mass > 0 ? shared_change(step, s, g, pushed, mass, with_own_push, met_at) : 0.0;
    };
    const auto is_ball = [&](const Body& b) { return b.kind == BodyKind::ball; };
    std::array<bool, body_capacity> on{};
    std::array<bool, body_capacity> back{}; // stopped on the slope at the end of the step alone
    std::uint64_t let_go_here = 0;          // bits by slot
    std::uint64_t off_here = 0;             // bits by slot: sliders off the slope before the hold
    for (const int i : riders) {
        Body& b = step.body(i);
        // One that left the slope as the step began, and so felt no push from it, is stopped on it
        // when it has come back within the step, and its own forces do not draw it away (one they
        // do draw away still flies above the slope as its motion across it turns, and lands where it
        // reaches it); so is one that the slope has overtaken since: one that left it in its own step,
        // before the incline took its own, or one off it that falls back onto a slope that gives way
        // under it too fast to press it. One that stood within the slope as the step began came there
        // past an end of it, and passes into the incline.
        const auto overtaken = [&] { return b.y < g.slope_y(b.x) + b.height / (2 * g.cos_theta); };
        const auto come_back = [&] {
            return left_slope_at_start(step, i, incline, g.outward) && may_land_short(g, total_force(b));
        };
        if (b.kind == BodyKind::slider && b.support_state == SupportState::off && (come_back() || overtaken()) &&
            !leaves_slope(g, Vec2{b.vx - incline.vx, b.vy}) && in_contact_band(g, b.x, b.y, b.height) &&
            !within_slope_at_start(step, i, incline)) {
            b.support_state = SupportState::sliding;
            back[static_cast<std::size_t>(i)] = true;
        }
        on[static_cast<std::size_t>(i)] = is_ball(b) || b.support_state != SupportState::off;
        if (!on[static_cast<std::size_t>(i)] && b.enable != 0) off_here |= std::uint64_t{1} << i;
        if (pushed_in_parting(step, s, i, g)) {
            let_go(step, s, i);
            let_go_here |= std::uint64_t{1} << i;
        }
    }
    const auto stopped = [&](const Body& b, int i) {
        return on[static_cast<std::size_t>(i)] && (is_ball(b) || b.support_state == SupportState::sliding) &&
               b.enable != 0;
    };
    double dv = 0, pushed = 0;
    for (bool settled = false; !settled;) {
        double mass = 0;
        pushed = 0;
        for (const int i : riders) {
            const Body& b = step.body(i);
            if (!stopped(b, i)) continue;
            pushed += b.working_mass * leaving_speed(g, Vec2{b.vx - incline.vx, b.vy});
            mass += b.working_mass;
        }
        dv = incline_change(pushed, mass, true, incline.vx);
        // The slope can only push a slider (a ball runs on it as on a wire, held on either side). The
        // normal force of this step, found with the incline's acceleration foreseen for it, may
        // have pushed a little too hard or too softly; a slider leaves only when holding it would take
        // more pull than that push gave. Without it the others' shares are found again.
        settled = true;
        for (const int i : riders) {
            Body& b = step.body(i);
            // A held slider moves with the incline, whose mass carries its own.
            if (!on[static_cast<std::size_t>(i)] || is_ball(b) || b.support_state == SupportState::held) continue;
            const double away = leaving_speed(g, Vec2{b.vx - incline.vx, b.vy}) - nx * dv;
            if (parts_from_slope(step, s, i, g, away)) {
                b.support_state = SupportState::off;
                on[static_cast<std::size_t>(i)] = false;
                settled = false;
                let_go(step, s, i);
                let_go_here |= std::uint64_t{1} << i;
                off_here |= std::uint64_t{1} << i;
                // Its push taken back moves the incline, and the shares found with it no longer hold:
                // judged against them, another could seem to part from a slope that, the shares found
                // again, comes back at it, and be let go standing within it.
                break;
            }
        }
    }
    // Of that, what stops the motion into the slope that a rider already had as the step began (it
    // landed) is an impulse at the step's start: the rider and the incline count as having begun the
    // step with the velocities it leaves them. Only the rest, what stops the motion this step's forces
    // gave, is part of the step's normal force, and so of the accelerations the step stores, which the
    // next step's contacts read as the incline's. A rider that met the slope slower than the speed at
    // which one counts as leaving it slid along it as the step began: that is rounding, and no landing.
    // Taken as one, it gave an incline that the floor held at rest a start speed of some 1e-17 m/s, and
    // a slider caught in the step was then handed to it as to a moving incline instead of to the
    // ground: the slope, set moving under a heavy ball, lifted the ball with energy from nothing.
    const double incline_start_vx = incline.step_vx;
    const auto landing = [&](const Body& b) {
        const double met = leaving_speed(g, Vec2{b.step_vx - incline_start_vx, b.step_vy});
        return met < -rounding_speed ? met : 0.0;
    };
    double landed = 0, landed_mass = 0;
    for (const int i : riders) {
        const Body& b = step.body(i);
        if (!stopped(b, i)) continue;
        landed += b.working_mass * landing(b);
        landed_mass += b.working_mass;
    }
    // On an incline that the floor's friction holds at rest all through the step, the part of a push
    // that overcomes the floor's grip is no sum of the riders' parts: the landings take their share of
    // the change. One that the floor stopped only in its own step was moving as the landings met it,
    // and they brake it from its start velocity: judged against the rest it ends the step at, or the
    // end velocity it nearly stopped at, a heavy slider that its slope ran into braked a light
    // incline by next to nothing, and the slope lifted the slider by all it ran into it. One
    // that the grip holds still with the push, though its own forces set it moving, stands still from
    // the step's start.
    // One that the floor stopped in its own step, with the balls' push counted, moves off again only
    // after the stop, by what its own push and the riders' push after it beat the grip with: no share of
    // that comes at the step's start. The first hold of the step meets that part of the step, so that
    // its own push after the stop counts once.
    double& left_after_stop = step.scratch.left_after_floor_stop[static_cast<std::size_t>(s)];
    const double left = held_by_floor(incline) ? left_after_stop : 0.0;
    left_after_stop = 0;
    const bool gripped = held_by_floor(incline);
    const bool stilled = !gripped && gripped_as_step_began(incline) && incline.vx + dv == 0;
    const double dv0 = left > 0                                    ? 0.0
                       : gripped && gripped_as_step_began(incline) ? (pushed != 0 ? dv * landed / pushed : 0.0)
                       : stilled                                   ? 0.0
                                 : incline_change(landed, landed_mass, false, incline.step_vx);
    // A ball keeps the distance from the slope it had at the start of the sub-step, as the slope stood.
    const InclineGeometry at_start = incline_geometry(incline, incline.step_x);
    if (dv != 0 || dv0 != 0) {
        incline.vx += dv;
        incline.step_vx += dv0;
        incline.x += (dv0 + dv * (left > 0 ? left : 1.0)) * step.dt / 2;
        if (step.running) set_screen_position(step, incline);
    }
    for (const int i : riders) {
        if (!on[static_cast<std::size_t>(i)]) {
            put_out_of_slope(step, i, incline);
            continue;
        }
        Body& b = step.body(i);
        const Vec2 end = velocity(b);
        set_velocity(b, Vec2{incline.vx, 0} + g.along * dot(Vec2{b.vx - incline.vx, b.vy}, g.along));
        if (stopped(b, i)) {
            const Vec2 start_change = g.outward * (nx * dv0 - landing(b));
            b.step_vx += start_change.x;
            b.step_vy += start_change.y;
            // What stops one that came back within the step acts at its end, and moves it by none.
            const Vec2 stop = velocity(b) - end;
            const Vec2 end_change = back[static_cast<std::size_t>(i)] ? Vec2{} : stop;
            set_position(b, position(b) + (start_change + end_change) * (step.dt / 2));
            record_slope_stop(step, i, stop);
        } else if (!is_ball(b) && b.support_state == SupportState::held) {
            // The incline's mass carries a held slider's through the landings' impulse at the step's
            // start, so the slider begins the step with the incline's share of it too: one caught in
            // the step would otherwise hand the incline that share again as a difference of speed.
            b.step_vx += dv0;
        }
        if (is_ball(b)) {
            const double kept = slope_distance(at_start, {b.step_x, b.step_y});
            const double now = slope_distance(incline_geometry(incline), position(b));
            set_position(b, position(b) + g.outward * (kept - now));
        } else if (back[static_cast<std::size_t>(i)]) {
            // Put on the slope across it: where it came back through the slope's line, lifted straight
            // up or along the ground it would rise higher than its stop took it back.
            const double lift = slope_distance(incline_geometry(incline), position(b)) - b.height / 2;
            set_position(b, position(b) - g.outward * lift);
        } else {
            keep_on_slope(b, incline);
        }
        if (step.running) set_screen_position(step, b);
    }
    // A slider is let go against the incline's motion as it stands then. Without it the others'
    // shares are found again, and one let go after it takes back its push, while the floor's friction
    // on the load that push laid on the incline stays: the slope may come at the first after all.
    // That one has not left, and the slope stops it as one it overtakes, the shares of all found
    // again. So is one off the slope that the incline, moved by the others' shares, has come at.
    // Once a step, so that the riders settle.
    if (may_land_again && off_here != 0 && slope_came_at_one_off(step, s, off_here, let_go_here)) {
        keep_sliders_on_slope(step, s, false);
        return;
    }
    if (catch_reversed_sliders(step, s, riders, g)) keep_sliders_on_slope(step, s, may_land_again);
}

void keep_sliders_on_slopes(Step& step) {
    step.scratch.caught_at_end = 0;
    for (int s = 0; s < step.scene.body_count; ++s) {
        const BodyKind kind = step.body(s).kind;
        if (kind == BodyKind::incline) {
            keep_sliders_on_slope(step, s);
            continue;
        }
        if (kind != BodyKind::plank) continue;
        for (const int i : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
            Body& b = step.body(i);
            if (b.support_state == SupportState::off) continue;
            if (b.vy < 0) b.vy = 0;
            keep_slider_on_support(step, i);
            if (step.running) set_screen_position(step, b);
        }
    }
}

void keep_slider_on_support(Step& step, int i) {
    Body* support = support_of(step.experiment, step.scene.body_count, i);
    if (support == nullptr) return;
    Body& b = step.body(i);
    if (b.support_state == SupportState::off) return;
    if (support->kind == BodyKind::plank) {
        b.y = support->y + support->height / 2 + b.height / 2;
        return;
    }
    keep_on_slope(b, *support);
}

void place_slider_on_support(Experiment& e, int slot, int dragged_support, SlopeClamp clamp) {
    Body* support = support_of(e, bodies_in_use(e), slot);
    if (support == nullptr) return;
    Body& b = e.bodies[static_cast<std::size_t>(slot)];
    const bool dragged = dragged_support == b.support_slot;
    const double X = support->x0, Y = support->y0, W = support->length, H = support->height;
    if (support->kind == BodyKind::plank) {
        b.y0 = Y + H / 2 + b.height / 2;
        if (dragged) {
            b.x0 = X + b.offset_x_on_support;
        } else {
            b.offset_x_on_support = b.x0 - X;
        }
        // A slider dropped beyond an end goes 2% of its length inside it; the offset is kept.
        if (b.x0 < X - W / 2) b.x0 = X - W / 2 + 0.02 * b.length;
        if (b.x0 > X + W / 2) b.x0 = X + W / 2 - 0.02 * b.length;
    } else {
        if (dragged) {
            b.x0 = X + b.offset_x_on_support;
            b.y0 = Y + b.offset_y_on_support;
        } else {
            b.offset_x_on_support = b.x0 - X;
        }
        const InclineGeometry g = slider_view(b, X, Y, *support);
        const double foot_shift = g.sin_theta * b.height / 2 * (g.side == 0 ? 1 : -1);
        const double margin = 0.01 * b.length;
        double foot = b.x0 + foot_shift;
        // Not std::clamp: the bounds cross for a slider fifty times longer than the base.
        if (clamp == SlopeClamp::within_margin) {
            foot = std::min(std::max(foot, g.base_left + margin), g.base_right - margin);
        } else {
            if (foot < g.base_left) foot = g.base_left + margin;
            if (foot > g.base_right) foot = g.base_right - margin;
        }
        b.x0 = foot - foot_shift;
        b.y0 = g.slope_y(b.x0) + b.height / (2 * g.cos_theta);
        b.offset_y_on_support = b.y0 - Y;
    }
    b.screen_x = e.settings.canvas.to_pixel({b.x0, b.y0}).x;
    b.screen_y = e.settings.canvas.to_pixel({b.x0, b.y0}).y;
    b.x = b.x0;
    b.y = b.y0;
}

void settle_slider_velocity(Experiment& e, int slot) {
    Body* support = support_of(e, bodies_in_use(e), slot);
    if (support == nullptr) return;
    Body& b = e.bodies[static_cast<std::size_t>(slot)];
    if (support->kind == BodyKind::plank) {
        if (b.vy < 0) b.vy = 0;
        return;
    }
    const InclineGeometry g = incline_geometry(*support);
    // A disabled incline stands where it was put, whatever velocity it was given: the slider's motion
    // is reduced to the slope as it stands still.
    const bool enabled = support->enable != 0;
    if (leaves_slope(g, Vec2{b.vx - (enabled ? support->vx : 0.0), b.vy})) return;
    const double support_vx0 = enabled ? support->vx0 : 0.0;
    const Vec2 initial_relative{b.vx0 - support_vx0, b.vy0};
    set_velocity(b, Vec2{support_vx0, 0} + g.along * dot(initial_relative, g.along));
}

} // namespace mechanics
