// The edit commands of the circuit editor: Delete, Properties, Turn, Repair, Copy, Cut, Paste and
// the wire commands, all on the selection the hit test left.
#include "circuit/editor/canvas/circuit_editor.h"

#include "circuit/dialogs/annotations/annotation_dialogs.h"
#include "circuit/dialogs/curves/curve_dialog.h"
#include "circuit/dialogs/frame/property_dialogs.h"
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/canvas/operating.h"
#include "circuit/editor/canvas/select_tool.h"
#include "circuit/editor/canvas/terminals.h"
#include "circuit/model/geometry.h"
#include "circuit/model/table_upkeep.h"
#include "circuit/render/curve_plots.h"
#include "circuit/script/curves/curve_recording.h"

#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/qt_conversions.h"

#include <QClipboard>
#include <QGuiApplication>

namespace circuit {
namespace {

// An index of -1 stands for no object. The sign is tested first, so the cast only sees values from
// 0 up; with 3 records, 0 to 2 pass.
bool in_table(std::size_t size, int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < size; }

QString clipboard_text() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr ? QString() : clipboard->text();
}

} // namespace

// Null both when no object is selected and when the kind is not in the kind table, so each caller
// has to test it.
const KindInfo* CircuitEditor::selected_info() const {
    if (!selection_.has_object()) return nullptr;
    return find_kind(selection_.kind);
}

bool CircuitEditor::can_copy() const { return selection_.kind != 0; }
bool CircuitEditor::can_cut() const { return selection_.kind != 0; }
// Reads the system clipboard afresh on every call, so text put there by another program counts at
// once.
bool CircuitEditor::can_paste() const { return is_object_text(clipboard_text().toStdString()); }
bool CircuitEditor::can_delete() const { return selection_.kind != 0 || selection_.wire_selected; }
bool CircuitEditor::can_edit_properties() const { return selection_.kind != 0; }
bool CircuitEditor::can_repair() const { return selection_.kind != 0; }

bool CircuitEditor::can_turn() const {
    const KindInfo* info = selected_info();
    if (info == nullptr || info->table != Table::components) return false;
    return info->turning == Turning::quarter_turns || info->turning == Turning::mirror;
}

// The owner is the part of a binding before its first blank: "R1 x" belongs to R1. A binding
// without a blank has an empty owner, so it is not taken for a named object's.
void CircuitEditor::remove_object_variables(const std::string& name) {
    script::VariableTable& variables = experiment().variables;
    for (int j = 0; j < variables.count();) {
        const std::string& binding = variables[j].object_name;
        const std::size_t blank = binding.find(' ');
        const std::string_view owner =
            blank == std::string::npos ? std::string_view{} : std::string_view(binding).substr(0, blank);
        if (owner != name) {
            ++j;
            continue;
        }
        // The curves must be idled first, because the name they are matched by is read from the
        // variable about to go. After the deletion `j` stays put, since the next variable has
        // moved into its place; stepping on would skip it. `binding` and `owner` point into the
        // deleted entry and must not be used below this.
        idle_curves_reading(experiment(), variables[j].name);
        variables.delete_variable(j);
    }
}

// Removes either the selected wire or the selected object, never both, and ends with nothing
// selected. An object goes in a fixed order: its wires, then its variables where the table has
// them, then its record, because the first two steps read the record.
void CircuitEditor::delete_selected() {
    Experiment& e = experiment();
    if (selection_.wire_selected) {
        if (in_table(e.wires.size(), selection_.wire) && e.wires[static_cast<std::size_t>(selection_.wire)].drawn())
            remove_wire(e, selection_.wire);
        selection_.clear();
    } else if (const KindInfo* info = selected_info()) {
        // A wire being drawn may have started on the object that goes.
        if (SelectTool* select = select_tool()) select->abandon_wire();
        const int slot = selection_.index;
        // The terminal ids are gathered while the object still stands in its slot; once it is
        // removed, the slot no longer leads to its terminals.
        std::vector<ConnectionId> ids;
        for (const Terminal& t : object_terminals(e, selection_.kind, slot, view())) ids.push_back(t.id);
        remove_wires_ending_on(e, ids);
        const auto index = static_cast<std::size_t>(slot);
        switch (info->table) {
        case Table::components:
            if (!in_table(e.components.size(), slot)) break;
            // The name is passed by reference out of the record, so this has to come before the
            // removal.
            remove_object_variables(e.components[index].name);
            remove_component(e, slot);
            break;
        case Table::rheostats:
            if (!in_table(e.rheostats.size(), slot)) break;
            remove_object_variables(e.rheostats[index].name);
            remove_rheostat(e, slot);
            break;
        case Table::voltmeters:
        case Table::ammeters: {
            // A reference to one of the two tables, not a copy, so both kinds of pointer meter
            // share the steps below.
            auto& table = info->table == Table::voltmeters ? e.voltmeters : e.ammeters;
            if (!in_table(table.size(), slot)) break;
            remove_object_variables(table[index].name);
            remove_pointer_meter(e, info->table, slot);
            break;
        }
        case Table::double_throw_switches: remove_double_throw_switch(e, slot); break;
        case Table::relays: remove_relay(e, slot); break;
        case Table::notes: remove_note(e, slot); break;
        case Table::curves:
            if (!in_table(e.curves.size(), slot)) break;
            remove_curve(e, slot);
            // The renderer keeps its plots by curve slot, so it has to be told of the removal, or
            // its plots and `e.curves` would no longer agree on the numbering.
            host_.renderer().curve_plots().close_gap(slot);
            break;
        case Table::pictures: remove_picture(e, slot); break;
        default: break; // black boxes go only by "打开盒子"
        }
        selection_.clear();
    } else {
        selection_.clear();
    }
    modified();
    selection_changed();
    // Removing parts or wires changes the circuit itself, so a plain redraw would show stale
    // results.
    host_.recompute_now();
    view_.update();
}

