#pragma once
#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

/// The auxiliary point of `slot`: its name among auxiliary points, position, colour, trail, label
/// and vector, and the variables that receive its x and y. Its OK stores as it goes, so a variable
/// refused at the end leaves the point's own fields stored; its font is stored as soon as it is
/// chosen. A cancelled creation before that leaves the slot free. It hands no variable rows back.
ui::FormDescription describe_aux_point(Experiment& experiment, int slot);

} // namespace mechanics
