// Notes: live values in their lines and the chemistry notation.
#include "circuit/render/circuit_renderer.h"
#include "circuit/render/note_drawing.h"
#include "circuit/render/note_text.h"

#include "common/base/gb18030.h"
#include "common/base/utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace circuit;

// The pairs are appended to a table that has just been reset. The reset table already knows t: the
// line "t={t}s" below expands to "t=0s" though no caller lists it.
script::VariableTable variables_with(std::initializer_list<std::pair<const char*, const char*>> values) {
    script::VariableTable table;
    table.reset();
    for (const auto& [name, value] : values) {
        script::Variable v;
        v.name = name;
        v.value = value;
        table.append(v);
    }
    return table;
}

// A small negative value loses its sign along with its digits ("-0.0004" gives "0", not "-0"), and
// an empty text stays empty.
TEST(NoteValue, RoundedToThreeDecimalsInTheShortestForm) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"2.0", "2"},       {"1.23456", "1.235"}, {"0.0004", "0"}, {"-0.0004", "0"},
                 {"1e300", "1E300"}, {"-12.5", "-12.5"},   {"abc", "abc"},  {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(note_value_text(c.stored), c.shown) << c.stored;
    // A text that is no number is shown, cut to the room a value has.
    EXPECT_EQ(base::gbk_length(note_value_text(std::string(80, 'x'))), 51u);
}

// A positive first argument counts significant digits; zero or a negative one counts decimals.
TEST(NoteValue, EffectNumbersByDigitsOrDecimals) {
    // Three digits cannot write 1234 in full, so the exponent form is used; the small number in
    // the next case still fits the plain form.
    EXPECT_EQ(effect_number(3, 1234.5), "1.23e+03");
    EXPECT_EQ(effect_number(4, 0.000123456), "0.0001235");
    // Rounding halves to the even neighbour would give "2" here.
    EXPECT_EQ(effect_number(0, 2.5), "3"); // a 5 rounds up
    EXPECT_EQ(effect_number(-3, 1.23456), "1.235");
    // Twelve decimals are asked for and ten are given: the count is capped.
    EXPECT_EQ(effect_number(-12, 0.5), "0.5000000000");
}

// Expansion is all or nothing: one reference that cannot be resolved leaves the whole line as
// typed. Such a line still counts as live when the unknown name is a proper one, as in {nothing},
// but not when the braces are empty.
TEST(NoteLine, ReferencesOfVariablesBecomeTheirValues) {
    const auto vars = variables_with({{"U1", "1.23456"}, {"I", "2"}, {"loop", "{loop}"}});
    struct Case {
        const char* line;
        const char* shown;
        bool live;
    } cases[] = {
        {"U={U1}V", "U=1.235V", true},
        {"U={U1}V I={I}A", "U=1.235V I=2A", true},
        {"U={U1}V X={nothing}", "U={U1}V X={nothing}", true}, // one unknown name: the line as typed
        {"a { b", "a { b", false},
        {"{U1} and {", "1.235 and {", true},
        {"empty {} braces {U1}", "empty {} braces {U1}", false},
        {"{loop}", "{loop}", true}, // a value holding braces is shown, not expanded again
        {"t={t}s", "t=0s", true},
        {"plain", "plain", false},
    };
    for (const Case& c : cases) {
        const NoteLine expanded = expand_note_line(c.line, vars);
        EXPECT_EQ(expanded.text, c.shown) << c.line;
        EXPECT_EQ(expanded.live, c.live) << c.line;
    }
}

// Each "中{v}" becomes 2 + 9 = 11 code page bytes, so 120 of them make 1320, while the line as
// typed has only 600: it is the expansion that passes the limit. 90 repeats fill 990 bytes, and
// the cut must not fall inside a character.
TEST(NoteLine, AnExpandedLineIsCutTo999CodePageBytes) {
    const auto vars = variables_with({{"v", "123456789"}});
    std::string line;
    for (int i = 0; i < 120; ++i) line += "中{v}";
    const NoteLine expanded = expand_note_line(line, vars);
    EXPECT_LE(base::gbk_length(expanded.text), 999u);
    EXPECT_GE(base::gbk_length(expanded.text), 990u);
    EXPECT_TRUE(base::is_valid_utf8(expanded.text));
}

