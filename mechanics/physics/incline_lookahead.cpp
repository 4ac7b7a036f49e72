// What the sliders on a free incline do to it along the ground, foreseen before the bodies move: the
// incline's acceleration found together with its sliding sliders' normal forces and friction and the
// push of the balls running on its slope, the sliders at rest held by static friction where it can
// hold them, and the push of those balls while the floor brings it to rest.

#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/surfaces.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace mechanics {

namespace {

/// What a sliding slider on an incline does to the incline along the ground, by the incline's
/// acceleration a: it presses with N = N0 − σ m sin θ · a, and the incline feels the reverse of N along
/// the outward normal and of its kinetic friction μN up or down the slope, per unit of N `reaction`.
struct SlidingRider {
    double n0 = 0, n_per_a = 0; // N, N per m/s²
    Vec2 reaction{};
};

SlidingRider sliding_rider(const Body& b, const Body& incline, const InclineGeometry& g, double gravity,
                           bool rubbed = true) {
    const double sigma = g.side == 0 ? 1.0 : -1.0;
    const double sin_t = g.sin_theta, cos_t = g.cos_theta;
    const Vec2 f0{b.applied_fx, b.applied_fy - b.mass * gravity};
    const double sense = !rubbed || std::fabs(b.vy) < rounding_speed ? 0.0 : b.vy < 0 ? 1.0 : -1.0;
    return {sigma * sin_t * f0.x - cos_t * f0.y, -sigma * b.mass * sin_t,
            g.outward + g.up_slope * (sense * incline.slider_friction)};
}

/// The same for a ball running on the slope, which the slope holds to it as a smooth one.
SlidingRider ball_rider(const Body& ball, const InclineGeometry& g, double gravity) {
    const Vec2 f0{ball.applied_fx, ball.applied_fy - ball.mass * gravity};
    return {-dot(f0, g.outward), ball.mass * g.outward.x, g.outward};
}

/// The first support whose face touches `ball` at `at`, the faces moved on by `ahead` s, or −1.
int first_face_touched(Step& step, const Body& ball, Vec2 at, double ahead) {
    for (const int slot : step.scene.supports) {
        const Body& support = step.body(slot);
        if (touches(support_face(support, support.vx * ahead), at, ball.radius)) return slot;
    }
    return -1;
}

/// The balls that run on the slope of incline s in the step, as bits by slot: those whose contact search
/// will find its slope (no track, nor the face of a support before it in slot order). The second force
/// pass seeks a ball where its flight has taken it, against the slope as it stood: one that rides the
/// slope a hair above it, as it kept the gap it landed with, flies free in the first pass, is found in
/// the second and held on the slope at the step's end, and pushes the incline as any ball on it. Left
/// out, its push would reach the incline unforeseen, and the sliders on it would be pressed and held by
/// an acceleration far from the one it takes. One that its flight takes to a face where the face will
/// stand is bounced off it before the second pass, which then passes that face by.
std::uint64_t balls_on_slope(Step& step, int s, double gravity) {
    std::uint64_t on = 0;
    const double dt = step.dt;
    for (const int k : step.scene.balls) {
        const Body& ball = step.body(k);
        if (ball.enable == 0 || on_straight_track(step, k)) continue;
        const auto first_face = [&](Vec2 at, double ahead) { return first_face_touched(step, ball, at, ahead); };
        int found = first_face(position(ball), 0);
        if (found < 0) {
            const Vec2 fall =
                ball.mass > 0 ? Vec2{ball.applied_fx, ball.applied_fy - ball.mass * gravity} / ball.mass : Vec2{};
            const Vec2 flown = position(ball) + velocity(ball) * dt + fall * (dt * dt / 2);
            if (first_face(flown, dt) < 0) found = first_face(flown, 0);
        }
        if (found == s) on |= std::uint64_t{1} << k;
    }
    return on;
}

/// The balls that touch the slope of incline s where they stand as the step begins (no track, nor the
/// face of a support before it in slot order) and do not move away from it, as bits by slot: the slope
/// holds them to it, whatever the floor, and a catch at the step's start that changes the incline's
/// speed along the ground moves them with it across the slope (catch_on_incline).
std::uint64_t balls_touching_slope(Step& step, int s) {
    const Body& incline = step.body(s);
    const InclineGeometry g = incline_geometry(incline);
    std::uint64_t on = 0;
    for (const int k : step.scene.balls) {
        const Body& ball = step.body(k);
        if (ball.enable == 0 || on_straight_track(step, k)) continue;
        if (first_face_touched(step, ball, position(ball), 0) != s) continue;
        if (!leaves_slope(g, Vec2{ball.vx - incline.vx, ball.vy})) on |= std::uint64_t{1} << k;
    }
    return on;
}

/// Whether a string or rod sets slider p sliding in the step, whatever static friction could do: a
/// connecting rod or a taut connecting string never lets it be held, and a hanging rod or a taut
/// hanging string lets it go as it holds it.
bool let_go_by_link(Step& step, int p) {
    if (!step.scene.links[static_cast<std::size_t>(p)].tied()) return false;
    Vec2 anchor;
    return is_held_by_link(step, p) || hanging_rod_anchor(step, p, anchor) || hanging_string_anchor(step, p, anchor);
}

/// Whether the look-ahead of incline `incline` counts slider p as riding with it: held, or at rest on a
/// rough slope (or creeping so slowly that its friction stops it early in the step), where static
/// friction holds it unless the slope is too steep for it, and then it starts from rest; but not at
/// rest where a string or rod sets it sliding (a held one was not tied so as it took hold). Counted as
/// sliding, a creeping slider's friction would drive a light incline through the whole step, far
/// harder than it can: the slider, finding its motion turned by that foreseen acceleration, would feel
/// no friction at all, and one held beside it would be let go by a push the incline never makes.
/// `creeping` (bits by slot): the sliders that creep to rest on it.
bool foreseen_held(Step& step, int p, const Body& incline, std::uint64_t creeping) {
    const Body& b = step.body(p);
    if (b.support_state == SupportState::held) return true;
    return (creeping >> p & 1) != 0 && incline.slider_friction > 0 && !let_go_by_link(step, p);
}

/// What the look-ahead first asks of the sliders on an incline: which creep to rest on its slope (bits by
/// slot), whether static friction holds any, and whether any has a force of its own or moves up the
/// slope (else only a pull of the slope's frame up it can turn one's motion there).
struct SliderSurvey {
    std::uint64_t creeping = 0;
    bool any_held = false, forced_or_rising = false;
};

SliderSurvey survey_sliders(Step& step, int s, const InclineGeometry& g, double gravity) {
    const Body& incline = step.body(s);
    SliderSurvey survey;
    for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
        const Body& b = step.body(p);
        survey.any_held = survey.any_held || b.support_state == SupportState::held;
        survey.forced_or_rising = survey.forced_or_rising || b.applied_fx != 0 || b.applied_fy != 0 || b.vy > 0;
        if (creeps_to_rest(b, incline, g, gravity, step.dt)) survey.creeping |= std::uint64_t{1} << p;
    }
    return survey;
}

