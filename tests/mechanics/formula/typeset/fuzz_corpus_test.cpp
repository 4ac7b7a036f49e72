#include "tests/fuzz/formula_fuzz.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every input the fuzzer keeps runs here too, through the same entry, in every build.
TEST(FormulaFuzzCorpus, EveryInputRunsThrough) {
    const QDir corpus(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/fuzz/corpus/formula"));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_GT(names.size(), 20);
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        formula_fuzz::run_formula_text(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size()));
    }
}

} // namespace
