/*
 * Turns text from links into addresses that may be handed to the desktop, or into nothing.
 * web_address accepts web and mail addresses by scheme; document_address accepts existing files
 * below a given folder unless runs_code recognises them as programs. Shell's open functions call
 * launch only with an address that one of these returned, so a change to the rules belongs in
 * those two functions and not in launch.
 */
#include "common/ui/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>

namespace ui {

namespace {

/// Endings that run code when a desktop opens them, on any system the files may come from.
const QSet<QString>& program_endings() {
    // Entries must be lower case and without the point, because runs_code looks up the lower-cased
    // suffix exactly.
    static const QSet<QString> endings = {
        QStringLiteral("exe"),     QStringLiteral("com"),     QStringLiteral("bat"),      QStringLiteral("cmd"),
        QStringLiteral("scr"),     QStringLiteral("pif"),     QStringLiteral("msi"),      QStringLiteral("msp"),
        QStringLiteral("cpl"),     QStringLiteral("msc"),     QStringLiteral("hta"),      QStringLiteral("vbs"),
        QStringLiteral("vbe"),     QStringLiteral("js"),      QStringLiteral("jse"),      QStringLiteral("wsf"),
        QStringLiteral("wsh"),     QStringLiteral("ps1"),     QStringLiteral("psm1"),     QStringLiteral("reg"),
        QStringLiteral("lnk"),     QStringLiteral("url"),     QStringLiteral("inf"),      QStringLiteral("jar"),
        QStringLiteral("sh"),      QStringLiteral("bash"),    QStringLiteral("csh"),      QStringLiteral("ksh"),
        QStringLiteral("zsh"),     QStringLiteral("fish"),    QStringLiteral("py"),       QStringLiteral("pyw"),
        QStringLiteral("pl"),      QStringLiteral("rb"),      QStringLiteral("php"),      QStringLiteral("lua"),
        QStringLiteral("tcl"),     QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("run"),
        QStringLiteral("bin"),     QStringLiteral("elf"),     QStringLiteral("so"),       QStringLiteral("dll"),
        QStringLiteral("deb"),     QStringLiteral("rpm"),     QStringLiteral("apk"),      QStringLiteral("app"),
        QStringLiteral("command"), QStringLiteral("action"),  QStringLiteral("workflow"), QStringLiteral("x86_64"),
    };
    return endings;
}

/// Kinds of content that run code, whatever the file is called.
const QStringList& program_kinds() {
    static const QStringList kinds = {
        QStringLiteral("application/x-executable"),
        QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/x-msi"),
        QStringLiteral("application/x-java-archive"),
        QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-perl"),
        QStringLiteral("text/x-python"),
        QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-ruby"),
        QStringLiteral("application/javascript"),
        QStringLiteral("text/javascript"),
        QStringLiteral("application/x-bat"),
        QStringLiteral("application/x-executable-script"),
    };
    return kinds;
}

// Looks at the ending first, which needs no reading of the file. Only the last ending counts, so
// "notes.pdf.exe" is looked up as "exe".
bool runs_code(const QFileInfo& file) {
    if (program_endings().contains(file.suffix().toLower())) return true;
    const QMimeDatabase kinds;
    // By content too: a script or program renamed to a harmless ending is still one.
    for (const QMimeType& kind : {kinds.mimeTypeForFile(file, QMimeDatabase::MatchContent),
                                  kinds.mimeTypeForFile(file, QMimeDatabase::MatchDefault)}) {
        // inherits also matches types derived from a listed one, so the list need not name every
        // descendant.
        for (const QString& program : program_kinds())
            if (kind.inherits(program)) return true;
    }
    return false;
}

// Lets callers that do not want the reason pass null. The target is written only on refusal, so it
// keeps its earlier value after a success.
void refuse(ShellRefusal* out, ShellRefusal why) {
    if (out) *out = why;
}

} // namespace

std::optional<QUrl> web_address(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    // A mail address has no host; its recipient is in the path, so that is what must not be empty.
    if (scheme == QLatin1String("mailto")) return url.path().isEmpty() ? std::nullopt : std::optional<QUrl>(url);
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) return url;
    return std::nullopt;
}

// Checks the name as text first, then the file it really leads to. A missing file is reported as
// not_found before its place is compared, so "../x" gives outside_folder only if x exists.
std::optional<QUrl> document_address(const QString& base_folder, const QString& name, ShellRefusal* refusal) {
    QString relative = name.trimmed();
    // Must come before the checks below, so that names written with backslashes are judged and
    // looked up in the same form as the others.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo base(base_folder);
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.contains(QLatin1Char(':')) || !base.isDir()) {
        refuse(refusal, ShellRefusal::outside_folder);
        return std::nullopt;
    }
    const QString root = base.canonicalFilePath();
    const QFileInfo file(QDir(root).filePath(relative));
    if (!file.exists()) {
        refuse(refusal, ShellRefusal::not_found);
        return std::nullopt;
    }
    const QString real = file.canonicalFilePath();
    // Both paths are canonical, so ".." and symbolic links are already resolved when they are
    // compared. The added slash keeps a sibling such as "/lab/docs2" from passing for "/lab/docs";
    // it also refuses the folder itself, as with the name ".".
    if (!real.startsWith(root + QLatin1Char('/'))) {
        refuse(refusal, ShellRefusal::outside_folder);
        return std::nullopt;
    }
    const QFileInfo target(real);
    if (!target.isFile()) {
        refuse(refusal, ShellRefusal::not_found);
        return std::nullopt;
    }
    // Examines the resolved file, so a symbolic link is judged by the name and content of its
    // target. The address returned below uses that same path, so what is opened is what was
    // examined.
    if (runs_code(target)) {
        refuse(refusal, ShellRefusal::program);
        return std::nullopt;
    }
    return QUrl::fromLocalFile(real);
}

bool Shell::open_address(const QString& address) {
    const std::optional<QUrl> url = web_address(address);
    // False means either that the address was refused, in which case launch is not called, or that
    // launch itself failed.
    return url && launch(*url);
}

bool Shell::open_document(const QString& base_folder, const QString& name) {
    const std::optional<QUrl> url = document_address(base_folder, name);
    return url && launch(*url);
}

bool DesktopShell::launch(const QUrl& address) { return QDesktopServices::openUrl(address); }

} // namespace ui
