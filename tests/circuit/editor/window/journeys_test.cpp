// Whole journeys at the bench through the real main window: parts taken from the component box,
// wired, operated and read with the mouse and the keyboard, saved and opened again after a restart.
#include "circuit/dialogs/components/lamp_pickers.h"
#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/editor/canvas/terminals.h"
#include "circuit/editor/window/component_box.h"
#include "circuit/model/geometry.h"
#include "circuit/model/run/component_states.h"
#include "circuit/render/readings.h"
#include "tests/circuit/editor/canvas_hands.h"
#include "tests/circuit/editor/window/window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QToolBox>

namespace circuit::testing {
namespace {

// The number as a pupil reads it, parsed from the display's text and so with its rounding.
// std::stod throws on a text that does not start with a number, which fails the test.
double reading(const Component& ammeter) { return std::stod(digital_ammeter_text(ammeter)); }

// Joins the real window of WindowTest to the mouse of CanvasHands. The overrides look up `window`
// at each call, so the hands go on working after a test has replaced the window.
class JourneyTest : public WindowTest, public CanvasHands {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        make_roomy();
    }

    /// Room for the circuits below on a canvas of a classroom screen, and the keyboard's focus.
    void make_roomy() {
        // The tests click at fixed canvas points as far out as (740, 600); the size checks below
        // stop the setup if these might fall outside.
        window->resize(1300, 900);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->canvas().setFocus();
        ASSERT_GE(window->canvas().width(), 1000);
        ASSERT_GE(window->canvas().height(), 650);
    }

    Experiment& e() { return window->experiment(); }
    CanvasView& canvas() override { return window->canvas(); }
    EditorHost& canvas_host() override { return *window; }
    ui::testing::ScriptedPrompts& scripted_prompts() override { return prompts; }

    /// A pupil opens the kind's group in the component box and clicks its button.
    void arm_kind(Kind kind) override {
        ComponentBox& box = window->component_box();
        // Groups count from 1 in the table of kinds and pages from 0 in the tool box, so group 1
        // is page 0.
        box.groups()->setCurrentIndex(static_cast<int>(find_kind(code(kind))->group) - 1);
        QAbstractButton* button = box.button(code(kind));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // Checked before the caller clicks the canvas, where a tool that is not armed would place
        // nothing.
        ASSERT_EQ(canvas().armed_tool(), code(kind));
    }

    /// A shortcut typed on the canvas. The offscreen platform gives no window the focus back after
    /// a modal one closed, as a desktop does.
    void keys(QKeyCombination combination) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->canvas().setFocus();
        QTest::keyClick(&canvas(), combination.key(), combination.keyboardModifiers());
    }

    /// Cell, switch, resistor and digital ammeter in a loop, placed and wired with the mouse.
    void build_series_circuit() {
        const int cell = place(Kind::dry_cell, {150, 150});
        const int sw = place(Kind::single_pole_switch, {350, 150});
        const int resistor = place(Kind::resistor, {550, 150});
        const int ammeter = place_meter(Kind::digital_ammeter, {350, 350}, false);
        // The tests address the parts by these slots, for example components[3] for the ammeter.
        ASSERT_EQ((std::vector<int>{cell, sw, resistor, ammeter}), (std::vector<int>{0, 1, 2, 3}));
        wire(terminal(cell, 1), terminal(sw, 0));
        wire(terminal(sw, 1), terminal(resistor, 0));
        // The ammeter is joined from terminal 1 to terminal 0, which with the polarity `false`
        // gives the positive readings the tests expect. The bends lead the two long wires around
        // below the row of parts.
        wire(terminal(resistor, 1), terminal(ammeter, 1), {{579, 380}});
        wire(terminal(ammeter, 0), terminal(cell, 0), {{106, 380}});
        // A click that missed its terminal would leave fewer wires, and the readings would then
        // fail for no visible reason.
        ASSERT_EQ(e().wires.size(), 4U);
    }
};

