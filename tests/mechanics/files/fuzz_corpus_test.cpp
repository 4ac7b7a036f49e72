/*
 * Replays the stored corpus through check_open_and_run, so an ordinary test run covers it without
 * a fuzzer.
 */
#include "open_and_run.h"

#include "common/base/files.h"

#include <QDir>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

TEST(FuzzCorpus, EveryFileOfTheCorpusKeepsThePromiseOfTheFuzzTarget) {
    const QDir corpus(PELLINOR_SOURCE_DIR "/tests/fuzz/corpus/mechanics_file");
    const QStringList files = corpus.entryList(QDir::Files);
    // A missing or empty folder would let the loop pass without one check; this bound fails
    // instead.
    EXPECT_GE(files.size(), 8);
    for (const QString& name : files) {
        const base::FileRead file = base::read_file(corpus.filePath(name).toStdString(), 1 << 24);
        ASSERT_TRUE(file) << file.error;
        EXPECT_TRUE(testing::check_open_and_run(file.bytes)) << name.toStdString();
    }
}

} // namespace
} // namespace mechanics
