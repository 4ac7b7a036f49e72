/*
 * Pins down which pixels the primitives of paint::Canvas touch, in logical coordinates. The
 * parameterised cases run at two pixel ratios and in both renderings, with exact colours where the
 * two agree and bounds on ink where antialiasing may blur an edge. Right and bottom edges, and the
 * last pixel of a line, are left out throughout, which is what lets segments and boxes join
 * without overlap. The later tests cover moving a canvas and coordinates at the limits of int,
 * where the result must also arrive within a time bound.
 */
#include "canvas_support.h"

#include <QElapsedTimer>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <tuple>

using namespace paint_test;
using paint::Canvas;
using paint::PenStyle;
using paint::Rendering;

namespace {

// Every case runs at pixel ratio 1 and 2 and in both renderings: the geometry is the same in logical pixels.
class CanvasGeometry : public ::testing::TestWithParam<std::tuple<double, Rendering>> {
protected:
    // Passes on both parameters, so canvases made within one test share ratio and rendering and
    // can be compared image to image.
    Canvas make(int width = 60, int height = 60) const {
        return Canvas(width, height, std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
    // Tells tests when whole pixels can be counted on slanted lines; the smooth rendering only
    // allows bounds.
    bool exact() const { return std::get<1>(GetParam()) == Rendering::exact; }
};

// All device pixels of a logical pixel carry one colour.
bool uniform_block(const Canvas& canvas, int x, int y) {
    // Reads the device image itself, because a single logical colour could hide a half-covered
    // block. At ratio 2, logical (5, 5) is device 10 to 11 both ways. The cast to int suits the
    // whole ratios used in this suite.
    const QImage& image = canvas.image();
    const int ratio = static_cast<int>(canvas.pixel_ratio());
    const QRgb first = image.pixel(x * ratio, y * ratio);
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixel(x * ratio + dx, y * ratio + dy) != first) return false;
    return true;
}

} // namespace

TEST_P(CanvasGeometry, StraightLinesOmitTheirLastPixel) {
    Canvas canvas = make(40, 30);
    canvas.set_pen_colour(red);
    // Which end is left out depends on the drawing direction: 2 to 12 inks x = 2..11, while 12 to
    // 2 further down inks x = 12..3.
    canvas.line(2, 5, 12, 5);   // left to right
    canvas.line(20, 2, 20, 12); // downwards
    canvas.line(12, 8, 2, 8);   // right to left
    for (int x = 2; x < 12; ++x) EXPECT_EQ(canvas.pixel(x, 5), red) << x;
    expect_pixels(canvas, {{12, 5, white}, {1, 5, white}, {5, 4, white}, {5, 6, white}});
    EXPECT_EQ(inked_in_column(canvas, 20), 10);
    EXPECT_EQ(canvas.pixel(20, 12), white);
    for (int x = 3; x <= 12; ++x) EXPECT_EQ(canvas.pixel(x, 8), red) << x;
    EXPECT_EQ(canvas.pixel(2, 8), white);
    EXPECT_TRUE(uniform_block(canvas, 5, 5));
    // The omitted pixel must be untouched over its whole block, so at ratio 2 the line may not
    // spill half a logical pixel past its end.
    EXPECT_TRUE(uniform_block(canvas, 12, 5));
}

TEST_P(CanvasGeometry, SlantedLinesCoverOnePixelPerStepAndLeaveTheLastOut) {
    Canvas canvas = make(40, 40);
    canvas.set_pen_colour(black);
    canvas.line(0, 0, 10, 10);
    canvas.line(0, 20, 10, 23);
    if (exact()) {
        for (int k = 0; k < 10; ++k) EXPECT_EQ(canvas.pixel(k, k), black) << k;
        EXPECT_EQ(canvas.pixel(10, 10), white);
        // The line is 10 wide and 3 high, so it steps along x and inks one pixel in each of the
        // columns 0 to 9. Rows 19 to 24 enclose it and miss the diagonal, which ends in row 9.
        int shallow = 0;
        for (int y = 19; y <= 24; ++y) shallow += inked_in_row(canvas, y);
        EXPECT_EQ(shallow, 10);
        EXPECT_EQ(canvas.pixel(10, 23), white);
    } else {
        // Antialiasing shares ink between neighbours, so the end pixel may be tinted but must stay
        // clearly lighter than the line, and the pixel after it must be clean.
        EXPECT_GT(ink(canvas, 0, 0), 160);
        EXPECT_GT(ink(canvas, 5, 5), 160);
        EXPECT_LT(ink(canvas, 10, 10), 90);
        EXPECT_EQ(ink(canvas, 11, 11), 0);
        EXPECT_EQ(ink(canvas, 11, 23), 0);
    }
}

TEST_P(CanvasGeometry, JoinedSegmentsMeetAndThePenMovesOn) {
    Canvas canvas = make(30, 30);
    canvas.set_pen_colour(blue);
    canvas.move_to(2, 2);
    canvas.line_to(12, 2);
    canvas.line_to(12, 12);
    EXPECT_EQ(canvas.pixel(11, 2), blue);
    EXPECT_EQ(canvas.pixel(12, 2), blue); // the joint, drawn by the second segment
    EXPECT_EQ(canvas.pixel(12, 11), blue);
    EXPECT_EQ(canvas.pixel(12, 12), white);
    // The pen stops on the end point although that pixel is not drawn; the next segment starts
    // there and fills it in.
    EXPECT_EQ(canvas.pen_position(), QPoint(12, 12));
    const QPoint route[] = {{2, 20}, {8, 20}, {8, 26}};
    canvas.polyline(route);
    EXPECT_EQ(canvas.pixel(8, 20), blue);
    EXPECT_EQ(canvas.pixel(8, 26), white);
}

TEST_P(CanvasGeometry, AZeroLengthLineIsADotOnlyWhenThePenIsWide) {
    Canvas canvas = make(30, 30);
    canvas.set_pen_colour(black);
    // At width 1 the only pixel is also the last one, so it is left out and nothing appears.
    canvas.line(10, 10, 10, 10);
    EXPECT_EQ(inked_total(canvas), 0);
    canvas.set_pen_width(3);
    canvas.line(10, 10, 10, 10);
    EXPECT_EQ(canvas.pixel(10, 10), black);
    const int dot = inked_total(canvas);
    // The shape of the dot is left open: the bounds admit anything from a five-pixel cross to a 4
    // × 4 block.
    EXPECT_GE(dot, 5);
    EXPECT_LE(dot, 16);
    EXPECT_EQ(ink(canvas, 13, 10), 0);
}

TEST_P(CanvasGeometry, RectanglesLeaveOutTheirRightAndBottomEdges) {
    Canvas canvas = make(40, 30);
    canvas.set_brush_colour(blue);
    // The box covers x = 5..14 and y = 5..9; the outline takes the outermost of these pixels and
    // the brush the rest.
    canvas.rectangle(5, 5, 15, 10);
    expect_pixels(
        canvas,
        {{5, 5, black}, {14, 5, black}, {5, 9, black}, {14, 9, black}, {15, 5, white}, {5, 10, white}, {10, 7, blue}});

    Canvas reversed = make(40, 30);
    reversed.set_brush_colour(blue);
    // Opposite corners may come in either order; the whole image has to match, not just a few
    // samples.
    reversed.rectangle(15, 10, 5, 5);
    EXPECT_EQ(reversed.image(), canvas.image());

    // A wider pen stays inside the box; a clear pen lets the brush fill all of it.
    Canvas wide = make(40, 30);
    wide.set_pen_width(2);
    wide.set_brush_colour(blue);
    // With width 2 the outline takes columns 5 and 6 on the left and 13 and 14 on the right, so
    // the fill begins at 7.
    wide.rectangle(5, 5, 15, 15);
    expect_pixels(
        wide,
        {{5, 5, black}, {6, 6, black}, {13, 13, black}, {14, 14, black}, {7, 7, blue}, {15, 15, white}, {4, 4, white}});
    wide.set_pen_style(PenStyle::clear);
    wide.set_brush_colour(red);
    wide.rectangle(20, 20, 25, 23);
    expect_pixels(wide, {{20, 20, red}, {24, 22, red}, {25, 22, white}});
}

TEST_P(CanvasGeometry, EllipsesFillTheirBoxLessRightAndBottom) {
    Canvas canvas = make(40, 30);
    canvas.set_brush_colour(blue);
    // The box is 10..30 by 10..20, so the outermost inked pixels are x = 10 and 29 and y = 19. The
    // edge samples use thresholds because a curved edge may be blended.
    canvas.ellipse(30, 20, 10, 10); // reversed corners
    EXPECT_EQ(canvas.pixel(20, 15), blue);
    EXPECT_GT(ink(canvas, 29, 15), 100);
    EXPECT_GT(ink(canvas, 10, 15), 100);
    EXPECT_GT(ink(canvas, 20, 19), 100);
    expect_pixels(canvas, {{30, 15, white}, {9, 15, white}, {20, 20, white}, {10, 10, white}});
}

TEST_P(CanvasGeometry, ArcsPiesAndChordsRunCounterClockwiseFromRadialToRadial) {
    // A circle of radius 19.5 about (30, 30); the right radial is at 0°, the top one at 90°.
    const auto near_ink = [](const Canvas& c, int x, int y) {
        // Takes the strongest ink of the 3 × 3 neighbourhood, since the curve may pass beside the
        // probed pixel.
        int most = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) most = std::max(most, ink(c, x + dx, y + dy));
        return most;
    };
    Canvas arc = make();
    // The last two points only give directions from the centre: (55, 30) lies to the right at 0°
    // and (30, 0) above at 90°, so this is the upper right quarter.
    arc.arc(10, 10, 50, 50, 55, 30, 30, 0);
    EXPECT_GT(near_ink(arc, 44, 16), 100); // 45°
    EXPECT_EQ(near_ink(arc, 16, 44), 0);   // 225°
    Canvas rest = make();
    // Swapping the two radials gives the other three quarters.
    rest.arc(10, 10, 50, 50, 30, 0, 55, 30);
    EXPECT_EQ(near_ink(rest, 44, 16), 0);
    EXPECT_GT(near_ink(rest, 16, 44), 100);
    Canvas whole = make();
    // Equal radials mean the whole ellipse, not an empty arc.
    whole.arc(10, 10, 50, 50, 55, 30, 55, 30);
    EXPECT_GT(near_ink(whole, 44, 16), 100);
    EXPECT_GT(near_ink(whole, 16, 44), 100);

