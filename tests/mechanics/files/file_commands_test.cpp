/*
 * Runs opening, saving, saving under a new name and browsing against real files in a temporary
 * folder. Experiments are stored to bytes, written out, passed through the commands, and then
 * checked by outcome, prompts and what lies on disk. The rule behind the cases is that a failed
 * command leaves the document in hand and the files already on disk as they were. The document's
 * path links the steps: a plain save writes there, and a save under a new name changes it only on
 * success.
 */
#include "fixtures.h"

#include "common/base/files.h"
#include "mechanics/files/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

class FileCommands : public ::testing::Test {
protected:
    std::string path(const std::string& name) const {
        return QDir(dir_.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    void write(const std::string& name, std::string_view bytes) const {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(base::write_file_atomically(path(name), bytes));
    }
    std::string contents(const std::string& name) const { return base::read_file(path(name), 1 << 24).bytes; }
    std::string stored(const Experiment& e) const { return store_experiment(e).bytes; }

    /// An experiment on show, opened from a.exp and changed since.
    Document shown() const {
        Document d{testing::full_experiment(), path("a.exp"), true};
        // full_experiment puts 1.25 here, so a 7 found later is the unsaved change and a 1.25
        // means the file's own content.
        d.experiment.bodies[0].x = 7;
        return d;
    }

    // The test framework builds a new fixture for each test, so each starts with an empty folder
    // that is removed afterwards.
    QTemporaryDir dir_;
};

const Prompt cannot_open{std::string(cannot_open_message), "提示", true};
const Prompt invalid_file{std::string(invalid_file_message), "提示", false};

TEST_F(FileCommands, AFileThatCannotBeOpenedChangesNeitherTheExperimentNorItsPath) {
    write("a.exp", stored(testing::full_experiment()));
    const std::string good = stored(Experiment{});
    write("garbage.exp", "not an experiment at all");
    // This is a valid file short of its last byte, so the loss shows only at the very end of
    // reading.
    write("cut.exp", good.substr(0, good.size() - 1));
    Document document = shown();

    struct Case {
        const char* name;
        Prompt prompt;
    };
    for (const Case& c :
         {Case{"missing.exp", cannot_open}, Case{"garbage.exp", invalid_file}, Case{"cut.exp", invalid_file}}) {
        const OpenOutcome outcome = open_experiment(document, path(c.name), {});
        EXPECT_FALSE(outcome.opened()) << c.name;
        EXPECT_EQ(outcome.prompts, std::vector<Prompt>{c.prompt}) << c.name;
        EXPECT_FALSE(outcome.problem.empty()) << c.name;
    }
    // Save still goes to the experiment's own file, and the refused files stay as they were.
    ASSERT_TRUE(save_experiment(document).saved);
    EXPECT_EQ(contents("garbage.exp"), "not an experiment at all");
    EXPECT_EQ(read_experiment(contents("a.exp"), Experiment{}).experiment->bodies[0].x, 7);
}

TEST_F(FileCommands, OpenGivesTheExperimentWithItsPath) {
    write("b.exp", stored(testing::full_experiment()));
    const OpenOutcome outcome = open_experiment(Document{}, path("b.exp"));
    ASSERT_TRUE(outcome.opened());
    EXPECT_TRUE(outcome.prompts.empty());
    EXPECT_EQ(outcome.document->path, path("b.exp"));
    EXPECT_TRUE(outcome.document->open);
    EXPECT_EQ(outcome.format, FileFormat::version5);
    testing::expect_same_stored_content(outcome.document->experiment, testing::full_experiment());
}

TEST_F(FileCommands, SaveWithoutANameAsksForOneAndSaveAsAdoptsIt) {
    Document document{testing::full_experiment(), "", true};
    // An empty path is reported through needs_name, so the caller can ask for a name and go on
    // with save_experiment_as.
    const SaveOutcome unnamed = save_experiment(document);
    EXPECT_FALSE(unnamed.saved);
    EXPECT_TRUE(unnamed.needs_name);

    ASSERT_TRUE(save_experiment_as(document, path("new.exp")).saved);
    EXPECT_EQ(document.path, path("new.exp"));
    EXPECT_EQ(contents("new.exp"), stored(document.experiment));
    EXPECT_EQ(contents("new.exp")[8], 's');
}

TEST_F(FileCommands, AFailedSaveReportsItAndKeepsTheOldFileWhole) {
    Document document = shown();
    const std::string old = stored(testing::full_experiment());
    write("a.exp", old);

    const SaveOutcome nowhere = save_experiment_as(document, path("missing/folder/x.exp"));
    EXPECT_FALSE(nowhere.saved);
    EXPECT_EQ(nowhere.prompt, Prompt{std::string(save_failed_message)});
    EXPECT_EQ(document.path, path("a.exp")) << "a name that could not be written is not adopted";

    // a.exp can be written, so this refusal comes from the content, a line of 2500 characters, and
    // not from the disk.
    document.experiment.programs[0].lines.push_back(std::string(2500, 'x'));
    const SaveOutcome refused = save_experiment(document);
    EXPECT_FALSE(refused.saved);
    ASSERT_TRUE(refused.prompt.has_value());
    // rfind from position 0 can match only at the start, which makes this a prefix test; the text
    // after it is left free.
    EXPECT_EQ(refused.prompt->text.rfind("保存失败。", 0), 0u) << refused.prompt->text;
    EXPECT_EQ(contents("a.exp"), old);
}

TEST_F(FileCommands, SavingOverAReadOnlyFileOrIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    const std::string old = stored(testing::full_experiment());
    ASSERT_TRUE(QDir(QString::fromStdString(path(""))).mkdir("locked"));
    write("a.exp", old);
    write("locked/b.exp", old);
    const QString file = QString::fromStdString(path("a.exp"));
    const QString folder = QString::fromStdString(path("locked"));
    const auto read_only = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(file, read_only));
    // The execute permission keeps the folder open to lookups, so contents() can still read
    // locked/b.exp.
    ASSERT_TRUE(QFile::setPermissions(folder, read_only | QFileDevice::ExeOwner));
    const bool locked = !QFileInfo(file).isWritable() && !QFileInfo(folder).isWritable();
    // Gives write permission back however the test ends, so that the temporary folder can be
    // emptied. It has to be set up before the skip, which returns from the test, and it runs
    // before the fixture destroys dir_.
    struct Restore {
        QString folder;
        ~Restore() { QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner); }
    } restore{folder};
    if (!locked) GTEST_SKIP() << "this user may write read-only files and folders (run as root): nothing can fail";

