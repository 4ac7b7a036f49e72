// Hand-built files of the six old heads, written byte by byte from the description of each version,
// and the completion that gives their field objects names, display entries and variables.
#include "mechanics/files/experiment_file.h"
#include "mechanics/files/old_completion.h"
#include "open_and_run.h"

#include "common/base/byte_writer.h"
#include "common/base/files.h"
#include "mechanics/files/file_commands.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace mechanics {
namespace {

/// A record image of `size` zero bytes with fields put at their offsets.
class Image {
public:
    // Bytes that no setter touches stay zero, so a test spells out only the fields it cares about
    // and the reader sees 0 in the rest. The size has to be that of the record in the version at
    // hand, as nothing in the file states it.
    explicit Image(std::size_t size) : bytes_(size, '\0') {}
    Image& i32(std::size_t at, std::int32_t value) { return put(at, static_cast<std::uint32_t>(value), 4); }
    // Keeps the exact bits of the double, which lets the tests compare with EXPECT_EQ instead of a
    // tolerance.
    Image& f64(std::size_t at, double value) { return put(at, std::bit_cast<std::uint64_t>(value), 8); }
    Image& u8(std::size_t at, std::uint8_t value) { return put(at, value, 1); }
    const std::string& bytes() const { return bytes_; }

private:
    // Writes the lowest byte first whatever the byte order of the host: 300 is 0x12C and goes out
    // as 2C 01 00 00. The checked at() throws when a field would reach past the record, so a wrong
    // offset stops the test instead of making the record longer.
    Image& put(std::size_t at, std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_.at(at + i) = static_cast<char>(value >> (8 * i) & 0xFF);
        return *this;
    }
    std::string bytes_;
};

/// An old file written item by item.
class OldFile {
public:
    // The head goes out as bare bytes, without the length that precedes a text, because the format
    // is recognised from the very start of the file.
    explicit OldFile(std::string_view head) { out_.bytes(head); }
    // Each writer appends and returns the object, so a chain of calls reads in the order of the
    // bytes in the file.
    OldFile& u8(std::uint8_t v) { return out_.u8(v), *this; }
    OldFile& u32(std::uint32_t v) { return out_.u32(v), *this; }
    OldFile& i32(std::int32_t v) { return out_.i32(v), *this; }
    OldFile& f64(double v) { return out_.f64(v), *this; }
    OldFile& text(std::string_view v) { return out_.text(v, 1999), *this; }
    OldFile& image(const Image& image) { return out_.bytes(image.bytes()), *this; }
    OldFile& zeros(std::size_t n) { return out_.zeros(n), *this; }
    OldFile& doubles(std::initializer_list<double> values) {
        for (double v : values) f64(v);
        return *this;
    }
    /// Thirteen field kinds, each with its rows (kinds not listed have none) and its counter.
    OldFile& field_kinds(const std::vector<std::pair<int, std::vector<std::vector<double>>>>& rows_by_order) {
        // All thirteen kinds are written even when the list is empty; a kind without rows still
        // takes a row count of 0 and its counter, 8 bytes together. Orders start at 1, and an
        // order outside 1 to 13 would be passed over silently.
        for (int order = 1; order <= 13; ++order) {
            std::vector<std::vector<double>> rows;
            for (const auto& [at, given] : rows_by_order) {
                if (at == order) rows = given;
            }
            u32(static_cast<std::uint32_t>(rows.size()));
            // Only the number of rows is stored, not their width. A row with one double too many
            // or too few would shift everything behind it, so each row must have exactly the
            // columns of its kind.
            for (const auto& row : rows) {
                for (double v : row) f64(v);
            }
            u32(9); // a counter that the completion replaces
        }
        return *this;
    }
    /// Items 18 to 28 of the version-5 settings: pause, g, G, k, c, the five switches, the output body.
    OldFile& settings_tail() { return doubles({0, 9.8, 6.672e-11, 9e9, 3e8}).u8(1).u8(0).u8(0).u8(0).u8(1).i32(-1); }
    // A program takes 500 texts whatever its length, so the rest is filled with empty ones. The
    // reader drops that tail again: a program given one line here is expected back with one line.
    // More than 500 lines would displace the items that follow.
    OldFile& program_lines(std::initializer_list<std::string_view> lines) {
        std::size_t n = 0;
        for (std::string_view line : lines) text(line), ++n;
        for (; n < 500; ++n) text("");
        return *this;
    }
    std::string bytes() const { return out_.data(); }

private:
    base::ByteWriter out_;
};

// Size of a variable's record in the files that store variables here, heads 2.50 to 3.5. Its name,
// description and initial value are not inside it but follow later among the texts.
constexpr std::size_t old_variable = 52;

// Reads over an empty experiment, so whatever the file does not store shows its default. This
// function returns a value and cannot use ASSERT; after a failed read it hands back an empty
// experiment, and tests should assert a list's size before they index into it.
Experiment opened(const std::string& bytes, FileFormat format, const ReadOptions& options = {}) {
    EXPECT_EQ(identify_file(bytes).format, format);
    ReadResult result = read_experiment(bytes, Experiment{}, options);
    EXPECT_TRUE(result.ok()) << result.problem;
    return result.ok() ? std::move(*result.experiment) : Experiment{};
}

// Keeps the order of the table, so comparing the result also checks where the completion puts its
// variables.
std::vector<std::string> names_of(const script::VariableTable& variables) {
    std::vector<std::string> names;
    for (const script::Variable& v : variables.records()) names.push_back(v.name);
    return names;
}

/// A 3.2 or 3.5 file: two charges (and a third of charge 0 that ends them), a circular magnetic field,
/// a straight track, one of each object table, a variable and two programs, and a background.
std::string version320_file(std::string_view head, bool graphs, std::string_view body_picture = "") {
    // Items stand in a fixed order without tags: settings, field rows, object records, then the
    // texts of all these objects in a fixed order of their own, then the pictures. A record added
    // above needs its texts added at the matching place below.
    OldFile f(head);
    f.u32(50).i32(100).i32(80).f64(0.05).f64(0.002); // steps, origin, scale, step
    f.u8(1).u8(1).u8(0).u32(0xFFFFFF).u32(1).u32(0); // axes, grids, colours, width
    f.f64(2).f64(3).u32(0xFFFFFF).u32(0xFF).f64(4);  // vector scales and colours
    for (int i = 0; i < 11; ++i) f.u32(0x00FFFF);    // force colours
    f.settings_tail();
    // Rows are given by kind: 3 holds point charges as x, y and charge, 5 the magnetic field and 8
    // the straight track. The third charge of 0 is there to be cut off, so two charges must
    // remain.
    f.field_kinds({{3, {{1, 0, 1e-6}, {2, 0, 2e-6}, {3, 0, 0}}},
                   {5, {{-1, -1, 1, 1, 10, 0.5}}},
                   {8, {{1, -1, 0, 1.4142135623730951, 0.7853981633974483, 0, 0, 1, 1, 0.1, 0.2}}}});
    f.u32(1).image(Image(64).i32(0, 1).i32(4, 1).i32(40, 1).i32(44, 100)); // a measurement
    f.u32(1).image(Image(44).i32(0, 1).i32(4, 10).i32(8, 20));             // a paragraph note
    f.u32(1).image(Image(84).i32(0, 1).f64(8, 0.5).f64(16, 0.5)).u32(1);   // an auxiliary point
    f.u32(1).image(Image(44).i32(0, 5).i32(4, 6).i32(40, 1));              // a line note
    Image ball = Image(480).i32(0, 1).f64(232, 1.5).f64(264, 2).f64(288, 0.2);
    // The flag at 384 and the bitmap written near the end belong together. With only one of them
    // the reader would look for the background at the wrong place.
    if (!body_picture.empty()) ball.i32(384, 1); // its picture is stored
    f.u32(1).image(ball).u32(1);                 // a ball
    f.zeros(50);
    // Two variable records here call for two groups of three texts below, and the two program
    // records on the next line for two blocks of 500 lines.
    f.u32(2).image(Image(old_variable).i32(4, 0)).image(Image(old_variable).i32(4, 0));
    f.u32(2).image(Image(16).i32(0, 1)).image(Image(16).i32(0, 1));
    f.image(Image(50));
    // The graph's record and its ten texts further down depend on the same switch; the record is
    // useless to the reader without them.
    if (graphs) f.u32(1).image(Image(288).i32(0, 1).f64(16, 1).f64(24, 1));
    f.text("球1").text(body_picture);                              // the ball
    f.text("辅助点1").text("0").text("0").text("").text("宋体");   // the auxiliary point
    f.text("x").text("x=").text("").text("球1").text("").text(""); // the measurement
    f.text("宋体").u32(2).text("第一行").text("第二行");           // the paragraph note
    f.text("t").text("时间变量").text("0").text("x").text("").text("0");
    f.program_lines({"x=1"}).program_lines({"暂停"});
    // Only two names are written for three charge rows: the row with charge 0 has no text.
    f.text("甲").text("乙");     // the charges' stored names, replaced by the completion
    f.text("丙");                // the magnetic field
    f.text("丁");                // the track
    f.text("按钮").text("宋体"); // the line note's texts stand after the arc tracks
    // The five x names come first and the five y names after them, with different letters so that
    // a mix-up of the two groups shows.
    if (graphs) {
        for (int i = 0; i < 5; ++i) f.text("t");
        for (int i = 0; i < 5; ++i) f.text("x");
    }
    if (!body_picture.empty()) f.u32(2).u8('B').u8('M'); // the ball's bitmap, never a GIF
    // A flag byte, then the length 4, then the picture's bytes. This is the end of the file.
    f.u8(1).u32(4).u8(0xFF).u8(0xD8).u8(0xFF).u8(0xD9);  // background, a JPEG
    return f.bytes();
}

// Follows one file through reader and completion: values the file stores must arrive, while names
// of field objects, their display entries and their variables must be the generated ones.
TEST(OldVersions, Version32OpensWithDefaultNamesDisplayEntriesAndVariables) {
    const Experiment e = opened(version320_file("vokel.y3.2", false), FileFormat::version320);
    ASSERT_EQ(e.fields.point_charges.size(), 2u);
    EXPECT_EQ(e.fields.point_charges[0].name, "点电荷1");
    EXPECT_EQ(e.fields.point_charges[1].name, "点电荷2");
    ASSERT_EQ(e.fields.b_fields.size(), 1u);
    EXPECT_EQ(e.fields.b_fields[0].name, "磁场1");
    EXPECT_EQ(e.fields.straight_tracks[0].name, "直线轨道1");
    // The file stores 9 in each of these counters, so 2 and 1 can only come from counting the
    // objects that were kept.
    EXPECT_EQ(e.name_counters.point_charge, 2);
    EXPECT_EQ(e.name_counters.straight_track, 1);
    std::vector<std::string> entries;
    for (const DisplayEntry& entry : e.display_entries) entries.push_back(entry.name);
    // Entries follow the order of the kinds in the file, 3, 5 and 8. The ball and the auxiliary
    // point, which are not field objects, get none.
    EXPECT_EQ(entries, (std::vector<std::string>{"点电荷1", "点电荷2", "磁场1", "直线轨道1"}));
    EXPECT_EQ(e.display_entries[2].styles, (std::array<std::int32_t, 3>{1, 1, 1}));
    EXPECT_EQ(e.display_entries[2].colours[0], base::Colour::from_rgb(160, 250, 160));

    const script::VariableTable& v = e.variables;
    // The file's own t and x stay in front. Behind them come five variables for each charge, seven
    // for the magnetic field and eight for the track: 2 + 10 + 7 + 8 = 27.
    EXPECT_EQ(names_of(v), (std::vector<std::string>{"t",
                                                     "x",
                                                     "点电荷1.x",
                                                     "点电荷1.y",
                                                     "点电荷1.q",
                                                     "点电荷1.enable",
                                                     "点电荷1.visible",
                                                     "点电荷2.x",
                                                     "点电荷2.y",
                                                     "点电荷2.q",
                                                     "点电荷2.enable",
                                                     "点电荷2.visible",
                                                     "磁场1.x",
                                                     "磁场1.y",
                                                     "磁场1.r",
                                                     "磁场1.b",
                                                     "磁场1.deg",
                                                     "磁场1.enable",
                                                     "磁场1.visible",
                                                     "直线轨道1.x1",
                                                     "直线轨道1.y1",
                                                     "直线轨道1.x2",
                                                     "直线轨道1.y2",
                                                     "直线轨道1.u",
                                                     "直线轨道1.u0",
                                                     "直线轨道1.enable",
                                                     "直线轨道1.visible"}));
    const script::Variable& charge_x = v[v.find_variable("点电荷1.x")];
    EXPECT_EQ(charge_x.description, "点电荷1 坐标x");
    EXPECT_EQ(charge_x.type, 3);
    EXPECT_EQ(charge_x.object_kind, 2);
    EXPECT_EQ(charge_x.object_name, "点电荷1");
    EXPECT_EQ(v[1].value, "0") << "the value is the initial value";

    ASSERT_EQ(e.bodies.size(), 1u);
    EXPECT_EQ(e.bodies[0].name, "球1");
    EXPECT_EQ(e.bodies[0].mass, 2);
    // Apart from its first word and a few doubles the ball's record is zero, so the ones in these
    // three fields are filled in on opening, not read.
    EXPECT_EQ(e.bodies[0].enable, 1);
    EXPECT_EQ(e.bodies[0].visible, 1);
    EXPECT_EQ(e.bodies[0].transparent, 1);
    EXPECT_EQ(e.settings.canvas, (CanvasMapping{100, 80, 0.05}));
    EXPECT_EQ(e.settings.steps_per_frame, 50);
    EXPECT_EQ(e.kept_settings.vectors.force_scale, 4);
    EXPECT_EQ(e.line_notes[0].text, "按钮");
    EXPECT_EQ(e.paragraph_notes[0].lines, (std::vector<std::string>{"第一行", "第二行"}));
    EXPECT_EQ(e.measurements[0].objects[0].name, "球1");
    EXPECT_EQ(e.aux_points[0].name, "辅助点1");
    EXPECT_EQ(e.programs.count(), 2);
    EXPECT_EQ(e.programs[1].lines, (std::vector<std::string>{"暂停"}));
    EXPECT_EQ(e.background_picture.size(), 4u);
    EXPECT_TRUE(e.function_graphs.empty());
    EXPECT_TRUE(e.nails.empty());
}

TEST(OldVersions, Version35AlsoCarriesFunctionGraphsOf240Pixels) {
    const Experiment e = opened(version320_file("vokel.y3.5", true), FileFormat::version350);
    ASSERT_EQ(e.function_graphs.size(), 1u);
    // The last x name and the first y name are neighbours in the file, so these two checks find a
    // boundary between the groups that is off by one.
    EXPECT_EQ(e.function_graphs[0].x_names[4], "t");
    EXPECT_EQ(e.function_graphs[0].y_names[0], "x");
    // The record leaves the picture size at zero, so 240 by 240 is supplied by the reader.
    EXPECT_EQ(e.function_graphs[0].picture_width, 240);
    EXPECT_EQ(e.function_graphs[0].picture_height, 240);
    // Without its graph section a 3.5 head is refused: the texts no longer line up.
    EXPECT_FALSE(read_experiment(version320_file("vokel.y3.5", false), Experiment{}).ok());
}

/// A 2.50 body record: the state at 0, the display fields at 196, strobe and vector switches.
Image old_body(double x, double mass, std::int32_t picture_mode) {
    // Up to the strobe switches an old offset is the offset in the 480-byte image less 152, for
    // example the mass at 264 - 152 = 112. The live vectors break the rule: the old record has 17
    // switches from 280 where the image has 28 from 432, so the first vector is at 297 here and at
    // 460 there, a distance of 163. One block copy of the whole record would therefore misplace
    // them.
    return Image(304)
        .f64(0, x)
        .f64(80, 1.5)           // x0 (232 − 152)
        .f64(112, mass)         // 264
        .f64(136, 0.25)         // radius, 288
        .u8(192, 1)             // in the data curve, 344
        .i32(196, 300)          // screen x, 348
        .i32(232, picture_mode) // 384
        .u8(260, 1)             // strobe on, 412
        .f64(264, 0.5)          // strobe period, 416
        .u8(280, 1)             // the first strobe text, 432
        .u8(297, 1);            // the first live vector, 460
}

std::string version250_file(std::string_view head) {
    // Built in the same order as the 3.2 file, but the settings go straight from the two vector
    // scales and their colours to the tail, with no force scale and no force colours between.
    OldFile f(head);
    f.u32(100).i32(200).i32(150).f64(0.1).f64(0.0005);
    f.u8(1).u8(0).u8(1).u32(0xFFFFFF).u32(2).u32(0x101010);
    f.f64(7).f64(8).u32(0xFFFFFF).u32(0xFF);
    f.settings_tail();
    // A single row of kind 6, the hanging spring, whose stored name further down is replaced on
    // opening.
    f.field_kinds({{6, {{0, 5, 1, 50, 0, 0}}}});
    f.u32(0).u32(0).u32(0).u32(0).u32(0); // measurements, paragraph notes, aux points and counter, line notes
    // The second body has picture mode 1 and so needs the bitmap near the end; the first has mode
    // 0 and must not have one. The last number is the body counter.
    f.u32(2).image(old_body(1.25, 3, 0)).image(old_body(-1.25, 4, 1)).u32(2);
    f.zeros(20);
    f.u32(1).image(Image(old_variable));
    f.u32(1).image(Image(16));
    f.image(Image(50));
    // Two texts for each body, its name and its picture file. The first body has no picture, but
    // its empty text still has to be there.
    f.text("甲球").text("").text("乙球").text("乙.bmp");
    f.text("t").text("时间变量").text("0");
    f.program_lines({});
    f.text("弹簧");           // the hanging spring
    f.u32(2).u8('B').u8('M'); // the second ball's bitmap
    f.u8(0);                  // no background
    return f.bytes();
}

TEST(OldVersions, Versions250And300MoveTheOldBodyRecordsIntoPlace) {
    // The second head is split into two literals because a hex escape takes every hex digit that
    // follows: \x02 joined to the 3 would become the single character 0x23, and the head would be
    // nine bytes long instead of ten. It also shows that the two bytes after "qelt" and the one
    // between the digits do not matter.
    for (const std::string_view head : {"qeltab2.50",
                                        "qelt\x01\x02"
                                        "3 00",
                                        "vokel.y3.0"}) {
        const Experiment e = opened(version250_file(head), FileFormat::version250);
        ASSERT_EQ(e.bodies.size(), 2u) << head;
        const Body& b = e.bodies[0];
        EXPECT_EQ(b.kind, BodyKind::ball);
        EXPECT_EQ(b.name, "甲球");
        // x and x0 are given different values, 1.25 and 1.5, since both are positions and a swap
        // would otherwise go unnoticed.
        EXPECT_EQ(b.x, 1.25);
        EXPECT_EQ(b.x0, 1.5);
        EXPECT_EQ(b.mass, 3);
        EXPECT_EQ(b.radius, 0.25);
        EXPECT_EQ(b.in_data_curve, 1);
        EXPECT_EQ(b.screen_x, 300);
        EXPECT_EQ(b.strobe.on, 1);
        EXPECT_EQ(b.strobe.interval, 0.5);
        EXPECT_EQ(b.strobe.texts[0], 1);
        EXPECT_EQ(b.vector_flags[0], 1);
        EXPECT_EQ(b.animation_speed, 10) << "fields the old record lacks keep their reset values";
        EXPECT_EQ(b.length, 0);
        // Only the second body announced a picture, so the two bytes must end up there and not at
        // the first.
        EXPECT_EQ(e.bodies[1].display_bitmap.size(), 2u);
        EXPECT_EQ(e.bodies[1].picture_file, "乙.bmp");
        // The stored name 弹簧 is gone: the completion numbers the spring by its kind, and the
        // variable below is built from the new name.
        EXPECT_EQ(e.fields.hanging_springs[0].name, "悬挂弹簧1");
        EXPECT_NE(e.variables.find_variable("悬挂弹簧1.k"), -1);
        EXPECT_EQ(e.settings.line_width, 2);
        EXPECT_EQ(e.kept_settings.vectors.velocity_scale, 7);
        EXPECT_EQ(e.kept_settings.vectors.force_scale, 10) << "2.50 stores no force vectors";
    }
}

std::string version200_file() {
    OldFile f("qeltxx2x00");
    // The settings of 2.00 are shorter still: a single switch, then the velocity and acceleration
    // scales with their two colours.
    f.u32(10).i32(210).i32(160).f64(0.2).f64(0.01);
    f.u8(0).f64(5).f64(6).u32(0xFFFFFF).u32(0xFF);
    f.settings_tail();
    f.field_kinds({{2, {{0, 0, 1e12}}}});
    f.u32(1);
    // A body is not a record image here but a packed run of 72 + 1 + 36 + 1 + 8 + 8 = 126 bytes,
    // which the reader has to spread over the fields of the newer layout.
    f.doubles({1e-6, 0.5, 1.5, 2, 3, 4, 0.1, 0.2, 0.3}); // charge to radius
    f.u8(1);                                             // in the data curve
    // Nine rising values from 348 to 356. The test looks at the first, screen_x, and the last,
    // reserved_int_3, so a word lost or doubled in between would show.
    for (int i = 0; i < 9; ++i) f.i32(348 + i);          // screen, colours, trail, reserved
    f.u8(1).f64(0.25);                                   // strobe
    for (int i = 0; i < 8; ++i) f.u8(1);                 // vector switches
    f.u32(1);                                            // body counter
    f.zeros(20);
    f.image(Image(50));
    // This record is four bytes shorter than the 44-byte line note of 3.2, and the test expects
    // such a note to open with the look of plain text.
    f.u32(1).image(Image(40).i32(0, 7).i32(4, 8)); // one line note of 40 bytes
    f.text("旧名字");                              // the body's name, dropped
    f.text("质心");                                // the gravitation centre
    // The file ends here. This version stores neither variables, programs nor a background, so the
    // test expects the first two to be created and the last to come from outside.
    f.text("注释").text("宋体");
    return f.bytes();
}

TEST(OldVersions, Version200NamesItsBodiesBySlot) {
    ReadOptions options;
    // Passed in as if found beside the experiment; its three bytes become the background picture
    // and turn background_mode to 1.
    options.side_background = PictureBytes({0xFF, 0xD8, 0xFF});
    const Experiment e = opened(version200_file(), FileFormat::version200, options);
    ASSERT_EQ(e.bodies.size(), 1u);
    const Body& b = e.bodies[0];
    EXPECT_EQ(b.name, "运动对象1");
    EXPECT_EQ(b.charge, 1e-6);
    EXPECT_EQ(b.x0, 0.5);
    EXPECT_EQ(b.radius, 0.3);
    EXPECT_EQ(b.screen_x, 348);
    EXPECT_EQ(b.reserved_int_3, 356);
    EXPECT_EQ(b.strobe.interval, 0.25);
    // The eight switches land at 432, 433, 435, 439, 443, 446, 460 and 463 of the body image.
    const std::array<std::uint8_t, 11> texts{1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // In the body image texts start at 432, vectors at 443 and vector_flags at 460. The first four
    // switches thus reach texts 0, 1, 3 and 7, the next two vectors 0 and 3, and the last two
    // vector_flags 0 and 3. The zeros checked between them show that the switches were not copied
    // as one block.
    EXPECT_EQ(b.strobe.texts, texts);
    EXPECT_EQ(b.strobe.vectors[0], 1);
    EXPECT_EQ(b.strobe.vectors[3], 1);
    EXPECT_EQ(b.strobe.vectors[1], 0);
    EXPECT_EQ(b.vector_flags[0], 1);
    EXPECT_EQ(b.vector_flags[3], 1);
    EXPECT_EQ(b.vector_flags[1], 0);
    EXPECT_EQ(e.fields.gravity_centres[0].name, "引力质心1");
    ASSERT_EQ(e.line_notes.size(), 1u);
    EXPECT_EQ(e.line_notes[0].look, LineNoteLook::text);
    EXPECT_EQ(e.line_notes[0].text, "注释");
    EXPECT_EQ(e.line_notes[0].x, 7);
    // The file has no counter for line notes, so this 1 is derived from the single note it holds.
    EXPECT_EQ(e.name_counters.line_note, 1);
    EXPECT_EQ(e.settings.background_mode, 1);
    EXPECT_EQ(e.background_picture.size(), 3u);
    EXPECT_EQ(e.settings.canvas, (CanvasMapping{210, 160, 0.2}));
    EXPECT_EQ(e.kept_settings.vectors.acceleration_scale, 6);
    EXPECT_EQ(e.variables.count(), 1 + 5); // t and the centre's x, y, m, enable, visible
    // An experiment without stored programs still opens with one.
    EXPECT_EQ(e.programs.count(), 1);
}

/// A 2.50 or 2.00 file of `bodies` plain balls and nothing else; texts follow for the first 20.
std::string many_bodies_file(std::string_view head, int bodies) {
    // The two layouts differ in the settings, the body records and everything after the bodies, so
    // this switch is asked at each of these places.
    const bool v200 = head == "qeltxx2x00";
    OldFile f(head);
    f.u32(100).i32(200).i32(150).f64(0.1).f64(0.0005);
    if (v200) {
        f.u8(1).f64(1).f64(1).u32(0xFFFFFF).u32(0xFF);
    } else {
        f.u8(1).u8(0).u8(0).u32(0xFFFFFF).u32(1).u32(0).f64(1).f64(1).u32(0xFFFFFF).u32(0xFF);
    }
    f.settings_tail();
    f.field_kinds({});
    if (!v200) f.u32(0).u32(0).u32(0).u32(0).u32(0);
    f.u32(static_cast<std::uint32_t>(bodies));
    for (int i = 0; i < bodies; ++i) {
        if (v200) {
            // The same 126 bytes as in version200_file, with only the second double, x0, the
            // sixth, the mass, and the radius set.
            f.doubles({0, 0.1 * i, 0, 0, 0, 1, 0, 0, 0.1}).u8(0).zeros(36).u8(0).f64(0).zeros(8);
        } else {
            f.image(old_body(0.1 * i, 1, 0));
        }
    }
    f.u32(static_cast<std::uint32_t>(bodies)).zeros(20);
    if (v200) {
        f.image(Image(50)).u32(0); // data-curve settings, no line notes
        // The loop stops at 20 because no text exists for later bodies; a text too many would be
        // read as the next item.
        for (int i = 0; i < std::min(bodies, 20); ++i) f.text("旧名字");
        return f.bytes();
    }
    f.u32(1).image(Image(old_variable)).u32(1).image(Image(16)).image(Image(50));
    for (int i = 0; i < std::min(bodies, 20); ++i) f.text("球" + std::to_string(i + 1)).text("");
    f.text("t").text("时间变量").text("0").program_lines({});
    return f.u8(0).bytes();
}

TEST(OldVersions, OldFilesHoldUpTo50BodiesAndNameTheFirst20) {
    for (const std::string_view head : {"qeltab2.50", "qeltxx2x00"}) {
        const FileFormat format = head == "qeltab2.50" ? FileFormat::version250 : FileFormat::version200;
        const Experiment e = opened(many_bodies_file(head, 50), format);
        ASSERT_EQ(e.bodies.size(), 50u) << head;
        EXPECT_EQ(e.bodies[19].name, head == "qeltab2.50" ? "球20" : "运动对象20");
        EXPECT_EQ(e.bodies[20].name, "") << "no text is stored past the 20th body";
        // Exact equality holds because the builder computes the same product, 0.1 times 49. The
        // number went into x for 2.50 and into x0 for 2.00, which is why the field differs.
        EXPECT_EQ(format == FileFormat::version250 ? e.bodies[49].x : e.bodies[49].x0, 0.1 * 49);
        EXPECT_EQ(e.bodies[49].kind, BodyKind::ball);
        // The file with 51 bodies is built just like the accepted one, so it is the number of
        // bodies that gets it refused.
        EXPECT_FALSE(read_experiment(many_bodies_file(head, 51), Experiment{}).ok()) << head;
    }
}

TEST(OldVersions, AVersion200ExperimentTakesItsBackgroundFromTheBitmapBesideIt) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return QDir(dir.path()).filePath(name).toStdString(); };
    ASSERT_TRUE(base::write_file_atomically(at("lab.exp"), version200_file()));
    OpenOptions options;
    options.bmp_to_jpeg = [](std::span<const std::uint8_t> bmp) {
        std::vector<std::uint8_t> jpeg(bmp.size() + 2);
        jpeg[0] = 0xFF;
        jpeg[1] = 0xD8;
        std::copy(bmp.begin(), bmp.end(), jpeg.begin() + 2);
        return jpeg;
    };
    // This opening has to come before the bitmap is written; it is the control that shows
    // background_mode 0 without one.
    const OpenOutcome without = open_experiment(Document{}, at("lab.exp"), options);
    ASSERT_TRUE(without.opened());
    EXPECT_EQ(without.document->experiment.settings.background_mode, 0);

