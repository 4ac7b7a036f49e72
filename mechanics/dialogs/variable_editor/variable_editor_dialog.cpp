/*
 * Turns each button press into one checked edit of the experiment's variable table. The
 * constructor lays out the widgets and connects them to private handlers. A handler reads the
 * boxes, calls a function of the script library and refreshes the list only if the result says the
 * edit was done. The selected row number doubles as the variable's index in the table. Deleting
 * and modifying then use the old name in the result to bring dependent objects into line.
 */
#include "mechanics/dialogs/variable_editor/variable_editor_dialog.h"

#include "common/script/variable_editing.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/variable_list.h"
#include "mechanics/model/body_deletion.h"
#include "mechanics/script/scene_access.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mechanics {

using script::VariableField;
using ui::command_button;
using ui::named_line_edit;

// The experiment and the prompts are held by reference, so both must outlive the dialog. The
// widget members are plain pointers that own nothing: each widget has a Qt parent and is deleted
// along with the dialog.
VariableEditorDialog::VariableEditorDialog(Experiment& experiment, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), experiment_(experiment), prompts_(prompts) {
    setWindowTitle(QStringLiteral("变量编辑器"));

    auto* top = new QWidget(this);
    new_name_ = named_line_edit("new_name", top);
    new_value_ = named_line_edit("new_value", top);
    // The kind list has only "数值" and stays hidden, as it always has.
    auto* kind = new QComboBox(top);
    kind->addItem(QStringLiteral("数值"));
    kind->hide();
    auto* add = command_button(QStringLiteral("添加"), "add", top);
    auto* remove = command_button(QStringLiteral("删除"), "delete", top);
    auto* top_row = new QHBoxLayout(top);
    top_row->setContentsMargins(0, 0, 0, 0);
    top_row->addWidget(new QLabel(QStringLiteral("变量名称："), top));
    top_row->addWidget(new_name_, 2);
    top_row->addWidget(new QLabel(QStringLiteral("初始值："), top));
    top_row->addWidget(new_value_, 1);
    top_row->addWidget(add);
    top_row->addWidget(remove);

    // Headings and widths pair by position with the four strings fill_list makes for a row, so a
    // column added, dropped or moved here needs the same change there.
    list_ = ui::variable_list(
        {QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("说明"), QStringLiteral("初始值")},
        {52, 150, 144, 53}, this);
    list_->setMinimumSize(420, 220);

    auto* bottom = new QWidget(this);
    boxes_ = ui::VariableBoxes::make(bottom);
    modify_ = command_button(QStringLiteral("修改"), "modify", bottom);
    auto* close = command_button(QStringLiteral("关闭"), "close", bottom);
    auto* fields = new QGridLayout(bottom);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("名称"), bottom), 0, 0);
    fields->addWidget(boxes_.name, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("初始值"), bottom), 0, 2);
    fields->addWidget(boxes_.value, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("说明"), bottom), 1, 0);
    // The description spans columns 1 to 3, under the name and value boxes, which leaves column 4
    // to the two buttons.
    fields->addWidget(boxes_.description, 1, 1, 1, 3);
    fields->addWidget(modify_, 0, 4);
    fields->addWidget(close, 1, 4);
    // Spare width goes to the name and value columns as 2 to 1, the same factors as in the top
    // row: 90 extra pixels become 60 and 30.
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 1);

    // Room for a whole value text with its exponent.
    const int value_width = fontMetrics().horizontalAdvance(QStringLiteral("-1.23456789012345E-300"));
    new_value_->setMinimumWidth(value_width);
    boxes_.value->setMinimumWidth(value_width);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(list_, 1);
    layout->addWidget(bottom);

    ui::on_row_chosen(list_, this, [this] { row_selected(); });
    connect(add, &QPushButton::clicked, this, &VariableEditorDialog::add);
    connect(remove, &QPushButton::clicked, this, &VariableEditorDialog::remove);
    connect(modify_, &QPushButton::clicked, this, &VariableEditorDialog::modify);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    fill_list();
    // Nothing is chosen yet. From here on row_selected decides whether the button is enabled.
    modify_->setEnabled(false);
}

