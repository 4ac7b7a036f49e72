#include "mechanics/sensors/logic/body_readouts.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace mechanics::sensors {

namespace {

using base::truncate_to_pixel;

/// The data windows' values: |n| significant digits whatever the sign of the lab's precision n.
std::string shown(double value, int precision) { return base::format_g(value, std::abs(precision)); }
/// The few values that keep the sign of n: a negative one gives |n| decimals, as elsewhere in the lab.
std::string shown_signed(double value, int precision) { return base::format_with_precision(value, precision); }

// The picture of a vector that is not vertical, at angle θ.
DirectionArrow slanted_arrow(double theta) {
    const int tip_x = truncate_to_pixel(27 + 22 * std::cos(theta));
    const int tip_y = truncate_to_pixel(27 - 22 * std::sin(theta));
    auto stroke = [&](double angle) {
        return PixelLine{tip_x, tip_y, truncate_to_pixel(tip_x - 14 * std::cos(angle)),
                         truncate_to_pixel(tip_y + 14 * std::sin(angle))};
    };
    return {{truncate_to_pixel(27 - 22 * std::cos(theta)), truncate_to_pixel(27 + 22 * std::sin(theta)), tip_x, tip_y},
            {stroke(theta + 0.22), stroke(theta - 0.22)}};
}

/// A slanted vector's size keeps the sign of n; so does a velocity's angle, not an acceleration's.
VectorReadout vector_readout(double vx, double vy, int precision, bool signed_angle) {
    if (vx != 0) {
        const double theta = std::atan(vy / vx) + (vx < 0 ? std::numbers::pi : 0);
        const double degrees = theta * 180 / std::numbers::pi;
        return {shown_signed(std::sqrt(vx * vx + vy * vy), precision),
                signed_angle ? shown_signed(degrees, precision) : shown(degrees, precision), slanted_arrow(theta)};
    }
    const std::string magnitude = shown(std::fabs(vy), precision);
    constexpr PixelLine shaft{27, 5, 27, 49};
    if (vy > 0) return {magnitude, "90", DirectionArrow{shaft, {{{27, 5, 24, 18}, {27, 5, 31, 18}}}}};
    if (vy < 0) return {magnitude, "-90", DirectionArrow{shaft, {{{27, 49, 24, 36}, {27, 49, 31, 36}}}}};
    return {magnitude, "", std::nullopt};
}

} // namespace

RealtimeReadout realtime_readout(const BodySample& b, int precision) {
    const Vec2 p = b.position, v = b.velocity, a = b.acceleration;
    return {shown(b.t, precision),
            shown(p.x, precision),
            shown(p.y, precision),
            shown(v.x, precision),
            shown(v.y, precision),
            shown(a.x, precision),
            shown(a.y, precision),
            vector_readout(v.x, v.y, precision, true),
            vector_readout(a.x, a.y, precision, false)};
}

double quantity_value(int index, const BodySample& b) {
    auto length = [](Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    switch (index) {
    case 0: return b.t;
    case 1: return b.position.x;
    case 2: return b.position.y;
    case 3: return length(b.position);
    case 4: return b.velocity.x;
    case 5: return b.velocity.y;
    case 6: return length(b.velocity);
    case 7: return b.acceleration.x;
    case 8: return b.acceleration.y;
    case 9: return length(b.acceleration);
    default: return 0;
    }
}

std::optional<Pixel> data_curve_pixel(const DataCurveSettings& s, const BodySample& body) {
    if (!(s.start_time <= body.t && body.t < s.end_time)) return std::nullopt;
    const double x = quantity_value(s.x_quantity, body), y = quantity_value(s.y_quantity, body);
    const double gx = (x - s.x_origin) / s.x_scale * 40 + 30;
    const double gy = 226 - (y - s.y_origin) / s.y_scale * 40;
    if (!std::isfinite(gx) || !std::isfinite(gy)) return std::nullopt; // a scale of 0 plots nothing
    const int px = truncate_to_pixel(gx), py = truncate_to_pixel(gy);
    if (!(-200 < px && px < 1200 && -200 < py && py < 1200)) return std::nullopt;
    return Pixel{px, py};
}

} // namespace mechanics::sensors
