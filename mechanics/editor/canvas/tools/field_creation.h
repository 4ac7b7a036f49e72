#pragma once
// The creation of an object that has a display entry: point charges, field areas, centres, media,
// springs, tracks, strings, rods, nails and pulleys. The new row takes the next slot with its default
// name and a display entry, the kind's dialog opens on it, and a cancelled dialog leaves no trace but
// the advanced name counter.

#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/tools/tool.h"

#include <type_traits>

namespace mechanics {

template <class Row>
bool creation_confirmed(const Row& row) {
    if constexpr (std::is_same_v<Row, Nail> || std::is_same_v<Row, Pulley>) {
        return row.used != 0;
    } else {
        return !row.name.empty();
    }
}

/// Makes `row` (its position already set) the new object of `code` in `table`. A full table is
/// refused with the kind's message and leaves the tool armed; otherwise the tool is done, before the
/// dialog when `finish_first`, after it otherwise. True when the dialog opened.
template <class Row>
bool create_with_entry(ToolContext& context, std::vector<Row>& table, KindCode code, Row row,
                       bool finish_first = false) {
    EditorHost& host = context.host();
    Experiment& e = context.experiment();
    const KindInfo& kind = kind_info(code);
    const int slot = static_cast<int>(table.size());
    if (slot >= kind.creation_limit) {
        show_tip(host, kind.full_message);
        return false;
    }
    if (code == KindCode::e_field && e.display_entries.size() > 998) {
        show_tip(host, too_many_objects_message);
        return false;
    }
    row.name = next_default_name(e.name_counters.*kind.name_counter, kind.word,
                                 [&](const std::string& name) { return name_on_display(e, name); });
    const std::string default_name = row.name;
    table.push_back(std::move(row));
    e.display_entries.push_back(make_display_entry(code, default_name));
    clear_prompt(host);
    if (finish_first) context.finish();

    const auto rows = run_create_dialog(context, code, slot);
    const bool kept = slot < static_cast<int>(table.size()) && creation_confirmed(table[std::size_t(slot)]);
    if (kept) {
        add_object_variables(host, code, table[std::size_t(slot)].name, rows.value_or(std::vector<ui::VariableRow>{}));
    } else {
        if (slot < static_cast<int>(table.size())) table.erase(table.begin() + slot);
        remove_display_entry(e, default_name);
    }
    if (!finish_first) context.finish();
    context.rebuild();
    return true;
}

} // namespace mechanics
