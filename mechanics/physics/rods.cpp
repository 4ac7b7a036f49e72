// Light rigid rods: a hanging rod from a fixed point to one body, a connecting rod between two
// bodies. Unlike a string a rod pushes as well as pulls, so its rules act in every step.

#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <cmath>

namespace mechanics {

namespace {

template <class Act>
void for_each_hanging_rod_on(Step& step, int i, Act act) {
    if (!is_mover(step.body(i))) return;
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

void share_midway_gain(Step& step, int self_slot, int other_slot, Vec2 toward_other, double reach, Vec2 self_v,
                       Vec2 other_v, MidwayChange kind) {
    const Body& other = step.body(other_slot);
    const Vec2 outward = -toward_other;
    // The link turns with the ends' relative motion: a motion they share, as in a fall, turns nothing.
    const Vec2 start_v = step.scratch.start_velocity;
    const Vec2 start = start_v - Vec2{other.step_vx, other.step_vy};
    const Vec2 now = self_v - other_v;
    const Vec2 change = kind == MidwayChange::relative ? now - start : self_v - start_v;
    const double gain = midway_gain(change, start, now, outward, reach, step.dt);
    split_relative_change(step, self_slot, other_slot, perpendicular(outward) * -gain, LinkChange::impulse);
}

HeldLink held_link_velocity(Step& step, int self_slot, int other_slot, Vec2 toward_other, double reach, Vec2 self_v,
                            Vec2 other_v, bool pulls_only) {
    if (link_end_held(step, self_slot) == link_end_held(step, other_slot)) return HeldLink::not_one_held;
    const Body& other = step.body(other_slot);
    const Vec2 outward = -toward_other;
    const Vec2 start = step.scratch.start_velocity - Vec2{other.step_vx, other.step_vy};
    const Vec2 now = self_v - other_v;
    // The relative motion keeps along the midway line what it had there as the step began: the change
    // the forces made is taken across it, and the turn (turn_pair) meets it along the same line.
    const Vec2 line = midway_outward(start, now, outward, reach, step.dt);
    // What the ends ran apart along the link as the step began goes as well: a rod stops it either
    // way, a string only while they draw apart (a jerk that pulls it taut). In a swing or a spin it is
    // a rounding's worth; the turn's own part along the midway line is the start's part across the link.
    const double parting = dot(start, outward);
    const double jerk = pulls_only ? std::max(parting, 0.0) : parting;
    const double excess = dot(now - start, line) + jerk * dot(outward, line); // > 0: the body in hand runs away
    // A string is slack while its ends come together along it, whatever the step's change: it pulls
    // only to stop them drawing apart.
    if (pulls_only && (excess < 0 || dot(now, line) < 0)) return HeldLink::slack;
    split_relative_change(step, self_slot, other_slot, line * excess, LinkChange::impulse);
    return HeldLink::acted;
}

bool hanging_rod_anchor(Step& step, int i, Vec2& anchor) {
    bool found = false;
    for_each_hanging_rod_on(step, i, [&](const HangingRod& rod) {
        if (found) return;
        anchor = {rod.anchor_x, rod.anchor_y};
        found = true;
    });
    return found;
}

void hanging_rod_velocity(Step& step, int i) {
    if (link_group_held_together(step, i)) return; // its group's links hold it together
    for_each_hanging_rod_on(step, i, [&](const HangingRod& rod) {
        Body& b = step.body(i);
        const auto clipped = [](double d) { return d > 1e100 ? 0.0 : d; };
        const Vec2 offset{clipped(b.x - rod.anchor_x), clipped(b.y - rod.anchor_y)};
        if (dot(velocity(b), velocity(b)) <= 1e-200) return; // a speed of at most 1e-100
        // The radial part goes, inward as well as outward.
        const Vec2 outward = heading_unit_level_guard(offset);
        const Vec2 across = perpendicular(outward);
        const double gain = midway_speed_gain(step, b, outward, rod.length);
        set_velocity(b, across * (dot(velocity(b), across) + gain));
    });
}

void hanging_rod_position(Step& step, int i) {
    if (link_group_held_together(step, i)) return;
    for_each_hanging_rod_on(step, i, [&](const HangingRod& rod) {
        Body& b = step.body(i);
        const auto clipped = [](double d) { return d > 1e70 ? 0.0 : d; };
        const Vec2 offset{clipped(b.x - rod.anchor_x), clipped(b.y - rod.anchor_y)};
        const Vec2 anchor{rod.anchor_x, rod.anchor_y};
        set_position(b, anchor + heading_unit_level_guard(offset) * rod.length);
        if (step.scratch.corrector) turn_with_swing(step, b, anchor);
        release_from_support(b);
    });
}

void connecting_rod_velocity(Step& step, int i) {
    if (link_group_held_together(step, i)) return; // its group's links hold it together
    for_each_connecting_rod_on(step, i, [&](const ConnectingRod&, int other) {
        const Body& a = step.body(i);
        // The body in hand runs its velocity rules from where it began the step, and meets the other
        // end where it began too.
        const Vec2 span = link_start_of(step, other) - position(a);
        const double reach = length(span);
        const Vec2 radial = heading_unit(span, reach, 1e-50);
        // The common radial speed: what the ends' motion along the rod differs by goes.
        const Vec2 self_v = link_velocity(step, i);
        const Vec2 other_v = link_velocity(step, other);
        const double apart = dot(other_v - self_v, radial);
        if (link_end_held(step, i) != link_end_held(step, other)) {
            // Met once both ends have their step's velocities, as a string is.
            if (link_turns_now(step, other)) held_link_velocity(step, i, other, radial, reach, self_v, other_v, false);
            return;
        }
        // Along the rod's tangent: the radial speed stays.
        share_midway_gain(step, i, other, radial, reach, self_v, other_v);
        split_relative_change(step, i, other, radial * -apart, LinkChange::impulse);
    });
}

void connecting_rod_position(Step& step, int i) {
    if (link_group_held_together(step, i)) return;
    for_each_connecting_rod_on(step, i, [&](const ConnectingRod& rod, int other) {
        Body& a = step.body(i);
        Body& b = step.body(other);
        // With one end held, held once both ends have moved, as a string is.
        const bool one_held = link_end_held(step, i) != link_end_held(step, other);
        const bool turns_now = link_turns_now(step, other);
        if (one_held && !turns_now) return;
        const Vec2 span = position(b) - position(a);
        const double reach = length(span);
        const double stretch = reach - rod.length; // negative while compressed
        if (std::fabs(stretch) > 1e-12) {
            const Vec2 radial = heading_unit(span, reach, 1e-50);
            LinkShares shares;
            if (one_held) {
                shares = link_shares(step, i, other, radial * -stretch);
            } else {
                const double total = a.working_mass + b.working_mass;
                shares.to_self = radial * (stretch * b.working_mass / total);
                shares.to_other = radial * -(stretch * a.working_mass / total);
            }
            set_position(a, position(a) + shares.to_self);
            release_from_support(a);
            // An end resting on a track stays on it: with the other end free, it moves along it by its
            // share; else it stays where it is.
            if (one_held || !link_end_on_track(step, other)) {
                set_position(b, position(b) + shares.to_other);
                release_from_support(b);
                note_moved(step, other);
            }
        }
        // Once both ends have moved, their velocities turn with the rod, so that a pair spinning on it
        // keeps its speed rather than losing the part along the rod at the next velocity rule.
        if (turns_now) turn_pair(step, i, other);
    });
}

} // namespace mechanics
