// The edit commands on the selection: copy, cut, paste, delete and properties.
#include "mechanics/dialogs/object_dialogs.h"
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/deletion.h"
#include "mechanics/editor/canvas/object_variables.h"
#include "mechanics/editor/canvas/paste.h"
#include "mechanics/editor/canvas/scene_editor.h"
#include "mechanics/model/table_upkeep.h"

namespace mechanics {

namespace {

bool is_link(KindCode kind) {
    switch (kind) {
    case KindCode::hanging_spring:
    case KindCode::connecting_spring:
    case KindCode::hanging_string:
    case KindCode::connecting_string:
    case KindCode::hanging_rod:
    case KindCode::connecting_rod: return true;
    default: return false;
    }
}

/// The name of the selected object, for the kinds whose variables follow a rename.
std::optional<std::string> renamed_name(const Experiment& e, const Selection& s) {
    // The slot is used without a check, so callers must first know that the selection exists. The
    // name is returned as a copy, which lets the old one outlive a later edit of the row.
    const auto index = static_cast<std::size_t>(s.slot);
    const FieldTables& f = e.fields;
    switch (s.kind) {
    case KindCode::body: return e.bodies[index].name;
    case KindCode::nail: return e.nails[index].name;
    case KindCode::pulley: return e.pulleys[index].name;
    case KindCode::point_charge: return f.point_charges[index].name;
    case KindCode::e_field: return f.e_fields[index].name;
    case KindCode::b_field: return f.b_fields[index].name;
    case KindCode::gravity_centre: return f.gravity_centres[index].name;
    case KindCode::damping_medium: return f.damping_media[index].name;
    case KindCode::hanging_spring: return f.hanging_springs[index].name;
    case KindCode::connecting_spring: return f.connecting_springs[index].name;
    case KindCode::straight_track: return f.straight_tracks[index].name;
    case KindCode::arc_track: return f.arc_tracks[index].name;
    case KindCode::hanging_string: return f.hanging_strings[index].name;
    case KindCode::connecting_string: return f.connecting_strings[index].name;
    case KindCode::hanging_rod: return f.hanging_rods[index].name;
    case KindCode::connecting_rod: return f.connecting_rods[index].name;
    default: return std::nullopt;
    }
}

bool has_dialog(KindCode kind) {
    return kind != KindCode::none && kind != KindCode::origin_cross && kind != KindCode::aux_vector_tip &&
           kind != KindCode::object_measure;
}

} // namespace

bool SceneEditor::selection_exists() const { return mechanics::selection_exists(host_.experiment(), selection_); }

bool SceneEditor::can_copy() const {
    const KindCode kind = selection_.kind;
    return kind != KindCode::none && !is_link(kind) && kind != KindCode::function_graph &&
           kind != KindCode::object_measure && selection_exists();
}

// Narrower than deleting: the clipboard must be able to hold the kind, or the cut object could not
// be pasted back.
bool SceneEditor::can_cut() const { return clipboard_holds(selection_.kind) && selection_exists(); }

bool SceneEditor::can_delete() const { return selection_.kind != KindCode::none && selection_exists(); }

bool SceneEditor::can_edit_properties() const { return has_dialog(selection_.kind) && selection_exists(); }

void SceneEditor::copy() {
    if (!can_copy()) return;
    // If nothing could be copied, the clipboard keeps its earlier content. The host is told after
    // the clipboard has changed, although the selection itself is the same.
    if (auto copied = copy_object(host_.experiment(), selection_.kind, selection_.slot)) {
        clipboard_ = std::move(*copied);
        host_.selection_changed();
    }
}

void SceneEditor::cut() {
    // Only what a Paste can make again is cut: anything else would just be lost.
    if (!can_cut()) return;
    // The copy has to come first, because deletion clears the row.
    copy();
    // Cutting does not ask, but a body can still be refused. The selection then stays, and the
    // clipboard already holds the copy.
    if (delete_object(host_, selection_, false)) select({});
    rebuild();
}

void SceneEditor::paste() {
    // Edits are refused while a run holds its snapshot, here as in deleting and in editing
    // properties.
    if (clipboard_.empty() || !host_.experiment_open() || host_.run_holds_snapshot()) return;
    if (auto pasted = paste_object(host_, clipboard_, last_point_)) {
        // The new object becomes the selection; if pasting gives nothing, the old selection stays.
        select(*pasted);
    }
    rebuild();
}

void SceneEditor::delete_selected() {
    if (!host_.experiment_open() || host_.run_holds_snapshot()) return;
    // The selection is dropped only after a real removal, because its slot may then hold another
    // object. A cancelled question keeps it.
    if (selection_exists() && delete_object(host_, selection_, true)) select({});
    rebuild();
}

void SceneEditor::edit_properties_of(Selection object, QWidget* parent) {
    // The guards come before the selection changes, so a refused call leaves the current one
    // alone.
    if (!host_.experiment_open() || host_.run_holds_snapshot()) return;
    select(object);
    edit_properties(parent);
}

void SceneEditor::edit_properties(QWidget* parent) {
    if (!can_edit_properties() || host_.run_holds_snapshot()) return;
    Experiment& e = host_.experiment();
    // The kind and slot are fixed here, and the old name is copied before the dialog opens, since
    // it could not be recovered after a rename.
    const Selection edited = selection_;
    const std::optional<std::string> old_name = renamed_name(e, edited);
    // The returned rows are not used, so the steps below also run after Cancel; the names are then
    // compared, and equal ones cause no rename.
    if (auto form = describe_object_dialog(e, edited.kind, edited.slot, ui::FormMode::edit, host_.dialog_services()))
        run_dialog(host_, std::move(*form), parent);
    if (old_name && selection_exists()) {
        const std::optional<std::string> new_name = renamed_name(e, edited);
        // Script variables are bound to their object by name, so without this step a rename would
        // leave them attached to the old one.
        if (new_name && *new_name != *old_name) rename_object_variables(e, *old_name, *new_name, edited.kind);
    }
    if (edited.kind == KindCode::function_graph && selection_exists())
        host_.renderer().redraw_graph_frame(e, edited.slot);
    // Strings and rods depend on where their bodies are, so their lengths are refreshed after a
    // body's properties were open.
    if (edited.kind == KindCode::body) update_link_lengths(e);
    // Drops a selection whose object is gone by now, before the scene is rebuilt.
    if (!selection_exists()) select({});
    rebuild();
}

} // namespace mechanics