TEST_F(JourneyTest, SeriesCircuitFromTheBoxReadsZeroThenItsCurrentThenTheNewResistance) {
    build_series_circuit();
    // Each placement put the box back on its select button; the picker ended the press.
    EXPECT_EQ(window->component_box().shown_tool(), 0);
    EXPECT_FALSE(canvas().activity().mouse_held);
    EXPECT_EQ(e().components[3].name, "数字电流表1");
    tick(3);
    // The switch is open as placed, so no current flows yet.
    EXPECT_EQ(digital_ammeter_text(e().components[3]), "0.00");

    // A double click on the switch closes it. The new resistor then lets 1.5 A through, so it has
    // 1 Ω: with 10 Ω the same cell gives 0.15 A below.
    double_click({350, 145});
    tick(3);
    EXPECT_NEAR(reading(e().components[3]), 1.5, 1e-9);

    // Selects the resistor, which is what enables the properties action.
    click({550, 145});
    ASSERT_TRUE(window->actions().properties->isEnabled());
    // Armed before the shortcut that opens the dialog, since it acts on the next modal window
    // shown.
    on_next_modal([](QWidget* dialog) { set_field_and_accept(dialog, "resistance", "10"); });
    keys(Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(e().components[2].resistance, 10);
    // Read without a tick in between: accepting the dialog has already brought the reading up to
    // date.
    EXPECT_NEAR(reading(e().components[3]), 0.15, 1e-9);
    EXPECT_TRUE(window->modified());
}

TEST_F(JourneyTest, RheostatSliderDraggedChangesTheReadingLive) {
    place(Kind::dry_cell, {150, 450});
    const int rheostat = place(Kind::rheostat, {400, 300});
    const int ammeter = place_meter(Kind::digital_ammeter, {400, 550}, false);
    // A rheostat has its own list and more than two terminals, so terminal() cannot serve it. For
    // the same reason the ammeter is components[1], right after the cell.
    const auto ends = terminals(e().rheostats[static_cast<std::size_t>(rheostat)], View::picture);
    wire(terminal(0, 1), ends[Rheostat::c].position);
    wire(ends[Rheostat::a].position, terminal(ammeter, 1), {{306, 580}});
    wire(terminal(ammeter, 0), terminal(0, 0));
    tick(3);
    // The slider starts in the middle, with 25 Ω in the circuit. Moved to 0.2 it leaves 10 Ω,
    // which makes 50 Ω for the whole track: 0.5 × 50 = 25 and 0.2 × 50 = 10.
    EXPECT_NEAR(reading(e().components[1]), 1.5 / 25, 1e-9);

    press({400, 280});
    // 27 px to the left take the slider from 0.5 to 0.2, so the full track is 90 px long.
    move({373, 280}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(e().rheostats[0].slider, 0.2);
    EXPECT_NEAR(reading(e().components[1]), 1.5 / 10, 1e-9); // before any tick
    // Far beyond the end of the track; the slider stops at 0 instead of going negative.
    move({200, 280}, Qt::LeftButton);
    EXPECT_EQ(e().rheostats[0].slider, 0);
    release({200, 280});
    EXPECT_FALSE(canvas().activity().slider_drag);
}

TEST_F(JourneyTest, BulbOfTwoAndAHalfVoltsBurnsOnNineAndIsRepairedWithCtrlR) {
    place(Kind::battery_9v, {150, 300});
    // Placing a bulb opens the picker, so the reply has to be armed before place() is called.
    on_next_modal([](QWidget* window) {
        auto* picker = qobject_cast<BulbPresetPicker*>(window);
        ASSERT_NE(picker, nullptr);
        picker->preset_button(0)->click(); // 2.5 V 0.3 A
    });
    const int bulb = place(Kind::bulb, {400, 300});
    wire(terminal(0, 1), terminal(bulb, 0));
    wire(terminal(bulb, 1), terminal(0, 0), {{419, 420}, {142, 420}});
    tick(4);
    EXPECT_EQ(e().components[1].open, 1);

    click({271, 287}); // the middle of the first wire
    ASSERT_TRUE(canvas().editor().selection().wire_selected);
    // The circuit is broken before the repair; with the 9 V still connected the bulb would burn
    // out again during the ticks that follow.
    keys(Qt::Key_Delete);
    EXPECT_EQ(e().wires.size(), 1U);
    click({400, 290});
    ASSERT_TRUE(window->actions().repair->isEnabled());
    keys(Qt::CTRL | Qt::Key_R);
    tick(4);
    EXPECT_EQ(e().components[1].open, 0);
}

TEST_F(JourneyTest, WireAcrossTheCellWarnsOnce) {
    place(Kind::dry_cell, {300, 300});
    // Joins the cell's two terminals directly, with the bends leading the wire around below it.
    wire(terminal(0, 0), terminal(0, 1), {{256, 360}, {343, 360}});
    tick(2);
    ShortCircuitWarning* warning = window->short_circuit_warning();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->message(), QStringLiteral("您使干电池短路了！"));
    warning->close();
    // The wire is still there, so these ticks run with the short circuit in place and must not
    // bring the closed warning back.
    tick(10);
    EXPECT_FALSE(warning->isVisible());
}

TEST_F(JourneyTest, RelayLightsASignalLamp) {
    place(Kind::dry_cell, {200, 200});
    const int relay = place(Kind::relay, {500, 300});
    place(Kind::dry_cell, {200, 500});
    const int lamp = place(Kind::signal_lamp, {700, 500});
    // Pins 0 and 1 go to the first cell and work the relay; pins 2 and 3 switch the second cell's
    // loop with the lamp. The relay is kept in its own list, so the lamp is components[2].
    const auto pins = terminals(e().relays[static_cast<std::size_t>(relay)], View::picture);
    wire(terminal(0, 1), pins[0].position, {{465, 200}});
    wire(pins[1].position, terminal(0, 0), {{490, 380}, {156, 380}});
    wire(terminal(1, 1), pins[2].position, {{600, 440}});
    wire(pins[3].position, terminal(lamp, 0));
    wire(terminal(lamp, 1), terminal(1, 0), {{740, 600}, {156, 600}});
    tick(5);
    EXPECT_EQ(e().relays[0].contact_closed, 1);
    EXPECT_TRUE(switched_on(e().components[2]));
}

TEST_F(JourneyTest, MagnetDraggedIntoTheCoilKicksTheGalvanometer) {
    place(Kind::coil_and_magnet, {300, 400});
    const int galvanometer = place_meter(Kind::galvanometer, {600, 400}, false);
    wire(terminal(0, 0), terminal(galvanometer, 0));
    wire(terminal(galvanometer, 1), terminal(0, 1), {{634, 520}, {340, 520}});
    tick(3);
    EXPECT_NEAR(e().components[1].current, 0, 1e-12);
    // The needle's angle without current, to compare with the angle during the kick.
    const double rest = galvanometer_angle(e().components[1]);

    press({290, 300});
    move({290, 310}, Qt::LeftButton);
    // Checked straight after the move, because the kick is brief: the ticks after the release
    // bring the current back to zero.
    EXPECT_NEAR(e().components[0].emf, 1.8, 1e-12);
    EXPECT_GT(std::abs(e().components[1].current), 1e-3);
    EXPECT_NE(galvanometer_angle(e().components[1]), rest);
    release({290, 310});
    tick(4);
    EXPECT_NEAR(e().components[1].current, 0, 1e-12);
}

// The ticker sleeps over a still circuit; 记录 pressed after a long pause starts the trace against the
// object's own clock at the origin, not as far along as the pause was long.
TEST_F(JourneyTest, RecordAfterAPauseStartsTheTraceAtTheOrigin) {
    e().curves.push_back(new_curve_object({600, 400}));
    // The object was put into the model directly and not placed with the mouse, so its plot has to
    // be created by hand.
    window->renderer().curve_plots().create(0, e().curves[0]);
    CurveObject& curve = e().curves[0];
    curve.curves[0].x_var = "t";
    curve.curves[0].y_var = "t";
    window->request_recompute();
    tick(3);
    // The pause only means something if the ticker has really gone to sleep.
    ASSERT_FALSE(window->ticker().running());

    clock.advance(std::chrono::seconds(4));
    // Half the width to the left of the centre is the bitmap's left edge, and the full width from
    // there is its right edge. The button lies 86 px in from the right and 9 px below the top.
    const Point record_button{curve.centre.x - curve.bitmap_width / 2 + curve.bitmap_width - 86,
                              curve.centre.y - curve.bitmap_height / 2 + 9};
    click(record_button);
    ASSERT_EQ(curve.state, CurveObject::State::recording);
    tick();
    EXPECT_LT(curve.curves[0].cur_x, 0.05); // one tick of the own clock
    // Variable 0 is the clock; with the pause counted in it would stand near 4.
    EXPECT_LT(std::stod(e().variables[0].value), 0.05);
}

TEST_F(JourneyTest, DraggingAndTurningKeepTheWiresAttached) {
    const int resistor = place(Kind::resistor, {300, 300});
    place(Kind::dry_cell, {300, 500});
    wire(terminal(resistor, 0), terminal(1, 0));
    wire(terminal(resistor, 1), terminal(1, 1));
    // A wire names its ends by terminal id and not by position, so this copy must still match
    // after the part has moved and turned.
    const std::vector<Wire> wires = e().wires;

    // The part is gripped 4 px above its centre and keeps that offset: the pointer ends at (400,
    // 196) and the centre at (400, 200).
    drag({300, 296}, {400, 196});
    EXPECT_EQ(e().components[0].position, (Point{400, 200}));
    EXPECT_EQ(e().wires, wires);

    ASSERT_TRUE(window->actions().turn->isEnabled());
    window->actions().turn->trigger();
    EXPECT_EQ(e().components[0].orientation, orientation::quarter_turn);
    EXPECT_EQ(e().wires, wires);
    const Point from = terminal(resistor, 0), to = terminal(1, 0);
    // The stored id now resolves to the place of the turned terminal.
    EXPECT_EQ(WireEnds(e(), View::picture).at(e().wires[0].end_id[0]), from);
    click({(from.x + to.x) / 2, (from.y + to.y) / 2}); // the turned wire's middle picks it
    EXPECT_EQ(canvas().editor().selection().wire, 0);
}

TEST_F(JourneyTest, CopyGivesSixtyFourLinesAndPasteOfR7GivesR7_1WithItsVariables) {
    place(Kind::resistor, {300, 300});
    on_next_modal([](QWidget* dialog) { set_field_and_accept(dialog, "name", "R7"); });
    // The resistor is still selected from its placing, so the shortcut opens its properties
    // without a click.
    keys(Qt::CTRL | Qt::Key_A);
    ASSERT_EQ(e().components[0].name, "R7");

    keys(Qt::CTRL | Qt::Key_C);
    // Empty parts are skipped, so a line break at the end does not count as a further line.
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 64);
    EXPECT_TRUE(window->actions().paste->isEnabled());

    // Paste puts the copy where the pointer is, so the move has to come first.
    move({600, 420});
    keys(Qt::CTRL | Qt::Key_V);
    ASSERT_EQ(e().components.size(), 2U);
    EXPECT_EQ(e().components[1].name, "R7_1");
    EXPECT_EQ(e().components[1].position, (Point{600, 420}));
    for (const char* name : {"R7_1.u", "R7_1.i", "R7_1.p"}) EXPECT_GE(e().variables.find_variable(name), 0) << name;
}

