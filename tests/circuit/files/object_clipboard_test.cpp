/*
 * Checks copying an object to text and pasting it into an experiment. ObjectClipboard::copy gives
 * the text and, for a picture, also holds the image; paste reads the text and adds the object at a
 * point with fresh ids and, where its kind has them, internal wires and variables. Most refusals
 * are checked against a copy of the experiment taken before, since a refused paste must leave it
 * unchanged. The test of compound components calls object_text, read_object_text and paste_object
 * directly, without a clipboard.
 */
#include "circuit/files/object_clipboard.h"
#include "tests/circuit/files/circuit_fixture.h"

#include "circuit/model/geometry.h"
#include "circuit/model/table_upkeep.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

using testing::lines_of;
using testing::place_component;
using testing::slot_of;
using testing::text_of;

// No object that the tests copy stands here, so finding one at this point shows that paste moved
// it.
constexpr Point at{321, 234};

TEST(Paste, ResistorUnderATakenNameGetsTheNextFreeSuffixAndItsVariables) {
    Experiment e;
    // The rename comes after place_component has defined the variables, so they still carry the
    // default name and the next line has to rename the voltage by hand.
    place_component(e, Kind::resistor, {100, 100}).name = "R7";
    e.variables.edit(1).name = "R7.u"; // as if defined under the name R7
    ObjectClipboard clipboard;
    const std::string text = *clipboard.copy(e, Kind::resistor, 0);
    ASSERT_EQ(lines_of(text).size(), 64u);
    const ConnectionId before = e.node_id_counter;

    const PasteResult first = clipboard.paste(e, text, at);
    ASSERT_TRUE(first.pasted) << first.message << first.problem;
    EXPECT_EQ(first.kind, Kind::resistor);
    EXPECT_EQ(first.slot, 1);
    const Component& pasted = e.components[1];
    EXPECT_EQ(pasted.name, "R7_1");
    EXPECT_EQ(pasted.position, at);
    // The ids continue from the counter: two terminals, then the branch. The old ids in the text
    // are not reused.
    EXPECT_EQ(pasted.terminal_id, (std::array{before + 1, before + 2}));
    EXPECT_EQ(pasted.branch_id, before + 3);
    EXPECT_EQ(e.node_id_counter, before + 3);
    // The time, three variables of the first resistor and three of the pasted one make 7, so the
    // new ones are at 4 to 6.
    ASSERT_EQ(e.variables.count(), 7);
    const script::Variable& u = e.variables[4];
    EXPECT_EQ(u.name, "R7_1.u");
    EXPECT_EQ(u.object_name, "R7_1 电压");
    EXPECT_EQ(u.description, "R7_1 电压");
    EXPECT_EQ(u.type, 1);
    EXPECT_EQ(e.variables[5].name, "R7_1.i");
    EXPECT_EQ(e.variables[6].name, "R7_1.p");
    EXPECT_EQ(e.variables[6].object_name, "R7_1 消耗功率");

    ASSERT_TRUE(clipboard.paste(e, text, at).pasted);
    EXPECT_EQ(e.components[2].name, "R7_2");

    // With the first resistor gone the name R7 is free, and the paste takes it without a suffix
    // although R7_1 and R7_2 exist. The text is enough; the object it was copied from need not be
    // there any more.
    remove_component(e, 0);
    ASSERT_TRUE(clipboard.paste(e, text, at).pasted);
    EXPECT_EQ(e.components.back().name, "R7");
}

