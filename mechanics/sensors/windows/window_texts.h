#pragma once
// Small helpers the sensor windows share: texts between UTF-8 and Qt, the labels of units with a
// raised "2", and the row of buttons at the foot of a dialog.

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace mechanics::sensors {

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string utf8(const QString& text) { return text.toStdString(); }

/// A unit such as "(米/秒 )" whose blank stands for a raised "2": shown as rich text with the 2 raised
/// when `squared`, else as written.
QString unit_text(std::string_view unit, bool squared);

/// A label that shows `unit_text`.
QLabel* unit_label(std::string_view unit, bool squared, QWidget* parent = nullptr);

/// `buttons` side by side at the right, as a dialog's foot shows them.
QHBoxLayout* button_row(std::initializer_list<QPushButton*> buttons);

} // namespace mechanics::sensors
