#pragma once
// The small dialogs of the canvas's pictures: "等势面绘制设置" and "电力线绘制设置" before the field
// pictures are drawn, and "底图设置", where a newly placed background picture goes.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"

#include <QDialog>

class QRadioButton;

namespace mechanics {

/// "等势面绘制设置" over the experiment's equipotential settings; OK confirms them.
ui::FormDescription describe_equipotential_settings(Experiment& experiment);
/// "电力线绘制设置" over the experiment's field-line settings; OK confirms them.
ui::FormDescription describe_field_line_settings(Experiment& experiment);

/// "底图设置": "左上对齐", "居中" or "拉伸"; the caller keeps the choice for the next time.
class BackgroundPlacementDialog : public QDialog {
    Q_OBJECT
public:
    /// `choice` 0 to 2, in the order of the buttons.
    explicit BackgroundPlacementDialog(int choice, QWidget* parent = nullptr);
    int choice() const;
    QRadioButton* button(int choice) const { return buttons_[static_cast<std::size_t>(choice)]; }

private:
    std::array<QRadioButton*, 3> buttons_{};
};

/// The background mode of a placement choice: 1 top-left, 2 centred, 3 stretched.
inline std::uint8_t background_mode_of(int choice) { return static_cast<std::uint8_t>(choice + 1); }

} // namespace mechanics
