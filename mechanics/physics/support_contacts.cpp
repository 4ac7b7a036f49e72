// Sliders on planks and inclines, and planks and inclines on the ground. A slider touches its
// support within a band around the surface; it feels the normal force and kinetic friction while it
// slides, and static friction holds it (it then moves with its support) while it does not.

#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

/// What a slider's friction does to plank s that the floor holds at rest: nothing while the floor's
/// grip holds against it, and the acceleration of what is beyond the grip once it beats it.
double reaction_beyond_grip(Step& step, int s, double friction) {
    const Body& plank = step.body(s);
    if (plank.enable == 0 || plank.working_mass <= 0) return 0;
    const double grip = floor_grip(step, s);
    if (grip < 0 || std::fabs(friction) <= grip) return 0;
    return -(friction - std::copysign(grip, friction)) / plank.working_mass;
}

/// Starts the count of what its support's surface does to slider i in this force pass.
void begin_surface_pass(Step& step, int i) { ++step.scratch.surface_passes[static_cast<std::size_t>(i)]; }

void record_surface_force(Step& step, int i, Vec2 force) {
    step.scratch.surface_force_sum[static_cast<std::size_t>(i)] += force;
}

/// Kinetic friction on slider b that slides at `relative` m/s on its plank, N.
double kinetic_friction(const Body& b, const Body& plank, double relative) {
    const double fmax = std::fabs(b.total_fy * plank.slider_friction);
    return relative > 0 ? -fmax : relative < 0 ? fmax : 0.0;
}

/// Whether kinetic friction of `friction` N turns the motion of slider i, sliding at `relative` m/s on
/// plank s under its own force of `own` N, within eight steps by its own doing: the look-ahead that
/// catches it. A free plank gives way to the friction too, and a light one under a heavy slider so much
/// that the two would meet their common speed within the step: friction would then turn their motion.
/// Its acceleration of the last sub-step holds what this slider's friction gave it then; that is taken
/// out, and what it gives now put in. A turn that would come without the friction (the floor stops the
/// plank under it) is no friction's doing, and catches nothing. One the floor holds gives way too, once
/// this friction alone beats the floor's grip.
bool rubbed_to_a_turn(Step& step, int i, int s, double relative, double own, double friction) {
    const Body& b = step.body(i);
    const Body& plank = step.body(s);
    const bool floor_holds = held_by_floor(plank);
    const double reaction = gives_way(plank) ? -friction / plank.working_mass // on the plank
                            : floor_holds    ? reaction_beyond_grip(step, s, friction)
                                             : 0.0;
    // One the floor holds has no acceleration of its own, whatever its friction gave it as it stopped.
    const double plank_own = floor_holds ? 0.0 : plank.step_ax - step.scratch.plank_rub[static_cast<std::size_t>(i)];
    const double rubbed = ((own + friction) / b.working_mass - plank_own - reaction) * step.dt; // m/s a step
    const double unrubbed = (own / b.working_mass - plank_own) * step.dt;
    const auto turned = [&](double v) { return relative > 0 ? v < 0 : relative < 0 && v > 0; };
    // Friction that turns the motion within this very step is caught, whatever the plank would do
    // later without it: sliding on, it would drive the plank past the slider with energy from nothing.
    return turned(relative + 8 * rubbed) &&
           (!turned(relative + 8 * unrubbed) || (turned(relative + rubbed) && !turned(relative + unrubbed)));
}

