#include "circuit/dialogs/variable_editor/variable_editor_dialog.h"

#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/variable_list.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace circuit {

using script::Dialect;
using script::VariableField;
using ui::command_button;

VariableEditorDialog::VariableEditorDialog(script::VariableTable& variables, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), variables_(variables), prompts_(prompts) {
    setWindowTitle(QStringLiteral("变量编辑器"));
    resize(560, 380);

    list_ = ui::variable_list({QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("初始值"),
                               QStringLiteral("说明"), QStringLiteral("变量类型"), QStringLiteral("值类型")},
                              {42, 64, 64, 151, 60, 62}, this);

    auto* boxes = new QWidget(this);
    name_ = ui::named_line_edit("name", boxes);
    value_ = ui::named_line_edit("value", boxes);
    description_ = ui::named_line_edit("description", boxes);
    auto* fields = new QGridLayout(boxes);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("名称："), boxes), 0, 0);
    fields->addWidget(name_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("初始值："), boxes), 0, 2);
    fields->addWidget(value_, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("说明："), boxes), 1, 0);
    fields->addWidget(description_, 1, 1, 1, 3);

    auto* add = command_button(QStringLiteral("添加"), "add", this);
    auto* remove = command_button(QStringLiteral("删除"), "delete", this);
    modify_ = command_button(QStringLiteral("修改"), "modify", this);
    auto* close = command_button(QStringLiteral("关闭"), "close", this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, remove, modify_}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addWidget(boxes);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // A click takes the row into the boxes even when it was selected already.
    connect(list_, &QTableWidget::itemSelectionChanged, this, &VariableEditorDialog::row_selected);
    connect(list_, &QTableWidget::cellClicked, this, &VariableEditorDialog::row_selected);
    connect(add, &QPushButton::clicked, this, &VariableEditorDialog::add);
    connect(remove, &QPushButton::clicked, this, &VariableEditorDialog::remove);
    connect(modify_, &QPushButton::clicked, this, &VariableEditorDialog::modify);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    fill_list();
    // The first row stands selected without its values in the boxes, as the list has always opened;
    // "修改" is offered once there is more than the time variable, and a click on that one takes it back.
    const QSignalBlocker quiet(list_);
    list_->selectRow(0);
    modify_->setEnabled(variables_.count() > 1);
}

void VariableEditorDialog::fill_list() {
    const QSignalBlocker quiet(list_);
    list_->clearContents();
    list_->setRowCount(variables_.count());
    for (int i = 0; i < variables_.count(); ++i) {
        const script::Variable& v = variables_[i];
        const QString cells[] = {QString::number(i),
                                 ui::to_qstring(v.name),
                                 ui::to_qstring(v.initial_value),
                                 ui::to_qstring(v.description),
                                 QString::number(v.type),
                                 QString::number(v.reserved1)};
        for (int column = 0; column < 6; ++column) list_->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
    if (variables_.count() > 1) modify_->setEnabled(true);
}

int VariableEditorDialog::selected_variable() const { return ui::selected_row(*list_); }

void VariableEditorDialog::select_variable(int index) { list_->selectRow(index); }

void VariableEditorDialog::row_selected() {
    const int index = selected_variable();
    if (index < 0 || index >= variables_.count()) return;
    const script::Variable& v = variables_[index];
    name_->setText(ui::to_qstring(v.name));
    value_->setText(ui::to_qstring(v.initial_value));
    description_->setText(ui::to_qstring(v.description));
    modify_->setEnabled(index != 0);
}

void VariableEditorDialog::refuse(const script::VariableEditResult& result) {
    prompts_.message(this, ui::to_qstring(result.message));
    if (result.focus == VariableField::name) name_->setFocus();
    if (result.focus == VariableField::value) value_->setFocus();
}

void VariableEditorDialog::add() {
    const script::VariableDraft draft{ui::to_utf8(name_->text()), ui::to_utf8(value_->text()),
                                      ui::to_utf8(description_->text())};
    const script::VariableEditResult result = script::add_user_variable(variables_, draft, Dialect::circuit);
    if (!result.done) return refuse(result);
    fill_list();
}

void VariableEditorDialog::remove() {
    const int index = selected_variable();
    const script::VariableEditResult result = script::delete_variable_checked(variables_, index, Dialect::circuit);
    if (!result.done) {
        if (!result.message.empty()) refuse(result);
        return;
    }
    fill_list();
}

void VariableEditorDialog::modify() {
    const int index = selected_variable();
    const script::VariableDraft draft{ui::to_utf8(name_->text()), ui::to_utf8(value_->text()),
                                      ui::to_utf8(description_->text())};
    const script::VariableEditResult result = script::modify_variable(variables_, index, draft, Dialect::circuit);
    if (!result.done) {
        if (!result.message.empty()) refuse(result);
        return;
    }
    fill_list();
    select_variable(index);
}

} // namespace circuit
