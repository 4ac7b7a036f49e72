/*
 * Builds and fills the widgets in which variables are listed and edited: a read-only table and
 * three line edits. Filling puts the variable of index i into row i, so a selected row serves as
 * an index into the table of variables it was filled from. VariableBoxes moves one variable's
 * texts between the line edits and the script types, converting between QString and UTF-8 on the
 * way.
 */
#include "common/ui/variable_list.h"

#include "common/ui/qt_conversions.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ui {

QPushButton* command_button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(object_name));
    // A push button inside a QDialog is auto-default unless told otherwise, and Enter in a line
    // edit could then press it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* named_line_edit(const char* object_name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(object_name));
    return edit;
}

QTableWidget* variable_list(const QStringList& headers, std::initializer_list<int> widths, QWidget* parent) {
    auto* list = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    list->setObjectName(QStringLiteral("variables"));
    list->setHorizontalHeaderLabels(headers);
    int column = 0;
    for (const int width : widths) list->setColumnWidth(column++, width);
    // The stretch overrides any width given for the last column.
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(20);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

int selected_row(const QTableWidget& list) {
    const QList<QTableWidgetItem*> selected = list.selectedItems();
    // Selection goes by single whole rows, so any selected item tells the row. A row without items
    // yields −1 even when selected.
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void fill_variable_list(QTableWidget& list, const script::VariableTable& variables, const VariableCells& cells) {
    // Clearing also drops the selection, which would otherwise run the on_row_chosen callback in
    // the middle of the refill. Afterwards no row is selected.
    const QSignalBlocker quiet(&list);
    list.clearContents();
    list.setRowCount(variables.count());
    for (int i = 0; i < variables.count(); ++i) {
        const QStringList texts = cells(i, variables[i]);
        // Surplus texts are dropped and missing ones leave cells without an item: four texts in
        // three columns fill three.
        for (int column = 0; column < texts.size() && column < list.columnCount(); ++column)
            list.setItem(i, column, new QTableWidgetItem(texts[column]));
    }
}

// A click that changes the selection runs `chosen` twice, so it must bear repeating. It also runs
// when the selection becomes empty, where selected_row gives −1.
void on_row_chosen(QTableWidget* list, QObject* context, const std::function<void()>& chosen) {
    QObject::connect(list, &QTableWidget::itemSelectionChanged, context, chosen);
    QObject::connect(list, &QTableWidget::cellClicked, context, chosen);
}

VariableBoxes VariableBoxes::make(QWidget* parent) {
    return {named_line_edit("name", parent), named_line_edit("value", parent), named_line_edit("description", parent)};
}

void VariableBoxes::show(const script::Variable& variable) const {
    name->setText(to_qstring(variable.name));
    value->setText(to_qstring(variable.initial_value));
    description->setText(to_qstring(variable.description));
}

// Takes the texts as typed; nothing is trimmed or checked here.
script::VariableDraft VariableBoxes::draft() const {
    return {to_utf8(name->text()), to_utf8(value->text()), to_utf8(description->text())};
}

QLineEdit* VariableBoxes::box(script::VariableField field) const {
    switch (field) {
    case script::VariableField::name: return name;
    case script::VariableField::value: return value;
    case script::VariableField::description: return description;
    case script::VariableField::none: break;
    }
    // Reached for `none`, so callers have to test the result before using it.
    return nullptr;
}

} // namespace ui
