#pragma once
#include "common/script/dialect.h"
#include "common/script/variable_table.h"

#include <string>
#include <string_view>

namespace script {

/// What the user typed into a variable editor's boxes.
struct VariableDraft {
    std::string name;
    std::string initial_value;
    std::string description;
};

/// The box a refused edit sends the focus back to.
enum class VariableField { none, name, value, description };

/// The result of one editor command: done, or the message to show and the box to focus.
struct VariableEditResult {
    bool done = false;
    std::string message;
    VariableField focus = VariableField::none;
    /// Modify and delete: the variable's name before the change, for the lab's follow-ups (the
    /// mechanics lab renames or removes the measurement records that feed it).
    std::string old_name;
};

/// The variable editor's commands, without widgets, with each lab's checks, messages and order.
/// Every command writes the table at once; there is no draft of the table itself.

/// "添加": a user variable with the typed name and initial value (and, in the circuit lab, the
/// description); both values hold the text as typed.
VariableEditResult add_user_variable(VariableTable& variables, const VariableDraft& draft, Dialect dialect);

/// "修改" of variable `index`. The mechanics lab takes the initial value as typed and resets the
/// current value to it; the circuit lab stores the number's 15-digit text and keeps the value.
VariableEditResult modify_variable(VariableTable& variables, int index, const VariableDraft& draft, Dialect dialect);

/// "删除" of variable `index`. The time variable stays (mechanics: ignored; circuit: a message).
VariableEditResult delete_variable_checked(VariableTable& variables, int index, Dialect dialect);

/// Whether "修改" is offered for variable `index`: never for the time variable.
bool can_modify_variable(const VariableTable& variables, int index, Dialect dialect);

} // namespace script
