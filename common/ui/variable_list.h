#pragma once
// The parts the variable editors of both labs share: the list of variables and the named,
// non-default buttons and boxes around it.
#include <QString>
#include <QStringList>

#include <initializer_list>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ui {

/// A command button named `object_name` that Enter does not press.
QPushButton* command_button(const QString& text, const char* object_name, QWidget* parent);
/// An empty line edit named `object_name`.
QLineEdit* named_line_edit(const char* object_name, QWidget* parent);

/// The list of variables, named "variables": one column per header with its width in pixels, the
/// last one stretched, rows 20 px high without row headers, whole rows selected one at a time,
/// nothing edited in place.
QTableWidget* variable_list(const QStringList& headers, std::initializer_list<int> widths, QWidget* parent);

/// The selected row of the list, −1 when none is.
int selected_row(const QTableWidget& list);

} // namespace ui
