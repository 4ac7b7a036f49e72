#pragma once
#include "mechanics/model/nail_pulley.h"

#include <array>
#include <cstdint>

namespace mechanics {

/// The pulleys a connecting string runs over, from end A to end B. Files store it as a raw 120-byte
/// record in this field order (pulleys at 0, count at 80, reserved words at 84), so it is a file format.
struct PulleyRoute {
    std::array<std::int32_t, pulley_capacity> pulleys{}; // pulley slots; [0] is next to end A
    std::int32_t pulley_count = 0;                       // 0: the ends are joined directly
    std::array<std::int32_t, 9> reserved{};

    friend bool operator==(const PulleyRoute&, const PulleyRoute&) = default;
};
static_assert(sizeof(PulleyRoute) == 120, "the fields mirror the stored record");

} // namespace mechanics
