#pragma once
// Unit vectors of the direction rules that the string, rod, track and collision rules share. Each
// gives what the cosine and sine of its angle rule give, without the trigonometry.

#include "mechanics/model/vec2.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace mechanics {

/// `v` turned by +90° (counter-clockwise, y up).
constexpr Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

/// The unit vector of `heading_angle(v, guard)` for a vector whose length `r` is known: v / r, or ±x
/// for a vector no longer than `guard`.
inline Vec2 heading_unit(Vec2 v, double r, double guard) {
    if (r <= guard) return {v.x < 0 ? -1.0 : 1.0, 0};
    return v / r;
}

/// The unit vector of `heading_angle(v, guard)`: v / |v|, or ±x for a vector no longer than `guard`.
inline Vec2 heading_unit(Vec2 v, double guard = 1e-50) { return heading_unit(v, length(v), guard); }

/// The unit vector of `heading_angle_level_guard(v)`, for a vector whose length `r` is known: a
/// vector with |y| < 1e-50 points along ±x.
inline Vec2 heading_unit_level_guard(Vec2 v, double r) {
    if (std::fabs(v.y) < 1e-50) return {v.x < 0 ? -1.0 : 1.0, 0};
    return v / r;
}

inline Vec2 heading_unit_level_guard(Vec2 v) { return heading_unit_level_guard(v, length(v)); }

/// The unit vector of `direction_angle(v)`: components below 1e-100 count as zero; (0, 0) gives +x.
inline Vec2 direction_unit(Vec2 v) {
    if (std::fabs(v.x) < 1e-100 && std::fabs(v.y) < 1e-100) return {1, 0};
    return v / length(v);
}

/// `v` turned through the angle from unit vector `from` to unit vector `to`.
constexpr Vec2 turned(Vec2 v, Vec2 from, Vec2 to) {
    const double c = from.x * to.x + from.y * to.y;
    const double s = from.x * to.y - from.y * to.x;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// `v` turned through the angle from direction `from` to direction `to`, of any lengths; `v` as it
/// is when either is (0, 0).
inline Vec2 turned_between(Vec2 v, Vec2 from, Vec2 to) {
    const double span = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
    if (!(span > 0)) return v;
    return turned(v, from * (1 / span), to); // the product of the lengths divides once
}

/// A unit vector at `angle` radians.
inline Vec2 unit_at(double angle) { return {std::cos(angle), std::sin(angle)}; }

/// `unit_at` for an angle that seldom changes from one call to the next, such as the direction of a
/// slider's static friction: the cosine and sine are found again only when the angle changes.
class UnitAtAngle {
public:
    Vec2 operator()(double angle) {
        const auto bits = std::bit_cast<std::uint64_t>(angle);
        if (bits != angle_bits_) {
            angle_bits_ = bits;
            unit_ = unit_at(angle);
        }
        return unit_;
    }

private:
    std::uint64_t angle_bits_ = 0; // of +0
    Vec2 unit_{1, 0};
};

/// `value` moved toward 0 by `amount`, stopping at 0.
inline double toward_zero(double value, double amount) {
    if (value > 0) return value - amount > 0 ? value - amount : 0;
    return value + amount < 0 ? value + amount : 0;
}

} // namespace mechanics
