/*
 * Checks the order in which a help page is offered: the desktop's browser first, then a window
 * inside the program, and a missing result when there is no page to open. A recording shell takes
 * the place of the desktop, keeping the launched addresses and returning the result set by the
 * test.
 */
#include "common/ui/help_viewer.h"

#include "common/ui/resource_tab.h"
#include "common/ui/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A failed assertion here leaves just this helper, so the calling test would carry on without the
// page.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(HelpViewer, ThePageGoesToTheBrowserOrElseToTheLabsOwnWindowAndOnlyAMissingPageIsMissing) {
    QTemporaryDir folder;
    // The folder is created but the page is not, so the first call sees a valid folder with no
    // file in it.
    const QString page = QDir(folder.path()).filePath(QStringLiteral("帮助/index.htm"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("帮助")));
    ui::testing::RecordingShell shell;
    QWidget parent;

    EXPECT_EQ(ui::show_help_page(shell, page, {}, &parent), ui::HelpShown::missing);
    EXPECT_EQ(ui::show_help_page(shell, {}, {}, &parent), ui::HelpShown::missing);
    EXPECT_TRUE(shell.launched().empty());
    EXPECT_EQ(parent.findChild<QWidget*>(QStringLiteral("help_viewer")), nullptr);

    write(page, "<html><body><p>第一页</p><a href='second.htm'>下一页</a></body></html>");
    write(QDir(folder.path()).filePath(QStringLiteral("帮助/second.htm")), "<html><body><p>第二页</p></body></html>");
    EXPECT_EQ(ui::show_help_page(shell, page, {}, &parent), ui::HelpShown::browser);
    ASSERT_EQ(shell.launched().size(), 1U);
    EXPECT_EQ(shell.launched()[0].toLocalFile(), QFileInfo(page).canonicalFilePath());
    EXPECT_EQ(parent.findChild<QWidget*>(QStringLiteral("help_viewer")), nullptr);

    // From here on the desktop refuses to open anything, which forces the fallback window.
    shell.set_desktop_result(false);
    EXPECT_EQ(ui::show_help_page(shell, page, {}, &parent), ui::HelpShown::viewer);
    auto* viewer = parent.findChild<QWidget*>(QStringLiteral("help_viewer"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_TRUE(viewer->isVisible());
    auto* view = viewer->findChild<ui::ResourceTab*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("第一页")));
    // Sends the link signal directly instead of clicking; the relative address has to be resolved
    // against the folder of the current page.
    emit view->anchorClicked(QUrl(QStringLiteral("second.htm")));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("第二页")));

    // Asked again, the same window comes back to the start page.
    EXPECT_EQ(ui::show_help_page(shell, page, {}, &parent), ui::HelpShown::viewer);
    // The second request must reuse the window, so the earlier pointer to the view remains valid
    // and shows the first page again.
    EXPECT_EQ(parent.findChildren<ui::ResourceTab*>().size(), 1);
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("第一页")));
}

} // namespace
