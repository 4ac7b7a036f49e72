#pragma once
// "实时数据输出设置": which body the real-time data window shows.

#include "mechanics/model/experiment.h"

#include <optional>

class QWidget;

namespace mechanics {

/// Lists "不输出数据" and the bodies, with `preselected` (a body slot, −1 for none) chosen. The chosen
/// body slot, −1 for none, after OK; nothing after Cancel.
std::optional<int> choose_data_output_body(QWidget* parent, const Experiment& experiment, int preselected);

} // namespace mechanics
