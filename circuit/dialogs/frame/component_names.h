#pragma once
#include "circuit/model/experiment.h"

#include "common/script/variable_table.h"
#include "common/ui/form_frame/checks.h"

#include <string>
#include <string_view>

namespace circuit {

inline constexpr std::string_view name_taken_message = "对象名称已存在！";
/// An empty name would match every variable without a binding, and a blank cuts a binding short.
inline constexpr std::string_view name_missing_message = "请输入名称";

/// True when a component other than the one in slot `slot` of `table` bears `name`. The six
/// component tables are scanned in the order of the lab (two-terminal components, double-throw
/// switches, relays, rheostats, voltmeters, ammeters); names compare byte for byte.
bool name_used_by_other(const Experiment& experiment, std::string_view name, Table table, int slot);

/// True for a name a component may bear: not empty and without a blank, since a variable's
/// binding is the component's name, a blank and a quantity word.
bool is_usable_name(std::string_view name);

/// Carries a change of name into the variable table: a binding or description that begins with
/// `old_name` and a blank, and a name that begins with `old_name` and ".", get `new_name` in place
/// of that beginning. Values and every other field stay.
void rename_object_variables(script::VariableTable& variables, std::string_view old_name, std::string_view new_name);

/// The name step of a component dialog's OK on the text field `field`: "请输入名称" for an empty
/// name or one with a blank, then "对象名称已存在！" for another component's name.
ui::Check name_check(const Experiment& experiment, Table table, int slot, std::string field = "name");

} // namespace circuit
