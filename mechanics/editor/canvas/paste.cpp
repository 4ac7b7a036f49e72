/*
 * Turns the clipboard's object into a new row of the experiment's tables. A visit on the stored
 * type picks the route: bodies have their own, charges, fields, tracks, nails and pulleys share
 * one that also adds a display entry, and points and notes are appended directly. Each route
 * checks the paste limit before it changes a table or draws a name. Bodies and the shared route
 * then run the object's dialog without a window, which needs the new row already in its slot, and
 * turn the rows it returns into variables.
 */
#include "mechanics/editor/canvas/paste.h"

#include "mechanics/dialogs/object_dialogs.h"
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/model/geometry.h"
#include "mechanics/model/table_upkeep.h"
#include "mechanics/script/line_note_programs.h"

#include <type_traits>

namespace mechanics {

namespace {

/// Shown when a pasted slider would rest on nothing a slider can rest on.
constexpr std::string_view slider_without_support = "滑块只能放在平板或斜面上。";

// True for row types with the four edge fields. The test goes by field names, so a new rectangular
// type is placed correctly by place() without being listed there.
template <class Row>
constexpr bool has_rectangle = requires(Row r) {
    r.left + r.bottom + r.right + r.top;
};

/// The shape keeps its size and the order of its corners, centred on `at`.
template <class Row>
void place(Row& row, Vec2 at) {
    if constexpr (std::is_same_v<Row, ArcTrack>) {
        row.centre_x = at.x;
        row.centre_y = at.y;
    } else if constexpr (std::is_same_v<Row, StraightTrack>) {
        // The differences keep their sign, which is what preserves the order of the ends. With x1
        // = 4, x2 = 10 and at.x = 20, w is -6, so x1 becomes 17 and x2 becomes 23. Both
        // differences must be taken before the first coordinate is overwritten.
        const double w = row.x1 - row.x2;
        const double h = row.y1 - row.y2;
        row.x1 = at.x + w / 2;
        row.y1 = at.y + h / 2;
        row.x2 = at.x - w / 2;
        row.y2 = at.y - h / 2;
        // Runs after both ends are set, since it works on the row's new coordinates.
        update_track_line(row);
    } else if constexpr (has_rectangle<Row>) {
        const double w = row.left - row.right;
        const double h = row.bottom - row.top;
        row.left = at.x + w / 2;
        row.bottom = at.y + h / 2;
        row.right = at.x - w / 2;
        row.top = at.y - h / 2;
    } else {
        row.x = at.x;
        row.y = at.y;
    }
}

// The first row with an empty name ends the search: rows from there on count as unused, and a name
// behind it is not seen.
template <class Row>
bool same_name_in(const std::vector<Row>& rows, const std::string& name) {
    for (const Row& row : rows) {
        if (row.name.empty()) break;
        if (row.name == name) return true;
    }
    return false;
}

/// The variables a dialog's OK hands back when it is run without its window.
std::optional<std::vector<ui::VariableRow>> submit_dialog(EditorHost& host, KindCode kind, int slot) {
    // The form describes the object in `slot`, so the row must be in its table before this is
    // called. Without a form there is nothing to submit, and the caller adds no variables.
    auto form = describe_object_dialog(host.experiment(), kind, slot, ui::FormMode::edit, host.dialog_services());
    if (!form) return std::nullopt;
    return submit_unseen(*form, host.prompts());
}

// Pastes a row that has a display entry. The row and its entry take the same new name, and the
// selection returned points at the row just appended. `row` is a copy, so the clipboard's object
// stays as it was and can be pasted again.
template <class Row>
std::optional<Selection> paste_with_entry(EditorHost& host, std::vector<Row>& table, KindCode code, Row row,
                                          const std::optional<DisplayEntry>& entry, Vec2 at) {
    Experiment& e = host.experiment();
    const KindInfo& kind = kind_info(code);
    const int slot = static_cast<int>(table.size());
    // Refusing here, ahead of the naming, leaves the name counter and the tables untouched by a
    // paste that fails.
    if (slot >= kind.paste_limit) {
        show_tip(host, kind.paste_full_message);
        return std::nullopt;
    }
    place(row, at);
    // A candidate name is rejected when the display list already has it. Nails and pulleys are
    // also compared with the names in their own table.
    row.name = next_default_name(e.name_counters.*kind.name_counter, kind.word, [&](const std::string& name) {
        if (name_on_display(e, name)) return true;
        if constexpr (std::is_same_v<Row, Nail> || std::is_same_v<Row, Pulley>) return same_name_in(table, name);
        return false;
    });
    // A clipboard without an entry gets a fresh one for the kind; a copied entry keeps its
    // settings and changes its name only.
    DisplayEntry pasted_entry = entry.value_or(make_display_entry(code, {}));
    pasted_entry.name = row.name;
    table.push_back(std::move(row));
    e.display_entries.push_back(std::move(pasted_entry));
    const auto rows = submit_dialog(host, code, slot);
    // The dialog's submission works on the experiment through the host, so the slot is checked
    // again and the name is read from the table; `row` has been moved from by now.
    if (rows && slot < static_cast<int>(table.size()))
        add_object_variables(host, code, table[std::size_t(slot)].name, *rows);
    return Selection{code, slot};
}

// Whether the slider's support slot holds a plank, or an incline that carries no other slider. A
// plank may carry several. `slot` is the slider's own place and is left out of the search, so it
// does not count as its own rival.
bool rests_on_free_support(const Experiment& e, const Body& slider, int slot) {
    const int bodies = bodies_in_use(e);
    const int support = slider.support_slot;
    if (support < 0 || support >= bodies) return false;
    const Body& under = e.bodies[static_cast<std::size_t>(support)];
    if (under.kind == BodyKind::plank) return true;
    if (under.kind != BodyKind::incline) return false;
    for (int i = 0; i < bodies; ++i) {
        const Body& other = e.bodies[static_cast<std::size_t>(i)];
        if (i != slot && other.kind == BodyKind::slider && other.support_slot == support) return false;
    }
    return true;
}

// Pastes a body into the first slot after those in use. Unlike the shared route it adds no display
// entry here, and a slider must pass the support check first.
std::optional<Selection> paste_body(EditorHost& host, Body body, Vec2 at) {
    Experiment& e = host.experiment();
    const KindInfo& kind = kind_info(KindCode::body);
    const int slot = bodies_in_use(e);
    if (slot >= kind.paste_limit) {
        show_tip(host, kind.paste_full_message);
        return std::nullopt;
    }
    if (body.kind == BodyKind::slider && !rests_on_free_support(e, body, slot)) {
        // Looks up the support again only to choose the message: an incline here means it is
        // already occupied, while a bad slot or another kind of body means there is nothing to
        // rest on.
        const Body* under = body.support_slot >= 0 && body.support_slot < slot
                                ? &e.bodies[static_cast<std::size_t>(body.support_slot)]
                                : nullptr;
        show_plain(host, under != nullptr && under->kind == BodyKind::incline ? one_slider_per_incline_message
                                                                              : slider_without_support);
        return std::nullopt;
    }
    // Both pairs of coordinates move to the paste point, so none of the copied object's position
    // remains.
    body.x0 = body.x = at.x;
    body.y0 = body.y = at.y;
    body.name = next_default_name(e.name_counters.body, body_word(body.kind), [&](const std::string& name) {
        return body_name_taken(e, name, slot) || name_on_display(e, name);
    });
    // Cuts off the rows behind the last body in use; otherwise push_back would land beyond `slot`,
    // and the dialog and the selection would refer to the wrong row.
    e.bodies.resize(static_cast<std::size_t>(slot));
    e.bodies.push_back(std::move(body));
    const auto rows = submit_dialog(host, KindCode::body, slot);
    if (rows && slot < bodies_in_use(e))
        add_object_variables(host, KindCode::body, e.bodies[static_cast<std::size_t>(slot)].name, *rows);
    // Comes last, when the new body is in the table and its dialog has been applied.
    update_link_lengths(e);
    return Selection{KindCode::body, slot};
}

// The first unused slot, or nothing after telling the user that the kind is full. It reserves
// nothing: the caller trims the table to this size and appends.
template <class Row>
std::optional<int> free_slot(EditorHost& host, const std::vector<Row>& rows, KindCode code) {
    const KindInfo& kind = kind_info(code);
    const int slot = rows_in_use(rows, kind.capacity);
    if (slot >= kind.paste_limit) {
        show_tip(host, kind.paste_full_message);
        return std::nullopt;
    }
    return slot;
}

} // namespace

// Keep this list in step with the branches of paste_object(): a kind allowed here needs a branch
// that can paste it.
bool clipboard_holds(KindCode kind) {
    switch (kind) {
    case KindCode::body:
    case KindCode::point_charge:
    case KindCode::e_field:
    case KindCode::b_field:
    case KindCode::gravity_centre:
    case KindCode::damping_medium:
    case KindCode::straight_track:
    case KindCode::arc_track:
    case KindCode::nail:
    case KindCode::pulley:
    case KindCode::aux_point:
    case KindCode::line_note:
    case KindCode::paragraph_note: return true;
    default: return false;
    }
}

std::optional<Selection> paste_object(EditorHost& host, const ObjectClipboard& clipboard, PixelPoint at) {
    Experiment& e = host.experiment();
    // Objects are placed in world coordinates, while the two kinds of note below take the canvas
    // pixel `at` as it is.
    const Vec2 world = e.settings.canvas.to_world(at);
    FieldTables& f = e.fields;
    const KindCode code = clipboard.kind;
    const auto& entry = clipboard.display_entry;
    return std::visit(
        [&](const auto& object) -> std::optional<Selection> {
            using Row = std::decay_t<decltype(object)>;
            if constexpr (std::is_same_v<Row, Body>) {
                return paste_body(host, object, world);
            } else if constexpr (std::is_same_v<Row, PointCharge>) {
                return paste_with_entry(host, f.point_charges, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, EField>) {
                return paste_with_entry(host, f.e_fields, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, BField>) {
                return paste_with_entry(host, f.b_fields, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, GravityCentre>) {
                return paste_with_entry(host, f.gravity_centres, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, DampingMedium>) {
                return paste_with_entry(host, f.damping_media, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, StraightTrack>) {
                return paste_with_entry(host, f.straight_tracks, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, ArcTrack>) {
                return paste_with_entry(host, f.arc_tracks, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, Nail>) {
                return paste_with_entry(host, e.nails, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, Pulley>) {
                return paste_with_entry(host, e.pulleys, code, object, entry, world);
            } else if constexpr (std::is_same_v<Row, AuxPoint>) {
                const auto slot = free_slot(host, e.aux_points, code);
                if (!slot) return std::nullopt;
                // The branches edit a copy because the visitor sees the clipboard's object as
                // const.
                AuxPoint point = object;
                place(point, world);
                // The copy's name must not be taken by another point: its variables are found by it.
                point.name = next_default_name(e.name_counters.aux_point, "辅助点", [&](const std::string& name) {
                    return same_name_in(e.aux_points, name);
                });
                e.aux_points.resize(static_cast<std::size_t>(*slot));
                e.aux_points.push_back(std::move(point));
                return Selection{code, *slot};
            } else if constexpr (std::is_same_v<Row, LineNote>) {
                const auto slot = free_slot(host, e.line_notes, code);
                if (!slot) return std::nullopt;
                LineNote note = object;
                note.x = at.x;
                note.y = at.y;
                e.line_notes.resize(static_cast<std::size_t>(*slot));
                e.line_notes.push_back(std::move(note));
                // Called once the note is in the table, so that it sees the table with the new
                // note as the last row.
                line_note_pasted(e);
                return Selection{code, *slot};
            } else if constexpr (std::is_same_v<Row, ParagraphNote>) {
                const auto slot = free_slot(host, e.paragraph_notes, code);
                if (!slot) return std::nullopt;
                ParagraphNote note = object;
                note.x = at.x;
                note.y = at.y;
                // The copied name is dropped, so the new note starts without one.
                note.name.clear();
                e.paragraph_notes.resize(static_cast<std::size_t>(*slot));
                e.paragraph_notes.push_back(std::move(note));
                return Selection{code, *slot};
            } else {
                return std::nullopt;
            }
        },
        clipboard.object);
}

} // namespace mechanics