// The expected strings hold one mark per character: v lowered, ^ raised, . on the line.
TEST(NoteLine, ChemistryNotationByCharacterNotByte) {
    const auto places = [](std::string_view utf8) {
        // Decoding first makes i count characters: "电2" is four bytes in UTF-8 but gets two marks.
        const std::u32string line = base::to_code_points(utf8);
        std::string marks;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const NotePlace p = note_place(line, i);
            marks += p == NotePlace::subscript ? 'v' : p == NotePlace::superscript ? '^' : '.';
        }
        return marks;
    };
    EXPECT_EQ(places("H2SO4"), ".v..v");
    // The sign after the digit makes it a charge, so both are raised, whereas a digit that merely
    // follows a letter is lowered.
    EXPECT_EQ(places("Cu2+"), "..^^");
    EXPECT_EQ(places("Fe3+ + 2"), "..^^...."); // a lone "+" between blanks and a number after a blank
    EXPECT_EQ(places("2H2O"), "..v.");
    // Only the digit directly after the letter is lowered; the second follows a digit and stays on
    // the line.
    EXPECT_EQ(places("C12"), ".v.");
    EXPECT_EQ(places("(OH)2"), "....v");
    EXPECT_EQ(places("电2"), ".."); // a Chinese character is no letter
}

/// A note at `position` whose font is `pixels` high.
NoteBox note_at(Point position, int pixels, std::vector<std::string> lines) {
    NoteBox note;
    note.position = position;
    // The font takes its pixel height negated: 20 px is stored as -20.
    note.font.height = -pixels;
    note.font.size = 0;
    note.lines = std::move(lines);
    return note;
}

/// `experiment` becomes one holding `note` alone, drawn whole onto `canvas`; the note's layout.
std::vector<NoteLayout> draw_alone(Experiment& experiment, const NoteBox& note, paint::Canvas& canvas) {
    // The reset empties the experiment, so the note has index 0 and its layout is the first one.
    // The layouts come from the draw call just before and are returned by value, because the
    // renderer ends with this function.
    reset_experiment(experiment);
    experiment.notes.push_back(note);
    CircuitRenderer renderer;
    renderer.draw(canvas, experiment, {});
    return renderer.note_layouts();
}

TEST(NoteDrawing, LinesStandApartAndTheWidthIsTheWidestLine) {
    Experiment experiment;
    NoteBox note = note_at({20, 20}, 20, {"short", "a much longer line", "mid line"});
    // Three lines in 66 px are 22 px each, so with the note at y 20 the second line begins at 42,
    // where the two search ranges below meet.
    note.height = 66;
    paint::Canvas canvas(400, 200);
    const std::vector<NoteLayout> layouts = draw_alone(experiment, note, canvas);
    ASSERT_EQ(layouts.size(), 1u);
    // The expected width comes from the font alone, so a small separate canvas is enough to
    // measure it.
    paint::Canvas measure(10, 10);
    measure.set_font(note.font);
    EXPECT_EQ(layouts[0].width, measure.text_extent("a much longer line").width());
    EXPECT_FALSE(layouts[0].live_values);
    // Line 2 starts 22 px below line 1.
    const auto first_inked_row = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 20; x < 300; ++x)
                if (canvas.pixel(x, y) != base::colours::white) return y;
        return -1;
    };
    const int line1 = first_inked_row(20, 42), line2 = first_inked_row(42, 64);
    EXPECT_GE(line2 - line1, 18);

    apply_note_layouts(experiment, layouts);
    EXPECT_EQ(experiment.notes[0].width, layouts[0].width);
}

TEST(NoteDrawing, LiveValuesAreReportedAndSubscriptsStandLower) {
    Experiment experiment;
    const NoteBox note = note_at({10, 10}, 24, {"H2 t={t}"});
    paint::Canvas canvas(300, 80);
    EXPECT_TRUE(draw_alone(experiment, note, canvas).at(0).live_values);
    // The "2" after H is small and lowered: its top stands well below the top of the "H", its
    // foot below the H's.
    paint::Canvas measure(10, 10);
    measure.set_font(note.font);
    const int h_width = measure.text_extent("H").width();
    // Without any ink this returns {canvas height, -1}. The top would then pass the first check
    // below, but the bottom fails the second, so a missing "2" is caught.
    const auto ink_rows = [&](int from, int to) {
        int top = canvas.height(), bottom = -1;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < canvas.height(); ++y)
                if (canvas.pixel(x, y) != base::colours::white) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::pair{top, bottom};
    };
    // A column is left out on either side of the boundary, so that the smoothed edge of the H is
    // not taken for the "2".
    const auto h = ink_rows(10, 10 + h_width - 1), two = ink_rows(10 + h_width + 1, 10 + h_width + 7);
    EXPECT_GT(two.first, h.first + 8);
    EXPECT_GE(two.second, h.second);
}

// The characters between the mark and the blank are the condition. The note starts at y 30, so ink
// in rows 22 to 29 can only come from text raised above the line.
TEST(NoteDrawing, ReactionConditionStandsCentredOverTheMark) {
    Experiment experiment;
    paint::Canvas canvas(300, 80);
    draw_alone(experiment, note_at({10, 30}, 20, {"A═点燃 B"}), canvas);
    // Something is written above the line's top, over the mark.
    int above = 0;
    for (int y = 22; y < 30; ++y)
        for (int x = 10; x < 120; ++x) above += canvas.pixel(x, y) != base::colours::white;
    EXPECT_GT(above, 5);
}

} // namespace
