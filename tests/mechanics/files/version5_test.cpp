/*
 * Saves experiments to version 5 bytes, opens them again and compares the two sides. Most tests go
 * through `stored` and `read_back`, which report a failure and still return a value, so a test
 * runs on to its own checks. Refusals are provoked by spoiling an experiment that `unchecked_file`
 * then writes past the checks of the store step, or by patching bytes in a finished file. The
 * patched offsets and the slots used in the spoiled cases depend on the layout of the file and on
 * what `full_experiment` contains.
 */
#include "fixtures.h"

#include "mechanics/files/experiment_file.h"
#include "mechanics/files/version5.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mechanics {
namespace {

using testing::full_experiment;

// A refused store is reported with its problem text but does not end the test; the caller goes on
// with whatever bytes the result holds.
std::string stored(const Experiment& e) {
    StoreResult result = store_experiment(e);
    EXPECT_TRUE(result.ok()) << result.problem;
    return result.bytes;
}

// When the bytes are refused, an empty experiment comes back in place of dereferencing a result
// that has none, so the caller's comparisons can still run.
Experiment read_back(std::string_view bytes) {
    ReadResult result = read_experiment(bytes, Experiment{});
    EXPECT_TRUE(result.ok()) << result.problem;
    return result.ok() ? std::move(*result.experiment) : Experiment{};
}

TEST(Version5, EveryKindSavesOpensAndSavesAgainToTheSameBytes) {
    const Experiment original = full_experiment();
    const std::string first = stored(original);
    const Experiment opened = read_back(first);
    testing::expect_same_stored_content(original, opened);
    // Comparing the bytes as well catches a difference that the comparison of the contents does
    // not look at.
    EXPECT_EQ(stored(opened), first);
    EXPECT_EQ(first.substr(0, 10), "vokel.y5s0");
}

// The exact size guards the layout: a field added to or dropped from the file of an empty
// experiment changes it, and the offsets patched further down would then no longer fit.
TEST(Version5, AnEmptyExperimentIs7215BytesAndOpensAsTheResetOne) {
    const std::string bytes = stored(Experiment{});
    EXPECT_EQ(bytes.size(), 7215u);
    const Experiment opened = read_back(bytes);
    testing::expect_same_stored_content(Experiment{}, opened);
    EXPECT_EQ(opened.variables.count(), 1);
    EXPECT_EQ(opened.variables[0].name, "t");
}

TEST(Version5, WithoutTheRecordingSectionTheRecordingKeepsItsResetValues) {
    const Experiment original = full_experiment();
    std::string bytes = stored(original);
    // Byte 8 is the 's' of "vokel.y5s0", so the head becomes "vokel.y5.0" while all other bytes
    // stay, those of the recording section included.
    bytes[8] = '.';
    const Experiment opened = read_back(bytes);
    EXPECT_EQ(opened.recording, RecordingState{});
    EXPECT_EQ(opened.bodies, original.bodies);
    // Section J is then what follows the experiment, which the reader leaves alone.
    EXPECT_EQ(identify_file(bytes).recording_section, false);
}

TEST(Version5, TheReaderStopsAtTheEndOfTheExperiment) {
    const std::string bytes = stored(full_experiment());
    // The length 36 takes in the whole text. Storing what opened gives the original bytes again,
    // so nothing of the tail got into the experiment.
    const Experiment opened = read_back(bytes + std::string("courseware data after the experiment", 36));
    EXPECT_EQ(stored(opened), bytes);
}

// Zero passes the store step and is replaced on the way back in, so this value does not survive a
// round trip.
TEST(Version5, OutputPrecisionZeroIsReadAsThree) {
    Experiment e;
    e.settings.output_precision = 0;
    EXPECT_EQ(read_back(stored(e)).settings.output_precision, 3);
}

TEST(Version5, ValuesOfVariablesAreTheirInitialValuesAfterOpening) {
    Experiment e;
    script::Variable v;
    v.name = "a";
    v.initial_value = "1.5";
    v.value = "99";
    e.variables.append(v);
    // Slot 0 belongs to the time variable "t", so the appended one is found in slot 1. Its running
    // value "99" is gone and the initial "1.5" stands in its place.
    EXPECT_EQ(read_back(stored(e)).variables[1].value, "1.5");
}

TEST(Version5, AnimationsAreStoredForBodiesWithAPictureNamedGifInAnyCase) {
    struct Case {
        const char* file;
        std::int32_t picture_mode;
        // How many pictures are expected back: 0 for none, 1 for the bitmap alone, 2 for bitmap
        // and animation.
        std::size_t blobs;
    };
    // The name alone is not enough: "a.gif" with picture mode 0 brings back neither picture, and
    // "a.bmp" with mode 1 brings back the bitmap without the animation.
    for (const Case& c : {Case{"a.GIF", 1, 2}, Case{"a.Gif", 1, 2}, Case{"a.gif", 0, 0}, Case{"a.bmp", 1, 1}}) {
        Experiment e;
        Body body;
        body.kind = BodyKind::ball;
        body.name = "球";
        body.picture_file = c.file;
        body.picture_mode = c.picture_mode;
        // Bitmap and animation have different lengths, 3 and 5 bytes, so the size checks below
        // would notice if one were read in place of the other.
        body.display_bitmap = PictureBytes({'B', 'M', 1});
        body.animation = PictureBytes({'G', 'I', 'F', 2, 3});
        e.bodies.push_back(body);
        const Experiment opened = read_back(stored(e));
        EXPECT_EQ(opened.bodies[0].display_bitmap.size(), c.blobs >= 1 ? 3u : 0u) << c.file;
        EXPECT_EQ(opened.bodies[0].animation.size(), c.blobs == 2 ? 5u : 0u) << c.file;
    }
}

TEST(Version5, EveryTruncationIsRefused) {
    const std::string bytes = stored(full_experiment());
    const Experiment current;
    // Takes each proper prefix, from no bytes at all to one byte short of the whole file. The
    // assertion ends the test at the first prefix that opens and prints its length.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ASSERT_FALSE(read_experiment(std::string_view(bytes).substr(0, size), current).ok()) << size;
    }
    // Makes sure the loop went through a well-filled file; an empty experiment would give only
    // 7215 bytes.
    EXPECT_GT(bytes.size(), 9000u);
}

