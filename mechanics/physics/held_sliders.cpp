// After every body's step: which held sliders static friction still holds on their planks and
// inclines and which slip, and how the momentum of a slider caught in the step is shared with its
// support and, for a support the floor holds, with the ground.

#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace mechanics {

namespace {

/// The motion of the support, copied onto a slider that static friction holds on it.
void take_support_motion(Body& slider, const Body& support, double dt) {
    slider.ax = support.ax;
    slider.ay = support.ay;
    slider.vx = support.vx;
    slider.vy = support.vy;
    slider.step_vx = support.step_vx;
    slider.step_vy = support.step_vy;
    // It moves as far as its support did, whatever rule moved the support.
    slider.x = slider.step_x + (support.x - support.step_x);
    slider.y = slider.step_y + (slider.step_vy + slider.vy) * dt / 2;
}

/// Whether static friction keeps held slider i on its support s after the support has moved: one fixed
/// on a plank always (the others on a plank are measured together, in settle_held_sliders); on an
/// incline while its slope force stays within the limit (through the vertical components).
bool friction_holds(Step& step, int i, int s) {
    const Body& support = step.body(s);
    if (support.kind == BodyKind::plank) return true;
    const InclineGeometry g = incline_geometry(support);
    const double fmax =
        std::fabs(step.scratch.slope_normal_force[static_cast<std::size_t>(i)] * support.slider_friction * g.sin_theta);
    return std::fabs(step.scratch.slider_slope_force[static_cast<std::size_t>(i)]) <= fmax;
}

/// The catch looks ahead, so a slider caught in this step still moved against its support when the
/// step began. The support, which has carried the slider's mass through the step, takes over the
/// momentum of that difference along the ground: slider, support and everything on it go on at the
/// common speed that keeps their momentum. A support that the ground's friction holds at rest passes
/// the catch on to the ground (a plank only what its grip holds: settle_held_sliders); so does one that
/// is put back to its initial state every step. The share is an impulse, not part of the support's
/// acceleration: the support counts as having begun the step with it, so that the acceleration stored for the step,
/// which the caught slider copies and the next step's contacts read, does not jump by it. `carried`
/// is the mass that goes on with the support: its working mass, less the sliders that slip on it.
double caught_momentum_share(Step& step, int i, int s, double carried) {
    const Body& b = step.body(i);
    const Body& support = step.body(s);
    if (!gives_way(support)) return 0;
    return b.working_mass * (b.step_vx - support.step_vx) / carried;
}

/// By how much the force held slider b on plank s needs to move at the plank's acceleration a
/// exceeds what static friction gives it (positive: it slips). Friction must make up m·a − Fx in full
/// whichever way it points: a push that runs ahead of the plank slips the slider as surely as one
/// that lags behind it.
double plank_grip_excess(const Body& b, const Body& plank, double a) {
    return std::fabs(a * b.working_mass - b.total_fx) - std::fabs(b.total_fy * plank.slider_friction);
}

/// The force that moves a plank which began the step at rest on a floor of `grip` N, once the push it
/// met changes by `change`: `met` is what moved it (its mass times its acceleration), the grip taken
/// off whatever push beat it. The floor takes up to its whole grip off the new push, and never turns it.
double beyond_grip(double met, double grip, double change) {
    return toward_zero(met + (met != 0 ? std::copysign(grip, met) : 0.0) + change, grip);
}

/// The mean friction over the step, N, on a slider whose motion on its plank, `before` m/s as the
/// step began, changes by `others` m/s² through everything but its friction, and by `per_kg` m/s² for
/// each newton of friction on it. Kinetic friction `fmax` against the motion stops it; it never turns
/// it: from the turn on, static friction holds the slider at the plank's speed where its limit can,
/// and beyond it the slider slips the way the plank's motion takes it.
double friction_over_step(double before, double others, double per_kg, double fmax, double dt) {
    const double against = before > 0 ? -fmax : fmax;
    const double rate = others + against * per_kg;
    if ((before + rate * dt) * before >= 0) return against;
    const double turn = -before / (rate * dt); // of the step
    const double needed = -others / per_kg;    // to hold it at the plank's speed
    const double later = std::fabs(needed) <= fmax ? needed : std::copysign(fmax, needed);
    return against * turn + later * (1 - turn);
}

/// By how much of the step slider i's motion on plank s turned after all, the plank's step having
/// taken it the other way: a fraction within the step, or -1 where it did not turn, or where its
/// friction is not what turned it (it drove the motion on, or a string or rod pulls it too).
double friction_turned_at(Step& step, int i, int s) {
    const Body& b = step.body(i);
    const Body& plank = step.body(s);
    const double before = b.step_vx - plank.step_vx;
    const double after = b.vx - plank.vx;
    if (before * after >= 0 || b.support_state != SupportState::sliding || fixed(b)) return -1;
    if (surface_force(step, i).x * before >= 0 || step.scene.links[static_cast<std::size_t>(i)].tied()) return -1;
    return before / (before - after);
}

/// Makes the friction on slider i, whose motion on plank s turned within the step, what it would have
/// been: kinetic up to the turn, static or slipping the plank's way from it on. The plank gives way to
/// the change with `moving` kg, its own and that of the sliders held on it. The friction the slider felt
/// over the step is made that too, so that asked again after the plank has moved once more, it is found
/// from there and not ended twice.
void end_turned_friction_of(Step& step, int i, int s, double moving) {
    Body& b = step.body(i);
    Body& plank = step.body(s);
    const double before = b.step_vx - plank.step_vx;
    const double after = b.vx - plank.vx;
    const double friction = surface_force(step, i).x; // N, on the slider
    const double per_plank_kg = gives_way(plank) ? 1 / moving : 0.0;
    const double per_kg = 1 / b.working_mass + per_plank_kg;
    const double others = (after - before) / step.dt - friction * per_kg;
    const double fmax = std::fabs(b.total_fy * plank.slider_friction);
    const double impulse = (friction_over_step(before, others, per_kg, fmax, step.dt) - friction) * step.dt;
    b.vx += impulse / b.working_mass;
    b.x += impulse / b.working_mass * step.dt / 2;
    plank.vx -= impulse * per_plank_kg;
    plank.x -= impulse * per_plank_kg * step.dt / 2;
    b.ax = (b.vx - b.step_vx) / step.dt;
    plank.ax = (plank.vx - plank.step_vx) / step.dt;
    set_plank_friction(step, i, friction + impulse / step.dt);
    step.scratch.plank_rub[static_cast<std::size_t>(i)] -= impulse / step.dt * per_plank_kg;
    set_screen_position(step, b);
    set_screen_position(step, plank);
}

/// Each sliding slider's friction was found before its plank s took its step, against what the plank
/// did in the last one. Where the plank's step (the other sliders' friction, a collision that struck
/// one loose, the floor that stopped it) turned the slider's motion on it after all, the friction is
/// made what it would have been. The turns are met in the order they come within the step: a light
/// plank that its sliders' friction sweeps past them all is caught by the first it meets, and what
/// that one then holds changes the plank's motion under the others. Measured each against the
/// plank's whole swing, a later one would be taken as turned too, and its friction, turned against
/// a motion it never had, would drive the plank with energy from nothing. `moving` is the mass the
/// plank goes on with.
void end_turned_friction_on(Step& step, int s, double moving) {
    const BodyList& riders = step.scene.sliders_on[static_cast<std::size_t>(s)];
    std::uint64_t ended = 0;
    for (;;) {
        int first = -1;
        double first_turn = 2;
        for (const int i : riders) {
            if ((ended >> i & 1U) != 0) continue;
            const double turn = friction_turned_at(step, i, s);
            if (turn >= 0 && turn < first_turn) {
                first = i;
                first_turn = turn;
            }
        }
        if (first < 0) break;
        ended |= std::uint64_t{1} << first;
        end_turned_friction_of(step, first, s, moving);
    }
}

void end_turned_friction(Step& step) {
    for (const int s : step.scene.supports) {
        if (step.body(s).kind == BodyKind::plank) end_turned_friction_on(step, s, step.body(s).working_mass);
    }
}

/// How a support that begins the step at `v0` m/s moves through it under `others` m/s² (all but the
/// floor's friction) and the floor's kinetic friction `drag` m/s², which stops it rather than turning
/// it, and from rest holds it while `others` stays within it: its velocity at the end, and how far it
/// goes.
struct FloorRun {
    double velocity = 0; // m/s
    double moved = 0;    // m
};
FloorRun under_floor_friction(double v0, double others, double drag, double dt) {
    double left = dt; // s, of the step from where it stands or moves off
    double moved = 0;
    if (v0 != 0) {
        const double a = others - std::copysign(drag, v0);
        const double end = v0 + a * dt;
        if (end * v0 > 0) return {end, (v0 + end) * dt / 2};
        const double stop = -v0 / a; // s, into the step
        moved = v0 * stop / 2;
        left -= stop;
    }
    if (std::fabs(others) <= drag) return {0, moved};
    const double a = others - std::copysign(drag, others);
    return {a * left, moved + a * left * left / 2};
}

/// The floor's friction on support s, which moved on a rough floor through its step, was found against
/// that motion, `ran` m/s as its step left it. A catch, an impulse at the step's start, that turns the
/// motion at the step's start or end turns the friction too: left as it was, it would drive the support
/// and all it carries along their new motion. The step is taken again under friction against the
/// motion it then has. `moving` is the mass that goes on with the support.
void turn_floor_friction(Step& step, int s, double ran, double moving) {
    Body& support = step.body(s);
    if (!(support.ground_friction > 0) || !(moving > 0)) return;
    if (support.step_vx * ran > 0 && support.vx * ran > 0) return; // the friction is as it was found
    const double grip = floor_grip(step, s);
    if (!(grip > 0)) return;
    const double drag = grip / moving;
    const double others = (support.vx - support.step_vx) / step.dt + std::copysign(drag, ran);
    const FloorRun run = under_floor_friction(support.step_vx, others, drag, step.dt);
    support.x += run.moved - (support.step_vx + support.vx) * step.dt / 2;
    support.vx = run.velocity;
    support.ax = (support.vx - support.step_vx) / step.dt;
}

} // namespace