void slider_on_plank(Step& step, int i, int s) {
    Body& b = step.body(i);
    const Body& plank = step.body(s);
    ForceBreakdown& forces = step.forces(i);
    const double f0x = b.total_fx;
    const bool in_band = plank.x - plank.length / 2 - 0.2 * b.length <= b.x &&
                         b.x <= plank.x + plank.length / 2 + 0.2 * b.length &&
                         std::fabs((b.y - b.height / 2) - (plank.y + plank.height / 2)) <= 0.05 * b.height;
    if (!in_band && !fixed(b)) {
        b.support_state = SupportState::off;
        return;
    }
    if (!fixed(b) && (b.vy > 1e-12 || b.total_fy > 0)) {
        b.support_state = SupportState::off;
        return;
    }
    if (b.total_fy <= 0 && in_band && b.support_state == SupportState::off && !fixed(b)) {
        b.support_state = SupportState::sliding; // it has landed
    }
    const double normal = -b.total_fy;
    forces.planks[static_cast<std::size_t>(s)].y = normal;
    forces.resultant.y += normal;
    const double fmax = std::fabs(b.total_fy * plank.slider_friction);
    if (fixed(b)) {
        b.support_state = SupportState::held;
        return;
    }
    if (b.vx > plank.vx) forces.friction.x = -fmax;
    if (b.vx < plank.vx) forces.friction.x = fmax;
    forces.friction.y = 0;
    forces.friction_angle = 0;
    forces.friction_state = FrictionState::resolved;
    const double relative = b.vx - plank.vx;
    if (std::fabs(relative) < 1e-10 && plank.slider_friction > 1e-10) {
        if (!is_held_by_link(step, i)) {
            // Held: the slider hands its whole horizontal force to the plank and moves with it; whether
            // static friction can keep it there is decided once the plank has moved (settle_held_sliders).
            b.support_state = SupportState::held;
            forces.friction.x = -f0x;
            forces.friction_state = FrictionState::held;
            return;
        }
        if (b.total_fx > 0) {
            if (b.total_fx - fmax > 0) {
                b.total_fx -= fmax;
                forces.friction.x = -fmax;
            } else {
                b.total_fx = 0;
                forces.friction.x = -f0x;
            }
        } else if (b.total_fx + fmax < 0) {
            b.total_fx += fmax;
            forces.friction.x = fmax;
        } else {
            b.total_fx = 0;
            forces.friction.x = -f0x;
        }
        return;
    }
    // Sliding: would the motion relative to the plank reverse within one step without friction, or
    // within eight with it? The plank's acceleration over the last sub-step stands for its own. One
    // whose motion has turned since the step began (the second pass looks from the predictor's
    // velocity) is not rubbed either: against the turned motion, friction would drive the slider on
    // the way it still went. Where the turn holds, the step's end takes friction over it in turn.
    // One the floor's friction has stopped stands still until a push beats its grip.
    const bool floor_holds = held_by_floor(plank);
    const double plank_acceleration = floor_holds ? 0.0 : plank.step_ax;
    const double next = relative + (b.total_fx / b.working_mass - plank_acceleration) * step.dt;
    const double began = b.step_vx - plank.step_vx;
    const bool turned_since = (relative > 0 && began < 0) || (relative < 0 && began > 0);
    if ((relative > 0 && next < 0) || (relative < 0 && next > 0) || turned_since) {
        forces.friction_state = FrictionState::held;
        return;
    }
    const double friction = kinetic_friction(b, plank, relative);
    b.total_fx += friction;
    forces.friction = {friction, 0};
    forces.friction_angle = 0;
    forces.friction_state = FrictionState::resolved;
    if (rubbed_to_a_turn(step, i, s, relative, f0x, friction) && !is_held_by_link(step, i)) {
        b.total_fx = f0x;
        b.support_state = SupportState::held;
        forces.friction.x = -f0x;
        forces.friction_state = FrictionState::held;
    } else {
        b.support_state = SupportState::sliding;
    }
}

/// Whether slider i, in its force pass on incline s, is found where the step takes it while the slope
/// still stands where the step began: its second pass, before the incline has taken its own step.
bool found_where_step_ends(const Step& step, int i, int s) {
    return step.scratch.surface_passes[static_cast<std::size_t>(i)] > 1 &&
           !step.scratch.stepped[static_cast<std::size_t>(s)];
}

