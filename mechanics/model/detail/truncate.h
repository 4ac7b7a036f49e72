#pragma once
#include <cmath>
#include <limits>

namespace mechanics::detail {

/// trunc(value) as an int, saturating at the int range; NaN gives 0. A stand-in until common/base
/// offers `base::truncate_to_pixel`; canvas coordinates of far-away objects must not overflow.
inline int truncate_to_pixel(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace mechanics::detail
