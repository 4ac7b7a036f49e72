#pragma once
// The line note, a one-line text that may be drawn as a button and runs its own program when clicked
// during a run, and the paragraph note, a box of text lines. OK writes the note and marks it used; a
// cancelled creation leaves its slot free.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

ui::FormDescription describe_line_note(Experiment& experiment, int slot, ui::FormMode mode,
                                       const DialogServices& services);
ui::FormDescription describe_paragraph_note(Experiment& experiment, int slot);

/// The lines of a memo's text: split at line breaks, a final break ending the last line.
std::vector<std::string> memo_lines(const std::string& text);

} // namespace mechanics
