/*
 * These tests check how a file name taken from elsewhere is resolved inside a given folder, and
 * how resources and the user's data folder are located. The fixture builds a small lab folder
 * beside an outside folder and joins them with symbolic links, so a name can look harmless and
 * still lead out. Lookups return a canonical path on success, or a problem code with an empty
 * path. The resource tests separate a program run from its build from an installed one.
 */
#include "common/base/safe_path.h"

#include "common/base/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace base {
namespace {

/// lab/ with a sub-folder, files in mixed case, and links that point in and out.
class SafePath : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath("lab/Sounds"));
        ASSERT_TRUE(QDir(root.path()).mkpath("outside"));
        for (const char* name : {"lab/b.exp", "lab/Sounds/Bang.wav", "lab/声音.wav", "outside/secret.txt"})
            ASSERT_TRUE(write_file_atomically(root.filePath(name).toStdString(), "x"));
        // Two links lead out of lab, one to a folder and one to a file; the third stays inside.
        // Their names contain nothing suspicious, so they can be told apart only by resolving the
        // link.
        QFile::link(root.filePath("outside"), root.filePath("lab/escape"));
        QFile::link(root.filePath("outside/secret.txt"), root.filePath("lab/secret.txt"));
        QFile::link(root.filePath("lab/b.exp"), root.filePath("lab/alias.exp"));
    }
    std::string lab() const { return root.filePath("lab").toStdString(); }
    // The temporary folder may itself be reached through a link, so expected paths are resolved
    // before they are compared with the result.
    std::string canonical(const char* name) const {
        return QFileInfo(root.filePath(name)).canonicalFilePath().toStdString();
    }

    // GoogleTest builds a new fixture object for each test, so the tests do not see each other's
    // files.
    QTemporaryDir root;
};

TEST_F(SafePath, FindsNamesInsideTheFolder) {
    // Names match without regard to case, both slashes separate, and "." steps and doubled slashes
    // are skipped. The result carries the spelling on disk, and alias.exp comes back as its target
    // b.exp. A folder counts as found too.
    const struct {
        const char* name;
        const char* found;
    } cases[] = {
        {"b.exp", "lab/b.exp"},
        {"B.EXP", "lab/b.exp"},
        {"Sounds\\Bang.wav", "lab/Sounds/Bang.wav"},
        {"sounds/bang.WAV", "lab/Sounds/Bang.wav"},
        {"./Sounds//Bang.wav", "lab/Sounds/Bang.wav"},
        {"声音.wav", "lab/声音.wav"},
        {"alias.exp", "lab/b.exp"},
        {"Sounds", "lab/Sounds"},
    };
    for (const auto& c : cases) {
        const FoundPath found = find_in_folder(lab(), c.name);
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found.path, canonical(c.found)) << c.name;
    }
}

TEST_F(SafePath, RefusesNamesThatLeaveTheFolder) {
    // A parent step is refused from the name alone, even after a real sub-folder such as Sounds. A
    // colon anywhere makes the name absolute, which covers "c:b.exp" and "b.exp:stream". The two
    // outside_folder rows name files that do exist, reached through links, and "b.exp/inner"
    // treats a file as a folder.
    const struct {
        const char* name;
        NameProblem problem;
    } cases[] = {
        {"", NameProblem::empty},
        {".", NameProblem::empty},
        {"./", NameProblem::empty},
        {"../outside/secret.txt", NameProblem::parent_step},
        {"Sounds\\..\\..\\outside\\secret.txt", NameProblem::parent_step},
        {"..", NameProblem::parent_step},
        {"/etc/passwd", NameProblem::absolute},
        {"\\outside\\secret.txt", NameProblem::absolute},
        {"C:\\lab\\b.exp", NameProblem::absolute},
        {"c:b.exp", NameProblem::absolute},
        {"b.exp:stream", NameProblem::absolute},
        {"escape/secret.txt", NameProblem::outside_folder},
        {"secret.txt", NameProblem::outside_folder},
        {"missing.wav", NameProblem::not_found},
        {"b.exp/inner", NameProblem::not_found},
        {"Sounds/missing.wav", NameProblem::not_found},
    };
    for (const auto& c : cases) {
        const FoundPath found = find_in_folder(lab(), c.name);
        EXPECT_EQ(found.problem, c.problem) << c.name;
        EXPECT_TRUE(found.path.empty()) << c.name;
    }
    // A missing base folder gives the same answer as a missing file.
    EXPECT_EQ(find_in_folder(root.filePath("none").toStdString(), "b.exp").problem, NameProblem::not_found);
}

TEST(PathParts, FolderAndFileName) {
    // The folder part keeps its last separator, so putting the file name straight after it
    // restores the path. Either slash counts, even mixed in one path.
    EXPECT_EQ(folder_part("C:\\lab\\a.exp"), "C:\\lab\\");
    EXPECT_EQ(folder_part("/home/a/lab/a.exp"), "/home/a/lab/");
    EXPECT_EQ(folder_part("a.exp"), "");
    EXPECT_EQ(file_name_part("C:\\lab/sub\\a.exp"), "a.exp");
    EXPECT_EQ(file_name_part("a.exp"), "a.exp");
    EXPECT_EQ(file_name_part("lab/"), "");
}

TEST(Resources, FoundInTheSourceTreeOfABuild) {
    const auto found = find_resource("common/base/CMakeLists.txt");
    ASSERT_TRUE(found);
    EXPECT_EQ(QFileInfo(QString::fromStdString(*found)).canonicalFilePath(),
              QFileInfo(PELLINOR_SOURCE_DIR "/common/base/CMakeLists.txt").canonicalFilePath());
    EXPECT_FALSE(find_resource("no/such/resource"));
}

TEST(Resources, AnInstalledProgramLooksOnlyInItsOwnFolders) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/pellinor/examples"));
    // The first argument is the folder that holds the program, not the program file; shared files
    // are looked up beside it, under share/pellinor of the same prefix.
    const std::string program = (prefix.path() + "/bin").toStdString();
    // The source tree of this build is still on this machine, but an installed program does not read it.
    EXPECT_FALSE(find_resource_from(program, "common/base/CMakeLists.txt"));
    const auto examples = find_resource_from(program, "examples");
    ASSERT_TRUE(examples);
    EXPECT_EQ(QFileInfo(QString::fromStdString(*examples)).canonicalFilePath(),
              QFileInfo(prefix.path() + "/share/pellinor/examples").canonicalFilePath());
}

TEST(Resources, UserDataFolderIsMade) {
    // Test mode points QStandardPaths at separate locations, so the removal below cannot touch the
    // user's real data. The switch holds for the whole process and is therefore turned off again
    // at the end.
    QStandardPaths::setTestModeEnabled(true);
    const std::string folder = user_data_folder("frames");
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
    EXPECT_EQ(file_name_part(folder), "frames");
    QDir(QString::fromStdString(folder)).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
} // namespace base
