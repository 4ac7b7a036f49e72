// Balls bouncing off nails and off each other. Both bounces change velocities only; two overlapping
// balls that already move apart are pushed clear instead.

#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <cmath>

namespace mechanics {

void ball_nail_collision(Step& step, int i) {
    Body& b = step.body(i);
    const double r = b.radius;
    for (int k = 0; k < step.scene.nail_count; ++k) {
        const Nail& nail = step.experiment.nails[static_cast<std::size_t>(k)];
        const Vec2 d{nail.x - b.x, nail.y - b.y};
        if (!(std::fabs(d.x) <= r && std::fabs(d.y) <= r && d.x * d.x + d.y * d.y <= r * r)) continue;
        const Vec2 normal = heading_unit(d, 1e-24); // from the centre toward the nail
        const Vec2 tangent = perpendicular(normal);
        const double toward = dot(velocity(b), normal);
        // A ball leaving this nail ends the scan: later nails are not looked at in this step.
        if (toward < 0) return;
        const double e = std::fabs(restitution(b));
        set_velocity(b, normal * (-e * toward) + tangent * dot(velocity(b), tangent));
    }
}

void ball_ball_collision(Step& step, int a, int b) {
    Body& ba = step.body(a);
    Body& bb = step.body(b);
    const Vec2 normal = heading_unit(position(bb) - position(ba), 1e-24); // from a toward b
    const Vec2 tangent = perpendicular(normal);
    const double an = dot(velocity(ba), normal);
    const double bn = dot(velocity(bb), normal);
    if (bn > an) {
        // Already separating: b is put just clear of a.
        set_position(bb, position(ba) + normal * ((ba.radius + bb.radius) * 1.001));
        note_moved(step, b);
        return;
    }
    const double e = std::fabs(restitution(ba) * restitution(bb));
    const double ma = ba.working_mass;
    const double mb = bb.working_mass;
    const double bn_after = (mb * bn + ma * an + ma * e * (an - bn)) / (ma + mb);
    const double an_after = bn_after + e * (bn - an);
    set_velocity(ba, normal * an_after + tangent * dot(velocity(ba), tangent));
    set_velocity(bb, normal * bn_after + tangent * dot(velocity(bb), tangent));
}

} // namespace mechanics
