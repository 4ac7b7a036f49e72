/*
 * Checks the tables of an experiment as a whole: resetting it, removing objects, staying under the
 * size limits and finding free names. Objects refer to one another by connection ids, while
 * callers address them by slot, so a removal has to take the wires that belong to an object and
 * leave the others, even as slots shift. The helpers here build objects with or without real ids,
 * depending on whether a test needs the id counter.
 */
#include "circuit/model/defaults.h"
#include "circuit/model/names.h"
#include "circuit/model/solve/solve_circuit.h"
#include "circuit/model/table_upkeep.h"
#include "circuit_fixture.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

/// Places a rheostat as the editor does: twelve ids branch by branch, then its three wires.
Rheostat& add_rheostat(Experiment& e) {
    Rheostat r;
    for (auto& branch : r.branch) {
        branch.end[0] = take_id(e);
        branch.end[1] = take_id(e);
        branch.id = take_id(e);
    }
    for (InternalLink link : r.internal_links()) add_internal_wire(e, link);
    e.rheostats.push_back(r);
    // The reference points into the table and may dangle after the next rheostat is added, so
    // callers that go on adding keep a copy.
    return e.rheostats.back();
}

NoteBox note(std::string line) {
    NoteBox n;
    n.lines = {std::move(line)};
    return n;
}

// The id keeps its default, so a wire built here equals another one built from the same two ends.
Wire drawn_wire(ConnectionId from, ConnectionId to) {
    Wire w;
    w.end_id = {from, to};
    return w;
}

/// A small circuit placed and solved as the editor and the run loop do.
void build_and_solve(Experiment& e) {
    const int cell = fixture::place(e, Kind::dry_cell, 0.5, 1.5, default_name(e, Kind::dry_cell));
    const int load = fixture::place(e, Kind::resistor, 10, 0, default_name(e, Kind::resistor));
    // Two wires close the loop: cell terminal 1 to the load, and the load back to cell terminal 0.
    fixture::wire(e, fixture::terminal(e, cell, 1), fixture::terminal(e, load, 0));
    fixture::wire(e, fixture::terminal(e, load, 1), fixture::terminal(e, cell, 0));
    SolverWorkspace workspace;
    ASSERT_EQ(solve_circuit(e, workspace), SolveOutcome::solved);
}

// After a reset nothing of the old experiment shows in a new one: the same circuit built in it
// and in a fresh experiment comes out the same, names, ids and results.
TEST(Experiment, AResetExperimentIsANewOne) {
    // Puts something into each kind of table, and solves as well, so that anything the reset
    // forgets shows up in the comparison with a fresh experiment.
    Experiment e;
    for (const Kind kind : {Kind::resistor, Kind::bulb, Kind::dry_cell, Kind::diode, Kind::multimeter})
        fixture::place(e, kind, default_name(e, kind));
    fixture::place_rheostat(e, 50, 0.3);
    fixture::place_relay(e, 10, 0.1);
    fixture::place_double_throw_switch(e, DoubleThrowSwitch::Position{});
    fixture::place_pointer_meter(e, Kind::pointer_voltmeter);
    fixture::place_pointer_meter(e, Kind::pointer_ammeter);
    build_and_solve(e);
    e.notes.push_back(note("说明"));
    e.curves.emplace_back();
    e.black_boxes.emplace_back();
    e.pictures.emplace_back();
    e.pictures.back().bytes = {1, 2, 3};
    script::Variable v;
    v.name = "R1.u";
    e.variables.append(v);
    e.variables.set_value(0, "12.5");
    e.programs[0].lines.push_back("t=0");

    reset_experiment(e);
    EXPECT_EQ(default_name(e, Kind::resistor), "电阻1");
    // A new experiment is not empty: it holds the variable t with value 0 and one program without
    // lines, and the reset has to restore both.
    ASSERT_EQ(e.variables.count(), 1);
    EXPECT_EQ(e.variables[0].name, "t");
    EXPECT_EQ(e.variables[0].value, "0");
    ASSERT_EQ(e.programs.count(), 1);
    EXPECT_TRUE(e.programs[0].lines.empty());

    Experiment fresh;
    build_and_solve(e);
    build_and_solve(fresh);
    EXPECT_TRUE(e == fresh);
    // The ids agree only if the reset also starts the id counter over.
    EXPECT_EQ(e.components[0].terminal_id, fresh.components[0].terminal_id);
    EXPECT_EQ(e.components[1].name, "电阻1");
}

