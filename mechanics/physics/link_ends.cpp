// How a direct connecting string or rod reaches its two ends within the step: where it meets them,
// when it turns with them, and how a change of their relative motion is shared between them. An end
// that a track, a face of a plank or incline, or its support holds takes no velocity across it.

#include "mechanics/physics/step.h"
#include "mechanics/physics/surfaces.h"
#include "mechanics/physics/vector_math.h"

#include <cmath>

namespace mechanics {

namespace {

/// The direction along which body `slot` is held, when something holds it so, as it stands, and
/// whether what holds it is a straight or arc track.
bool find_hold(Step& step, int slot, Vec2& along, bool& on_track) {
    on_track = false;
    const Body& b = step.body(slot);
    if (b.kind == BodyKind::slider) {
        if (b.support_state == SupportState::off || b.support_slot < 0 || b.support_slot >= step.scene.body_count) {
            return false;
        }
        const Body& support = step.body(b.support_slot);
        if (support.kind != BodyKind::plank && support.kind != BodyKind::incline) return false;
        along = support_face(support).tangent;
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
    if (arc_track_tangent(step, slot, along)) {
        on_track = true;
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
        return true;
    }
    return false;
}

/// Finds once a step what holds body `slot`: a body that something holds at the first link rule that
/// meets it counts as held all through the step.
void find_hold_once(Step& step, int slot) {
    StepScratch& s = step.scratch;
    const auto k = static_cast<std::size_t>(slot);
    if (s.hold[k] != Hold::unknown) return;
    Vec2 found;
    bool on_track = false;
    s.hold[k] = find_hold(step, slot, found, on_track) ? Hold::held : Hold::free;
    s.hold_along[k] = found;
    s.hold_on_track[k] = on_track;
}

bool held_along(Step& step, int slot, Vec2& along) {
    find_hold_once(step, slot);
    const auto k = static_cast<std::size_t>(slot);
    along = step.scratch.hold_along[k];
    return step.scratch.hold[k] == Hold::held;
}

} // namespace

bool link_end_on_track(Step& step, int slot) {
    find_hold_once(step, slot);
    return step.scratch.hold_on_track[static_cast<std::size_t>(slot)];
}

Vec2 link_velocity(Step& step, int slot) {
    const Body& b = step.body(slot);
    Vec2 along;
    if (!held_along(step, slot, along)) return velocity(b);
    return along * dot(velocity(b), along);
}

void split_relative_change(Step& step, int self, int other, Vec2 relative, LinkChange kind) {
    Body& a = step.body(self);
    const Body& b = step.body(other);
    const double total = a.working_mass + b.working_mass;
    Vec2 to_self = relative * -(b.working_mass / total);
    Vec2 to_other = relative * (a.working_mass / total);
    // A held end takes only its share along its hold; the free end takes the rest of the change, so
    // that their relative motion still changes by all of it, and the hold takes the momentum across.
    Vec2 along_self, along_other;
    const bool self_held = held_along(step, self, along_self);
    const bool other_held = held_along(step, other, along_other);
    if (self_held) to_self = along_self * dot(to_self, along_self);
    if (other_held) to_other = along_other * dot(to_other, along_other);
    if (self_held && !other_held) to_other = relative + to_self;
    if (other_held && !self_held) to_self = to_other - relative;
    set_velocity(a, velocity(a) + to_self);
    if (kind == LinkChange::impulse) {
        add_link_impulse(step, other, to_other);
    } else {
        add_link_turn(step, other, to_other);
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

Vec2 link_start_of(const Step& step, int slot) {
    const Body& b = step.experiment.bodies[static_cast<std::size_t>(slot)];
    if (step.scratch.stepped[static_cast<std::size_t>(slot)]) return {b.step_x, b.step_y};
    return position(b);
}

bool link_turns_now(const Step& step, int other) {
    const Body& b = step.experiment.bodies[static_cast<std::size_t>(other)];
    const bool runs_link_rules = b.kind == BodyKind::ball || b.kind == BodyKind::slider;
    return step.scratch.stepped[static_cast<std::size_t>(other)] || !runs_link_rules;
}

void turn_pair(Step& step, int self, int other) {
    const Body& a = step.body(self);
    const Body& b = step.body(other);
    const Vec2 from = Vec2{b.step_x, b.step_y} - Vec2{a.step_x, a.step_y};
    const Vec2 relative = link_velocity(step, other) - link_velocity(step, self);
    const Vec2 change = turned_between(relative, from, position(b) - position(a)) - relative;
    split_relative_change(step, self, other, change, LinkChange::turn);
}

} // namespace mechanics
