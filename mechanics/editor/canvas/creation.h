#pragma once
// What every creation shares: the refusal of a full table, default names, display entries, the
// kind's dialog shown modally, and the variables its rows hand back.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/editor/editor_host.h"
#include "mechanics/model/kinds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

/// A message box captioned "提示" with one OK button.
void show_tip(EditorHost& host, std::string_view text);
/// A plain message with one OK button.
void show_plain(EditorHost& host, std::string_view text);

/// The kind word followed by the next value of `counter`, raised until `taken` is false for the name.
template <class Taken>
std::string next_default_name(std::int32_t& counter, std::string_view word, Taken taken) {
    std::string name;
    do {
        ++counter;
        name = std::string(word) + std::to_string(counter);
    } while (taken(name));
    return name;
}

/// Whether a display entry bears `name`.
bool name_on_display(const Experiment& experiment, const std::string& name);

/// Whether another body than `slot` bears `name`.
bool body_name_taken(const Experiment& experiment, const std::string& name, int slot);

/// Shows a property dialog modally over the window. The variable rows when it closed with OK,
/// nothing when it was cancelled.
std::optional<std::vector<ui::VariableRow>> run_dialog(EditorHost& host, ui::FormDescription form,
                                                       QWidget* parent = nullptr);

/// The new object's script variables from its dialog's rows, bound to the object. Past 9 998
/// variables the rest are dropped with one message.
void add_object_variables(EditorHost& host, KindCode kind, const std::string& object_name,
                          const std::vector<ui::VariableRow>& rows);

/// Removes the display entry named `name`, if any.
void remove_display_entry(Experiment& experiment, const std::string& name);

/// The text colour of a new note: black on a white background, white on any other.
base::Colour note_text_colour(const Experiment& experiment);

/// Empties the prompt line.
void clear_prompt(EditorHost& host);

} // namespace mechanics
