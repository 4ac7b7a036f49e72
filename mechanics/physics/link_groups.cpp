// Bodies held together by more than one connecting rod: three balls in a row on two rods, a triangle
// on three. Each rod turns its two ends' velocities with it as the second end takes its step, and
// pulls them back to its length, but an end on two rods is moved and turned by each in turn: the
// second undoes a little of the first, the next velocity rule cuts what is left along the first rod
// away, and the group loses a share of its energy at every step. Such a group is held once every body
// has stepped instead: its rods are brought to their lengths together, and its relative motions
// turned together until they run across every rod where it stands. A group with a string or a
// hanging link on one of its bodies keeps the rules each link has.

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

/// The slots of a rod's two ends, when both are distinct bodies that run the link rules.
bool rod_ends(const Experiment& e, const SceneIndex& scene, int row, int& a, int& b) {
    const ConnectingRod& rod = e.fields.connecting_rods[static_cast<std::size_t>(row)];
    a = slot_of(rod.body_a);
    b = slot_of(rod.body_b);
    if (a < 0 || b < 0 || a == b || a >= scene.body_count || b >= scene.body_count) return false;
    return is_mover(e.bodies[static_cast<std::size_t>(a)]) && is_mover(e.bodies[static_cast<std::size_t>(b)]);
}

/// Whether a hanging link or a connecting string holds body i.
bool held_otherwise(const SceneIndex& scene, int i) {
    const BodyLinks& links = scene.links[static_cast<std::size_t>(i)];
    return !links.hanging_strings.empty() || !links.hanging_rods.empty() || !links.connecting_strings.empty();
}

/// The sine of the angle a rod turned through in the step.
double turn_sine(Vec2 from, Vec2 to) {
    const double span = std::sqrt(dot(from, from) * dot(to, to));
    return span > 0 ? std::fabs(from.x * to.y - from.y * to.x) / span : 0;
}

/// Brings the ends of a rod to its length along it, sharing the move in inverse proportion to their
/// masses; returns the share of the length they moved by.
double hold_length(Body& a, Body& b, double length_) {
    const Vec2 span = position(b) - position(a);
    const double reach = length(span);
    if (!(reach > 0) || !(length_ > 0)) return 0;
    const double stretch = reach - length_;
    const Vec2 shift = span * (stretch / reach);
    const double total = a.working_mass + b.working_mass;
    set_position(a, position(a) + shift * (b.working_mass / total));
    set_position(b, position(b) - shift * (a.working_mass / total));
    return std::fabs(stretch) / length_;
}

/// Turns the ends' relative motion so that it runs across the rod where it stands, keeping its speed
/// and the ends' momentum; returns the share of the speed that ran along the rod. What runs along it
/// by more than `cap`, the sine of an angle, is no turn's: the velocity rules meet it in the next step.
double turn_across(Body& a, Body& b, double cap) {
    const Vec2 span = position(b) - position(a);
    const Vec2 relative = velocity(b) - velocity(a);
    const double reach2 = dot(span, span);
    const double speed2 = dot(relative, relative);
    if (!(reach2 > 0) || !(speed2 > 0)) return 0;
    const double along = dot(relative, span) / std::sqrt(reach2);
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

} // namespace

