#pragma once
// The dialogs' part of opening an old experiment file. Reading it gives each field object a default
// name, a display entry and its variables (files/old_completion.h); placing an object with the mouse
// would then have confirmed its dialog, and what that OK derives (strings and rods marked in use, a
// track's line worked out from its ends) old files do not hold. The window calls this after it swaps
// in an experiment read from an old version, before the post-load steps.

#include "common/ui/prompts.h"
#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

/// Runs the OK of every field object's dialog unseen, kind by kind in the order of the completion.
/// A record that one of the checks refuses shows that check's message through `prompts` (the dialog
/// stays unseen), is left as it was read, and keeps its name, display entry and variables.
void confirm_old_objects(Experiment& experiment, ui::Prompts& prompts, const DialogServices& services = {});

} // namespace mechanics