TEST(Version5, SavingDuringARunStoresTheExperimentAsItWasAtRun) {
    Experiment e = full_experiment();
    // The snapshot has to be taken before the three edits below, which stand for changes made
    // while the run goes on.
    const RunSnapshot at_run = take_run_snapshot(e);
    e.bodies[0].x = 40;
    e.fields.point_charges[0].q = 5;
    e.display_entries[0].visible = 0;
    // With the snapshot passed in, the file gets the values from before the edits: the visible
    // flag comes back as 1 although `e` now holds 0.
    StoreResult result = store_experiment(e, &at_run);
    ASSERT_TRUE(result.ok()) << result.problem;
    const Experiment opened = read_back(result.bytes);
    EXPECT_EQ(opened.bodies, at_run.bodies);
    EXPECT_EQ(opened.fields, at_run.fields);
    EXPECT_EQ(opened.display_entries[0].visible, 1);
    EXPECT_EQ(e.bodies[0].x, 40) << "the experiment on show is not changed";
}

// The limit counts two bytes for a Chinese character, not the three it takes in UTF-8. So 999 of
// them and an "a" make 2 * 999 + 1 = 1999 and fit, while 1000 of them make 2000 and are refused,
// though the first string already has 2998 bytes in memory.
TEST(Version5, TextsUpTo1999BytesAreStoredAndLongerOnesRefusedUncut) {
    struct Case {
        std::string name;
        bool stored;
    };
    std::string chinese_999;
    for (int i = 0; i < 999; ++i) chinese_999 += "中";
    for (const Case& c : {Case{std::string(1999, 'a'), true}, Case{std::string(2000, 'a'), false},
                          Case{chinese_999 + "a", true}, Case{chinese_999 + "中", false}}) {
        Experiment e;
        e.programs[0].lines = {c.name};
        const StoreResult result = store_experiment(e);
        EXPECT_EQ(result.ok(), c.stored) << c.name.size();
        if (result.ok()) {
            EXPECT_EQ(read_back(result.bytes).programs[0].lines[0], c.name);
        } else {
            // The problem text has to name the limit, so that the user learns how long a text may
            // be.
            EXPECT_NE(result.problem.find("1999"), std::string::npos) << result.problem;
        }
    }
}

