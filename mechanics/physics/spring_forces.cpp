// Massless Hooke springs: a hanging spring from a fixed point to one body, a connecting spring between
// two bodies. Each acts both ways, or only while stretched, or only while compressed.

#include "mechanics/physics/step.h"

#include <cmath>

namespace mechanics {

namespace {

/// Whether a spring of the stored `action` acts at `compression` (natural length − length, m).
bool acts_at(double action, double compression) {
    switch (slot_of(action)) {
    case 1: return compression < 0; // pull only
    case 2: return compression > 0; // push only
    default: return true;
    }
}

/// A coordinate difference beyond 1e70 counts as 0, as the stored scenes were stepped.
double clipped(double d) { return d > 1e70 ? 0.0 : d; }

/// Push of a spring on the end at `to`, seen from the end at `from` (N): away from `from` while
/// compressed, toward it while stretched. `min_length` is where the direction falls back to ±x.
Vec2 spring_push(double natural_length, double stiffness, double action, Vec2 from_to, double min_length) {
    const Vec2 d{clipped(from_to.x), clipped(from_to.y)};
    const double span = length(d);
    const double compression = natural_length - span;
    if (std::fabs(compression) < 1e-24 || !acts_at(action, compression)) return {};
    const Vec2 direction = span < min_length ? Vec2{d.x < 0 ? -1.0 : 1.0, 0} : d / span;
    return direction * (compression * stiffness);
}

} // namespace

void hanging_spring_force(Step& step, int i) {
    Body& b = step.body(i);
    ForceBreakdown& forces = step.forces(i);
    for (const int row : step.scene.links[static_cast<std::size_t>(i)].hanging_springs) {
        if (!step.scene.hanging_springs.enabled(row)) continue;
        const HangingSpring& spring = step.fields().hanging_springs[static_cast<std::size_t>(row)];
        const Vec2 d{b.x - spring.anchor_x, b.y - spring.anchor_y};
        // A body whose centre lies within its radius of the suspension point feels none.
        if (!(length(Vec2{clipped(d.x), clipped(d.y)}) > b.radius)) continue;
        const Vec2 push = spring_push(spring.natural_length, spring.stiffness, spring.action, d, 1e-24);
        if (push == Vec2{}) continue;
        add_force(b, push);
        forces.hanging_springs[static_cast<std::size_t>(row)] = push;
    }
}

void connecting_spring_force(Step& step, int i) {
    Body& b = step.body(i);
    ForceBreakdown& forces = step.forces(i);
    for (const int row : step.scene.links[static_cast<std::size_t>(i)].connecting_springs) {
        if (!step.scene.connecting_springs.enabled(row)) continue;
        const ConnectingSpring& spring = step.fields().connecting_springs[static_cast<std::size_t>(row)];
        const int other = slot_of(spring.body_a) == i ? slot_of(spring.body_b) : slot_of(spring.body_a);
        // The other end as it stands: an end stepped earlier in this step has moved already.
        const Body& o = step.body(other);
        const Vec2 push =
            spring_push(spring.natural_length, spring.stiffness, spring.action, Vec2{b.x - o.x, b.y - o.y}, 1e-18);
        if (push == Vec2{}) continue;
        add_force(b, push);
        forces.connecting_springs[static_cast<std::size_t>(row)] = push;
    }
}

} // namespace mechanics
