#pragma once
#include "common/script/variable_editing.h"
#include "mechanics/model/experiment.h"

#include <QDialog>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {
class Prompts;
}

namespace mechanics {

/// What a deleted or renamed variable means for the records that name it: the measurements that
/// feed it and the auxiliary points whose coordinates follow it. The main window hands in the
/// scene's upkeep; each may be left empty.
struct VariableFollowUps {
    /// The measurements that feed variable `name` go, with whatever else they fed.
    std::function<void(Experiment&, const std::string& name)> deleted;
    /// Measurements and auxiliary points that named `old_name` name `new_name` from now on.
    std::function<void(Experiment&, const std::string& old_name, const std::string& new_name)> renamed;
};

/// The mechanics lab's variable editor ("变量编辑器"): every variable in a list; add a user variable
/// with an initial value, delete one, or change the name, initial value and description of one.
/// Every command writes the experiment at once; there is nothing to cancel. The time variable
/// can be neither deleted nor changed.
class VariableEditorDialog : public QDialog {
    Q_OBJECT
public:
    VariableEditorDialog(Experiment& experiment, ui::Prompts& prompts, VariableFollowUps follow_ups = {},
                         QWidget* parent = nullptr);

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
    QLineEdit* box(script::VariableField field) const;

    Experiment& experiment_;
    ui::Prompts& prompts_;
    VariableFollowUps follow_ups_;
    QTableWidget* list_ = nullptr;
    QLineEdit* new_name_ = nullptr;
    QLineEdit* new_value_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* value_ = nullptr;
    QLineEdit* description_ = nullptr;
    QPushButton* modify_ = nullptr;
};

} // namespace mechanics
