/*
 * Shows local pages and decides for each clicked link whether to move within the page, load
 * another page or hand the link to the shell. show_page sets the folder that follow later passes
 * to document_address and open_document as the limit for local files.
 */
#include "common/ui/resource_tab.h"

#include "common/ui/shell.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

ResourceTab::ResourceTab(Shell& shell, QWidget* parent) : QTextBrowser(parent), shell_(shell) {
    // Stops QTextBrowser from loading links by itself; anchorClicked is still emitted, so clicks
    // reach follow.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &ResourceTab::follow);
}

void ResourceTab::show_page(const QString& path, const QString& root) {
    const QFileInfo page(path);
    folder_ = root.isEmpty() ? page.absolutePath() : QDir::cleanPath(QDir(root).absolutePath());
    if (!page.isFile()) {
        setHtml(QStringLiteral("<p style='margin:24px'>没有找到资源页面：%1</p>").arg(path.toHtmlEscaped()));
        return;
    }
    setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
}

void ResourceTab::follow(const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        shell_.open_address(link.toString());
        return;
    }
    // Relative links are resolved against the current page, so "#part" becomes the page's own
    // address plus a fragment and is caught by the comparison below, which ignores fragments.
    const QUrl target = source().resolved(link);
    if (!target.isLocalFile()) return;
    if (target.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment)) {
        scrollToAnchor(target.fragment());
        return;
    }
    const QString relative = QDir(folder_).relativeFilePath(target.toLocalFile());
    const QString suffix = QFileInfo(relative).suffix().toLower();
    const bool page = suffix == QLatin1String("htm") || suffix == QLatin1String("html");
    if (page && document_address(folder_, relative)) {
        setSource(target);
        return;
    }
    // A page refused by document_address also ends up here, and open_document applies the same
    // check and refuses it again.
    shell_.open_document(folder_, relative);
}

} // namespace ui