/// Whether slider i, off the slope of incline s, flies on above it in this pass, and so feels nothing of
/// it: its own forces (its total force before the slope acts) draw it away, and it does not reach the
/// slope within the step (the second pass finds it where the step takes it, and the slope where the step
/// takes the slope). The slope's motion may press it in the incline's frame while it flies in the contact
/// band; but landed there, it would be put on the slope against what draws it away. It lands where it
/// reaches the slope.
[[gnu::noinline]] bool flies_above_slope(Step& step, int i, int s) {
    const Body& b = step.body(i);
    const Body& incline = step.body(s);
    const InclineGeometry g = incline_geometry(incline);
    if (fixed(b) || may_land_short(g, total_force(b))) return false;
    const bool at_end = found_where_step_ends(step, i, s);
    // Where the two stand as the step ends.
    const InclineGeometry there = at_end ? incline_geometry(incline, incline.x + incline.vx * step.dt) : g;
    const double ahead = at_end ? 0.0 : leaving_speed(g, Vec2{b.vx - incline.vx, b.vy}) * step.dt;
    return slope_distance(there, position(b)) - b.height / 2 + ahead > 0;
}

void slider_on_incline(Step& step, int i, int s) {
    Body& b = step.body(i);
    const Body& incline = step.body(s);
    ForceBreakdown& forces = step.forces(i);
    const InclineGeometry g = incline_geometry(incline);
    const double sin_t = g.sin_theta;
    const double cos_t = g.cos_theta;
    const Vec2 f0 = total_force(b);
    // The second pass finds the slider where the step takes it, and its distance from the slope must
    // be taken where the step takes the slope too: the incline steps after its sliders. Against the
    // slope as it stood, a slider moving with a steep incline would seem to have left it by the way
    // the incline goes in the step. Whether it stands over the base is the slope's as it stood.
    const bool at_end = found_where_step_ends(step, i, s);
    const bool in_band = in_contact_band(g, b.x, b.y, b.height, at_end ? incline.vx * step.dt : 0.0);
    step.scratch.slope_normal_force[static_cast<std::size_t>(i)] = 0;
    const auto feel = [&](Vec2 force) {
        add_force(b, force);
        record_surface_force(step, i, force);
    };
    if (!in_band) {
        b.support_state = SupportState::off;
        return;
    }
    if (dot(Vec2{b.vx - incline.vx, b.vy}, g.outward) > 1e-12) {
        b.support_state = SupportState::off;
        return;
    }
    // One that was off the slope and moving away from it as the step began feels no push in this step:
    // its second pass, finding it on its way back within the contact band, would push it while it
    // still moved away, with energy the slope never gave. Should it come back within the step, the
    // slope stops it at the end (keep_sliders_on_slope).
    if (left_slope_at_start(step, i, incline, g.outward)) {
        b.support_state = SupportState::off;
        return;
    }
    forces.friction_angle = g.side == 0 ? g.theta : std::numbers::pi - g.theta;
    // The incline's acceleration enters as a pseudo-force.
    const double m = b.working_mass;
    const double lean = m * g.tan_theta * step.scratch.incline_acceleration[static_cast<std::size_t>(s)];
    const double fy = g.side == 0 ? f0.y + lean : f0.y - lean;
    const double normal = (g.side == 0 ? sin_t : -sin_t) * f0.x - cos_t * fy; // > 0 presses into the slope
    Vec2& entry = forces.inclines[static_cast<std::size_t>(s)];
    entry = g.outward * normal;
    forces.resultant += entry;
    if (normal < 0) {
        forces.resultant -= entry;
        entry = {};
        b.support_state = SupportState::off;
        return;
    }
    if (normal > 0 && b.support_state == SupportState::off && !fixed(b)) b.support_state = SupportState::sliding;
    step.scratch.slope_normal_force[static_cast<std::size_t>(i)] = normal;
    feel(g.outward * normal);
    step.scratch.slider_slope_force[static_cast<std::size_t>(i)] = b.total_fy;
    // Vertical components stand for those along the slope: |F along| ≤ μN times sin θ on both sides.
    const double limit = std::fabs(normal * incline.slider_friction);
    // At rest, or creeping so slowly that friction stops it early in the step: as the incline's
    // look-ahead counted it, static friction holds it where it can, and the catch hands the incline
    // the momentum of what motion it had left.
    if (creeps_to_rest(b, incline, g, step.on(switch_gravity) ? step.experiment.settings.constants.g : 0.0, step.dt)) {
        if (std::fabs(b.total_fy) <= sin_t * limit && !is_held_by_link(step, i)) {
            b.support_state = SupportState::held;
            set_total_force(b, f0);
            forces.friction_state = FrictionState::held;
            return;
        }
    }
    // Would the motion along the slope turn within the step without friction, or has it turned since
    // the step began (the second pass looks from the predictor's velocity)? Friction stops a motion;
    // pushing the turned one back would hand it what the step's weight took away.
    const double next = b.vy + b.total_fy / m * step.dt;
    const bool turned = (b.vy > 0 && b.step_vy < 0) || (b.vy < 0 && b.step_vy > 0);
    if ((b.vy > 0 && next < 0) || (b.vy < 0 && next > 0) || turned) {
        forces.friction_state = FrictionState::held;
        return;
    }
    const double friction = b.vy < 0 ? limit : b.vy > 0 ? -limit : 0;
    const Vec2 slope = g.up_slope * friction;
    feel(slope);
    forces.friction = slope;
    forces.friction_angle = g.theta;
    forces.friction_state = FrictionState::resolved;
    const double ahead = b.vy + 0.8 * b.total_fy / m * step.dt;
    if (((b.vy > 0 && ahead < 0) || (b.vy < 0 && ahead > 0)) && !is_held_by_link(step, i)) {
        set_total_force(b, f0);
        b.support_state = SupportState::held;
        forces.friction_state = FrictionState::held;
    } else {
        // Also at rest on the slope, where static friction could not hold it: it starts to slide. Held
        // until now, it would otherwise stay held with the slope's push in its force, which the
        // incline would then take as its own.
        b.support_state = SupportState::sliding;
    }
}

