/*
 * Builds the record of a new component and appends it to the table its kind belongs to.
 * place_component checks capacity and chooses the builder by table. A builder completes the record
 * with its position, name and connection ids, adds any internal wires, and only then moves it into
 * the table, whose last index is the slot returned. Standard variables come last because they are
 * defined for a slot that already exists.
 */
#include "circuit/editor/canvas/placing.h"

#include "circuit/files/object_clipboard.h"
#include "circuit/model/defaults.h"
#include "circuit/model/names.h"
#include "circuit/model/table_upkeep.h"
#include "circuit/script/object_variables.h"

#include "common/script/variable_table.h"

namespace circuit {
namespace {

/// Defines the variables of the object just appended; says so when they do not fit.
Placement with_variables(Experiment& e, Kind kind, int slot) {
    // The component stays placed even when its variables do not fit; the message is then only a
    // warning.
    Placement placement{true, slot, {}};
    if (!kind_info(kind).variables.empty() && !define_object_variables(e, kind, slot))
        placement.message = messages::variables_full;
    return placement;
}

template <typename Record>
int append(std::vector<Record>& table, Record record) {
    table.push_back(std::move(record));
    return static_cast<int>(table.size()) - 1;
}

Placement place_two_terminal(Experiment& e, Kind kind, Point at, const PlacingPickers& pickers) {
    Component c = make_component(kind);
    c.position = at;
    c.name = default_name(e, kind);
    // Ids are drawn in a fixed order, both terminals and then the branch, so reordering these
    // lines changes which id each one gets.
    c.terminal_id[0] = take_id(e);
    c.terminal_id[1] = take_id(e);
    c.branch_id = take_id(e);
    if (kind_info(kind).turning == Turning::polarity && pickers.polarity) c.orientation = pickers.polarity(kind);
    const int slot = append(e.components, std::move(c));
    // The preset picker is given a slot, so the bulb must already be in the table, whereas the
    // polarity above is set on the local record.
    if (kind == Kind::bulb && pickers.bulb_presets) pickers.bulb_presets(slot);
    return with_variables(e, kind, slot);
}

Placement place_rheostat(Experiment& e, Point at) {
    Rheostat r;
    r.position = at;
    r.name = default_name(e, Kind::rheostat);
    // The slider divides the total between the last two branches: a total of 20 at 0.25 gives 5
    // and 15.
    r.branch_resistance = {0, 0, r.total_resistance * r.slider, r.total_resistance * (1 - r.slider)};
    for (BranchEnds& branch : r.branch) take_branch_ids(e, branch);
    // Room is checked before the first link is added, so a refusal leaves no stray wires behind.
    if (!has_room_for_internal_wires(e)) return {false, -1, messages::no_room_for_internal_wires};
    // The links are read from the local record, so this must come before it is moved into the
    // table.
    for (InternalLink link : r.internal_links()) add_internal_wire(e, link);
    return with_variables(e, Kind::rheostat, append(e.rheostats, std::move(r)));
}

Placement place_pointer_meter(Experiment& e, Kind kind, Point at, const PlacingPickers& pickers) {
    PointerMeter m = make_pointer_meter(kind);
    m.position = at;
    m.name = default_name(e, kind);
    for (BranchEnds& section : m.section) take_branch_ids(e, section);
    if (!has_room_for_internal_wires(e)) return {false, -1, messages::no_room_for_internal_wires};
    // Asked only after the room check, so no dialog opens for a meter that would be refused.
    if (pickers.polarity) m.polarity = pickers.polarity(kind);
    add_internal_wire(e, m.internal_link());
    // The reference matters: with a plain `auto` the meter would be appended to a copy of the
    // table.
    auto& table = kind == Kind::pointer_ammeter ? e.ammeters : e.voltmeters;
    return with_variables(e, kind, append(table, std::move(m)));
}

Placement place_double_throw_switch(Experiment& e, Point at) {
    DoubleThrowSwitch sw;
    sw.position = at;
    sw.name = default_name(e, Kind::double_throw_switch);
    for (BranchEnds& branch : sw.branch) take_branch_ids(e, branch);
    if (!has_room_for_internal_wires(e)) return {false, -1, messages::no_room_for_internal_wires};
    add_internal_wire(e, sw.internal_link());
    return {true, append(e.double_throw_switches, std::move(sw)), {}};
}

// A relay has no internal wires, so nothing can refuse it once its table has room. The coil draws
// its ids before the contact.
Placement place_relay(Experiment& e, Point at) {
    Relay relay;
    relay.position = at;
    relay.name = default_name(e, Kind::relay);
    take_branch_ids(e, relay.coil);
    take_branch_ids(e, relay.contact);
    return {true, append(e.relays, std::move(relay)), {}};
}

} // namespace

Placement place_component(Experiment& e, Kind kind, Point at, const PlacingPickers& pickers) {
    const KindInfo& info = kind_info(kind);
    if (!can_place(e, kind)) return {false, -1, info.full_message};
    switch (info.table) {
    case Table::components: return place_two_terminal(e, kind, at, pickers);
    case Table::rheostats: return place_rheostat(e, at);
    case Table::voltmeters:
    case Table::ammeters: return place_pointer_meter(e, kind, at, pickers);
    case Table::double_throw_switches: return place_double_throw_switch(e, at);
    case Table::relays: return place_relay(e, at);
    // Kinds kept in other tables, such as notes, come back unplaced, with slot −1 and an empty
    // message.
    default: return {};
    }
}

} // namespace circuit
