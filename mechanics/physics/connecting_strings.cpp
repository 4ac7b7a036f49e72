// Connecting strings between two bodies, directly or over a route of fixed ideal pulleys. A string
// acts only while its path is at least as long as the string, and it never pushes.

#include "mechanics/model/geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <cmath>

namespace mechanics {

namespace {

const ConnectingString& string_row(const Step& step, int j) {
    return step.experiment.fields.connecting_strings[static_cast<std::size_t>(j)];
}

Vec2 pulley_at(const Step& step, const PulleyRoute& route, int k) {
    const Pulley& p = step.experiment.pulleys[static_cast<std::size_t>(route.pulleys[static_cast<std::size_t>(k)])];
    return {p.x, p.y};
}

/// The length of the path from end A over the pulleys to end B.
double path_length(const Step& step, const ConnectingString& string, Vec2 a, Vec2 b) {
    const PulleyRoute& route = string.route;
    if (route.pulley_count == 0) return distance(a, b);
    double path = distance(a, pulley_at(step, route, 0)) + distance(pulley_at(step, route, route.pulley_count - 1), b);
    for (int k = 0; k + 1 < route.pulley_count; ++k) {
        path += distance(pulley_at(step, route, k), pulley_at(step, route, k + 1));
    }
    return path;
}

/// Calls `act(row)` for every enabled connecting string that has body i at an end, in row order, up
/// to the scan end `count`.
template <class Act>
void for_each_string_on(Step& step, int i, int count, Act act) {
    for (const int j : step.scene.links[static_cast<std::size_t>(i)].connecting_strings) {
        if (j >= count || !step.scene.connecting_strings.enabled(j)) continue;
        act(j);
    }
}

void direct_string_velocity(Step& step, int i, int other, double length_) {
    // A direct string meets its ends once both have their step's velocities: in the first end's step
    // the other's is still the one it began with, and a pull both share (their weight in a fall) would
    // look like the ends closing, so that the string would go slack for the step.
    if (!link_turns_now(step, other)) return;
    const Body& a = step.body(i);
    // From where each end began the step, as for a rod.
    const Vec2 span = link_start_of(step, other) - position(a);
    const double reach = length(span);
    // A string pulled back to its length last step is taut though rounding may leave it a hair short.
    if (reach < length_ * (1 - 1e-12)) return;
    const Vec2 radial = heading_unit(span, reach, 1e-50); // from a toward b
    const Vec2 self_v = link_velocity(step, i);
    const Vec2 other_v = link_velocity(step, other);
    const HeldLink held = held_link_velocity(step, i, other, radial, reach, self_v, other_v, true);
    if (held == HeldLink::acted) step.scratch.string_velocity_applied = true;
    if (held != HeldLink::not_one_held) return;
    const double apart = dot(other_v - self_v, radial);
    // While the ends approach each other the string goes slack; it must not push them apart.
    if (apart < 0) return;
    share_midway_gain(step, i, other, radial, reach, self_v, other_v, MidwayChange::relative); // the radial parts stay
    split_relative_change(step, i, other, radial * -apart, LinkChange::impulse);
    step.scratch.string_velocity_applied = true;
}

void routed_string_velocity(Step& step, int i, const ConnectingString& string, double length_) {
    const int end_a = slot_of(string.body_a);
    const int end_b = slot_of(string.body_b);
    Body& a = step.body(end_a);
    Body& b = step.body(end_b);
    const PulleyRoute& route = string.route;
    // From where each end began the step: an end that has stepped already and came toward its pulley
    // would make the string look slack, and the other end's weight in its step would not reach it.
    const Vec2 start_a = link_start_of(step, end_a);
    const Vec2 start_b = link_start_of(step, end_b);
    if (path_length(step, string, start_a, start_b) < length_ * (1 - 1e-12)) return;
    const Vec2 to_first = heading_unit(pulley_at(step, route, 0) - start_a);
    const Vec2 to_last = heading_unit(pulley_at(step, route, route.pulley_count - 1) - start_b);
    // Each end meets the string as its hold lets it move; an end that a face holds takes the part of
    // the pull across the face only once the pull lifts it off.
    RoutedEnd at_a, at_b;
    double impulse = 0; // along each run toward its pulley
    for (;;) {
        at_a = routed_end(step, end_a, to_first);
        at_b = routed_end(step, end_b, to_last);
        const double a_r = dot(at_a.velocity, to_first); // speed toward its pulley
        const double b_r = dot(at_b.velocity, to_last);
        if (a_r + b_r > 0) return; // both ends together shorten the path
        const double reach = dot(at_a.response, to_first) + dot(at_b.response, to_last);
        if (!(reach > 0)) return;
        impulse = -(a_r + b_r) / reach;
        if (!routed_end_lets_go(step, end_a, to_first * impulse) &&
            !routed_end_lets_go(step, end_b, to_last * impulse)) {
            break;
        }
    }
    // Each end's part across its straight run stays.
    const Vec2 a_change = at_a.response * impulse;
    const Vec2 b_change = at_b.response * impulse;
    if (end_a == i) {
        set_velocity(a, velocity(a) + a_change);
        add_link_impulse(step, end_b, b_change);
    } else {
        set_velocity(b, velocity(b) + b_change);
        add_link_impulse(step, end_a, a_change);
    }
    for (const RoutedEnd& end : {at_a, at_b}) {
        if (end.support >= 0) add_link_impulse(step, end.support, {end.ground * impulse, 0});
    }
    step.scratch.string_velocity_applied = true;
}

/// Once both ends of a taut string over pulleys have moved: gives each free end back the speed across
/// its straight run that the run's turn in the step would cut away at the next velocity rule, so that
/// a ball whirling about its pulley keeps its speed. The part along the run is still cut there and
/// shared through the string, so that the other end feels the pull that holds it on its circle. An end
/// that a track, a face or a hanging link holds keeps to its hold.
void turn_routed_ends(Step& step, int i, const ConnectingString& string) {
    const int end_a = slot_of(string.body_a);
    const int end_b = slot_of(string.body_b);
    const PulleyRoute& route = string.route;
    Body& a = step.body(end_a);
    Body& b = step.body(end_b);
    const Vec2 start_a{a.step_x, a.step_y};
    const Vec2 start_b{b.step_x, b.step_y};
    if (path_length(step, string, start_a, start_b) < string.length * (1 - 1e-12)) return;
    const Vec2 first = pulley_at(step, route, 0);
    const Vec2 last = pulley_at(step, route, route.pulley_count - 1);
    // Ends that shorten the path together are coming free; the string does not turn them.
    const double approach =
        dot(velocity(a), heading_unit(first - start_a)) + dot(velocity(b), heading_unit(last - start_b));
    const double speed = length(velocity(a)) + length(velocity(b));
    if (approach > 1e-9 * speed) return;
    const auto turn = [&](int slot, Body& end, Vec2 start, Vec2 pulley) {
        if (link_end_held(step, slot)) return;
        const Vec2 from = heading_unit(start - pulley);
        const Vec2 to = heading_unit(position(end) - pulley);
        // Only the speed across the run that turning would keep: what the run's lengthening takes from
        // it, as its angular momentum about the pulley says, stays taken.
        const Vec2 change = perpendicular(to) * (dot(velocity(end), perpendicular(from)) * (1 - dot(from, to)));
        if (slot == i) {
            set_velocity(end, velocity(end) + change);
        } else {
            add_link_turn(step, slot, change);
        }
    };
    turn(end_a, a, start_a, first);
    turn(end_b, b, start_b, last);
}

void move_by(Step& step, int slot, Vec2 shift) {
    Body& b = step.body(slot);
    set_position(b, position(b) + shift);
    release_from_support(b);
    note_moved(step, slot);
}

/// Pulls a direct string between body i and `other` back to its length when it is longer by more
/// than `tolerance` of it; an end resting on a track stays where it is.
void pull_direct_string(Step& step, int i, int other, double length_, double tolerance) {
    Body& a = step.body(i);
    Body& c = step.body(other);
    const Vec2 span = position(c) - position(a);
    const double reach = length(span);
    const double excess = reach - length_;
    if (excess <= 0 || tolerance * length_ >= excess) return;
    const Vec2 toward = heading_unit(span, reach, 1e-50);
    const LinkShares shares = link_shares(step, i, other, toward * -excess);
    if (shares.one_end_held) {
        // The held end moves along its hold by its share, the other end by the rest.
        move_by(step, i, shares.to_self);
        move_by(step, other, shares.to_other);
        return;
    }
    const double total = a.working_mass + c.working_mass;
    move_by(step, i, toward * (excess * c.working_mass / total));
    if (!link_end_on_track(step, other)) move_by(step, other, toward * -(excess * a.working_mass / total));
}

/// Pulls an overstretched string over pulleys back to its length; lengthenings up to `tolerance` of
/// it are left. Direct strings are held by hold_direct_strings.
void string_position(Step& step, int i, double tolerance) {
    for_each_string_on(step, i, step.scene.positioned_connecting_strings, [&](int j) {
        const ConnectingString& string = string_row(step, j);
        if (string.route.pulley_count == 0) return;
        const int end_a = slot_of(string.body_a);
        const int end_b = slot_of(string.body_b);
        // Held once both ends have moved: in the first end's step the other still stands where it
        // began, and pulling it toward its pulley would slacken the string for its own step.
        if (!link_turns_now(step, end_a == i ? end_b : end_a)) return;
        Body& a = step.body(end_a);
        Body& b = step.body(end_b);
        const PulleyRoute& route = string.route;
        const double excess = path_length(step, string, position(a), position(b)) - string.length;
        if (excess <= 0 || tolerance * string.length >= excess) return;
        const Vec2 a_toward = heading_unit(pulley_at(step, route, 0) - position(a));
        const Vec2 b_toward = heading_unit(pulley_at(step, route, route.pulley_count - 1) - position(b));
        const double total = a.working_mass + b.working_mass;
        const Vec2 a_shift = a_toward * (excess * b.working_mass / total);
        const Vec2 b_shift = b_toward * (excess * a.working_mass / total);
        if (end_a == i) {
            move_by(step, end_a, a_shift);
            if (!link_end_on_track(step, end_b)) move_by(step, end_b, b_shift);
        } else {
            move_by(step, end_b, b_shift);
            if (!link_end_on_track(step, end_a)) move_by(step, end_a, a_shift);
        }
    });
}

} // namespace

double string_path_length(const Step& step, const ConnectingString& string) {
    const Body& a = step.experiment.bodies[static_cast<std::size_t>(slot_of(string.body_a))];
    const Body& b = step.experiment.bodies[static_cast<std::size_t>(slot_of(string.body_b))];
    return path_length(step, string, position(a), position(b));
}

void connecting_string_velocity(Step& step, int i) {
    step.scratch.string_velocity_applied = false;
    if (link_group_held_together(step, i)) return; // its group's links hold it together
    for_each_string_on(step, i, step.scene.connecting_strings.count, [&](int j) {
        const ConnectingString& string = string_row(step, j);
        const int end_a = slot_of(string.body_a);
        const int other = end_a == i ? slot_of(string.body_b) : end_a;
        if (string.route.pulley_count == 0) {
            direct_string_velocity(step, i, other, string.length);
        } else {
            routed_string_velocity(step, i, string, string.length);
        }
    });
}

void hold_direct_strings(Step& step, int i) {
    if (link_group_held_together(step, i)) return;
    for_each_string_on(step, i, step.scene.connecting_strings.count, [&](int j) {
        const ConnectingString& string = string_row(step, j);
        const int other = slot_of(string.body_a) == i ? slot_of(string.body_b) : slot_of(string.body_a);
        if (!link_turns_now(step, other)) return; // the other end holds it once both have moved
        // Over pulleys each end turns about its own pulley; its length is held by string_position.
        if (string.route.pulley_count != 0) {
            turn_routed_ends(step, i, string);
            return;
        }
        const Body& a = step.body(i);
        const Body& b = step.body(other);
        const Vec2 span = position(b) - position(a);
        if (dot(span, span) < string.length * string.length) return;
        // Ends that come toward each other are coming free; the string does not turn them.
        const Vec2 from = Vec2{b.step_x, b.step_y} - Vec2{a.step_x, a.step_y};
        const Vec2 closing = link_velocity(step, i) - link_velocity(step, other);
        const double approach = dot(closing, from);
        // With one end held, the velocity rule leaves the relative motion across the link midway
        // through its turn, a little toward or away along it where it began: the string turns them
        // when that rule pulled.
        const bool one_held = link_end_held(step, i) != link_end_held(step, other);
        const bool turns =
            one_held ? step.scratch.string_velocity_applied
                     : approach <= 0 || approach * approach <= 1e-18 * dot(closing, closing) * dot(from, from);
        // A string the velocity rule held this step, or that turns its ends with it, keeps its length, as
        // a rod does; else it may run out a hair before it is taut enough to act. A pair spinning on it
        // keeps its angular momentum so, though rounding leaves its ends closing by a hair at times.
        if (j < step.scene.positioned_connecting_strings) {
            const bool held = step.scratch.string_velocity_applied;
            pull_direct_string(step, i, other, string.length, held || turns ? 0 : 0.001);
            if (held && step.body(i).kind == BodyKind::ball && link_end_on_track(step, i)) {
                pull_direct_string(step, i, other, string.length, 0);
            }
        }
        if (turns) turn_pair(step, i, other);
    });
}

void connecting_string_position(Step& step, int i) { string_position(step, i, 0.001); }

void connecting_string_position_exact(Step& step, int i) { string_position(step, i, 0); }

} // namespace mechanics
