#pragma once
#include "circuit/model/kinds.h"

namespace paint {
class Canvas;
}

namespace circuit {

/// True for the two-terminal kinds whose symbol view shows a circuit symbol of their own, drawn
/// into their sprite; the meters draw theirs on the canvas, the rest keep their picture.
bool has_symbol_sprite(Kind kind);

/// Paints the upright circuit symbol of `kind` around the centre (cx, cy) of a sprite the size of
/// its picture: black, 2 px wide, leads out to the sides and a short tick across each lead at its
/// terminal. `open` draws an open switch's blade raised and a blown fuse's wire broken. In every
/// source the long plate stands on the side of terminal 1, whose potential the source raises.
void paint_symbol(paint::Canvas& canvas, Kind kind, bool open, int cx, int cy);

} // namespace circuit
