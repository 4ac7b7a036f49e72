/*
 * Resolves names to paths in two ways. Names looked up inside a folder are first split into steps
 * and refused on form alone, then followed one step at a time on disk, with links resolved and
 * checked against the folder at each step. Resources of the program are instead tried under a
 * short list of roots, and the first that exists wins. Paths cross from UTF-8 to QString on the
 * way in and back on the way out.
 */
#include "common/base/safe_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

namespace base {
namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

QString from_utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

/// The steps of a name, with empty steps and "." dropped; a problem when the name may leave its folder.
NameProblem split_name(std::string_view name, std::vector<std::string_view>& steps) {
    if (name.empty()) return NameProblem::empty;
    if (is_separator(name.front())) return NameProblem::absolute;
    // Refused anywhere in the name, not just after a drive letter, so "sub/x:y" fails too.
    if (name.find(':') != std::string_view::npos) return NameProblem::absolute;
    if (name.find('\0') != std::string_view::npos) return NameProblem::empty;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !is_separator(name[end])) ++end;
        const std::string_view step = name.substr(start, end - start);
        if (step == "..") return NameProblem::parent_step;
        if (!step.empty() && step != ".") steps.push_back(step);
        start = end + 1;
    }
    return steps.empty() ? NameProblem::empty : NameProblem::none;
}

/// The entry of `folder` named `step`, as written or else without regard to case.
std::optional<QString> find_step(const QDir& folder, const QString& step) {
    if (QFileInfo::exists(folder.filePath(step))) return folder.filePath(step);
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The list is sorted by name, so when several entries differ only in case, the choice does not
    // hang on the order in which the file system lists them.
    for (const QString& entry : entries)
        if (entry.compare(step, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return std::nullopt;
}

bool inside(const QString& path, const QString& folder) {
    // The closing "/" keeps "/data/lab2" from counting as inside "/data/lab". The folder itself
    // does not count as inside either, so a link back to it is refused.
    return path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

} // namespace

std::string_view folder_part(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string_view::npos ? std::string_view{} : path.substr(0, last + 1);
}

std::string_view file_name_part(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

FoundPath find_in_folder(std::string_view folder, std::string_view name) {
    std::vector<std::string_view> steps;
    if (const NameProblem problem = split_name(name, steps); problem != NameProblem::none) return {{}, problem};

    // The root must be canonical because `inside` compares plain text with canonical paths. A
    // folder that does not exist gives an empty string here.
    const QString root = QFileInfo(from_utf8(folder)).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir()) return {{}, NameProblem::not_found};
    QString current = root;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::optional<QString> next = find_step(QDir(current), from_utf8(steps[i]));
        if (!next) return {{}, NameProblem::not_found};
        // Follow links step by step, so that none can lead out, not even on the way.
        const QString canonical = QFileInfo(*next).canonicalFilePath();
        if (canonical.isEmpty()) return {{}, NameProblem::not_found};
        // Compared with the root rather than with `current`: a link may lead to another branch of
        // the same folder.
        if (!inside(canonical, root)) return {{}, NameProblem::outside_folder};
        if (i + 1 < steps.size() && !QFileInfo(canonical).isDir()) return {{}, NameProblem::not_found};
        current = canonical;
    }
    return {current.toStdString(), NameProblem::none};
}

std::optional<std::string> find_resource(std::string_view relative) {
    // `applicationDirPath` needs an existing application object, so before one is created no
    // resource is found.
    if (!QCoreApplication::instance()) return std::nullopt;
    return find_resource_from(QCoreApplication::applicationDirPath().toStdString(), relative);
}

std::optional<std::string> find_resource_from(std::string_view program_folder, std::string_view relative) {
    const QString program = QDir::cleanPath(from_utf8(program_folder));
    // The order is the priority: a copy beside the program hides one in the installed folders.
    QStringList roots{program, program + "/../share/pellinor", program + "/../lib/pellinor"};
#if defined(PELLINOR_SOURCE_DIR) && defined(PELLINOR_BUILD_PROGRAM_DIR)
    // An installed program never reads the build machine's source tree, even where it still exists.
    const QString built_in = QFileInfo(QStringLiteral(PELLINOR_BUILD_PROGRAM_DIR)).canonicalFilePath();
    // Both sides are canonical, so a linked path to the build folder still matches. The empty
    // check matters because two missing folders would otherwise compare equal.
    if (!built_in.isEmpty() && QFileInfo(program).canonicalFilePath() == built_in)
        roots << QStringLiteral(PELLINOR_SOURCE_DIR);
#endif
    for (const QString& root : roots) {
        const QFileInfo candidate(QDir(root).filePath(from_utf8(relative)));
        if (candidate.exists()) return QDir::cleanPath(candidate.absoluteFilePath()).toStdString();
    }
    return std::nullopt;
}

std::string user_data_folder(std::string_view sub) {
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty()) return {};
    if (!sub.empty()) path = QDir(path).filePath(from_utf8(sub));
    // `mkpath` creates missing parents as well and succeeds when the folder is already there, so
    // repeated calls are fine.
    if (!QDir().mkpath(path)) return {};
    return QDir::cleanPath(path).toStdString();
}

} // namespace base
