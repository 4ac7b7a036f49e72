/*
 * Checks the text form of a single object from writing to reading back. A test builds an
 * experiment, has object_text write the object at a kind and slot, and splits the result with
 * lines_of. It then compares lines by position, or edits them, joins them with text_of and passes
 * them to read_object_text, which yields either an object with its kind and record or a problem
 * message. Line indices are 0-based and shared knowledge between the tests, so moving a field in
 * the format shifts expectations in several of them at once.
 */
#include "circuit/files/object_text.h"
#include "tests/circuit/files/circuit_fixture.h"

#include "circuit/model/defaults.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

using testing::lines_of;
using testing::place_component;
using testing::slot_of;
using testing::text_of;

// The resistor lands in slot 0, where the tests look for it. Its emf and first kind_param lie
// where the text turns to exponents: they are expected as 1E-5 and 1E15, with a capital E and no
// plus sign or padding zeros.
Experiment with_resistor() {
    Experiment e;
    Component& r = place_component(e, Kind::resistor, {200, 150});
    r.name = "R7";
    r.resistance = 100;
    r.emf = 0.00001;
    r.kind_param[0] = 1e15;
    return e;
}

// The first 17 lines are compared as a block, so two swapped fields show up at once; beyond them
// single lines are sampled at positions that follow from the layout.
TEST(ObjectText, ResistorIsSixtyFourLinesInTheOrderOfTheText) {
    const Experiment e = with_resistor();
    const std::optional<std::string> text = object_text(e, Kind::resistor, 0);
    ASSERT_TRUE(text);
    // The last field is closed by a line break as well, so text appended to a good record starts a
    // line of its own.
    EXPECT_EQ(text->substr(text->size() - 2), "\r\n");
    const std::vector<std::string> lines = lines_of(*text);
    ASSERT_EQ(lines.size(), 64u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 17);
    EXPECT_EQ(head, (std::vector<std::string>{"Pellinor电路2.00.651278", "fact_two_obj", "1", "R7", "1", "0", "0",
                                              "200", "150", "100", "1E-5", "1E15", "0", "0", "0", "0", "-30"}));
    // Terminal 1 in the picture and the symbol view of orientation 1, then orientation 3 turned.
    EXPECT_EQ(lines[16], "-30");
    EXPECT_EQ(lines[17], "0");
    EXPECT_EQ(lines[20], "0"); // slot 2: (0, 30) after a quarter turn
    EXPECT_EQ(lines[21], "30");
    EXPECT_EQ(lines[32], "29"); // terminal 2, slot 0
    EXPECT_EQ(lines[48], "29"); // half size of orientation 1
    EXPECT_EQ(lines[49], "10");
    EXPECT_EQ(lines[52], "10"); // and of orientation 3, turned across
    EXPECT_EQ(lines[53], "29");
}

// Pins the length and tag of the record kinds, since the reader finds fields by counting lines. A
// note is the one here whose length varies: 19 fixed lines, the last of them the number of text
// lines, then the text itself. Note 0 has three text lines and gives 22; note 1 has none and gives
// 19.
TEST(ObjectText, LineCountOfEveryRecord) {
    const Experiment e = testing::every_kind_experiment();
    const struct {
        Kind kind;
        // The slot counts within the table that holds the kind. Two-terminal kinds share one
        // table, which is why the microammeter has to be looked up with slot_of.
        int slot;
        const char* tag;
        std::size_t lines;
    } cases[] = {
        {Kind::dry_cell, 0, "fact_two_obj", 64},
        {Kind::microammeter, slot_of(e, Kind::microammeter), "fact_two_obj", 64},
        {Kind::rheostat, 0, "hdbzq", 15},
        {Kind::pointer_voltmeter, 1, "3_15vbiao", 10},
        {Kind::pointer_ammeter, 0, "06_3abiao", 10},
        {Kind::double_throw_switch, 0, "ddszkg", 9},
        {Kind::relay, 0, "dcjdq", 11},
        {Kind::note, 0, "zhu_shi_s", 19 + 3},
        {Kind::note, 1, "zhu_shi_s", 19},
        {Kind::curve_object, 0, "fun_graph", 75},
        {Kind::picture_object, 1, "pic", 6},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> text = object_text(e, c.kind, c.slot);
        ASSERT_TRUE(text) << code(c.kind);
        const std::vector<std::string> lines = lines_of(*text);
        EXPECT_EQ(lines.size(), c.lines) << code(c.kind);
        EXPECT_EQ(lines[1], c.tag);
    }
}

// Failure is an empty optional, not an empty string. The slots tried for the resistor are the two
// just outside the table, -1 and size(), so a bounds check that is off by one at either end fails
// here.
TEST(ObjectText, WhatCannotBeCopiedGivesNoText) {
    const Experiment e = testing::every_kind_experiment();
    EXPECT_FALSE(object_text(e, Kind::black_box, 0));
    EXPECT_FALSE(object_text(e, Kind::resistor, -1));
    EXPECT_FALSE(object_text(e, Kind::resistor, static_cast<int>(e.components.size())));
    EXPECT_FALSE(object_text(e, Kind::curve_object, 2));
}

