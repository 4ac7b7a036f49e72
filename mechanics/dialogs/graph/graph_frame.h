#pragma once
#include "common/paint/canvas.h"
#include "mechanics/model/function_graph.h"

#include <QImage>
#include <functional>

namespace mechanics {

/// The empty frame of a function graph, as its pane on the canvas starts: the background, the grid
/// every 30 px from the axis origin, the axes and the value of each grid step. Lines `line_width` px.
void paint_graph_frame(paint::Canvas& canvas, const FunctionGraph& graph, int line_width);

/// Paints the frame of a graph as the dialog's preview shows it. The drawing layer may hand its own;
/// `graph_frame_picture` is the one used otherwise.
using GraphFramePainter = std::function<QImage(const FunctionGraph& graph, int line_width)>;
QImage graph_frame_picture(const FunctionGraph& graph, int line_width);

} // namespace mechanics
