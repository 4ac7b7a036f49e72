/*
 * Builds a two-field form whose outcome travels through the ordinary QDialog result, while the
 * typed texts stay in the line edits and are converted to UTF-8 when asked for.
 */
#include "circuit/dialogs/variable_editor/variable_definition_dialog.h"

#include "common/ui/qt_conversions.h"
#include "common/ui/variable_list.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace circuit {

VariableDefinitionDialog::VariableDefinitionDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("定义变量"));
    name_ = ui::named_line_edit("name", this);
    description_ = ui::named_line_edit("description", this);
    name_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 30);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("变量名称："), name_);
    fields->addRow(QStringLiteral("变量说明："), description_);

    // Being the default button, it is also what Enter in either text field presses.
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = ui::command_button(QStringLiteral("取消"), "cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the box at the time of the call, so text typed before "取消" is still returned; the dialog's
// result alone tells the two endings apart.
std::string VariableDefinitionDialog::name() const { return ui::to_utf8(name_->text()); }

std::string VariableDefinitionDialog::description() const { return ui::to_utf8(description_->text()); }

} // namespace circuit
