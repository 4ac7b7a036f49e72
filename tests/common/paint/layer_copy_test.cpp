#include "canvas_support.h"
#include "common/paint/keyed_bitmap.h"

#include <gtest/gtest.h>
#include <random>

using namespace paint_test;
using paint::Canvas;

namespace {

// Draws one of the things a frame draws, small and somewhere at random, as labels, sprites and arrows are.
void scribble(Canvas& canvas, std::mt19937& random) {
    std::uniform_int_distribution<int> x(-20, canvas.width() + 20), y(-20, canvas.height() + 20), size(-25, 25);
    std::uniform_int_distribution<int> kind(0, 9), channel(0, 255), far(-150, 150), width(1, 4);
    canvas.set_pen_colour(base::Colour::from_rgb(channel(random), channel(random), channel(random)));
    canvas.set_brush_colour(base::Colour::from_rgb(channel(random), channel(random), channel(random)));
    const int ax = x(random), ay = y(random), bx = ax + size(random), by = ay + size(random);
    switch (kind(random)) {
    case 0: canvas.line(ax, ay, bx, by); break;
    case 1: canvas.rectangle(ax, ay, bx, by); break;
    case 2: canvas.ellipse(ax, ay, bx, by); break;
    case 3: canvas.text_out(ax, ay, QStringLiteral("速度 = 1.5")); break;
    case 4: canvas.set_pixel(ax, ay, red); break;
    case 5: {
        QImage sprite(12, 9, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(qRgba(0, 0, 200, 255));
        canvas.draw_image(ax, ay, sprite);
        break;
    }
    case 6: {
        const QPoint points[] = {{ax, ay}, {bx, ay}, {ax, by}};
        canvas.polygon(points);
        break;
    }
    case 7: canvas.pie(ax, ay, bx, by, bx, ay, ax, by); break;
    case 8: {
        // Long slanted strokes change only the tiles along them, thick and thin, joined and dotted.
        const QPoint points[] = {{ax, ay}, {ax + far(random), ay + far(random)}, {ax + far(random), ay + far(random)}};
        canvas.set_pen({canvas.pen().colour, width(random),
                        width(random) == 1 ? paint::PenStyle::dotted : paint::PenStyle::solid});
        canvas.polyline(points);
        canvas.set_pen_width(1);
        break;
    }
    default: canvas.fill_rect(ax, ay, bx, by); break;
    }
}

} // namespace

// The still layer is copied onto the frame every frame; only what changed on either side since the last
// copy is copied again, and the frame must come out equal to the still layer every time.
TEST(LayerCopy, AFrameEqualsItsStillLayerAfterEveryCopy) {
    for (double ratio : {1.0, 2.0}) {
        std::mt19937 random(7);
        Canvas still(150, 100, ratio, paint::Rendering::smooth, black);
        Canvas frame(150, 100, ratio);
        Canvas preview(150, 100, ratio); // copies the frame in turn
        for (int round = 0; round < 60; ++round) {
            const int on_still = round % 3, on_frame = 1 + round % 7;
            for (int i = 0; i < on_still; ++i) scribble(still, random);
            frame.copy_from(still);
            ASSERT_EQ(frame.image(), still.image()) << "ratio " << ratio << " round " << round;
            for (int i = 0; i < on_frame; ++i) scribble(frame, random);
            preview.copy_from(frame);
            ASSERT_EQ(preview.image(), frame.image()) << "ratio " << ratio << " round " << round;
            if (round == 30) still.fill(blue);
            if (round == 35) frame.image_for_writing().setPixel(3, 3, qRgb(1, 2, 3));
            if (round == 40) frame.copy_from(still, 10, 10, 60, 40); // a partial copy between full ones
        }
    }
}

TEST(LayerCopy, ACopyMadeByAssignFollowsItsSourceLikeACopiedFrame) {
    Canvas still(64, 64);
    still.fill(blue);
    Canvas scratch(8, 8);
    scratch.assign(still);
    still.line(0, 10, 64, 10);
    scratch.line(0, 40, 64, 40);
    scratch.copy_from(still);
    EXPECT_EQ(scratch.image(), still.image());
}

TEST(LayerCopy, WhatTheFrameDrewIsPaintedOverByTheNextCopy) {
    Canvas still(100, 100);
    Canvas frame(100, 100);
    frame.copy_from(still);
    QImage sprite(12, 9, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(qRgb(0, 0, 200));
    frame.draw_image(70, 70, sprite);
    frame.text_out(5, 80, QStringLiteral("标签"));
    frame.line(0, 50, 100, 50);
    still.set_pixel(3, 3, red);
    frame.copy_from(still);
    EXPECT_EQ(frame.pixel(75, 75), white);
    EXPECT_EQ(frame.pixel(50, 50), white);
    EXPECT_EQ(frame.pixel(3, 3), red);
    EXPECT_EQ(inked_total(frame), 1);
}
