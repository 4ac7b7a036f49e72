// Bodies held together by more than one direct connecting string or rod: three balls in a row on two
// links, a triangle on three. Each link turns its two ends' velocities with it as the second end takes
// its step, and pulls them back to its length, but an end on two links is moved and turned by each in
// turn: the second undoes a little of the first, the next velocity rule cuts what is left along the
// first link away, and the group loses a share of its energy at every step. Such a group is held once
// every body has stepped instead: its links are brought to their lengths together, and its relative
// motions turned together until they run across every taut link where it stands. A group with a
// hanging link or a string over pulleys on one of its bodies keeps the rules each link has, and so
// does, for the step, a group one of whose bodies a track, a face or a support holds in it.

#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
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

/// Calls `act(row, a, b, string)` for every enabled direct connecting string and rod between two
/// bodies that run the link rules.
template <class Act>
void for_each_direct_link(const Experiment& e, const SceneIndex& scene, Act act) {
    const auto& switches = e.settings.kernel_switches;
    if (switches[static_cast<std::size_t>(switch_connecting_rods)] != 0) {
        for (const int j : scene.connecting_rods.active) {
            if (j >= scene.connecting_rods.count) continue;
            const ConnectingRod& rod = e.fields.connecting_rods[static_cast<std::size_t>(j)];
            int a = 0, b = 0;
            if (link_ends(e, scene, rod.body_a, rod.body_b, a, b)) act(j, a, b, false);
        }
    }
    if (switches[static_cast<std::size_t>(switch_connecting_strings)] != 0) {
        for (const int j : scene.connecting_strings.active) {
            if (j >= scene.connecting_strings.count) continue;
            const ConnectingString& string = e.fields.connecting_strings[static_cast<std::size_t>(j)];
            int a = 0, b = 0;
            if (string.route.pulley_count == 0 && link_ends(e, scene, string.body_a, string.body_b, a, b)) {
                act(j, a, b, true);
            }
        }
    }
}

/// Whether a hanging link or a string over pulleys holds body i.
bool held_otherwise(const Experiment& e, const SceneIndex& scene, int i) {
    const BodyLinks& links = scene.links[static_cast<std::size_t>(i)];
    if (!links.hanging_strings.empty() || !links.hanging_rods.empty()) return true;
    for (const int j : links.connecting_strings) {
        if (e.fields.connecting_strings[static_cast<std::size_t>(j)].route.pulley_count != 0) return true;
    }
    return false;
}

/// The sine of the angle a rod turned through in the step.
double turn_sine(Vec2 from, Vec2 to) {
    const double span = std::sqrt(dot(from, from) * dot(to, to));
    return span > 0 ? std::fabs(from.x * to.y - from.y * to.x) / span : 0;
}

/// Brings the ends of a link to its length along it, sharing the move in inverse proportion to their
/// masses, a string only when it is longer; returns the share of the length they moved by.
double hold_length(Body& a, Body& b, double length_, bool string) {
    const Vec2 span = position(b) - position(a);
    const double reach = length(span);
    if (!(reach > 0) || !(length_ > 0)) return 0;
    const double stretch = reach - length_;
    if (string && stretch <= 0) return 0;
    const Vec2 shift = span * (stretch / reach);
    const double total = a.working_mass + b.working_mass;
    set_position(a, position(a) + shift * (b.working_mass / total));
    set_position(b, position(b) - shift * (a.working_mass / total));
    return std::fabs(stretch) / length_;
}

/// Turns the ends' relative motion so that it runs across the link where it stands, keeping its speed
/// and the ends' momentum; returns the share of the speed that ran along the link. What runs along it
/// by more than `cap`, the sine of an angle, is no turn's: the velocity rules meet it in the next step.
/// A string turns only ends that draw apart, and only while it is taut.
double turn_across(Body& a, Body& b, double cap, double length_, bool string) {
    const Vec2 span = position(b) - position(a);
    const Vec2 relative = velocity(b) - velocity(a);
    const double reach2 = dot(span, span);
    const double speed2 = dot(relative, relative);
    if (!(reach2 > 0) || !(speed2 > 0)) return 0;
    const double along = dot(relative, span) / std::sqrt(reach2);
    if (string && (along <= 0 || reach2 < length_ * length_ * (1 - 1e-9))) return 0;
    const double share2 = along * along / speed2;
    if (share2 > cap * cap) return 0;
    const Vec2 across = relative - span * (along / std::sqrt(reach2));
    const double across2 = dot(across, across);
    if (!(across2 > 0)) return 0;
    const Vec2 change = across * std::sqrt(speed2 / across2) - relative;
    const double total = a.working_mass + b.working_mass;
    set_velocity(a, velocity(a) - change * (b.working_mass / total));
    set_velocity(b, velocity(b) + change * (a.working_mass / total));
    return std::sqrt(share2);
}

