/*
 * Flattens the experiment's component tables into lists of terminals and answers lookups by
 * position and by id from them. The press lookup and the wire-end map both walk the list that
 * all_terminals builds, so the order of its loops settles ties in both. Nothing is cached between
 * calls: a WireEnds keeps the positions of the moment it was built and must be built anew once an
 * object moves.
 */
#include "circuit/editor/canvas/terminals.h"

#include <cstdlib>

namespace circuit {
namespace {

template <typename Terminals>
void append(std::vector<Terminal>& out, const Terminals& terminals) {
    out.insert(out.end(), terminals.begin(), terminals.end());
}

bool holds_slot(std::size_t size, int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < size; }

} // namespace

std::vector<Terminal> all_terminals(const Experiment& e, View view) {
    std::vector<Terminal> out;
    // Room for two, three or four terminals a record: 5 components, 1 voltmeter and 1 rheostat
    // reserve 10 + 3 + 4 = 17. It only saves reallocations; the result does not depend on it.
    out.reserve(e.components.size() * 2 +
                (e.double_throw_switches.size() + e.voltmeters.size() + e.ammeters.size()) * 3 +
                (e.relays.size() + e.rheostats.size()) * 4);
    for (const Component& c : e.components) append(out, terminals(c, view));
    for (const DoubleThrowSwitch& sw : e.double_throw_switches) append(out, terminals(sw, view));
    for (const Relay& relay : e.relays) append(out, terminals(relay, view));
    for (const Rheostat& rheostat : e.rheostats) append(out, terminals(rheostat, view));
    for (const PointerMeter& meter : e.voltmeters) append(out, terminals(meter, Kind::pointer_voltmeter, view));
    for (const PointerMeter& meter : e.ammeters) append(out, terminals(meter, Kind::pointer_ammeter, view));
    return out;
}

std::vector<Terminal> object_terminals(const Experiment& e, std::int32_t kind_code, int slot, View view) {
    std::vector<Terminal> out;
    const KindInfo* info = find_kind(kind_code);
    if (info == nullptr) return out;
    // A negative slot turns into a huge index here, so every case must ask holds_slot about the
    // signed slot before it subscripts.
    const auto index = static_cast<std::size_t>(slot);
    switch (info->table) {
    case Table::components:
        if (holds_slot(e.components.size(), slot)) append(out, terminals(e.components[index], view));
        break;
    case Table::double_throw_switches:
        if (holds_slot(e.double_throw_switches.size(), slot))
            append(out, terminals(e.double_throw_switches[index], view));
        break;
    case Table::relays:
        if (holds_slot(e.relays.size(), slot)) append(out, terminals(e.relays[index], view));
        break;
    case Table::rheostats:
        if (holds_slot(e.rheostats.size(), slot)) append(out, terminals(e.rheostats[index], view));
        break;
    case Table::voltmeters:
        if (holds_slot(e.voltmeters.size(), slot))
            append(out, terminals(e.voltmeters[index], Kind::pointer_voltmeter, view));
        break;
    case Table::ammeters:
        if (holds_slot(e.ammeters.size(), slot)) append(out, terminals(e.ammeters[index], Kind::pointer_ammeter, view));
        break;
    default: break;
    }
    return out;
}

std::optional<Terminal> terminal_at(const Experiment& e, View view, Point point) {
    for (const Terminal& t : all_terminals(e, view)) {
        // The reach is a square with strict bounds: a terminal at (100, 50) takes a press at (105,
        // 55) but not one at (106, 50).
        if (std::abs(point.x - t.position.x) < terminal_reach && std::abs(point.y - t.position.y) < terminal_reach)
            return t;
    }
    return std::nullopt;
}

WireEnds::WireEnds(const Experiment& e, View view) {
    for (const Terminal& t : all_terminals(e, view))
        if (t.id != 0) positions_.try_emplace(t.id, t.position);
}

Point WireEnds::at(ConnectionId id) const {
    const auto found = positions_.find(id);
    return found == positions_.end() ? Point{} : found->second;
}

} // namespace circuit
