#pragma once
// The electromagnetic apparatus as the run left it: the magnet's height, the rod's place on its
// rails and the rotors' angles are advanced by the model before each picture (apparatus.h); the
// drawing only shows them.
#include "circuit/render/draw_context.h"

namespace circuit {

/// The coil with the bar magnet above it, the coil drawn over the magnet's lower end.
void draw_coil_and_magnet(DrawContext& context, const Component& apparatus, int slot);
/// The rails in their field, the rod across them, the current's arrow in the rod and, as chosen,
/// the rod's speed and the force on it as texts and arrows.
void draw_rod_on_rails(DrawContext& context, const Component& apparatus, int slot);
/// The AC or DC generator or the DC motor: the coil turning between the poles with its slip
/// rings or commutator, and for the generators the coil's electromotive force as arrows.
void draw_rotating_machine(DrawContext& context, const Component& machine, int slot);

} // namespace circuit
