#pragma once
// The property dialog of any object, by its kind, for the editor's properties command, for creating
// an object, and for pasting and naming objects without a window.
//
// Contract with the editor. Before a creation it puts the new object into its table's next slot
// with its default name (and, for the kinds that have one, appends its display entry), then opens
// the dialog in `FormMode::create`. After OK the dialog's variable rows are the object's script
// variables. A cancelled creation leaves the slot free: an empty name for the field kinds, `used` 0
// for nails, pulleys and graphs, kind 0 for notes and auxiliary points; the editor then removes the
// display entry and compacts the table. A cancelled body is removed by its dialog already.
//
// Paste and the naming of objects read from old files run the OK unseen (`submit_unseen`) in
// `FormMode::edit`: they ask no question about a zero value and keep an arc's stored angles.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/model/experiment.h"

#include <optional>
#include <vector>

namespace mechanics {

/// The dialog of object `slot` of `kind`, or nothing for a kind without one.
std::optional<ui::FormDescription> describe_object_dialog(Experiment& experiment, KindCode kind, int slot,
                                                          ui::FormMode mode, const DialogServices& services);

/// Runs a dialog's OK without its window, on the values it loads, as Paste and the naming of old
/// objects do. The variable rows when every check passed, nothing when one refused (shown through
/// `prompts`).
std::optional<std::vector<ui::VariableRow>> submit_unseen(const ui::FormDescription& form, ui::Prompts& prompts);

} // namespace mechanics
