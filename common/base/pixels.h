#pragma once
#include <climits>

namespace base {

/// World to pixel, cutting toward zero as the drawing rules do. Values beyond the int range stick at its
/// ends and not-a-number gives 0, so a body flung far away never wraps around onto the canvas.
constexpr int truncate_to_pixel(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

/// The drawing rules' round(v) = trunc(v + 0.5): halves go up for positive values and toward zero for
/// negative ones (-1.5 gives -1, -1.7 gives -1), saturating like `truncate_to_pixel`.
constexpr int round_to_pixel(double value) { return truncate_to_pixel(value + 0.5); }

/// a + b for pixel positions, sticking at the int range's ends like `truncate_to_pixel`: a position
/// saturated far off the canvas stays there rather than overflowing.
constexpr int add_pixels(long long a, long long b) {
    const long long sum = a + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

} // namespace base
