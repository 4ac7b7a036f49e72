#pragma once
// Where each object of the canvas stands: its reference point (the point a drag moves) and the
// rectangle that the hit test bounds it by and the drag frame outlines. Black boxes and wires are
// not objects here.
#include "circuit/model/experiment.h"

#include <optional>

namespace circuit {

struct ObjectPlace {
    Point reference;
    Rect frame; // canvas pixels; hit tests on it are strict
};

/// The place of the object of kind `kind_code` in `slot`; nothing when the slot holds none.
std::optional<ObjectPlace> object_place(const Experiment& experiment, std::int32_t kind_code, int slot);

/// The frame of an object whose reference point were at `reference`.
Rect frame_at(const ObjectPlace& place, Point reference);

/// Moves the object's reference point to `reference`; its wires follow by their terminal ids.
void move_object(Experiment& experiment, std::int32_t kind_code, int slot, Point reference);

/// Width and height of a picture object's image, read from its header; 0 × 0 when it cannot be read.
Point picture_size(const PictureObject& picture);

} // namespace circuit