/// The sliders on incline s that creep to rest on its slope `g`, as bits by slot.
std::uint64_t creeping_sliders(Step& step, int s, const InclineGeometry& g, double gravity) {
    return survey_sliders(step, s, g, gravity).creeping;
}

/// What moves an incline along the ground in its look-ahead: inertia · a = push, with the load it bears on
/// the floor (negative: pressed) = load + load_per_a · a.
struct GroundBalance {
    double inertia = 0, push = 0;    // kg, N
    double load = 0, load_per_a = 0; // N, N per m/s²
    void add_sliding(const SlidingRider& r) {
        inertia += r.n_per_a * r.reaction.x;
        push -= r.n0 * r.reaction.x;
        load -= r.n0 * r.reaction.y;
        load_per_a -= r.n_per_a * r.reaction.y;
    }
};

/// The acceleration of `incline` that `balance` gives it against the floor's friction; NaN where no
/// sliding motion fits.
double acceleration_on_floor(const Step& step, const Body& incline, const GroundBalance& balance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Friction that takes all of the incline's inertia away, or all but a twentieth of its mass, would
    // ask it for accelerations that no step can follow: those sliders are caught.
    if (!(balance.inertia > 0.05 * incline.mass)) return nan;
    const double mu = incline.ground_friction;
    if (mu <= 0) return balance.push / balance.inertia;
    // The floor's kinetic friction against the way `way`, on the load the incline then bears.
    const auto sliding = [&](double way) {
        const double d = balance.inertia - way * mu * balance.load_per_a;
        return d > 0 ? (balance.push + way * mu * balance.load) / d : nan;
    };
    if (!held_by_floor(incline)) {
        const double way = incline.vx > 0 ? 1.0 : -1.0;
        const double a = sliding(way);
        return (incline.vx + a * step.dt) * way < 0 ? -incline.vx / step.dt : a; // the floor stops it
    }
    if (std::fabs(balance.push) <= mu * std::max(-balance.load, 0.0)) return 0;
    const double way = balance.push > 0 ? 1.0 : -1.0;
    const double a = sliding(way);
    return a * way < 0 ? 0 : a;
}

