// Bodies held together by several links: three balls in a row on two connecting strings or rods, a
// triangle on three, a chain hanging from a fixed point or from a ball on a track. Each link met on
// its own turns its ends as the second of them takes its step and pulls them back to its length, but
// a body on two links is moved and turned by each in turn: the second undoes a little of the first,
// and the chain loses a share of its energy at every step. Such a group is held once every body has
// stepped instead, all its links together: their ends are brought back to the links' lengths by
// impulses along the links as they stood when the step began, which change the velocities as they
// change the positions, and then what the ends still run apart or together along each taut link goes,
// by impulses along the links where they stand. Each impulse acts on two ends, equal and opposite, and
// a string's only pulls; a fixed point, a disabled body or a block fixed on a plank the floor holds
// takes its share and stands, a ball on a straight track moves only along the track. Free, the group
// keeps its momentum and its angular momentum, and over a swing its energy to the second order of the
// step. A group with a string over pulleys on one of its bodies keeps the rules each link has, and so
// does, for the step, a group one of whose bodies a face, an arc track or a moving support holds.

#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace mechanics {

namespace {

bool is_mover(const Body& b) { return b.kind == BodyKind::ball || b.kind == BodyKind::slider; }

int root_of(std::array<int, body_capacity>& parent, int slot) {
    while (parent[static_cast<std::size_t>(slot)] != slot) slot = parent[static_cast<std::size_t>(slot)];
    return slot;
}

/// The slots of a direct link's two ends, when both are distinct bodies that run the link rules.
bool link_ends(const Experiment& e, const SceneIndex& scene, double body_a, double body_b, int& a, int& b) {
    a = slot_of(body_a);
    b = slot_of(body_b);
    if (a < 0 || b < 0 || a == b || a >= scene.body_count || b >= scene.body_count) return false;
    return is_mover(e.bodies[static_cast<std::size_t>(a)]) && is_mover(e.bodies[static_cast<std::size_t>(b)]);
}

/// Calls `act(row, a, b, kind)` for every enabled direct connecting string and rod between two bodies
/// that run the link rules.
template <class Act>
void for_each_direct_link(const Experiment& e, const SceneIndex& scene, Act act) {
    const auto& switches = e.settings.kernel_switches;
    if (switches[static_cast<std::size_t>(switch_connecting_rods)] != 0) {
        for (const int j : scene.connecting_rods.active) {
            if (j >= scene.connecting_rods.count) continue;
            const ConnectingRod& rod = e.fields.connecting_rods[static_cast<std::size_t>(j)];
            int a = 0, b = 0;
            if (link_ends(e, scene, rod.body_a, rod.body_b, a, b)) act(j, a, b, GroupedKind::connecting_rod);
        }
    }
    if (switches[static_cast<std::size_t>(switch_connecting_strings)] != 0) {
        for (const int j : scene.connecting_strings.active) {
            if (j >= scene.connecting_strings.count) continue;
            const ConnectingString& string = e.fields.connecting_strings[static_cast<std::size_t>(j)];
            int a = 0, b = 0;
            if (string.route.pulley_count == 0 && link_ends(e, scene, string.body_a, string.body_b, a, b)) {
                act(j, a, b, GroupedKind::connecting_string);
            }
        }
    }
}

/// Calls `act(row, kind)` for every enabled hanging string and rod that holds body i.
template <class Act>
void for_each_hanging_link(const Experiment& e, const SceneIndex& scene, int i, Act act) {
    if (!is_mover(e.bodies[static_cast<std::size_t>(i)])) return;
    const auto& switches = e.settings.kernel_switches;
    const BodyLinks& links = scene.links[static_cast<std::size_t>(i)];
    if (switches[static_cast<std::size_t>(switch_hanging_strings)] != 0) {
        for (const int j : links.hanging_strings) {
            if (j < scene.hanging_strings.count && scene.hanging_strings.enabled(j))
                act(j, GroupedKind::hanging_string);
        }
    }
    if (switches[static_cast<std::size_t>(switch_hanging_rods)] != 0) {
        for (const int j : links.hanging_rods) {
            if (j < scene.hanging_rods.count && scene.hanging_rods.enabled(j)) act(j, GroupedKind::hanging_rod);
        }
    }
}

/// Whether a string over pulleys holds body i.
bool on_routed_string(const Experiment& e, const SceneIndex& scene, int i) {
    for (const int j : scene.links[static_cast<std::size_t>(i)].connecting_strings) {
        if (e.fields.connecting_strings[static_cast<std::size_t>(j)].route.pulley_count != 0) return true;
    }
    return false;
}

bool pulls_only(GroupedKind kind) {
    return kind == GroupedKind::connecting_string || kind == GroupedKind::hanging_string;
}

/// An end of a grouped link as the group's impulses reach it: a body that moves whichever way they
/// push it, one that a straight track holds and moves only along the track, or one that stands
/// still (a fixed point, a disabled body, a block fixed on a plank the floor holds).
struct LinkEnd {
    Body* body = nullptr; // null for a hanging link's fixed point
    double inverse_mass = 0;
    bool on_line = false;
    Vec2 line{}; // the unit direction an end on a line moves along

