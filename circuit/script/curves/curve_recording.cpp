/*
 * Samples the variables bound to curve objects, turns each step into a clipped plot segment, and
 * handles the objects' buttons and states. A sample joins a curve's previous point to its current
 * one and then makes the current one the previous. The refresh sets that previous point without
 * drawing, so recording has to pass through it before the first sample. Points go from values to
 * bitmap pixels for clipping and back to values in the segments handed out.
 */
#include "circuit/script/curves/curve_recording.h"

#include "common/base/number_text.h"

#include <algorithm>
#include <cmath>

namespace circuit {
namespace {

/// How far outside the plot a segment may reach before it is cut, in pixels.
constexpr double clip_margin = 1000;
// A value equal to the axis scale lies 30 px from the origin: with a scale of 0.5, the value 2
// lies at 120 px.
constexpr double pixels_per_unit = 30;

/// The bitmap's centre, rounded down to a whole pixel as the plot places it.
int centre_of(std::int32_t side) { return side / 2; }

/// The origin of the axes on the bitmap.
PlotPoint plot_origin(const CurveObject& curve) {
    return {centre_of(curve.bitmap_width) + static_cast<double>(curve.origin_dx),
            centre_of(curve.bitmap_height) + static_cast<double>(curve.origin_dy)};
}

enum class TimeSource { own_clock, time_variable };

/// The value a curve's variable name reads now; nothing for a value text that is no number.
std::optional<double> value_of(const Experiment& experiment, const CurveObject& curve, std::string_view name,
                               TimeSource time) {
    // An unbound axis reads 0, and so does a name the table lacks; neither stops the curve.
    // Nothing is returned just for a variable whose text does not parse.
    if (name == no_variable) return 0.0;
    // Sampling reads "t" from the object's own clock, while refresh_curve looks it up in the table
    // like other names.
    if (name == "t" && time == TimeSource::own_clock) return curve.own_clock;
    const int index = experiment.variables.find_variable(name);
    if (index < 0) return 0.0;
    return base::parse_number(experiment.variables[index].value);
}

/// The inverse of `plot_point`.
double value_at_column(const CurveObject& curve, double column) {
    return (column - plot_origin(curve).x) * curve.x_scale / pixels_per_unit;
}
double value_at_row(const CurveObject& curve, double row) {
    return (plot_origin(curve).y - row) * curve.y_scale / pixels_per_unit;
}

/// Cuts the segment from `a` to `b` to the plot and its margin (Liang and Barsky); false when
/// nothing of it is left or it cannot be placed (a scale of 0).
bool clip(PlotPoint& a, PlotPoint& b, const CurveObject& curve) {
    // Has to come first: comparisons with NaN are false, so the loop below would let such a point
    // through.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
    const double left = -clip_margin, top = -clip_margin;
    const double right = curve.bitmap_width + clip_margin, bottom = curve.bitmap_height + clip_margin;
    const double dx = b.x - a.x, dy = b.y - a.y;
    double enter = 0, leave = 1;
    // One entry for each edge: left, right, top, bottom. p is negative where the segment runs
    // inwards across the edge, and q is the distance of `a` inside it. On a bitmap 300 wide the
    // right limit is 1300; from x = 1200 to 1400, p = 200 and q = 100, so leave becomes 0.5 and
    // `b` moves to 1300.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: wholly outside when q is negative, otherwise the edge cuts
        // nothing. A segment of no length takes this path for all four edges and survives if it
        // lies inside.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    // Both new ends are measured from the old `a`, which the next line overwrites.
    const PlotPoint from = a;
    a = {from.x + enter * dx, from.y + enter * dy};
    b = {from.x + leave * dx, from.y + leave * dy};
    return true;
}

void stop(CurveObject& curve) { curve.state = CurveObject::State::stopped; }

/// The time variable and its initial value become "0"; record 0 is the time variable whatever its name.
void zero_time(script::VariableTable& variables) {
    if (variables.count() == 0) return;
    const std::string zero = "0";
    variables.set_initial_value(0, zero);
    variables.set_value(0, variables[0].initial_value);
}

/// A curve's variable name that the table does not hold becomes "无变量".
void forget_if_missing(const script::VariableTable& variables, std::string& name) {
    static const std::string none(no_variable);
    // The name "t" gets no exemption: if the table does not know it, it is replaced too.
    if (variables.find_variable(name) < 0) name = none;
}

} // namespace

PlotPoint plot_point(const CurveObject& curve, double x, double y) {
    const PlotPoint origin = plot_origin(curve);
    return {origin.x + x / curve.x_scale * pixels_per_unit, origin.y - y / curve.y_scale * pixels_per_unit};
}

std::vector<CurveSegment> sample_curves(Experiment& experiment) {
    std::vector<CurveSegment> segments;
    // Objects after the eighth are not sampled.
    const std::size_t count = std::min<std::size_t>(experiment.curves.size(), 8);
    for (std::size_t slot = 0; slot < count; ++slot) {
        CurveObject& object = experiment.curves[slot];
        if (object.state != CurveObject::State::recording) continue;
        for (std::size_t c = 0; c < object.curves.size(); ++c) {
            Curve& curve = object.curves[c];
            if (!curve.bound()) continue;
            const std::optional<double> x = value_of(experiment, object, curve.x_var, TimeSource::own_clock);
            const std::optional<double> y = value_of(experiment, object, curve.y_var, TimeSource::own_clock);
            // One unreadable value stops the whole object and skips its remaining curves; the
            // other objects go on.
            if (!x || !y) {
                stop(object); // it would fail again at every tick
                break;
            }
            curve.cur_x = *x;
            curve.cur_y = *y;
            if (*x > curve_value_limit || *y > curve_value_limit) {
                // A value over the limit ends the whole pass: later objects get no sample in this
                // call, but the segments gathered so far are still returned.
                stop(object);
                return segments;
            }
            PlotPoint from = plot_point(object, curve.prev_x, curve.prev_y);
            PlotPoint to = plot_point(object, *x, *y);
            if (clip(from, to, object)) {
                segments.push_back({static_cast<int>(slot), static_cast<int>(c), value_at_column(object, from.x),
                                    value_at_row(object, from.y), value_at_column(object, to.x),
                                    value_at_row(object, to.y)});
            }
            // Moves on even when the segment was clipped away, so the next one starts from the
            // true last point and not from the last visible one.
            curve.prev_x = *x;
            curve.prev_y = *y;
        }
    }
    return segments;
}

// Makes the present values the starting point of the object's curves. False means a slot out of
// range or an object already stopped; an object that stops here over an unreadable value still
// gives true.
bool refresh_curve(Experiment& experiment, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= experiment.curves.size()) return false;
    CurveObject& object = experiment.curves[static_cast<std::size_t>(slot)];
    // Before the state check, so a stopped object has its clock reset as well.
    object.own_clock = 0;
    if (object.state == CurveObject::State::stopped) return false;
    for (Curve& curve : object.curves) {
        forget_if_missing(experiment.variables, curve.x_var);
        forget_if_missing(experiment.variables, curve.y_var);
        if (!curve.bound()) continue;
        const std::optional<double> x = value_of(experiment, object, curve.x_var, TimeSource::time_variable);
        const std::optional<double> y = value_of(experiment, object, curve.y_var, TimeSource::time_variable);
        if (!x || !y) {
            stop(object);
            return true;
        }
        // Without this the first segment after a restart would be joined to the end of the earlier
        // curve.
        curve.prev_x = *x;
        curve.prev_y = *y;
    }
    return true;
}