TEST_F(JourneyTest, BlackBoxHidesWhatLiesUnderItAndOpensFromItsOwnMenu) {
    place(Kind::resistor, {150, 150});
    window->actions().black_box->trigger();
    // The dialog appears once the drag has drawn the box, so its reply is armed before the drag.
    on_next_modal([](QWidget* dialog) { accept(dialog); });
    drag({80, 80}, {260, 220});
    ASSERT_EQ(e().black_boxes.size(), 1U);
    // A click on an empty place drops any selection, so the check below depends on the click at
    // the hidden resistor alone.
    click({300, 400});
    click({150, 150}); // on the hidden resistor
    EXPECT_EQ(canvas().editor().selection().kind, 0);

    click({150, 150}, Qt::RightButton);
    EXPECT_FALSE(canvas().context_menu()->isVisible());
    ASSERT_TRUE(canvas().box_menu()->isVisible());
    canvas().box_menu()->actions().front()->trigger();
    // Triggering an action from code does not close the menu that holds it.
    canvas().box_menu()->hide();
    EXPECT_TRUE(e().black_boxes.empty());
}

TEST_F(JourneyTest, BothViewsWireAtTheirOwnTerminalsAndReadTheSame) {
    window->actions().view_toggle->trigger();
    ASSERT_EQ(window->view(), View::symbol);
    place(Kind::dry_cell, {200, 300});
    place(Kind::resistor, {450, 300});
    // terminal() follows the view shown, so these clicks land on the terminals of the symbols.
    wire(terminal(0, 1), terminal(1, 0));
    wire(terminal(1, 1), terminal(0, 0), {{480, 420}, {170, 420}});
    ASSERT_EQ(e().wires.size(), 2U);
    tick(3);
    const double current = e().components[1].current;
    EXPECT_GT(std::abs(current), 0.1);

    window->actions().view_toggle->trigger();
    tick(3);
    // Compared exactly: the view changes the drawing and must not touch the solution.
    EXPECT_EQ(e().components[1].current, current);
    const WireEnds ends(e(), View::picture);
    // The wire was drawn between symbols, yet in the picture view it ends at the picture's
    // terminal.
    EXPECT_EQ(ends.at(e().wires[0].end_id[0]), terminal(0, 1));
}