/// The acceleration along the ground of incline s that its own forces and the weights of the sliders
/// on it give it, each sliding slider's normal force found with that same acceleration; NaN when its
/// sliding sliders' friction grows with the acceleration faster than the incline's inertia, so that
/// friction cannot let them slide. A sliding slider that the slope would have to pull at that
/// acceleration is let go by its contact rule: it presses with nothing, and the acceleration is found
/// again without it. Counted as pulled, it could have the incline foreseen driven away from every
/// slider on it, and the incline's own step would find nothing on its slope. The sliders in `slipping`
/// (bits by slot) are at rest where static friction cannot hold them as the incline moves: they start
/// to slide, up the slope those in `slipping_up` and down it those in `slipping_down`. Their contact
/// rule rubs them with nothing in the step's first force pass, where they stand still on the slope, and
/// with kinetic friction against the way they then move in its second: over the step, with half of it.
/// One in neither is one the slope would have to pull, and nothing rubs it. The balls in `balls` (bits
/// by slot) run on its slope and press it as smooth sliders do: left out, a ball resting on a light
/// incline on a smooth floor would leave its sliders' normal forces found with an acceleration that the
/// ball's push takes back at the end of every step.
double predicted_acceleration(Step& step, int s, const InclineGeometry& g, double gravity, std::uint64_t creeping,
                              std::uint64_t balls, std::uint64_t slipping = 0, std::uint64_t unrubbed = 0,
                              std::uint64_t slipping_up = 0, std::uint64_t slipping_down = 0) {
    const Body& incline = step.body(s);
    std::uint64_t lifted = 0; // bits by slot: sliding sliders the slope would have to pull
    for (;;) {
        GroundBalance balance{incline.mass, incline.applied_fx, incline.applied_fy - incline.mass * gravity, 0};
        for (std::uint64_t on = balls; on != 0; on &= on - 1) {
            balance.add_sliding(ball_rider(step.body(std::countr_zero(on)), g, gravity));
        }
        // The sliding sliders counted, with the normal force each presses with as N₀ + N'·a.
        int counted = 0;
        std::array<int, body_capacity> counted_slot;
        std::array<double, body_capacity> counted_n0, counted_n_per_a;
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
            const Body& b = step.body(p);
            if (b.support_state == SupportState::off || (lifted >> p & 1) != 0) continue;
            // One moving away from the slope leaves it in this step and presses on it with nothing:
            // counted as pressing, it would drive the incline away from the others, and the slope would
            // seem to fall away under them.
            if (leaves_slope(g, Vec2{b.vx - incline.vx, b.vy})) continue;
            if (foreseen_held(step, p, incline, creeping) && (slipping >> p & 1) == 0) {
                balance.inertia += b.mass;
                balance.push += b.applied_fx;
                balance.load += b.applied_fy - b.mass * gravity;
                continue;
            }
            SlidingRider rider = sliding_rider(b, incline, g, gravity, (unrubbed >> p & 1) == 0);
            if ((slipping >> p & 1) != 0 && std::fabs(b.vy) < rounding_speed) {
                const double sense = (slipping_up >> p & 1) != 0 ? -0.5 : (slipping_down >> p & 1) != 0 ? 0.5 : 0.0;
                rider.reaction = g.outward + g.up_slope * (sense * incline.slider_friction);
            }
            balance.add_sliding(rider);
            counted_slot[static_cast<std::size_t>(counted)] = p;
            counted_n0[static_cast<std::size_t>(counted)] = rider.n0;
            counted_n_per_a[static_cast<std::size_t>(counted++)] = rider.n_per_a;
        }
        const double a = acceleration_on_floor(step, incline, balance);
        if (!std::isfinite(a)) return a;
        // The one the slope would pull hardest is let go first, and the rest found again: each let go
        // moves the incline, and one pulled at this acceleration may press at the next.
        int hardest = -1;
        double pull = 0;
        for (int k = 0; k < counted; ++k) {
            const auto c = static_cast<std::size_t>(k);
            const double normal = counted_n0[c] + counted_n_per_a[c] * a;
            if (normal < pull) hardest = counted_slot[c], pull = normal;
        }
        if (hardest < 0) return a;
        lifted |= std::uint64_t{1} << hardest;
    }
}

