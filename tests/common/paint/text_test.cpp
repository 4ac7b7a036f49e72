/*
 * Measures and draws text on a canvas, then judges the result pixel by pixel. Every test runs at
 * the ratios 1.0 and 2.0 and expects the same coordinates and cell sizes from both. Sizes are
 * compared exactly where the requested height fixes the cell, and by ranges where the shapes of
 * the glyphs decide.
 */
#include "canvas_support.h"
#include "common/paint/fonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using namespace paint_test;
using paint::Canvas;
using paint::Rendering;

namespace {

// The box of all pixels that differ from white, as (left, top, right, bottom) with right and bottom excluded.
QRect ink_box(const Canvas& canvas) {
    // The box starts inside out, so the first inked pixel sets all four sides; right stays -1 on a
    // blank canvas, which gives the null rectangle.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (ink(canvas, x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // QRect counts its second corner as inside: right() is the last inked column, and ink in
    // columns 10 to 34 gives a width() of 25.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The parameter is the ratio given to each Canvas as its third argument.
class CanvasText : public ::testing::TestWithParam<double> {};

} // namespace

TEST_P(CanvasText, TextStandsInItsCellFromTheTopLeftCorner) {
    Canvas canvas(80, 50, GetParam());
    canvas.set_font(paint::pixel_font("宋体", 13));
    const QSize cell = canvas.text_extent(QStringLiteral("中文"));
    EXPECT_EQ(cell.height(), 13); // a Chinese face's cell is its character height
    EXPECT_EQ(cell.width(), 26);  // two full-width characters
    canvas.text_out(10, 20, QStringLiteral("中文"));
    const QRect box = ink_box(canvas);
    ASSERT_FALSE(box.isNull());
    EXPECT_GE(box.left(), 10);
    EXPECT_GE(box.top(), 20);
    EXPECT_LE(box.right(), 10 + cell.width());
    EXPECT_LE(box.bottom(), 20 + cell.height());
    // One glyph is at most about 13 pixels wide, so more than 18 means that both characters were
    // drawn.
    EXPECT_GT(box.width(), 18);
    EXPECT_GT(box.height(), 8);
}

TEST_P(CanvasText, TheHeightOfAFontRecordIsPixelsWhenNegative) {
    Canvas canvas(200, 100, GetParam());
    canvas.set_font(paint::pixel_font("黑体", 15));
    const int small = canvas.text_extent(QStringLiteral("电")).height();
    canvas.set_font(paint::pixel_font("黑体", 30));
    const int large = canvas.text_extent(QStringLiteral("电")).height();
    EXPECT_EQ(small, 15);
    EXPECT_EQ(large, 30);
    // A Latin face's cell holds its leading as well: a little taller than the character height.
    canvas.set_font(paint::pixel_font("Arial", 20));
    const QSize arial = canvas.text_extent(QStringLiteral("Hg"));
    EXPECT_GE(arial.height(), 20);
    EXPECT_LE(arial.height(), 25);
    // An empty text has no width but keeps the height of a line.
    EXPECT_EQ(canvas.text_extent(QString()).height(), arial.height());
    EXPECT_EQ(canvas.text_extent(QString()).width(), 0);
}

TEST_P(CanvasText, ASolidBrushPaintsTheCellBehindTheText) {
    Canvas canvas(60, 30, GetParam());
    canvas.set_font(paint::pixel_font("宋体", 12));
    canvas.set_brush_colour(base::colours::yellow);
    // Spaces leave no ink, so yellow can only come from the brush.
    const QSize cell = canvas.text_extent(QStringLiteral("  "));
    canvas.text_out(5, 5, QStringLiteral("  "));
    EXPECT_EQ(canvas.pixel(5, 5), base::colours::yellow);
    // The cell covers columns 5 to 5 + width - 1: its last pixel is yellow, the next column still
    // white.
    EXPECT_EQ(canvas.pixel(5 + cell.width() - 1, 5 + cell.height() - 1), base::colours::yellow);
    EXPECT_EQ(canvas.pixel(5 + cell.width(), 5), white);
    canvas.set_brush_style(paint::BrushStyle::clear);
    // Row 20 lies below the yellow cell, which ends at row 16, so the first text cannot colour the
    // pixel checked here.
    canvas.text_out(5, 20, QStringLiteral("  "));
    EXPECT_EQ(canvas.pixel(6, 21), white);
}

TEST_P(CanvasText, TextTakesTheFontColour) {
    for (Rendering rendering : {Rendering::smooth, Rendering::exact}) {
        Canvas canvas(40, 30, GetParam(), rendering);
        base::FontRecord font = paint::pixel_font("楷体", 20);
        canvas.set_font(font);
        canvas.set_font_colour(red);
        canvas.text_out(2, 2, QStringLiteral("田"));
        bool pure_red = false, other = false;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const base::Colour c = canvas.pixel(x, y);
                // Both kinds of rendering need at least one unblended pixel of the font colour;
                // only smooth edges may add shades between red and white.
                pure_red |= c == red;
                other |= c != red && c != white;
            }
        EXPECT_TRUE(pure_red);
        EXPECT_EQ(other, rendering == Rendering::smooth); // exact canvases take no grey edges
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasText, ::testing::Values(1.0, 2.0));
