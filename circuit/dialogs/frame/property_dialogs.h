#pragma once
#include "circuit/dialogs/frame/dialog_services.h"

#include "common/ui/form_frame/form_description.h"

#include <optional>

class QWidget;

namespace circuit {

/// The property dialog of the component of `kind` in `slot` of the kind's table, or nothing for a
/// kind without one (switches, the diode, the multimeter, the lead-out wire, the gauges, the motor)
/// and for a slot that holds no such component. The Properties command shows it and recomputes
/// the circuit after it closes, however it closed.
std::optional<ui::FormDescription> describe_properties(DialogServices& services, Kind kind, int slot);

/// Shows the property dialog modally; false when the kind has none. True tells only that one was
/// shown: OK and Cancel alike end it.
bool show_properties(DialogServices& services, Kind kind, int slot, QWidget* parent);

} // namespace circuit
