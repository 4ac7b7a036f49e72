/*
 * Small helpers shared by code that creates, edits or deletes canvas objects. Those that show
 * messages or dialogs go through the host's prompts and default to its window as parent, while the
 * others read or change the experiment directly. Objects, display entries and script variables are
 * tied together by name, so the name checks and the variable binding depend on the same strings.
 */
#include "mechanics/editor/canvas/creation.h"

#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

namespace mechanics {

namespace {

/// The editor adds no variable for a new object once the table holds more than this many.
constexpr int variable_room = 9998;

} // namespace

void show_tip(EditorHost& host, std::string_view text) {
    host.prompts().show_message(host.dialog_parent(),
                                ui::Message{ui::to_qstring(text), ui::tip_title, ui::MessageButtons::ok});
}

void show_plain(EditorHost& host, std::string_view text) {
    host.prompts().message(host.dialog_parent(), ui::to_qstring(text));
}

bool name_on_display(const Experiment& e, const std::string& name) {
    return find_display_entry(e.display_entries, name) >= 0;
}

// Bodies fill the table from the front, so the search ends at the first free slot. Passing the
// body's own slot lets it keep its name, and −1 compares against every body in use.
bool body_name_taken(const Experiment& e, const std::string& name, int slot) {
    const int used = static_cast<int>(e.bodies.size());
    for (int i = 0; i < used; ++i) {
        const Body& b = e.bodies[static_cast<std::size_t>(i)];
        if (is_free_slot(b)) break;
        if (i != slot && b.name == name) return true;
    }
    return false;
}

std::optional<std::vector<ui::VariableRow>> run_dialog(EditorHost& host, ui::FormDescription form, QWidget* parent) {
    ui::FormDialog dialog(std::move(form), host.prompts(), parent != nullptr ? parent : host.dialog_parent());
    // Cancelling gives nullopt, which differs from an accepted dialog that has no variable rows.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.variable_rows();
}

void add_object_variables(EditorHost& host, KindCode kind, const std::string& object_name,
                          const std::vector<ui::VariableRow>& rows) {
    script::VariableTable& variables = host.experiment().variables;
    for (const ui::VariableRow& row : rows) {
        // Room is tested before each row, so variables added before the table filled up stay. With
        // 9997 variables and four rows, two are added, the third finds a count of 9999 and shows
        // the message, and the fourth is not tried.
        if (variables.count() > variable_room || variables.full()) {
            show_plain(host, variable_overflow_message);
            return;
        }
        script::Variable variable;
        variable.type = 3; // an object's property
        variable.object_kind = code_value(kind);
        variable.object_name = object_name;
        variable.name = row.name;
        variable.description = object_name + " " + row.description;
        variables.append(std::move(variable));
    }
}

void remove_display_entry(Experiment& e, const std::string& name) {
    const int entry = find_display_entry(e.display_entries, name);
    if (entry < 0) return;
    e.display_entries.erase(e.display_entries.begin() + entry);
}

base::Colour note_text_colour(const Experiment& e) {
    // The comparison is exact: a background that is nearly white still gets white text.
    return e.settings.background_colour == base::colours::white ? base::colours::black : base::colours::white;
}

void clear_prompt(EditorHost& host) { host.show_prompt(QString()); }

} // namespace mechanics
