/*
 * Checks that read_experiment gives back what store_experiment wrote, apart from the time, and
 * that damaged bytes and inconsistent experiments are refused with a problem text. To damage a
 * file by lines, file_lines decodes and splits a good one, the test cuts or changes the lines, and
 * file_of joins and encodes them again. The last test goes through real files in a temporary
 * folder.
 */
#include "circuit/files/experiment_file.h"
#include "tests/circuit/files/circuit_fixture.h"

#include "common/base/files.h"
#include "common/base/gb18030.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

namespace circuit {
namespace {

using testing::every_kind_experiment;

std::vector<std::string> file_lines(const std::string& bytes) { return testing::lines_of(base::from_gb18030(bytes)); }
std::string file_of(const std::vector<std::string>& lines) { return base::to_gb18030(testing::text_of(lines)); }

// Gives the first match. A missing line fails the test but does not stop it; the result is then
// lines.size(), which at() in RefusesChangedLines turns into an exception.
std::size_t index_of(const std::vector<std::string>& lines, std::string_view line) {
    const auto found = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(found, lines.end()) << line;
    return static_cast<std::size_t>(found - lines.begin());
}

TEST(ExperimentFile, EveryKindRoundTrips) {
    const Experiment e = every_kind_experiment();
    const ExperimentStored stored = store_experiment(e);
    ASSERT_TRUE(stored.ok()) << stored.problem;
    const ExperimentRead read = read_experiment(stored.bytes);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_TRUE(*read.experiment == e);
    // Storing what was read must give the same bytes, which would also show a difference that
    // operator== passes over.
    EXPECT_EQ(store_experiment(*read.experiment).bytes, stored.bytes);

    const std::vector<std::string> lines = file_lines(stored.bytes);
    EXPECT_EQ(lines.front(), "Pellinor brenmoor 1");
    EXPECT_EQ(lines.back(), "[end]");
    EXPECT_EQ(stored.bytes.substr(stored.bytes.size() - 2), "\r\n");
    // Texts are GB18030 in the file.
    EXPECT_NE(stored.bytes.find(base::to_gb18030("楷体")), std::string::npos);
}

TEST(ExperimentFile, NewExperimentRoundTrips) {
    const ExperimentRead read = read_experiment(store_experiment(Experiment{}).bytes);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_TRUE(*read.experiment == Experiment{});
}

// A file saved by this version must keep opening: the checked-in file is the every-kind experiment.
TEST(ExperimentFile, ReadsTheStoredExample) {
    // The round trips store and read with the same code, so they would still pass if both sides
    // changed together. A fixed file catches that.
    const base::FileRead file = base::read_file(PELLINOR_TEST_DATA "/every_kind.ele", max_experiment_file_bytes);
    ASSERT_TRUE(file.ok()) << file.error;
    const ExperimentRead read = read_experiment(file.bytes);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_TRUE(*read.experiment == every_kind_experiment());
}

// A byte that is no character can only stand in a text, which keeps a replacement character.
TEST(ExperimentFile, BrokenBytesInATextReadAsReplacement) {
    Experiment e;
    NoteBox note;
    note.lines = {"ab"};
    e.notes.push_back(note);
    std::string bytes = store_experiment(e).bytes;
    // The search includes the line endings to match the whole line, and + 2 steps over the first
    // CR LF. The bytes ab become a and 0x81. The byte after 0x81 is then CR, which cannot complete
    // a GB18030 character, so 0x81 is broken by itself and the line ending survives.
    bytes.replace(bytes.find("\r\nab\r\n") + 2, 2, "a\x81");
    const ExperimentRead read = read_experiment(bytes);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.experiment->notes[0].lines[0], "a\uFFFD");
    // In place of the bracket the same byte spoils a section line, and the whole file is refused.
    bytes.replace(bytes.find("[notes]"), 1, "\x81");
    EXPECT_FALSE(read_experiment(bytes).ok());
}

TEST(ExperimentFile, TimeStartsAgainFromZero) {
    Experiment e;
    // Variable 0 is the time. Its value does not survive a round trip, so an experiment compared
    // whole after reading needs it at 0.
    e.variables.set_value(0, "12.75");
    const ExperimentRead read = read_experiment(store_experiment(e).bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.experiment->variables[0].value, "0");
}

TEST(ExperimentFile, EveryTruncationIsRefused) {
    const std::vector<std::string> lines = file_lines(store_experiment(every_kind_experiment()).bytes);
    // Runs from no lines at all up to everything but [end], so a file without its closing line is
    // refused even when its data is complete.
    for (std::size_t keep = 0; keep < lines.size(); ++keep) {
        const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep));
        const ExperimentRead read = read_experiment(file_of(cut));
        EXPECT_FALSE(read.ok()) << "cut to " << keep << " lines";
        EXPECT_FALSE(read.problem.empty());
    }
    // A file cut inside its last line loses the line ending only, and still reads.
    const std::string bytes = store_experiment(every_kind_experiment()).bytes;
    // Two bytes less takes off the CR LF; three also takes the bracket and leaves "[end", which
    // does not close the file.
    EXPECT_TRUE(read_experiment(bytes.substr(0, bytes.size() - 2)).ok());
    EXPECT_FALSE(read_experiment(bytes.substr(0, bytes.size() - 3)).ok());
}

