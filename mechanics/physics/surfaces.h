#pragma once
// The straight surfaces a ball meets: tracks, the top face of a plank and the slope of an incline.

#include "mechanics/model/body.h"
#include "mechanics/physics/scene_index.h"

namespace mechanics {

/// Whether a ball of radius `r` at `p` touches the segment of `s`. Distances get a relative margin of
/// 1e-9 of the radius, so that a ball set exactly on a surface touches it whatever the rounding.
bool touches(const Surface& s, Vec2 p, double r);

/// The face of a plank (its top) or incline (its slope) that balls run on and bounce off.
Surface support_face(const Body& support);

} // namespace mechanics