    Canvas pie = make();
    pie.set_brush_colour(red);
    pie.pie(10, 10, 50, 50, 55, 30, 30, 0);
    EXPECT_EQ(pie.pixel(36, 24), red);
    EXPECT_EQ(pie.pixel(24, 36), white);
    Canvas chord = make();
    chord.set_brush_colour(red);
    chord.chord(10, 10, 50, 50, 55, 30, 30, 0);
    // The chord runs roughly along x − y = 20. Here the difference is 22, beyond the chord towards
    // the arc; at (32, 22) it is 10, on the centre's side.
    EXPECT_EQ(chord.pixel(42, 20), red);   // between the arc and its chord
    EXPECT_EQ(chord.pixel(32, 22), white); // inside the pie, outside the chord
}

TEST_P(CanvasGeometry, DottedPensRunThreeOnThreeOff) {
    Canvas canvas = make(40, 40);
    canvas.set_pen_style(PenStyle::dotted);
    canvas.line(0, 5, 30, 5);
    // Each period is six logical pixels: 0 to 2 are inked, 3 to 5 are not, at either ratio.
    for (int x = 0; x < 30; ++x) EXPECT_EQ(canvas.pixel(x, 5) == black, x % 6 < 3) << x;
    // The pattern goes on from one segment of a chain to the next.
    canvas.move_to(0, 10);
    canvas.line_to(4, 10);
    // The first segment ends at phase 4, inside a gap, so x = 4 and 5 stay white and ink returns
    // at 6. A pattern restarted at the joint would ink x = 4.
    canvas.line_to(12, 10);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(canvas.pixel(x, 10) == black, x % 6 < 3) << x;
    // Round a rectangle, clockwise from its top-left corner.
    canvas.rectangle(2, 20, 12, 30);
    // The phase counts from the corner at x = 2, hence x − 2; a pattern carried over from the
    // chain above would not fit.
    for (int x = 2; x < 12; ++x) EXPECT_EQ(canvas.pixel(x, 20) == black, (x - 2) % 6 < 3) << x;
    // A dotted pen wider than 1 draws solid.
    canvas.set_pen_width(2);
    canvas.line(0, 35, 20, 35);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(canvas.pixel(x, 35), black) << x;
}