TEST(Paste, CompoundComponentsGetFreshIdsAndTheirInternalWires) {
    Experiment e = testing::every_kind_experiment();
    for (Kind kind :
         {Kind::rheostat, Kind::pointer_voltmeter, Kind::pointer_ammeter, Kind::double_throw_switch, Kind::relay}) {
        const std::size_t wires = e.wires.size();
        const ConnectionId before = e.node_id_counter;
        const PasteResult result = paste_object(e, *read_object_text(*object_text(e, kind, 0)).object, at);
        ASSERT_TRUE(result.pasted) << code(kind) << result.message;
        // A rheostat brings three internal wires, a meter or a double-throw switch one, and a
        // relay none, as its coil and contact are not joined.
        const std::size_t links = kind == Kind::rheostat ? 3 : kind == Kind::relay ? 0 : 1;
        ASSERT_EQ(e.wires.size(), wires + links) << code(kind);
        for (std::size_t w = wires; w < e.wires.size(); ++w) {
            EXPECT_EQ(e.wires[w].shape, Wire::Shape::internal);
            EXPECT_GT(e.wires[w].end_id[0], before); // joins the new ends, not the old ones
        }
    }
    EXPECT_EQ(e.rheostats.back().name, "可变电阻1_1");
    EXPECT_EQ(e.voltmeters.back().name, "电压表1_1");
    EXPECT_EQ(e.ammeters.back().name, "电流表1_1");
    // Switches and relays keep their names.
    EXPECT_EQ(e.double_throw_switches.back().name, e.double_throw_switches.front().name);
    EXPECT_EQ(e.relays.back().name, e.relays.front().name);
    // The pasted objects leave an experiment whose ids still hold together.
    EXPECT_EQ(e.rheostats.back().position, at);
    // The switch and the relay are pasted after the ammeter but define no variables, so the
    // ammeter's power is still the last one.
    EXPECT_EQ(e.variables[e.variables.count() - 1].name, "电流表1_1.p");
}

// Terminals follow from the record: a forward meter keeps its forward terminals.
TEST(Paste, ForwardMeterKeepsItsTerminals) {
    Experiment e;
    place_component(e, Kind::digital_voltmeter, {50, 50}, polarity::forward);
    ObjectClipboard clipboard;
    ASSERT_TRUE(clipboard.paste(e, *clipboard.copy(e, Kind::digital_voltmeter, 0), at).pasted);
    const Component& pasted = e.components[1];
    EXPECT_EQ(pasted.orientation, polarity::forward);
    EXPECT_EQ(terminal_offset(pasted, 0, View::picture), (Point{18, 30}));
    EXPECT_EQ(terminal_offset(pasted, 1, View::picture), (Point{-16, 30}));
}

TEST(Paste, MicroammeterIsCarried) {
    Experiment e;
    place_component(e, Kind::microammeter, {50, 50});
    ObjectClipboard clipboard;
    const std::optional<std::string> text = clipboard.copy(e, Kind::microammeter, 0);
    ASSERT_TRUE(text);
    ASSERT_TRUE(clipboard.paste(e, *text, at).pasted);
    EXPECT_EQ(e.components[1].kind, Kind::microammeter);
    EXPECT_EQ(e.components[1].name, "微安表1_1");
    // A meter's variables are added in the order u, i, p, so the voltage is third from the end.
    EXPECT_EQ(e.variables[e.variables.count() - 3].name, "微安表1_1.u");
}

TEST(Paste, NoteAndCurveComeBackAtThePoint) {
    Experiment e = testing::every_kind_experiment();
    ObjectClipboard clipboard;
    ASSERT_TRUE(clipboard.paste(e, *clipboard.copy(e, Kind::note, 0), at).pasted);
    const NoteBox& note = e.notes.back();
    EXPECT_EQ(note.lines, e.notes[0].lines);
    EXPECT_EQ(note.font, e.notes[0].font);
    EXPECT_EQ(note.position, at);
    EXPECT_FALSE(note.live_values); // not in the text
    // The fixture has two curve objects. With the second gone, the pasted one takes its slot and
    // is compared with the first.
    e.curves.pop_back();
    ASSERT_TRUE(clipboard.paste(e, *clipboard.copy(e, Kind::curve_object, 0), at).pasted);
    EXPECT_EQ(e.curves.back().centre, at);
    EXPECT_EQ(e.curves.back().curves, e.curves[0].curves);
    // Unlike a note's live values, the recording state is carried by the text.
    EXPECT_EQ(e.curves.back().state, CurveObject::State::recording);
}

