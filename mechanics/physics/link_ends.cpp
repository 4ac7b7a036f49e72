// How a direct connecting string or rod reaches its two ends within the step: where it meets them,
// when it turns with them, and how a change of their relative motion is shared between them. An end
// that a track, a face of a plank or incline, or its support holds takes no velocity across it.

#include "mechanics/physics/step.h"
#include "mechanics/physics/surfaces.h"
#include "mechanics/physics/vector_math.h"

#include <cmath>

namespace mechanics {

namespace {

/// The outward unit normal of `face` on the side of body b.
Vec2 outward_of(const Surface& face, const Body& b) {
    const Vec2 n = perpendicular(face.tangent);
    return dot(position(b) - Vec2{face.x1, face.y1}, n) < 0 ? -n : n;
}

/// The direction along which a track, a face or a support holds body `slot`, when one holds it so, as
/// it stands, and whether what holds it is a straight or arc track; an arc track holds it on its
/// circle about `centre`. A face of plank or incline `face_of` holds it from the side of `outward`.
bool find_surface_hold(Step& step, int slot, Vec2& along, bool& on_track, bool& on_circle, Vec2& centre, Vec2& outward,
                       int& face_of) {
    on_track = false;
    outward = {};
    const Body& b = step.body(slot);
    if (b.kind == BodyKind::slider) {
        if (b.support_state == SupportState::off || b.support_slot < 0 || b.support_slot >= step.scene.body_count) {
            return false;
        }
        const Body& support = step.body(b.support_slot);
        if (support.kind != BodyKind::plank && support.kind != BodyKind::incline) return false;
        face_of = b.support_slot;
        if (b.fixed_on_support == 1 && support.kind == BodyKind::plank) {
            // It moves with its plank, and the plank with all it carries along the ground, or not at all
            // when it does not give way (disabled, or held at rest by the floor's friction).
            along = gives_way(support) ? Vec2{1, 0} : Vec2{};
            return true;
        }
        const Surface face = support_face(support);
        along = face.tangent;
        outward = outward_of(face, b);
        return true;
    }
    if (b.kind != BodyKind::ball) return false;
    for (const int row : step.scene.straight_tracks.active) {
        const Surface& track = step.scene.tracks[static_cast<std::size_t>(row)];
        if (!touches(track, position(b), b.radius)) continue;
        along = track.tangent;
        on_track = true;
        return true;
    }
    if (arc_track_tangent(step, slot, along, centre)) {
        on_track = true;
        on_circle = true;
        return true;
    }
    for (const int s : step.scene.supports) {
        const Body& support = step.body(s);
        // Only near a support can a ball touch its face; most are far, and a face takes a division,
        // a square root and an arc tangent to build.
        const double reach = b.radius * 2;
        if (!(std::fabs(b.x - support.x) <= support.length + reach &&
              std::fabs(b.y - support.y) <= support.height + reach)) {
            continue;
        }
        const Surface face = support_face(support);
        if (!touches(face, position(b), b.radius)) continue;
        along = face.tangent;
        outward = outward_of(face, b);
        face_of = s;
        return true;
    }
    return false;
}

/// The same, or along no direction for a disabled body, or along its circle when a hanging rod or taut
/// hanging string holds it: a connecting link on a body that hangs meets it as a body held on an arc,
/// whose anchor takes the pull along the hanging link, so that the two links act on it together. A
/// string never pushes: a body moving toward its anchor is free.
bool find_hold(Step& step, int slot, Vec2& along, bool& on_track, bool& on_circle, bool& pulls_only, bool& hanging,
               Vec2& centre) {
    on_circle = false;
    pulls_only = false;
    hanging = false;
    StepScratch& s = step.scratch;
    const auto k = static_cast<std::size_t>(slot);
    if (step.body(slot).enable == 0) {
        // A disabled body stands where it is: held along no direction, it takes none of a link's
        // change, and its other end swings about it as about a fixed point.
        along = {};
        on_track = false;
        s.hold_normal[k] = {};
        return true;
    }
    if (find_surface_hold(step, slot, along, on_track, on_circle, centre, s.hold_normal[k], s.hold_face_of[k])) {
        return true;
    }
    if (step.on(switch_hanging_rods) && hanging_rod_anchor(step, slot, centre)) {
        on_circle = true;
        hanging = true;
        return true;
    }
    if (!(step.on(switch_hanging_strings) && hanging_string_anchor(step, slot, centre))) return false;
    // Rounding leaves a hair of the motion along the string.
    const Body& b = step.body(slot);
    const Vec2 v = velocity(b);
    const Vec2 offset = position(b) - centre;
    const double inward = -dot(v, offset);
    if (inward > 0 && inward * inward > 1e-18 * dot(v, v) * dot(offset, offset)) return false;
    on_circle = true;
    pulls_only = true;
    hanging = true;
    return true;
}

/// Lets go of body `slot`, held on a string's circle, for the rest of the step when a link's change
/// `change` of its velocity pulls it toward the anchor harder than the string pulls it in the step: the
/// string goes slack rather than pushing.
bool string_lets_go(Step& step, int slot, Vec2 change) {
    StepScratch& s = step.scratch;
    const auto k = static_cast<std::size_t>(slot);
    if (!s.hold_by_string[k]) return false;
    const Body& b = step.body(slot);
    const Vec2 offset = position(b) - s.hold_centre[k];
    const double span2 = dot(offset, offset);
    if (!(span2 > 0)) return false;
    // Per unit mass, the string pulls in the step what turns the body on its circle and what the
    // forces pull it outward by; all below is along `offset`, times its length.
    const Vec2 v = velocity(b);
    const double across = v.x * offset.y - v.y * offset.x;
    const double pull = (across * across / span2 + dot(Vec2{b.ax, b.ay}, offset)) * step.dt;
    if (!(dot(v + change, offset) + pull < 0)) return false;
    s.hold[k] = Hold::free;
    s.hold_on_circle[k] = false;
    s.hold_by_string[k] = false;
    return true;
}

/// Lets go of body `slot`, held on the face of a plank or incline, for the rest of the step when a
/// link's impulse `impulse` on it pulls it off the face harder than its forces press it on in the step:
/// a face only pushes.
[[gnu::noinline]] bool face_lets_go(Step& step, int slot, Vec2 impulse) {
    StepScratch& s = step.scratch;
    const auto k = static_cast<std::size_t>(slot);
    const Vec2 outward = s.hold_normal[k];
    const Body& b = step.body(slot);
    const Body& support = step.body(s.hold_face_of[k]);
    // Per unit mass: what the forces press it on by in the step. On an incline a slider's forces hold
    // the slope's normal force already.
    const double press = (s.slope_normal_force[k] / b.working_mass - dot(Vec2{b.ax, b.ay}, outward)) * step.dt;
    const Vec2 relative = velocity(b) - Vec2{support.vx, support.vy};
    if (!(dot(relative, outward) + dot(impulse, outward) / b.working_mass > press)) return false;
    s.hold[k] = Hold::free;
    s.hold_normal[k] = {};
    return true;
}

[[gnu::always_inline]] inline bool held_along(Step& step, int slot, Vec2& along) {
    const bool held = link_end_held(step, slot);
    if (held) along = hold_direction(step, slot);
    return held;
}

/// Whether a face of a plank or incline holds body `slot`, as the link rules found it this step.
bool on_face(const Step& step, int slot) {
    const Vec2 outward = step.scratch.hold_normal[static_cast<std::size_t>(slot)];
    return outward.x != 0 || outward.y != 0;
}

/// The free incline under body `slot`, which a face holds.
[[gnu::noinline]] int giving_incline(Step& step, int slot) {
    const int s = step.scratch.hold_face_of[static_cast<std::size_t>(slot)];
    const Body& support = step.body(s);
    return support.kind == BodyKind::incline && gives_way(support) ? s : -1;
}

/// The free plank that carries body `slot`, a slider fixed on it, which the link rules hold along the
/// ground; else -1.
[[gnu::always_inline]] inline int carrying_plank(Step& step, int slot) {
    const Body& b = step.body(slot);
    if (b.kind != BodyKind::slider || b.fixed_on_support != 1) return -1;
    if (step.scratch.hold_along[static_cast<std::size_t>(slot)].x == 0) return -1;
    return step.scratch.hold_face_of[static_cast<std::size_t>(slot)];
}

/// How body `slot`, held along `hold`, and the free incline `incline` under it (or -1) take a unit
/// impulse `push` on the body: the body runs along the slope by `along`, the incline along the ground
/// by `ground`; the slope takes what is across it, the floor what is vertical.
struct HeldResponse {
    double along = 0;
    double ground = 0;
    Vec2 velocity(Vec2 hold) const { return hold * along + Vec2{ground, 0}; }
};
[[gnu::always_inline]] inline HeldResponse held_response(Step& step, int slot, int incline, int carrier, Vec2 hold,
                                                         Vec2 push) {
    const double m = step.body(slot).working_mass;
    const double along = dot(push, hold);
    // A plank carrying the body moves with it, with the mass of all it carries.
    if (carrier >= 0) return {along / carried_mass(step, carrier), 0};
    if (incline < 0) return {along / m, 0};
    // In the body's speed u along the slope and the incline's speed V: the kinetic energy is
    // ½ m |V x̂ + u t|² + ½ M V², whose mass matrix takes the impulse's parts along t and x̂.
    const double big = carried_mass(step, incline);
    const double det = m * (big + m * hold.y * hold.y);
    return {((m + big) * along - m * hold.x * push.x) / det, m * (push.x - hold.x * along) / det};
}

} // namespace

void find_link_end_hold(Step& step, int slot) {
    StepScratch& s = step.scratch;
    const auto k = static_cast<std::size_t>(slot);
    Vec2 found, centre;
    bool on_track = false, on_circle = false, pulls_only = false, hanging = false;
    s.hold[k] =
        find_hold(step, slot, found, on_track, on_circle, pulls_only, hanging, centre) ? Hold::held : Hold::free;
    s.hold_along[k] = found;
    s.hold_on_track[k] = on_track;
    s.hold_on_circle[k] = on_circle;
    s.hold_by_string[k] = pulls_only;
    s.hold_by_hanging_link[k] = hanging;
    s.hold_centre[k] = centre;
}

LinkShares link_shares(Step& step, int self, int other, Vec2 relative, bool velocity_change) {
    const Body& a = step.body(self);
    const Body& b = step.body(other);
    Vec2 along_self, along_other;
    const bool self_held = held_along(step, self, along_self);
    const bool other_held = held_along(step, other, along_other);
    if (self_held != other_held) {
        // The link pushes and pulls its ends along the change alone, and a held end moves only along
        // its hold: the impulse is the one that changes their relative motion along that line by all of
        // it. The held end's recoil along its hold turns the relative motion a little too, as a light
        // ball on a track lets its pendulum swing faster than a fixed point does.
        const double size = length(relative);
        if (!(size > 0)) return {};
        const Vec2 line = relative / size;
        const int held_slot = self_held ? self : other;
        // A velocity change that reaches an end swinging on its hanging link after its step is taken
        // along its circle's tangent midway through the step's turn, as its own forces' change is,
        // and runs on along the tangent where it stands.
        const bool midway = velocity_change && step.scratch.hold_on_circle[static_cast<std::size_t>(held_slot)] &&
                            step.scratch.stepped[static_cast<std::size_t>(held_slot)];
        const Vec2 now_hold = self_held ? along_self : along_other;
        const Vec2 hold = midway ? hold_midway_direction(step, held_slot) : now_hold;
        const double free_mass = self_held ? b.working_mass : a.working_mass;
        const double held_mass = self_held ? a.working_mass : b.working_mass;
        // A free incline under the held end takes the part across its slope as a velocity change
        // alone; a move of the end's position is its own.
        const bool face = on_face(step, held_slot);
        const int incline = velocity_change && face ? giving_incline(step, held_slot) : -1;
        const int carrier = face ? -1 : carrying_plank(step, held_slot);
        const HeldResponse response = held_response(step, held_slot, incline, carrier, hold, line);
        const double impulse = size / (1 / free_mass + dot(line, response.velocity(hold))); // on `other`
        const Vec2 on_held_free = line * (self_held ? -impulse : impulse);
        if (velocity_change && (string_lets_go(step, held_slot, on_held_free / held_mass) ||
                                (face && face_lets_go(step, held_slot, on_held_free)))) {
            return link_shares(step, self, other, relative, velocity_change);
        }
        const Vec2 on_free = line * (impulse / free_mass);
        // Along the hold where the end stands, when the change was taken at the midway tangent.
        const Vec2 on_held = response.velocity(now_hold) * impulse;
        LinkShares shares = self_held ? LinkShares{-on_held, on_free, true} : LinkShares{-on_free, on_held, true};
        shares.support = carrier >= 0 ? carrier : incline;
        shares.to_support = (self_held ? -impulse : impulse) * (carrier >= 0 ? response.along : response.ground);
        return shares;
    }
    if (self_held) {
        // Both held: each end moves only along its own hold (a disabled one not at all), and the one
        // impulse along the change that makes their relative motion along it change by all of it is
        // shared so.
        const double size = length(relative);
        if (!(size > 0)) return {};
        const Vec2 line = relative / size;
        const double on_self = dot(along_self, line), on_other = dot(along_other, line);
        const double reach = on_self * on_self / a.working_mass + on_other * on_other / b.working_mass;
        if (!(reach > 0)) return {};
        const double impulse = size / reach; // on `other`, along the line
        return {along_self * (-on_self * impulse / a.working_mass),
                along_other * (on_other * impulse / b.working_mass)};
    }
    const double total = a.working_mass + b.working_mass;
    return {relative * -(b.working_mass / total), relative * (a.working_mass / total)};
}

void split_relative_change(Step& step, int self, int other, Vec2 relative, LinkChange kind) {
    const LinkShares shares = link_shares(step, self, other, relative, true);
    Body& a = step.body(self);
    set_velocity(a, velocity(a) + shares.to_self);
    if (kind == LinkChange::impulse) {
        add_link_impulse(step, other, shares.to_other);
        if (shares.support >= 0) add_link_impulse(step, shares.support, {shares.to_support, 0});
    } else {
        add_link_turn(step, other, shares.to_other);
        if (shares.support >= 0) add_link_turn(step, shares.support, {shares.to_support, 0});
    }
}

void add_link_impulse(Step& step, int slot, Vec2 change) {
    Body& b = step.body(slot);
    set_velocity(b, velocity(b) + change);
    // The step's position follows the mean of its start and end velocities, so an end that has taken
    // its step already is moved as that step would have moved it; else the pair's centre of mass
    // would stray from the path its forces give it.
    if (!step.scratch.stepped[static_cast<std::size_t>(slot)]) return;
    set_position(b, position(b) + change * (step.dt / 2));
    note_moved(step, slot);
}

void add_link_turn(Step& step, int slot, Vec2 change) {
    Body& b = step.body(slot);
    set_velocity(b, velocity(b) + change);
    // A turn is made at the end of the step and moves nothing in it: an end still to take its step
    // is set back by what its mean velocity will gain from the turn.
    if (step.scratch.stepped[static_cast<std::size_t>(slot)]) return;
    set_position(b, position(b) - change * (step.dt / 2));
    note_moved(step, slot);
}

Vec2 riding_link_velocity(Step& step, int slot, Vec2 along) {
    const Vec2 carried{step.body(step.scratch.hold_face_of[static_cast<std::size_t>(slot)]).vx, 0};
    return carried + along * dot(velocity(step.body(slot)) - carried, along);
}

RoutedEnd routed_end(Step& step, int slot, Vec2 line) {
    const Body& b = step.body(slot);
    if (!link_end_held(step, slot) || step.scratch.hold_on_circle[static_cast<std::size_t>(slot)]) {
        return {velocity(b), line / b.working_mass};
    }
    const Vec2 hold = hold_direction(step, slot);
    const bool face = on_face(step, slot);
    const int incline = face ? giving_incline(step, slot) : -1;
    const int carrier = face ? -1 : carrying_plank(step, slot);
    const HeldResponse response = held_response(step, slot, incline, carrier, hold, line);
    return {link_velocity(step, slot), response.velocity(hold), carrier >= 0 ? carrier : incline,
            carrier >= 0 ? response.along : response.ground};
}

bool routed_end_lets_go(Step& step, int slot, Vec2 impulse) {
    return link_end_held(step, slot) && on_face(step, slot) && face_lets_go(step, slot, impulse);
}

Vec2 link_start_of(const Step& step, int slot) {
    const Body& b = step.experiment.bodies[static_cast<std::size_t>(slot)];
    if (step.scratch.stepped[static_cast<std::size_t>(slot)]) return {b.step_x, b.step_y};
    return position(b);
}

bool link_turns_now(const Step& step, int other) {
    const Body& b = step.experiment.bodies[static_cast<std::size_t>(other)];
    return step.scratch.stepped[static_cast<std::size_t>(other)] || !is_mover(b);
}

void turn_pair(Step& step, int self, int other) {
    const Body& a = step.body(self);
    const Body& b = step.body(other);
    const Vec2 from = Vec2{b.step_x, b.step_y} - Vec2{a.step_x, a.step_y};
    const Vec2 to = position(b) - position(a);
    const Vec2 relative = link_velocity(step, other) - link_velocity(step, self);
    Vec2 along_self, along_other;
    const bool self_held = held_along(step, self, along_self);
    const bool other_held = held_along(step, other, along_other);
    if (self_held == other_held) {
        split_relative_change(step, self, other, turned_between(relative, from, to) - relative, LinkChange::turn);
        return;
    }
    // With one end held, turning the relative motion whole would take an impulse across the link.
    // The link pushes along the line midway between where it began and ends the step, as a turn does
    // between free ends, just so far that the relative motion runs across the link where it ends: the
    // held end's recoil then changes the energy by a third order of the turn only.
    const Vec2 start_unit = heading_unit(from);
    const Vec2 end_unit = heading_unit(to);
    const Vec2 line = heading_unit(start_unit + end_unit);
    const Vec2 hold = self_held ? along_self : along_other;
    const int held_slot = self_held ? self : other;
    const double free_mass = self_held ? b.working_mass : a.working_mass;
    const bool face = on_face(step, held_slot);
    const int incline = face ? giving_incline(step, held_slot) : -1;
    const int carrier = face ? -1 : carrying_plank(step, held_slot);
    const Vec2 held = held_response(step, held_slot, incline, carrier, hold, line).velocity(hold);
    // The change of the relative motion per unit impulse along the line on `other`.
    const Vec2 response = line / free_mass + held;
    const double reach = dot(response, end_unit);
    if (!(std::fabs(reach) > 1e-300)) return;
    const double impulse = -dot(relative, end_unit) / reach;
    split_relative_change(step, self, other, line * (impulse * (1 / free_mass + dot(line, held))), LinkChange::turn);
}

} // namespace mechanics