    /// How far the end moves, or how much faster it runs, under `impulse` (per unit of it).
    Vec2 response(Vec2 impulse) const {
        return on_line ? line * (dot(line, impulse) * inverse_mass) : impulse * inverse_mass;
    }
    void move(Vec2 impulse) const {
        if (body != nullptr) set_position(*body, position(*body) + response(impulse));
    }
    void speed_up(Vec2 impulse) const {
        if (body != nullptr) set_velocity(*body, velocity(*body) + response(impulse));
    }
};

/// A grouped link as the step meets it: its ends, its length, and the impulses it has given along
/// it so far in the step.
struct HoldingLink {
    LinkEnd a{}, b{};
    Vec2 anchor{}; // a hanging link's fixed point, its end b
    double length = 0;
    bool pulls_only = false;
    Vec2 start_span{};       // from a to b as the step began
    double start_length = 0; // what the step's own motion is held to: the length, or a hair off it where it began
    double position_impulse = 0;
    double velocity_impulse = 0;

    Vec2 span() const { return (b.body != nullptr ? position(*b.body) : anchor) - position(*a.body); }
    Vec2 relative_velocity() const { return (b.body != nullptr ? velocity(*b.body) : Vec2{}) - velocity(*a.body); }
};

/// Whether body `slot` stands on a line the group's impulses move it along, or stands still; on which.
bool on_line(Step& step, int slot, Vec2& line) {
    const auto k = static_cast<std::size_t>(slot);
    const StepScratch& s = step.scratch;
    if (!link_end_held(step, slot) || s.hold_by_hanging_link[k]) return false;
    line = s.hold_along[k];
    const bool still = line.x == 0 && line.y == 0;
    const bool straight_track = s.hold_on_track[k] && !s.hold_on_circle[k];
    return still || straight_track;
}

LinkEnd link_end(Step& step, int slot) {
    LinkEnd end;
    end.body = &step.body(slot);
    end.on_line = on_line(step, slot, end.line);
    end.inverse_mass = 1 / end.body->working_mass;
    return end;
}

HoldingLink held_link(Step& step, const GroupedLink& link) {
    const auto row = static_cast<std::size_t>(link.row);
    const auto& fields = step.experiment.fields;
    HoldingLink held;
    held.pulls_only = pulls_only(link.kind);
    int slot_a = 0, slot_b = -1;
    switch (link.kind) {
    case GroupedKind::connecting_rod:
        slot_a = slot_of(fields.connecting_rods[row].body_a);
        slot_b = slot_of(fields.connecting_rods[row].body_b);
        held.length = fields.connecting_rods[row].length;
        break;
    case GroupedKind::connecting_string:
        slot_a = slot_of(fields.connecting_strings[row].body_a);
        slot_b = slot_of(fields.connecting_strings[row].body_b);
        held.length = fields.connecting_strings[row].length;
        break;
    case GroupedKind::hanging_rod:
        slot_a = slot_of(fields.hanging_rods[row].body_slot);
        held.anchor = {fields.hanging_rods[row].anchor_x, fields.hanging_rods[row].anchor_y};
        held.length = fields.hanging_rods[row].length;
        break;
    case GroupedKind::hanging_string: {
        const HangingString& string = fields.hanging_strings[row];
        slot_a = slot_of(string.body_slot);
        // A rounding beyond its free length, so that the rules that ask whether it is taut find it so.
        held.length = hanging_string_free_part(step, string, held.anchor) * (1 + 1e-9);
        break;
    }
    }
    held.a = link_end(step, slot_a);
    Vec2 start_b = held.anchor;
    if (slot_b >= 0) {
        held.b = link_end(step, slot_b);
        start_b = {held.b.body->step_x, held.b.body->step_y};
    }
    held.start_span = start_b - Vec2{held.a.body->step_x, held.a.body->step_y};
    const double start_reach = length(held.start_span);
    held.start_length = held.pulls_only ? std::max(held.length, start_reach) : start_reach;
    return held;
}

/// Brings the link's ends a sweep nearer `target` apart by an impulse along the link as it stood when
/// the step began, a string's only so far as it pulls; returns the share of the length still to go.
double hold_length(HoldingLink& link, double target) {
    const Vec2 span = link.span();
    const double excess = dot(span, span) - target * target;
    // How the span shortens per unit impulse on a toward b.
    const Vec2 closing = link.a.response(link.start_span) + link.b.response(link.start_span);
    const double reach = 2 * dot(span, closing);
    if (!(reach > 0) || !(target > 0)) return 0;
    double impulse = excess / reach; // a move along start_span times a mass, kg
    if (link.pulls_only) impulse = std::max(impulse, -link.position_impulse);
    link.position_impulse += impulse;
    link.a.move(link.start_span * impulse);
    link.b.move(link.start_span * -impulse);
    return impulse != 0 ? std::fabs(excess) / (target * target) : 0;
}

/// Takes away a step more of what the link's ends run apart or together along it where it stands,
/// a taut string's only so far as it pulls; returns that speed as a share of `scale`.
double hold_speed(HoldingLink& link, double scale) {
    const Vec2 span = link.span();
    const double reach = length(span);
    if (!(reach > 0)) return 0;
    if (link.pulls_only && reach < link.length * (1 - 1e-9)) return 0; // slack
    const Vec2 along = span / reach;
    const double apart = dot(link.relative_velocity(), along);
    const double give = dot(link.a.response(along) + link.b.response(along), along);
    if (!(give > 0)) return 0; // neither end can move along the link
    double impulse = apart / give;
    if (link.pulls_only) impulse = std::max(impulse, -link.velocity_impulse);
    link.velocity_impulse += impulse;
    link.a.speed_up(along * impulse);
    link.b.speed_up(along * -impulse);
    return impulse != 0 ? std::fabs(apart) / scale : 0;
}

} // namespace