void CircuitEditor::edit_properties() {
    const KindInfo* info = selected_info();
    if (info == nullptr) return;
    DialogServices services = this->services();
    const int slot = selection_.index;
    Experiment& e = experiment();
    switch (info->table) {
    case Table::notes: {
        if (!in_table(e.notes.size(), slot)) return;
        ui::FormDialog dialog(describe_note(services, ui::FormMode::edit, slot), services.prompts, dialog_parent());
        dialog.exec();
        modified();
        redraw();
        return;
    }
    case Table::curves: {
        if (!in_table(e.curves.size(), slot)) return;
        ui::FormDialog dialog(describe_curve_object(services, slot), services.prompts, dialog_parent());
        dialog.exec();
        // The plot is a picture of its own in the renderer, which a redraw alone does not renew.
        // The curve is looked up again after the dialog, with no reference held across it.
        host_.renderer().curve_plots().repaint(slot, e.curves[static_cast<std::size_t>(slot)]);
        modified();
        redraw();
        return;
    }
    default:
        // Kinds other than notes and curves can affect the solution, so an accepted change is
        // solved at once; a false result leaves the experiment unmarked and unsolved.
        if (show_properties(services, info->kind, slot, dialog_parent())) {
            modified();
            host_.recompute_now();
            view_.update();
        }
        return;
    }
}

void CircuitEditor::turn_selected() {
    if (selection_.index < 0) return;
    const KindInfo* info = selected_info();
    if (info == nullptr || info->table != Table::components) return;
    Component& c = experiment().components[static_cast<std::size_t>(selection_.index)];
    const std::int32_t turned = turned_orientation(c.kind, c.orientation);
    // A turn that leads back to the same orientation must not mark the experiment as changed.
    if (turned == c.orientation) return;
    // The wires keep their bend points and follow the terminals by id.
    c.orientation = turned;
    // Which terminals are joined stays the same, so drawing again is enough and no solve is
    // needed.
    modified();
    redraw();
}

void CircuitEditor::repair_selected() {
    if (!repair(experiment(), selection_.kind, selection_.index)) return;
    modified();
    host_.recompute_now();
    view_.update();
}

void CircuitEditor::copy() {
    const KindInfo* info = selected_info();
    // Without a known kind, slot -1 is passed, which names no object. When no text comes back, the
    // system clipboard keeps what it had.
    const std::optional<std::string> text = info == nullptr
                                                ? clipboard_.copy(experiment(), Kind::resistor, -1)
                                                : clipboard_.copy(experiment(), info->kind, selection_.index);
    if (!text) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(*text));
    // The selection is the same, but `can_paste` may answer differently now that the clipboard
    // holds an object.
    selection_changed();
}

void CircuitEditor::cut() {
    // Copying has to come first: deleting removes the object and clears the selection that `copy`
    // reads.
    copy();
    delete_selected();
}

void CircuitEditor::paste() {
    Experiment& e = experiment();
    // `last_click_` is also updated by moves and releases, so the place handed over is the last
    // mouse position the editor was given, not just the last click.
    const PasteResult result = clipboard_.paste(e, clipboard_text().toStdString(), last_click_);
    if (!result.pasted) {
        if (!result.message.empty()) show_message(result.message);
        return;
    }
    if (result.kind == Kind::curve_object) {
        const auto slot = static_cast<std::size_t>(result.slot);
        // The plot must exist in the renderer before it can be repainted, and the repaint follows
        // only if `refresh_curve` reports true.
        host_.renderer().curve_plots().create(result.slot, e.curves[slot]);
        if (refresh_curve(e, result.slot)) host_.renderer().curve_plots().repaint(result.slot, e.curves[slot]);
    }
    modified();
    host_.recompute_now();
    view_.update();
}

void CircuitEditor::set_wire_colour(base::Colour colour) {
    // Stored before the selection is tested, so the next wires take the colour even when no wire
    // is selected.
    wire_colour_ = colour;
    Experiment& e = experiment();
    if (!selection_.wire_selected || !in_table(e.wires.size(), selection_.wire)) return;
    e.wires[static_cast<std::size_t>(selection_.wire)].colour = colour;
    modified();
    redraw();
}

void CircuitEditor::toggle_wire_shape() {
    Experiment& e = experiment();
    if (!selection_.wire_selected || !in_table(e.wires.size(), selection_.wire)) return;
    // Only the shape is written. The bend points stay, so toggling twice gives back the same wire;
    // a shape that is neither of the two is left alone and not marked as a change.
    Wire& wire = e.wires[static_cast<std::size_t>(selection_.wire)];
    if (wire.shape == Wire::Shape::straight)
        wire.shape = Wire::Shape::curved;
    else if (wire.shape == Wire::Shape::curved)
        wire.shape = Wire::Shape::straight;
    else
        return;
    modified();
    redraw();
}

void CircuitEditor::open_selected_box() {
    if (selection_.kind != code(Kind::black_box) || !in_table(experiment().black_boxes.size(), selection_.index))
        return;
    DialogServices services = this->services();
    if (open_black_box(services, selection_.index, dialog_parent())) {
        // The index stood for the box just opened, so it must not stay selected.
        selection_.clear();
        modified();
        selection_changed();
    }
    // The password dialog may have swallowed the mouse release, so the press is ended whether or
    // not the box was opened.
    mouse_pressed_ = false;
    redraw();
}

} // namespace circuit
