// The hit test, the terminal search and the operating zones, on records laid out by hand.
#include "circuit/editor/canvas/hit_test.h"
#include "circuit/editor/canvas/operating.h"
#include "circuit/editor/canvas/terminals.h"
#include "circuit/model/defaults.h"
#include "circuit/model/table_upkeep.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

// Only the ids come from `e`; the caller still has to add the component to a table. Braced
// initialisers run left to right, so in an empty experiment the two terminals get the first two
// ids and the branch the third.
Component component_at(Experiment& e, Kind kind, Point at) {
    Component c = make_component(kind);
    c.position = at;
    c.terminal_id = {take_id(e), take_id(e)};
    c.branch_id = take_id(e);
    return c;
}

// The measure is how much longer the way through the point is than the segment itself. At (100, 9)
// the two distances add up to about 200.8 against 200, which passes; at (100, 12) they make about
// 201.4, and at (−3, 0) 206, which fail.
TEST(SegmentTest, CoversTheThinEllipseBetweenTheEnds) {
    const Point p{0, 0}, q{200, 0};
    EXPECT_TRUE(near_segment(p, q, {100, 0}));
    EXPECT_TRUE(near_segment(p, q, {100, 9}));
    EXPECT_FALSE(near_segment(p, q, {100, 12}));
    EXPECT_FALSE(near_segment(p, q, {-3, 0}));
}

TEST(HitForPress, BendPointsAreReachedWithinEightPixels) {
    Experiment e;
    Wire w;
    w.end_id = {1, 2};
    w.points = {{300, 300}};
    e.wires.push_back(w);
    // Eight pixels off on both axes still hits, although the straight distance is about 11.3: the
    // tolerance holds for each axis separately and describes a square, not a circle. Nine pixels
    // on one axis alone is enough to miss.
    const Hit near = hit_for_press(e, View::picture, {308, 292});
    EXPECT_EQ(near.what, Hit::What::bend_point);
    EXPECT_EQ(near.index, 0);
    const Hit off = hit_for_press(e, View::picture, {309, 300});
    EXPECT_NE(off.what, Hit::What::bend_point);
}

TEST(HitForPress, PrecedenceOfTables) {
    Experiment e;
    e.components.push_back(component_at(e, Kind::resistor, {200, 200}));
    e.components.push_back(component_at(e, Kind::resistor, {210, 200}));
    // Of two overlapping components the lower slot wins.
    Hit hit = hit_for_press(e, View::picture, {205, 200});
    EXPECT_EQ(hit.kind, code(Kind::resistor));
    EXPECT_EQ(hit.index, 0);
    EXPECT_EQ(hit.reference, (Point{200, 200}));

    NoteBox note;
    note.position = {190, 190};
    note.width = 40;
    note.height = 20;
    e.notes.push_back(note);
    hit = hit_for_press(e, View::picture, {205, 200});
    EXPECT_EQ(hit.kind, code(Kind::note)); // a note over a component wins

    PointerMeter meter = make_pointer_meter(Kind::pointer_voltmeter);
    meter.position = {500, 500};
    e.voltmeters.push_back(meter);
    // The meter's area is measured from its position: 59 to the right and 53 down is inside, 60 to
    // the right is already outside.
    EXPECT_EQ(hit_for_press(e, View::picture, {559, 553}).kind, code(Kind::pointer_voltmeter));
    EXPECT_EQ(hit_for_press(e, View::picture, {560, 500}).what, Hit::What::nothing);
}

// The machines are selected in the rectangle of their poles and coil, centred on the coil's axis;
// the commutator and the leads below it are not part of it, and the leads' ends are terminals.
TEST(HitForPress, RotatingMachinesAreSelectedOnTheirPolesAndCoil) {
    for (const Kind kind : {Kind::ac_generator, Kind::dc_motor, Kind::dc_generator}) {
        Experiment e;
        e.components.push_back(component_at(e, kind, {400, 300}));
        // As offsets from the position these are 80 left, 50 right and 50 up, the centre, and 82
        // right with 56 down. The two misses below lie just past the edge, 57 down and 83 left.
        for (const Point at : {Point{320, 300}, Point{450, 250}, Point{400, 300}, Point{482, 356}}) {
            const Hit hit = hit_for_press(e, View::picture, at);
            EXPECT_EQ(hit.what, Hit::What::object) << code(kind) << " " << at.x << ", " << at.y;
            EXPECT_EQ(hit.kind, code(kind));
        }
        EXPECT_EQ(hit_for_press(e, View::picture, {400, 357}).what, Hit::What::nothing);
        EXPECT_EQ(hit_for_press(e, View::picture, {317, 300}).what, Hit::What::nothing);
        const Terminal lead_end = terminals(e.components[0], View::picture)[1];
        EXPECT_EQ(terminal_at(e, View::picture, lead_end.position)->id, lead_end.id);
    }
}

