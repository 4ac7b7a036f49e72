// The edit commands and the rules of the mouse through a real canvas: selection, placing, wiring,
// delete, the clipboard and the menus.
#include "circuit/script/curves/curve_recording.h"

#include "editor_fixture.h"

#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/editor/canvas/selection.h"
#include "circuit/files/object_text.h"
#include "circuit/model/geometry.h"
#include "circuit/model/table_upkeep.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

namespace circuit::testing {
namespace {

// The selection follows each new object. Its second number counts within the list of that kind, so
// the second resistor is 1 while the relay is 0.
TEST_F(EditorTest, PlacingSelectsTheNewObjectSoDeleteTakesIt) {
    place(Kind::resistor, {200, 200});
    place(Kind::resistor, {400, 200});
    EXPECT_EQ(canvas().editor().selection(), (Selection{code(Kind::resistor), 1, false, -1}));
    EXPECT_EQ(e().components[0].name, "电阻1");
    EXPECT_EQ(e().components[1].name, "电阻2");
    EXPECT_EQ(e().components[1].terminal_id, (std::array<ConnectionId, 2>{4, 5}));
    place(Kind::relay, {600, 400});
    EXPECT_EQ(canvas().editor().selection(), (Selection{code(Kind::relay), 0, false, -1}));

    // Starting a wire leaves the selection as it is; Delete then takes the relay, not a resistor.
    click(terminal(0, 1));
    EXPECT_TRUE(canvas().activity().wire_in_progress);
    // Deleting also ends the wire that was being drawn, and both resistors stay.
    canvas().editor().delete_selected();
    EXPECT_TRUE(e().relays.empty());
    EXPECT_EQ(e().components.size(), 2U);
    EXPECT_FALSE(canvas().activity().wire_in_progress);

    // A name freed by Delete is given again.
    click({200, 195});
    canvas().editor().delete_selected();
    // The new resistor is added at the end of the list but takes the lowest free name, so its name
    // and its index no longer match.
    place(Kind::resistor, {200, 400});
    EXPECT_EQ(e().components.back().name, "电阻1");
}

// The table is filled directly, without the mouse. A refused click places nothing but keeps the
// tool, and a right click puts it away.
TEST_F(EditorTest, FullTableRefusesAndKeepsTheToolArmed) {
    for (int i = 0; i < 8; ++i) e().curves.push_back(new_curve_object({0, 0}));
    canvas().arm(code(Kind::curve_object));
    click({300, 300});
    EXPECT_EQ(take_messages(), QStringList{"您已经用完了实验室中的函数对象。"});
    EXPECT_EQ(e().curves.size(), 8U);
    EXPECT_EQ(canvas().armed_tool(), code(Kind::curve_object));
    click({300, 300}, Qt::RightButton);
    EXPECT_EQ(canvas().armed_tool(), 0);
}

// A wire starts at a terminal, gains a bend with each click on empty canvas and ends at another
// terminal.
TEST_F(EditorTest, WiringRules) {
    place(Kind::resistor, {200, 200});
    place(Kind::resistor, {400, 200});
    click(terminal(0, 1));
    click(terminal(0, 1)); // the start terminal again: still drawing
    EXPECT_TRUE(canvas().activity().wire_in_progress);
    click({300, 260});
    click({330, 260});
    click(terminal(1, 0));
    ASSERT_EQ(e().wires.size(), 1U);
    const Wire& wire = e().wires[0];
    // The ends are kept in drawing order, from the first terminal clicked to the last, and the
    // bends run the same way.
    EXPECT_EQ(wire.end_id,
              (std::array<ConnectionId, 2>{e().components[0].terminal_id[1], e().components[1].terminal_id[0]}));
    EXPECT_EQ(wire.points, (std::vector<Point>{{300, 260}, {330, 260}}));
    // The second resistor already has terminals 4 and 5, so the number 7 shows that wires do not
    // count from 1 on their own.
    EXPECT_EQ(wire.id, 7);
    // A finished wire changes the circuit, so a new solution has to be requested.
    EXPECT_TRUE(host.run_state().recompute_requested);

    // A right press drops a wire in progress.
    click(terminal(1, 1));
    click({500, 300}, Qt::RightButton);
    // The same click may open the context menu, which is hidden so that it cannot catch the clicks
    // that follow.
    if (QMenu* menu = canvas().context_menu()) menu->hide();
    EXPECT_FALSE(canvas().activity().wire_in_progress);
    EXPECT_EQ(e().wires.size(), 1U);

    // The hundredth bend abandons the wire, and that press selects.
    click(terminal(1, 1));
    // Uses up every bend a wire may have, well below the resistors so that no press hits one. The
    // wire is still in progress at the full count; one press more is too many.
    for (int i = 0; i < Wire::max_drawn_points; ++i) click({500 + i, 500});
    EXPECT_TRUE(canvas().activity().wire_in_progress);
    // This point lies on the body of the second resistor. The press has to do both: drop the wire
    // and select what is under it.
    click({400, 196});
    EXPECT_FALSE(canvas().activity().wire_in_progress);
    EXPECT_EQ(canvas().editor().selection().kind, code(Kind::resistor));
    EXPECT_EQ(e().wires.size(), 1U);
}

// The refusal comes at the first terminal, before anything is drawn, so nobody draws a whole wire
// only to lose it at the end.
TEST_F(EditorTest, WireTableFullRefusesAWireWithItsMessage) {
    place(Kind::resistor, {200, 200});
    while (table_size(e(), Table::wires) < wire_place_limit) add_internal_wire(e(), {0, 0});
    click(terminal(0, 0));
    EXPECT_EQ(take_messages(), QStringList{"实验室中的导线已经用完了。"});
    EXPECT_FALSE(canvas().activity().wire_in_progress);
}

// An object keeps its distance to the mouse while it is dragged, and the mouse point is held at
// least 10 away from the edge.
TEST_F(EditorTest, DropIsPulledInsideTheCanvas) {
    place(Kind::resistor, {100, 300});
    // Grabbed 3 to the right of its position. The drop at -5 is pulled to 10, and 10 - 3 = 7.
    drag({103, 300}, {-5, 300});
    EXPECT_EQ(e().components[0].position, (Point{7, 300}));
    // The object now stands at 7 and is grabbed at 10, again 3 to the right. The drop counts as
    // width - 10, less those 3.
    drag({10, 300}, {canvas().width(), 300});
    EXPECT_EQ(e().components[0].position, (Point{canvas().width() - 10 - 3, 300}));
}

// A bend can be moved with the mouse, while pressing the line between bends only selects the wire.
TEST_F(EditorTest, BendPointIsDraggedLiveAndTheWireBodyIsNot) {
    place(Kind::resistor, {200, 200});
    place(Kind::resistor, {400, 200});
    wire(terminal(0, 1), terminal(1, 0), {{300, 300}});
    // The press is 5 off the bend in both directions and still takes it. The bend then goes to the
    // mouse point itself, without keeping that distance.
    drag({305, 305}, {320, 340});
    EXPECT_EQ(e().wires[0].points, (std::vector<Point>{{320, 340}}));
    // For a wire the second number is the bend, and -1 means the body. The last number is the
    // wire.
    EXPECT_EQ(canvas().editor().selection(), (Selection{Selection::wire_kind, 0, true, 0}));

    const Point before_a = e().components[0].position;
    drag({274, 270}, {274, 100}); // on the first leg of the wire: selects it, moves nothing
    EXPECT_EQ(canvas().editor().selection(), (Selection{Selection::wire_kind, -1, true, 0}));
    EXPECT_EQ(e().components[0].position, before_a);
    EXPECT_EQ(e().wires[0].points, (std::vector<Point>{{320, 340}}));

    // Shape, colour and Delete all act on the wire selected by its body; no bend has to be chosen.
    canvas().editor().toggle_wire_shape();
    EXPECT_EQ(e().wires[0].shape, Wire::Shape::curved);
    canvas().editor().set_wire_colour(base::colours::green);
    EXPECT_EQ(e().wires[0].colour, base::colours::green);
    canvas().editor().delete_selected();
    EXPECT_TRUE(e().wires.empty());
    EXPECT_EQ(canvas().editor().selection().kind, 0);
}

// Deleting an object has to clear up everything that hangs on it: the wires at its terminals, its
// variables, and the recording of curves that use them.
TEST_F(EditorTest, DeleteTakesTheWiresAndVariablesAndIdlesTheCurves) {
    place(Kind::dry_cell, {200, 400});
    place(Kind::resistor, {400, 200});
    place(Kind::resistor, {400, 500});
    // One name begins with the other. Matching by the mere beginning would take the variables of
    // R11 along with those of R1.
    e().components[1].name = "R1";
    e().components[2].name = "R11";
    // Renames the variables by hand to match. Index 0 is the time, and each of the three
    // components owns three in a row: 1 to 3, 4 to 6 and 7 to 9.
    for (int i = 1; i < e().variables.count(); ++i) {
        script::Variable& v = e().variables.edit(i);
        const auto dot = v.name.find('.');
        const std::string owner = i <= 3 ? "干电池1" : i <= 6 ? "R1" : "R11";
        // Keeps the part from the dot on and swaps the owner before it. The name has to contain a
        // dot, and the object name a space, or substr throws.
        v.name = owner + v.name.substr(dot);
        v.object_name = owner + v.object_name.substr(v.object_name.find(' '));
    }
    wire(terminal(0, 1), terminal(1, 0));
    wire(terminal(1, 1), terminal(0, 0), {{460, 300}, {150, 300}});
    CurveObject curve = new_curve_object({700, 500});
    curve.curves[0].x_var = "t";
    // The curve depends on a variable of the resistor that is about to go, and it is recording
    // while that happens.
    curve.curves[0].y_var = "R1.i";
    curve.state = CurveObject::State::recording;
    e().curves.push_back(curve);

    click({400, 195});
    canvas().editor().delete_selected();
    EXPECT_TRUE(e().wires.empty());
    ASSERT_EQ(e().components.size(), 2U);
    EXPECT_EQ(e().components[1].name, "R11");
    // A negative index means that no such variable exists.
    EXPECT_LT(e().variables.find_variable("R1.i"), 0);
    EXPECT_GE(e().variables.find_variable("R11.i"), 0);
    // The curve stops but keeps the name it was plotting, so the user's setting is not lost.
    EXPECT_EQ(e().curves[0].state, CurveObject::State::idle);
    EXPECT_EQ(e().curves[0].curves[0].y_var, "R1.i");
    EXPECT_EQ(canvas().editor().selection().kind, 0);
}

// Cutting has to write the object to the clipboard before removing it. The paste goes to the last
// mouse position, and the name is the first one again because the cut freed it.
TEST_F(EditorTest, CutOfAMicroammeterCarriesIt) {
    place(Kind::microammeter, {300, 300});
    canvas().editor().cut();
    EXPECT_TRUE(e().components.empty());
    move({500, 400});
    canvas().editor().paste();
    ASSERT_EQ(e().components.size(), 1U);
    EXPECT_EQ(e().components[0].kind, Kind::microammeter);
    EXPECT_EQ(e().components[0].name, "微安表1");
    EXPECT_EQ(e().components[0].position, (Point{500, 400}));
}

// A paste has to read the whole text before it touches the experiment, so an error in the middle
// leaves no half-built object.
TEST_F(EditorTest, PasteOfABrokenTextChangesNothing) {
    place(Kind::resistor, {300, 300});
    canvas().editor().copy();
    QString text = QGuiApplication::clipboard()->text();
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Spoils one line and keeps the rest, so the text still passes the quick look at its header
    // that enables the command.
    lines[4] = QStringLiteral("9"); // an orientation no resistor takes
    QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
    EXPECT_TRUE(canvas().editor().can_paste()); // the header is right
    const Experiment before = e();
    canvas().editor().paste();
    EXPECT_EQ(e(), before);
    EXPECT_EQ(take_messages(), QStringList{"剪贴板中的文字不是一个完整的电路对象。"});

    QGuiApplication::clipboard()->setText(QStringLiteral("电阻"));
    // The bare name of a kind is not a header, so here the command itself is off.
    EXPECT_FALSE(canvas().editor().can_paste());
}

// Menus and buttons take their state from these notices, so each change has to raise at least one.
// The exact number is left open.
TEST_F(EditorTest, SelectionAndClipboardChangesRefreshTheCommands) {
    place(Kind::resistor, {300, 300});
    const int after_place = host.selection_changes;
    EXPECT_GT(after_place, 0);
    click({600, 600});
    EXPECT_GT(host.selection_changes, after_place);
    EXPECT_FALSE(canvas().editor().can_copy());
    const int before_copy = host.selection_changes;
    // Written past the editor, as another program would do it; whether Paste is possible may
    // change with this too.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_GT(host.selection_changes, before_copy);
}

// The two resistors stand at the same height, so the point halfway between them lies on the
// straight wire.
TEST_F(EditorTest, RightReleaseOnAWireSelectsItForDeleteOnly) {
    place(Kind::resistor, {200, 200});
    place(Kind::resistor, {400, 200});
    wire(terminal(0, 1), terminal(1, 0));
    click({300, 200}, Qt::RightButton);
    QMenu* menu = canvas().context_menu();
    ASSERT_TRUE(menu->isVisible());
    // Unlike a left click, this leaves the kind at 0 and sets only the wire part, so the commands
    // that go by the kind stay disabled.
    EXPECT_EQ(canvas().editor().selection(), (Selection{0, -1, true, 0}));
    QStringList enabled;
    for (QAction* action : menu->actions())
        if (action->isEnabled()) enabled << action->text();
    EXPECT_EQ(enabled, QStringList{"删除"});
    menu->hide();
}

// The knob runs through positions 0 to 7 and wraps both ways: up from 7 to 0 and down from 0 to 7.
TEST_F(EditorTest, MultimeterKnobTurnsUpWithTheRightButtonAndDownWithTheLeft) {
    place(Kind::multimeter, {300, 300});
    EXPECT_EQ(e().components[0].range_position(), 6);
    click({290, 400}, Qt::RightButton);
    EXPECT_EQ(e().components[0].range_position(), 7);
    // A right click on the knob is used up by the turn, so the menu must not open as well.
    EXPECT_FALSE(canvas().context_menu()->isVisible());
    click({290, 400}, Qt::RightButton);
    EXPECT_EQ(e().components[0].range_position(), 0);
    click({290, 400});
    EXPECT_EQ(e().components[0].range_position(), 7);
}

TEST_F(EditorTest, NoteTheZoomAndThePictureTools) {
    canvas().arm(code(Kind::note));
    // The click below opens a modal dialog and does not return until it closes, so its answer has
    // to be arranged first.
    on_next_modal([](QWidget* dialog) { set_field_and_accept(dialog, "text", "U = {t}"); });
    click({100, 100});
    ASSERT_EQ(e().notes.size(), 1U);
    EXPECT_EQ(e().notes[0].position, (Point{100, 100}));
    EXPECT_EQ(canvas().editor().selection(), (Selection{code(Kind::note), 0, false, -1}));
    // The dialog opens in the middle of a click. The canvas must not go on believing that the
    // button is down, or the next move would drag the note.
    EXPECT_FALSE(canvas().activity().mouse_held);

    // The magnifier is a tool without an object: it changes the cursor, opens its window at the
    // click and is then put away.
    canvas().arm(-2);
    EXPECT_NE(canvas().cursor().shape(), Qt::ArrowCursor);
    move({400, 400});
    EXPECT_EQ(canvas().cursor().shape(), Qt::BitmapCursor); // the magnifier stays while armed
    click({400, 400});
    ASSERT_NE(canvas().magnifier(), nullptr);
    EXPECT_TRUE(canvas().magnifier()->isVisible());
    EXPECT_EQ(canvas().armed_tool(), 0);
    canvas().magnifier()->close();

    QTemporaryDir folder;
    // The extension is in capitals on purpose; the format has to be recognised all the same.
    const QString path = folder.filePath(QStringLiteral("dot.BMP"));
    QImage dot(30, 20, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(path, "BMP"));
    canvas().arm(code(Kind::picture_object));
    // The file dialog is answered by the script, which needs its answer before the click asks for
    // it.
    host.scripted_prompts().answer_open_file(ui::FileChoice{path});
    click({500, 300});
    ASSERT_EQ(e().pictures.size(), 1U);
    EXPECT_EQ(e().pictures[0].format, PictureObject::Format::bitmap);
    EXPECT_EQ(canvas().editor().selection(), (Selection{code(Kind::picture_object), 0, false, -1}));
    // Clears the selection, so that the next click has to find the picture by itself.
    click({600, 600});
    click({514, 309}); // within its 30 x 20 picture
    EXPECT_EQ(canvas().editor().selection(), (Selection{code(Kind::picture_object), 0, false, -1}));
    // A file that cannot be read adds no picture, yet the tool is put away, unlike the refusal of
    // a full table.
    canvas().arm(code(Kind::picture_object));
    host.scripted_prompts().answer_open_file(ui::FileChoice{QStringLiteral("/nowhere/a.gif")});
    click({500, 300});
    EXPECT_EQ(e().pictures.size(), 1U);
    EXPECT_EQ(canvas().armed_tool(), 0);
}

// A double click acts on what lies under it, not on what happened to be selected before.
TEST_F(EditorTest, DoubleClickRunsThePressAndActsOnlyOnWhatItHit) {
    place(Kind::single_pole_switch, {500, 500});
    // With the selection cleared, the first press of the double click has to select the switch
    // before the second step closes it.
    click({700, 200}); // nothing selected now
    double_click({500, 490});
    EXPECT_EQ(e().components[0].open, 0);
    EXPECT_EQ(canvas().editor().selection().kind, code(Kind::single_pole_switch));

    canvas().arm(code(Kind::black_box));
    // Drawing the box opens a dialog at the end of the drag, so the answer has to be waiting.
    on_next_modal([](QWidget* dialog) { accept(dialog); });
    drag({100, 100}, {200, 200});
    // Selects the switch again, so that acting on the old selection would show as a change of its
    // state.
    click({500, 490});
    double_click({150, 150}); // inside the box: the switch selected before stays as it is
    EXPECT_EQ(e().components[0].open, 0);
}

} // namespace
} // namespace circuit::testing
