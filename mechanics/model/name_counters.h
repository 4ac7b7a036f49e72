#pragma once
#include <cstdint>

namespace mechanics {

/// The number of the last default name given per kind (kind word + counter). Bodies of all four
/// kinds share one counter. Counters only grow: a cancelled creation does not give its number back.
struct NameCounters {
    std::int32_t body = 0;
    std::int32_t aux_point = 0;
    std::int32_t line_note = 0;
    std::int32_t paragraph_note = 0;
    std::int32_t nail = 0;
    std::int32_t pulley = 0;
    std::int32_t damping_medium = 0;
    std::int32_t gravity_centre = 0;
    std::int32_t point_charge = 0;
    std::int32_t e_field = 0;
    std::int32_t b_field = 0;
    std::int32_t hanging_spring = 0;
    std::int32_t connecting_spring = 0;
    std::int32_t straight_track = 0;
    std::int32_t arc_track = 0;
    std::int32_t hanging_string = 0;
    std::int32_t connecting_string = 0;
    std::int32_t hanging_rod = 0;
    std::int32_t connecting_rod = 0;

    friend bool operator==(const NameCounters&, const NameCounters&) = default;
};

} // namespace mechanics