/// The slots of a grouped link's two ends.
void end_slots(const Step& step, const GroupedLink& link, int& a, int& b) {
    const auto row = static_cast<std::size_t>(link.row);
    const auto& fields = step.experiment.fields;
    a = slot_of(link.string ? fields.connecting_strings[row].body_a : fields.connecting_rods[row].body_a);
    b = slot_of(link.string ? fields.connecting_strings[row].body_b : fields.connecting_rods[row].body_b);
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
    if (direct < 2) return; // no body can be on two links
    std::array<int, body_capacity> parent{};
    for (int i = 0; i < scene.body_count; ++i) parent[static_cast<std::size_t>(i)] = i;
    for_each_direct_link(e, scene, [&](int, int a, int b, bool) {
        const int ra = root_of(parent, a);
        const int rb = root_of(parent, b);
        if (ra != rb) parent[static_cast<std::size_t>(rb)] = ra;
    });
    std::array<int, body_capacity> links_of{}; // by root
    std::array<bool, body_capacity> mixed{};   // by root: a hanging link or routed string holds one of its bodies
    for_each_direct_link(e, scene,
                         [&](int, int a, int, bool) { ++links_of[static_cast<std::size_t>(root_of(parent, a))]; });
    for (int i = 0; i < scene.body_count; ++i) {
        if (held_otherwise(e, scene, i)) mixed[static_cast<std::size_t>(root_of(parent, i))] = true;
    }
    for (int i = 0; i < scene.body_count; ++i) {
        const auto root = static_cast<std::size_t>(root_of(parent, i));
        scene.in_link_group[static_cast<std::size_t>(i)] = links_of[root] >= 2 && !mixed[root];
        scene.link_group[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(root);
    }
    for_each_direct_link(e, scene, [&](int row, int a, int, bool string) {
        if (!scene.in_link_group[static_cast<std::size_t>(a)]) return;
        scene.grouped_links[static_cast<std::size_t>(scene.grouped_link_count++)] = {
            static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(root_of(parent, a)), string};
    });
}

bool group_held_together(Step& step, std::uint8_t group) {
    const SceneIndex& scene = step.scene;
    GroupHold& hold = step.scratch.group_hold[group];
    if (hold == GroupHold::unknown) {
        // Found at the first position rule of the group's bodies and kept for the step: each link then
        // meets one rule, its own or the group's.
        hold = GroupHold::together;
        for (int k = 0; k < scene.grouped_link_count && hold == GroupHold::together; ++k) {
            const GroupedLink& link = scene.grouped_links[static_cast<std::size_t>(k)];
            if (link.group != group) continue;
            int a = 0, b = 0;
            end_slots(step, link, a, b);
            if (link_end_held(step, a) || link_end_held(step, b)) hold = GroupHold::each;
        }
    }
    return hold == GroupHold::together;
}

void turn_link_groups(Step& step) {
    const SceneIndex& scene = step.scene;
    const int count = scene.grouped_link_count;
    if (count == 0) return;
    const auto ends = [&](int k, Body*& a, Body*& b) {
        const GroupedLink& link = scene.grouped_links[static_cast<std::size_t>(k)];
        int slot_a = 0, slot_b = 0;
        end_slots(step, link, slot_a, slot_b);
        a = &step.body(slot_a);
        b = &step.body(slot_b);
        const auto row = static_cast<std::size_t>(link.row);
        const auto& fields = step.experiment.fields;
        return link.string ? fields.connecting_strings[row].length : fields.connecting_rods[row].length;
    };
    // A group that a track or support holds by one of its bodies had each link's own rules this step.
    std::array<bool, body_capacity> usable{}; // by root
    std::array<double, body_capacity> cap{};  // by root: the sine of the largest turn of its links
    for (int k = 0; k < count; ++k) {
        Body *a = nullptr, *b = nullptr;
        ends(k, a, b);
        const std::uint8_t group = scene.grouped_links[static_cast<std::size_t>(k)].group;
        usable[group] = group_held_together(step, group);
        const Vec2 from = Vec2{b->step_x, b->step_y} - Vec2{a->step_x, a->step_y};
        cap[group] = std::max(cap[group], turn_sine(from, position(*b) - position(*a)));
    }
    // Sweeps the usable groups' links with `rule` until none moves its ends by more than a rounding.
    const auto sweep_links = [&](auto rule) {
        for (int sweep = 0; sweep < 64; ++sweep) {
            double worst = 0;
            for (int k = 0; k < count; ++k) {
                const GroupedLink& link = scene.grouped_links[static_cast<std::size_t>(k)];
                if (!usable[link.group]) continue;
                Body *a = nullptr, *b = nullptr;
                const double length_ = ends(k, a, b);
                worst = std::max(worst, rule(*a, *b, length_, link));
            }
            if (worst < 1e-13) break;
        }
    };
    // The lengths first, so that the next step meets every link where it stands.
    sweep_links([](Body& a, Body& b, double length_, const GroupedLink& link) {
        return hold_length(a, b, length_, link.string);
    });
    // A few times the largest turn: a link's ends are set off by the turns of its neighbours.
    sweep_links([&](Body& a, Body& b, double length_, const GroupedLink& link) {
        return turn_across(a, b, 4 * cap[link.group], length_, link.string);
    });
    for (int k = 0; k < count; ++k) {
        const GroupedLink& link = scene.grouped_links[static_cast<std::size_t>(k)];
        if (!usable[link.group]) continue;
        int a = 0, b = 0;
        end_slots(step, link, a, b);
        note_moved(step, a);
        note_moved(step, b);
    }
}

} // namespace mechanics
