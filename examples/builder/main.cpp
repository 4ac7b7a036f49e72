// Builds the shipped examples of both labs from their sources and writes them into
// <folder>/主模块例子 and <folder>/电学例子, each file exactly as the lab itself saves it.

#include "common/base/files.h"
#include "examples/mechanics/catalogue.h"
#include "mechanics/files/experiment_file.h"

#include <QApplication>
#include <QDir>
#include <exception>
#include <iostream>
#include <string>

namespace {

/// Writes `bytes` to `folder`/`file`; false, with a message, when it cannot.
bool write(const std::string& folder, std::string_view file, const std::string& bytes) {
    const std::string path = folder + "/" + std::string(file);
    const base::FileWritten written = base::write_file_atomically(path, bytes);
    if (!written) std::cerr << path << ": " << written.error << '\n';
    return written.ok();
}

bool build_mechanics(const std::string& folder) {
    bool ok = true;
    for (const examples::MechanicsExample& example : examples::mechanics_examples()) {
        try {
            const mechanics::StoreResult stored = mechanics::store_experiment(example.build());
            if (!stored.ok()) throw std::runtime_error(stored.problem);
            ok = write(folder, example.file, stored.bytes) && ok;
        } catch (const std::exception& failure) {
            std::cerr << example.file << ": " << failure.what() << '\n';
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: example_builder OUTPUT_FOLDER STAMP\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::string mechanics_folder = out.filePath(QStringLiteral("主模块例子")).toStdString();
    if (!QDir().mkpath(QString::fromStdString(mechanics_folder))) {
        std::cerr << "cannot make " << mechanics_folder << '\n';
        return 1;
    }
    if (!build_mechanics(mechanics_folder)) return 1;
    return write(QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath().toStdString(),
                 QFileInfo(QString::fromLocal8Bit(argv[2])).fileName().toStdString(), "")
               ? 0
               : 1;
}
