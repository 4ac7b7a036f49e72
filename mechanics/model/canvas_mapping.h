#pragma once
#include "common/base/pixels.h"
#include "mechanics/model/vec2.h"

#include <cstdint>

namespace mechanics {

/// A point on the lab canvas, px, y down.
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

/// Between world metres (y up) and canvas pixels (y down): the origin's pixel and the scale.
struct CanvasMapping {
    int origin_x = 200;
    int origin_y = 150;
    double metres_per_pixel = 0.1;

    /// Unrounded canvas coordinates of a world point.
    double canvas_x(double x) const { return origin_x + x / metres_per_pixel; }
    double canvas_y(double y) const { return origin_y - y / metres_per_pixel; }

    /// The pixel of a world point, rounded: trunc(coordinate + 0.5). Moving objects, labels, field lines.
    PixelPoint to_pixel(Vec2 p) const {
        return {base::round_to_pixel(canvas_x(p.x)), base::round_to_pixel(canvas_y(p.y))};
    }
    /// The pixel of a world point, truncated without the half pixel, as the still kinds are drawn.
    PixelPoint to_pixel_truncated(Vec2 p) const {
        return {base::truncate_to_pixel(canvas_x(p.x)), base::truncate_to_pixel(canvas_y(p.y))};
    }
    /// The world point of a pixel: the pixel difference is exact, the product in double precision.
    Vec2 to_world(PixelPoint p) const {
        const auto dx = static_cast<double>(std::int64_t{p.x} - origin_x);
        const auto dy = static_cast<double>(std::int64_t{origin_y} - p.y);
        return {dx * metres_per_pixel, dy * metres_per_pixel};
    }

    friend bool operator==(const CanvasMapping&, const CanvasMapping&) = default;
};

} // namespace mechanics
