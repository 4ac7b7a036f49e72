/*
 * Follows sound files through their whole path: names are gathered from program lines, the named
 * files are read from beside the experiment, and the resulting table is written to bytes and read
 * back. Each step feeds the next, since the name found in a program is also the key under which
 * contents are packed. A name that cannot be read keeps its entry with empty contents, while a
 * malformed table shows in the reader's ok().
 */
#include "export_fixture.h"

#include "common/base/byte_reader.h"
#include "mechanics/files/export/sound_files.h"

#include <QFile>

namespace mechanics {
namespace {

using testing::ExportFolder;

struct NameCase {
    const char* line;
    const char* name; // "" for none
};

// What the interpreter plays is what is packed: it reads lines with their blanks removed.
const NameCase name_cases[] = {
    {"播放声音(bang.wav)", "bang.wav"},
    {"播放声音( bang.wav)", "bang.wav"},
    {"播放声音(a b.wav)", "ab.wav"},
    {"  播放声音(声音/铃.wav)  ", "声音/铃.wav"},
    {"播放声音", ""},
    {"播放声音()", ""},
    {"播放声音(x.wav", ""},
    {"//播放声音(x.wav)", ""},
    {"注释 播放声音(x.wav)", ""},
    {"a=1 //播放声音(x.wav)", ""},
};

TEST(SoundNames, AreTheSoundsTheInterpreterPlays) {
    for (const NameCase& c : name_cases) {
        Experiment e = reset_experiment(Experiment{});
        e.programs[0].lines = {c.line};
        const std::vector<std::string> names = sound_names(e.programs);
        if (*c.name == '\0') {
            EXPECT_TRUE(names.empty()) << c.line;
        } else {
            EXPECT_EQ(names, std::vector<std::string>{c.name}) << c.line;
        }
    }
}

TEST(SoundNames, KeepTheOrderOfFirstUseEachOnceWithCaseCountingUpToFiveHundred) {
    // The sounds are met as b, a, b, B, a. Dropping repeats leaves b, a, B, because names that
    // differ in case count as different.
    Experiment e = testing::with_programs(
        {{"播放声音(b.wav)", "播放声音(a.wav)"}, {"播放声音(b.wav)", "播放声音(B.wav)", "播放声音(a.wav)"}});
    EXPECT_EQ(sound_names(e.programs), (std::vector<std::string>{"b.wav", "a.wav", "B.wav"}));

    std::vector<std::string> many;
    many.reserve(499);
    for (int i = 0; i < 499; ++i) many.push_back("播放声音(s" + std::to_string(i) + ".wav)");
    // The first program brings 499 names, s0 to s498. In the second, s3.wav is a repeat and takes
    // no place, last.wav becomes number 500, and over.wav finds the list full.
    e = testing::with_programs({many, {"播放声音(s3.wav)", "播放声音(last.wav)", "播放声音(over.wav)"}});
    const std::vector<std::string> names = sound_names(e.programs);
    ASSERT_EQ(names.size(), max_sound_names);
    EXPECT_EQ(names.back(), "last.wav");
}

class SoundFiles : public ExportFolder {};

TEST_F(SoundFiles, AreReadOnlyInsideTheExperimentsFolder) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("lesson/sub"));
    ASSERT_TRUE(QDir(dir_.path()).mkpath("lesson/folder.wav"));
    write("lesson/bang.wav", "BANG");
    write("lesson/sub/Ring.wav", "RING");
    write("secret.txt", "SECRET");
    // out.wav lies in the folder but leads to a file outside it, so it must come back empty;
    // in.wav leads to a file inside and is read.
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(path("secret.txt")), QString::fromStdString(path("lesson/out.wav"))));
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(path("lesson/bang.wav")), QString::fromStdString(path("lesson/in.wav"))));

    // sub\ring.WAV must find sub/Ring.wav, with the backslash taken as a separator and case
    // ignored, yet the result keeps the name as the program spelled it.
    const std::vector<std::string> names{"bang.wav", "sub\\ring.WAV", "../secret.txt", path("secret.txt"),
                                         "out.wav",  "in.wav",        "folder.wav",    "missing.wav"};
    const std::vector<SoundFile> sounds = read_sound_files(names, path("lesson/a.exp"));
    const std::vector<SoundFile> expected{{"bang.wav", "BANG"},     {"sub\\ring.WAV", "RING"}, {"../secret.txt", ""},
                                          {path("secret.txt"), ""}, {"out.wav", ""},           {"in.wav", "BANG"},
                                          {"folder.wav", ""},       {"missing.wav", ""}};
    EXPECT_EQ(sounds, expected);
}

TEST_F(SoundFiles, OfAnExperimentNeverSavedArePackedEmpty) {
    write("bang.wav", "BANG");
    EXPECT_EQ(read_sound_files({"bang.wav"}, ""), (std::vector<SoundFile>{{"bang.wav", ""}}));
}

TEST(SoundTable, IsStoredAsCountNamesWithZeroAndSizedContents) {
    base::ByteWriter out;
    write_sound_files(out, {{"铃.wav", "ab"}, {"x", ""}});
    // The stored name length is 6, two bytes for the character and four for ".wav", and leaves out
    // the zero that follows. Lengths are passed to std::string because a literal would otherwise
    // end at its first zero byte.
    const std::string expected = std::string("\x02\0\0\0", 4) + std::string("\x06\0\0\0", 4) + "\xC1\xE5.wav" +
                                 std::string("\0\x02\0\0\0", 5) + "ab" + std::string("\x01\0\0\0", 4) + "x" +
                                 std::string("\0\0\0\0\0", 5);
    EXPECT_EQ(out.data(), expected);

    base::ByteReader in(out.data());
    EXPECT_EQ(read_sound_table(in), (std::vector<SoundFile>{{"铃.wav", "ab"}, {"x", ""}}));
    EXPECT_TRUE(in.ok() && in.at_end());
}

TEST(SoundTable, RefusesMoreThanFiveHundredAndSizesBeyondTheData) {
    base::ByteWriter over;
    over.u32(501);
    base::ByteReader a(over.data());
    read_sound_table(a);
    EXPECT_FALSE(a.ok());

    base::ByteWriter short_file;
    write_sound_files(short_file, {{"a.wav", "abcdef"}});
    // Contents come last, so cutting two bytes leaves 4 where the stored size promises 6.
    base::ByteReader b(std::string_view(short_file.data()).substr(0, short_file.size() - 2));
    read_sound_table(b);
    EXPECT_FALSE(b.ok());
}

} // namespace
} // namespace mechanics