TEST(Paste, PictureOnlyWithTheImageCopiedWithItsText) {
    Experiment e = testing::every_kind_experiment();
    ObjectClipboard clipboard;
    const std::string text = *clipboard.copy(e, Kind::picture_object, 0);
    // The extra line ending shows that the text need not match the copied one byte for byte to
    // find the held image.
    const PasteResult pasted = clipboard.paste(e, text + "\r\n", at);
    ASSERT_TRUE(pasted.pasted) << pasted.message;
    EXPECT_EQ(e.pictures.back().bytes, e.pictures[0].bytes);
    EXPECT_EQ(e.pictures.back().position, at);

    const Experiment before = e;
    // The text of another picture (another program, or before a restart) has no image here.
    const PasteResult other = clipboard.paste(e, *object_text(e, Kind::picture_object, 1), at);
    EXPECT_FALSE(other.pasted);
    EXPECT_EQ(other.message, messages::picture_not_held);
    EXPECT_TRUE(e == before);
    // Copying anything else forgets the image.
    clipboard.copy(e, Kind::resistor, 0);
    // This is the same text that pasted above; the only thing that has changed is what the
    // clipboard holds.
    EXPECT_FALSE(clipboard.paste(e, text, at).pasted);
    clipboard.copy(e, Kind::black_box, 0);
    EXPECT_FALSE(clipboard.paste(e, text, at).pasted);
    EXPECT_TRUE(e == before);
}

TEST(Paste, FullTablesAreRefusedWithTheirMessages) {
    Experiment e;
    // 98 notes fill the table. Copying needs no room, so it still works here, and only the paste
    // is refused. With 97 there is one place left, and the new note lands in slot 97.
    e.notes.resize(98);
    ObjectClipboard clipboard;
    const std::string note = *clipboard.copy(e, Kind::note, 0);
    Experiment before = e;
    PasteResult result = clipboard.paste(e, note, at);
    EXPECT_FALSE(result.pasted);
    EXPECT_EQ(result.message, "您已经使用完了所有的注释筐。");
    EXPECT_TRUE(e == before);
    e.notes.resize(97);
    result = clipboard.paste(e, note, at);
    EXPECT_TRUE(result.pasted);
    EXPECT_EQ(result.slot, 97);

    const struct {
        Kind kind;
        Table table;
        const char* message;
    } full[] = {
        {Kind::resistor, Table::components, "实验室中的元件已经用完了。"},
        {Kind::rheostat, Table::rheostats, "实验室中的元件已经用完了。"},
        {Kind::pointer_voltmeter, Table::voltmeters, "实验室中的电压表已经用完了。"},
        {Kind::pointer_ammeter, Table::ammeters, "实验室中的电流表已经用完了。"},
        {Kind::double_throw_switch, Table::double_throw_switches, "实验室中的单刀双掷开关已经用完了。"},
        {Kind::relay, Table::relays, "实验室中的电磁继电器已经用完了。"},
        {Kind::curve_object, Table::curves, "您已经用完了实验室中的函数对象。"},
        {Kind::picture_object, Table::pictures, "您已经用完了实验室中的图片对象。"},
    };
    // Each case fills its own copy of this, so a table filled for one kind does not take room from
    // the next.
    const Experiment source = testing::every_kind_experiment();
    for (const auto& c : full) {
        Experiment target = source;
        ObjectClipboard copied;
        // A new clipboard for each case. One copy serves all the pastes that follow, so for the
        // picture the held image must outlast each of them.
        const std::string text = *copied.copy(target, c.kind, 0);
        while (can_paste(target, c.kind)) ASSERT_TRUE(copied.paste(target, text, at).pasted) << code(c.kind);
        // The loop above pastes until can_paste says no, and the table must then hold exactly the
        // limit given for the kind.
        EXPECT_EQ(table_size(target, c.table), kind_info(c.kind).paste_limit);
        before = target;
        result = copied.paste(target, text, at);
        EXPECT_FALSE(result.pasted);
        EXPECT_EQ(result.message, c.message);
        EXPECT_TRUE(target == before) << code(c.kind);
    }
}

