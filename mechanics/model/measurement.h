#pragma once
#include "common/base/colour.h"

#include <array>
#include <cstdint>
#include <string>

namespace mechanics {

/// Slots of the measurement table; at most 99 are filled.
inline constexpr int measurement_capacity = 100;

enum class MeasurementKind : std::int32_t {
    hidden_quantity = -1, // a quantity made by the body and auxiliary-point dialogs, without a label
    free = 0,             // ends the table
    quantity = 1,         // a quantity of one object, shown as a label
    distance = 2,         // between two objects, m
    angle = 3,            // at the second of three points, degrees
};

/// What a measured object is.
enum class MeasuredType : std::int32_t {
    none = 0,
    body = 1,
    aux_point = 2,
};

/// Quantity codes of kinds 1 and −1; directions are degrees in [0, 360).
enum class Quantity : std::int32_t {
    x = 100,
    y = 101,
    r = 102,       // sqrt(x² + y²)
    r_angle = 103, // direction of (x, y)
    vx = 104,
    vy = 105,
    speed = 106,
    v_angle = 107,
    ax = 108,
    ay = 109,
    acceleration = 110,
    a_angle = 111,
    fx = 112, // applied force
    fy = 113,
    force = 114,
    f_angle = 115,
};

/// One of the up to three objects a measurement refers to, by type and name.
struct MeasuredObject {
    MeasuredType type = MeasuredType::none;
    std::string name{};

    friend bool operator==(const MeasuredObject&, const MeasuredObject&) = default;
};

/// A measurement that feeds a variable. Fields in the order of the stored image; each object's type is
/// followed there by a word: the quantity code after the first, reserved words after the others.
struct Measurement {
    MeasurementKind kind = MeasurementKind::free;
    std::int32_t guide_lines_shown = 1;
    std::int32_t label_x = 0, label_y = 0;          // px, top-left of the label
    base::Colour colour{};                          // label and guide lines
    std::int32_t label_width = 0, label_height = 0; // px, as last drawn
    double value = 0;                               // m for distances, degrees for angles and directions
    std::array<MeasuredObject, 3> objects{};
    Quantity quantity = Quantity{0}; // kinds 1 and −1
    std::int32_t reserved_word_2 = 0;
    std::int32_t reserved_word_3 = 0;

    std::string variable_name{}; // the variable it feeds, empty for none
    std::string caption{};       // written before the value (the dialogs call it the description)
    std::string value_text{};

    friend bool operator==(const Measurement&, const Measurement&) = default;
};

inline bool is_free_slot(const Measurement& measurement) { return measurement.kind == MeasurementKind::free; }

} // namespace mechanics
