#pragma once
#include <cstdint>
#include <string>

namespace mechanics {

/// Slots of the nail and pulley tables; the editor and Paste fill at most 19 of each.
inline constexpr int nail_capacity = 20;
inline constexpr int pulley_capacity = 20;

/// A fixed point around which hanging strings wrap and which stops balls.
struct Nail {
    std::int32_t used = 0; // set to 1 by the nail dialog's OK
    double x = 0, y = 0;   // m
    std::string name{};

    friend bool operator==(const Nail&, const Nail&) = default;
};

/// A fixed ideal pulley over which connecting strings run, centre to centre.
struct Pulley {
    std::int32_t used = 0; // set to 1 by the pulley dialog's OK
    double x = 0, y = 0;   // m
    std::int32_t reserved_word = 0;
    std::string name{};
    std::string reserved_text{};

    friend bool operator==(const Pulley&, const Pulley&) = default;
};

inline bool is_free_slot(const Nail& nail) { return nail.used == 0; }
inline bool is_free_slot(const Pulley& pulley) { return pulley.used == 0; }

} // namespace mechanics
