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
    if (!fixed(b) && (b.vy > rounding_speed || b.total_fy > 0)) {
        b.support_state = SupportState::off;
        return;
    }
    if (b.total_fy <= 0 && b.support_state == SupportState::off && !fixed(b)) {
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
    if (std::fabs(relative) < plank_rest_speed && plank.slider_friction > 1e-10) {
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
    const bool turned_since = turned_between(began, relative);
    if (turned_between(relative, next) || turned_since) {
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
    if (leaves_slope(g, Vec2{b.vx - incline.vx, b.vy})) {
        b.support_state = SupportState::off;
        return;
    }
    // One that was off the slope and moving away from it as the step began feels no push in this step:
    // its second pass, finding it on its way back within the contact band, would push it while it
    // still moved away, with energy the slope never gave. Should it come back within the step, the
    // slope stops it at the end (keep_sliders_on_slope). Nor does one that stood within the slope as
    // the step began: it came there past an end of the slope, and passes into the incline.
    if (left_slope_at_start(step, i, incline, g.outward) || within_slope_at_start(step, i, incline)) {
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
    const bool turned = turned_between(b.step_vy, b.vy);
    if (turned_between(b.vy, next) || turned) {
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
    if (turned_between(b.vy, ahead) && !is_held_by_link(step, i)) {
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

} // namespace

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

bool within_slope_at_start(const Step& step, int i, const Body& incline) {
    if (!step.scratch.off_at_start[static_cast<std::size_t>(i)]) return false;
    const Body& b = step.experiment.bodies[static_cast<std::size_t>(i)];
    // Put on the line by the slope's hold or let go clear of it, a slider off it stands no deeper than
    // rounding as the step begins.
    constexpr double rounding = 1e-9; // m
    const InclineGeometry at_start = incline_geometry(incline, incline.step_x);
    return slope_distance(at_start, {b.step_x, b.step_y}) - b.height / 2 < -rounding;
}

double floor_grip(Step& step, int i) {
    const Body& b = step.body(i);
    double load = b.total_fy;
    if (b.kind == BodyKind::plank) {
        // One that left the plank within the step pressed it as long as it rubbed it: its mean load over
        // its passes, as its friction is taken. Without it, a light plank the floor held would be driven
        // by that friction against a grip on its own weight alone.
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(i)]) {
            const Body& slider = step.body(p);
            load += slider.support_state != SupportState::off ? slider.total_fy : -surface_force(step, p).y;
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
            // Along the plank, only friction changes the slider's force; across it, the top bears its load.
            const double before = step.body(i).total_fx;
            slider_on_plank(step, i, s);
            const Body& b = step.body(i);
            record_surface_force(step, i,
                                 {b.total_fx - before, b.support_state != SupportState::off ? -b.total_fy : 0.0});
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

} // namespace mechanics
