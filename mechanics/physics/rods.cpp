// Light rigid rods: a hanging rod from a fixed point to one body, a connecting rod between two
// bodies. Unlike a string a rod pushes as well as pulls, so its rules act in every step.

#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <cmath>

namespace mechanics {

namespace {

bool is_constrained_kind(const Body& b) { return b.kind == BodyKind::ball || b.kind == BodyKind::slider; }

template <class Act>
void for_each_hanging_rod_on(Step& step, int i, Act act) {
    if (!is_constrained_kind(step.body(i))) return;
    for (const int j : step.scene.links[static_cast<std::size_t>(i)].hanging_rods) {
        if (j >= step.scene.hanging_rods.count || !step.scene.hanging_rods.enabled(j)) continue;
        act(step.experiment.fields.hanging_rods[static_cast<std::size_t>(j)]);
    }
}

/// Calls `act(rod, other end)` for every enabled connecting rod with body i at an end.
template <class Act>
void for_each_connecting_rod_on(Step& step, int i, Act act) {
    for (const int j : step.scene.links[static_cast<std::size_t>(i)].connecting_rods) {
        if (!step.scene.connecting_rods.enabled(j)) continue;
        const ConnectingRod& rod = step.experiment.fields.connecting_rods[static_cast<std::size_t>(j)];
        act(rod, slot_of(rod.body_a) == i ? slot_of(rod.body_b) : slot_of(rod.body_a));
    }
}

} // namespace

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
    Body& a = step.body(self);
    Body& b = step.body(other);
    const Vec2 from = Vec2{b.step_x, b.step_y} - Vec2{a.step_x, a.step_y};
    const Vec2 relative = velocity(b) - velocity(a);
    const Vec2 change = turned_between(relative, from, position(b) - position(a)) - relative;
    const double share = 1 / (a.working_mass + b.working_mass);
    set_velocity(a, velocity(a) - change * (b.working_mass * share));
    add_link_turn(step, other, change * (a.working_mass * share));
}

void share_midway_gain(Step& step, int self_slot, int other_slot, Vec2 toward_other, double reach) {
    Body& self = step.body(self_slot);
    const Body& other = step.body(other_slot);
    const Vec2 outward = -toward_other;
    // The link turns with the ends' relative motion: a motion they share, as in a fall, turns nothing.
    const Vec2 start_v = step.scratch.start_velocity;
    const Vec2 start = start_v - Vec2{other.step_vx, other.step_vy};
    const Vec2 now = velocity(self) - velocity(other);
    const Vec2 gain =
        perpendicular(outward) * midway_gain(velocity(self) - start_v, start, now, outward, reach, step.dt);
    const double share = 1 / (self.working_mass + other.working_mass);
    set_velocity(self, velocity(self) + gain * (other.working_mass * share));
    add_link_impulse(step, other_slot, gain * -(self.working_mass * share));
}

void hanging_rod_velocity(Step& step, int i) {
    for_each_hanging_rod_on(step, i, [&](const HangingRod& rod) {
        Body& b = step.body(i);
        const auto clipped = [](double d) { return d > 1e100 ? 0.0 : d; };
        const Vec2 offset{clipped(b.x - rod.anchor_x), clipped(b.y - rod.anchor_y)};
        if (dot(velocity(b), velocity(b)) <= 1e-200) return; // a speed of at most 1e-100
        // The radial part goes, inward as well as outward.
        const Vec2 outward = heading_unit_level_guard(offset);
        const Vec2 across = perpendicular(outward);
        const double gain = step.scratch.corrector ? midway_speed_gain(step, b, outward, rod.length) : 0;
        set_velocity(b, across * (dot(velocity(b), across) + gain));
    });
}

void hanging_rod_position(Step& step, int i) {
    for_each_hanging_rod_on(step, i, [&](const HangingRod& rod) {
        Body& b = step.body(i);
        const auto clipped = [](double d) { return d > 1e70 ? 0.0 : d; };
        const Vec2 offset{clipped(b.x - rod.anchor_x), clipped(b.y - rod.anchor_y)};
        const Vec2 anchor{rod.anchor_x, rod.anchor_y};
        set_position(b, anchor + heading_unit_level_guard(offset) * rod.length);
        if (step.scratch.corrector) turn_with_swing(b, anchor);
        release_from_support(b);
    });
}

void connecting_rod_velocity(Step& step, int i) {
    for_each_connecting_rod_on(step, i, [&](const ConnectingRod&, int other) {
        Body& a = step.body(i);
        Body& b = step.body(other);
        // The body in hand runs its velocity rules from where it began the step, and meets the other
        // end where it began too.
        const Vec2 span = link_start_of(step, other) - position(a);
        const Vec2 radial = heading_unit(span);
        const Vec2 across = perpendicular(radial);
        const double common = (a.working_mass * dot(velocity(a), radial) + b.working_mass * dot(velocity(b), radial)) /
                              (a.working_mass + b.working_mass);
        share_midway_gain(step, i, other, radial, length(span)); // along the rod's tangent: the radial speed stays
        set_velocity(a, across * dot(velocity(a), across) + radial * common);
        add_link_impulse(step, other, radial * (common - dot(velocity(b), radial)));
    });
}

void connecting_rod_position(Step& step, int i) {
    for_each_connecting_rod_on(step, i, [&](const ConnectingRod& rod, int other) {
        Body& a = step.body(i);
        Body& b = step.body(other);
        const Vec2 span = position(b) - position(a);
        const double stretch = length(span) - rod.length; // negative while compressed
        if (std::fabs(stretch) > 1e-12) {
            const Vec2 radial = heading_unit(span);
            const double total = a.working_mass + b.working_mass;
            set_position(a, position(a) + radial * (stretch * b.working_mass / total));
            release_from_support(a);
            // An end resting on a track stays where it is.
            if (!on_straight_track(step, other) && !on_arc_track(step, other)) {
                set_position(b, position(b) - radial * (stretch * a.working_mass / total));
                release_from_support(b);
                note_moved(step, other);
            }
        }
        // Once both ends have moved, their velocities turn with the rod, so that a pair spinning on it
        // keeps its speed rather than losing the part along the rod at the next velocity rule.
        if (link_turns_now(step, other)) turn_pair(step, i, other);
    });
}

} // namespace mechanics
