/*
 * Tests how a drawing leaves the program, as an image file or on paper. For saving, the chosen
 * name and file type decide the written name, and the ending of that name decides the format. For
 * printing, a rectangle is worked out from the sizes of picture and page, and the picture is
 * painted into it. Files go to temporary folders and are read back, so the tests judge the actual
 * output.
 */
#include "common/ui/picture_export.h"
#include "common/ui/picture_printing.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage canvas(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PictureExport, KeepsAPictureEndingAndElseAppendsTheChosenTypes) {
    struct Case {
        const char* chosen;
        const char* written;
        int filter;
        ui::PictureFormat format;
    };
    using F = ui::PictureFormat;
    // Filter 0 stands for bmp and 1 for jpg. A bmp, jpg or jpeg ending in either case overrides
    // the filter; other endings count as part of the name, so d.png with filter 0 becomes
    // d.png.bmp.
    const Case cases[] = {
        {"a.bmp", "a.bmp", 1, F::bmp},      {"A.BMP", "A.BMP", 0, F::bmp},    {"b.jpg", "b.jpg", 0, F::jpeg},
        {"b.JPG", "b.JPG", 0, F::jpeg},     {"c.jpeg", "c.jpeg", 0, F::jpeg}, {"d.png", "d.png.bmp", 0, F::bmp},
        {"e.gif", "e.gif.jpg", 1, F::jpeg}, {"课件", "课件.jpg", 1, F::jpeg}, {"f.tif", "f.tif.bmp", 0, F::bmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString written = ui::picture_file_name(QString::fromUtf8(c.chosen), c.filter);
        EXPECT_EQ(written, QString::fromUtf8(c.written));
        EXPECT_EQ(ui::picture_format(written), c.format);
    }
}

TEST(PictureExport, SavesTheCanvasInTheFormatOfItsNameAndReportsAFailedWrite) {
    QTemporaryDir folder;
    ui::testing::ScriptedPrompts prompts;
    const QImage picture = canvas(64, 48, QColor(200, 30, 40));
    // The first name has an ending that is not kept, so filter 1 turns it into a jpg; the second
    // keeps its bmp ending despite the same filter.
    prompts.answer_save_file(ui::FileChoice{folder.filePath(QStringLiteral("实验.png")), 1});
    prompts.answer_save_file(ui::FileChoice{folder.filePath(QStringLiteral("b.BMP")), 1});
    prompts.answer_save_file(std::nullopt);
    // The folder in this path does not exist, which makes the write fail.
    prompts.answer_save_file(ui::FileChoice{folder.filePath(QStringLiteral("missing/c.bmp")), 0});

    EXPECT_TRUE(ui::save_picture(picture, prompts, nullptr));
    EXPECT_TRUE(ui::save_picture(picture, prompts, nullptr));
    EXPECT_FALSE(ui::save_picture(picture, prompts, nullptr)); // cancelled: nothing said
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_FALSE(ui::save_picture(picture, prompts, nullptr));
    EXPECT_EQ(prompts.message_texts(), QStringList{ui::save_failed_message});

    ASSERT_EQ(prompts.file_requests().size(), 4u);
    EXPECT_EQ(prompts.file_requests()[0].title, QStringLiteral("保存为图片"));
    ASSERT_EQ(prompts.file_requests()[0].filters.size(), 2);
    EXPECT_EQ(prompts.file_requests()[0].filters[0].caption, QStringLiteral("图片文件 (*.bmp)"));
    EXPECT_EQ(prompts.file_requests()[0].filters[1].caption, QStringLiteral("图片文件(*.jpg)"));
    EXPECT_EQ(prompts.file_requests()[0].filters[1].patterns, QStringList{QStringLiteral("*.jpg")});

    for (const auto& [name, format] : {std::pair{"实验.png.jpg", "jpeg"}, std::pair{"b.BMP", "bmp"}}) {
        QImageReader reader(folder.filePath(QString::fromUtf8(name)));
        // Looks at the bytes instead of the ending, which would otherwise hide a file written in
        // the wrong format.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(format));
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), picture.size());
        // JPEG is lossy, so the red value may be off by a few steps.
        EXPECT_NEAR(QColor(back.pixel(32, 24)).red(), 200, 6);
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("实验.png"))));
}

TEST(PicturePrinting, FillsThePageWidthAndFitsATallPictureToThePage) {
    struct Case {
        QSize picture;
        QSize page;
        QRect printed;
    };
    // Width decides first: 800 by 600 on a width of 4800 gives a height of 600 * 4800 / 800 =
    // 3600. For 600 by 1000 that would be 8000 on a page of 6000, so the height is set to 6000 and
    // the width becomes 3600. An empty picture gives an empty rectangle.
    const Case cases[] = {
        {{800, 600}, {4800, 6800}, {0, 0, 4800, 3600}},  {{800, 400}, {4800, 6800}, {0, 0, 4800, 2400}},
        {{801, 400}, {4800, 6800}, {0, 0, 4800, 2397}}, // truncated, product first
        {{600, 1000}, {4800, 6000}, {0, 0, 3600, 6000}}, {{0, 600}, {4800, 6000}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::print_rectangle(c.picture, c.page), c.printed);

    QImage page = canvas(480, 720, Qt::white);
    {
        // The inner block ends the painter before the page is read.
        QPainter painter(&page);
        ui::paint_printout(painter, page.size(), canvas(80, 60, Qt::red));
    }
    EXPECT_EQ(page.pixelColor(0, 0), QColor(Qt::red));
    // An 80 by 60 picture on a width of 480 is 360 high, so row 355 is still red and row 365 is
    // white.
    EXPECT_EQ(page.pixelColor(479, 355), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(240, 365), QColor(Qt::white));
}

TEST(PicturePrinting, PrintsOnePageToPdf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printout.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(ui::print_picture(printer, canvas(800, 600, Qt::blue)));
    EXPECT_EQ(printer.docName(), QStringLiteral("Pellinor"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The line end after the word matters: without it the page tree, whose type is Pages, would be
    // counted too.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
}

} // namespace