// The three wires of a rheostat are found by the ids they join, not by where they stand, so
// wires drawn in between, and another rheostat's wires, survive.
TEST(TableUpkeep, RheostatTakesExactlyItsOwnInternalWires) {
    Experiment e;
    // Kept as a copy, since adding the second rheostat may move the table.
    const Rheostat first = add_rheostat(e);
    e.wires.insert(e.wires.begin() + 1, drawn_wire(first.terminal_id(Rheostat::a), 999));
    const Rheostat second = add_rheostat(e);
    // The wires now stand as first, drawn, second, first, second, first, second. Removing a run of
    // three neighbours, or the first three internal wires, would therefore take wrong ones.
    std::swap(e.wires[2], e.wires[5]);
    ASSERT_EQ(e.wires.size(), 7u);

    remove_rheostat(e, 0);

    ASSERT_EQ(e.rheostats.size(), 1u);
    EXPECT_EQ(e.rheostats[0], second);
    ASSERT_EQ(e.wires.size(), 4u);
    int internal = 0;
    for (const Wire& w : e.wires) {
        if (w.shape != Wire::Shape::internal) continue;
        ++internal;
        // The surviving internal wires must all end on the slider of the second rheostat, which
        // tells them from those of the first. With the drawn wire they make the four counted
        // above.
        EXPECT_EQ(w.end_id[1], second.slider_id());
    }
    EXPECT_EQ(internal, 3);
}

// The list starts as drawn wire, switch link, meter link, drawn wire. Each removal takes one link
// out of the middle, leaving three and then two. The drawn wires end on terminals 1 and 10 of the
// removed objects and still stay, as they are not internal links.
TEST(TableUpkeep, SwitchAndMetersTakeTheirLinkAndLeaveOtherWires) {
    Experiment e;
    DoubleThrowSwitch sw;
    sw.branch[0].end = {1, 2};
    sw.branch[1].end = {4, 5};
    e.wires.push_back(drawn_wire(1, 50));
    add_internal_wire(e, sw.internal_link());
    e.double_throw_switches.push_back(sw);

    PointerMeter meter = make_pointer_meter(Kind::pointer_ammeter);
    meter.section[0].end = {7, 8};
    meter.section[1].end = {10, 11};
    add_internal_wire(e, meter.internal_link());
    e.wires.push_back(drawn_wire(10, 51));
    e.ammeters.push_back(meter);
    e.voltmeters.push_back(meter); // same ids in the other table: its link is gone with the ammeter

    remove_double_throw_switch(e, 0);
    EXPECT_TRUE(e.double_throw_switches.empty());
    ASSERT_EQ(e.wires.size(), 3u);
    EXPECT_EQ(e.wires[0], drawn_wire(1, 50));

    remove_pointer_meter(e, Table::ammeters, 0);
    EXPECT_TRUE(e.ammeters.empty());
    EXPECT_EQ(e.voltmeters.size(), 1u);
    ASSERT_EQ(e.wires.size(), 2u);
    EXPECT_EQ(e.wires[1], drawn_wire(10, 51));

    remove_pointer_meter(e, Table::voltmeters, 5); // out of range: nothing happens
    EXPECT_EQ(e.voltmeters.size(), 1u);
}

// Slots close up after a removal, so a slot number kept from before it may name another object.
TEST(TableUpkeep, DeletingTheFirstOfThreeMovesTheOthersDown) {
    Experiment e;
    for (int i = 0; i < 3; ++i) e.notes.push_back(note(std::to_string(i)));
    remove_note(e, 0);
    ASSERT_EQ(e.notes.size(), 2u);
    EXPECT_EQ(e.notes[0].lines, std::vector<std::string>{"1"});
    EXPECT_EQ(e.notes[1].lines, std::vector<std::string>{"2"});
}

// Either end counts: the wires (1, 2) and (5, 1) both go. The internal wire (1, 9) also touches id
// 1 but belongs to a component, so it is left for that component's own removal.
TEST(TableUpkeep, WiresOnTerminalsGoButInternalOnesStay) {
    Experiment e;
    e.wires.push_back(drawn_wire(1, 2));
    e.wires.push_back(drawn_wire(3, 4));
    e.wires.push_back(drawn_wire(5, 1));
    add_internal_wire(e, {1, 9});
    const ConnectionId ids[] = {1};
    remove_wires_ending_on(e, ids);
    ASSERT_EQ(e.wires.size(), 2u);
    EXPECT_EQ(e.wires[0], drawn_wire(3, 4));
    EXPECT_EQ(e.wires[1].shape, Wire::Shape::internal);
}

