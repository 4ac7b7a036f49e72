/*
 * Checks and carries out the adding, changing and deleting of variables for both lab dialects.
 * Each operation finishes its checks before it touches the table, so a refused edit leaves the
 * table as it was. A refusal carries the message to show and the field to return to; a successful
 * change or deletion carries the variable's former name. The dialect decides how the time variable
 * is recognized, which checks run in which order, and how values are stored.
 */
#include "common/script/variable_editing.h"

#include "common/base/number_text.h"

namespace script {

namespace {

constexpr std::string_view ask_name = "请输入名称";
constexpr std::string_view bad_value = "输入的值有误,请检查";
constexpr std::string_view name_taken = "已经有此名称的变量,请用另外一个名称";
constexpr std::string_view table_full = "变量数量溢出。";

VariableEditResult refuse(std::string_view message, VariableField focus) {
    return {false, std::string(message), focus, {}};
}

/// The circuit lab marks the time variable by its origin, the mechanics lab by its place.
bool is_time_variable(const VariableTable& variables, int index, Dialect dialect) {
    return dialect == Dialect::circuit ? variables[index].type == 0 : index == 0;
}

/// Another record than `index` already has `name`. Every record counts, also those a search by
/// name would not reach, so a rename never makes two records share a name.
bool name_used_by_other(const VariableTable& variables, std::string_view name, int index) {
    // The record's own index is left out, so saving a variable under its unchanged name is no
    // clash.
    for (int i = 0; i < variables.count(); ++i)
        if (i != index && variables[i].name == name) return true;
    return false;
}

} // namespace

VariableEditResult add_user_variable(VariableTable& variables, const VariableDraft& draft, Dialect dialect) {
    if (draft.name.empty()) return refuse(ask_name, VariableField::name);
    if (!base::parse_number(draft.initial_value)) return refuse(bad_value, VariableField::value);
    if (variables.find_variable(draft.name) >= 0) return refuse(name_taken, VariableField::name);
    if (variables.full()) return refuse(table_full, VariableField::name);

    Variable variable;
    // In the circuit lab type 0 marks the time variable, so a new one gets 2 and stays editable.
    // In mechanics the place decides, and type 0 has no such effect.
    variable.type = dialect == Dialect::circuit ? 2 : 0;
    variable.name = draft.name;
    variable.initial_value = draft.initial_value;
    variable.value = draft.initial_value;
    // The mechanics editor has no description box for a new variable.
    if (dialect == Dialect::circuit) variable.description = draft.description;
    variables.append(std::move(variable));
    return {true, {}, VariableField::none, {}};
}

VariableEditResult modify_variable(VariableTable& variables, int index, const VariableDraft& draft, Dialect dialect) {
    if (index < 0 || index >= variables.count()) return {};
    if (dialect == Dialect::mechanics) {
        if (index == 0) return {};
        if (draft.name.empty()) return refuse(ask_name, VariableField::name);
        if (draft.initial_value.empty()) return refuse("请输入值", VariableField::value);
        // Checked as "添加" does: a value that is no number would fail every reader after it.
        if (!base::parse_number(draft.initial_value)) return refuse(bad_value, VariableField::value);
        if (name_used_by_other(variables, draft.name, index)) return refuse(name_taken, VariableField::name);
    } else {
        if (is_time_variable(variables, index, dialect))
            return refuse("此变量是系统变量，不能修改！", VariableField::none);
        if (draft.name.empty()) return refuse(ask_name, VariableField::name);
        // The search runs only when the name changes. If two circuit records already share a name,
        // the value of either can still be edited under that name, while mechanics would refuse
        // it.
        if (draft.name != variables[index].name && name_used_by_other(variables, draft.name, index))
            return refuse("此变量名已使用，请更名！", VariableField::name);
        if (!base::parse_number(draft.initial_value)) return refuse("请输入实数！", VariableField::value);
    }

    // The old name is copied here because the assignment to the record below overwrites it.
    VariableEditResult result{true, {}, VariableField::none, variables[index].name};
    Variable& variable = variables.edit(index);
    variable.name = draft.name;
    variable.description = draft.description;
    if (dialect == Dialect::mechanics) {
        variable.initial_value = draft.initial_value;
        variable.value = draft.initial_value;
    } else {
        // The circuit lab stores the number as format_number writes it, not as typed, and leaves
        // the current value alone, while mechanics resets both to the typed text. The parse result
        // can be dereferenced because the circuit branch above has already refused text that is no
        // number.
        variable.initial_value = base::format_number(*base::parse_number(draft.initial_value));
    }
    return result;
}

VariableEditResult delete_variable_checked(VariableTable& variables, int index, Dialect dialect) {
    if (index < 0 || index >= variables.count()) return {};
    if (is_time_variable(variables, index, dialect)) {
        if (dialect == Dialect::circuit) return refuse("此变量是系统变量，不能删除！", VariableField::none);
        return {};
    }
    // The name has to be taken before the deletion, after which this index no longer stands for
    // the same record.
    VariableEditResult result{true, {}, VariableField::none, variables[index].name};
    variables.delete_variable(index);
    return result;
}

// Applies the same index and time variable tests as modify_variable, so a caller can ask before
// offering the edit; the draft itself is still checked there.
bool can_modify_variable(const VariableTable& variables, int index, Dialect dialect) {
    return index >= 0 && index < variables.count() && !is_time_variable(variables, index, dialect);
}

} // namespace script
