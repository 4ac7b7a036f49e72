#include "tests/fuzz/script_program_fuzz.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// Every input the fuzzer keeps runs here too, so gcc builds check the corpus without libFuzzer.
TEST(ScriptFuzzCorpus, EveryInputRunsToItsEnd) {
    const QDir corpus(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/fuzz/corpus/script"));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        script_fuzz::run_program_text(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size()));
    }
}
