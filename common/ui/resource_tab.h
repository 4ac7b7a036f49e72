#pragma once
#include <QTextBrowser>

namespace ui {

class Shell;

/// The tab "教育资源搜索": a bundled page of the program, shown without a browser engine. Pages of
/// its own folder open in place; web and mail addresses, and other documents of that folder, go to
/// the user's own programs through the shell.
class ResourceTab : public QTextBrowser {
    Q_OBJECT
public:
    explicit ResourceTab(Shell& shell, QWidget* parent = nullptr);

    /// Shows the page at `path`; its folder bounds what the page may open. A missing page shows a
    /// short note instead.
    void show_page(const QString& path);
    /// The folder of the page shown first.
    const QString& folder() const { return folder_; }

private:
    void follow(const QUrl& link);

    Shell& shell_;
    QString folder_;
};

} // namespace ui
