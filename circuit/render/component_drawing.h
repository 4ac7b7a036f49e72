#pragma once
#include "circuit/render/draw_context.h"

#include <span>
#include <string>

namespace circuit {

/// Every two-terminal component in table order, each by the routine of its kind, and in the
/// picture view the yellow marks of its two terminals. The electromagnetic apparatus is left to
/// its own places in the frame (apparatus_drawing.h); only its terminal marks are made here.
void draw_two_terminal_components(DrawContext& context);

/// The value texts above a component's frame, top line first, 15 px apart, the last just above it.
void draw_value_lines(paint::Canvas& canvas, std::span<const std::string> lines, int left, int bottom);

} // namespace circuit
