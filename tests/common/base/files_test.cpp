/*
 * These tests run write_file_atomically and read_file against real files in a temporary folder
 * that a test makes for itself. The usual pattern writes a file, breaks or tightens one condition,
 * and then looks at three things: the returned result, the content still under the old name, and
 * the folder listing. A save must either replace the file whole or leave the old content in place.
 * Two tests change state outside their folder objects, the process file-size limit or the folder
 * permissions, and put it back before the checks that follow.
 */
#include "common/base/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace base {
namespace {

std::string path_in(const QTemporaryDir& dir, const char* name) { return dir.filePath(name).toStdString(); }

// Hidden entries are listed too, so a temporary file left under a dotted name would show up in the
// comparisons.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(Files, WriteThenReadBack) {
    QTemporaryDir dir;
    const std::string path = path_in(dir, "实验.exp");
    // The length is given because the text holds a zero byte: 4 letters, the zero, 0xFF and 5 more
    // characters make 11.
    const std::string bytes("head\0\xFF body", 11);
    // The second write runs only when the first one failed, to fetch an error text for the
    // message.
    ASSERT_TRUE(write_file_atomically(path, bytes)) << write_file_atomically(path, bytes).error;
    EXPECT_TRUE(write_file_atomically(path, "shorter")); // replaces, no leftovers of the longer content
    const FileRead read = read_file(path, 100);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.bytes, "shorter");
    EXPECT_EQ(entries(dir), QStringList{"实验.exp"});
    EXPECT_TRUE(write_file_atomically(path, ""));
    // A limit equal to the size is enough, so an empty file passes with a limit of 0.
    EXPECT_EQ(read_file(path, 0).bytes, "");
}

TEST(Files, ReadingIsBoundedAndReportsWhy) {
    QTemporaryDir dir;
    const std::string path = path_in(dir, "a.ele");
    ASSERT_TRUE(write_file_atomically(path, std::string(70000, 'x')));
    EXPECT_TRUE(read_file(path, 70000));
    // One byte under the size of 70000 is refused whole: no partial bytes come back, and not_found
    // stays false so a caller can tell "too big" from "missing".
    const FileRead big = read_file(path, 69999);
    EXPECT_FALSE(big);
    EXPECT_FALSE(big.not_found);
    EXPECT_TRUE(big.bytes.empty());
    EXPECT_NE(big.error.find("69999"), std::string::npos) << big.error;

    const FileRead missing = read_file(path_in(dir, "none.ele"), 10);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.not_found);
    EXPECT_NE(missing.error.find("none.ele"), std::string::npos);

    EXPECT_FALSE(read_file(dir.path().toStdString(), 10)); // a folder is no file
}

TEST(Files, FailedWriteReportsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    EXPECT_FALSE(write_file_atomically(path_in(dir, "no-such-folder/a.exp"), "x"));
    EXPECT_FALSE(write_file_atomically(dir.path().toStdString(), "x")); // the target is a folder

    // A write that runs out of room halfway: a file-size limit makes the disk refuse it, even for root.
    const std::string path = path_in(dir, "a.exp");
    ASSERT_TRUE(write_file_atomically(path, "old content"));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write call return an error instead, which is the failure wanted here. Only the soft limit
    // was lowered, so it can be raised again without privileges.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWritten written = write_file_atomically(path, std::string(100000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("a.exp"), std::string::npos) << written.error;
    EXPECT_EQ(read_file(path, 100).bytes, "old content");
    EXPECT_EQ(entries(dir), QStringList{"a.exp"}); // no temporary file left behind
}

TEST(Files, ReadOnlyFolderRefusesTheSave) {
    QTemporaryDir dir;
    const std::string path = path_in(dir, "a.exp");
    ASSERT_TRUE(write_file_atomically(path, "old content"));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not hold back root, so a trial file shows whether the folder really
    // refuses writes before the test relies on it.
    QFile probe(dir.filePath("probe"));
    const bool permissions_bite = !probe.open(QIODevice::WriteOnly);
    if (!permissions_bite) {
        probe.remove();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root); the size-limit test covers the failure";
    }
    const FileWritten written = write_file_atomically(path, "new content");
    // Write permission has to return before the test ends, or QTemporaryDir could not delete the
    // file inside.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(path, 100).bytes, "old content");
}

} // namespace
} // namespace base
