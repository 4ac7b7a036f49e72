/*
 * Builds experiments for the solver tests by filling their tables directly. The place functions
 * create an object, give its terminals and branches fresh ids, append it to its table and return
 * its slot there; wire then joins two terminals by id. build does the same for a whole list of
 * parts whose terminals sit on named junctions. Ids come from a counter in the experiment, so the
 * order of calls decides which id an object gets.
 */
#include "circuit_fixture.h"

#include "circuit/model/defaults.h"
#include "circuit/model/table_upkeep.h"

#include <algorithm>
#include <numeric>

namespace circuit::fixture {

int place(Experiment& e, Kind kind, std::string name) {
    Component c = make_component(kind);
    c.name = std::move(name);
    // Elements of a braced list are evaluated from left to right, so terminal 0 reliably takes the
    // lower place in the id sequence, then terminal 1, then the branch.
    c.terminal_id = {take_id(e), take_id(e)};
    c.branch_id = take_id(e);
    e.components.push_back(std::move(c));
    return static_cast<int>(e.components.size()) - 1;
}

int place(Experiment& e, Kind kind, double resistance, double emf, std::string name) {
    const int slot = place(e, kind, std::move(name));
    e.components.back().resistance = resistance;
    e.components.back().emf = emf;
    return slot;
}

namespace {
void take_ids(Experiment& e, BranchEnds& ends) {
    ends.end = {take_id(e), take_id(e)};
    ends.id = take_id(e);
}
} // namespace

int place_rheostat(Experiment& e, double total_resistance, double slider) {
    Rheostat r;
    r.total_resistance = total_resistance;
    r.slider = slider;
    for (BranchEnds& branch : r.branch) take_ids(e, branch);
    // Links are pairs of terminal ids, so they can be asked for only once the loop above has
    // handed those ids out.
    for (InternalLink link : r.internal_links()) add_internal_wire(e, link);
    e.rheostats.push_back(r);
    return static_cast<int>(e.rheostats.size()) - 1;
}

int place_double_throw_switch(Experiment& e, DoubleThrowSwitch::Position position) {
    DoubleThrowSwitch sw;
    sw.throw_position = position;
    for (BranchEnds& branch : sw.branch) take_ids(e, branch);
    // As with the rheostat, the link is made after the ids exist; here a single wire joins the two
    // branches.
    add_internal_wire(e, sw.internal_link());
    e.double_throw_switches.push_back(sw);
    return static_cast<int>(e.double_throw_switches.size()) - 1;
}

int place_relay(Experiment& e, double coil_resistance, double pull_in_current) {
    Relay relay;
    relay.coil_resistance = coil_resistance;
    relay.pull_in_current = pull_in_current;
    take_ids(e, relay.coil);
    take_ids(e, relay.contact);
    e.relays.push_back(relay);
    return static_cast<int>(e.relays.size()) - 1;
}

int place_pointer_meter(Experiment& e, Kind kind) {
    PointerMeter meter = make_pointer_meter(kind);
    for (BranchEnds& section : meter.section) take_ids(e, section);
    add_internal_wire(e, meter.internal_link());
    // Kinds other than the pointer ammeter go to the voltmeter table, and the returned slot counts
    // within the chosen table.
    auto& table = kind == Kind::pointer_ammeter ? e.ammeters : e.voltmeters;
    table.push_back(meter);
    return static_cast<int>(table.size()) - 1;
}

void wire(Experiment& e, ConnectionId a, ConnectionId b) {
    Wire w;
    w.end_id = {a, b};
    w.id = take_id(e);
    e.wires.push_back(w);
}

ConnectionId terminal(const Experiment& e, int slot, int t) {
    return e.components[static_cast<std::size_t>(slot)].terminal_id[static_cast<std::size_t>(t)];
}

Netlist build(const std::vector<Part>& parts, std::mt19937* shuffle) {
    Netlist net;
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    if (shuffle) std::shuffle(order.begin(), order.end(), *shuffle);

    std::map<std::string, std::vector<ConnectionId>> junctions;
    for (std::size_t i : order) {
        const Part& part = parts[i];
        const int slot = place(net.experiment, part.kind, part.name);
        // This reference holds only until the next pass, because placing another part may move the
        // components in memory.
        Component& c = net.experiment.components[static_cast<std::size_t>(slot)];
        c.resistance = part.resistance;
        c.emf = part.emf;
        // Shuffling separates a part's slot from its place in the list, so tests have to find
        // parts by name.
        net.slot_of[part.name] = slot;
        junctions[part.node0].push_back(c.terminal_id[0]);
        junctions[part.node1].push_back(c.terminal_id[1]);
    }

    std::vector<std::pair<ConnectionId, ConnectionId>> wires;
    for (auto& [name, ids] : junctions) {
        if (shuffle) std::shuffle(ids.begin(), ids.end(), *shuffle);
        // Terminal k is joined to one before it, so n terminals get n - 1 wires and no loop, and a
        // lone terminal gets none. Unshuffled this is a chain, 1 to 0, 2 to 1; shuffled, terminal
        // 3 may join 0, 1 or 2.
        for (std::size_t k = 1; k < ids.size(); ++k) {
            const std::size_t to = shuffle ? std::uniform_int_distribution<std::size_t>(0, k - 1)(*shuffle) : k - 1;
            wires.emplace_back(ids[k], ids[to]);
        }
    }
    if (shuffle) std::shuffle(wires.begin(), wires.end(), *shuffle);
    for (auto [a, b] : wires) {
        if (shuffle && (*shuffle)() % 2 == 1) std::swap(a, b);
        wire(net.experiment, a, b);
    }
    return net;
}

} // namespace circuit::fixture