void find_rod_groups(const Experiment& e, SceneIndex& scene) {
    scene.grouped_rods = {};
    scene.in_rod_group = {};
    const bool rods_on = e.settings.kernel_switches[static_cast<std::size_t>(switch_connecting_rods)] != 0;
    if (!rods_on || scene.connecting_rods.active.count < 2) return; // no body can be on two rods
    std::array<int, body_capacity> parent{};
    for (int i = 0; i < scene.body_count; ++i) parent[static_cast<std::size_t>(i)] = i;
    for (const int j : scene.connecting_rods.active) {
        int a = 0, b = 0;
        if (j >= scene.connecting_rods.count || !rod_ends(e, scene, j, a, b)) continue;
        const int ra = root_of(parent, a);
        const int rb = root_of(parent, b);
        if (ra != rb) parent[static_cast<std::size_t>(rb)] = ra;
    }
    std::array<int, body_capacity> rods_of{}; // by root
    std::array<bool, body_capacity> mixed{};  // by root: a string or hanging link holds one of its bodies
    for (const int j : scene.connecting_rods.active) {
        int a = 0, b = 0;
        if (j >= scene.connecting_rods.count || !rod_ends(e, scene, j, a, b)) continue;
        ++rods_of[static_cast<std::size_t>(root_of(parent, a))];
    }
    for (int i = 0; i < scene.body_count; ++i) {
        if (held_otherwise(scene, i)) mixed[static_cast<std::size_t>(root_of(parent, i))] = true;
    }
    for (int i = 0; i < scene.body_count; ++i) {
        const auto root = static_cast<std::size_t>(root_of(parent, i));
        scene.in_rod_group[static_cast<std::size_t>(i)] = rods_of[root] >= 2 && !mixed[root];
    }
    for (const int j : scene.connecting_rods.active) {
        int a = 0, b = 0;
        if (j >= scene.connecting_rods.count || !rod_ends(e, scene, j, a, b)) continue;
        if (!scene.in_rod_group[static_cast<std::size_t>(a)]) continue;
        scene.rod_group_of[static_cast<std::size_t>(scene.grouped_rods.count)] =
            static_cast<std::uint8_t>(root_of(parent, a));
        scene.grouped_rods.add(j);
    }
}

void turn_link_groups(Step& step) {
    const SceneIndex& scene = step.scene;
    if (scene.grouped_rods.empty()) return;
    const auto ends = [&](int k, Body*& a, Body*& b) {
        const ConnectingRod& rod =
            step.experiment.fields.connecting_rods[static_cast<std::size_t>(scene.grouped_rods.slots[k])];
        a = &step.body(slot_of(rod.body_a));
        b = &step.body(slot_of(rod.body_b));
        return rod.length;
    };
    // A body that a track or support holds leaves its group as its rules left it.
    std::array<bool, body_capacity> usable{}; // by root
    std::array<double, body_capacity> cap{};  // by root: the sine of the largest turn of its rods
    for (int k = 0; k < scene.grouped_rods.count; ++k) usable[scene.rod_group_of[static_cast<std::size_t>(k)]] = true;
    for (int i = 0; i < scene.body_count; ++i) {
        if (!scene.in_rod_group[static_cast<std::size_t>(i)] || !link_end_held(step, i)) continue;
        for (int k = 0; k < scene.grouped_rods.count; ++k) {
            const ConnectingRod& rod =
                step.experiment.fields.connecting_rods[static_cast<std::size_t>(scene.grouped_rods.slots[k])];
            if (slot_of(rod.body_a) == i || slot_of(rod.body_b) == i) {
                usable[scene.rod_group_of[static_cast<std::size_t>(k)]] = false;
            }
        }
    }
    for (int k = 0; k < scene.grouped_rods.count; ++k) {
        Body *a = nullptr, *b = nullptr;
        ends(k, a, b);
        const Vec2 from = Vec2{b->step_x, b->step_y} - Vec2{a->step_x, a->step_y};
        double& c = cap[scene.rod_group_of[static_cast<std::size_t>(k)]];
        c = std::max(c, turn_sine(from, position(*b) - position(*a)));
    }
    // The lengths first, so that the next step meets every rod where it stands.
    for (int sweep = 0; sweep < 64; ++sweep) {
        double worst = 0;
        for (int k = 0; k < scene.grouped_rods.count; ++k) {
            if (!usable[scene.rod_group_of[static_cast<std::size_t>(k)]]) continue;
            Body *a = nullptr, *b = nullptr;
            const double length_ = ends(k, a, b);
            worst = std::max(worst, hold_length(*a, *b, length_));
        }
        if (worst < 1e-13) break;
    }
    // A few times the largest turn: a rod's ends are set off by the turns of its neighbours.
    for (int sweep = 0; sweep < 64; ++sweep) {
        double worst = 0;
        for (int k = 0; k < scene.grouped_rods.count; ++k) {
            const std::uint8_t group = scene.rod_group_of[static_cast<std::size_t>(k)];
            if (!usable[group]) continue;
            Body *a = nullptr, *b = nullptr;
            ends(k, a, b);
            worst = std::max(worst, turn_across(*a, *b, 4 * cap[group]));
        }
        if (worst < 1e-13) break;
    }
    for (int i = 0; i < scene.body_count; ++i) {
        if (scene.in_rod_group[static_cast<std::size_t>(i)]) note_moved(step, i);
    }
}

} // namespace mechanics