/// What the sliders on plank i do to it: the mass and force of those held, the reverse of the friction
/// on the others.
void plank_reactions(Step& step, int i) {
    Body& plank = step.body(i);
    for (const int p : step.scene.sliders_on[static_cast<std::size_t>(i)]) {
        const Body& slider = step.body(p);
        double& rub = step.scratch.plank_rub[static_cast<std::size_t>(p)];
        rub = 0;
        if (slider.support_state != SupportState::held) {
            rub = -surface_force(step, p).x;
            plank.total_fx += rub;
            continue;
        }
        plank.working_mass += slider.working_mass;
        if (fixed(slider)) {
            plank.total_fx += slider.total_fx;
        } else {
            plank.total_fx -= step.forces(p).friction.x;
        }
    }
    // Over the mass the plank moves with, as its acceleration takes it.
    const double per_kg = step.running && gives_way(plank) ? 1 / plank.working_mass : 0.0;
    for (const int p : step.scene.sliders_on[static_cast<std::size_t>(i)]) {
        step.scratch.plank_rub[static_cast<std::size_t>(p)] *= per_kg;
    }
}

/// What the sliders on incline i do to it: the mass and force of those held, the reverse of the slope's
/// normal force and friction on the others.
void incline_reaction(Step& step, int i) {
    Body& incline = step.body(i);
    for (const int p : step.scene.sliders_on[static_cast<std::size_t>(i)]) {
        const Body& slider = step.body(p);
        if (slider.support_state == SupportState::held) {
            incline.working_mass += slider.working_mass;
            add_force(incline, total_force(slider));
        } else {
            add_force(incline, -surface_force(step, p));
        }
    }
}

/// Makes the friction that slider i feels over its step `friction` N, in its velocity and in the record
/// its plank takes the reverse of in its own step; returns the change of its velocity, m/s.
double rub_over_step(Step& step, int i, double friction) {
    Body& b = step.body(i);
    const auto k = static_cast<std::size_t>(i);
    const int passes = std::max(step.scratch.surface_passes[k], 1);
    const double change = (friction - surface_force(step, i).x) * step.dt / b.working_mass;
    b.vx += change;
    step.scratch.surface_passes[k] = passes;
    step.scratch.surface_force_sum[k].x = friction * passes;
    step.forces(i).friction = {friction, 0};
    step.forces(i).friction_angle = 0;
    step.forces(i).friction_state = FrictionState::resolved;
    return change;
}

