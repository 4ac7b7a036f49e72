#pragma once
// The right triangle of an incline. Its position (X, Y) is the centroid; the base of width W lies at
// Y − H/3. Side 0 has its vertical side at the right, so the slope rises to the right from the toe
// at X − 2W/3; side 1 is the mirror image, with the toe at X + 2W/3.

#include "mechanics/model/body.h"
#include "mechanics/model/vec2.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace mechanics {

struct InclineGeometry {
    int side = 0;     // 0: rising to the right; 1: rising to the left
    double theta = 0; // rad, the slope angle
    double sin_theta = 0, cos_theta = 1, tan_theta = 0;
    double base_y = 0;    // m
    double toe_x = 0;     // m, where the slope meets the base
    double base_left = 0; // m, ends of the base
    double base_right = 0;
    Vec2 outward{};  // unit normal of the slope, out of the incline
    Vec2 up_slope{}; // unit vector along the slope, up it
    Vec2 along{};    // the support rules' slope direction: (cos θ, sin θ) or (cos(π − θ), sin(π − θ))

    /// Height of the slope above abscissa x.
    double slope_y(double x) const { return base_y + tan_theta * (side == 0 ? x - toe_x : toe_x - x); }
};

/// m/s: a motion across a surface, or along it, slower than this is rounding.
inline constexpr double rounding_speed = 1e-12;

/// Speed at which the relative velocity `u` leaves the slope of g (positive: away from it).
inline double leaving_speed(const InclineGeometry& g, Vec2 u) { return dot(u, g.outward); }

/// Whether the relative velocity `u` leaves the slope of g, faster than rounding.
inline bool leaves_slope(const InclineGeometry& g, Vec2 u) { return leaving_speed(g, u) > rounding_speed; }

/// How far point `p` lies out of the slope's line.
inline double slope_distance(const InclineGeometry& g, Vec2 p) { return dot(p - Vec2{g.toe_x, g.base_y}, g.outward); }

/// Whether a slider off the slope of g that its own forces `force` draw toward it, or not away, may be
/// put on the slope before it reaches it: the jump across the gap then gives those forces work to do.
/// One they draw away would be moved against them, with energy from nothing; it lands where it reaches
/// the slope.
inline bool may_land_short(const InclineGeometry& g, Vec2 force) { return dot(force, g.outward) <= 0; }

/// Whether slider b, on the slope `g` of `incline`, is at rest on it or creeps along it so slowly that
/// its friction and weight would stop its motion on the slope within half a step of `dt`: one that its
/// friction only just stops by the step's end still slides. A free incline that is moving, or that
/// stands on a smooth floor, yields to what the slider's friction and push hand it, and a light one
/// so far that it stops the motion between them many times sooner than a slope standing still: taken
/// as standing still, a slider that turns within the step on a light incline would be left sliding,
/// its friction dropped for the turn while the incline's foreseen acceleration counted it.
inline bool creeps_to_rest(const Body& b, const Body& incline, const InclineGeometry& g, double gravity, double dt) {
    if (std::fabs(b.vy) < rounding_speed) return true;
    const double mu = incline.slider_friction;
    const double M = incline.mass;
    const bool yields = incline.enable != 0 && M > 0 && (incline.ground_friction == 0 || incline.vx != 0);
    const double m = yields ? b.mass : 0.0; // what the incline's yield counts of the slider
    // Above any such speed: while m·μ < M the yield below at most doubles the push.
    if (m * mu < M && !(std::fabs(b.vy) * M < 0.5 * gravity * (1 + 2 * mu) * (M + m) * dt)) return false;
    const double share = m > 0 ? m / M : 0.0;
    const double u = (b.vx - incline.vx) * g.up_slope.x + b.vy * g.up_slope.y;
    const double way = u > 0 ? 1 : -1;
    // Per kilogram of the slider: the slope's push ν (its normal force over the slider's mass) holds
    // the two together across the slope, and the incline takes back ν·(n − way·μ·t) along the ground.
    const double back_x = g.outward.x - way * mu * g.up_slope.x;
    double across = 1 + share * back_x * g.outward.x;
    if (!(across > 0)) across = 1; // friction would lock the two: judged as on a slope standing still
    const double push = gravity * g.cos_theta / across;
    const double slowing = mu * push + way * gravity * g.sin_theta - way * share * push * back_x * g.up_slope.x;
    return slowing > 0 && std::fabs(u) < 0.5 * slowing * dt;
}

