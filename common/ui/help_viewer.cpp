#include "common/ui/help_viewer.h"

#include "common/ui/resource_tab.h"
#include "common/ui/shell.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

namespace {

const QString viewer_name = QStringLiteral("help_viewer");

/// The help window of `parent`: a plain window around the same page view as the resource tab, so
/// links inside the help folder open in place.
ResourceTab& help_window(Shell& shell, QWidget* parent) {
    if (auto* window = parent->findChild<QWidget*>(viewer_name, Qt::FindDirectChildrenOnly)) {
        if (auto* view = window->findChild<ResourceTab*>()) return *view;
    }
    auto* window = new QWidget(parent, Qt::Window);
    window->setObjectName(viewer_name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("帮助"));
    window->resize(960, 680);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new ResourceTab(shell, window);
    layout->addWidget(view);
    return *view;
}

} // namespace

HelpShown show_help_page(Shell& shell, const QString& page, const QString& root, QWidget* parent) {
    const QFileInfo file(page);
    if (!file.isFile()) return HelpShown::missing;
    if (shell.open_document(file.absolutePath(), file.fileName())) return HelpShown::browser;
    ResourceTab& view = help_window(shell, parent);
    view.show_page(file.absoluteFilePath(), root);
    QWidget* window = view.window();
    window->show();
    window->raise();
    window->activateWindow();
    return HelpShown::viewer;
}

} // namespace ui
