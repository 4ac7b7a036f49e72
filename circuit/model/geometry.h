#pragma once
#include "circuit/model/component.h"
#include "circuit/model/compound_components.h"
#include "circuit/model/geometry_types.h"
#include "circuit/model/kinds.h"

#include <array>

namespace circuit {

/// A terminal where a wire can end: its connection id and its canvas position.
struct Terminal {
    ConnectionId id = 0;
    Point position;
    friend constexpr bool operator==(Terminal, Terminal) = default;
};

/// One orientation step: a quarter turn counter-clockwise on the screen (y pointing down).
constexpr Point turn(Point offset) { return {offset.y, -offset.x}; }

/// Quarter turns of an orientation value: 3 → 1, 5 → 2, 7 → 3, anything else 0.
int quarter_turns(std::int32_t orientation);

/// The orientation the turn command gives a component of `kind`; kinds that do not turn, and
/// values outside their steps, stay as they are.
std::int32_t turned_orientation(Kind kind, std::int32_t orientation);

/// Offset of terminal 0 or 1 from the component's position, for its kind and orientation.
/// Accumulators are mirrored at orientation 3 and upright otherwise; the digital meters and the
/// galvanometer swap their terminals at polarity 2.
Point terminal_offset(const Component& component, int terminal, View view);

/// The picture rectangle around the position in the component's orientation, also its hit box.
Rect frame_offsets(const Component& component);
/// Half width and half height of that rectangle.
Point half_size(const Component& component);

/// The geometry of a component as the clipboard text and files list it: terminal offsets for the
/// eight view slots (slot = orientation − 1 + view; meters with a polarity show it in every
/// slot), and half sizes for the eight orientation slots (slot = orientation − 1).
struct ListedGeometry {
    std::array<std::array<Point, 8>, 2> terminal_offset{};
    std::array<Point, 8> half_size{};
};
ListedGeometry listed_geometry(const Component& component);

// Terminals in record order at their canvas positions, and the canvas rectangle of the picture.
std::array<Terminal, 2> terminals(const Component& component, View view);
std::array<Terminal, 3> terminals(const DoubleThrowSwitch& sw, View view);
std::array<Terminal, 4> terminals(const Relay& relay, View view);
std::array<Terminal, 4> terminals(const Rheostat& rheostat, View view); // A, B, C, D
/// `kind` says which of the two meter tables the record is from.
std::array<Terminal, 3> terminals(const PointerMeter& meter, Kind kind, View view);

Rect frame(const Component& component);
Rect frame(const DoubleThrowSwitch& sw);
Rect frame(const Relay& relay);
Rect frame(const Rheostat& rheostat);
Rect frame(const PointerMeter& meter);

} // namespace circuit
