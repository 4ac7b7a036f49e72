/*
 * Finds the lab's pages and examples by trying three places in order: the program's folder, its
 * parent and ../share/pellinor. The first hit wins and is returned as a tidied path.
 */
#include "mechanics/editor/window/lab_pages.h"

#include "common/base/safe_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <string>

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
    // Nothing was found: the path beside the program is returned even so, and a caller must not
    // take the result as proof that the file exists.
    return QDir::cleanPath(paths.front());
}

QString find_examples_folder(const QString& program_folder) {
    for (const QString& path : candidates(program_folder, QStringLiteral("主模块例子"))) {
        if (QFileInfo(path).isDir()) return QDir::cleanPath(path);
    }
    if (const std::optional<std::string> found = base::find_resource("主模块例子"))
        return QDir::cleanPath(QString::fromStdString(*found));
    // The last resort, after the resource search has failed too.
    return program_folder;
}

} // namespace mechanics
