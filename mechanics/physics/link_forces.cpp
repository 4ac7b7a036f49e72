// The forces that constraints supplied in the last step, worked out for display. Hanging strings and
// rods hold a body by its velocity and position, and static friction by copying its support's motion,
// so their forces never arise as forces: the constraint force is m·a minus every other force, split
// along at most two known directions. A string that would have to push is dropped and the split done
// again without it.

#include "mechanics/model/geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;

/// Direction in [0, 2π) from the anchor to the body, with the level guard of 1e-20.
double link_angle(Vec2 d) {
    if (std::fabs(d.y) < 1e-20) return d.x >= 0 ? 0.0 : pi;
    double angle = std::asin(std::clamp(d.y / length(d), -1.0, 1.0));
    if (d.x < 0) angle = pi - angle;
    return angle < 0 ? angle + 2 * pi : angle;
}

/// Whether a force points along `angle` (within a radian), away from the anchor: a string would push.
bool points_along(Vec2 force, double angle) {
    const double off = std::fabs(direction_angle(force.x, force.y) - angle);
    return std::min(off, 2 * pi - off) < 1;
}

/// The body's offset from the string's anchor and whether the string is taut along its path.
bool taut(const Step& step, const HangingString& string, Vec2 body, Vec2& offset) {
    Vec2 anchor;
    const double free = hanging_string_free_part(step, string, anchor);
    offset = body - anchor;
    return length(offset) - free > -1e-4 * string.length;
}

/// Takes the first link force that is free; 0 or 1, or −1 when both are taken.
int take_link(ForceBreakdown& forces, double angle) {
    for (int k = 0; k < 2; ++k) {
        LinkForce& link = k == 0 ? forces.link_1 : forces.link_2;
        if (link.present) continue;
        link.angle = angle;
        link.present = 1;
        return k;
    }
    return -1;
}

LinkForce& link_of(ForceBreakdown& forces, int k) { return k == 0 ? forces.link_1 : forces.link_2; }

/// One attempt at the split for body i; false when a string had to be dropped (it is then excluded).
bool split_constraint_force(Step& step, int i, std::array<bool, field_kind_capacity>& excluded) {
    Body& b = step.body(i);
    ForceBreakdown& forces = step.forces(i);
    forces.link_1 = {};
    forces.link_2 = {};
    std::array<int, field_kind_capacity> string_link{};
    string_link.fill(-1);
    int friction_link = -1;
    const BodyLinks& links = step.scene.links[static_cast<std::size_t>(i)];
    for (const int j : links.hanging_strings) {
        if (j >= step.scene.named_hanging_strings || excluded[static_cast<std::size_t>(j)]) continue;
        if (step.scene.hanging_strings.enable[static_cast<std::size_t>(j)] != 1) continue;
        const HangingString& string = step.experiment.fields.hanging_strings[static_cast<std::size_t>(j)];
        Vec2 offset;
        if (!taut(step, string, position(b), offset)) continue;
        string_link[static_cast<std::size_t>(j)] = take_link(forces, link_angle(offset));
    }
    for (const int j : links.hanging_rods) {
        if (j >= step.scene.named_hanging_rods || step.scene.hanging_rods.enable[static_cast<std::size_t>(j)] != 1) {
            continue;
        }
        const HangingRod& rod = step.experiment.fields.hanging_rods[static_cast<std::size_t>(j)];
        take_link(forces, link_angle(position(b) - Vec2{rod.anchor_x, rod.anchor_y})); // a rod may push
    }
    if (forces.friction_state == FrictionState::held) friction_link = take_link(forces, forces.friction_angle);
    if (!forces.link_1.present) return true;

    const double m = b.working_mass;
    auto& units = step.scratch.link_units[static_cast<std::size_t>(i)];
    const Vec2 required{m * b.ax - forces.resultant.x, m * b.ay - forces.resultant.y};
    const Vec2 u1 = units[0](forces.link_1.angle);
    bool one_link = !forces.link_2.present;
    if (!one_link) {
        // required = m1·u1 + m2·u2. Along (nearly) one line the split is undefined: one link takes it.
        const Vec2 u2 = units[1](forces.link_2.angle);
        const double det = u1.x * u2.y - u1.y * u2.x;
        if (std::fabs(det) < 1e-9) {
            forces.link_2 = {};
            one_link = true;
        } else {
            forces.link_1.force = u1 * ((required.x * u2.y - required.y * u2.x) / det);
            forces.link_2.force = u2 * ((u1.x * required.y - u1.y * required.x) / det);
        }
    }
    if (one_link) forces.link_1.force = u1 * dot(required, u1);
    for (const int j : links.hanging_strings) {
        const int k = j < field_kind_capacity ? string_link[static_cast<std::size_t>(j)] : -1;
        if (k < 0) continue;
        const LinkForce& link = link_of(forces, k);
        if (link.present && points_along(link.force, link.angle)) {
            excluded[static_cast<std::size_t>(j)] = true;
            return false;
        }
    }
    if (friction_link >= 0) {
        LinkForce& link = link_of(forces, friction_link);
        if (link.present) {
            forces.friction = link.force;
            forces.friction_state = FrictionState::resolved;
            link = {};
        }
    }
    return true;
}

} // namespace

void resolve_link_forces(Step& step) {
    for (int i = 0; i < step.scene.body_count; ++i) {
        if (step.body(i).enable == 0) continue;
        const BodyLinks& links = step.scene.links[static_cast<std::size_t>(i)];
        ForceBreakdown& forces = step.forces(i);
        if (links.hanging_strings.empty() && links.hanging_rods.empty() &&
            forces.friction_state != FrictionState::held) {
            forces.link_1 = {};
            forces.link_2 = {};
            continue; // nothing to split
        }
        std::array<bool, field_kind_capacity> excluded{};
        // Each failed attempt excludes one more string, so this ends after at most 21 attempts.
        while (!split_constraint_force(step, i, excluded)) {}
    }
}

} // namespace mechanics
