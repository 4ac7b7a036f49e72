// The table picture and the fit graph as pixels: formulas typeset, other texts written plainly, rules
// where the geometry puts them, points and crosses, the equation in red.

#include "mechanics/sensors/drawing/fit_graph_picture.h"
#include "mechanics/sensors/drawing/table_picture.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace mechanics::sensors {
namespace {

// Whether any pixel of `rect` differs from white.
bool inked(const QImage& image, const QRect& rect) {
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds. An empty rectangle counts as not inked.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

QImage white(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill inked() would see leftovers.
    image.fill(Qt::white);
    return image;
}

TEST(TableTextsTest, AFormulaIsTypesetAndOtherTextsAreWrittenAsTheyStand) {
    TableTexts texts;
    EXPECT_TRUE(texts.is_formula("s/t"));
    EXPECT_TRUE(texts.is_formula("1.25"));
    EXPECT_FALSE(texts.is_formula("v(m/s)"));
    const TextSize plain = texts.measure("v(m/s)");
    const TextSize fraction = texts.measure("s/t");
    EXPECT_GT(plain.width, 10);
    EXPECT_GT(fraction.height, plain.height); // a fraction stands taller than a line of text
    QImage image = white(120, 40);
    QPainter painter(&image);
    texts.draw(painter, 0, 0, "v(m/s)", Qt::black);
    // Painting has to end before the image's pixels are read.
    painter.end();
    EXPECT_TRUE(inked(image, QRect(0, 0, plain.width, plain.height)));
}

TEST(TableTextsTest, ANewFontMeasuresAgain) {
    TableTexts texts;
    // Both texts are measured once before the font changes, so sizes kept from the old font would
    // show up below as unchanged.
    const TextSize number = texts.measure("1.25"), word = texts.measure("v(m/s)");
    texts.set_font(paint::pixel_font("宋体", 24));
    EXPECT_GT(texts.measure("1.25").height, number.height);
    EXPECT_GT(texts.measure("v(m/s)").width, word.width);
}

TEST(TablePictureTest, RulesLieOnTheMeasuredEdges) {
    AnalysisTable table({"t", "v(m/s)"}, 3);
    for (const char* v : {"1", "2", "3"}) {
        table.add_value("t", v);
        table.add_value("v(m/s)", v);
    }
    ASSERT_TRUE(table.prepare());
    table.put_statistic(Statistic::sum);
    TableTexts texts;
    TableGeometry geometry;
    geometry.measure(table, texts.measurer());
    // The title, three values and the sum make 5 lines; the picture has one column more than the
    // table's two.
    EXPECT_EQ(geometry.line_count(), 5);
    EXPECT_EQ(geometry.column_count(), 3);
    const QImage image = table_image(geometry, texts, {Qt::blue, QColor(255, 0, 0), Qt::black});
    // n lines have n + 1 rules, so the loop includes the count itself. The picture begins 5 pixels
    // in, and sampling at 7 reads just inside that margin, where the rules cross it.
    for (int l = 0; l <= geometry.line_count(); ++l)
        EXPECT_EQ(image.pixelColor(7, 5 + geometry.line_top(l)), QColor(255, 0, 0)) << "rule " << l;
    for (int k = 0; k <= geometry.column_count(); ++k)
        EXPECT_EQ(image.pixelColor(5 + geometry.column_left(k), 7), QColor(255, 0, 0)) << "rule " << k;
    // The plain title of the third picture column is written.
    const QRect title(5 + geometry.column_left(2) + 1, 6, geometry.column_left(3) - geometry.column_left(2) - 2,
                      geometry.line_top(1) - 2);
    // The rectangle is drawn in by a pixel on its sides, because the red rules would otherwise
    // count as ink.
    EXPECT_TRUE(inked(image, title));
}

TEST(FitGraphPictureTest, PointsCrossesCurveAndEquation) {
    GraphTexts texts;
    // The origin is at pixel (50, 150), so (10, 20) maps to 50 + 10 * 5 = 100 and 150 - 20 * 5 =
    // 50. The third point, at 100, would land at x = 550, outside the 300 pixel wide image.
    const GraphFrame frame{300, 200, 5, 5, 50, 150}; // 10 units per step: 5 px per unit
    const std::vector<FitPoint> points{{10, 20, 0, true}, {20, 10, 1, false}, {100, 0, 2, true}};
    QImage image = white(frame.width, frame.height);
    QPainter painter(&image);
    draw_fit_axes(painter, texts, frame, 10, 10, "t", "s");
    draw_fit_points(painter, frame, points);
    FitResult line;
    line.kind = FitKind::line;
    line.a = 1;
    line.found = true;
    draw_fitted_curve(painter, texts, frame, line, "Y=X");
    painter.end();
    EXPECT_EQ(image.pixelColor(frame.width - 1, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));    // the valid point (10, 20)
    EXPECT_EQ(image.pixelColor(150, 100), QColor(Qt::black)); // the cross of the switched-off point (20, 10)
    // Three pixels along the diagonal tell a cross from a single dot.
    EXPECT_EQ(image.pixelColor(150 - 3, 100 - 3), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 150).red(), image.pixelColor(50, 150).green()); // the axes, grey
    // Looks for one clearly red pixel in the upper left corner, as the exact shape of the letters
    // depends on the font.
    bool red_equation = false;
    for (int y = 5; y < 25 && !red_equation; ++y)
        for (int x = 5; x < 40; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) red_equation = true;
        }
    EXPECT_TRUE(red_equation);
    // The line y = x passes (24, 24), pixel (170, 30).
    bool blue = false;
    // A curve may be smoothed or fall a pixel aside, so one bluish pixel among the nine around the
    // spot is enough.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(170 + dx, 30 + dy);
            blue = blue || (c.blue() > 200 && c.red() < 140);
        }
    EXPECT_TRUE(blue);
}

TEST(FitGraphPictureTest, AFitWithoutCurveDrawsOnlyThePoints) {
    GraphTexts texts;
    const GraphFrame frame{120, 120, 5, 5, 10, 110};
    QImage image = white(frame.width, frame.height);
    QPainter painter(&image);
    // A default FitResult was not found, so the equation passed along must stay out of the picture
    // as well as the curve.
    draw_fitted_curve(painter, texts, frame, FitResult{}, "Y=X");
    painter.end();
    EXPECT_FALSE(inked(image, image.rect()));
}

} // namespace
} // namespace mechanics::sensors
