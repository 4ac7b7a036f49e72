#pragma once
#include "circuit/model/experiment.h"

#include <span>

namespace circuit {

// Removing an object closes the gap in its table: later records move down one slot. A slot out
// of range changes nothing. A compound component takes its internal wires with it, found by the
// ids they join, wherever they stand in the wire table.

void remove_component(Experiment& experiment, int slot);
void remove_double_throw_switch(Experiment& experiment, int slot);
void remove_relay(Experiment& experiment, int slot);
void remove_rheostat(Experiment& experiment, int slot);
/// `table` is Table::voltmeters or Table::ammeters.
void remove_pointer_meter(Experiment& experiment, Table table, int slot);
void remove_wire(Experiment& experiment, int slot);
void remove_black_box(Experiment& experiment, int slot);
void remove_note(Experiment& experiment, int slot);
void remove_curve(Experiment& experiment, int slot);
void remove_picture(Experiment& experiment, int slot);

/// Removes every drawn wire that ends on one of `terminal_ids`, as deleting a component does.
void remove_wires_ending_on(Experiment& experiment, std::span<const ConnectionId> terminal_ids);

/// Appends the internal wire that joins `link`, with a fresh id. The caller has checked
/// `has_room_for_internal_wires`.
void add_internal_wire(Experiment& experiment, InternalLink link);

} // namespace circuit
