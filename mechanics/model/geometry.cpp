/*
 * Turns vectors into angles, derives track and triangle geometry, and picks names apart. The two
 * heading functions differ only in the guard that lets them skip asin_heading, which does their
 * shared quadrant work. Nothing here keeps state; update_track_line alone writes to its argument,
 * so it must run again after an end point moves.
 */
#include "mechanics/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;

double wrap_negative(double angle) { return angle < 0 ? angle + 2 * pi : angle; }

// The arc sine covers only the right half-plane, so x < 0 mirrors it: (-1, -1) gives -π/4, then π
// + π/4 = 5π/4. Needs r > 0, which the callers' guards ensure.
double asin_heading(double x, double y, double r) {
    // |y| / r can exceed 1 by a rounding step; asin would then give NaN.
    double angle = std::asin(std::clamp(y / r, -1.0, 1.0));
    if (x < 0) angle = pi - angle;
    return wrap_negative(angle);
}

/// A difference below 1e-70 in magnitude becomes +1e-70, whatever its sign, as stored tracks expect.
double away_from_zero(double d) { return std::fabs(d) < 1e-70 ? 1e-70 : d; }

} // namespace

std::string split_dotted_name(std::string_view name, int part) {
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return {};
    if (part == 0) return std::string(name.substr(0, dot));
    if (part == 1) return std::string(name.substr(dot + 1));
    return {};
}

std::string_view picture_kind(std::string_view file_name) {
    if (file_name.empty()) return {};
    switch (file_name.back()) {
    case 'p':
    case 'P': return "bmp";
    case 'g':
    case 'G': return "jpg";
    case 'f':
    case 'F': return "gif";
    default: return {};
    }
}

double direction_angle(double x, double y) {
    double angle = 0;
    if (std::fabs(x) >= 1e-100) {
        // The quotient loses the quadrant, so x < 0 adds π; (1, -1) gives -π/4, which the final
        // wrap turns into 7π/4.
        angle = std::atan(y / x);
        if (x < 0) angle += pi;
    } else if (std::fabs(y) >= 1e-100) {
        angle = y > 0 ? pi / 2 : 3 * pi / 2;
    }
    return wrap_negative(angle);
}

double heading_angle(double x, double y, double min_radius) {
    const double r = std::sqrt(x * x + y * y);
    if (r <= min_radius) return x < 0 ? pi : 0;
    return asin_heading(x, y, r);
}

double heading_angle_level_guard(double x, double y) {
    if (std::fabs(y) < 1e-50) return x < 0 ? pi : 0;
    return asin_heading(x, y, std::sqrt(x * x + y * y));
}

Vec2 triangle_centroid(Vec2 p1, Vec2 p2, Vec2 p3) {
    const Vec2 mid = (p1 + p2) / 2;
    return mid + (p3 - mid) / 3;
}

// The line is a·x + b·y + c = 0 with a fixed at 1. End points (1, 1) and (3, 2) give b = -2 and c
// = 1, and both satisfy x - 2y + 1 = 0.
void update_track_line(StraightTrack& track) {
    const double dx = away_from_zero(track.x1 - track.x2);
    const double dy = away_from_zero(track.y1 - track.y2);
    track.a = 1;
    track.b = -dx / dy;
    // The unclamped y difference here: the line then passes through both end points.
    track.c = track.b * ((track.y1 - track.y2) / dx * track.x1 - track.y1);
    track.norm = std::sqrt(track.a * track.a + track.b * track.b);
    track.angle = std::atan(-track.a / track.b);
}

float line_x_at_y(float x1, float y1, float x2, float y2, float y) {
    const float slope = (y1 - y2) / (x1 - x2);
    return (y - (y1 - slope * x1)) / slope;
}

} // namespace mechanics