TEST(Version5, NineHundredNinetyNineDataSourcesAreStoredAndReadBack) {
    Experiment e;
    for (int i = 0; i < 999; ++i) e.recording.data_sources.push_back({"变量", "列" + std::to_string(i), "t", ""});
    e.recording.acquisition_period = 0.25;
    const Experiment opened = read_back(stored(e));
    EXPECT_EQ(opened.recording.data_sources.size(), 999u);
    EXPECT_EQ(opened.recording.acquisition_period, 0.25);
    // One more makes 1000 sources, and the store step refuses the whole experiment instead of
    // dropping the last.
    e.recording.data_sources.push_back({"变量", "多余", "t", ""});
    EXPECT_FALSE(store_experiment(e).ok());
}

/// A file as the writer lays it out, without the checks that keep the writer from storing it.
std::string unchecked_file(const Experiment& e) { return file_io::write_version5(e).bytes; }

TEST(Version5, TheReaderRefusesWhatNoStepCouldUse) {
    struct Case {
        const char* what;
        void (*spoil)(Experiment&);
    };
    // Many cases are wrong only in relation to the fixture, such as body slot 4, and others reach
    // straight into entries like `bodies[2]` or `hanging_strings[0]`. A change to
    // `full_experiment` can therefore turn a case valid or make it index past the end.
    const Case cases[] = {
        {"no steps", [](Experiment& e) { e.settings.steps_per_frame = 0; }},
        {"negative steps", [](Experiment& e) { e.settings.steps_per_frame = -5; }},
        {"zero time step", [](Experiment& e) { e.settings.time_step = 0; }},
        {"NaN time step", [](Experiment& e) { e.settings.time_step = std::nan(""); }},
        {"negative scale", [](Experiment& e) { e.settings.canvas.metres_per_pixel = -0.1; }},
        {"infinite scale", [](Experiment& e) { e.settings.canvas.metres_per_pixel = HUGE_VAL; }},
        {"output body", [](Experiment& e) { e.settings.data_output_object = 4; }},
        {"output below none", [](Experiment& e) { e.settings.data_output_object = -2; }},
        {"slider support", [](Experiment& e) { e.bodies[2].support_slot = 4; }},
        {"spring body", [](Experiment& e) { e.fields.connecting_springs[0].body_b = 4; }},
        {"spring body NaN", [](Experiment& e) { e.fields.hanging_springs[0].body_slot = std::nan(""); }},
        {"rod body", [](Experiment& e) { e.fields.hanging_rods[0].body_slot = -1; }},
        {"wrap count", [](Experiment& e) { e.fields.hanging_strings[0].wraps.wrap_count = 101; }},
        {"wrap nail", [](Experiment& e) { e.fields.hanging_strings[0].wraps.wrap_nails[0] = 1; }},
        {"route count", [](Experiment& e) { e.fields.connecting_strings[0].route.pulley_count = 21; }},
        {"route pulley", [](Experiment& e) { e.fields.connecting_strings[0].route.pulleys[1] = 2; }},
        {"graph width", [](Experiment& e) { e.function_graphs[0].picture_width = -1; }},
        {"graph height", [](Experiment& e) { e.function_graphs[0].picture_height = 5000; }},
        {"steps past the bound", [](Experiment& e) { e.settings.steps_per_frame = 100001; }},
        {"steps near 2^31", [](Experiment& e) { e.settings.steps_per_frame = INT32_MAX; }},
        {"eleven digits", [](Experiment& e) { e.settings.output_precision = 11; }},
        {"eleven decimals", [](Experiment& e) { e.settings.output_precision = -11; }},
        {"lowest precision", [](Experiment& e) { e.settings.output_precision = INT32_MIN; }},
        {"nameless variable", [](Experiment& e) { e.variables.edit(1).name.clear(); }},
    };
    // The unspoiled file must open, otherwise the refusals below would prove nothing about the
    // spoiled field.
    ASSERT_TRUE(read_experiment(unchecked_file(full_experiment()), Experiment{}).ok());
    for (const Case& c : cases) {
        // A fresh experiment for each case keeps one spoiled field from hiding the effect of the
        // next.
        Experiment e = full_experiment();
        c.spoil(e);
        // The unchecked bytes make the reader refuse by itself; the line after asks the same of
        // the store step, so that nothing is saved that could not be opened.
        EXPECT_FALSE(read_experiment(unchecked_file(e), Experiment{}).ok()) << c.what;
        EXPECT_FALSE(store_experiment(e).ok()) << c.what;
    }
}

