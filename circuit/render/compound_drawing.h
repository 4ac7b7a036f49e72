#pragma once
#include "circuit/render/draw_context.h"

namespace circuit {

/// The compound components, by their slot: in the picture view a shared picture at a fixed offset
/// with the terminals' marks; in the symbol view the symbol straight onto the canvas. The relay
/// shows the contact as the model set it; the rheostat's slider stands at its fraction.
void draw_double_throw_switch(DrawContext& context, int slot);
void draw_relay(DrawContext& context, int slot);
void draw_rheostat(DrawContext& context, int slot);

} // namespace circuit