/// The acceleration along the ground of incline i, moving, under its own force `force` and the push
/// of the balls running on its slope, which press it onto the floor too. The slope holds them to it at
/// the end of the step, so their push is no force of the incline's step; but it speeds or slows the
/// incline while the floor brings it to rest. A smooth ball presses with N = N₀ + m·nₓ·a, N₀ = −F·n,
/// and the incline takes r = −nₓ − μ·n_y·sign(v) of it along the ground, friction included.
/// `pressed`: some ball presses it.
double acceleration_with_balls(Step& step, int i, double force, bool& pressed) {
    const Body& incline = step.body(i);
    const double M = incline.working_mass;
    pressed = false;
    if (!(M > 0)) return 0; // nothing to move: the floor holds it
    const auto on_slope = [&](int k) {
        return step.scratch.incline_face_of[static_cast<std::size_t>(k)] == i && step.body(k).enable != 0;
    };
    if (std::none_of(step.scene.balls.begin(), step.scene.balls.end(), on_slope)) return force / M;
    BodyList pressing;
    for (const int k : step.scene.balls) {
        if (on_slope(k)) pressing.add(k);
    }
    const InclineGeometry g = incline_geometry(incline);
    const double r = -g.outward.x - (incline.vx > 0 ? 1 : -1) * incline.ground_friction * g.outward.y;
    // A ball the slope would have to pull presses with nothing: it is left out, and the rest found again.
    while (!pressing.empty()) {
        double n0 = 0, mass = 0;
        for (const int k : pressing) {
            const Body& ball = step.body(k);
            n0 -= dot(total_force(ball), g.outward);
            mass += ball.working_mass;
        }
        // Balls that press it the harder the more it slows, through the floor's friction, faster than its
        // inertia can give way: the floor holds it at once.
        const double inertia = M - r * g.outward.x * mass;
        pressed = true;
        if (inertia <= 0)
            return incline.vx > 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        const double a = (force + r * n0) / inertia;
        BodyList kept;
        for (const int k : pressing) {
            const Body& ball = step.body(k);
            if (-dot(total_force(ball), g.outward) + ball.working_mass * g.outward.x * a >= 0) kept.add(k);
        }
        if (kept.count == pressing.count) return a;
        pressing = kept;
    }
    pressed = false;
    return force / M;
}

} // namespace

void stop_incline_pressed_by_balls(Step& step, int i, double push) {
    bool pressed = false;
    const double a = acceleration_with_balls(step, i, step.body(i).total_fx, pressed);
    stop_on_floor_if_turned(step, step.body(i), a);
    // Stopped with the balls' push counted, it stands still from the stop on only while that push and
    // its own stay within the floor's grip together: the slope's hold at the step's end finds that,
    // with the balls' push over the part of the step left (keep_sliders_on_slope).
    const auto k = static_cast<std::size_t>(i);
    const bool stopped = pressed && step.scratch.stopped_by_drag;
    step.scratch.left_after_floor_stop[k] = stopped ? 1 - step.scratch.stopped_after : 0.0;
    step.scratch.push_after_floor_stop[k] = push;
}

