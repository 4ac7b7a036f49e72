#pragma once
#include "common/base/colour.h"
#include "common/base/font_record.h"

#include <cstdint>
#include <string>

namespace mechanics {

/// Slots of the auxiliary-point table; the editor and Paste fill at most 99.
inline constexpr int aux_point_capacity = 100;

/// How the two vector variables of an auxiliary point give its vector.
enum class VectorMode : std::int32_t {
    cartesian = 0, // x and y components
    polar = 1,     // any other value: magnitude and angle in radians
};

/// An auxiliary point, whose coordinates may follow variables. Fields in the order of the stored image.
struct AuxPoint {
    std::int32_t kind = 0;                 // 0 free (ends the table)
    double x = 0, y = 0;                   // m
    std::int32_t last_px = 0, last_py = 0; // where the marker was last drawn: start of the next trail segment
    double vector_scale = 1;               // the vector is drawn 50 px per scale unit
    base::Colour colour{0xFFFF00};         // marker fill, trail and vector
    VectorMode vector_mode = VectorMode::cartesian;
    std::int32_t vector_shown = 0;
    std::int32_t trail_shown = 0;
    std::int32_t label_width = 0;  // px, as last drawn
    base::FontRecord label_font{}; // its name is the fifth text
    std::uint8_t reserved_flag_1 = 0;
    std::uint8_t reserved_flag_2 = 0;

    std::string name{};
    std::string vector_x_variable = "0"; // "0" when unbound; renaming the variable renames these
    std::string vector_y_variable = "0";
    std::string label{}; // variable names in braces show live values

    friend bool operator==(const AuxPoint&, const AuxPoint&) = default;
};

inline bool is_free_slot(const AuxPoint& point) { return point.kind == 0; }

} // namespace mechanics
