#pragma once
#include "common/ui/variable_list.h"
#include "mechanics/model/experiment.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace ui {
class Prompts;
}

namespace mechanics {

/// The mechanics lab's variable editor ("变量编辑器"): every variable in a list; add a user variable
/// with an initial value, delete one, or change the name, initial value and description of one.
/// Every command writes the experiment at once; there is nothing to cancel. The time variable
/// can be neither deleted nor changed. A deleted variable takes the measurements that feed it with
/// it; a renamed one is followed by its measurements and the auxiliary points bound to it, while
/// programs, notes and function graphs keep the name they were written with.
class VariableEditorDialog : public QDialog {
    Q_OBJECT
public:
    VariableEditorDialog(Experiment& experiment, ui::Prompts& prompts, QWidget* parent = nullptr);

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

    Experiment& experiment_;
    ui::Prompts& prompts_;
    QTableWidget* list_ = nullptr;
    QLineEdit* new_name_ = nullptr;
    QLineEdit* new_value_ = nullptr;
    ui::VariableBoxes boxes_;
    QPushButton* modify_ = nullptr;
};

} // namespace mechanics