namespace {

/// The force on slider b, its weight and its own force, in the frame of an incline that accelerates at a
/// along the ground, where that acceleration is a pseudo-force.
Vec2 force_in_incline_frame(const Body& b, double gravity, double a) {
    return {b.applied_fx - b.mass * a, b.applied_fy - b.mass * gravity};
}

/// By how much the force along the slope on slider b, at rest on incline s as the incline accelerates
/// at a along the ground, exceeds what static friction can give it (N; positive: it slips). Infinite
/// where the slope would have to pull it.
double grip_excess(const Body& b, const Body& incline, const InclineGeometry& g, double gravity, double a) {
    const Vec2 force = force_in_incline_frame(b, gravity, a);
    const double normal = -dot(force, g.outward);
    if (normal < 0) return std::numeric_limits<double>::infinity();
    return std::fabs(dot(force, g.up_slope)) - incline.slider_friction * normal;
}

/// Whether static friction holds slider b, at rest on incline s, as the incline accelerates at a along
/// the ground: the slope must press it, and the force along the slope stay within μ times that.
bool static_friction_holds(const Body& b, const Body& incline, const InclineGeometry& g, double gravity, double a) {
    return grip_excess(b, incline, g, gravity, a) <= 0;
}

/// Whether the sliders foreseen slipping up the slope (`up`, bits by slot) and down it (`down`) slip
/// so as their incline accelerates at a along the ground: each one's force in its frame points that way.
bool slips_as_foreseen(Step& step, const InclineGeometry& g, double gravity, double a, std::uint64_t up,
                       std::uint64_t down) {
    for (std::uint64_t bits = up | down; bits != 0; bits &= bits - 1) {
        const int p = std::countr_zero(bits);
        const double along = dot(force_in_incline_frame(step.body(p), gravity, a), g.up_slope);
        if ((up >> p & 1) != 0 ? !(along > 0) : !(along < 0)) return false;
    }
    return true;
}

/// The acceleration `a` of incline s found again while sliders it foresaw held cannot be: a light
/// incline that its sliding riders drive hard slips those at rest on it, which then no longer move
/// with it. Their normal forces, found with an acceleration that carried them, would be far too weak.
/// The one furthest past its grip slips first, and the rest are measured again as the incline then
/// moves, as on a plank (settle_held_sliders): slipped together, the incline would be foreseen driven
/// by the pushes of all of them, where the first one's slip may leave the others within their grip.
/// The force passes, whose normal forces follow the foreseen acceleration, would then drive the
/// incline the other way, and the hold at the step's end take the difference back with energy from
/// nothing.
double with_slipping_riders(Step& step, int s, const InclineGeometry& g, double gravity, std::uint64_t creeping,
                            std::uint64_t balls, double a) {
    const Body& incline = step.body(s);
    std::uint64_t slipping = 0, slipping_up = 0, slipping_down = 0;
    while (std::isfinite(a)) {
        int worst = -1;
        double worst_excess = 0;
        bool worst_up = false;
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
            const Body& b = step.body(p);
            const bool riding = b.support_state != SupportState::off && foreseen_held(step, p, incline, creeping);
            if (!riding || (slipping >> p & 1) != 0) continue;
            const double excess = grip_excess(b, incline, g, gravity, a);
            if (excess <= 0) continue;
            if (worst < 0 || excess > worst_excess) {
                worst = p, worst_excess = excess;
                worst_up = dot(force_in_incline_frame(b, gravity, a), g.up_slope) > 0;
            }
        }
        if (worst < 0) break;
        const std::uint64_t bit = std::uint64_t{1} << worst;
        const std::uint64_t up = slipping_up | (std::isfinite(worst_excess) && worst_up ? bit : 0);
        const std::uint64_t down = slipping_down | (std::isfinite(worst_excess) && !worst_up ? bit : 0);
        const double next = predicted_acceleration(step, s, g, gravity, creeping, balls, slipping | bit, 0, up, down);
        // Its slip may drive a light incline so hard the other way that those slipping already would
        // slip the other way too: no motion fits that, and one at the edge of its grip rides on held,
        // as the force passes then find it. Foreseen so, the incline would go the other way in its own
        // step, and the slope's hold take the difference back with energy from nothing.
        if (std::isfinite(next) && !slips_as_foreseen(step, g, gravity, next, up, down)) break;
        slipping |= bit, slipping_up = up, slipping_down = down;
        a = next;
    }
    return a;
}

