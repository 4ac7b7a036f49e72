#pragma once
// Components worked with the mouse as on a real bench: the rheostat's slider, the level of a
// water-level gauge or thermometer, the magnet above a coil, the multimeter's range knob, the
// switches thrown by a double click, and Repair. Zones are in canvas pixels from the record's
// reference point; every comparison is strict.
#include "circuit/model/experiment.h"

namespace circuit {

/// The slider's handle, which moves along the track: 93 pixels for the whole travel in the
/// picture, 60 in the symbol.
bool on_slider_handle(const Rheostat& rheostat, View view, Point point);
/// The level line of a water-level gauge (84) or a thermometer (85).
bool on_level_line(const Component& gauge, Point point);
/// The multimeter's range knob.
bool in_knob_area(const Component& multimeter, Point point);

/// The first rheostat, gauge or thermometer whose grab zone lies under the point, or −1.
int slider_at(const Experiment& experiment, View view, Point point);
int level_gauge_at(const Experiment& experiment, Point point);

/// The slider follows the pointer's x, in whole percent of a 93-pixel track, in both views.
void drag_slider(Rheostat& rheostat, int x);
/// The level follows the pointer's y between the gauge's stops, and the contact opens or closes.
void drag_level(Component& gauge, int y);

/// The right button turns the range up (7 wraps to 0), the left down (0 wraps to 7).
void turn_knob_up(Component& multimeter);
void turn_knob_down(Component& multimeter);

/// A double click on a single-pole switch toggles it; on a double-throw switch it throws to the
/// side that was hit (0 the upper part opens both throws). False when nothing was operated.
bool throw_switch(Experiment& experiment, std::int32_t kind_code, int slot, int switch_side);

/// A burnt bulb or a blown fuse is whole again. False for anything else.
bool repair(Experiment& experiment, std::int32_t kind_code, int slot);

} // namespace circuit