/// Whether slider i has taken its force passes in this step: it has stepped, or is in its corrector.
bool took_force_passes(const Step& step, int i) { return step.scratch.surface_passes[static_cast<std::size_t>(i)] > 0; }

/// Slider q on plank s, held through the force passes it has taken, has been struck loose. Held, it felt
/// no friction and handed the plank its whole force, but the plank, which steps after its sliders, takes
/// it as sliding: left so, the plank would feel nothing of it, and the others' friction could sweep the
/// plank past it with energy from nothing. Against the motion on the plank that the strike leaves it
/// with, its friction is found as its force pass finds it: none where that motion turns within the step
/// without it (the step's end takes friction over the turn), a catch where friction would turn it, and
/// kinetic friction over the step otherwise; returns what that does to its velocity, m/s. A string or rod
/// that sets it sliding keeps it from being caught.
double catch_or_rub_after_strike(Step& step, int s, int q) {
    Body& b = step.body(q);
    const Body& plank = step.body(s);
    const double relative = b.step_vx - plank.step_vx;
    const double plank_acceleration = held_by_floor(plank) ? 0.0 : plank.step_ax;
    const double next = relative + (b.total_fx / b.working_mass - plank_acceleration) * step.dt;
    if ((relative > 0 && next < 0) || (relative < 0 && next > 0)) return rub_over_step(step, q, 0);
    const double friction = kinetic_friction(b, plank, relative);
    const bool caught = std::fabs(relative) < 1e-10 || rubbed_to_a_turn(step, q, s, relative, b.total_fx, friction);
    if (caught && !is_held_by_link(step, q)) {
        b.support_state = SupportState::held;
        return 0;
    }
    return rub_over_step(step, q, friction);
}

/// A strike on a slider fixed on plank s sets the plank moving anew as the step begins, but the sliders
/// sliding on it that have taken their step found their friction against the motion it had before.
/// Left so, the plank would take their friction's reverse along its new motion in its own step, and be
/// driven by it with energy from nothing: it is found again against the motion the strike left them
/// with. Should that friction turn their motion on the plank within the step, the step's end takes it
/// over the turn as for any other (end_turned_friction).
void rub_again_after_strike(Step& step, int s, int striker) {
    const Body& plank = step.body(s);
    for (const int q : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
        const Body& rider = step.body(q);
        if (q == striker || fixed(rider) || rider.support_state != SupportState::sliding ||
            !step.scratch.stepped[static_cast<std::size_t>(q)] ||
            step.scratch.surface_passes[static_cast<std::size_t>(q)] == 0) {
            continue;
        }
        Body& moved = step.body(q);
        moved.x += rub_over_step(step, q, kinetic_friction(rider, plank, rider.step_vx - plank.step_vx)) * step.dt / 2;
        set_screen_position(step, moved);
    }
}

/// Slider q on plank s, struck by or against another sliding one, begins the step anew with the motion
/// the strike leaves it with, and keeps its friction; but where the strike turns its motion on the plank
/// (or stops it there), friction found in its step before the strike, against the motion it had then,
/// would drive the new one on, and the plank, which takes its reverse in its own step, with it: energy
/// from nothing. It is found again against the new motion; should that turn within the step, the step's
/// end takes it over the turn as for any other (end_turned_friction). Returns the change of q's velocity,
/// m/s.
double rub_again_after_slider_strike(Step& step, int s, int q) {
    const Body& b = step.body(q);
    const Body& plank = step.body(s);
    if (fixed(b) || b.support_state != SupportState::sliding ||
        step.scratch.surface_passes[static_cast<std::size_t>(q)] == 0) {
        return 0;
    }
    const double found = surface_force(step, q).x;
    const double relative = b.step_vx - plank.step_vx;
    if (found == 0 || found * relative < 0) return 0; // it works against the motion as it is
    return rub_over_step(step, q, kinetic_friction(b, plank, relative));
}