TEST_P(CanvasGeometry, PolygonsFillWithTheBrushAndOutlineEveryVertex) {
    Canvas canvas = make(40, 40);
    canvas.set_brush_colour(red);
    const QPoint triangle[] = {{5, 5}, {25, 5}, {5, 25}};
    canvas.polygon(triangle);
    // An outline is closed, so no vertex is lost as the end of a line would be. The slanted side
    // is x + y = 30: (9, 9) lies inside it and (22, 22) outside.
    expect_pixels(canvas, {{5, 5, black}, {25, 5, black}, {5, 25, black}, {9, 9, red}, {22, 22, white}});
}

TEST_P(CanvasGeometry, BezierCurvesRunFromTheirFirstPointToTheirLast) {
    Canvas canvas = make(60, 40);
    const QPoint curve[] = {{5, 30}, {20, 0}, {40, 0}, {55, 30}};
    canvas.bezier(curve);
    EXPECT_GT(ink(canvas, 5, 30), 60);
    // Halfway along, the curve is at x = (5 + 3·20 + 3·40 + 55) / 8 = 30 and y = (30 + 30) / 8 =
    // 7.5, between two rows, so either may carry the ink.
    EXPECT_GT(std::max(ink(canvas, 30, 7), ink(canvas, 30, 8)), 60); // the top, 3/4 of the way to the controls
    EXPECT_EQ(ink(canvas, 30, 20), 0);
}

