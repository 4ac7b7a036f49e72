#pragma once
// The small pictures of the run-time data windows: the direction pictures of the real-time data window and
// the framed graph of the data-curve window with its points.

#include "mechanics/model/recording.h"
#include "mechanics/sensors/logic/body_readouts.h"

#include <QFont>
#include <QImage>
#include <optional>

class QPainter;

namespace mechanics::sensors {

inline constexpr int direction_picture_size = 54; // px
inline constexpr int data_curve_picture_size = 252;

/// A direction picture: white with a blue frame, and the arrow in black with a red head.
QImage direction_picture(const std::optional<DirectionArrow>& arrow, qreal pixel_ratio = 1.0);

/// The data-curve window's graph without points: grid, axes, the curve's name, the axis symbols, the zero
/// lines and the tick values. `name_font` is the font of the name edit.
void draw_data_curve_frame(QPainter& painter, const DataCurveSettings& settings, const QFont& name_font);

/// One plotted point, 2 px wide, in the body's colour at half strength.
void plot_data_curve_point(QPainter& painter, Pixel at, int red, int green, int blue);

} // namespace mechanics::sensors
