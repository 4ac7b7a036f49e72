#pragma once
#include "circuit/model/geometry_types.h"

#include "common/base/colour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace circuit {

/// A wire between two terminals, named by their connection ids: it follows its components
/// wherever they move. The bend points run from end 0 towards end 1.
struct Wire {
    static constexpr int max_points = 100;
    /// The editor stops a wire one bend point short of the record's room.
    static constexpr int max_drawn_points = 99;

    enum class Shape : std::int32_t {
        straight = 1, // segments through the bend points
        internal = 2, // ties two inner ends of a compound component; never drawn or hit
        curved = 4,   // a cubic Bézier through the bend points
    };

    base::Colour colour = base::Colour::from_rgb(50, 50, 150);
    std::array<ConnectionId, 2> end_id{};
    std::vector<Point> points; // at most max_points
    Shape shape = Shape::straight;
    ConnectionId id = 0;
    double current = 0; // ampere, end 0 to end 1, from the last solve

    bool drawn() const { return shape != Shape::internal; }
    friend bool operator==(const Wire&, const Wire&) = default;
};

} // namespace circuit
