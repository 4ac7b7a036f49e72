#pragma once
// A new component at the pressed point: the first free slot of its table, its default name, fresh
// connection ids in the documented order, the values it is placed with, the internal wires of a
// compound component and its standard variables. A full table, or no room for internal wires,
// places nothing; the ids of a refused compound component stay taken.
#include "circuit/model/experiment.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace circuit {

/// The pickers a placement may open. Each is modal.
struct PlacingPickers {
    /// Which way a meter's terminals face: the polarity 1 or 2 for `meter`.
    std::function<std::int32_t(Kind meter)> polarity;
    /// The common bulbs offered for the bulb just placed in `slot`.
    std::function<void(int slot)> bulb_presets;
};

struct Placement {
    bool placed = false;
    int slot = -1;
    /// Why nothing was placed, or a warning about what was (the variable table is full).
    std::string_view message;
};

/// Places a component of `kind` (any kind of the six component tables) at `at`.
Placement place_component(Experiment& experiment, Kind kind, Point at, const PlacingPickers& pickers);

} // namespace circuit
