#pragma once
// The meters and gauges: digital readouts, pointer needles and liquid columns, from the last solve.
#include "circuit/render/draw_context.h"

namespace circuit {

/// Digital voltmeter, ammeter and ohmmeter: the picture with its readout, or the circled letter.
void draw_digital_meter(DrawContext& context, const Component& meter, int slot);
void draw_galvanometer(DrawContext& context, const Component& meter, int slot);
void draw_microammeter(DrawContext& context, const Component& meter, int slot);
void draw_multimeter(DrawContext& context, const Component& meter, int slot);
/// Level gauge and thermometer look the same in both views: the liquid column seen through the glass.
void draw_level_gauge(DrawContext& context, const Component& gauge, int slot);
void draw_thermometer(DrawContext& context, const Component& thermometer, int slot);

/// The two-range pointer voltmeter (kind 41) or ammeter (51) in `slot` of its table.
void draw_pointer_meter(DrawContext& context, Kind kind, int slot);

/// A pointer needle of 60 px from the pivot (x, y) at `degrees`, clamped to the dial, in red.
void draw_needle(paint::Canvas& canvas, int x, int y, double degrees);

} // namespace circuit
