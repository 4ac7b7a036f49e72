/*
 * Decides whether a selection still names a live object and removes that object from its table.
 * Deletion starts with the existence check, asks its question where the kind has one, marks the
 * row free or clears its name, and then compacts the table. Bodies take their own path, because
 * other conditions can forbid their removal. Compaction can move later rows into other slots, so
 * slots and indices held from before a deletion must not be used afterwards.
 */
#include "mechanics/editor/canvas/deletion.h"

#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/object_variables.h"
#include "mechanics/model/body_deletion.h"
#include "mechanics/model/table_upkeep.h"
#include "mechanics/script/line_note_programs.h"

namespace mechanics {

namespace {

// Treats the used rows as an unbroken run from the front, which the compaction after a deletion
// keeps true. A negative slot holds nothing.
template <class Row>
bool in_use(const std::vector<Row>& rows, int slot, int capacity) {
    return slot >= 0 && slot < rows_in_use(rows, capacity);
}

/// Calls `visit` with the field-kind table of `kind`; false for a code that is no field kind.
template <class Tables, class Visit>
bool with_field_table(Tables& f, KindCode kind, Visit visit) {
    // Every table has its own row type, so the visitor must be generic. Tables is deduced as const
    // or not, which lets the same switch serve both the existence check and the deletion.
    switch (kind) {
    case KindCode::point_charge: visit(f.point_charges); return true;
    case KindCode::e_field: visit(f.e_fields); return true;
    case KindCode::b_field: visit(f.b_fields); return true;
    case KindCode::gravity_centre: visit(f.gravity_centres); return true;
    case KindCode::damping_medium: visit(f.damping_media); return true;
    case KindCode::hanging_spring: visit(f.hanging_springs); return true;
    case KindCode::connecting_spring: visit(f.connecting_springs); return true;
    case KindCode::straight_track: visit(f.straight_tracks); return true;
    case KindCode::arc_track: visit(f.arc_tracks); return true;
    case KindCode::hanging_string: visit(f.hanging_strings); return true;
    case KindCode::connecting_string: visit(f.connecting_strings); return true;
    case KindCode::hanging_rod: visit(f.hanging_rods); return true;
    case KindCode::connecting_rod: visit(f.connecting_rods); return true;
    default: return false;
    }
}

bool confirmed(EditorHost& host, KindCode kind, bool ask) {
    const std::string_view question = kind_info(kind).delete_question;
    // The prompt comes last: nothing is shown when asking is off or the kind has no question, and
    // both cases count as agreement.
    return !ask || question.empty() || host.prompts().ask_ok_cancel(host.dialog_parent(), ui::to_qstring(question));
}

/// The variables, the display entry and the name of an object that has a display entry.
void remove_named(Experiment& e, std::string& name, KindCode kind) {
    // The name is cleared last because the variables and the display entry are found by it, and
    // the parameter refers to the row's own string. Clearing it first would make both lookups run
    // with an empty name.
    delete_object_variables(e, name, kind);
    remove_display_entry(e, name);
    name.clear();
}

// The check runs before the question and also when ask is false, so Cut cannot remove a body that
// may not be deleted. A refusal without a message text is silent.
bool delete_body(EditorHost& host, int slot, bool ask) {
    Experiment& e = host.experiment();
    const BodyDeletion check = check_body_deletion(e, slot);
    if (check != BodyDeletion::allowed) {
        if (const auto message = body_deletion_message(check); !message.empty()) show_tip(host, message);
        return false;
    }
    if (ask && !host.prompts().ask_ok_cancel(host.dialog_parent(), ui::to_qstring(delete_body_question))) return false;
    delete_moving_object(e, slot);
    return true;
}

} // namespace

// For the table kinds this is the bounds check that later indexing by slot relies on.
bool selection_exists(const Experiment& e, const Selection& s) {
    const int slot = s.slot;
    switch (s.kind) {
    case KindCode::none: return false;
    case KindCode::origin_cross: return true;
    case KindCode::body: return slot >= 0 && slot < bodies_in_use(e);
    case KindCode::nail: return in_use(e.nails, slot, nail_capacity);
    case KindCode::pulley: return in_use(e.pulleys, slot, pulley_capacity);
    // A vector tip has no row of its own; it shares the slot of its auxiliary point.
    case KindCode::aux_point:
    case KindCode::aux_vector_tip: return in_use(e.aux_points, slot, aux_point_capacity);
    case KindCode::line_note: return in_use(e.line_notes, slot, line_note_capacity);
    case KindCode::paragraph_note: return in_use(e.paragraph_notes, slot, paragraph_note_capacity);
    case KindCode::object_measure: return in_use(e.measurements, slot, measurement_capacity);
    case KindCode::function_graph:
        // Graphs are judged by their own row instead of a count of used rows, so the slot must lie
        // inside the vector before the row is read.
        return slot >= 0 && slot < static_cast<int>(e.function_graphs.size()) &&
               !is_free_slot(e.function_graphs[static_cast<std::size_t>(slot)]);
    default: {
        bool exists = false;
        // For a code that is no field kind the visitor does not run, and the answer stays false.
        with_field_table(e.fields, s.kind, [&](const auto& rows) { exists = in_use(rows, slot, field_kind_capacity); });
        return exists;
    }
    }
}

bool delete_object(EditorHost& host, const Selection& s, bool ask) {
    Experiment& e = host.experiment();
    if (!selection_exists(e, s)) return false; // a slot that no longer holds the object removes nothing
    const auto index = static_cast<std::size_t>(s.slot);
    switch (s.kind) {
    case KindCode::body: return delete_body(host, s.slot, ask);
    case KindCode::nail:
        // Asking comes before the first change, so a cancelled deletion leaves the table as it
        // was.
        if (!confirmed(host, s.kind, ask)) return false;
        // Name clean-up must precede compaction, since afterwards the index may refer to the next
        // nail.
        remove_named(e, e.nails[index].name, s.kind);
        e.nails[index].used = 0;
        compact_nails(e);
        return true;
    case KindCode::pulley:
        if (!confirmed(host, s.kind, ask)) return false;
        remove_named(e, e.pulleys[index].name, s.kind);
        e.pulleys[index].used = 0;
        compact_pulleys(e);
        return true;
    // From here to the paragraph notes the kinds are removed without a question, whatever ask
    // says.
    case KindCode::aux_point:
        e.aux_points[index].kind = 0;
        compact_aux_points(e);
        purge_measures(e);
        return true;
    case KindCode::line_note:
        // Called while the slot still refers to this note; after compaction it could mean another
        // one.
        line_note_deleted(e, s.slot);
        e.line_notes[index].text.clear();
        e.line_notes[index].look = LineNoteLook::free;
        compact_line_notes(e);
        return true;
    case KindCode::object_measure:
        e.measurements[index].kind = MeasurementKind::free;
        purge_measures(e);
        return true;
    case KindCode::function_graph:
        e.function_graphs[index].kind = 0;
        compact_function_graphs(e);
        // The bitmaps are reset after compaction, so the renderer works from the graphs in their
        // final slots.
        host.renderer().reset_graph_bitmaps(e);
        return true;
    case KindCode::paragraph_note:
        e.paragraph_notes[index].kind = 0;
        compact_paragraph_notes(e);
        return true;
    default: break;
    }
    // What remains should be a field kind, recognised by its table capacity. find_kind goes first
    // so that kind_info is asked about known kinds only.
    if (!find_kind(s.kind) || kind_info(s.kind).capacity != field_kind_capacity) return false;
    if (!confirmed(host, s.kind, ask)) return false;
    with_field_table(e.fields, s.kind, [&](auto& rows) { remove_named(e, rows[index].name, s.kind); });
    compact_field_kind(e, s.kind);
    return true;
}

} // namespace mechanics