TEST(HitForPress, DoubleThrowSwitchSides) {
    Experiment e;
    DoubleThrowSwitch sw;
    sw.position = {100, 100};
    e.double_throw_switches.push_back(sw);
    // Offsets from the switch's position pick the side: 15 above gives 0, while 10 below gives 1
    // at 20 to the left and 2 straight below. A point exactly under the position therefore counts
    // to side 2, not side 1.
    const struct {
        Point at;
        int side;
    } cases[] = {{{100, 85}, 0}, {{80, 110}, 1}, {{100, 110}, 2}};
    for (const auto& c : cases) {
        const Hit hit = hit_for_press(e, View::picture, c.at);
        EXPECT_EQ(hit.kind, code(Kind::double_throw_switch));
        EXPECT_EQ(hit.switch_side, c.side) << c.at.x << "," << c.at.y;
    }
}

TEST(HitForContextMenu, LastHitStandsAndTheKnobEndsTheSearch) {
    Experiment e;
    e.components.push_back(component_at(e, Kind::resistor, {200, 200}));
    NoteBox note;
    note.position = {190, 190};
    note.width = 40;
    note.height = 20;
    e.notes.push_back(note);
    EXPECT_EQ(hit_for_context_menu(e, View::picture, {205, 200}).kind, code(Kind::note));

    // The knob is reported as its own kind of hit, not as the multimeter object around it. The
    // point lies 10 left of the meter's position and 100 below it, far from the note and the
    // resistor.
    e.components.push_back(component_at(e, Kind::multimeter, {600, 300}));
    EXPECT_EQ(hit_for_context_menu(e, View::picture, {590, 400}).what, Hit::What::multimeter_knob);
}

TEST(TerminalSearch, WithinFivePixelsAndFirstInOrder) {
    Experiment e;
    e.components.push_back(component_at(e, Kind::resistor, {200, 200})); // terminals at 170 and 229
    DoubleThrowSwitch sw;
    sw.position = {218, 191}; // throw 1 at (170, 200), on the resistor's first terminal
    sw.branch[0].end = {take_id(e), take_id(e)};
    e.double_throw_switches.push_back(sw);
    // Both tables have a terminal within reach here, and the component's is returned, so
    // components are searched before double-throw switches. The point is 5 off on each axis and
    // still counts; 6 off on either axis alone, as in the two misses below, does not.
    const std::optional<Terminal> t = terminal_at(e, View::picture, {175, 205});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->id, e.components[0].terminal_id[0]);
    EXPECT_FALSE(terminal_at(e, View::picture, {176, 200}));
    EXPECT_FALSE(terminal_at(e, View::picture, {170, 206}));

    // In the symbol view the supply's first terminal lies at (−25, 0).
    e.components.push_back(component_at(e, Kind::power_supply, {500, 500}));
    // The same terminal id is found at different places in the two views, so a search must use the
    // view that is on screen.
    EXPECT_EQ(terminal_at(e, View::symbol, {475, 500})->id, e.components[1].terminal_id[0]);
    EXPECT_EQ(terminal_at(e, View::picture, {469, 466})->id, e.components[1].terminal_id[0]);
}