/// Catches sliders `caught` on incline s as the step begins, and finds the incline's acceleration
/// again: with the sliders that then creep (`creeping`, found again) held, and those that can no
/// longer be held slipping.
double caught_at_start(Step& step, int s, const BodyList& caught, const InclineGeometry& g, double gravity,
                       std::uint64_t& creeping, std::uint64_t balls) {
    catch_on_incline(step, s, caught, true, balls_touching_slope(step, s));
    creeping = creeping_sliders(step, s, g, gravity);
    const double a = predicted_acceleration(step, s, g, gravity, creeping, balls);
    return std::isfinite(a) ? with_slipping_riders(step, s, g, gravity, creeping, balls, a) : a;
}

/// Catches as the step begins the sliders of `creeping` (bits by slot) on incline s that creep to rest
/// where static friction holds them as the incline accelerates at a, as the look-ahead counts them:
/// their momentum is the incline's before any slider steps. Handed over only after every slider's
/// step, it would move the slope under the others at the step's start once their friction had been
/// taken against the way they no longer move along it. Returns the acceleration found again, with
/// `creeping` found again too, once any are caught; else a.
[[gnu::noinline]] double catch_creeping_at_start(Step& step, int s, const InclineGeometry& g, double gravity,
                                                 std::uint64_t& creeping, std::uint64_t balls, double a) {
    const Body& incline = step.body(s);
    BodyList settling;
    for (std::uint64_t bits = creeping; bits != 0; bits &= bits - 1) {
        const int p = std::countr_zero(bits);
        const Body& b = step.body(p);
        if (b.support_state != SupportState::sliding || b.enable == 0) continue;
        if (leaves_slope(g, Vec2{b.vx - incline.vx, b.vy}) || let_go_by_link(step, p)) continue;
        if (static_friction_holds(b, incline, g, gravity, a)) settling.add(p);
    }
    return settling.empty() ? a : caught_at_start(step, s, settling, g, gravity, creeping, balls);
}

/// Whether the motion on the slope of slider b, sliding on the slope `g` of an incline that accelerates
/// at a along the ground, turns within the step without friction, as its own contact rule judges it:
/// the incline's acceleration a pseudo-force, the slope pressing it, and its vertical speed changed by
/// sin θ times the force along the slope.
[[gnu::always_inline]] inline bool turns_unrubbed(const Body& b, const InclineGeometry& g, double gravity, double a,
                                                  double dt) {
    const Vec2 force = force_in_incline_frame(b, gravity, a);
    const double v = b.vy + g.sin_theta * dot(force, g.up_slope) / b.mass * dt;
    return (b.vy > 0 ? v < 0 : b.vy < 0 && v > 0) && -dot(force, g.outward) > 0;
}

/// Whether slider b, sliding on incline s as the incline accelerates at a along the ground, has its
/// motion on the slope turned within the step by its friction, as its own contact rule judges it (the
/// incline's acceleration a pseudo-force, and the turn looked for over 0.8 of the step), while its
/// weight and push alone would not turn it: that rule catches it, and it rides with the incline.
bool friction_turns_at(const Body& b, const Body& incline, const InclineGeometry& g, double gravity, double a,
                       double dt) {
    if (b.vy == 0 || !(b.mass > 0)) return false;
    const double lean = b.mass * g.tan_theta * a * (g.side == 0 ? 1.0 : -1.0);
    const Vec2 f0{b.applied_fx, b.applied_fy - b.mass * gravity};
    const double normal = (g.side == 0 ? g.sin_theta : -g.sin_theta) * f0.x - g.cos_theta * (f0.y + lean);
    if (!(normal > 0) || turns_unrubbed(b, g, gravity, a, dt)) return false;
    const double friction = (b.vy < 0 ? 1.0 : -1.0) * normal * incline.slider_friction * g.sin_theta;
    const double v = b.vy + 0.8 * (f0.y + normal * g.cos_theta + friction) / b.mass * dt;
    return b.vy > 0 ? v < 0 : v > 0;
}