TEST_P(CanvasGeometry, PixelsAreLogical) {
    Canvas canvas = make(10, 10);
    canvas.set_pixel(3, 4, red);
    EXPECT_EQ(canvas.pixel(3, 4), red);
    EXPECT_TRUE(uniform_block(canvas, 3, 4));
    // Reading outside the canvas returns no_pixel rather than the nearest edge colour.
    expect_pixels(canvas, {{4, 4, white}, {-1, 0, paint::no_pixel}, {10, 0, paint::no_pixel}});
    canvas.set_pixel(10, 10, red); // outside: ignored
    EXPECT_EQ(canvas.image().size(), QSize(10, 10) * canvas.pixel_ratio());
    EXPECT_EQ(canvas.image().devicePixelRatio(), canvas.pixel_ratio());
}

TEST_P(CanvasGeometry, CopiesReplaceTheirBoxOnly) {
    Canvas still = make(30, 30);
    still.fill(blue);
    Canvas frame = make(30, 30);
    frame.copy_from(still, 5, 5, 10, 10);
    expect_pixels(frame, {{5, 5, blue}, {9, 9, blue}, {10, 10, white}});
    // The four numbers after the source are a box in it and the last two the target's top-left
    // corner, so 4 × 4 pixels land on 20..23.
    frame.copy_rect(still, 0, 0, 4, 4, 20, 20);
    expect_pixels(frame, {{20, 20, blue}, {23, 23, blue}, {24, 24, white}, {19, 19, white}});

    Canvas copy = make(5, 5);
    // Assigning takes over the source's size as well, so the 5 × 5 canvas becomes 30 × 30.
    copy.assign(still);
    EXPECT_EQ(copy.width(), 30);
    copy.fill_rect(0, 0, 30, 30, red); // the copy paints alone
    EXPECT_EQ(still.pixel(1, 1), blue);
    EXPECT_EQ(copy.pixel(1, 1), red);
    frame.copy_from(copy);
    EXPECT_EQ(frame.pixel(29, 29), red);
}

TEST_P(CanvasGeometry, TheClipKeepsDrawingInside) {
    Canvas canvas = make(40, 40);
    // The clip corners are given bottom-right first; what remains paintable is 10..19 both ways.
    canvas.set_clip(20, 20, 10, 10);
    canvas.fill_rect(0, 0, 40, 40, red);
    canvas.set_pen_colour(blue);
    canvas.line(0, 15, 40, 15);
    expect_pixels(canvas, {{9, 9, white}, {10, 10, red}, {15, 15, blue}, {5, 15, white}, {20, 20, white}});
    canvas.clear_clip();
    canvas.line(0, 30, 40, 30);
    EXPECT_EQ(canvas.pixel(2, 30), blue);
}

