/*
 * Fills one Experiment record by record, without any solving. Each adding method sets up a local
 * record, draws its ids from the experiment's own counter, stores a copy in the matching table and
 * returns a reference to that stored copy, so a test can go on to set currents, potentials or
 * dials in place. Meters, rheostats and double-throw switches also put their internal links into
 * the wire table. Parts have to be added before the wires between them, since wire() takes ids
 * that already exist.
 */
#pragma once
// Small circuits for the drawing tests: components with fresh ids where they are asked for.
#include "circuit/model/defaults.h"
#include "circuit/model/experiment.h"
#include "circuit/model/table_upkeep.h"

namespace render_test {

using namespace circuit;

// The references handed out belong to this builder's tables; a copy of the builder has records of
// its own, which changes made through those references do not reach.
struct CircuitBuilder {
    Experiment experiment;

    // The tables have room for a whole circuit from the start, so that the records handed out
    // below stay where they are while more are added.
    CircuitBuilder() {
        // Nothing checks the reserved room later: a table filled past it would reallocate and
        // leave earlier references dangling. Internal wires use up room in the wire table as well.
        reset_experiment(experiment);
        experiment.components.reserve(table_capacity(Table::components));
        experiment.voltmeters.reserve(table_capacity(Table::voltmeters));
        experiment.ammeters.reserve(table_capacity(Table::ammeters));
        experiment.rheostats.reserve(table_capacity(Table::rheostats));
        experiment.relays.reserve(table_capacity(Table::relays));
        experiment.double_throw_switches.reserve(table_capacity(Table::double_throw_switches));
        experiment.wires.reserve(table_capacity(Table::wires));
    }

    Component& add(Kind kind, Point at, std::int32_t orientation = orientation::upright) {
        Component component = make_component(kind);
        // The number counts components of all kinds together, so a bulb added after two other
        // components ends in 3 even if it is the first bulb.
        component.name = std::string(kind_info(kind).word) + std::to_string(experiment.components.size() + 1);
        component.position = at;
        component.orientation = orientation;
        // A braced list is evaluated from left to right, so ids are given out in a fixed order:
        // first terminal, second terminal, then the branch.
        component.terminal_id = {take_id(experiment), take_id(experiment)};
        component.branch_id = take_id(experiment);
        experiment.components.push_back(component);
        return experiment.components.back();
    }

    PointerMeter& add_meter(Kind kind, Point at, std::int32_t polarity = polarity::reverse) {
        PointerMeter meter = make_pointer_meter(kind);
        meter.position = at;
        meter.polarity = polarity;
        for (BranchEnds& section : meter.section) {
            section.end = {take_id(experiment), take_id(experiment)};
            section.id = take_id(experiment);
        }
        // Every kind other than the pointer voltmeter goes to the ammeters, so callers should pass
        // only the two pointer meter kinds.
        auto& table = kind == Kind::pointer_voltmeter ? experiment.voltmeters : experiment.ammeters;
        table.push_back(meter);
        // The link is asked for after the loop above has given the sections their ids. The local
        // meter and the stored copy carry the same ones.
        add_internal_wire(experiment, meter.internal_link());
        return table.back();
    }

    Rheostat& add_rheostat(Point at, double slider = 0.5) {
        Rheostat rheostat;
        rheostat.position = at;
        rheostat.slider = slider;
        for (BranchEnds& branch : rheostat.branch) {
            branch.end = {take_id(experiment), take_id(experiment)};
            branch.id = take_id(experiment);
        }
        experiment.rheostats.push_back(rheostat);
        // A rheostat has a list of internal links, and each becomes a wire of its own.
        for (const InternalLink link : rheostat.internal_links()) add_internal_wire(experiment, link);
        return experiment.rheostats.back();
    }

    DoubleThrowSwitch& add_double_throw(Point at, std::int32_t position = DoubleThrowSwitch::neither) {
        DoubleThrowSwitch sw;
        sw.position = at;
        sw.throw_position = position;
        for (BranchEnds& branch : sw.branch) {
            branch.end = {take_id(experiment), take_id(experiment)};
            branch.id = take_id(experiment);
        }
        experiment.double_throw_switches.push_back(sw);
        add_internal_wire(experiment, sw.internal_link());
        return experiment.double_throw_switches.back();
    }

    Relay& add_relay(Point at, bool closed = false) {
        Relay relay;
        relay.position = at;
        relay.contact_closed = closed ? 1 : 0;
        // Goes through pointers because a braced list of the branches themselves would hold
        // copies, and the ids would never reach the relay. No internal wire follows: coil and
        // contact are left unjoined.
        for (BranchEnds* branch : {&relay.coil, &relay.contact}) {
            branch->end = {take_id(experiment), take_id(experiment)};
            branch->id = take_id(experiment);
        }
        experiment.relays.push_back(relay);
        return experiment.relays.back();
    }

    // The ends are stored as given, with no check that the ids belong to anything. Without bends
    // the wire has no points between its ends.
    Wire& wire(ConnectionId from, ConnectionId to, std::vector<Point> bends = {},
               Wire::Shape shape = Wire::Shape::straight) {
        Wire wire;
        wire.end_id = {from, to};
        wire.points = std::move(bends);
        wire.shape = shape;
        wire.id = take_id(experiment);
        experiment.wires.push_back(wire);
        return experiment.wires.back();
    }
};

} // namespace render_test