TEST_F(JourneyTest, SavedCircuitReadsTheSameAfterARestartWithItsFile) {
    build_series_circuit();
    double_click({350, 145});
    tick(3);
    const std::string saved_reading = digital_ammeter_text(e().components[3]);
    ASSERT_NEAR(reading(e().components[3]), 1.5, 1e-9);
    prompts.answer_save_file(ui::FileChoice{QString::fromStdString(path("bench")), 0});
    keys(Qt::CTRL | Qt::Key_S);
    ASSERT_EQ(window->path(), path("bench.ele"));
    // The clock variable starts at 0 again in the opened file.
    Experiment as_saved = e();
    // Done on a copy, so the running experiment keeps its clock.
    as_saved.variables.set_value(0, "0");
    const std::string saved = file_text(as_saved);

    // The old window goes before the new one is made, as in a real restart.
    window.reset();
    window = make_window(QString::fromStdString(path("bench.ele")));
    make_roomy();
    EXPECT_EQ(window->path(), path("bench.ele"));
    // Compared before the first tick, since ticks move the clock variable on.
    EXPECT_TRUE(same_text(file_text(e()), saved));
    tick(3);
    // The closed switch came back with the file, so the reading returns without another double
    // click.
    EXPECT_EQ(digital_ammeter_text(e().components[3]), saved_reading);
}

} // namespace
} // namespace circuit::testing