/// Slider i has struck slider p fixed on plank s: the plank and everything struck with it (what is fixed
/// on it, and the held sliders, whose mass the struck side counted) go on at p's new velocity, `kick`
/// m/s faster than the plank went, and what is fixed on it moves on by p's `shift` m. One held that was
/// caught in this step keeps its start's difference from the plank, which the catch hands over. The
/// striker's friction over the step, `rubbed` N as it was found before the strike and taken out of the
/// velocity it struck with, is found again against the motion the strike leaves it with; its place
/// follows from the step's start and end velocities, as its step goes on.
[[gnu::noinline]] void carry_strike(Step& step, int s, int i, int p, double rubbed, double kick, double shift) {
    Body& b = step.body(i);
    Body& plank = step.body(s);
    const Body& struck = step.body(p);
    const auto k = static_cast<std::size_t>(i);
    step.scratch.surface_force_sum[k].x -= rubbed * step.scratch.surface_passes[k];
    if (step.scratch.surface_passes[k] > 0) rub_over_step(step, i, kinetic_friction(b, plank, b.vx - struck.vx));
    plank.vx = plank.step_vx = struck.vx;
    rub_again_after_strike(step, s, i);
    plank.x = struck.x - struck.offset_x_on_support;
    for (const int q : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
        Body& rider = step.body(q);
        if (q == p || q == i || !(fixed(rider) || rider.support_state == SupportState::held)) continue;
        rider.x += shift;
        if (fixed(rider)) continue;
        rider.vx += kick;
        rider.step_vx += kick;
    }
}

/// Slider i on plank s strikes slider p there, one that is `disabled` or not; `fixed_mass` is what
/// goes on with the plank, kg.
[[gnu::noinline]] void strike(Step& step, int s, int i, int p, bool disabled, double fixed_mass) {
    Body& b = step.body(i);
    Body& plank = step.body(s);
    Body& other = step.body(p);
    const double at = disabled ? other.x0 : other.x;
    const double dx = at - b.x;
    // Struck loose, a held slider no longer moves with the plank: should friction catch it again in
    // this step, it hands the plank the momentum of the difference as any slider caught.
    const bool striker_held = b.support_state == SupportState::held && took_force_passes(step, i);
    b.support_state = SupportState::sliding;
    step.scratch.held_at_start[static_cast<std::size_t>(i)] = false;
    const double e = std::fabs(restitution(b) * restitution(other));
    // A disabled slider is a wall at rest, and so is what is fixed on a disabled plank, which stands
    // at its place. The block is put against it; its step then moves it on.
    if (disabled || (fixed(other) && plank.enable == 0)) {
        b.vx = b.step_vx = -e * b.vx;
        b.x = at - (dx >= 0 ? 1 : -1) * (other.length + b.length) / 2;
        return;
    }
    const bool struck_held = !fixed(other) && other.support_state == SupportState::held && took_force_passes(step, p);
    double struck_change = 0; // m/s, what its friction found again does to the struck one's velocity
    if (!fixed(other)) {
        other.support_state = SupportState::sliding;
        step.scratch.held_at_start[static_cast<std::size_t>(p)] = false;
    }
    // A slider fixed on the plank collides with the plank and everything fixed on it. That strike
    // turns the plank's motion as the step begins, so the striker meets it with the velocity its
    // step gave it without its friction, which is then found against the motion the strike leaves.
    const double rubbed = fixed(other) ? surface_force(step, i).x : 0.0; // N, before the strike
    b.vx -= rubbed * step.dt / b.working_mass;
    const double mp = fixed(other) ? fixed_mass : other.mass;
    const double mi = b.mass;
    // What is fixed on the plank moves with it, whatever velocity it was put back with.
    const double other_vx = fixed(other) ? plank.vx : other.vx;
    const double vp = (mp * other_vx + mi * b.vx + e * mi * (b.vx - other_vx)) / (mi + mp);
    const double vi = vp + e * (other_vx - b.vx);
    // The strike is an impulse at the step's start. One on a slider fixed on the plank sets the plank
    // moving anew from there, and the striker's friction is found again against that motion
    // (carry_strike). Between two sliding ones each begins the step with the change the strike makes,
    // and keeps what its forces and friction did in the step: begun at its end velocity, a slider
    // pressed against another, struck again every step at no speed, would seem to have moved on its
    // plank as the step left it, a turn of that motion within the step, which its friction drove the
    // plank through, would go unseen, and the friction never be turned.
    if (fixed(other)) {
        b.vx = b.step_vx = vi;
        other.vx = other.step_vx = vp;
    } else {
        b.step_vx += vi - b.vx;
        b.vx = vi;
        other.step_vx += vp - other.vx;
        other.vx = vp;
        if (striker_held) catch_or_rub_after_strike(step, s, i);
        if (struck_held) struck_change = catch_or_rub_after_strike(step, s, p);
    }
    const double before = other.x;
    other.x = b.x + (dx >= 0 ? 1 : -1) * (other.length + b.length) / 2 + vp * step.dt + struck_change * step.dt / 2;
    const double shift = other.x - before;
    if (fixed(other)) {
        carry_strike(step, s, i, p, rubbed, vp - other_vx, shift);
        return;
    }
    // The striker's place follows from its start and end velocities, as its step goes on; the struck one
    // has taken its step already, or finds its friction in it.
    rub_again_after_slider_strike(step, s, i);
    other.x += rub_again_after_slider_strike(step, s, p) * step.dt / 2;
}

} // namespace