    // The name is in upper case while the experiment is lab.exp, so on a file system that tells
    // cases apart the bitmap is found only if the search ignores case.
    ASSERT_TRUE(base::write_file_atomically(at("LAB.BMP"), "BM"));
    const OpenOutcome with = open_experiment(Document{}, at("lab.exp"), options);
    ASSERT_TRUE(with.opened());
    EXPECT_EQ(with.format, FileFormat::version200);
    EXPECT_EQ(with.document->experiment.settings.background_mode, 1);
    EXPECT_EQ(with.document->experiment.background_picture, PictureBytes({0xFF, 0xD8, 'B', 'M'}));
}

TEST(OldVersions, EveryTruncationOfAnOldFileIsRefused) {
    const Experiment current;
    for (const std::string& bytes :
         {version320_file("vokel.y3.2", false), version250_file("qeltab2.50"), version200_file()}) {
        // Tries every length from an empty file to one byte short. For the 2.50 file the longest
        // attempt lacks nothing but the final background flag, and even that must not be replaced
        // by a default.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            ASSERT_FALSE(read_experiment(std::string_view(bytes).substr(0, size), current).ok()) << size;
        }
    }
}

TEST(OldVersions, AnOldExperimentSavesAsVersion5AndOpensAgainUnchanged) {
    const Experiment e = opened(version320_file("vokel.y3.5", true), FileFormat::version350);
    const StoreResult first = store_experiment(e);
    ASSERT_TRUE(first.ok()) << first.problem;
    const ReadResult again = read_experiment(first.bytes, Experiment{});
    ASSERT_TRUE(again.ok()) << again.problem;
    EXPECT_EQ(again.experiment->display_entries, e.display_entries);
    EXPECT_EQ(again.experiment->variables.records(), e.variables.records());
    // Storing the reopened experiment must give the same bytes again, which covers every stored
    // field, including those without a comparison of their own here.
    EXPECT_EQ(store_experiment(*again.experiment).bytes, first.bytes);
}