TEST(Paste, InternalWiresNeedRoom) {
    Experiment e = testing::every_kind_experiment();
    const std::string text = *object_text(e, Kind::rheostat, 0);
    Wire filler;
    filler.end_id = {e.components[0].terminal_id[0], e.components[0].terminal_id[1]};
    // A rheostat needs three internal wires. From 496 they would make 499 and are refused; from
    // 495 they make 498 and fit. All three must fit, or none is added.
    e.wires.resize(496, filler);
    Experiment before = e;
    ObjectClipboard clipboard;
    PasteResult result = clipboard.paste(e, text, at);
    EXPECT_FALSE(result.pasted);
    EXPECT_EQ(result.message, "器件已经用完了。");
    EXPECT_TRUE(e == before);
    // A refused paste uses up no ids.
    EXPECT_EQ(e.node_id_counter, before.node_id_counter);

    e.wires.resize(495);
    result = clipboard.paste(e, text, at);
    ASSERT_TRUE(result.pasted);
    ASSERT_EQ(e.wires.size(), 498u);
    for (std::size_t w = 495; w < 498; ++w) EXPECT_EQ(e.wires[w].shape, Wire::Shape::internal);
}

TEST(Paste, VariablesNeedRoom) {
    Experiment e;
    place_component(e, Kind::resistor, {0, 0});
    std::vector<script::Variable> many = e.variables.records();
    // Leaves room for two variables where a resistor needs three, so the paste must be refused
    // whole and not define just a part of them.
    many.resize(script::VariableTable::capacity - 2);
    // Slots 0 to 3 are the time and the resistor's own variables and keep their names; the filler
    // gets names of its own.
    for (std::size_t i = 4; i < many.size(); ++i) many[i].name = "v" + std::to_string(i);
    e.variables.assign(many);
    ObjectClipboard clipboard;
    const std::string text = *clipboard.copy(e, Kind::resistor, 0);
    const Experiment before = e;
    const PasteResult result = clipboard.paste(e, text, at);
    EXPECT_FALSE(result.pasted);
    EXPECT_EQ(result.message, "变量已经用完了.");
    EXPECT_TRUE(e == before);
    // A kind without variables still pastes.
    place_component(e, Kind::diode, {0, 0});
    // The diode is in slot 1, after the resistor. The variable table is as full as before, but
    // nothing has to be added to it.
    EXPECT_TRUE(clipboard.paste(e, *clipboard.copy(e, Kind::diode, 1), at).pasted);
}

TEST(Paste, BadTextsChangeNothing) {
    Experiment e = testing::every_kind_experiment();
    const Experiment before = e;
    ObjectClipboard clipboard;
    const std::vector<std::string> lines = lines_of(*clipboard.copy(e, Kind::rheostat, 0));
    // Starts with an empty text and ends one line short of the whole. The message is the same for
    // each cut, while problem must say something about the cause.
    for (std::size_t keep = 0; keep < lines.size(); ++keep) {
        const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep));
        const PasteResult result = clipboard.paste(e, text_of(cut), at);
        EXPECT_FALSE(result.pasted) << keep;
        EXPECT_EQ(result.message, messages::invalid_object_text);
        EXPECT_FALSE(result.problem.empty());
    }
    std::vector<std::string> bad = lines;
    // The line begins with a good number, but the whole line has to be one.
    bad[10] = "0.5x"; // the slider
    EXPECT_FALSE(clipboard.paste(e, text_of(bad), at).pasted);
    // One comparison at the end covers all the attempts, as a change left by an earlier one would
    // still be there.
    EXPECT_TRUE(e == before);
}

} // namespace
} // namespace circuit