TEST_P(CanvasGeometry, ImagesKeepTheirOwnRatio) {
    Canvas canvas = make(40, 40);
    QImage sprite(10, 10, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(qRgb(255, 0, 0));
    // The sprite has ratio 1, so its 10 pixels span 10 logical pixels even on a canvas of ratio 2.
    canvas.draw_image(5, 5, sprite);
    expect_pixels(canvas, {{5, 5, red}, {14, 14, red}, {15, 15, white}});
    canvas.stretch_image(20, 20, 40, 30, sprite);
    EXPECT_EQ(canvas.pixel(39, 29), red);
    EXPECT_EQ(canvas.pixel(39, 30), white);
}

TEST_P(CanvasGeometry, FarAwayAndHugeCoordinatesReturnQuickly) {
    Canvas canvas = make(200, 150);
    QElapsedTimer timer;
    timer.start();
    canvas.set_brush_colour(red);
    for (int width : {1, 3}) {
        for (PenStyle style : {PenStyle::solid, PenStyle::dotted}) {
            canvas.set_pen({black, width, style});
            // The extent INT_MAX − INT_MIN does not fit in an int, so the drawing code cannot take
            // such differences in int arithmetic.
            canvas.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            canvas.line(INT_MAX, 0, INT_MIN, 0);
            canvas.move_to(INT_MIN, 70);
            canvas.line_to(INT_MAX, 71);
            const QPoint far[] = {{INT_MIN, INT_MIN}, {INT_MAX, 10}, {0, INT_MAX}, {INT_MIN / 2, 3}};
            canvas.polyline(far);
            canvas.polygon(far);
            canvas.bezier(far);
            canvas.ellipse(-2000000000, -5, 2000000000, 100);
            canvas.arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, INT_MIN, INT_MAX, 0);
            canvas.pie(-2000000000, -2000000000, 2000000000, 2000000000, 1, 0, 0, 1);
            canvas.chord(INT_MIN, 0, INT_MAX, 10, INT_MIN, 5, INT_MAX, 5);
            canvas.rectangle(INT_MIN, INT_MIN, INT_MAX, 50);
            canvas.text_out(INT_MAX, INT_MIN, QStringLiteral("远"));
            canvas.text_out(INT_MIN, 10, QStringLiteral("远"));
        }
    }
    QImage sprite(8, 8, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::green);
    canvas.draw_image(INT_MIN, INT_MAX, sprite);
    // Adding the sprite's width of 8 to this left edge would pass INT_MAX.
    canvas.draw_image(INT_MAX - 2, 0, sprite);
    canvas.stretch_image(INT_MIN, INT_MIN, INT_MAX, INT_MAX, sprite);
    // The box moves 0 across and 2^31 down, so the canvas's own pixels land far below it and the
    // green stays.
    canvas.copy_rect(canvas, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(canvas.pixel(100, 75), base::Colour::from_rgb(0, 255, 0)); // the stretched sprite covers all
}

TEST_P(CanvasGeometry, FarAwayShapesStillShowTheirVisiblePart) {
    Canvas canvas = make(100, 100);
    canvas.set_brush_colour(red);
    canvas.set_pen_style(PenStyle::clear);
    // The pen is clear and the centre is (0, 0), so the canvas shows nothing but fill, though no
    // part of the edge is near.
    canvas.ellipse(-2000000000, -2000000000, 2000000000, 2000000000); // the canvas lies deep inside
    EXPECT_EQ(canvas.pixel(50, 50), red);
    canvas.set_pen_style(PenStyle::solid);
    canvas.set_pen_colour(blue);
    // Both axes span the same range, so the line has slope 1 and passes through every pixel with x
    // = y, (50, 50) among them.
    canvas.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_GT(ink(canvas, 50, 50, red), 100);
    canvas.rectangle(INT_MIN, 20, INT_MAX, 40);
    EXPECT_EQ(canvas.pixel(10, 20), blue);
    // Row 39 is the last inside the box, so the bottom edge is drawn there even though both sides
    // lie far off the canvas.
    EXPECT_EQ(canvas.pixel(10, 39), blue);
}

INSTANTIATE_TEST_SUITE_P(RatiosAndRenderings, CanvasGeometry,
                         ::testing::Combine(::testing::Values(1.0, 2.0),
                                            ::testing::Values(Rendering::smooth, Rendering::exact)),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the ratio is spelled without its decimal point.
                             return std::string(std::get<0>(info.param) == 1.0 ? "ratio1" : "ratio2") +
                                    (std::get<1>(info.param) == Rendering::smooth ? "_smooth" : "_exact");
                         });

