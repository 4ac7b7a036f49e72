#pragma once
// Keeping a slider on its plank or incline while the scene is edited or prepared: it is put on its
// support's surface at its initial position, carried along when the support is dragged, and kept
// within the support's extent. Inside the step the same constraints hold the current state (step.h).

#include "mechanics/model/experiment.h"

namespace mechanics {

/// How a slider's contact point is kept on its incline's base. Placing and dragging hold it 1% of the
/// slider's length inside either end; the edit picture moves it there only once it is past an end.
enum class SlopeClamp { within_margin, past_an_end };

/// Puts slider `slot` on its support at its initial position and copies that into its current
/// position and screen position. `dragged_support` is the slot of a support being dragged in the
/// editor (the slider keeps its offset from it), or −1. Nothing for a body that rests on no support.
void place_slider_on_support(Experiment& experiment, int slot, int dragged_support,
                             SlopeClamp clamp = SlopeClamp::within_margin);

/// Gives slider `slot` its initial velocity reduced to the slope of its incline, unless its current
/// velocity leaves the slope. On a plank a downward vertical velocity is dropped.
void settle_slider_velocity(Experiment& experiment, int slot);

} // namespace mechanics
