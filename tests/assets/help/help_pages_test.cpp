// The help pages and resource start pages beside the programs: each window's start page is there,
// every page is UTF-8 and links the shared stylesheet, every link and picture names a file that
// exists, and every picture is one that Qt can read.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace {

const QDir program_dir(QStringLiteral(PELLINOR_PROGRAM_DIR));

// The pages each window opens, relative to the program's folder.
const QStringList start_pages = {
    QStringLiteral("help/kestrom/index.html"),        QStringLiteral("help/kestrom/sensors.html"),
    QStringLiteral("resources/kestrom/index.html"),   QStringLiteral("assets/help/电学帮助/index.htm"),
    QStringLiteral("assets/help/教育资源/index.htm"),
};

const QStringList page_folders = {QStringLiteral("help/kestrom"), QStringLiteral("resources/kestrom"),
                                  QStringLiteral("assets/help/电学帮助"), QStringLiteral("assets/help/教育资源")};

QStringList all_pages() {
    QStringList pages;
    for (const QString& folder : page_folders) {
        QDirIterator it(program_dir.filePath(folder), {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) pages << it.next();
    }
    return pages;
}

QString read_utf8(const QString& path, bool* valid) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    QString text = decode(file.readAll());
    *valid = !decode.hasError();
    return text;
}

/// Every href and src of the page, without the ones that leave the computer.
QStringList local_targets(const QString& html) {
    static const QRegularExpression attribute(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList targets;
    for (auto it = attribute.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        const QString scheme = QUrl(target).scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
            continue;
        targets << target;
    }
    return targets;
}

TEST(HelpPages, EveryWindowFindsItsStartPage) {
    for (const QString& page : start_pages)
        EXPECT_TRUE(QFileInfo(program_dir.filePath(page)).isFile()) << page.toStdString();
}

TEST(HelpPages, EveryLinkAndPictureNamesAFile) {
    static const QRegularExpression utf8_charset(QStringLiteral(R"re(<meta\s+charset="?utf-8)re"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QStringList pages = all_pages();
    ASSERT_GE(pages.size(), 10);
    int links = 0;
    for (const QString& page : pages) {
        bool utf8 = false;
        const QString html = read_utf8(page, &utf8);
        EXPECT_TRUE(utf8) << page.toStdString();
        EXPECT_TRUE(html.contains(utf8_charset)) << page.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"help.css\""))) << page.toStdString();
        const QDir folder = QFileInfo(page).dir();
        for (const QString& target : local_targets(html)) {
            ++links;
            const QString file = QUrl(target).adjusted(QUrl::RemoveFragment).path();
            if (file.isEmpty()) continue; // a link inside the page
            const QFileInfo info(folder.filePath(file));
            EXPECT_TRUE(info.exists()) << page.toStdString() << " -> " << target.toStdString();
            if (info.suffix() == QLatin1String("png")) {
                EXPECT_FALSE(QImageReader(info.filePath()).read().isNull()) << target.toStdString();
            }
        }
    }
    EXPECT_GT(links, 50);
}

/// The labs show the pages in their own page view when no browser can be started, so the shared
/// stylesheet must reach that view too: a heading takes the stylesheet's colour there.
TEST(HelpPages, TheLabsOwnPageViewAppliesTheStylesheet) {
    for (const QString& page : start_pages) {
        QTextBrowser view;
        view.setSource(QUrl::fromLocalFile(program_dir.filePath(page)));
        const QTextDocument& document = *view.document();
        bool heading = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() != 1) continue;
            heading = true;
            EXPECT_EQ(block.charFormat().foreground().color(), QColor(0x17, 0x50, 0x7e)) << page.toStdString();
        }
        EXPECT_TRUE(heading) << page.toStdString();
    }
}

} // namespace
