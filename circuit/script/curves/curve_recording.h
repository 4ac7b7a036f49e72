#pragma once
// Curve objects at work: each tick a recording object reads the variables of its five curves and
// adds one segment per bound curve to its plot; the buttons "记录", "停止" and "清除" start, freeze
// and restart the plot. The experiment keeps the settings and the last points; the drawing owns the
// plot itself and draws the segments handed to it here.
#include "circuit/model/experiment.h"

#include <optional>
#include <string_view>
#include <vector>

namespace circuit {

/// A point of a plot in bitmap pixels, before rounding: the origin at the bitmap's centre plus
/// the origin offsets, 30 pixels for one unit of the scale, y up.
struct PlotPoint {
    double x = 0;
    double y = 0;
};
PlotPoint plot_point(const CurveObject& curve, double x, double y);

/// One segment to add to the plot of the curve object in `slot`, in the values of its curve
/// `curve`; a segment that reaches far outside the plot is cut at a margin around it.
struct CurveSegment {
    int slot = 0;
    int curve = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// A value above this stops the object that reads it.
inline constexpr double curve_value_limit = 1e20;

/// One sampling pass over the recording objects, in slot order: each bound curve reads its values
/// ("t" is the object's own clock) and gives the segment from the point plotted last. A value above
/// `curve_value_limit` stops its object and ends the pass; a value text that is no number stops its
/// object and the pass goes on with the next.
std::vector<CurveSegment> sample_curves(Experiment& experiment);

/// Restarts the plot of the object in `slot` from the values of this moment ("t" is the time
/// variable); names the variable table does not hold become "无变量". A stopped object keeps its
/// plot. True when the plot is to be painted empty.
bool refresh_curve(Experiment& experiment, int slot);

enum class CurveButton { record, stop, clear };

/// The button of the object under the canvas point, if any.
std::optional<CurveButton> curve_button_at(const CurveObject& curve, Point canvas);
/// True when the canvas point grabs the object's origin handle; it comes before the buttons.
bool grabs_curve_origin(const CurveObject& curve, Point canvas);

/// A left click on a button of the object in `slot`. "记录" records from the start: the time
/// variable and its initial value become "0", the own clock 0, the plot empty. "停止" freezes the
/// plot; "清除" empties it and waits. True when the plot is to be painted empty.
bool press_curve_button(Experiment& experiment, int slot, CurveButton button);

/// The curve objects that read variable `name` go idle, as when the component that owns it is
/// deleted; the names themselves stay.
void idle_curves_reading(Experiment& experiment, std::string_view name);

/// A curve object as it is placed at `centre`: the default settings, opaque, stopped, unbound.
CurveObject new_curve_object(Point centre);

} // namespace circuit
