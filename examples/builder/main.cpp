// Builds the shipped examples of both labs from their sources and writes them into
// <folder>/主模块例子 and <folder>/电学例子, each file exactly as the lab itself saves it.

#include "circuit/files/experiment_file.h"
#include "common/base/files.h"
#include "examples/circuit/catalogue.h"
#include "examples/mechanics/catalogue.h"
#include "mechanics/files/experiment_file.h"

#include <QApplication>
#include <QDir>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

/// Writes `bytes` to `folder`/`file`; false, with a message, when it cannot.
bool write(const std::string& folder, std::string_view file, const std::string& bytes) {
    const std::string path = folder + "/" + std::string(file);
    const base::FileWritten written = base::write_file_atomically(path, bytes);
    if (!written) std::cerr << path << ": " << written.error << '\n';
    return written.ok();
}

/// Builds every example of `catalogue` and writes it into `folder` as `store` makes it; false when
/// one of them cannot be built, stored or written (the others are still written).
template <class Examples, class Store>
bool build_all(const std::string& folder, const Examples& catalogue, Store store) {
    bool ok = true;
    for (const auto& example : catalogue) {
        try {
            const auto stored = store(example.build());
            if (!stored.ok()) throw std::runtime_error(stored.problem);
            ok = write(folder, example.file, stored.bytes) && ok;
        } catch (const std::exception& failure) {
            std::cerr << example.file << ": " << failure.what() << '\n';
            ok = false;
        }
    }
    return ok;
}

/// `folder`/`name`, made when missing; empty when it cannot be made.
std::string make_folder(const QDir& parent, const QString& name) {
    const QString path = parent.filePath(name);
    if (!QDir().mkpath(path)) {
        std::cerr << "cannot make " << path.toStdString() << '\n';
        return {};
    }
    return path.toStdString();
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
    const std::string mechanics_folder = make_folder(out, QStringLiteral("主模块例子"));
    const std::string circuit_folder = make_folder(out, QStringLiteral("电学例子"));
    if (mechanics_folder.empty() || circuit_folder.empty()) return 1;
    const bool mechanics_ok = build_all(mechanics_folder, examples::mechanics_examples(),
                                        [](const mechanics::Experiment& e) { return mechanics::store_experiment(e); });
    const bool circuits_ok = build_all(circuit_folder, examples::circuit_examples(),
                                       [](const circuit::Experiment& e) { return circuit::store_experiment(e); });
    if (!mechanics_ok || !circuits_ok) return 1;
    // The stamp tells the build that every example is written.
    const QFileInfo stamp(QString::fromLocal8Bit(argv[2]));
    return write(stamp.absolutePath().toStdString(), stamp.fileName().toStdString(), "") ? 0 : 1;
}