/// Whether a slider of height h with its centre at (x, y) touches the slope: its foot stands over the
/// base and its centre lies within 5% of its height of the line h / (2 cos θ) above the slope, that
/// line taken where the slope stands once it has moved `slope_moved` along the ground.
inline bool in_contact_band(const InclineGeometry& g, double x, double y, double h, double slope_moved = 0) {
    const double foot = x + g.sin_theta * h / 2 * (g.side == 0 ? 1 : -1);
    return g.base_left <= foot && foot <= g.base_right &&
           std::fabs(y - (g.slope_y(x - slope_moved) + h / (2 * g.cos_theta))) <= 0.05 * h;
}

/// The slope angle of `side` in radians, from angles stored in degrees.
inline double slope_angle(int side, double angle_0, double angle_1) {
    return (side == 0 ? angle_0 : angle_1) * (1.0 / 180) * std::numbers::pi;
}

/// The sines and cosines of a slope angle θ and of π − θ, and the tangent of θ. A slope keeps its angle through a run
/// while its geometry is built many times a step, so those of the last few angles are kept (the same values, found
/// once).
struct SlopeTrigonometry {
    double theta = 0;
    double sin_theta = 0, cos_theta = 1, tan_theta = 0, sin_turned = 0, cos_turned = -1;
};

inline SlopeTrigonometry slope_trigonometry_of(double theta) {
    const double s = std::sin(theta), c = std::cos(theta);
    return {theta, s, c, s / c, std::sin(std::numbers::pi - theta), std::cos(std::numbers::pi - theta)};
}

/// Those of the last few angles, found again only for an angle none of them has. Every place holds the
/// values of its own angle from the start, so that no angle, NaN included, reads the values of another.
[[gnu::noinline]] inline const SlopeTrigonometry& kept_slope_trigonometry(double theta) {
    thread_local std::array<SlopeTrigonometry, 4> kept = [] {
        std::array<SlopeTrigonometry, 4> flat;
        flat.fill(slope_trigonometry_of(0));
        return flat;
    }();
    thread_local std::size_t next = 0;
    const auto bits = std::bit_cast<std::uint64_t>(theta);
    for (const SlopeTrigonometry& t : kept) {
        if (std::bit_cast<std::uint64_t>(t.theta) == bits) return t;
    }
    SlopeTrigonometry& t = kept[next];
    next = (next + 1) % kept.size();
    t = slope_trigonometry_of(theta);
    return t;
}

inline const SlopeTrigonometry& slope_trigonometry(double theta) {
    thread_local const SlopeTrigonometry* last = &kept_slope_trigonometry(0);
    if (std::bit_cast<std::uint64_t>(last->theta) != std::bit_cast<std::uint64_t>(theta)) {
        last = &kept_slope_trigonometry(theta);
    }
    return *last;
}

inline InclineGeometry incline_geometry(double x, double y, double width, double height, int side, double theta) {
    InclineGeometry g;
    g.side = side == 0 ? 0 : 1;
    g.theta = theta;
    g.base_y = y - height / 3;
    const SlopeTrigonometry& trigonometry = slope_trigonometry(theta);
    const double s = trigonometry.sin_theta;
    const double c = trigonometry.cos_theta;
    g.sin_theta = s;
    g.cos_theta = c;
    g.tan_theta = trigonometry.tan_theta;
    if (g.side == 0) {
        g.toe_x = x - 2 * width / 3;
        g.base_left = g.toe_x;
        g.base_right = x + width / 3;
        g.outward = {-s, c};
        g.up_slope = {c, s};
        g.along = {c, s};
    } else {
        g.toe_x = x + 2 * width / 3;
        g.base_left = x - width / 3;
        g.base_right = g.toe_x;
        g.outward = {s, c};
        g.up_slope = {-c, s};
        g.along = {trigonometry.cos_turned, trigonometry.sin_turned};
    }
    return g;
}

/// The geometry of an incline from its own orientation and angles, with its centroid at abscissa x.
inline InclineGeometry incline_geometry(const Body& incline, double x) {
    return incline_geometry(x, incline.y, incline.length, incline.height, incline.incline_side,
                            slope_angle(incline.incline_side, incline.left_angle, incline.right_angle));
}

/// The same at its current position.
inline InclineGeometry incline_geometry(const Body& incline) { return incline_geometry(incline, incline.x); }

} // namespace mechanics