TEST(OldVersions, AnOldBodyNamingAGifWithoutOneIsStoredWithAnEmptyAnimation) {
    const Experiment e = opened(version320_file("vokel.y3.2", false, "动画.GIF"), FileFormat::version320);
    ASSERT_EQ(e.bodies.size(), 1u);
    EXPECT_EQ(e.bodies[0].display_bitmap.size(), 2u);
    EXPECT_EQ(e.bodies[0].animation.size(), 0u);
    // The search below gives its pattern an explicit length of 10, four bytes of size, the two
    // letters and four more of size, because a string built from the bare literal would end at its
    // first zero byte.
    const StoreResult stored = store_experiment(e);
    ASSERT_TRUE(stored.ok()) << stored.problem;
    // The bitmap's blob is followed by a GIF blob of size 0.
    EXPECT_NE(stored.bytes.find(std::string("\x02\0\0\0BM\0\0\0\0", 10)), std::string::npos);
    const Experiment again = opened(stored.bytes, FileFormat::version5);
    // The name keeps its upper-case ending, so the body still names a GIF while its animation is
    // empty, and storing it once more has to give the same bytes.
    EXPECT_EQ(again.bodies[0].picture_file, "动画.GIF");
    EXPECT_EQ(again.bodies[0].animation.size(), 0u);
    EXPECT_EQ(store_experiment(again).bytes, stored.bytes);
}

