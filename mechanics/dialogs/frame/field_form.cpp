/*
 * Builds the common frame of the field dialogs and ties it to two records of one object: its row
 * in a field table and its display entry. The two are linked by name alone, so a rename has to
 * reach both. The frame's closures keep the name the object had at opening and use it to find the
 * entry when the form loads or stores. A kind's dialog then wraps load and store and places the
 * name checks among its own.
 */
#include "mechanics/dialogs/frame/field_form.h"

#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/model/kinds.h"

#include <stdexcept>

namespace mechanics {

namespace {

// The row types differ but each has a name, hence the template. A negative slot becomes a huge
// index in the cast, so at() throws for it as for one past the end.
template <class Row>
std::string& name_in(std::vector<Row>& rows, int slot) {
    return rows.at(static_cast<std::size_t>(slot)).name;
}

} // namespace

// The reference leads into the table itself: the frame reads, overwrites and clears names through
// it. Do not keep it while rows may be added. A further field kind needs its case here, or its
// dialog throws as it is built.
std::string& field_row_name(FieldTables& f, KindCode kind, int slot) {
    switch (kind) {
    case KindCode::point_charge: return name_in(f.point_charges, slot);
    case KindCode::e_field: return name_in(f.e_fields, slot);
    case KindCode::b_field: return name_in(f.b_fields, slot);
    case KindCode::gravity_centre: return name_in(f.gravity_centres, slot);
    case KindCode::damping_medium: return name_in(f.damping_media, slot);
    case KindCode::hanging_spring: return name_in(f.hanging_springs, slot);
    case KindCode::connecting_spring: return name_in(f.connecting_springs, slot);
    case KindCode::straight_track: return name_in(f.straight_tracks, slot);
    case KindCode::arc_track: return name_in(f.arc_tracks, slot);
    case KindCode::hanging_string: return name_in(f.hanging_strings, slot);
    case KindCode::connecting_string: return name_in(f.connecting_strings, slot);
    case KindCode::hanging_rod: return name_in(f.hanging_rods, slot);
    case KindCode::connecting_rod: return name_in(f.connecting_rods, slot);
    default: throw std::logic_error("not a field kind");
    }
}

// The pointer leads into the entry vector and is lost when that grows, so callers look it up anew
// for each use.
DisplayEntry* object_entry(Experiment& e, const std::string& name) {
    const int index = find_display_entry(e.display_entries, name);
    return index < 0 ? nullptr : &e.display_entries[static_cast<std::size_t>(index)];
}

// The own name is copied from the row now, while it is still the one the dialog opened with.
void add_name_checks(ui::FormDescription& form, Experiment& e, KindCode kind, int slot, ui::FormMode mode,
                     std::string empty_message) {
    form.add_check(name_given(std::move(empty_message)));
    form.add_check(name_free_among_entries(e.display_entries, field_row_name(e.fields, kind, slot), mode));
}

ui::FormDescription field_kind_form(Experiment& e, KindCode kind, int slot, ui::FormMode mode, FieldFormText text) {
    ui::FormDescription form;
    form.caption = text.caption;
    form.add_page(physical_page).add_text("name", text.name_label);
    form.add_page(appearance_page);
    // The description column is wider than the 80 px of old, for "电场方向(度)" in the lab's font.
    form.add_variable_page(text.variables_page, 100);
    add_help_page(form, text.help_lines, text.formula);
    add_enable_visible(form);

    const bool inverted = text.inverted_size;
    // This has to be a copy: the store overwrites the row's name, and the old one is needed to
    // find the display entry.
    const std::string own_name = field_row_name(e.fields, kind, slot);
    // A new object's entry is the last one; an earlier entry may bear the same default name.
    const auto own_entry = [&e, own_name, mode]() -> DisplayEntry* {
        // The name test guards against a new object without an entry, where the last entry belongs
        // to something else; the lookup by name then decides.
        if (mode == ui::FormMode::create && !e.display_entries.empty() && e.display_entries.back().name == own_name)
            return &e.display_entries.back();
        return object_entry(e, own_name);
    };
    form.load = [kind, own_name, own_entry, inverted] {
        ui::Draft draft;
        draft.set_text("name", own_name);
        const DisplayEntry* entry = own_entry();
        load_appearance(draft, entry ? *entry : make_display_entry(kind, own_name), inverted);
        return draft;
    };
    // On creation the entry is renamed through its pointer, because a rename by name could hit an
    // earlier object with the same default name. On an edit the entry is renamed by its old name
    // and then found under the typed one.
    form.store = [&e, kind, slot, own_name, own_entry, mode, inverted](const ui::Draft& draft) {
        const std::string& typed = draft.text("name");
        DisplayEntry* entry = mode == ui::FormMode::create ? own_entry() : nullptr;
        if (entry != nullptr) {
            entry->name = typed;
        } else {
            rename_display_entry(e.display_entries, own_name, typed);
            entry = object_entry(e, typed);
        }
        field_row_name(e.fields, kind, slot) = typed;
        if (entry != nullptr) store_appearance(*entry, draft, inverted);
    };
    // The rows are built from the name in the draft, so they show the name as typed before it is
    // stored.
    form.variable_rows = [kind](const ui::Draft& draft) { return kind_variable_rows(kind, draft.text("name")); };
    if (mode == ui::FormMode::create)
        form.on_cancel = [&e, kind, slot] { field_row_name(e.fields, kind, slot).clear(); };
    return form;
}

} // namespace mechanics
