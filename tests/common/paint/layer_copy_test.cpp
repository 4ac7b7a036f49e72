#include "canvas_support.h"
#include "common/paint/keyed_bitmap.h"

#include <QPainter>
#include <algorithm>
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

namespace {

// Every device pixel different from its neighbours, so that a copy off by one pixel shows.
void fill_with_noise(Canvas& canvas, unsigned seed) {
    std::mt19937 random(seed);
    QImage& image = canvas.image_for_writing();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
}

} // namespace

// A copy between canvases of one ratio writes the device rows directly; it must land on the same device
// pixels as a painter's copy would, at odd logical places, across every edge and inside a clip.
TEST(LayerCopy, ACopyBetweenCanvasesLandsWhereThePaintersCopyDoes) {
    struct Case {
        int left, top, right, bottom, x, y;
        bool clipped;
    };
    const Case cases[] = {
        {3, 5, 18, 12, 7, 9, false},   // odd everywhere
        {18, 12, 3, 5, 0, 0, false},   // corners given the other way round
        {0, 0, 37, 23, 0, 0, false},   // all of the source
        {5, 3, 20, 15, -7, -4, false}, // hanging over the target's left and top edges
        {5, 3, 20, 15, 31, 19, false}, // and over its right and bottom edges
        {-6, -3, 9, 8, 11, 1, false},  // starting outside the source
        {30, 18, 45, 30, 2, 2, false}, // ending outside the source
        {1, 1, 36, 22, 3, 2, true},    // inside a clip
        {0, 0, 10, 10, 41, 27, false}, // wholly beyond the target
    };
    for (double ratio : {1.0, 2.0, 3.0}) {
        for (const Case& c : cases) {
            Canvas source(37, 23, ratio);
            Canvas target(41, 27, ratio);
            fill_with_noise(source, 1);
            fill_with_noise(target, 2);
            // The painter's copy of the part of the box that exists in the source.
            const int l = std::min(c.left, c.right), t = std::min(c.top, c.bottom);
            const int cl = std::max(l, 0), ct = std::max(t, 0);
            const int cr = std::min(std::max(c.left, c.right), source.width());
            const int cb = std::min(std::max(c.top, c.bottom), source.height());
            QImage expected = target.image().copy();
            {
                QPainter painter(&expected);
                if (c.clipped) painter.setClipRect(QRect(4, 3, 25, 17));
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(QRectF(c.x + cl - l, c.y + ct - t, cr - cl, cb - ct), source.image(),
                                  QRectF(cl * ratio, ct * ratio, (cr - cl) * ratio, (cb - ct) * ratio));
            }
            if (c.clipped) target.set_clip(4, 3, 29, 20);
            target.copy_rect(source, c.left, c.top, c.right, c.bottom, c.x, c.y);
            EXPECT_EQ(target.image(), expected) << "ratio " << ratio << " box " << c.left << ", " << c.top << " – "
                                                << c.right << ", " << c.bottom << " to " << c.x << ", " << c.y;
        }
    }
}

// A partial copy marks what it changed, so the next copy of the whole still layer puts it right again.
TEST(LayerCopy, APartialCopyAtRatioTwoIsUndoneByTheNextFullCopy) {
    Canvas still(90, 60, 2.0);
    Canvas other(90, 60, 2.0);
    Canvas frame(90, 60, 2.0);
    fill_with_noise(still, 3);
    fill_with_noise(other, 4);
    frame.copy_from(still);
    frame.copy_rect(other, 13, 7, 51, 33, 29, 21);
    EXPECT_NE(frame.image(), still.image());
    frame.copy_from(still);
    EXPECT_EQ(frame.image(), still.image());
}