TEST(OldVersions, AFixtureOfEachOldHeadRunsAfterOpening) {
    const std::pair<const char*, std::string> fixtures[] = {
        {"3.2", version320_file("vokel.y3.2", false)}, {"3.5", version320_file("vokel.y3.5", true)},
        {"2.50", version250_file("qeltab2.50")},       {"3.00", version250_file("qeltab3.00")},
        {"vokel.y3.0", version250_file("vokel.y3.0")}, {"2.00", version200_file()},
    };
    for (const auto& [version, bytes] : fixtures) {
        // Three frames must advance the clock by frames times steps times step. For the 3.2 file
        // that is 3 * 50 * 0.002 = 0.3 seconds, for the 2.50 file 3 * 100 * 0.0005 = 0.15.
        const testing::RunReport run = testing::open_and_run(bytes, 3);
        EXPECT_TRUE(run.opened) << version;
        EXPECT_TRUE(run.ran) << version;
        EXPECT_EQ(run.frames, 3) << version;
        const double step = read_experiment(bytes, Experiment{}).experiment->settings.time_step;
        const int steps = read_experiment(bytes, Experiment{}).experiment->settings.steps_per_frame;
        EXPECT_NEAR(run.seconds, 3 * steps * step, 1e-9) << version;
    }
}

