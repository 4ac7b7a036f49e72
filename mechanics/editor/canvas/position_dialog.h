#pragma once
// "位置设定": how a ball dropped close to a track is placed against it.

#include "mechanics/editor/canvas/ball_settling.h"

#include <QPoint>
#include <optional>

class QWidget;

namespace mechanics {

/// Shown modally, at `at` (global) when given; it opens on "自定义位置" every time. The choice when
/// it is closed, by "确定" or by the close box.
TrackPlacement ask_track_placement(QWidget* parent, std::optional<QPoint> at);

} // namespace mechanics