void rub_again_after_ball_strike(Step& step, int s) {
    const Body& incline = step.body(s);
    const InclineGeometry g = incline_geometry(incline);
    for (const int q : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
        const auto k = static_cast<std::size_t>(q);
        Body& b = step.body(q);
        const int passes = step.scratch.surface_passes[k];
        if (b.support_state != SupportState::sliding || !step.scratch.stepped[k] || passes == 0 ||
            step.forces(q).friction_state != FrictionState::resolved || !(b.working_mass > 0)) {
            continue;
        }
        const Vec2 found = surface_force(step, q);
        const double rubbed = dot(found, g.up_slope);
        const double along = dot(Vec2{b.step_vx - incline.step_vx, b.step_vy}, g.up_slope);
        if (rubbed == 0 || (along > 0) == (rubbed < 0)) continue;
        const double limit = std::fabs(step.scratch.slope_normal_force[k] * incline.slider_friction);
        const double friction = along > 0 ? -limit : along < 0 ? limit : 0.0;
        const Vec2 change = g.up_slope * (friction - rubbed);
        set_velocity(b, velocity(b) + change * (step.dt / b.working_mass));
        set_position(b, position(b) + change * (step.dt * step.dt / (2 * b.working_mass)));
        step.scratch.surface_force_sum[k] = (found + change) * passes;
        step.forces(q).friction = g.up_slope * friction;
        if (step.running) set_screen_position(step, b);
    }
}

int support_slot_of(Step& step, int i) {
    const Body& b = step.body(i);
    if (b.kind != BodyKind::slider || b.support_slot < 0 || b.support_slot >= step.scene.body_count) return -1;
    const BodyKind kind = step.body(b.support_slot).kind;
    return kind == BodyKind::plank || kind == BodyKind::incline ? b.support_slot : -1;
}

double floor_grip(Step& step, int i) {
    const Body& b = step.body(i);
    double load = b.total_fy;
    if (b.kind == BodyKind::plank) {
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(i)]) {
            if (step.body(p).support_state != SupportState::off) load += step.body(p).total_fy;
        }
    }
    if (load > 0) return -1;
    return std::fabs(load * b.ground_friction);
}

double carried_mass(Step& step, int s) {
    const Body& support = step.body(s);
    if (step.scratch.stepped[static_cast<std::size_t>(s)]) return support.working_mass;
    double mass = support.mass;
    for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
        if (step.body(p).support_state == SupportState::held) mass += step.body(p).mass;
    }
    return mass;
}

bool is_held_by_link(Step& step, int i) {
    const BodyLinks& links = step.scene.links[static_cast<std::size_t>(i)];
    if (!links.connecting_rods.empty()) return true;
    for (const int j : links.connecting_strings) {
        const ConnectingString& string = step.experiment.fields.connecting_strings[static_cast<std::size_t>(j)];
        if (string_path_length(step, string) > 0.98 * string.length) return true;
    }
    return false;
}