// Skips the file readers and sets up what they would leave behind: unnamed charges, all at the
// origin, ready for the completion to be called directly.
Experiment with_charges(std::initializer_list<double> charges) {
    Experiment e;
    for (double q : charges) e.fields.point_charges.push_back({"", 0, 0, q});
    return e;
}

TEST(Completion, AKindEndsAtItsFirstRowWithAZeroStopValue) {
    // The charge is the stop value of this kind. A zero in the first row drops the whole list,
    // including the valid charge after it, and only the variable t is left.
    Experiment none = with_charges({0, 1e-6});
    file_io::complete_old_experiment(none, default_label_font());
    EXPECT_TRUE(none.fields.point_charges.empty());
    EXPECT_TRUE(none.display_entries.empty());
    EXPECT_EQ(none.variables.count(), 1);

    // The rows from the zero on are cut off, not skipped: the third charge is lost, and the
    // counter ends at 1.
    Experiment first = with_charges({1e-6, 0, 2e-6});
    file_io::complete_old_experiment(first, default_label_font());
    ASSERT_EQ(first.fields.point_charges.size(), 1u);
    EXPECT_EQ(first.fields.point_charges[0].name, "点电荷1");
    EXPECT_EQ(first.name_counters.point_charge, 1);
}

TEST(Completion, AFullVariableTableKeepsNamesAndEntriesButDropsVariables) {
    Experiment e = with_charges({1e-6, 2e-6});
    // The table is filled to 9999 records, so that not one variable of the two charges fits.
    std::vector<script::Variable> many(9999);
    for (std::size_t i = 0; i < many.size(); ++i) many[i].name = "v" + std::to_string(i);
    e.variables.assign(many);
    const std::vector<std::string> messages = file_io::complete_old_experiment(e, default_label_font());
    // One message for each charge, not one for each of its five variables.
    EXPECT_EQ(messages, (std::vector<std::string>{"变量数量溢出。", "变量数量溢出。"}));
    EXPECT_EQ(e.variables.count(), 9999);
    EXPECT_EQ(e.display_entries.size(), 2u);
    EXPECT_EQ(e.fields.point_charges[1].name, "点电荷2");
}