// The buttons lie in the top 18 rows and are measured from the right edge. On a bitmap 300 wide,
// record spans x 200 to 228, stop 232 to 260 and clear 264 to 292, both ends included; the 3 px
// gaps between them hit nothing.
std::optional<CurveButton> curve_button_at(const CurveObject& curve, Point canvas) {
    const int x = canvas.x - curve.centre.x + curve.bitmap_width / 2;
    const int y = canvas.y - curve.centre.y + curve.bitmap_height / 2;
    if (y < 0 || y > 17) return std::nullopt;
    const int w = curve.bitmap_width;
    if (x >= w - 100 && x <= w - 72) return CurveButton::record;
    if (x >= w - 68 && x <= w - 40) return CurveButton::stop;
    if (x >= w - 36 && x <= w - 8) return CurveButton::clear;
    return std::nullopt;
}

bool grabs_curve_origin(const CurveObject& curve, Point canvas) {
    const double ox = curve.centre.x + static_cast<double>(curve.origin_dx);
    const double oy = curve.centre.y + static_cast<double>(curve.origin_dy);
    // Less than 4 px off on both axes, so around a whole-pixel origin the grab area is 7 by 7 px.
    return std::abs(canvas.x - ox) < 4 && std::abs(canvas.y - oy) < 4;
}

bool press_curve_button(Experiment& experiment, int slot, CurveButton button) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= experiment.curves.size()) return false;
    CurveObject& object = experiment.curves[static_cast<std::size_t>(slot)];
    switch (button) {
    case CurveButton::record:
        // The state changes before the refresh, which would turn back at once on an object that is
        // still stopped.
        object.state = CurveObject::State::recording;
        // Recording starts the experiment's time afresh, so curves against "t" start at 0.
        zero_time(experiment.variables);
        object.own_clock = 0;
        // Runs after the time was zeroed, so a starting point that reads the time variable gets 0.
        // The result is dropped: an unreadable value may already have stopped the object again.
        refresh_curve(experiment, slot);
        return true;
    case CurveButton::stop: object.state = CurveObject::State::stopped; return false;
    // As with recording, the new state has to be set before the refresh.
    case CurveButton::clear: object.state = CurveObject::State::cleared; return refresh_curve(experiment, slot);
    }
    return false;
}

// One curve with the name on either axis idles its whole object, and sample_curves then passes it
// over until recording starts again.
void idle_curves_reading(Experiment& experiment, std::string_view name) {
    for (CurveObject& object : experiment.curves) {
        const bool reads = std::any_of(object.curves.begin(), object.curves.end(),
                                       [name](const Curve& c) { return c.x_var == name || c.y_var == name; });
        if (reads) object.state = CurveObject::State::idle;
    }
}

CurveObject new_curve_object(Point centre) {
    CurveObject curve;
    curve.centre = centre;
    return curve;
}

} // namespace circuit