void support_contact(Step& step, int i) {
    switch (step.body(i).kind) {
    case BodyKind::slider: {
        const int s = support_slot_of(step, i);
        if (s < 0) return;
        begin_surface_pass(step, i);
        if (step.body(s).kind == BodyKind::plank) {
            // Along the plank, only friction changes the slider's force.
            const double before = step.body(i).total_fx;
            slider_on_plank(step, i, s);
            record_surface_force(step, i, {step.body(i).total_fx - before, 0});
        } else if (step.body(i).support_state != SupportState::off || !flies_above_slope(step, i, s)) {
            slider_on_incline(step, i, s);
        }
        return;
    }
    case BodyKind::plank: plank_reactions(step, i); return;
    case BodyKind::incline: incline_reaction(step, i); return;
    default: return;
    }
}

void ground_friction(Step& step, int i) {
    Body& b = step.body(i);
    // A smooth floor neither holds nor slows it.
    if ((b.kind != BodyKind::plank && b.kind != BodyKind::incline) || b.ground_friction == 0) return;
    const double friction = floor_grip(step, i);
    if (friction < 0) return; // lifted
    if (std::fabs(b.vx) >= 1e-20) {
        // The push of the balls on an incline's slope reaches it at the end of the step, so the
        // predictor's velocity lacks it: one that its own forces alone have turned goes on the way it
        // began the step, as its first pass found with their push.
        if (b.kind == BodyKind::incline && b.vx * b.step_vx < 0) {
            b.total_fx -= std::copysign(friction, b.step_vx);
            return;
        }
        const double push = b.total_fx;
        if (b.vx > 0) b.total_fx -= friction;
        if (b.vx < 0) b.total_fx += friction;
        // Friction stops a support whose motion it would reverse; on a smooth floor the motion simply
        // turns. The balls on an incline's slope push it, and press it on the floor, as it slows.
        if (friction <= 0) return;
        if (b.kind == BodyKind::incline && !step.scene.balls.empty()) {
            return stop_incline_pressed_by_balls(step, i, push);
        }
        stop_on_floor_if_turned(step, b, b.total_fx / b.working_mass);
    } else {
        b.total_fx = toward_zero(b.total_fx, friction);
    }
}

void plank_slider_collision(Step& step, int i) {
    const int s = support_slot_of(step, i);
    Body& b = step.body(i);
    if (s < 0 || step.body(s).kind != BodyKind::plank || fixed(b) || b.enable == 0) return;
    Body& plank = step.body(s);
    const BodyList& riders = step.scene.sliders_on[static_cast<std::size_t>(s)];
    const BodyList& standing = step.scene.standing_on[static_cast<std::size_t>(s)];
    // What is fixed on the plank moves with it, and so does what static friction holds there (the
    // plank carries its momentum through the step): a slider striking one fixed there strikes them all.
    // One that static friction alone holds is struck by itself, and set sliding.
    double fixed_mass = plank.mass;
    for (const int q : riders) {
        const Body& rider = step.body(q);
        if (q != i && (fixed(rider) || rider.support_state == SupportState::held)) fixed_mass += rider.mass;
    }
    // The others in slot order, disabled or not; the first one struck is the only one.
    const std::uint8_t* next_rider = riders.begin();
    const std::uint8_t* next_standing = standing.begin();
    while (next_rider != riders.end() || next_standing != standing.end()) {
        const bool disabled =
            next_rider == riders.end() || (next_standing != standing.end() && *next_standing < *next_rider);
        const int p = disabled ? *next_standing++ : *next_rider++;
        if (p == i) continue;
        Body& other = step.body(p);
        // A disabled slider stands where it was put, whatever its own step does to it. One flying over
        // another, or falling past it beyond the plank's end, does not strike it.
        const double at = disabled ? other.x0 : other.x;
        const double dx = at - b.x;
        if (!((other.length + b.length) / 2 > std::fabs(dx) && std::fabs(dx) > 1e-50)) continue;
        if (!((other.height + b.height) / 2 > std::fabs((disabled ? other.y0 : other.y) - b.y))) continue;
        return strike(step, s, i, p, disabled, fixed_mass);
    }
}

} // namespace mechanics