TEST(CanvasRendering, SmoothCanvasesAntialiasSlantedLinesExactOnesSetWholePixels) {
    for (Rendering rendering : {Rendering::smooth, Rendering::exact}) {
        Canvas canvas(40, 20, 1.0, rendering);
        // A slope of 13/37 cannot follow pixel corners, so antialiasing must leave some pixels
        // between 0 and 255.
        canvas.line(0, 0, 37, 13);
        bool partial = false;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) partial |= ink(canvas, x, y) > 0 && ink(canvas, x, y) < 255;
        EXPECT_EQ(partial, rendering == Rendering::smooth);
    }
}

TEST(CanvasRendering, AMovedCanvasKeepsItsPixelsAndDrawsOn) {
    Canvas first(20, 20);
    first.set_pen_colour(red);
    first.line(0, 0, 10, 0);
    Canvas second = std::move(first);
    // The pen comes along with the pixels: this line is red without the colour being set again.
    second.line(0, 5, 10, 5);
    EXPECT_EQ(second.pixel(3, 0), red);
    EXPECT_EQ(second.pixel(3, 5), red);
}

// Every primitive with corners drawn from the edges of the int range and of the canvas, at whole and
// fractional ratios, clipped and not: nothing may write outside the image (the sanitizer build checks)
// or take long.
TEST(CanvasRobustness, ExtremeCornersInEveryPrimitive) {
    // Besides the int limits, the values straddle the canvas edges: for the width of 41, 40 is the
    // last column and 41 the first one outside.
    const int values[] = {INT_MIN, INT_MIN + 1, -1000000, -3, 0, 1, 19, 40, 41, 1000000, INT_MAX - 1, INT_MAX};
    // The fixed seed repeats the same sequence on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(values) - 1);
    const auto v = [&] { return values[pick(random)]; };
    QElapsedTimer timer;
    timer.start();
    for (double ratio : {1.0, 1.5, 2.0}) {
        for (Rendering rendering : {Rendering::smooth, Rendering::exact}) {
            // At ratio 1.5 this size comes to 61.5 × 34.5 device pixels, so edges fall between
            // whole pixels.
            Canvas canvas(41, 23, ratio, rendering);
            QImage sprite(5, 3, QImage::Format_ARGB32_Premultiplied);
            sprite.fill(Qt::red);
            for (int round = 0; round < 300; ++round) {
                // 5, 3 and 2 share no factor, so every 30 rounds go through each combination of
                // pen width, pen style and brush.
                canvas.set_pen({black, 1 + round % 5, static_cast<PenStyle>(round % 3)});
                canvas.set_brush_style(round % 2 ? paint::BrushStyle::solid : paint::BrushStyle::clear);
                // A clip stays in force over several rounds: the one set in round 7 lasts until
                // round 11 clears it. When both conditions hold, as in round 77, clearing wins.
                if (round % 7 == 0) canvas.set_clip(v(), v(), v(), v());
                if (round % 11 == 0) canvas.clear_clip();
                const QPoint points[] = {{v(), v()}, {v(), v()}, {v(), v()}, {v(), v()}};
                canvas.line(v(), v(), v(), v());
                canvas.line_to(v(), v());
                canvas.polyline(points);
                canvas.polygon(points);
                canvas.bezier(points);
                canvas.rectangle(v(), v(), v(), v());
                canvas.fill_rect(v(), v(), v(), v());
                canvas.ellipse(v(), v(), v(), v());
                canvas.arc(v(), v(), v(), v(), v(), v(), v(), v());
                canvas.pie(v(), v(), v(), v(), v(), v(), v(), v());
                canvas.chord(v(), v(), v(), v(), v(), v(), v(), v());
                canvas.set_pixel(v(), v(), red);
                canvas.text_out(v(), v(), QStringLiteral("远"));
                canvas.draw_image(v(), v(), sprite);
                canvas.stretch_image(v(), v(), v(), v(), sprite);
                canvas.copy_rect(canvas, v(), v(), v(), v(), v(), v());
            }
        }
    }
    EXPECT_LT(timer.elapsed(), 5000); // sampling a huge ellipse whole took seconds here
}
