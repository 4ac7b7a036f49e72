/*
 * Copies one object out of the experiment by value and leaves the experiment unchanged. The kind
 * chooses the table, a bounds check turns the slot into a row pointer, and the row goes into the
 * variant, with its display entry for kinds that draw through one. A null row becomes nullopt,
 * which differs from a clipboard whose object is monostate: that one still carries a kind and a
 * slot.
 */
#include "mechanics/model/object_clipboard.h"

namespace mechanics {

namespace {

// Points into the table itself, so the result holds only until the table changes. With three rows,
// slots 0 to 2 give a row, while -1 and 3 give null.
template <class Row>
const Row* row_at(const std::vector<Row>& table, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(slot)];
}

/// A clipboard holding `row` and, when the kind draws through one, the display entry by its name.
template <class Row>
std::optional<ObjectClipboard> clip(const Experiment& experiment, KindCode kind, int slot, const Row* row,
                                    bool with_display_entry) {
    if (row == nullptr) return std::nullopt;
    ObjectClipboard clipboard{kind, slot, *row, std::nullopt};
    if (with_display_entry) {
        // The entry is matched by the row's name, not by slot. A name without an entry still gives
        // a clipboard, just with no display entry.
        const int entry = find_display_entry(experiment.display_entries, row->name);
        if (entry >= 0) clipboard.display_entry = experiment.display_entries[static_cast<std::size_t>(entry)];
    }
    return clipboard;
}

} // namespace

std::optional<ObjectClipboard> copy_object(const Experiment& experiment, KindCode kind, int slot) {
    const FieldTables& fields = experiment.fields;
    switch (kind) {
    case KindCode::function_graph: return std::nullopt;
    case KindCode::body: return clip(experiment, kind, slot, row_at(experiment.bodies, slot), false);
    case KindCode::point_charge: return clip(experiment, kind, slot, row_at(fields.point_charges, slot), true);
    case KindCode::e_field: return clip(experiment, kind, slot, row_at(fields.e_fields, slot), true);
    case KindCode::b_field: return clip(experiment, kind, slot, row_at(fields.b_fields, slot), true);
    case KindCode::gravity_centre: return clip(experiment, kind, slot, row_at(fields.gravity_centres, slot), true);
    case KindCode::damping_medium: return clip(experiment, kind, slot, row_at(fields.damping_media, slot), true);
    case KindCode::straight_track: return clip(experiment, kind, slot, row_at(fields.straight_tracks, slot), true);
    case KindCode::arc_track: return clip(experiment, kind, slot, row_at(fields.arc_tracks, slot), true);
    case KindCode::nail: return clip(experiment, kind, slot, row_at(experiment.nails, slot), true);
    case KindCode::pulley: return clip(experiment, kind, slot, row_at(experiment.pulleys, slot), true);
    case KindCode::aux_point: return clip(experiment, kind, slot, row_at(experiment.aux_points, slot), false);
    case KindCode::line_note: return clip(experiment, kind, slot, row_at(experiment.line_notes, slot), false);
    case KindCode::paragraph_note: return clip(experiment, kind, slot, row_at(experiment.paragraph_notes, slot), false);
    // Kinds without a case still give a clipboard, with the code and slot but no object.
    // `KindCode::none` lands here too, and the result then reports itself empty.
    default: return ObjectClipboard{kind, slot, std::monostate{}, std::nullopt};
    }
}

} // namespace mechanics
