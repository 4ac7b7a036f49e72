#pragma once
#include "mechanics/model/nail_pulley.h"

#include <array>
#include <cstdint>

namespace mechanics {

inline constexpr int max_string_wraps = 100;

/// How a hanging string is wound around nails. Files store it as a raw 1864-byte record in this field
/// order (i32 at 0, 400, 404; f64 from 408), so the layout is a file format. Angles are direction
/// angles in radians, indexed by nail slot; "anchor" is the nail last wound on, or the suspension point.
struct HangingStringWraps {
    std::array<std::int32_t, max_string_wraps> wrap_nails{}; // nail slots in winding order
    std::int32_t wrap_count = 0;                             // 0..100
    std::int32_t reserved = 0;
    double body_angle = 0; // from the current anchor to the body
    std::array<double, nail_capacity> nail_angles{};
    std::array<double, nail_capacity> nail_angle_diffs{}; // body_angle − nail_angles[k]
    double prev_body_angle = 0;                           // from the previous anchor to the body
    std::array<double, nail_capacity> prev_nail_angles{};
    std::array<double, nail_capacity> prev_nail_angle_diffs{};
    /// Per winding, the angle difference when the nail was wound: its sign is the side the string came from.
    std::array<double, max_string_wraps> wrap_diffs{};

    friend bool operator==(const HangingStringWraps&, const HangingStringWraps&) = default;
};
static_assert(sizeof(HangingStringWraps) == 1864, "the fields mirror the stored record");

} // namespace mechanics