TEST(Version5, TheBoundsOfTheSettingsDialogAreAccepted) {
    // Both ends of each range come back unchanged. Their refused neighbours, 0 and 100001 steps
    // and a precision of 11 or -11, are among the spoiled cases above.
    for (const auto& [steps, precision] : {std::pair{1, 10}, std::pair{100000, -10}, std::pair{100, -1}}) {
        Experiment e = full_experiment();
        e.settings.steps_per_frame = steps;
        e.settings.output_precision = precision;
        const Experiment opened = read_back(stored(e));
        EXPECT_EQ(opened.settings.steps_per_frame, steps);
        EXPECT_EQ(opened.settings.output_precision, precision);
    }
}

TEST(Version5, AFileWithoutVariablesOpensWithTheTimeVariable) {
    Experiment e;
    // Takes away even the time variable, which a new experiment has from the start.
    e.variables.assign({});
    const std::string bytes = unchecked_file(e);
    ASSERT_EQ(testing::i32_at(bytes, 368), 0);
    const Experiment opened = read_back(bytes);
    ASSERT_EQ(opened.variables.count(), 1);
    EXPECT_EQ(opened.variables[0].name, "t");
    EXPECT_EQ(opened.variables[0].description, "时间变量");
    // Finding "t" by name shows that the restored variable is also known to the lookup, not just
    // present in the list.
    EXPECT_EQ(opened.variables.find_variable("t"), 0);
}

TEST(Version5, CountsAndLengthsOverTheirLimitsAreRefused) {
    // Offsets in the file of an empty experiment: the first field kind's count, the measurements',
    // the bodies', the variables', the time variable's name length and the data sources' count.
    struct Case {
        std::size_t offset;
        std::uint32_t value;
    };
    const std::string empty = stored(Experiment{});
    // Most values lie one past a limit, such as 10001 variables or a name of 2000 bytes. A
    // variable count of 0 is refused here although a file written without variables opens, because
    // only the count is patched and the record of "t" still follows it.
    for (const Case& c : {Case{178, 21}, Case{282, 101}, Case{294, 51}, Case{368, 10001}, Case{368, 0}, Case{486, 2000},
                          Case{7195, 1000}, Case{7195, 0xFFFFFFFF}}) {
        std::string bytes = empty;
        // Writes the value with its lowest byte first: 10001 is 0x2711 and becomes 11 27 00 00.
        // 0xFFFFFFFF sets all four bytes, which is -1 to a signed reader.
        for (int i = 0; i < 4; ++i) bytes[c.offset + i] = static_cast<char>(c.value >> (8 * i) & 0xFF);
        EXPECT_FALSE(read_experiment(bytes, Experiment{}).ok()) << c.offset;
    }
    // Confirms that two of the offsets still point at the intended fields: one variable, with a
    // name one byte long.
    ASSERT_EQ(testing::i32_at(empty, 368), 1);
    ASSERT_EQ(testing::i32_at(empty, 486), 1); // "t"
}

TEST(Version5, AnUnknownHeadIsRefused) {
    std::string bytes = stored(Experiment{});
    // Changes the last byte of the head, giving "vokel.y5s1". The result must call the format
    // unknown, not merely report damaged contents.
    bytes[9] = '1';
    const ReadResult result = read_experiment(bytes, Experiment{});
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.format, FileFormat::unknown);
}

} // namespace
} // namespace mechanics
