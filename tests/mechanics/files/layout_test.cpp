// The record images against the offsets of the file description, field by field. The round trip
// cannot catch a field that reader and writer put in the same wrong place; these tests can.
#include "fixtures.h"

#include "mechanics/files/record_images.h"
#include "mechanics/files/settings_block.h"

#include <gtest/gtest.h>

namespace mechanics {
namespace {

using testing::f64_at;
using testing::i32_at;

// Runs one image function against a FieldWriter and returns the bytes it wrote. Callers wrap the
// function in a generic lambda, whose auto& parameter binds to the const record passed here.
template <class Record, class Image>
std::string image_of(const Record& record, Image image) {
    base::ByteWriter out;
    file_io::FieldWriter io(out);
    image(io, record);
    // A fatal ASSERT needs a function that returns void, so a failed write is only noted here and
    // the bytes still go back to the caller. Tests of fixed-size images therefore assert the size
    // before they look inside.
    EXPECT_TRUE(io.ok()) << io.error();
    return out.take();
}

// The offset counts bytes from the start of the image. The value is compared as a signed 32-bit
// number, so a colour such as 0x123456 and a negative such as -7 can stand in one list.
struct Word {
    std::size_t offset;
    std::int32_t value;
};
// Compared without tolerance: storing a double must not change it, so even 6.67e-11 has to come
// back equal.
struct Real {
    std::size_t offset;
    double value;
};
struct Byte {
    std::size_t offset;
    std::uint8_t value;
};

// Checks the listed offsets only; a byte that no entry covers may hold anything. A new field
// therefore needs its own entry, in the list that matches its width.
void expect_layout(std::string_view image, std::initializer_list<Word> words, std::initializer_list<Real> reals,
                   std::initializer_list<Byte> bytes = {}) {
    for (const Word& w : words) EXPECT_EQ(i32_at(image, w.offset), w.value) << "word at " << w.offset;
    for (const Real& r : reals) EXPECT_EQ(f64_at(image, r.offset), r.value) << "double at " << r.offset;
    // Plain char may be signed, in which case the stored byte 134 would read as -122 and never
    // equal the expected 134; the cast prevents that.
    for (const Byte& b : bytes)
        EXPECT_EQ(static_cast<std::uint8_t>(image.at(b.offset)), b.value) << "byte at " << b.offset;
}

TEST(RecordImages, Body) {
    // Copied, because the experiment is a temporary that is gone after this statement, and because
    // the test changes fields below.
    Body b = testing::full_experiment().bodies[0];
    b.length = 0.5, b.height = 0.75, b.ground_friction = 0.125, b.slider_friction = 0.375;
    b.left_angle = 30, b.right_angle = 45, b.support_slot = 3, b.incline_side = 1, b.fixed_on_support = 1;
    b.offset_x_on_support = 0.5, b.offset_y_on_support = -0.5;
    b.strobe.texts[0] = 1;
    // The first and last elements pin both ends of an array. The seventeen strobe vectors start at
    // 443, so element 16 must land at 443 + 16 = 459, and vector_flags follows at 460 to 476.
    b.strobe.vectors[16] = 1;
    b.vector_flags[0] = 1;
    b.vector_flags[16] = 1;
    const std::string image = image_of(b, [](auto& io, auto& r) { file_io::body_image(io, r); });
    // The last switch stands at 476 and the record is filled up to 480, a multiple of 8. The size
    // is asserted because the reads below rely on it.
    ASSERT_EQ(image.size(), 480u);
    // Words keep to multiples of 4 and doubles to multiples of 8, so a single byte leaves a gap
    // behind it: the byte at 344 is followed by the word at 348, and the one at 412 by the double
    // at 416.
    expect_layout(image, {{0, 1},     {72, 3},    {76, 1},   {80, -1},        {84, 7},    {88, -7}, {92, 1},
                          {112, 2},   {116, 1},   {120, 1},  {348, 212},      {352, 175}, {356, 3}, {360, 0x123456},
                          {364, 200}, {368, 100}, {372, 50}, {376, 1},        {380, 99},  {384, 1}, {388, -10},
                          {392, -11}, {396, 12},  {400, 13}, {404, 0xFFFFFF}, {408, 1}},
                  {{8, 0.5},    {16, 0.75},   {24, 0.125}, {32, 0.375}, {40, 0.25},  {48, 1.5},   {56, 30},
                   {64, 45},    {96, 0.5},    {104, -0.5}, {128, 0.2},  {136, 12},   {144, -0.5}, {152, 1.25},
                   {160, -2.5}, {168, 3},     {176, -4},   {184, 0.5},  {192, -9.8}, {200, 0.1},  {208, -0.2},
                   {216, 2.5},  {224, 1e-6},  {232, 1},    {240, -2},   {248, 3.5},  {256, 4.5},  {264, 2.5},
                   {272, 0.75}, {280, -0.75}, {288, 0.3},  {296, 1.2},  {304, -2.4}, {312, 3.1},  {320, -4.1},
                   {328, 0.4},  {336, -9.7},  {416, 0.05}, {424, 0.1}},
                  {{344, 1}, {412, 1}, {432, 1}, {433, 1}, {459, 1}, {460, 1}, {476, 1}, {477, 0}});
}

TEST(RecordImages, AuxPointMeasurementAndNotes) {
    const Experiment e = testing::full_experiment();
    const std::string point = image_of(e.aux_points[0], [](auto& io, auto& r) { file_io::aux_point_image(io, r); });
    // The six font values stand here at 60, 64, 68, 72, 76 and 80: a single byte also takes a
    // four-byte step when a word follows. The two note images below repeat the pattern from 16 and
    // from 20.
    ASSERT_EQ(point.size(), 84u);
    expect_layout(point,
                  {{0, 1},
                   {24, 5},
                   {28, 6},
                   {40, 0x00FFFF},
                   {44, 1},
                   {48, 1},
                   {52, 1},
                   {56, 40},
                   {64, 0x00FF00},
                   {68, -14},
                   {76, 10}},
                  {{8, 0.5}, {16, 1.5}, {32, 2}}, {{60, 134}, {72, 2}, {80, 1}, {81, 1}, {82, 2}});

    const std::string measure =
        image_of(e.measurements[0], [](auto& io, auto& r) { file_io::measurement_image(io, r); });
    ASSERT_EQ(measure.size(), 64u);
    expect_layout(measure,
                  {{0, 2},
                   {4, 0},
                   {8, 30},
                   {12, 40},
                   {16, 0xFF00FF},
                   {20, 50},
                   {24, 16},
                   {40, 1},
                   {44, 100},
                   {48, 2},
                   {52, 3},
                   {56, 0},
                   {60, 4}},
                  {{32, 1.75}});

    // The empty list in the call below holds the place of the doubles, since the byte list comes
    // after it in the parameter order.
    const std::string line = image_of(e.line_notes[0], [](auto& io, auto& r) { file_io::line_note_image(io, r); });
    ASSERT_EQ(line.size(), 44u);
    expect_layout(line, {{0, 10}, {4, 20}, {8, 88}, {12, 5}, {20, 0x00FF00}, {24, -14}, {32, 10}, {40, 2}}, {},
                  {{16, 134}, {28, 2}, {36, 1}});

    const std::string box =
        image_of(e.paragraph_notes[0], [](auto& io, auto& r) { file_io::paragraph_note_image(io, r); });
    ASSERT_EQ(box.size(), 44u);
    expect_layout(box, {{0, 1}, {4, 100}, {8, 120}, {12, 200}, {16, 60}, {24, 0x00FF00}, {28, -14}, {36, 10}}, {},
                  {{20, 134}, {32, 2}, {40, 1}});
}

TEST(RecordImages, FunctionGraphStringWrapsAndPulleyRoute) {
    const Experiment e = testing::full_experiment();
    const std::string graph =
        image_of(e.function_graphs[0], [](auto& io, auto& r) { file_io::function_graph_image(io, r); });
    // Runs of five are checked at their first and last elements: the doubles from 104 end at 104 +
    // 4 * 8 = 136, and the words from 184 end at 184 + 4 * 4 = 200. A wrong element count or width
    // would move the second number.
    ASSERT_EQ(graph.size(), 288u);
    expect_layout(graph,
                  {{0, 1},
                   {4, 400},
                   {8, 300},
                   {12, 9},
                   {48, 0xFFFFFF},
                   {52, 0},
                   {56, 1},
                   {60, 0x800000},
                   {64, 0x0000FF},
                   {80, 1},
                   {96, 5},
                   {184, 6},
                   {200, 10}},
                  {{16, 0.5},
                   {24, 2},
                   {32, 30},
                   {40, 40},
                   {104, 0.1},
                   {136, 0.5},
                   {144, 1.1},
                   {176, 1.5},
                   {208, 2.1},
                   {240, 2.5},
                   {248, 3.1},
                   {280, 3.5}});

    const HangingStringWraps& wraps = e.fields.hanging_strings[0].wraps;
    const std::string wound = image_of(wraps, [](auto& io, auto& r) { file_io::string_wraps_image(io, r); });
    // Offsets inside arrays are written as start plus index times 8. Element 19 of the array at
    // 576 lies at 728, directly before the next field at 736, so that array has twenty doubles.
    ASSERT_EQ(wound.size(), 1864u);
    expect_layout(wound, {{0, 0}, {400, 1}, {404, 17}},
                  {{408, 4.5},
                   {416, 1.25},
                   {576 + 19 * 8, -0.5},
                   {736, 3.5},
                   {744 + 3 * 8, 0.125},
                   {904 + 4 * 8, 0.0625},
                   {1064, -0.01}});

    const PulleyRoute& route = e.fields.connecting_strings[0].route;
    const std::string routed = image_of(route, [](auto& io, auto& r) { file_io::pulley_route_image(io, r); });
    // The word at 116 is the last that fits into 120 bytes, so it pins the end of the route.
    ASSERT_EQ(routed.size(), 120u);
    expect_layout(routed, {{0, 1}, {4, 0}, {80, 2}, {116, 21}}, {});
}

TEST(RecordImages, DisplayEntryHas111BytesOfNumbersBeforeItsTexts) {
    // A display entry is packed, unlike the record images above: the font's byte at 96 is followed
    // at once by the word at 97, and its six values take 1 + 4 + 4 + 1 + 4 + 1 = 15 bytes, up to
    // 111. No total size is asserted, because texts of varying length follow.
    const DisplayEntry entry = testing::full_experiment().display_entries[0];
    const std::string fields = image_of(entry, [](auto& io, auto& r) { file_io::display_entry_fields(io, r); });
    // kind, enable, visible, styles, size, colours, 4 words, 3 doubles, 4 words, then the font.
    expect_layout(fields,
                  {{0, 20},
                   {4, 0},
                   {8, 1},
                   {12, 1},
                   {16, 1},
                   {20, 1},
                   {24, 10},
                   {28, 0xA00000},
                   {40, 1},
                   {52, 4},
                   {64, 5},
                   {80, 9},
                   {92, 12},
                   {97, 0x00FF00},
                   {101, -14},
                   {106, 10}},
                  {{56, 1.0}}, {{96, 134}, {105, 2}, {110, 1}});
    EXPECT_EQ(i32_at(fields, 111), 4); // the face name 仿宋: four bytes in the code page
}

TEST(RecordImages, SettingsBlockOfVersion5Is168Bytes) {
    const Experiment e = testing::full_experiment();
    const std::string block =
        image_of(e, [](auto& io, auto& r) { file_io::settings_block(io, r, file_io::SettingsLayout::version5); });
    // This block is packed too. The three switches at 28 to 30 push the next word to 31, and
    // eleven colour words from 75 put the following double at 75 + 11 * 4 = 119.
    ASSERT_EQ(block.size(), 168u);
    expect_layout(block,
                  {{0, 20},
                   {4, 320},
                   {24, 240},
                   {31, 0x808080},
                   {35, 2},
                   {39, 0x202020},
                   {59, 0xFFFFFF},
                   {63, 0x0000FF},
                   {75, 0x00FFFF},
                   {111, 0x0000FF},
                   {164, 0}},
                  {{8, 0.02},
                   {16, 0.001},
                   {43, 4},
                   {51, 5},
                   {67, 6},
                   {119, 2.5},
                   {127, 9.81},
                   {135, 6.67e-11},
                   {143, 8.99e9},
                   {151, 2.99e8}},
                  {{28, 0}, {29, 0}, {30, 1}, {159, 1}, {160, 0}, {161, 0}, {162, 1}, {163, 1}});
}

} // namespace
} // namespace mechanics
