/*
 * Keeps component names distinct and carries a new name into the variable table, whose entries are
 * tied to a component by the text they begin with. `name_check` reads the draft and the experiment
 * and changes neither; the renaming is a separate step for the time of storing. Distinct names
 * matter to that step, since two components of the same name would have their variables renamed
 * together.
 */
#include "circuit/dialogs/frame/component_names.h"

#include <algorithm>

namespace circuit {
namespace {

/// True when a record of `records`, other than the one at `skip`, is named `name`.
template <typename Record>
bool named_in(const std::vector<Record>& records, std::string_view name, int skip) {
    // A `skip` of -1 equals no index, so the whole table is compared.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (static_cast<int>(i) != skip && records[i].name == name) return true;
    return false;
}

bool starts_with_then(std::string_view text, std::string_view head, char then) {
    // The strict size test makes the read of the following character valid. That character keeps
    // "R1" from matching "R10.u", where a "0" follows instead of the dot.
    return text.size() > head.size() && text.substr(0, head.size()) == head && text[head.size()] == then;
}

void replace_head(std::string& text, std::size_t head_size, std::string_view new_head) {
    text.replace(0, head_size, new_head);
}

} // namespace

bool name_used_by_other(const Experiment& experiment, std::string_view name, Table table, int slot) {
    // A slot number counts within its own table, so the component's slot is left out there and
    // nowhere else; slot 2 of another table is still compared.
    const auto skip_in = [table, slot](Table t) { return t == table ? slot : -1; };
    return named_in(experiment.components, name, skip_in(Table::components)) ||
           named_in(experiment.double_throw_switches, name, skip_in(Table::double_throw_switches)) ||
           named_in(experiment.relays, name, skip_in(Table::relays)) ||
           named_in(experiment.rheostats, name, skip_in(Table::rheostats)) ||
           named_in(experiment.voltmeters, name, skip_in(Table::voltmeters)) ||
           named_in(experiment.ammeters, name, skip_in(Table::ammeters));
}

bool is_usable_name(std::string_view name) { return !name.empty() && name.find(' ') == std::string_view::npos; }

void rename_object_variables(script::VariableTable& variables, std::string_view old_name, std::string_view new_name) {
    if (old_name == new_name) return;
    for (int i = 0; i < variables.count(); ++i) {
        const script::Variable& variable = variables[i];
        // All three tests are made before the first replacement, so `edit` is called just for
        // entries that change.
        const bool binding = starts_with_then(variable.object_name, old_name, ' ');
        const bool name = starts_with_then(variable.name, old_name, '.');
        const bool description = starts_with_then(variable.description, old_name, ' ');
        if (!binding && !name && !description) continue;
        script::Variable& changed = variables.edit(i);
        // Replaces the old name's length and leaves the separator: from "R1" to "R25", "R1.u"
        // becomes "R25.u". Neither name may be a view into the strings rewritten here.
        if (binding) replace_head(changed.object_name, old_name.size(), new_name);
        if (name) replace_head(changed.name, old_name.size(), new_name);
        if (description) replace_head(changed.description, old_name.size(), new_name);
    }
}

ui::Check name_check(const Experiment& experiment, Table table, int slot, std::string field) {
    const std::string key = field;
    // The experiment is held by reference and must outlive the check; names are compared with its
    // state at the moment the check runs.
    return {std::move(field), {}, [&experiment, table, slot, key](ui::Draft& draft) {
                const std::string& name = draft.text(key);
                if (!is_usable_name(name))
                    return ui::Verdict::refuse(std::string(name_missing_message), ui::Presentation::plain);
                if (name_used_by_other(experiment, name, table, slot))
                    return ui::Verdict::refuse(std::string(name_taken_message), ui::Presentation::plain);
                return ui::Verdict::pass();
            }};
}

} // namespace circuit
