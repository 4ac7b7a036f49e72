#pragma once
// The parts the variable editors of both labs share: the list of variables, the boxes of the
// chosen one and the named, non-default buttons around them.
#include "common/script/variable_editing.h"
#include "common/script/variable_table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QObject;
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

/// The texts of one variable's row, a text a column.
using VariableCells = std::function<QStringList(int index, const script::Variable& variable)>;

/// Refills the list with one row per variable, without a selection signal.
void fill_variable_list(QTableWidget& list, const script::VariableTable& variables, const VariableCells& cells);

/// Runs `chosen` when a row becomes selected and at every click on a row, so that a click takes
/// the row into the boxes even when it was selected already.
void on_row_chosen(QTableWidget* list, QObject* context, const std::function<void()>& chosen);

/// The boxes that show and change the chosen variable.
struct VariableBoxes {
    QLineEdit* name = nullptr;
    QLineEdit* value = nullptr;
    QLineEdit* description = nullptr;

    /// Three empty boxes named "name", "value" and "description".
    static VariableBoxes make(QWidget* parent);
    void show(const script::Variable& variable) const;
    script::VariableDraft draft() const;
    /// The box of `field`; nothing for none.
    QLineEdit* box(script::VariableField field) const;
};

} // namespace ui
