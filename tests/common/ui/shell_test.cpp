/*
 * Checks which addresses and documents may be handed to the desktop. Addresses are tested as plain
 * text, documents against a real temporary folder with links and executable files in it. The last
 * test sends both kinds through a recording shell, which lists what would be launched, so no
 * browser or viewer opens.
 */
#include "common/ui/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file is closed, and so written out, when the function returns. A failed ASSERT ends this
// helper but not SetUp.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Shell, HandsOverOnlyWebAndMailAddresses) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Spaces around an address and capitals in the scheme are accepted. A scheme with nothing
    // after it, or an address without a scheme, is refused.
    const Case cases[] = {
        {"http://www.example.org/physics", true},
        {"https://例子.cn/页面?a=1", true},
        {"  mailto:teacher@example.org ", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"http:", false},
        {"www.example.org", false},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:", false},
        {"C:\\Windows\\notepad.exe", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::web_address(QString::fromUtf8(c.text)).has_value(), c.accepted);
    }
}

class ShellDocuments : public ::testing::Test {
protected:
    // The base folder lies inside the temporary one, so secret.txt really exists one level up and
    // a refusal cannot come from a missing file. link.txt sits inside the base but leads to it.
    // looks.txt and picture.bmp have harmless endings over a script and a copied executable, so
    // they test the content and not the name.
    void SetUp() override {
        ASSERT_TRUE(outer.isValid());
        base = outer.filePath(QStringLiteral("实验"));
        ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/帮助")));
        write(base + QStringLiteral("/讲义.txt"), "notes");
        write(base + QStringLiteral("/帮助/index.htm"), "<html></html>");
        write(outer.filePath(QStringLiteral("secret.txt")), "outside");
        write(base + QStringLiteral("/run.sh"), "echo hi\n");
        write(base + QStringLiteral("/looks.txt"), "#!/bin/sh\nrm -rf ~\n");
        write(base + QStringLiteral("/launch.desktop"), "[Desktop Entry]\nExec=xterm\n");
        write(base + QStringLiteral("/SETUP.EXE"), "MZ");
        QFile elf(QStringLiteral("/bin/true"));
        ASSERT_TRUE(elf.copy(base + QStringLiteral("/picture.bmp")));
        ASSERT_TRUE(QFile::link(outer.filePath(QStringLiteral("secret.txt")), base + QStringLiteral("/link.txt")));
    }

    // No value means the document was accepted; the reason is read just after a refusal.
    std::optional<ui::ShellRefusal> refusal_of(const char* name) {
        ui::ShellRefusal why{};
        if (ui::document_address(base, QString::fromUtf8(name), &why)) return std::nullopt;
        return why;
    }

    QTemporaryDir outer;
    QString base;
};

TEST_F(ShellDocuments, OpensPlainDocumentsInsideTheBaseFolderOnly) {
    using R = ui::ShellRefusal;
    struct Case {
        const char* name;
        std::optional<R> refusal;
    };
    // A backslash counts as a folder separator, and a path with .. passes if it ends inside the
    // base. A folder is reported as not found, even though it exists.
    const Case cases[] = {
        {"讲义.txt", std::nullopt},
        {"帮助\\index.htm", std::nullopt},
        {"帮助/../讲义.txt", std::nullopt},
        {"../secret.txt", R::outside_folder},
        {"link.txt", R::outside_folder},
        {"/etc/hostname", R::outside_folder},
        {"C:\\boot.ini", R::outside_folder},
        {"missing.txt", R::not_found},
        {"帮助", R::not_found},
        {"run.sh", R::program},
        {"looks.txt", R::program},
        {"launch.desktop", R::program},
        {"SETUP.EXE", R::program},
        {"picture.bmp", R::program},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(c.name), c.refusal);
    }
}

TEST_F(ShellDocuments, TheShellLaunchesOnlyWhatPassed) {
    ui::testing::RecordingShell shell;
    EXPECT_TRUE(shell.open_document(base, QStringLiteral("帮助\\index.htm")));
    EXPECT_FALSE(shell.open_document(base, QStringLiteral("run.sh")));
    EXPECT_TRUE(shell.open_address(QStringLiteral("mailto:teacher@example.org")));
    EXPECT_FALSE(shell.open_address(QStringLiteral("notepad.exe")));
    // From here the desktop reports failure. The call returns false but is still recorded, which
    // makes three launches: index.htm, the mail address and the https one. The two refused
    // requests leave no entry.
    shell.set_desktop_result(false);
    EXPECT_FALSE(shell.open_address(QStringLiteral("https://example.org")));
    ASSERT_EQ(shell.launched().size(), 3u);
    // The canonical path is compared because the temporary folder may itself be reached through a
    // link.
    EXPECT_EQ(shell.launched()[0],
              QUrl::fromLocalFile(QFileInfo(base).canonicalFilePath() + QStringLiteral("/帮助/index.htm")));
    EXPECT_EQ(shell.launched()[1].scheme(), QStringLiteral("mailto"));
}

} // namespace
