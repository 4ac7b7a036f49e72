#pragma once
// The property dialogs of the thirteen field kinds, each for row `slot` of its table. Shown through
// `ui::FormDialog`, or run without a window through `ui::submit` (paste, the naming pass of old
// files); after OK the form's variable rows are the object's script variables for the editor.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

ui::FormDescription describe_point_charge(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_gravity_centre(Experiment& experiment, int slot, ui::FormMode mode);

ui::FormDescription describe_e_field(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_b_field(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_damping_medium(Experiment& experiment, int slot, ui::FormMode mode);

ui::FormDescription describe_hanging_spring(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_connecting_spring(Experiment& experiment, int slot, ui::FormMode mode);

ui::FormDescription describe_straight_track(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_arc_track(Experiment& experiment, int slot, ui::FormMode mode);

ui::FormDescription describe_hanging_string(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_connecting_string(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_hanging_rod(Experiment& experiment, int slot, ui::FormMode mode);
ui::FormDescription describe_connecting_rod(Experiment& experiment, int slot, ui::FormMode mode);

} // namespace mechanics