TEST(Completion, BodiesBeforeTheFirstFreeSlotAreSwitchedOn) {
    Experiment e;
    // The middle body keeps its default kind and so counts as a free slot. The completion stops
    // there, and the ball behind it stays switched off.
    e.bodies.resize(3);
    e.bodies[0].kind = BodyKind::ball;
    e.bodies[2].kind = BodyKind::ball;
    file_io::complete_old_experiment(e, default_label_font());
    EXPECT_EQ(e.bodies[0].enable, 1);
    EXPECT_EQ(e.bodies[0].visible, 1);
    EXPECT_EQ(e.bodies[2].enable, 0);
}

// The cases vary the bytes that must not matter, such as AB and C in "qeltAB2C00" or the first
// seven before "5.0", and add near misses like 3.3, which must be unknown rather than go to the
// closest reader. "short" has fewer bytes than a head.
TEST(FileHeads, EachHeadGoesToItsReader) {
    struct Case {
        std::string_view head;
        FileFormat format;
    };
    for (const Case& c : {Case{"qeltAB2C00", FileFormat::version200}, Case{"qeltAB2C50", FileFormat::version250},
                          Case{"qeltAB3C00", FileFormat::version250}, Case{"vokel.y3.0", FileFormat::version250},
                          Case{"vokel.y3.2", FileFormat::version320}, Case{"vokel.y3.5", FileFormat::version350},
                          Case{"anythin5.0", FileFormat::version5}, Case{"xxxxxxx5s0", FileFormat::version5},
                          Case{"vokel.y3.3", FileFormat::unknown}, Case{"qeltAB3C50", FileFormat::unknown},
                          Case{"xxxxxxx5s1", FileFormat::unknown}, Case{"short", FileFormat::unknown}}) {
        EXPECT_EQ(identify_file(c.head).format, c.format) << c.head;
    }
    // In a version-5 head the character between the digits carries meaning: an s announces a
    // recording section, a point does not.
    EXPECT_TRUE(identify_file("xxxxxxx5s0").recording_section);
    EXPECT_FALSE(identify_file("xxxxxxx5.0").recording_section);
}

} // namespace
} // namespace mechanics
