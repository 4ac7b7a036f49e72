#pragma once
// The geometry and captions of the curve-fit graph, and the arithmetic of the manual fit's coefficient
// bars. The drawing strokes what these give; nothing here paints.
//
// A data point (x, y) lies at pixel (trunc(x·sx + ox), trunc(oy − y·sy)), where sx and sy are pixels per
// unit (50 px per grid step over the units per step) and (ox, oy) is the pixel of the origin.

#include "mechanics/sensors/logic/analysis_table.h"
#include "mechanics/sensors/logic/body_readouts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

struct GraphFrame {
    int width = 0, height = 0;       // px
    double x_scale = 1, y_scale = 1; // px per unit
    double ox = 0, oy = 0;           // px of the data origin
};

/// Pixels per unit for a scale setting in units per 50-px step.
constexpr double pixels_per_unit(double units_per_step) { return 50 / units_per_step; }

/// A scale or step as typed: a real number other than 0; nothing for anything else.
std::optional<double> nonzero_number(std::string_view text);

Pixel graph_pixel(const GraphFrame& frame, double x, double y);

/// Whether a point is drawn: its x within the graph's width (there is no test on y).
bool point_in_view(const GraphFrame& frame, double x);

/// The fitted curve as strokes of pixels over the graph's columns; a stroke ends where the curve has no
/// value or leaves the rows it can be drawn in. Nothing when the fit found no curve.
std::vector<std::vector<Pixel>> fit_curve_strokes(const FitResult& fit, const GraphFrame& frame);

/// The caption of the fitted curve as a formula text, with the table's rounding of its coefficients, such
/// as "Y=X-2.5" or "Y=2*cub(X,2)+X". Empty when the fit found no curve.
std::string fit_equation(const FitResult& fit, const AnalysisTable& table);

/// The manual fit's bar for a coefficient moved from `last_position` to `position` with `step` per
/// tick: the coefficient moved by that many steps and snapped to a multiple of the step (a value less than
/// a tenth of a step below a multiple becomes that multiple). Nothing for a step of 0.
std::optional<double> tuned_coefficient(double value, double step, int position, int last_position);

} // namespace mechanics::sensors
