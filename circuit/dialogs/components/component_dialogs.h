#pragma once
// The property dialogs of the components, one description each over the form frame. Each edits the
// record in `slot` of its kind's table; OK writes it only when every check has passed.
#include "circuit/dialogs/frame/dialog_services.h"

#include "common/ui/form_frame/form_description.h"

namespace circuit {

ui::FormDescription describe_resistor(DialogServices& services, int slot);

// Sources: the infinite power supply, the single cells and the packs.
ui::FormDescription describe_power_supply(DialogServices& services, int slot);
ui::FormDescription describe_single_cell(DialogServices& services, int slot); // kinds 21, 22, 25
ui::FormDescription describe_cell_pack(DialogServices& services, int slot);   // kinds 23, 24

ui::FormDescription describe_resistance_wire(DialogServices& services, int slot);
ui::FormDescription describe_resistance_box(DialogServices& services, int slot);
ui::FormDescription describe_rheostat(DialogServices& services, int slot);

ui::FormDescription describe_bulb(DialogServices& services, int slot);
ui::FormDescription describe_fuse(DialogServices& services, int slot);
ui::FormDescription describe_bell(DialogServices& services, int slot);
ui::FormDescription describe_signal_lamp(DialogServices& services, int slot);
ui::FormDescription describe_relay(DialogServices& services, int slot);

ui::FormDescription describe_galvanometer(DialogServices& services, int slot);
/// `kind` is Kind::pointer_voltmeter or Kind::pointer_ammeter; `slot` is in that kind's table.
ui::FormDescription describe_pointer_meter(DialogServices& services, Kind kind, int slot);

ui::FormDescription describe_digital_meter(DialogServices& services, int slot); // kinds 4, 5, 53
ui::FormDescription describe_microammeter(DialogServices& services, int slot);

ui::FormDescription describe_coil_and_magnet(DialogServices& services, int slot);
ui::FormDescription describe_rod_on_rails(DialogServices& services, int slot);
ui::FormDescription describe_generator(DialogServices& services, int slot); // kinds 93, 95

} // namespace circuit