// Every record that copies reads back as it was written, field for field; connection ids do not
// travel, and a curve's bitmap size is the file's alone.
TEST(ObjectText, EveryRecordReadsBackAsWritten) {
    Experiment e = testing::every_kind_experiment();
    // Builds the expected record by resetting the fields that the text does not carry. The
    // parameter is taken by value, so the record in the experiment stays as it was for later
    // checks.
    const auto without_ids = [](ObjectRecord record) {
        std::visit(
            [](auto& r) {
                using R = std::decay_t<decltype(r)>;
                // The branches must be if constexpr: the lambda is instantiated for each record
                // type, and a plain if would have to compile members that the type lacks.
                if constexpr (std::is_same_v<R, Component>) {
                    r.terminal_id = {};
                    r.branch_id = 0;
                } else if constexpr (std::is_same_v<R, Rheostat> || std::is_same_v<R, DoubleThrowSwitch>) {
                    r.branch = {};
                } else if constexpr (std::is_same_v<R, PointerMeter>) {
                    r.section = {};
                } else if constexpr (std::is_same_v<R, Relay>) {
                    r.coil = {};
                    r.contact = {};
                } else if constexpr (std::is_same_v<R, NoteBox>) {
                    r.live_values = false;
                } else if constexpr (std::is_same_v<R, CurveObject>) {
                    // A curve read from text comes back with the default bitmap size, whatever
                    // size the copied one had.
                    r.bitmap_width = r.bitmap_height = CurveObject::default_size;
                } else if constexpr (std::is_same_v<R, PictureObject>) {
                    // The six lines of a picture record hold no image data, so the picture read
                    // back is expected with empty bytes.
                    r.bytes.clear();
                }
            },
            record);
        return record;
    };
    // Counts the records that were read successfully. Without it, an empty table in the fixture
    // would let its loop pass without testing anything.
    int checked = 0;
    // A failed ASSERT_TRUE leaves just this lambda, not the test. The remaining records are still
    // checked, and the skipped increment makes the final count fail too.
    const auto check = [&](Kind kind, const ObjectRecord& record) {
        const ObjectTextRead read = read_object_text(object_text(kind, record));
        ASSERT_TRUE(read.ok()) << code(kind) << ": " << read.problem;
        EXPECT_EQ(read.object->kind, kind);
        EXPECT_TRUE(read.object->record == without_ids(record)) << code(kind);
        ++checked;
    };
    for (const Component& c : e.components) check(c.kind, c);
    for (const Rheostat& r : e.rheostats) check(Kind::rheostat, r);
    for (const PointerMeter& m : e.voltmeters) check(Kind::pointer_voltmeter, m);
    for (const PointerMeter& m : e.ammeters) check(Kind::pointer_ammeter, m);
    check(Kind::double_throw_switch, e.double_throw_switches[0]);
    check(Kind::relay, e.relays[0]);
    for (const NoteBox& n : e.notes) check(Kind::note, n);
    for (const CurveObject& c : e.curves) check(Kind::curve_object, c);
    for (const PictureObject& p : e.pictures) check(Kind::picture_object, p);
    // The 13 are the records outside the component table: those of the six loops after the first,
    // plus one double-throw switch and one relay.
    EXPECT_EQ(checked, static_cast<int>(e.components.size()) + 13);
}

// Writing keeps fifteen significant digits, so a copy may differ from its source in the last bits.
// 0.30000000000000004 rounds to 0.300000000000000 and reads back as exactly 0.3, hence the exact
// comparison.
TEST(ObjectText, RealsPassThroughFifteenDigits) {
    Experiment e = with_resistor();
    e.components[0].resistance = 0.30000000000000004;
    const ObjectTextRead read = read_object_text(*object_text(e, Kind::resistor, 0));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(std::get<Component>(read.object->record).resistance, 0.3);
}

// A changed kind line reads the same fields as the other kind, as long as the tag still fits it.
TEST(ObjectText, KindLineDecidesTheKind) {
    Experiment e;
    place_component(e, Kind::bulb, {10, 10});
    std::vector<std::string> lines = lines_of(*object_text(e, Kind::bulb, 0));
    lines[2] = "1";
    const ObjectTextRead read = read_object_text(text_of(lines));
    ASSERT_TRUE(read.ok()) << read.problem;
    const auto& c = std::get<Component>(read.object->record);
    EXPECT_EQ(c.kind, Kind::resistor);
    // The parameters are still the bulb's: the reader takes them from the lines and does not
    // replace them with the defaults of the new kind.
    EXPECT_EQ(c.kind_param, make_component(Kind::bulb).kind_param);
}

// The header has to be the whole first line, ended by a line break or by the end of the text. One
// extra character before or after it is enough to refuse the text.
TEST(ObjectText, HeaderTest) {
    EXPECT_TRUE(is_object_text("Pellinor电路2.00.651278\r\nfact_two_obj\r\n"));
    EXPECT_TRUE(is_object_text("Pellinor电路2.00.651278"));
    EXPECT_FALSE(is_object_text("Pellinor电路2.00.651278x\r\n"));
    EXPECT_FALSE(is_object_text(" Pellinor电路2.00.651278"));
    EXPECT_FALSE(is_object_text(""));
}

