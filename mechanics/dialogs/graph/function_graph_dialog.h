#pragma once
#include "common/ui/form_frame/form_description.h"
#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/model/experiment.h"
#include <QImage>
#include <functional>

namespace mechanics {

/// Paints the empty frame of a graph for the dialog's preview, at the graph's picture size.
using GraphFramePainter = std::function<QImage(const FunctionGraph& graph, int line_width)>;
QImage graph_frame_picture(const FunctionGraph& graph, int line_width);

/// "函数对象设置" for the function graph of `slot`: the scales of both axes, the five pairs of
/// variables and their colours, the background and axis colours, and the axis origin, which the user
/// drags on the live preview. Everything is kept in the dialog until OK; a cancelled creation frees
/// the slot. "设置传感器曲线对象" opens the graph's sensor curves.
ui::FormDescription describe_function_graph(Experiment& experiment, int slot, ui::FormMode mode,
                                            const DialogServices& services,
                                            GraphFramePainter painter = graph_frame_picture);

} // namespace mechanics