void settle_held_sliders(Step& step) {
    end_turned_friction(step);
    const int n = step.scene.body_count;
    std::array<bool, body_capacity> holds{};
    std::array<double, body_capacity> kicks{};
    std::array<double, body_capacity> slip_friction{}; // N, on a slider that slips on its plank
    std::array<bool, body_capacity> slips_from_rest{}; // by slider: it slips from rest on its plank
    std::array<double, body_capacity> slipped_force{}; // N, by plank: what its slipping sliders change
    std::array<double, body_capacity> slipped_mass{};  // kg, by plank: the mass of those sliders
    std::array<std::uint8_t, body_capacity> planks{};  // those with held sliders, each once
    std::array<bool, body_capacity> listed{};
    std::array<bool, body_capacity> catching{}; // by plank: one of its held sliders was caught in the step
    int plank_count = 0;
    // A disabled slider stands where it was put: it neither holds to its support nor moves with it.
    for (int i = 0; i < n; ++i) {
        const Body& b = step.body(i);
        if (b.kind != BodyKind::slider || b.support_state != SupportState::held || b.enable == 0) continue;
        const int s = support_slot_of(step, i);
        if (s < 0) continue;
        const Body& support = step.body(s);
        if (support.kind == BodyKind::plank && !fixed(b)) {
            // Measured with the others on its plank, below.
            holds[static_cast<std::size_t>(i)] = true;
            if (!listed[static_cast<std::size_t>(s)]) {
                planks[static_cast<std::size_t>(plank_count++)] = static_cast<std::uint8_t>(s);
            }
            listed[static_cast<std::size_t>(s)] = true;
            if (!step.scratch.held_at_start[static_cast<std::size_t>(i)]) catching[static_cast<std::size_t>(s)] = true;
            continue;
        }
        const bool holding = friction_holds(step, i, s);
        holds[static_cast<std::size_t>(i)] = holding;
        // One on an incline takes the incline's motion whether friction holds it or not, so it hands
        // over its difference either way. The catch is an impulse at the step's start: an incline the
        // floor held at rest then passes it on to the ground, also when its step's push beat the grip
        // after all. Handed over, it would carry the incline on through a step whose floor friction was
        // found for one at rest, and the slider with it against its own force.
        if (!fixed(b) && !step.scratch.held_at_start[static_cast<std::size_t>(i)] && !gripped_as_step_began(support)) {
            kicks[static_cast<std::size_t>(s)] += caught_momentum_share(step, i, s, support.working_mass);
        }
    }
    // The plank moved with all its held sliders. One that slips hands it only its kinetic friction,
    // which changes the acceleration the others need: the one furthest past its grip slips first,
    // and the rest are measured again against the plank as it then moves. A slider held by its
    // neighbour's force alone would otherwise be torn loose with it, and its friction, taken the way
    // the whole force pulled, would drive the plank with energy from nothing. One that the look-ahead
    // caught while it still slid slips before any held as the step began: until it reaches the
    // plank's speed it slides, and those held meet only its kinetic friction, which their grip may
    // hold against. Torn loose in its place, one held would leave a light plank to that friction
    // alone, and the plank, swept to the caught one's speed within the step by a pull the step
    // never had, would be driven with energy from nothing.
    for (int k = 0; k < plank_count; ++k) {
        const int s = planks[static_cast<std::size_t>(k)];
        const Body& support = step.body(s);
        const double inertia = support.working_mass;
        double a = support.ax;
        double& force = slipped_force[static_cast<std::size_t>(s)];
        double& mass = slipped_mass[static_cast<std::size_t>(s)];
        double slipping_from_rest = 0; // kg, of those that slip from rest on the plank
        // A plank the floor's friction stops within its own step slowed at a higher rate than its mean over
        // the step, and stands for the rest of it. Slipping through the whole step at one friction, a slider
        // is right at neither: where its grip holds at the rate to the stop, judged at the mean it would slip
        // at a rate between the two and run on ahead of the slowing plank the way its friction drives it;
        // where its grip holds at the mean only, judged at the rate to the stop it would slip from rest, its
        // friction turning it within the step. It slips where its grip fails at both, and rides with the
        // plank to rest where not.
        const double moved = support.x - support.step_x;
        const bool stopped_in_step = support.enable != 0 && held_by_floor(support) && moved * support.step_vx > 0;
        const double moving_share =
            stopped_in_step ? std::min(1.0, 2 * moved / (support.step_vx * step.dt)) : 1.0; // of the step
        const BodyList& riders = step.scene.sliders_on[static_cast<std::size_t>(s)];
        for (;;) {
            int worst = -1;
            double worst_excess = 0;
            int worst_caught = -1; // of those the look-ahead caught while they slid
            double worst_caught_excess = 0;
            for (const int p : riders) {
                const Body& b = step.body(p);
                if (b.support_state != SupportState::held || fixed(b) || !holds[static_cast<std::size_t>(p)]) continue;
                const double excess =
                    std::min(plank_grip_excess(b, support, a), plank_grip_excess(b, support, a / moving_share));
                if (excess > worst_excess) worst = p, worst_excess = excess;
                const bool caught =
                    !step.scratch.held_at_start[static_cast<std::size_t>(p)] && b.step_vx != support.step_vx;
                if (caught && excess > worst_caught_excess) worst_caught = p, worst_caught_excess = excess;
            }
            if (worst >= 0 && worst_caught >= 0 && step.scratch.held_at_start[static_cast<std::size_t>(worst)]) {
                worst = worst_caught;
            }
            if (worst < 0) break;
            const Body& b = step.body(worst);
            holds[static_cast<std::size_t>(worst)] = false;
            const double fmax = std::fabs(b.total_fy * support.slider_friction);
            // Caught by the look-ahead while it still slid, it slips on against its motion on the
            // plank: friction that followed the force it lacked would drive it on, with energy from
            // nothing. One held as the step began slips the way its force takes it.
            const double slid = b.step_vx - support.step_vx;
            const bool sliding = !step.scratch.held_at_start[static_cast<std::size_t>(worst)] && slid != 0;
            mass += b.working_mass;
            if (!sliding) slipping_from_rest += b.working_mass;
            slips_from_rest[static_cast<std::size_t>(worst)] = !sliding;
            const bool free = gives_way(support);
            // The plank carried the slider's mass and its whole force through the step; from the
            // slip on it feels only the kinetic friction. One slipping against its motion may be
            // overtaken by the plank within the step, and then slips the plank's way.
            const double carried = step.forces(worst).friction.x; // what the plank took of its force
            const double plank_kg = free ? 1 / (inertia - mass) : 0.0;
            // A plank on a rough floor that began the step at rest is still held by its grip where the
            // push it is left with stays within it: the grip met a push that is gone, and drives nothing.
            const bool gripped_from_rest = gripped_as_step_began(support);
            const double left_with = gripped_from_rest
                                         ? beyond_grip(support.ax * inertia, floor_grip(step, s), force + carried)
                                         : support.ax * inertia + force + carried;
            // The floor's friction stops a moving plank and never turns it: one it would turn within the
            // step stands still from the stop on, and the slider slips against it at rest, not against a
            // plank driven past it the other way.
            const double driven = free ? left_with * plank_kg : a;
            const bool stopped =
                free && support.ground_friction > 0 && (support.step_vx + driven * step.dt) * support.step_vx < 0;
            const double plank_a = stopped ? -support.step_vx / step.dt : driven;
            const double friction = sliding ? friction_over_step(slid, b.total_fx / b.working_mass - plank_a,
                                                                 1 / b.working_mass + plank_kg, fmax, step.dt)
                                    : a * b.working_mass > b.total_fx ? fmax
                                                                      : -fmax;
            slip_friction[static_cast<std::size_t>(worst)] = friction;
            force += -friction + carried;
            // The others are judged against the plank as it then moves: one the floor's grip held from
            // rest stays held while what is left of the push is within it. Driven by that push alone, a
            // plank whose heavy slider slips would seem to race off under the others, and their grip
            // judged against it would rub them along a plank that the floor keeps still.
            if (free) {
                const double met = support.ax * inertia;
                a = (gripped_from_rest ? beyond_grip(met, floor_grip(step, s), force) : met + force) / (inertia - mass);
            }
        }
        if (!catching[static_cast<std::size_t>(s)]) continue;
        // The catch is an impulse at the step's start, when those that slip from rest on the plank (held
        // there, or standing still on it) still moved with it: they take their share of it too, and slip
        // from there. Left out, the plank alone
        // would take it, and could be driven past one that slips the way its force takes it, whose
        // friction would then drive its motion on the plank with energy from nothing.
        const double struck = inertia - mass + slipping_from_rest; // kg
        // A plank the floor holds at rest passes the catch on to the floor while the friction that
        // catches the sliders stays within the floor's grip; so does one it held as the step began,
        // where a push beat the grip in the plank's own step. Friction beyond it drags the plank along
        // within the step: the floor takes its grip over the step, the plank goes on with the rest.
        const bool gripped =
            (held_by_floor(support) || gripped_as_step_began(support)) && support.enable != 0 && inertia - mass > 0;
        double caught = 0;            // kg m/s, of the sliders caught on a gripped plank
        double catching_friction = 0; // N, their friction's limit
        for (const int p : riders) {
            const Body& b = step.body(p);
            if (b.support_state != SupportState::held || fixed(b)) continue;
            if (holds[static_cast<std::size_t>(p)] && !step.scratch.held_at_start[static_cast<std::size_t>(p)]) {
                if (!gripped) {
                    kicks[static_cast<std::size_t>(s)] += caught_momentum_share(step, p, s, struck);
                } else {
                    caught += b.working_mass * (b.step_vx - support.step_vx);
                    catching_friction += std::fabs(b.total_fy * support.slider_friction);
                }
            }
        }
        const double grip = gripped ? floor_grip(step, s) : -1;
        if (grip >= 0 && catching_friction > grip) {
            kicks[static_cast<std::size_t>(s)] += toward_zero(caught, grip * step.dt) / struck;
        }
    }
    for (int k = 0; k < plank_count; ++k) {
        const int s = planks[static_cast<std::size_t>(k)];
        if (slipped_mass[static_cast<std::size_t>(s)] == 0) continue;
        Body& plank = step.body(s);
        if (!gives_way(plank)) continue; // the ground decides
        const double mass = plank.working_mass - slipped_mass[static_cast<std::size_t>(s)];
        for (const int p : step.scene.sliders_on[static_cast<std::size_t>(s)]) {
            if (step.body(p).support_state == SupportState::held && !holds[static_cast<std::size_t>(p)]) {
                step.scratch.plank_rub[static_cast<std::size_t>(p)] =
                    -slip_friction[static_cast<std::size_t>(p)] / mass;
            }
        }
        const bool rough = plank.ground_friction > 0;
        const bool from_rest = std::fabs(plank.step_vx) < 1e-20;
        double force = (plank.vx - plank.step_vx) / step.dt * plank.working_mass;
        const double grip = rough ? floor_grip(step, s) : 0;
        if (from_rest && grip > 0 && force != 0) {
            // It started from rest, and the floor's grip took its whole limit off the push it met; the
            // push the slipping sliders no longer give loses no more to it than it has.
            force = beyond_grip(force, grip, slipped_force[static_cast<std::size_t>(s)]);
        } else {
            force += slipped_force[static_cast<std::size_t>(s)];
        }
        double vx = plank.step_vx + force / mass * step.dt;
        double moved = (plank.step_vx + vx) * step.dt / 2; // m, over the step
        if (!from_rest && grip > 0 && vx * plank.step_vx < 0) {
            // Lighter by the sliders that slip, it is stopped by the floor's friction within the step, which
            // never turns it: from rest it moves on only by what of the push beats the floor's grip.
            const double drag = grip / mass;
            const FloorRun run =
                under_floor_friction(plank.step_vx, force / mass + std::copysign(drag, plank.step_vx), drag, step.dt);
            vx = run.velocity;
            moved = run.moved;
        }
        plank.x += moved - (plank.step_vx + plank.vx) * step.dt / 2;
        plank.vx = vx;
        plank.ax = (plank.vx - plank.step_vx) / step.dt;
        set_screen_position(step, plank);
        // Moved anew without the sliders that slip, a light plank may be swept past those sliding on it
        // (or the floor may stop it under them) after all: their friction, found against the plank's
        // motion before, would then drive their motion on it, and the plank, with energy from nothing.
        end_turned_friction_on(step, s, mass);
    }
    // Every slider caught on a support in this step is measured against the same start, so the
    // shares are given after all are known. An incline that moves by its share moves under the
    // sliders still sliding on it, which its slope holds to it again.
    for (const int s : step.scene.supports) {
        const double kick = kicks[static_cast<std::size_t>(s)];
        if (kick == 0) continue;
        Body& support = step.body(s);
        const double ran = support.vx; // 0 where the floor stopped it in its step, or held it
        support.vx += kick;
        support.step_vx += kick;
        support.x += kick * step.dt;
        if (ran != 0) {
            turn_floor_friction(step, s, ran, support.working_mass - slipped_mass[static_cast<std::size_t>(s)]);
        }
        set_screen_position(step, support);
        if (support.kind == BodyKind::incline) keep_sliders_on_slope(step, s);
    }
    for (int i = 0; i < n; ++i) {
        Body& b = step.body(i);
        if (b.kind != BodyKind::slider || b.support_state != SupportState::held || b.enable == 0) continue;
        const int s = support_slot_of(step, i);
        if (s < 0) continue;
        const Body& support = step.body(s);
        ForceBreakdown& forces = step.forces(i);
        const bool held = holds[static_cast<std::size_t>(i)];
        if (support.kind == BodyKind::plank) {
            if (held) {
                take_support_motion(b, support, step.dt);
                if (fixed(b)) {
                    b.x = support.x + b.offset_x_on_support;
                    b.y = support.y + b.offset_y_on_support;
                } else {
                    // On the surface, not where it was caught: one that landed in this step, anywhere in
                    // the contact band, would otherwise stay hovering above it.
                    keep_slider_on_support(step, i);
                    forces.friction_state = FrictionState::held;
                }
            } else {
                // It slips, and keeps its own velocity under its force and kinetic friction, from its
                // share of a catch on the plank as the step began where it stood at rest on it then.
                b.support_state = SupportState::sliding;
                if (slips_from_rest[static_cast<std::size_t>(i)]) {
                    b.step_vx += kicks[static_cast<std::size_t>(s)];
                }
                const double own = b.total_fx;
                const double friction = slip_friction[static_cast<std::size_t>(i)];
                b.vx = b.step_vx + (own + friction) / b.working_mass * step.dt;
                b.x = b.step_x + (b.step_vx + b.vx) * step.dt / 2;
                b.ax = (b.vx - b.step_vx) / step.dt;
                forces.friction = {friction, 0};
                forces.friction_angle = 0;
                forces.friction_state = FrictionState::resolved;
            }
        } else {
            const double caught_y = b.y;
            take_support_motion(b, support, step.dt);
            // One caught as the step ended moved on its own until then: it stays where the catch put
            // it, moved on by what the incline has moved since. From where it began, moved only as the
            // incline was, it would stand where its own motion had not taken it, and its weight and
            // push would have done work they never did.
            if ((step.scratch.caught_at_end >> i & 1U) != 0) {
                b.x = support.x + step.scratch.caught_offset[static_cast<std::size_t>(i)];
                b.y = caught_y;
            }
            keep_slider_on_support(step, i);
            if (held) {
                forces.friction_state = FrictionState::held;
            } else {
                b.support_state = SupportState::sliding;
            }
        }
        set_screen_position(step, b);
    }
}

} // namespace mechanics