/// Whether the turn of the motion on the slope of slider p, sliding on incline s, that the incline's
/// foreseen acceleration brings within the step is its own friction's doing: as the incline would move
/// without that friction, its motion would not turn. One leaving the slope, or that a string or rod
/// sets sliding, is not caught.
[[gnu::noinline]] bool turned_by_own_friction(Step& step, int s, int p, const InclineGeometry& g, double gravity,
                                              std::uint64_t creeping, std::uint64_t balls) {
    const Body& b = step.body(p);
    const Body& incline = step.body(s);
    if (leaves_slope(g, Vec2{b.vx - incline.vx, b.vy}) || let_go_by_link(step, p)) return false;
    const double without = predicted_acceleration(step, s, g, gravity, creeping, balls, 0, std::uint64_t{1} << p);
    return std::isfinite(without) && !turns_unrubbed(b, g, gravity, without, step.dt);
}

/// The acceleration `a` of incline s found again where sliders foreseen sliding on it would have their
/// slow motion on the slope turned within the step by the acceleration that their own friction gives
/// a light incline: their contact rule, finding the motion turned, rubs them with nothing, and the
/// incline's own step, with their friction gone, goes the other way; the floor stops it, and the
/// slope's hold at the step's end sets it moving again with energy from nothing. No sliding motion
/// fits them: friction stops them on the slope. They are caught as the step begins, and the
/// acceleration found again. A turn that comes as the incline would move without their friction is
/// their weight's and push's doing, and catches nothing.
double catch_turned_by_own_friction(Step& step, int s, const InclineGeometry& g, double gravity,
                                    std::uint64_t& creeping, std::uint64_t balls, bool forced_or_rising, double a) {
    // Sliders with no force of their own, moving down the slope, go on unless the slope's frame pulls
    // them up it.
    if (!forced_or_rising && dot(Vec2{-a, -gravity}, g.up_slope) <= 0) return a;
    BodyList turning;
    for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
        const Body& b = step.body(p);
        if (b.support_state != SupportState::sliding || b.enable == 0 || (creeping >> p & 1) != 0) continue;
        if (turns_unrubbed(b, g, gravity, a, step.dt) &&
            turned_by_own_friction(step, s, p, g, gravity, creeping, balls)) {
            turning.add(p);
        }
    }
    return turning.empty() ? a : caught_at_start(step, s, turning, g, gravity, creeping, balls);
}

/// The acceleration `a` of incline s where no sliding motion of its riders fits and the floor stops it
/// outright (a light incline under sliders that press it down the harder it gives way): that stop also
/// stops, through their friction, the motion on the slope of the sliders it sets pressing hard, which
/// their own contact rule then catches, so that they ride with the incline through its step. Left
/// sliding in the look-ahead, their normal forces, found with the stop, drive the incline on in its own
/// step with the others' far harder than it goes, and the slope's hold at the step's end takes the
/// difference back with energy from nothing. So with a slider whose motion on the slope the stop's pull
/// alone turns, where its weight and push would not: its rule, finding the motion turned, rubs it with
/// nothing, and the stop foreseen with its friction is one the incline never makes. Its motion on the
/// slope passes through rest within the stop. They are caught as the step begins, and the acceleration
/// found again.
[[gnu::noinline]] double floor_stop(Step& step, int s, const InclineGeometry& g, double gravity, std::uint64_t balls) {
    const Body& incline = step.body(s);
    double a = -incline.vx / step.dt;
    if (incline.slider_friction <= 0) return a;
    BodyList turning;
    for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
        const Body& b = step.body(p);
        if (b.support_state != SupportState::sliding || b.enable == 0) continue;
        if (leaves_slope(g, Vec2{b.vx - incline.vx, b.vy}) || let_go_by_link(step, p)) continue;
        const bool turned_by_stop =
            turns_unrubbed(b, g, gravity, a, step.dt) && !turns_unrubbed(b, g, gravity, 0, step.dt);
        if (turned_by_stop || friction_turns_at(b, incline, g, gravity, a, step.dt)) turning.add(p);
    }
    if (turning.empty()) return a;
    std::uint64_t creeping = 0;
    a = caught_at_start(step, s, turning, g, gravity, creeping, balls);
    return std::isnan(a) ? -incline.vx / step.dt : a;
}

} // namespace

