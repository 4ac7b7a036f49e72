#pragma once
#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

/// The nail and the pulley of `slot`: a name, a position and the appearance of its display entry.
/// OK marks the record used; a cancelled creation leaves it free for the editor to remove.
ui::FormDescription describe_nail(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_pulley(Experiment& experiment, int slot, ui::FormMode mode);

} // namespace mechanics
