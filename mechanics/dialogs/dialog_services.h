#pragma once
// What the mechanics dialogs need of the windows around them. The editor fills it; a dialog whose
// service is empty leaves the button that needs it without effect.

#include "mechanics/model/kind_code.h"

#include <QString>
#include <functional>

class QWidget;

namespace mechanics {

struct DialogServices {
    /// The event-program editor on program `number` of the experiment, modal to `parent`; it writes
    /// the program on its own OK.
    std::function<void(QWidget* parent, int number)> edit_program;
    /// The sensor-curve settings ("数据采集设置") of function graph `slot`, modal to `parent`.
    std::function<void(QWidget* parent, int slot)> edit_sensor_curves;
    /// The editor's properties command on object `slot` of `kind`, modal to `parent`.
    std::function<void(QWidget* parent, KindCode kind, int slot)> open_properties;
    /// The folder the picture dialog starts in.
    QString picture_folder = QStringLiteral(".");
};

} // namespace mechanics
