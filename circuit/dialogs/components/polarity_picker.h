#pragma once
#include "circuit/dialogs/frame/dialog_services.h"
#include "circuit/model/kinds.h"

#include <QDialog>
#include <cstdint>

class QToolButton;

namespace circuit {

/// "选择表盘类型": which way the terminals of a meter being placed face. The pointer meters (41, 51,
/// 52) show their faces large, the digital meters (4, 5) small. "接线柱正向" gives polarity 2
/// (forward), "接线柱反向" and closing the window give 1 (reverse).
class PolarityPicker : public QDialog {
    Q_OBJECT
public:
    PolarityPicker(DialogServices& services, Kind meter_kind, QWidget* parent = nullptr);

    std::int32_t polarity() const { return polarity_; }
    QToolButton* forward_button() const { return forward_; }
    QToolButton* reverse_button() const { return reverse_; }

private:
    std::int32_t polarity_;
    QToolButton* forward_ = nullptr;
    QToolButton* reverse_ = nullptr;
};

/// Shows the picker modally and returns the polarity chosen.
std::int32_t pick_polarity(DialogServices& services, Kind meter_kind, QWidget* parent);

} // namespace circuit
