/*
 * Takes records out of an experiment's tables and keeps the wire table in step with them. The
 * removers for double-throw switches, rheostats and pointer meters read the record's internal
 * links while it still exists, drop the internal wires that match, and only then erase the record.
 * They leave drawn wires alone; remove_wires_ending_on takes those separately, by terminal id.
 * Slots shift after an erase, so a caller removing several records from one table has to go from
 * the highest slot down or renumber.
 */
#include "circuit/model/table_upkeep.h"

#include <algorithm>

namespace circuit {
namespace {

template <typename Record>
void erase_slot(std::vector<Record>& records, int slot) {
    if (slot < 0 || slot >= static_cast<int>(records.size())) return;
    records.erase(records.begin() + slot);
}

// A link has no direction here: a wire ending on 7 and 4 matches the link from 4 to 7. A drawn
// wire fails the shape test even when it joins the same two ids.
bool joins(const Wire& wire, InternalLink link) {
    return wire.shape == Wire::Shape::internal && ((wire.end_id[0] == link.from && wire.end_id[1] == link.to) ||
                                                   (wire.end_id[0] == link.to && wire.end_id[1] == link.from));
}

void remove_internal_wires(Experiment& experiment, std::span<const InternalLink> links) {
    std::erase_if(experiment.wires, [links](const Wire& wire) {
        return std::any_of(links.begin(), links.end(), [&wire](InternalLink link) { return joins(wire, link); });
    });
}

// Any value other than Table::ammeters selects the voltmeters; the argument is not validated.
std::vector<PointerMeter>& meter_table(Experiment& experiment, Table table) {
    return table == Table::ammeters ? experiment.ammeters : experiment.voltmeters;
}

} // namespace

void remove_component(Experiment& experiment, int slot) { erase_slot(experiment.components, slot); }

void remove_double_throw_switch(Experiment& experiment, int slot) {
    // The range is tested here as well, because the next line indexes the table before erase_slot
    // can reject the slot.
    if (slot < 0 || slot >= static_cast<int>(experiment.double_throw_switches.size())) return;
    const InternalLink link = experiment.double_throw_switches[static_cast<std::size_t>(slot)].internal_link();
    remove_internal_wires(experiment, {&link, 1});
    erase_slot(experiment.double_throw_switches, slot);
}

void remove_relay(Experiment& experiment, int slot) { erase_slot(experiment.relays, slot); }

void remove_rheostat(Experiment& experiment, int slot) {
    if (slot < 0 || slot >= static_cast<int>(experiment.rheostats.size())) return;
    const auto links = experiment.rheostats[static_cast<std::size_t>(slot)].internal_links();
    remove_internal_wires(experiment, links);
    erase_slot(experiment.rheostats, slot);
}

void remove_pointer_meter(Experiment& experiment, Table table, int slot) {
    auto& meters = meter_table(experiment, table);
    if (slot < 0 || slot >= static_cast<int>(meters.size())) return;
    const InternalLink link = meters[static_cast<std::size_t>(slot)].internal_link();
    remove_internal_wires(experiment, {&link, 1});
    erase_slot(meters, slot);
}

void remove_wire(Experiment& experiment, int slot) { erase_slot(experiment.wires, slot); }
void remove_black_box(Experiment& experiment, int slot) { erase_slot(experiment.black_boxes, slot); }
void remove_note(Experiment& experiment, int slot) { erase_slot(experiment.notes, slot); }
void remove_curve(Experiment& experiment, int slot) { erase_slot(experiment.curves, slot); }
void remove_picture(Experiment& experiment, int slot) { erase_slot(experiment.pictures, slot); }

void remove_wires_ending_on(Experiment& experiment, std::span<const ConnectionId> terminal_ids) {
    const auto on_terminal = [terminal_ids](ConnectionId id) {
        // Id 0 matches nothing, even if the span contains it, so an end holding 0 never causes a
        // removal.
        return id != 0 && std::find(terminal_ids.begin(), terminal_ids.end(), id) != terminal_ids.end();
    };
    std::erase_if(experiment.wires, [&](const Wire& wire) {
        return wire.drawn() && (on_terminal(wire.end_id[0]) || on_terminal(wire.end_id[1]));
    });
}

void add_internal_wire(Experiment& experiment, InternalLink link) {
    Wire wire;
    wire.shape = Wire::Shape::internal;
    wire.end_id = {link.from, link.to};
    wire.id = take_id(experiment);
    experiment.wires.push_back(std::move(wire));
}

} // namespace circuit
