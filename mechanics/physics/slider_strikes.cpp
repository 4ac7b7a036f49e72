// Strikes on planks and inclines: a slider striking another on its plank, and what a strike does to the
// friction of the sliders that have taken their step, found before it against a motion it has turned.

#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <cmath>

namespace mechanics {

namespace {

/// Makes the friction that slider i feels over its step `friction` N, in its velocity and in the record
/// its plank takes the reverse of in its own step; returns the change of its velocity, m/s.
double rub_over_step(Step& step, int i, double friction) {
    Body& b = step.body(i);
    const double change = (friction - surface_force(step, i).x) * step.dt / b.working_mass;
    b.vx += change;
    set_plank_friction(step, i, friction);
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
    if (turned_between(relative, next)) return rub_over_step(step, q, 0);
    const double friction = kinetic_friction(b, plank, relative);
    const bool caught =
        std::fabs(relative) < plank_rest_speed || rubbed_to_a_turn(step, q, s, relative, b.total_fx, friction);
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
        // A strike that left it barely moving the other way as the step began, its weight turns it back
        // within the step, and the friction found against that motion holds from the turn on: turned
        // against the start's, it would drive the slider on, and the incline, with energy from nothing.
        if (turned_between(along, dot(Vec2{b.vx - incline.vx, b.vy}, g.up_slope))) continue;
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
    // One strike a step: of the others it overlaps, disabled or not, the one it closes on fastest, the
    // first in slot order where it closes on none. Pressed against a neighbour that moves with it, a
    // slider would otherwise strike that one at no speed every step and pass into another it runs at,
    // one fixed on the plank never met: the overlap, put right at last, would throw the plank along
    // the ground by it within a step.
    int struck = -1;
    bool struck_disabled = false;
    double fastest = 0; // m/s, of its closing
    const std::uint8_t* next_rider = riders.begin();
    const std::uint8_t* next_standing = standing.begin();
    while (next_rider != riders.end() || next_standing != standing.end()) {
        const bool disabled =
            next_rider == riders.end() || (next_standing != standing.end() && *next_standing < *next_rider);
        const int p = disabled ? *next_standing++ : *next_rider++;
        if (p == i) continue;
        const Body& other = step.body(p);
        // A disabled slider stands where it was put, whatever its own step does to it. One flying over
        // another, or falling past it beyond the plank's end, does not strike it.
        const double at = disabled ? other.x0 : other.x;
        const double dx = at - b.x;
        if (!((other.length + b.length) / 2 > std::fabs(dx) && std::fabs(dx) > 1e-50)) continue;
        if (!((other.height + b.height) / 2 > std::fabs((disabled ? other.y0 : other.y) - b.y))) continue;
        const double other_vx = disabled ? 0.0 : fixed(other) ? plank.vx : other.vx;
        const double closing = dx > 0 ? b.vx - other_vx : other_vx - b.vx;
        if (struck < 0 || closing > fastest) struck = p, struck_disabled = disabled, fastest = std::max(closing, 0.0);
    }
    if (struck >= 0) strike(step, s, i, struck, struck_disabled, fixed_mass);
}

} // namespace mechanics