// Each limit is tried on both sides, for example 197 components accept one more and 198 do not.
// Pasting may stop earlier than placing: at 48 rheostats one can still be placed but not pasted.
// The component table is already full by then, so a table is judged by its own size.
TEST(TableLimits, PlacingAndPastingStopShortOfCapacity) {
    Experiment e;
    e.components.resize(197);
    EXPECT_TRUE(can_place(e, Kind::resistor));
    e.components.emplace_back();
    EXPECT_FALSE(can_place(e, Kind::resistor));
    EXPECT_FALSE(can_paste(e, Kind::bulb));

    e.rheostats.resize(48);
    EXPECT_TRUE(can_place(e, Kind::rheostat));
    EXPECT_FALSE(can_paste(e, Kind::rheostat));

    e.black_boxes.resize(99);
    EXPECT_TRUE(can_place(e, Kind::black_box));
    e.black_boxes.emplace_back();
    EXPECT_FALSE(can_place(e, Kind::black_box));
    EXPECT_FALSE(can_paste(e, Kind::black_box));

    e.curves.resize(7);
    EXPECT_TRUE(can_place(e, Kind::curve_object));
    e.curves.emplace_back();
    EXPECT_FALSE(can_place(e, Kind::curve_object));

    // Internal wires need a wider margin than a single drawn one. A rheostat brings three, and 495
    // + 3 = 498 is the count at which can_add_wire refuses.
    e.wires.resize(495);
    EXPECT_TRUE(has_room_for_internal_wires(e));
    e.wires.emplace_back();
    EXPECT_FALSE(has_room_for_internal_wires(e));
    e.wires.resize(497);
    EXPECT_TRUE(can_add_wire(e));
    e.wires.emplace_back();
    EXPECT_FALSE(can_add_wire(e));
}

// The number is the lowest one free, not a running count: once the first resistor is removed, its
// 1 is given out again.
TEST(Names, DefaultNamesFillGapsAcrossAllComponentTables) {
    Experiment e;
    EXPECT_EQ(default_name(e, Kind::resistor), "电阻1");
    Component r = make_component(Kind::resistor);
    r.name = "电阻1";
    e.components.push_back(r);
    EXPECT_EQ(default_name(e, Kind::resistor), "电阻2");
    remove_component(e, 0);
    EXPECT_EQ(default_name(e, Kind::resistor), "电阻1");

    Relay relay;
    relay.name = "电阻1"; // any component table blocks a name
    e.relays.push_back(relay);
    EXPECT_EQ(default_name(e, Kind::resistor), "电阻2");

    e.notes.push_back(note("电阻2"));
    script::Variable v;
    v.name = "电阻2"; // notes and variables do not
    e.variables.append(v);
    EXPECT_EQ(default_name(e, Kind::resistor), "电阻2");

    // Some kinds get a bare name without a number while it is free. The numbered ones count by
    // their own base name, so the rheostat starts at 1 although resistor names are taken.
    EXPECT_EQ(default_name(e, Kind::single_pole_switch), "单刀单掷开关");
    EXPECT_EQ(default_name(e, Kind::rheostat), "可变电阻1");
    EXPECT_EQ(default_name(e, Kind::pointer_voltmeter), "电压表1");
    EXPECT_EQ(default_name(e, Kind::rod_on_rails), "金属杆切割磁力线");
}

// A free name is kept as it is. Otherwise suffixes are tried from _1 upwards across the tables:
// with R1 among the voltmeters and R1_1 among the ammeters, the next paste becomes R1_2.
TEST(Names, PastedNamesTakeTheFirstFreeSuffix) {
    Experiment e;
    EXPECT_EQ(pasted_name(e, "R1"), "R1");
    PointerMeter m;
    m.name = "R1";
    e.voltmeters.push_back(m);
    EXPECT_EQ(pasted_name(e, "R1"), "R1_1");
    m.name = "R1_1";
    e.ammeters.push_back(m);
    EXPECT_EQ(pasted_name(e, "R1"), "R1_2");
    EXPECT_FALSE(name_in_use(e, "r1")); // names are compared byte for byte
}

} // namespace
} // namespace circuit
