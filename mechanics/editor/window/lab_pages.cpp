#include "mechanics/editor/window/lab_pages.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace mechanics {

namespace {

QStringList candidates(const QString& program_folder, const QString& relative) {
    const QDir folder(program_folder);
    return {folder.filePath(relative), folder.filePath(QStringLiteral("../") + relative),
            folder.filePath(QStringLiteral("../share/pellinor/") + relative)};
}

} // namespace

QString find_lab_page(const QString& program_folder, const QString& relative) {
    const QStringList paths = candidates(program_folder, relative);
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
    }
    return QDir::cleanPath(paths.front());
}

QString find_examples_folder(const QString& program_folder) {
    for (const QString& path : candidates(program_folder, QStringLiteral("examples/kestrom"))) {
        if (QFileInfo(path).isDir()) return QDir::cleanPath(path);
    }
    return program_folder;
}

} // namespace mechanics