void VariableEditorDialog::fill_list() {
    ui::fill_variable_list(*list_, experiment_.variables, [](int index, const script::Variable& v) {
        return QStringList{QString::number(index), ui::to_qstring(v.name), ui::to_qstring(v.description),
                           ui::to_qstring(v.initial_value)};
    });
}

int VariableEditorDialog::selected_variable() const { return ui::selected_row(*list_); }

void VariableEditorDialog::select_variable(int index) { list_->selectRow(index); }

// Brings the lower boxes and the modify button into line with the selected row. With no usable row
// the boxes keep their last text and just the button is disabled.
void VariableEditorDialog::row_selected() {
    const int index = selected_variable();
    if (index < 0 || index >= experiment_.variables.count()) {
        modify_->setEnabled(false);
        return;
    }
    boxes_.show(experiment_.variables[index]);
    modify_->setEnabled(script::can_modify_variable(experiment_.variables, index, script::Dialect::mechanics));
}

// The draft's description is left empty, since the top row has no box for it. On a refusal the
// list is not refilled, and the focus goes to the value box if the result names that field,
// otherwise to the name box.
void VariableEditorDialog::add() {
    const script::VariableDraft draft{ui::to_utf8(new_name_->text()), ui::to_utf8(new_value_->text()), {}};
    const script::VariableEditResult result =
        script::add_user_variable(experiment_.variables, draft, script::Dialect::mechanics);
    if (!result.done) {
        prompts_.message(this, ui::to_qstring(result.message));
        (result.focus == VariableField::value ? new_value_ : new_name_)->setFocus();
        return;
    }
    fill_list();
}

void VariableEditorDialog::remove() {
    const int index = selected_variable();
    const script::VariableEditResult result =
        script::delete_variable_checked(experiment_.variables, index, script::Dialect::mechanics);
    if (!result.done) return; // the time variable, or nothing selected
    // By now the variable is gone from the table, so its measurements can be found only through
    // the name saved in the result.
    delete_measures_of_variable(experiment_, result.old_name);
    fill_list();
    // The row now selected, if there is one, may stand for a different variable, so the boxes and
    // the button are set afresh.
    row_selected();
}

void VariableEditorDialog::modify() {
    const int index = selected_variable();
    const script::VariableDraft draft = boxes_.draft();
    const script::VariableEditResult result =
        script::modify_variable(experiment_.variables, index, draft, script::Dialect::mechanics);
    if (!result.done) {
        // A refusal without a message ends quietly. One with a message is shown, and the focus
        // moves to the box of the field it names, if there is one.
        if (result.message.empty()) return;
        prompts_.message(this, ui::to_qstring(result.message));
        if (QLineEdit* focus = boxes_.box(result.focus)) focus->setFocus();
        return;
    }
    // Both renames must come before the loop below, which matches measurements by the new name. If
    // v becomes u, a measurement still marked v would be skipped and keep its old caption and
    // value. With an unchanged name the loop still copies a new description or initial value.
    rename_variable_in_measures(experiment_, result.old_name, draft.name);
    rename_variable_in_aux_points(experiment_, result.old_name, draft.name);
    // Measurements keep their own copies of their variable's description and initial value.
    const int measurements = scene::in_use(experiment_.measurements);
    for (int r = 0; r < measurements; ++r) {
        Measurement& m = experiment_.measurements[static_cast<std::size_t>(r)];
        if (m.variable_name != draft.name) continue;
        m.caption = draft.description;
        m.value_text = draft.initial_value;
    }
    fill_list();
    // The edited row is selected again after the refill, so another change applies to the same
    // variable.
    select_variable(index);
}

} // namespace mechanics
