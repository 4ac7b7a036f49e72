/*
 * Replays the kept fuzzer inputs through the fuzz entry functions as ordinary tests. The entries
 * return nothing to check, so a test passes when the files can be read and each call comes back.
 */
#include "tests/fuzz/circuit_clipboard_fuzz.h"
#include "tests/fuzz/circuit_file_fuzz.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

/// Runs every input the fuzzer kept for `area` through `entry`, so gcc builds check the corpus too.
void replay(const char* area, void (*entry)(const std::uint8_t*, std::size_t)) {
    const QDir corpus(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/fuzz/corpus/") + QString::fromUtf8(area));
    const QStringList files = corpus.entryList(QDir::Files);
    // A wrong folder also lists no files; without this check the test would pass having run
    // nothing.
    ASSERT_FALSE(files.isEmpty()) << area;
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    }
}

TEST(CircuitFuzzCorpus, FileInputsRunToTheirEnd) { replay("circuit_file", circuit_fuzz::read_experiment_bytes); }

TEST(CircuitFuzzCorpus, ClipboardInputsRunToTheirEnd) { replay("circuit_clipboard", circuit_fuzz::paste_object_text); }

} // namespace