void predict_incline_accelerations(Step& step) {
    const double gravity = step.on(switch_gravity) ? step.experiment.settings.constants.g : 0.0;
    for (const int s : step.scene.supports) {
        const Body& incline = step.body(s);
        double& predicted = step.scratch.incline_acceleration[static_cast<std::size_t>(s)];
        predicted = incline.step_ax;
        const BodyList& sliders = step.scene.sliders_on[static_cast<std::size_t>(s)];
        if (incline.kind != BodyKind::incline || sliders.empty()) continue;
        if (incline.enable == 0) {
            predicted = 0;
            continue;
        }
        const InclineGeometry g = incline_geometry(incline);
        SliderSurvey survey = survey_sliders(step, s, g, gravity);
        std::uint64_t creeping = survey.creeping;
        // On a rough floor the incline's own step meets the floor's grip with the load of its sliders
        // alone, and the balls' push only at the end of the step, with the grip on what it adds
        // (keep_sliders_on_slope): the look-ahead foresees the same, and counts the balls on a smooth
        // floor only, where their push is the same whenever it is taken.
        const bool smooth = incline.ground_friction <= 0;
        const std::uint64_t balls = smooth && !step.scene.balls.empty() ? balls_on_slope(step, s, gravity) : 0;
        double a = predicted_acceleration(step, s, g, gravity, creeping, balls);
        // The sliders whose friction takes the incline's inertia away are caught at once; so are those
        // that do so only once the sliders it foresaw held slip, and the rest are measured again.
        for (int round = 0; round < 2 && !std::isinf(a); ++round) {
            if (std::isnan(a)) {
                BodyList locking;
                for (const int p : sliders) {
                    const Body& b = step.body(p);
                    if (b.support_state != SupportState::sliding || is_held_by_link(step, p)) continue;
                    const SlidingRider r = sliding_rider(b, incline, g, gravity);
                    if (r.n_per_a * r.reaction.x < 0) locking.add(p);
                }
                if (locking.empty()) break;
                catch_on_incline(step, s, locking, true, balls_touching_slope(step, s));
                survey = survey_sliders(step, s, g, gravity);
                creeping = survey.creeping;
                a = predicted_acceleration(step, s, g, gravity, creeping, balls);
            }
            // Only those held or creeping ride with the incline, and may slip.
            const bool riders = survey.any_held || creeping != 0;
            if (std::isfinite(a) && riders) a = with_slipping_riders(step, s, g, gravity, creeping, balls, a);
            if (!std::isnan(a)) break;
        }
        if (creeping != 0 && std::isfinite(a) && incline.slider_friction > 0) {
            a = catch_creeping_at_start(step, s, g, gravity, creeping, balls, a);
        }
        if (std::isfinite(a) && incline.slider_friction > 0) {
            a = catch_turned_by_own_friction(step, s, g, gravity, creeping, balls, survey.forced_or_rising, a);
        }
        // Where the floor's friction grows with the incline's acceleration faster than its inertia (a
        // light incline under sliders that press it down the harder it gives way), no sliding motion
        // fits: the floor holds it. The acceleration of its last step would pull its sliders off.
        if (std::isnan(a) && incline.ground_friction > 0) a = floor_stop(step, s, g, gravity, balls);
        if (std::isfinite(a)) predicted = a;
    }
}

} // namespace mechanics
