/*
 * Turns a component kind and a slot into its property dialog. `describe_properties` first confirms
 * that the slot exists for that kind, then hands over to the builder of the kind;
 * `show_properties` runs the resulting form as a modal dialog. An absent description means that
 * there is nothing to show, and no dialog is opened.
 */
#include "circuit/dialogs/frame/property_dialogs.h"

#include "circuit/dialogs/components/component_dialogs.h"

#include "common/ui/form_frame/form_dialog.h"

namespace circuit {
namespace {

/// True when `slot` holds a component of `kind` in the kind's table.
bool holds(const Experiment& experiment, Kind kind, int slot) {
    // Tested before the cast, which would turn -1 into a huge index.
    if (slot < 0) return false;
    const auto index = static_cast<std::size_t>(slot);
    switch (kind_info(kind).table) {
    // This table mixes kinds, so the record's own kind must match too: a slot that holds a
    // resistor is refused when a bulb is asked for. The cases below test the range alone.
    case Table::components: return index < experiment.components.size() && experiment.components[index].kind == kind;
    case Table::rheostats: return index < experiment.rheostats.size();
    case Table::relays: return index < experiment.relays.size();
    case Table::voltmeters: return index < experiment.voltmeters.size();
    case Table::ammeters: return index < experiment.ammeters.size();
    // Kinds kept in another table, such as the double-throw switches, count as not held and so get
    // no dialog.
    default: return false;
    }
}

} // namespace

std::optional<ui::FormDescription> describe_properties(DialogServices& services, Kind kind, int slot) {
    // Comes before the choice of builder, so the builders are called with a slot that is in range.
    if (!holds(services.experiment, kind, slot)) return std::nullopt;
    switch (kind) {
    case Kind::resistor: return describe_resistor(services, slot);
    case Kind::power_supply: return describe_power_supply(services, slot);
    case Kind::dry_cell:
    case Kind::accumulator:
    // Kinds that share a builder are grouped; this one receives the slot without the kind.
    case Kind::battery_9v: return describe_single_cell(services, slot);
    case Kind::dry_cell_pack:
    case Kind::accumulator_pack: return describe_cell_pack(services, slot);
    case Kind::resistance_wire: return describe_resistance_wire(services, slot);
    case Kind::resistance_box: return describe_resistance_box(services, slot);
    case Kind::rheostat: return describe_rheostat(services, slot);
    case Kind::bulb: return describe_bulb(services, slot);
    case Kind::fuse: return describe_fuse(services, slot);
    case Kind::bell: return describe_bell(services, slot);
    case Kind::signal_lamp: return describe_signal_lamp(services, slot);
    case Kind::relay: return describe_relay(services, slot);
    case Kind::galvanometer: return describe_galvanometer(services, slot);
    case Kind::pointer_voltmeter:
    // Here the kind goes along with the slot, unlike at the other shared builders.
    case Kind::pointer_ammeter: return describe_pointer_meter(services, kind, slot);
    case Kind::digital_voltmeter:
    case Kind::digital_ammeter:
    case Kind::ohmmeter: return describe_digital_meter(services, slot);
    case Kind::microammeter: return describe_microammeter(services, slot);
    case Kind::coil_and_magnet: return describe_coil_and_magnet(services, slot);
    case Kind::rod_on_rails: return describe_rod_on_rails(services, slot);
    case Kind::ac_generator:
    case Kind::dc_generator: return describe_generator(services, slot);
    // A kind without a dialog gives the same empty result as a slot that holds nothing, so a
    // caller cannot tell the two apart.
    default: return std::nullopt;
    }
}

bool show_properties(DialogServices& services, Kind kind, int slot, QWidget* parent) {
    std::optional<ui::FormDescription> form = describe_properties(services, kind, slot);
    if (!form) return false;
    // The form is moved into the dialog, and its callbacks may refer to `services`, which
    // therefore has to live until `exec` returns.
    ui::FormDialog dialog(std::move(*form), services.prompts, parent);
    // Blocks until the dialog closes. Its result is dropped, so the true below says that a dialog
    // was shown, not that the user pressed OK.
    dialog.exec();
    return true;
}

} // namespace circuit
