/*
 * Checks how one key colour of a bitmap becomes transparent: first the conversion alone, then
 * drawn onto a canvas, then on a sprite made from an exact canvas. The match must be exact, since
 * a near miss or a blended edge would leave holes or a fringe. A KeyedBitmap can be given another
 * key later and is then converted anew.
 */
#include "canvas_support.h"
#include "common/paint/keyed_bitmap.h"

#include <gtest/gtest.h>

using namespace paint_test;

namespace {

QImage striped() {
    // Key white, a near-white that must stay, red and black.
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(254, 255, 255));
    image.setPixel(2, 0, qRgb(255, 0, 0));
    image.setPixel(3, 0, qRgb(0, 0, 0));
    return image;
}

} // namespace

TEST(ColourKey, OnlyTheKeyColourBecomesTransparent) {
    const QImage keyed = paint::apply_colour_key(striped(), white);
    EXPECT_EQ(keyed.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    // One step away from white in a single channel is enough to stay opaque.
    EXPECT_EQ(keyed.pixel(1, 0), qRgb(254, 255, 255));
    EXPECT_EQ(keyed.pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(keyed.pixel(3, 0), qRgb(0, 0, 0));
    // The image has a single row, so its bottom left is pixel (0, 0), the white one.
    EXPECT_EQ(paint::bottom_left_colour(striped()), white);
}

TEST(ColourKey, AKeyedBitmapLetsTheCanvasShowThroughOnlyWhereTheKeyWas) {
    for (double ratio : {1.0, 2.0}) {
        paint::Canvas canvas(10, 4, ratio);
        canvas.fill(blue);
        paint::KeyedBitmap sprite(striped(), white);
        // The four sprite pixels land on x = 2..5 at either ratio; x = 6 is the first canvas pixel
        // beyond them.
        canvas.draw_image(2, 1, sprite);
        EXPECT_EQ(canvas.pixel(2, 1), blue);
        EXPECT_EQ(canvas.pixel(3, 1), base::Colour::from_rgb(254, 255, 255));
        EXPECT_EQ(canvas.pixel(4, 1), red);
        EXPECT_EQ(canvas.pixel(5, 1), black);
        EXPECT_EQ(canvas.pixel(6, 1), blue);

        sprite.set_key(black); // converted again for the new key
        canvas.draw_image(2, 2, sprite);
        // White was transparent under the former key and is back, so converting must start from
        // the original pixels.
        EXPECT_EQ(canvas.pixel(2, 2), white);
        EXPECT_EQ(canvas.pixel(5, 2), blue);
        sprite.set_key(std::nullopt); // no key: opaque
        canvas.draw_image(2, 3, sprite);
        EXPECT_EQ(canvas.pixel(5, 3), black);
    }
}

TEST(ColourKey, AnExactCanvasMadeIntoASpriteKeepsHardEdges) {
    // A disc drawn on black and keyed black: every pixel drawn stays, none is blended with the key.
    paint::Canvas ball(12, 12, 1.0, paint::Rendering::exact, black);
    ball.set_pen_colour(base::Colour::from_rgb(100, 100, 100));
    // Nearly black but not the key, so the disc's inside must survive.
    ball.set_brush_colour(base::Colour::from_rgb(10, 10, 10));
    ball.ellipse(0, 0, 12, 12);
    const paint::KeyedBitmap sprite(ball.image(), black);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int alpha = qAlpha(sprite.image().pixel(x, y));
            EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
            EXPECT_EQ(alpha == 0, ball.pixel(x, y) == black) << x << "," << y;
        }
    // Guards against an empty disc, which would pass the loop above with every pixel transparent.
    EXPECT_EQ(qAlpha(sprite.image().pixel(6, 6)), 255);
}
