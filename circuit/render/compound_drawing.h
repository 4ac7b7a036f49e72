#pragma once
#include "circuit/render/draw_context.h"

namespace circuit {

/// The compound components, each table in slot order: double-throw switches, relays, rheostats.
/// In the picture view a shared picture at a fixed offset with the terminals' marks; in the
/// symbol view the symbol straight onto the canvas.
void draw_double_throw_switches(DrawContext& context);
void draw_relays(DrawContext& context);
void draw_rheostats(DrawContext& context);

} // namespace circuit
