#pragma once
#include "common/script/variable_editing.h"
#include "common/script/variable_table.h"
#include "common/ui/variable_list.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {
class Prompts;
}

namespace circuit {

/// The electricity lab's variable editor ("变量编辑器"): every variable with its initial value,
/// description, origin and value type; add a user variable, delete or change any but the time
/// variable. Every command writes the table at once; closing needs no confirmation. Curve objects,
/// notes and programs that use a changed name keep using the old one.
class VariableEditorDialog : public QDialog {
    Q_OBJECT
public:
    VariableEditorDialog(script::VariableTable& variables, ui::Prompts& prompts, QWidget* parent = nullptr);

    QTableWidget* variable_list() const { return list_; }
    /// Selects the row of variable `index`, as a click on it does.
    void select_variable(int index);

private:
    void fill_list();
    void row_selected();
    void add();
    void remove();
    void modify();
    int selected_variable() const;
    void refuse(const script::VariableEditResult& result);

    script::VariableTable& variables_;
    ui::Prompts& prompts_;
    QTableWidget* list_ = nullptr;
    ui::VariableBoxes boxes_;
    QPushButton* modify_ = nullptr;
};

} // namespace circuit
