#pragma once
#include "circuit/render/draw_context.h"

#include <span>
#include <string>

namespace circuit {

/// A two-terminal component by the routine of its kind, and in the picture view the yellow marks
/// of its two terminals. The electromagnetic apparatus is drawn at its own places in the frame
/// (apparatus_drawing.h); only its terminal marks are made here.
void draw_component(DrawContext& context, const Component& component, int slot);

/// The value texts above a component's frame, top line first, 15 px apart, the last just above it.
void draw_value_lines(paint::Canvas& canvas, std::span<const std::string> lines, int left, int bottom);

} // namespace circuit