TEST(ExperimentFile, RefusesChangedLines) {
    const std::vector<std::string> good = file_lines(store_experiment(every_kind_experiment()).bytes);
    // Replaces one line in a fresh copy of the good file. Offset 0 is the section line itself, 1
    // the line below it, which holds a count or the id counter, and 2 the first line of the first
    // record.
    const auto changed = [&good](std::string_view after, std::size_t offset, std::string line) {
        std::vector<std::string> lines = good;
        lines.at(index_of(good, after) + offset) = std::move(line);
        return file_of(lines);
    };
    // For the inner end, 2 + 8 * 7 + 2 = 60 passes the section line, the count, 56 lines of
    // internal wires and two lines of the first drawn wire to reach one of its ends. The repeated
    // id comes from copying the next line over its neighbour. 4294967296 is 2 to the power 32, one
    // more than 32 bits hold. A change to the record layout or the fixture means counting these
    // offsets again.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a later version", changed("Pellinor brenmoor 1", 0, "Pellinor brenmoor 2")},
        {"a section out of place", changed("[rheostats]", 0, "[relays]")},
        {"counter below the ids", changed("[ids]", 1, "3")},
        {"counter beyond 32 bits", changed("[ids]", 1, "4294967296")},
        {"more components than the lab holds", changed("[components]", 1, "199")},
        {"a count past the records", changed("[relays]", 1, "2")},
        {"a kind with a table of its own", changed("[components]", 2, "12")},
        {"an unknown kind", changed("[components]", 2, "3")},
        {"an orientation the kind never takes", changed("[components]", 4, "2")},
        {"a repeated id", changed("[components]", 2 + 61 + 1, good[index_of(good, "[components]") + 2 + 61 + 2])},
        {"an id of zero", changed("[components]", 2 + 61 + 3, "0")},
        {"a wire of the solver", changed("[wires]", 2, "3")},
        {"a wire ending on nothing", changed("[wires]", 4, "99999")},
        // Eight internal wires of seven lines each come first.
        {"a drawn wire ending on an inner end",
         changed("[wires]", 2 + 8 * 7 + 2, std::to_string(every_kind_experiment().rheostats[0].slider_id()))},
        {"a wire of 101 points", changed("[wires]", 7, "101")},
        {"a box of negative width", changed("[black_boxes]", 4, "-1")},
        {"a password record that is none", changed("[black_boxes]", 7, "secret")},
        {"a note line count past the file", changed("[notes]", 17, "100000")},
        {"a curve bitmap of nothing", changed("[curves]", 2 + 72, "0")},
        {"a picture that is no bitmap", changed("[pictures]", 7, std::string(2048, 'A'))},
        {"a picture of the wrong size", changed("[pictures]", 5, "1499")},
        {"no time variable", changed("[variables]", 1, "0")},
        {"a variable origin", changed("[variables]", 2, "3")},
        {"more program lines than a program holds", changed("[programs]", 2, "501")},
        {"text after the end", file_of([&] {
             std::vector<std::string> lines = good;
             lines.push_back("x");
             return lines;
         }())},
        {"empty", ""},
    };
    // EXPECT lets the loop go on, so one accepted case does not hide the others.
    for (const auto& c : cases) {
        const ExperimentRead read = read_experiment(c.bytes);
        EXPECT_FALSE(read.ok()) << c.what;
        EXPECT_FALSE(read.problem.empty()) << c.what;
    }
}