    // The first name has a read-only file in a writable folder, the second a read-only folder. On
    // POSIX systems a rename over a file needs permission on the folder alone, so the first case
    // depends on the file's own permission being respected.
    for (const char* name : {"a.exp", "locked/b.exp"}) {
        Document document{testing::full_experiment(), path(name), true};
        document.experiment.bodies[0].x = 7;
        const SaveOutcome outcome = save_experiment(document);
        EXPECT_FALSE(outcome.saved) << name;
        EXPECT_EQ(outcome.prompt, Prompt{std::string(save_failed_message)}) << name;
        EXPECT_EQ(contents(name), old) << name;
    }
    // Hidden files are listed too, since a leftover temporary file may have a name that starts
    // with a dot.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"b.exp"}) << "no scratch file is left";
}

TEST_F(FileCommands, BrowsingPreviewsExperimentFilesAndACancelGivesBackUnsavedWork) {
    write("a.exp", stored(testing::full_experiment()));
    write("P.EXP", stored(Experiment{}));
    // The bytes are the same as in P.EXP, so only the name can be the reason for refusing this
    // one.
    write("p.ex", stored(Experiment{}));
    write("bad.exp", "bad");
    ASSERT_TRUE(QDir(QString::fromStdString(path(""))).mkdir("folder.exp"));
    const Document before = shown();
    const BrowseSession browse(before);

    const std::optional<Document> preview = browse.preview(path("P.EXP"));
    ASSERT_TRUE(preview.has_value());
    // The document on show has four bodies, so an empty list proves that the preview came from
    // P.EXP.
    EXPECT_TRUE(preview->experiment.bodies.empty());
    for (const char* nothing : {"p.ex", "bad.exp", "folder.exp", "missing.exp"}) {
        EXPECT_FALSE(browse.preview(path(nothing)).has_value()) << nothing;
    }
    EXPECT_EQ(browse.cancelled().experiment.bodies[0].x, 7) << "not reloaded from disk";
    EXPECT_EQ(browse.cancelled().path, before.path);

    EXPECT_TRUE(browse.choose(path("P.EXP")).opened());
    // A preview that fails gives just an empty optional; choosing the same file also gives the
    // prompt to show.
    const OpenOutcome bad = browse.choose(path("bad.exp"));
    EXPECT_FALSE(bad.opened());
    EXPECT_EQ(bad.prompts, std::vector<Prompt>{invalid_file});
}

} // namespace
} // namespace mechanics
