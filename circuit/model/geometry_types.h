#pragma once
#include <cstdint>

namespace circuit {

/// A connection id: every terminal, solver branch and wire has one, drawn from
/// `Experiment::node_id_counter`. 0 means no id.
using ConnectionId = std::int32_t;

/// A canvas point or an offset from a component's reference point, in pixels, y pointing down.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// A rectangle by its edges, in pixels. Hit tests on it are strict on every side.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t width() const { return right - left; }
    constexpr std::int32_t height() const { return bottom - top; }
    constexpr bool strictly_contains(Point p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
    constexpr Rect moved_by(Point p) const { return {left + p.x, top + p.y, right + p.x, bottom + p.y}; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

/// How the circuit is shown: real pictures of the apparatus, or circuit symbols. Terminal
/// positions depend on it; it belongs to the window, not to the experiment.
enum class View : std::int32_t { picture = 0, symbol = 1 };

} // namespace circuit
