#pragma once
// The graph of the curve-fit page: a white field with tick marks every 5 and 50 px, two axes with arrows,
// scale numbers at every 50-px step and the column titles; the data points (red dots, switched-off points
// black crosses); the fitted curve in blue with its equation in red in the top-left corner; and the
// manual fit's curve and formula in purple in the top-right corner.

#include "mechanics/sensors/drawing/table_texts.h"
#include "mechanics/sensors/logic/fit_graph.h"
#include "mechanics/sensors/logic/manual_fit.h"

#include <span>
#include <string_view>

class QPainter;

namespace mechanics::sensors {

/// The texts of the graph: `numbers` for the scale numbers, `titles` (8 pt) for the axis titles, and
/// `formulas` for the equation and the manual formula, large enough that their exponents stay legible.
struct GraphTexts {
    TableTexts numbers;
    TableTexts titles;
    TableTexts formulas;
    GraphTexts();
};

/// The field, ticks, axes, scale numbers and titles. `x_units` and `y_units` are the units per 50-px
/// step that the frame's scales come from.
void draw_fit_axes(QPainter& painter, GraphTexts& texts, const GraphFrame& frame, double x_units, double y_units,
                   std::string_view x_title, std::string_view y_title);

/// The points whose x lies within the graph's width.
void draw_fit_points(QPainter& painter, const GraphFrame& frame, std::span<const FitPoint> points);

/// The fitted curve and its equation; nothing when the fit found no curve.
void draw_fitted_curve(QPainter& painter, GraphTexts& texts, const GraphFrame& frame, const FitResult& fit,
                       const std::string& equation);

/// "手动猜想函数：" and the formula at the top right, and the curve over every pixel column.
void draw_manual_fit(QPainter& painter, GraphTexts& texts, const GraphFrame& frame, ManualFit& fit);

} // namespace mechanics::sensors
