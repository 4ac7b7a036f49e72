#pragma once
#include <QTextBrowser>

namespace ui {

class Shell;

/// The tab "教育资源搜索": a bundled page of the program, shown without a browser engine. Pages inside
/// its root folder open in place; web and mail addresses, and other documents of that folder, go to
/// the user's own programs through the shell.
class ResourceTab : public QTextBrowser {
    Q_OBJECT
public:
    explicit ResourceTab(Shell& shell, QWidget* parent = nullptr);

    /// Shows the page at `path`; `root` (the page's own folder when empty) bounds what the page may
    /// open, so a start page can lead to the help pages beside it. A missing page shows a short note
    /// instead.
    void show_page(const QString& path, const QString& root = {});
    /// The folder that bounds what the pages may open.
    const QString& folder() const { return folder_; }

private:
    void follow(const QUrl& link);

    Shell& shell_;
    QString folder_;
};

} // namespace ui
