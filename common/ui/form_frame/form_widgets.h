#pragma once
#include "common/ui/form_frame/form_description.h"

#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QWidget;

namespace ui {

/// A row's widgets as the dialog keeps them: the parts hidden and disabled together, the control
/// that takes the focus, and how the draft is shown in it.
struct FormBinding {
    const Row* row = nullptr;
    std::vector<QWidget*> parts;
    QWidget* control = nullptr;
    std::function<void(const Draft&)> show;
};

/// Builds the widgets of groups and rows. `changed` receives every value the user gives a row.
class FormWidgets {
public:
    using Changed = std::function<void(const Row&, const Draft::Value&)>;
    using Variables = std::function<std::vector<VariableRow>(const Draft&)>;

    FormWidgets(FormEditor& editor, Changed changed, Variables variables);

    /// The widget of `group`'s rows; a titled group is not framed here (the caller frames it).
    QWidget* build(const Group& group, QWidget* parent);
    std::vector<std::unique_ptr<FormBinding>> take_bindings() { return std::move(bindings_); }

private:
    void add_row(const Row& row, QWidget* parent, QGridLayout* grid, int line);
    void add_across(const Row& row, QWidget* parent, QHBoxLayout* line);
    QWidget* make_control(const Row& row, QWidget* parent, FormBinding& binding);

    FormEditor& editor_;
    Changed changed_;
    Variables variables_;
    std::vector<std::unique_ptr<FormBinding>> bindings_;
    /// The colour last chosen through any swatch of the dialog.
    std::shared_ptr<base::Colour> last_colour_;
};

} // namespace ui
