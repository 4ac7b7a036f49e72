#pragma once
#include "common/ui/form_frame/form_description.h"
#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

/// The dialog of the moving object in `slot`: a ball, a block on a plank or an incline, a plank or an
/// incline. Its pages set the physics, the look (a shaded ball or a picture, a GIF animated), the
/// vectors drawn while running, the strobe photographs and sixteen measurement variables; after OK
/// its variable rows are the body's thirteen script variables. A cancelled creation removes the body
/// (the slot then holds the next body, or none) and the measurements made for it.
ui::FormDescription describe_body(Experiment& experiment, int slot, ui::FormMode mode, const DialogServices& services);

} // namespace mechanics