/// A good text with line `index` (0-based) replaced.
std::string with_line(const std::string& text, std::size_t index, const std::string& line) {
    std::vector<std::string> lines = lines_of(text);
    // Using at() makes an index past the end throw, so a mistyped case cannot pass by leaving the
    // text unchanged.
    lines.at(index) = line;
    return text_of(lines);
}

// Starts from good texts and spoils them, mostly in a single line, so that a refusal can be traced
// to that field. The black box case needs two changes, because both its tag and its kind differ
// from a resistor's.
TEST(ObjectText, RefusesBadTexts) {
    const Experiment e = testing::every_kind_experiment();
    const std::string resistor = *object_text(with_resistor(), Kind::resistor, 0);
    const std::string voltmeter = *object_text(e, Kind::digital_voltmeter, slot_of(e, Kind::digital_voltmeter));
    const std::string multimeter = *object_text(e, Kind::multimeter, slot_of(e, Kind::multimeter));
    const std::string rheostat = *object_text(e, Kind::rheostat, 0);
    const std::string meter = *object_text(e, Kind::pointer_voltmeter, 0);
    const std::string note = *object_text(e, Kind::note, 0);
    const std::string curve = *object_text(e, Kind::curve_object, 0);
    const std::string picture = *object_text(e, Kind::picture_object, 0);

    // The large resistance is the greatest finite double. At fifteen digits it would be written as
    // 1.79769313486232E308, which lies above that maximum, so accepting it would produce an object
    // whose own text could not be read again. The note claims four text lines where three follow.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"header", with_line(resistor, 0, "Pellinor电路2.00.651279")},
        {"tag of another record", with_line(resistor, 1, "hdbzq")},
        {"tag of nothing", with_line(resistor, 1, "anything")},
        {"unknown kind", with_line(resistor, 2, "3")},
        {"black box", with_line(with_line(resistor, 1, ""), 2, "2000")},
        {"kind not a number", with_line(resistor, 2, "电阻")},
        {"orientation a resistor never takes", with_line(resistor, 4, "2")},
        {"orientation out of range", with_line(resistor, 4, "-1")},
        {"turned digital voltmeter", with_line(voltmeter, 4, "3")},
        {"resistance not a number", with_line(resistor, 9, "1,5")},
        {"resistance not a number at all", with_line(resistor, 9, "nan")},
        {"resistance whose text would not read back", with_line(resistor, 9, "1.7976931348623157E308")},
        {"position far off", with_line(resistor, 7, "2000000000")},
        {"offset not an integer", with_line(resistor, 20, "0.5")},
        {"multimeter range", with_line(multimeter, 12, "8")},
        {"multimeter between ranges", with_line(multimeter, 12, "2.5")},
        {"slider past its end", with_line(rheostat, 10, "1.5")},
        {"meter polarity", with_line(meter, 8, "3")},
        {"meter range", with_line(meter, 9, "5")},
        {"note not in use", with_line(note, 3, "0")},
        {"flag neither 0 nor 1", with_line(note, 13, "2")},
        {"charset past a byte", with_line(note, 8, "256")},
        {"more note lines than the text holds", with_line(note, 18, "4")},
        {"negative note line count", with_line(note, 18, "-1")},
        {"grid step of zero", with_line(curve, 5, "0")},
        {"grid step of a tenth", with_line(curve, 6, "0.1")},
        {"boolean neither true nor false", with_line(curve, 12, "1")},
        {"line style", with_line(curve, 14, "点")},
        {"curve state", with_line(curve, 23, "4")},
        {"picture kind", with_line(picture, 5, "3")},
        {"text after the fields", resistor + "R8\r\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        const ObjectTextRead read = read_object_text(c.text);
        EXPECT_FALSE(read.ok()) << c.what;
        // A refusal must also give a reason, since the message is all that tells a caller which
        // line was wrong.
        EXPECT_FALSE(read.problem.empty()) << c.what;
    }
    // Empty lines after the fields are what a clipboard may add.
    EXPECT_TRUE(read_object_text(resistor + "\r\n\r\n").ok());
}

TEST(ObjectText, EveryTruncationIsRefused) {
    const Experiment e = testing::every_kind_experiment();
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it then convert to that type.
    for (const auto& [kind, slot] : {std::pair{Kind::resistor, slot_of(e, Kind::resistor)},
                                     {Kind::rheostat, 0},
                                     {Kind::note, 0},
                                     {Kind::curve_object, 0},
                                     {Kind::relay, 0},
                                     {Kind::picture_object, 0}}) {
        const std::vector<std::string> lines = lines_of(*object_text(e, kind, slot));
        // Runs from no lines at all to one line short of the full text. A note cut to 19, 20 or 21
        // lines still announces three text lines, so the reader must compare that number with what
        // follows.
        for (std::size_t keep = 0; keep < lines.size(); ++keep) {
            const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep));
            EXPECT_FALSE(read_object_text(text_of(cut)).ok()) << code(kind) << " cut to " << keep;
        }
    }
}

} // namespace
} // namespace circuit
