/*
 * Covers the application-wide setup of translations, fonts and the recorded program path, and then
 * the resource tab that shows local pages. The tab's links are followed by emitting its
 * anchorClicked signal, as a click would. A recording shell collects whatever is passed to the
 * desktop, so no outside program starts. A link ends in one of three ways: opened in the tab,
 * handed to the shell, or ignored because it leaves the permitted folder.
 */
#include "common/ui/application.h"
#include "common/ui/resource_tab.h"
#include "common/ui/shell.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(Application, StandardButtonsSpeakChineseAndStoredFontsFindCjkFaces) {
    ASSERT_TRUE(ui::install_chinese_translations(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    // The ampersand marking the shortcut key is removed before comparing. For Yes only the
    // beginning is compared, as more may follow the character.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("确定"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("取消"));
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Yes)->text().startsWith(QStringLiteral("是")));
    // The file dialog's type column, which Qt's catalogue leaves in English.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              QStringLiteral("文件夹"));

    // Placed after the translation checks, so those still count on a machine without the fonts;
    // skipping leaves the test at this point.
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        GTEST_SKIP() << "no CJK fonts installed";
    ui::install_fonts(*qApp);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Noto Sans CJK SC"));
    // QFontInfo reports the face actually matched, while QFont would only repeat the requested
    // name.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("黑体"))).family(), QStringLiteral("Noto Sans CJK SC"));
}

TEST(Application, TheProgramPathGoesToTheLabsSettings) {
    // Test mode switches QStandardPaths to separate test directories for the rest of the process,
    // so it comes before anything is stored.
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(ui::record_program_path(QStringLiteral("kestrom-test"), QStringLiteral("/opt/pellinor/kestrom")));
    QSettings settings(ui::settings_organisation, QStringLiteral("kestrom-test"));
    EXPECT_EQ(settings.value(QStringLiteral("path")).toString(), QStringLiteral("/opt/pellinor/kestrom"));
    // Removes the stored file so that a later run cannot pass on a value left by this one.
    QFile::remove(settings.fileName());
}

TEST(ResourceTab, PagesOfItsFolderOpenInPlaceAndTheRestGoesToTheDesktop) {
    ui::testing::RecordingShell shell;
    ui::ResourceTab tab(shell);
    const QString folder = QStringLiteral(PELLINOR_TEST_DATA "/resources");
    tab.show_page(folder + QStringLiteral("/index.htm"));
    EXPECT_TRUE(tab.toPlainText().contains(QStringLiteral("教育资源")));

    // The first three links go to the shell in this order. The parent-folder link is neither
    // opened nor launched, and #end stays on the current page, so the source is still index.htm.
    for (const char* link :
         {"https://www.example.org/physics", "mailto:teacher@example.org", "讲义.txt", "../outside.htm", "#end"})
        emit tab.anchorClicked(QUrl(QString::fromUtf8(link)));
    ASSERT_EQ(shell.launched().size(), 3u);
    EXPECT_EQ(shell.launched()[0].host(), QStringLiteral("www.example.org"));
    EXPECT_EQ(shell.launched()[1].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(shell.launched()[2].toLocalFile().endsWith(QStringLiteral("/讲义.txt")));
    EXPECT_TRUE(tab.source().toLocalFile().endsWith(QStringLiteral("index.htm")));

    emit tab.anchorClicked(QUrl(QStringLiteral("sensors.htm")));
    EXPECT_TRUE(tab.source().toLocalFile().endsWith(QStringLiteral("sensors.htm")));
    EXPECT_TRUE(tab.toPlainText().contains(QStringLiteral("传感器")));
    EXPECT_EQ(shell.launched().size(), 3u);

    // A missing file produces a notice inside the tab instead of a failure.
    tab.show_page(folder + QStringLiteral("/missing.htm"));
    EXPECT_TRUE(tab.toPlainText().startsWith(QStringLiteral("没有找到资源页面")));
}

TEST(ResourceTab, AStartPageLeadsToThePagesBesideItWithinItsRoot) {
    ui::testing::RecordingShell shell;
    ui::ResourceTab tab(shell);
    const QString data = QStringLiteral(PELLINOR_TEST_DATA);
    // The second argument widens the permitted root from the page's own folder to the data folder,
    // which is why ../help/first.htm opens here.
    tab.show_page(data + QStringLiteral("/resources/index.htm"), data);
    emit tab.anchorClicked(QUrl(QStringLiteral("../help/first.htm")));
    EXPECT_TRUE(tab.source().toLocalFile().endsWith(QStringLiteral("help/first.htm")));
    EXPECT_TRUE(tab.toPlainText().contains(QStringLiteral("第一个实验")));

    // From help, two levels up lies above the root, so the page stays and the shell receives
    // nothing.
    emit tab.anchorClicked(QUrl(QStringLiteral("../../outside.htm")));
    EXPECT_TRUE(tab.source().toLocalFile().endsWith(QStringLiteral("help/first.htm")));
    EXPECT_TRUE(shell.launched().empty());
}

} // namespace