// The checks of ids hold for what is stored as well: a circuit that would not open is not written.
TEST(ExperimentFile, StoreRefusesWhatWouldNotOpen) {
    // Each change works on a fresh experiment. Refused means all three: not ok, no bytes that
    // could be written by mistake, and a problem to show.
    const auto refused = [](auto change) {
        Experiment e = every_kind_experiment();
        change(e);
        const ExperimentStored stored = store_experiment(e);
        return !stored.ok() && stored.bytes.empty() && !stored.problem.empty();
    };
    // Ids are unique across tables: a rheostat's branch may not reuse the id of a component's
    // branch.
    EXPECT_TRUE(refused([](Experiment& e) { e.rheostats[0].branch[2].id = e.components[0].branch_id; }));
    EXPECT_TRUE(refused([](Experiment& e) {
        // The first internal wire belongs to the rheostat, which may not be stored without it.
        e.wires.erase(std::find_if(e.wires.begin(), e.wires.end(),
                                   [](const Wire& w) { return w.shape == Wire::Shape::internal; }));
    }));
    EXPECT_TRUE(refused([](Experiment& e) { e.wires[0].end_id[1] = e.node_id_counter + 1; }));
    EXPECT_TRUE(refused([](Experiment& e) { e.node_id_counter = 3; }));
    EXPECT_TRUE(refused([](Experiment& e) { e.components[0].orientation = 0; }));
    EXPECT_TRUE(refused([](Experiment& e) {
        const Component first = e.components[0];
        e.components.resize(199, first);
    }));
    EXPECT_TRUE(refused([](Experiment& e) { e.pictures[0].bytes.clear(); }));
    EXPECT_TRUE(refused([](Experiment& e) { e.curves[0].x_step_px = 0; }));
    // The unchanged experiment is stored, which shows that the refusals above come from the
    // changes.
    EXPECT_FALSE(refused([](Experiment&) {}));
}

TEST(ExperimentFile, SavesAndOpensAtomically) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("电路.ele")).toStdString();
    const Experiment e = every_kind_experiment();
    ASSERT_TRUE(save_experiment_file(path, e).ok());
    ExperimentRead opened = open_experiment_file(path);
    ASSERT_TRUE(opened.ok()) << opened.problem;
    EXPECT_TRUE(*opened.experiment == e);

    // A circuit that cannot be stored leaves the old file whole.
    Experiment broken = e;
    // 1 is below ids already in use, so storing fails, and the file of the first save must still
    // open as e.
    broken.node_id_counter = 1;
    EXPECT_FALSE(save_experiment_file(path, broken).ok());
    opened = open_experiment_file(path);
    ASSERT_TRUE(opened.ok());
    EXPECT_TRUE(*opened.experiment == e);

    // A save that cannot be written reports it.
    const std::string nowhere = dir.filePath(QStringLiteral("没有的文件夹/电路.ele")).toStdString();
    EXPECT_FALSE(save_experiment_file(nowhere, e).ok());
    EXPECT_FALSE(open_experiment_file(nowhere).ok());
}

} // namespace
} // namespace circuit
