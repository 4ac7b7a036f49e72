#pragma once
// What the data windows show of a moving body at a sampling moment of the frame loop: the real-time data
// window's fields and direction pictures, a point of the data-curve window, and the strobe-photo lines.
// Numbers follow the experiment's number format: n > 0 significant digits, n < 0 decimals.

#include "mechanics/model/recording.h"
#include "mechanics/physics/frame_hooks.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

struct PixelLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const PixelLine&, const PixelLine&) = default;
};

/// A direction picture of 54 × 54 px: a black shaft and a red two-stroke head; none for a zero vector.
struct DirectionArrow {
    PixelLine shaft;
    std::array<PixelLine, 2> head;
    friend bool operator==(const DirectionArrow&, const DirectionArrow&) = default;
};

struct VectorReadout {
    std::string magnitude, angle; // the angle in degrees, empty for a zero vector
    std::optional<DirectionArrow> arrow;
};

struct RealtimeReadout {
    std::string t, x, y, vx, vy, ax, ay;
    VectorReadout velocity, acceleration;
};

RealtimeReadout realtime_readout(const BodySample& body, int precision);

/// One quantity of the data-curve window's lists.
struct CurveQuantity {
    std::string_view item;          // the list's text
    std::string_view symbol;        // drawn at the axis
    std::string_view unit;          // beside the origin edit
    std::string_view unit_per_grid; // beside the scale edit
    bool squared;                   // the row shows its raised "2"
};

inline constexpr std::array<CurveQuantity, 10> curve_quantities{{
    {"时间 T", "T", "(秒)", "(秒/格)", false},
    {"位移 X", "X", "(米)", "(米/格)", false},
    {"位移 Y", "Y", "(米)", "(米/格)", false},
    {"位移 |r|", "|r|", "(米)", "(米/格)", false},
    {"速度 Vx", "Vx", "(米/秒)", "(米/秒/格)", false},
    {"速度 Vy", "Vy", "(米/秒)", "(米/秒/格)", false},
    {"速度 |V|", "|V|", "(米/秒)", "(米/秒/格)", false},
    {"加速度 ax", "ax", "(米/秒 )", "(米/秒 /格)", true},
    {"加速度 ay", "ay", "(米/秒 )", "(米/秒 /格)", true},
    {"加速度 |a|", "|a|", "(米/秒 )", "(米/秒 /格)", true},
}};

/// The value of quantity `index` (0 to 9) of the body.
double quantity_value(int index, const BodySample& body);

struct Pixel {
    int x = 0, y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// Where the data-curve window plots the body: nothing outside the time window [start, end) and outside
/// −200 to 1200 px. A grid square is 40 px; the x axis lies at 225 px and points at 226.
std::optional<Pixel> data_curve_pixel(const DataCurveSettings& settings, const BodySample& body);

} // namespace mechanics::sensors
