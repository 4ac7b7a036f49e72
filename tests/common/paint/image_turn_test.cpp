#include "common/paint/image_turn.h"

#include <gtest/gtest.h>

using paint::Turn;

namespace {

// 3 × 2 pixels, each of its own colour: P(x, y) has red x and green y.
QImage numbered() {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.setPixel(x, y, qRgb(x, y, 0));
    return image;
}

QPoint source_of(const QImage& image, int u, int v) {
    const QRgb pixel = image.pixel(u, v);
    return {qRed(pixel), qGreen(pixel)};
}

} // namespace

TEST(ImageTurn, QuarterHalfAndMirrorTurnsMoveWholePixels) {
    const int w = 3, h = 2;
    const QImage ccw = paint::turned(numbered(), Turn::quarter_counter_clockwise);
    ASSERT_EQ(ccw.size(), QSize(h, w));
    const QImage half = paint::turned(numbered(), Turn::half);
    ASSERT_EQ(half.size(), QSize(w, h));
    const QImage cw = paint::turned(numbered(), Turn::quarter_clockwise);
    ASSERT_EQ(cw.size(), QSize(h, w));
    const QImage mirror = paint::turned(numbered(), Turn::mirror);
    for (int v = 0; v < w; ++v)
        for (int u = 0; u < h; ++u) {
            EXPECT_EQ(source_of(ccw, u, v), QPoint(w - 1 - v, u));
            EXPECT_EQ(source_of(cw, u, v), QPoint(v, h - 1 - u));
        }
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            EXPECT_EQ(source_of(half, u, v), QPoint(w - 1 - u, h - 1 - v));
            EXPECT_EQ(source_of(mirror, u, v), QPoint(w - 1 - u, v));
        }
    // The right end of an upright picture is at the top after a quarter turn counter-clockwise.
    EXPECT_EQ(source_of(ccw, 0, 0), QPoint(2, 0));
    // Two quarter turns make a half turn; four bring the picture back.
    EXPECT_EQ(paint::turned(paint::turned(numbered(), Turn::quarter_clockwise), Turn::quarter_clockwise), half);
    EXPECT_EQ(paint::turned(paint::turned(half, Turn::half), Turn::none), numbered());
}

TEST(ImageTurn, TheRatioIsKept) {
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    EXPECT_EQ(paint::turned(image, Turn::quarter_clockwise).devicePixelRatio(), 2.0);
    EXPECT_EQ(paint::turned(image, Turn::quarter_clockwise).size(), QSize(2, 4));
}
