/*
 * Edits the caller's variable table directly: a command reads the boxes or the selected row,
 * passes them to the shared script functions with the circuit dialect, and looks at the returned
 * result. On success the whole list is filled again from the table; on failure the table's message
 * is shown and the focus goes to the box at fault. Choosing a row works the other way and copies
 * the variable into the boxes. List rows and table indices are the same numbers, and the handlers
 * rely on that.
 */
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

// Keeps references to the table and the prompts, so both must outlive the dialog.
VariableEditorDialog::VariableEditorDialog(script::VariableTable& variables, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), variables_(variables), prompts_(prompts) {
    setWindowTitle(QStringLiteral("变量编辑器"));
    resize(560, 380);

    list_ = ui::variable_list({QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("初始值"),
                               QStringLiteral("说明"), QStringLiteral("变量类型"), QStringLiteral("值类型")},
                              {42, 64, 64, 151, 60, 62}, this);

    auto* boxes = new QWidget(this);
    boxes_ = ui::VariableBoxes::make(boxes);
    auto* fields = new QGridLayout(boxes);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("名称："), boxes), 0, 0);
    fields->addWidget(boxes_.name, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("初始值："), boxes), 0, 2);
    fields->addWidget(boxes_.value, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("说明："), boxes), 1, 0);
    fields->addWidget(boxes_.description, 1, 1, 1, 3);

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

    ui::on_row_chosen(list_, this, [this] { row_selected(); });
    connect(add, &QPushButton::clicked, this, &VariableEditorDialog::add);
    connect(remove, &QPushButton::clicked, this, &VariableEditorDialog::remove);
    connect(modify_, &QPushButton::clicked, this, &VariableEditorDialog::modify);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    fill_list();
    // The first row stands selected without its values in the boxes, as the list has always opened;
    // "修改" is offered once there is more than the time variable, and a click on that one takes it back.
    const QSignalBlocker quiet(list_);
    // The blocker silences the list widget's own signals until the constructor ends.
    list_->selectRow(0);
    modify_->setEnabled(variables_.count() > 1);
}

void VariableEditorDialog::fill_list() {
    // Row i shows variable i under its own index; the type and the value type appear as plain
    // numbers.
    ui::fill_variable_list(*list_, variables_, [](int i, const script::Variable& v) {
        return QStringList{QString::number(i),
                           ui::to_qstring(v.name),
                           ui::to_qstring(v.initial_value),
                           ui::to_qstring(v.description),
                           QString::number(v.type),
                           QString::number(v.reserved1)};
    });
    // This only switches the button on. Switching it off is left to row_selected, when row 0 is
    // chosen, and to the constructor.
    if (variables_.count() > 1) modify_->setEnabled(true);
}

int VariableEditorDialog::selected_variable() const { return ui::selected_row(*list_); }

void VariableEditorDialog::select_variable(int index) { list_->selectRow(index); }

void VariableEditorDialog::row_selected() {
    const int index = selected_variable();
    // No selection gives a negative index, and a row past the end of the table would read outside
    // it; in both cases the boxes keep their texts.
    if (index < 0 || index >= variables_.count()) return;
    boxes_.show(variables_[index]);
    // Variable 0 is the time variable: its values are shown like the others, but it cannot be
    // changed.
    modify_->setEnabled(index != 0);
}

void VariableEditorDialog::refuse(const script::VariableEditResult& result) {
    prompts_.message(this, ui::to_qstring(result.message));
    // A result need not point at a box; the focus then stays where it is.
    if (QLineEdit* box = boxes_.box(result.focus)) box->setFocus();
}

void VariableEditorDialog::add() {
    const script::VariableDraft draft = boxes_.draft();
    const script::VariableEditResult result = script::add_user_variable(variables_, draft, Dialect::circuit);
    if (!result.done) return refuse(result);
    fill_list();
}

void VariableEditorDialog::remove() {
    const int index = selected_variable();
    const script::VariableEditResult result = script::delete_variable_checked(variables_, index, Dialect::circuit);
    if (!result.done) {
        // A refusal without a message ends the command silently. The index goes in unchecked, so
        // the called function has to cope with having no selection.
        if (!result.message.empty()) refuse(result);
        return;
    }
    fill_list();
}

void VariableEditorDialog::modify() {
    const int index = selected_variable();
    // The draft is taken before anything is refilled, so it holds what the user typed.
    const script::VariableDraft draft = boxes_.draft();
    const script::VariableEditResult result = script::modify_variable(variables_, index, draft, Dialect::circuit);
    if (!result.done) {
        if (!result.message.empty()) refuse(result);
        return;
    }
    fill_list();
    // The index was read before the refill, so the selection returns to the edited row whatever
    // refilling did to it.
    select_variable(index);
}

} // namespace circuit