void find_link_groups(const Experiment& e, SceneIndex& scene) {
    scene.grouped_link_count = 0;
    scene.in_link_group = {};
    const auto& switches = e.settings.kernel_switches;
    const int direct =
        (switches[static_cast<std::size_t>(switch_connecting_rods)] != 0 ? scene.connecting_rods.active.count : 0) +
        (switches[static_cast<std::size_t>(switch_connecting_strings)] != 0 ? scene.connecting_strings.active.count
                                                                            : 0);
    if (direct == 0) return; // every body is on its own
    std::array<int, body_capacity> parent{};
    for (int i = 0; i < scene.body_count; ++i) parent[static_cast<std::size_t>(i)] = i;
    for_each_direct_link(e, scene, [&](int, int a, int b, GroupedKind) {
        const int ra = root_of(parent, a);
        const int rb = root_of(parent, b);
        if (ra != rb) parent[static_cast<std::size_t>(rb)] = ra;
    });
    std::array<int, body_capacity> direct_of{}; // by root
    std::array<int, body_capacity> links_of{};  // by root
    std::array<bool, body_capacity> routed{};   // by root: a string over pulleys holds one of its bodies
    for_each_direct_link(e, scene, [&](int, int a, int, GroupedKind) {
        const auto root = static_cast<std::size_t>(root_of(parent, a));
        ++direct_of[root];
        ++links_of[root];
    });
    for (int i = 0; i < scene.body_count; ++i) {
        const auto root = static_cast<std::size_t>(root_of(parent, i));
        for_each_hanging_link(e, scene, i, [&](int, GroupedKind) { ++links_of[root]; });
        if (on_routed_string(e, scene, i)) routed[root] = true;
    }
    for (int i = 0; i < scene.body_count; ++i) {
        const auto root = static_cast<std::size_t>(root_of(parent, i));
        scene.in_link_group[static_cast<std::size_t>(i)] = direct_of[root] >= 1 && links_of[root] >= 2 && !routed[root];
        scene.link_group[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(root);
    }
    const auto add = [&](int row, int body, GroupedKind kind) {
        scene.grouped_links[static_cast<std::size_t>(scene.grouped_link_count++)] = {
            static_cast<std::uint8_t>(row), scene.link_group[static_cast<std::size_t>(body)], kind};
    };
    for_each_direct_link(e, scene, [&](int row, int a, int, GroupedKind kind) {
        if (scene.in_link_group[static_cast<std::size_t>(a)]) add(row, a, kind);
    });
    for (int i = 0; i < scene.body_count; ++i) {
        if (!scene.in_link_group[static_cast<std::size_t>(i)]) continue;
        for_each_hanging_link(e, scene, i, [&](int row, GroupedKind kind) { add(row, i, kind); });
    }
}

bool group_held_together(Step& step, std::uint8_t group) {
    const SceneIndex& scene = step.scene;
    GroupHold& hold = step.scratch.group_hold[group];
    if (hold == GroupHold::unknown) {
        // Found at the first link rule of the group's bodies and kept for the step: each link then
        // meets one rule, its own or the group's. The group's own hanging links hold none of it.
        hold = GroupHold::together;
        for (int i = 0; i < scene.body_count && hold == GroupHold::together; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (!scene.in_link_group[k] || scene.link_group[k] != group) continue;
            Vec2 line;
            const bool held = link_end_held(step, i) && !step.scratch.hold_by_hanging_link[k];
            if (held && !on_line(step, i, line)) hold = GroupHold::each;
        }
    }
    return hold == GroupHold::together;
}

void hold_link_groups(Step& step) {
    const SceneIndex& scene = step.scene;
    if (scene.grouped_link_count == 0) return;
    std::array<HoldingLink, 4 * field_kind_capacity> links;
    int count = 0;
    std::uint64_t members = 0;                    // by slot bit: the bodies of the groups held together
    std::array<Vec2, body_capacity> stepped_to{}; // by slot: where the body's own step left it
    double scale = 0;                             // m/s: the fastest body's speed, that rounding is measured by
    for (int k = 0; k < scene.grouped_link_count; ++k) {
        const GroupedLink& link = scene.grouped_links[static_cast<std::size_t>(k)];
        if (!group_held_together(step, link.group)) continue;
        links[static_cast<std::size_t>(count++)] = held_link(step, link);
    }
    if (count == 0) return;
    for (int i = 0; i < scene.body_count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!scene.in_link_group[k] || !group_held_together(step, scene.link_group[k])) continue;
        members |= std::uint64_t{1} << i;
        const Body& b = step.body(i);
        stepped_to[k] = position(b);
        scale = std::max(scale, length(velocity(b)));
    }
    // Sweeps the links with `rule` until none moves its ends by more than a rounding.
    const auto sweep = [&](auto rule) {
        for (int pass = 0; pass < 64; ++pass) {
            double worst = 0;
            for (int k = 0; k < count; ++k) worst = std::max(worst, rule(links[static_cast<std::size_t>(k)]));
            if (worst < 1e-14) break;
        }
    };
    // The step's own motion is held to the lengths the links began it with: the impulses that do so
    // act over the step, and the velocities take them too.
    sweep([](HoldingLink& link) { return hold_length(link, link.start_length); });
    for (std::uint64_t left = members; left != 0; left &= left - 1) {
        const int i = std::countr_zero(left);
        Body& b = step.body(i);
        const Vec2 moved = position(b) - stepped_to[static_cast<std::size_t>(i)];
        set_velocity(b, velocity(b) + moved / step.dt);
        scale = std::max(scale, length(velocity(b)));
    }
    // A link that began the step a hair off its length (a string is set up a hair shorter than its
    // ends are apart, and rounding leaves its share) is brought to it by a move alone: as a velocity,
    // a hair a step would set its ends running.
    for (int k = 0; k < count; ++k) links[static_cast<std::size_t>(k)].position_impulse = 0;
    sweep([](HoldingLink& link) { return hold_length(link, link.length); });
    if (scale > 0) sweep([&](HoldingLink& link) { return hold_speed(link, scale); });
    for (std::uint64_t left = members; left != 0; left &= left - 1) note_moved(step, std::countr_zero(left));
}

} // namespace mechanics
