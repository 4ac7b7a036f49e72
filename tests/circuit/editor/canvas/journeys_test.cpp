// Whole journeys at the bench through a real canvas: build with the mouse, operate, read the meters.
#include "circuit/model/run/component_states.h"

#include "editor_fixture.h"

#include "circuit/dialogs/components/lamp_pickers.h"
#include "circuit/editor/canvas/selection.h"
#include "circuit/editor/canvas/terminals.h"
#include "circuit/model/geometry.h"
#include "circuit/render/readings.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <string>

namespace circuit::testing {
namespace {

// Reads the number from the meter's displayed text, so it carries only the digits shown there. The
// expected currents, such as 0.06 and 0.15, fit in two decimals. Text that does not begin with a
// number makes std::stod throw, which fails the test.
double reading(const Component& ammeter) { return std::stod(digital_ammeter_text(ammeter)); }

TEST_F(EditorTest, SeriesCircuitBuiltWithTheMouseReadsItsCurrent) {
    const int cell = place(Kind::dry_cell, {150, 150});
    const int sw = place(Kind::single_pole_switch, {350, 150});
    const int resistor = place(Kind::resistor, {550, 150});
    const int ammeter = place_meter(Kind::digital_ammeter, {350, 350}, false);
    // All four kinds share the components table, so their slots follow the order of placing. The
    // literal indices 1, 2 and 3 further down rely on this, hence the assertion.
    ASSERT_EQ((std::vector<int>{cell, sw, resistor, ammeter}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(e().components[3].name, "数字电流表1");
    // The picker took the mouse: the press is over although Qt sent no release.
    EXPECT_FALSE(canvas().activity().mouse_held);
    EXPECT_EQ(canvas().armed_tool(), 0);

    wire(terminal(cell, 1), terminal(sw, 0));
    wire(terminal(sw, 1), terminal(resistor, 0));
    wire(terminal(resistor, 1), terminal(ammeter, 1), {{579, 380}});
    wire(terminal(ammeter, 0), terminal(cell, 0), {{106, 380}});
    ASSERT_EQ(e().wires.size(), 4U);
    EXPECT_EQ(e().wires[2].points, (std::vector<Point>{{579, 380}}));
    EXPECT_EQ(e().wires[0].colour, base::Colour{8404992});
    EXPECT_FALSE(canvas().activity().wire_in_progress);

    host.tick(3);
    // A newly placed switch is open, so the finished loop carries no current yet.
    EXPECT_EQ(digital_ammeter_text(e().components[3]), "0.00");

    double_click({350, 145});
    EXPECT_EQ(e().components[1].open, 0);
    host.tick(3);
    EXPECT_NEAR(reading(e().components[3]), 1.5, 1e-9);

    click({550, 145});
    ASSERT_EQ(canvas().selection().kind, code(Kind::resistor));
    // The handler has to be set up before edit_properties(): the dialog is modal and the call does
    // not return until something closes it.
    on_next_modal([](QWidget* dialog) { set_field_and_accept(dialog, "resistance", "10"); });
    canvas().edit_properties();
    EXPECT_EQ(e().components[2].resistance, 10);
    // No tick has run since the dialog closed, so accepting it must itself have brought the
    // solution up to date. 1.5 V across 10 Ω gives 0.15 A.
    EXPECT_NEAR(reading(e().components[3]), 0.15, 1e-9);
}

TEST_F(EditorTest, RheostatSliderDraggedChangesTheReadingWhileTheMouseMoves) {
    place(Kind::dry_cell, {150, 450});
    const int rheostat = place(Kind::rheostat, {400, 300});
    const int ammeter = place_meter(Kind::digital_ammeter, {400, 550}, false);
    // Rheostats have their own table, which terminal() does not read, so their ends are looked up
    // directly. For the same reason the ammeter is slot 1 of the components, not slot 2.
    const auto ends = terminals(e().rheostats[static_cast<std::size_t>(rheostat)], View::picture);
    wire(terminal(0, 1), ends[Rheostat::c].position);
    wire(ends[Rheostat::a].position, terminal(ammeter, 1), {{306, 580}});
    wire(terminal(ammeter, 0), terminal(0, 0));
    host.tick(3);
    // The slider starts in the middle, which puts 25 Ω between ends a and c.
    EXPECT_NEAR(reading(e().components[1]), 1.5 / 25, 1e-9);

    press({400, 280});
    EXPECT_TRUE(canvas().activity().slider_drag);
    // The travel starts at 400 − 46 = 354, so the pointer is 19 px along it: 19 / 93 = 0.204, kept
    // as 0.2. That leaves 10 Ω, and the reading is checked without a tick because the drag itself
    // solves the circuit.
    move({373, 280}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(e().rheostats[0].slider, 0.2);
    EXPECT_NEAR(reading(e().components[1]), 1.5 / 10, 1e-9);
    move({200, 280}, Qt::LeftButton);
    EXPECT_EQ(e().rheostats[0].slider, 0);
    release({200, 280});
    EXPECT_FALSE(canvas().activity().slider_drag);
}

TEST_F(EditorTest, BulbOfTwoAndAHalfVoltsBurnsOnNineAndIsRepaired) {
    place(Kind::battery_9v, {150, 300});
    // Placing a bulb opens the preset picker, so the answer is prepared before place(). The ASSERT
    // inside the lambda leaves only the lambda, not the test.
    on_next_modal([](QWidget* window) {
        auto* picker = qobject_cast<BulbPresetPicker*>(window);
        ASSERT_NE(picker, nullptr);
        picker->preset_button(0)->click(); // 2.5 V 0.3 A
    });
    const int bulb = place(Kind::bulb, {400, 300});
    EXPECT_DOUBLE_EQ(e().components[1].max_current(), 0.6);
    wire(terminal(0, 1), terminal(bulb, 0));
    wire(terminal(bulb, 1), terminal(0, 0), {{419, 420}, {142, 420}});
    // At its rated values the bulb has 2.5 / 0.3, or about 8.3 Ω, so 9 V would drive about 1.08 A
    // through it, well over the 0.6 A limit.
    host.tick(4);
    EXPECT_EQ(e().components[1].open, 1);

    click({271, 287}); // the middle of the first wire
    ASSERT_TRUE(canvas().selection().wire_selected);
    // The circuit is broken before the repair; otherwise the battery would burn the mended bulb
    // again during the four ticks that follow.
    canvas().delete_selected();
    EXPECT_EQ(e().wires.size(), 1U);
    click({400, 290});
    ASSERT_EQ(canvas().selection().kind, code(Kind::bulb));
    canvas().repair_selected();
    host.tick(4);
    EXPECT_EQ(e().components[1].open, 0);
}

TEST_F(EditorTest, WireAcrossTheCellWarnsOnce) {
    place(Kind::dry_cell, {300, 300});
    wire(terminal(0, 0), terminal(0, 1), {{256, 360}, {343, 360}});
    // tick() appends a warning for each tick that reports one, so comparing the whole list after
    // ten ticks proves that the standing short circuit is announced once and not repeated.
    host.tick(10);
    EXPECT_EQ(host.warnings, std::vector<std::string>{"您使干电池短路了！"});
}

TEST_F(EditorTest, RelayLightsASignalLamp) {
    place(Kind::dry_cell, {200, 200});
    const int relay = place(Kind::relay, {500, 300});
    place(Kind::dry_cell, {200, 500});
    const int lamp = place(Kind::signal_lamp, {700, 500});
    // Pins 0 and 1 take the first cell and form the coil's circuit; pins 2 and 3 are the contact,
    // in series with the second cell and the lamp. The relay sits in its own table, so the lamp is
    // slot 2 of the components.
    const auto pins = terminals(e().relays[static_cast<std::size_t>(relay)], View::picture);
    wire(terminal(0, 1), pins[0].position, {{465, 200}});
    wire(pins[1].position, terminal(0, 0), {{490, 380}, {156, 380}});
    wire(terminal(1, 1), pins[2].position, {{600, 440}});
    wire(pins[3].position, terminal(lamp, 0));
    wire(terminal(lamp, 1), terminal(1, 0), {{740, 600}, {156, 600}});
    // A click that missed a terminal would leave a wire out. Counting the drawn wires here reports
    // that directly, instead of as a lamp that stays dark.
    ASSERT_EQ(std::count_if(e().wires.begin(), e().wires.end(), [](const Wire& w) { return w.drawn(); }), 5);
    host.tick(5);
    EXPECT_EQ(e().relays[0].contact_closed, 1);
    EXPECT_TRUE(switched_on(e().components[2]));
}

TEST_F(EditorTest, MagnetDraggedIntoTheCoilKicksTheGalvanometer) {
    place(Kind::coil_and_magnet, {300, 400});
    const int galvanometer = place_meter(Kind::galvanometer, {600, 400}, false);
    wire(terminal(0, 0), terminal(galvanometer, 0));
    wire(terminal(galvanometer, 1), terminal(0, 1), {{634, 520}, {340, 520}});
    host.tick(3);
    EXPECT_NEAR(e().components[1].current, 0, 1e-12);

    press({290, 300});
    EXPECT_TRUE(canvas().activity().magnet_drag);
    // Ten pixels of travel induce the voltage, and the solve happens inside the move, so the
    // current is there before any tick. Only its size is checked, not its direction.
    move({290, 310}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(e().components[0].magnet_height(), 185);
    EXPECT_NEAR(e().components[0].emf, 1.8, 1e-12);
    EXPECT_GT(std::abs(e().components[1].current), 1e-3);
    release({290, 310});
    // The voltage lasts only while the magnet moves; once it rests, a few ticks bring the current
    // back to zero.
    host.tick(4);
    EXPECT_NEAR(e().components[1].current, 0, 1e-12);
}

TEST_F(EditorTest, DraggingAndTurningKeepTheWiresAttached) {
    const int resistor = place(Kind::resistor, {300, 300});
    place(Kind::dry_cell, {300, 500});
    wire(terminal(resistor, 0), terminal(1, 0));
    wire(terminal(resistor, 1), terminal(1, 1));
    // Wires name their ends by terminal id and not by place, so moving or turning a component must
    // leave these records equal to this copy.
    const std::vector<Wire> wires = e().wires;

    press({300, 296});
    move({350, 250}, Qt::LeftButton);
    EXPECT_EQ(e().components[0].position, (Point{300, 300})); // only the frame follows
    // The component moves by the pointer's travel from the press, (100, −100), and not to the
    // pointer itself: (300, 300) becomes (400, 200), although the mouse ends at y = 196.
    move({400, 196}, Qt::LeftButton);
    release({400, 196});
    EXPECT_EQ(e().components[0].position, (Point{400, 200}));
    EXPECT_EQ(e().wires, wires);

    canvas().turn_selected();
    EXPECT_EQ(e().components[0].orientation, orientation::quarter_turn);
    EXPECT_EQ(e().wires, wires);
    // The first wire now runs from the turned terminal: its middle picks it.
    const Point from = terminal(resistor, 0), to = terminal(1, 0);
    click({(from.x + to.x) / 2, (from.y + to.y) / 2});
    EXPECT_TRUE(canvas().selection().wire_selected);
    EXPECT_EQ(canvas().selection().wire, 0);
    const WireEnds ends(e(), View::picture);
    EXPECT_EQ(ends.at(e().wires[0].end_id[0]), from);
}

TEST_F(EditorTest, CopyGivesSixtyFourLinesAndPasteOfR7GivesR7_1WithItsVariables) {
    place(Kind::resistor, {300, 300});
    on_next_modal([](QWidget* dialog) { set_field_and_accept(dialog, "name", "R7"); });
    canvas().edit_properties();
    ASSERT_EQ(e().components[0].name, "R7");

    canvas().copy();
    const QString text = QGuiApplication::clipboard()->text();
    // The text ends its lines with CR LF; skipping empty parts keeps a trailing line end from
    // counting as a 65th line.
    EXPECT_EQ(text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 64);
    EXPECT_TRUE(canvas().can_paste());

    // No button is held: this only tells the canvas where the pointer is, and paste() puts the
    // copy there.
    move({600, 420});
    canvas().paste();
    ASSERT_EQ(e().components.size(), 2U);
    EXPECT_EQ(e().components[1].name, "R7_1");
    EXPECT_EQ(e().components[1].position, (Point{600, 420}));
    // The copy's variables are registered under its new name; find_variable() yields a negative
    // index for a name it does not know.
    for (const char* name : {"R7_1.u", "R7_1.i", "R7_1.p"}) EXPECT_GE(e().variables.find_variable(name), 0) << name;
}

TEST_F(EditorTest, BlackBoxHidesWhatLiesUnderItAndOpens) {
    place(Kind::resistor, {150, 150});
    canvas().arm(code(Kind::black_box));
    on_next_modal([](QWidget* dialog) { accept(dialog); });
    drag({80, 80}, {260, 220});
    ASSERT_EQ(e().black_boxes.size(), 1U);
    EXPECT_EQ(e().black_boxes[0].area, (Rect{80, 80, 260, 220}));
    EXPECT_EQ(canvas().armed_tool(), 0);

    // Clicking empty ground first clears the selection, so the zero checked after the next click
    // shows that neither the box nor the resistor under it was picked by the left button.
    click({300, 400});
    click({150, 150}); // on the hidden resistor
    EXPECT_EQ(canvas().selection().kind, 0);
    EXPECT_EQ(e().components[0].position, (Point{150, 150}));

    click({150, 150}, Qt::RightButton);
    EXPECT_EQ(canvas().selection().kind, code(Kind::black_box));
    ASSERT_TRUE(canvas().box_menu()->isVisible());
    canvas().box_menu()->actions().front()->trigger();
    // Triggering an action from code does not close the menu as a mouse click on it would, so it
    // is hidden by hand.
    canvas().box_menu()->hide();
    EXPECT_TRUE(e().black_boxes.empty());
}

TEST_F(EditorTest, DoubleClickRunsThePressAndActsOnlyOnWhatItHit) {
    place(Kind::single_pole_switch, {500, 500});
    // Placing leaves the switch selected. Clearing that shows that the double click finds the
    // switch through its own press and not through an older selection.
    click({700, 200}); // nothing selected now
    double_click({500, 490});
    EXPECT_EQ(e().components[0].open, 0);
    EXPECT_EQ(canvas().selection().kind, code(Kind::single_pole_switch));

    canvas().arm(code(Kind::black_box));
    on_next_modal([](QWidget* dialog) { accept(dialog); });
    drag({100, 100}, {200, 200});
    // The switch is selected again on purpose: if the double click in the box acted on the old
    // selection, the switch would go back to open = 1.
    click({500, 490});
    double_click({150, 150}); // inside the box: the switch selected before stays as it is
    EXPECT_EQ(e().components[0].open, 0);
}

} // namespace
} // namespace circuit::testing
