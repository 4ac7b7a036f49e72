#pragma once
// The straight surfaces a ball meets: tracks, the top face of a plank and the slope of an incline.

#include "mechanics/model/body.h"
#include "mechanics/physics/scene_index.h"

#include <cmath>

namespace mechanics {

/// Whether a ball of radius `r` at `p` touches the segment of `s`. Distances get a relative margin of
/// 1e-9 of the radius, so that a ball set exactly on a surface touches it whatever the rounding.
inline bool touches(const Surface& s, Vec2 p, double r) {
    const double reach = r * (1 + 1e-9);
    // The distance from the line first: it rejects nearly every surface at once.
    if (!(std::fabs(s.a * p.x + s.b * p.y + s.c) <= reach * s.norm)) return false;
    const auto between = [](double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); };
    if (!between(p.x, s.x1, s.x2) && !between(p.y, s.y1, s.y2)) return false;
    // Within the segment's box widened by the radius, along each axis on which its ends differ.
    const auto within = [reach](double v, double end1, double end2) {
        if (end1 > end2) return v - reach <= end1 && v + reach >= end2;
        if (end2 > end1) return v - reach <= end2 && v + reach >= end1;
        return true;
    };
    return within(p.y, s.y1, s.y2) && within(p.x, s.x1, s.x2);
}

/// The face of a plank (its top) or incline (its slope) that balls run on and bounce off.
Surface support_face(const Body& support, double shift = 0);

} // namespace mechanics