TEST(Operating, SliderFollowsThePointerInWholePercent) {
    Rheostat r;
    r.position = {300, 200};
    // The travel starts 46 px left of the position, at 254, and is 93 px long. For x = 300 that is
    // 46 / 93 = 0.4946, kept as 0.49; 347 gives 93 / 93 = 1. Pointers beyond either end are held
    // at 0 or 1.
    const struct {
        int x;
        double slider;
    } cases[] = {{254, 0}, {300, 0.49}, {347, 1}, {400, 1}, {200, 0}};
    for (const auto& c : cases) {
        drag_slider(r, c.x);
        EXPECT_DOUBLE_EQ(r.slider, c.slider) << c.x;
    }
    r.slider = 0.5; // the handle at 346 in the picture (93 px of travel), 330 in the symbol (60 px)
    EXPECT_TRUE(on_slider_handle(r, View::picture, {306, 180}));
    EXPECT_FALSE(on_slider_handle(r, View::picture, {307, 180}));
    EXPECT_TRUE(on_slider_handle(r, View::symbol, {294, 195}));
    EXPECT_FALSE(on_slider_handle(r, View::symbol, {293, 195}));
}

TEST(Operating, LevelsStopAndSwitchTheirContacts) {
    Component gauge = make_component(Kind::level_gauge);
    gauge.position = {300, 200};
    // The level is the pointer's y less the gauge's y, held between −38 and 68: y = 206 gives 6,
    // while y = 300 would give 100 and stops at 68. Screen y grows downwards, so a larger level is
    // a lower liquid. The contact is closed (open = 0) up to 5 and open from 6.
    const struct {
        int y;
        int open;
        double level;
    } gauge_cases[] = {{205, 0, 5}, {206, 1, 6}, {300, 1, 68}, {100, 0, -38}};
    for (const auto& c : gauge_cases) {
        drag_level(gauge, c.y);
        EXPECT_EQ(gauge.liquid_level(), c.level);
        EXPECT_EQ(gauge.open, c.open) << c.y;
    }
    gauge.liquid_level() = 18;
    // The line now lies at 200 + 18 = 218 and can be caught one pixel above or below it. It is
    // wide as well: 49 px left of the centre still counts.
    EXPECT_TRUE(on_level_line(gauge, {300, 217}));
    EXPECT_TRUE(on_level_line(gauge, {251, 219}));
    EXPECT_FALSE(on_level_line(gauge, {300, 216}));
    EXPECT_FALSE(on_level_line(gauge, {300, 220}));

    Component thermometer = make_component(Kind::thermometer);
    thermometer.position = {300, 200};
    // The thermometer uses the same subtraction with other limits, −90 and 92, and its contact
    // opens from −30 on: y = 169 gives −31 and closes it, y = 170 gives −30 and opens it.
    const struct {
        int y;
        int open;
        double level;
    } thermometer_cases[] = {{169, 0, -31}, {170, 1, -30}, {400, 1, 92}, {0, 0, -90}};
    for (const auto& c : thermometer_cases) {
        drag_level(thermometer, c.y);
        EXPECT_EQ(thermometer.liquid_level(), c.level);
        EXPECT_EQ(thermometer.open, c.open) << c.y;
    }
}

TEST(Operating, KnobWrapsBothWays) {
    Component multimeter = make_component(Kind::multimeter);
    // Positions run from 0 to 7, and this starts on the last one so that a single turn up has to
    // wrap to 0.
    multimeter.range_position() = 7;
    turn_knob_up(multimeter);
    EXPECT_EQ(multimeter.range_position(), 0);
    turn_knob_down(multimeter);
    EXPECT_EQ(multimeter.range_position(), 7);
}

TEST(Operating, RepairMendsOnlyBulbsAndFuses) {
    Experiment e;
    e.components.push_back(component_at(e, Kind::bulb, {100, 100}));
    e.components.push_back(component_at(e, Kind::resistor, {300, 100}));
    e.components[0].open = 1;
    e.components[1].open = 1;
    // The kind and the slot must both fit: a resistor is refused even though it is open, and a
    // refusal leaves the component as it was.
    EXPECT_FALSE(repair(e, code(Kind::resistor), 1));
    EXPECT_EQ(e.components[1].open, 1);
    EXPECT_FALSE(repair(e, code(Kind::fuse), 0)); // the slot holds a bulb
    EXPECT_TRUE(repair(e, code(Kind::bulb), 0));
    EXPECT_EQ(e.components[0].open, 0);
}

} // namespace
} // namespace circuit
