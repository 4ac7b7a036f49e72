// Pens, arrows and the hatching of electric fields.

#include "canvas_probe.h"
#include "mechanics/render/hatching.h"
#include "mechanics/render/primitives.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <numbers>

namespace render_test {
namespace {

using namespace mechanics;
constexpr double pi = std::numbers::pi;
const base::Colour black = base::colours::black, red = base::colours::red, yellow = base::colours::yellow;

// The result is not folded into one turn from zero: for x > 0 it is the bare arctangent, so (1,
// −1) gives −π/4, and for x < 0 π is added, so (−1, −1) gives 5π/4. Straight down is 3π/2, and the
// zero vector gives 0.
TEST(VectorDirection, FollowsTheArcTangentWithExactZeroCases) {
    struct Case {
        double x, y, angle;
    };
    for (const Case c : {Case{1, 0, 0}, Case{0, 1, pi / 2}, Case{0, -1, 3 * pi / 2}, Case{0, 0, 0}, Case{-1, 0, pi},
                         Case{1, -1, -pi / 4}, Case{-1, -1, 5 * pi / 4}}) {
        EXPECT_NEAR(vector_direction(c.x, c.y), c.angle, 1e-12) << c.x << ", " << c.y;
    }
}

TEST(Arrow, ShaftReachesTheRoundedTipAndIsCapped) {
    paint::Canvas canvas(1400, 60, 1.0, paint::Rendering::smooth, black);
    canvas.set_pen({red, 1, paint::PenStyle::solid});
    EXPECT_EQ(arrow_length(2, 1, 1200), 100);
    EXPECT_EQ(arrow_length(1000, 1, 1200), 1200);
    // From x = 10 the capped 1200 px put the tip at 1210, so column 1205 is still shaft and 1211
    // is already clear.
    draw_arrow(canvas, 10, 30, arrow_length(1000, 1, 1200), 0, live_arrow);
    EXPECT_EQ(canvas.pixel(1205, 30), red);
    EXPECT_EQ(canvas.pixel(1211, 30), black);
    // Both wings run back from the tip, one above and one below the shaft.
    EXPECT_GT(inked(canvas, QRect(1196, 24, 10, 5), black), 0);
    EXPECT_GT(inked(canvas, QRect(1196, 32, 10, 5), black), 0);
}

TEST(Arrow, ComponentWithinATinyLengthHasNoHead) {
    paint::Canvas canvas(100, 100, 1.0, paint::Rendering::smooth, black);
    canvas.set_pen({red, 1, paint::PenStyle::solid});
    draw_x_component(canvas, 50, 50, 40, pi / 2); // cos(π/2)·40 is 2.4e-15 px
    // This looks at the whole canvas, so it has to come before the y component is drawn on the
    // same one.
    EXPECT_EQ(inked(canvas, canvas_rect(canvas), black), 0);
    draw_y_component(canvas, 50, 50, 40, pi / 2);
    EXPECT_EQ(canvas.pixel(50, 20), red);
    EXPECT_GT(inked(canvas, QRect(44, 10, 5, 14), black), 0); // its strokes, from the top end down
}

// Lines are red and heads yellow so that the probes can tell them apart. The spacings quoted in
// the tests fit trunc(7.5 + 2.5 · density): 0 gives 7, 4 gives 17, 10 gives 32 and −3 gives 0.
HatchStyle red_lines(int density) {
    HatchStyle style;
    style.line_colour = red;
    style.arrow_colour = yellow;
    style.line_style = 1;
    style.arrow_type = 2;
    style.density = density;
    return style;
}

TEST(Hatching, LevelLinesStandAtTheSpacingWithHeadsAtTheFieldsEnd) {
    for (const double theta : {0.0, pi, 2 * pi}) {
        paint::Canvas canvas(140, 80, 1.0, paint::Rendering::smooth, black);
        hatch_field(canvas, 20, 10, 120, 60, theta, red_lines(0)); // spacing trunc(7.5) = 7
        // 2π is not caught as level: its lines fall by a pixel across the rectangle.
        const int rise = theta == 2 * pi ? 1 : 0;
        // The first line stands one spacing below the top edge, at 10 + 7 = 17, and the last at 10
        // + 7 · 7 = 59, just above the bottom edge at 60.
        for (const int y : {17, 24, 31, 38, 45, 52, 59})
            EXPECT_GT(inked(canvas, QRect(70, y - rise, 1, 1 + rise), black), 0) << theta << " " << y;
        if (rise == 0) {
            EXPECT_EQ(canvas.pixel(70, 24), red);
        }
        EXPECT_EQ(canvas.pixel(70, 20), black);
        // 0 and 2π point right, to the edge at 120; π points left, to the edge at 20. The probed
        // rows 18 to 20 lie just under the line at 17, where the lower stroke of its head runs.
        const bool right = theta != pi;
        // Heads are yellow strokes at one end only.
        EXPECT_GT(of_colour(canvas, QRect(right ? 104 : 21, 18, 15, 3), yellow), 0) << theta;
        EXPECT_EQ(of_colour(canvas, QRect(right ? 21 : 104, 18, 15, 3), yellow), 0) << theta;
    }
}

TEST(Hatching, UprightLinesPointUpOrDown) {
    paint::Canvas canvas(80, 120, 1.0, paint::Rendering::smooth, black);
    hatch_field(canvas, 10, 10, 70, 110, pi / 2, red_lines(10)); // spacing 32
    EXPECT_EQ(canvas.pixel(42, 60), red);
    EXPECT_EQ(canvas.pixel(43, 60), black);
    EXPECT_GT(of_colour(canvas, QRect(36, 11, 12, 12), yellow), 0);
    EXPECT_EQ(of_colour(canvas, QRect(36, 96, 12, 12), yellow), 0);
}

TEST(Hatching, SlantedLinesFillTheRectangleOnly) {
    paint::Canvas canvas(200, 200, 1.0, paint::Rendering::smooth, black);
    HatchStyle style = red_lines(2);
    style.arrow_type = 0;
    hatch_field(canvas, 50, 50, 150, 150, pi / 3, style);
    EXPECT_GT(inked(canvas, QRect(50, 50, 100, 100), black), 600);
    EXPECT_EQ(inked(canvas, QRect(0, 0, 200, 48), black), 0);
    EXPECT_EQ(inked(canvas, QRect(152, 0, 48, 200), black), 0);
}

TEST(Hatching, SlantedLinesRunEdgeToEdgeWithTheirHeadsAtTheUpperEnd) {
    // θ = π/3 rises to the right; spacing 32 px: every line leaves the square on two of its edges.
    for (const double theta : {pi / 3, 4 * pi / 3}) {
        paint::Canvas canvas(200, 200, 1.0, paint::Rendering::exact, black);
        hatch_field(canvas, 50, 50, 150, 150, theta, red_lines(10));
        // 4π/3 is π/3 plus half a turn: the lines keep their slope and only the heads change ends,
        // so the two 14-row bands swap their counts.
        const int top_heads = of_colour(canvas, QRect(50, 50, 101, 14), yellow);
        const int bottom_heads = of_colour(canvas, QRect(50, 137, 101, 14), yellow);
        if (theta < pi) {
            EXPECT_GT(top_heads, 10);
            EXPECT_EQ(bottom_heads, 0);
        } else {
            EXPECT_EQ(top_heads, 0);
            EXPECT_GT(bottom_heads, 10);
        }
        // Line ink reaches the left edge and the top edge of the square.
        EXPECT_GT(of_colour(canvas, QRect(50, 60, 2, 90), red) + of_colour(canvas, QRect(50, 60, 2, 90), yellow), 0);
        // Both colours count, since a head at the end of a line can cover its red with yellow.
        EXPECT_GT(of_colour(canvas, QRect(60, 50, 90, 2), red) + of_colour(canvas, QRect(60, 50, 90, 2), yellow), 0);
    }
}

TEST(Hatching, AStyleBeyondThreeKeepsThePenButTakesTheLineColour) {
    paint::Canvas canvas(100, 100, 1.0, paint::Rendering::exact, black);
    // The pen starts out blue so that a colour left over from it would show in the last check.
    canvas.set_pen({base::colours::blue, 1, paint::PenStyle::solid});
    HatchStyle style = red_lines(10);
    style.line_style = 7;
    style.arrow_type = 0;
    hatch_field(canvas, 10, 10, 90, 90, 0, style);
    EXPECT_GT(of_colour(canvas, QRect(10, 10, 80, 80), red), 50);
    EXPECT_EQ(of_colour(canvas, QRect(10, 10, 80, 80), base::colours::blue), 0);
}

TEST(Hatching, NegativeDensitiesAndFarOffRectanglesEndSoon) {
    paint::Canvas canvas(300, 200, 1.0, paint::Rendering::smooth, black);
    QElapsedTimer timer;
    timer.start();
    hatch_field(canvas, 0, 0, 300, 200, 0, red_lines(-3));   // a spacing of 0
    hatch_field(canvas, 0, 0, 300, 200, 0.7, red_lines(-9)); // a negative spacing
    for (const double theta : {0.0, pi / 2, 0.4, 2.5, 4.0, 5.5}) {
        paint::Canvas far(300, 200, 1.0, paint::Rendering::smooth, black);
        // The rectangle is 4·10⁹ px wide, more than a 32-bit int holds, and at spacing 7 it would
        // take over 500 million lines from edge to edge. Drawing has to keep to the lines near the
        // canvas to meet the time limit, and the ink count shows that the visible part is not
        // skipped.
        hatch_field(far, -2000000000, -2000000000, 2000000000, 2000000000, theta, red_lines(0));
        EXPECT_GT(inked(far, QRect(0, 0, 300, 200), black), 2000) << theta;
    }
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(Hatching, FarOffRectangleKeepsTheGridOfTheVisiblePart) {
    // The lines of a rectangle reaching far beyond the canvas lie where those of the same rectangle
    // drawn whole would lie.
    paint::Canvas whole(400, 300, 1.0, paint::Rendering::smooth, black);
    paint::Canvas cut(400, 300, 1.0, paint::Rendering::smooth, black);
    HatchStyle style = red_lines(4);
    style.arrow_type = 0;
    hatch_field(whole, -3000, -2000, 3400, 2300, 0, style);
    // The top moves by a whole number of spacings, so the rows keep their phase: −2000 + 118 · 17
    // = 6 puts lines at 6, 23, 40 and so on in both calls. A shift that is no multiple of 17 would
    // break the comparison.
    hatch_field(cut, -3000000, -2000 - 17 * 100000, 3400000, 2300000, 0, style); // spacing 17
    for (int y = 0; y < 300; ++y) EXPECT_EQ(whole.pixel(200, y) == red, cut.pixel(200, y) == red) << y;
}

TEST(ArrowHead, FilledAndOpenHeads) {
    paint::Canvas canvas(100, 60, 1.0, paint::Rendering::smooth, black);
    draw_arrow_head(canvas, 40, 30, 0.2, -0.2, red, 1);
    EXPECT_EQ(canvas.pixel(33, 30), red); // inside the triangle
    draw_arrow_head(canvas, 90, 30, 0.2, -0.2, red, 2);
    // 13 px behind the tip the strokes are about 13 · tan 0.2 ≈ 2.6 px off the axis, so an open
    // head leaves the axis black here.
    EXPECT_EQ(canvas.pixel(77, 30), black); // between the strokes
    // Type 3 draws nothing; the probe ends above row 15, clear of the first head around row 30.
    draw_arrow_head(canvas, 60, 10, 0.2, -0.2, red, 3);
    EXPECT_EQ(inked(canvas, QRect(40, 0, 25, 15), black), 0);
}

} // namespace
} // namespace render_test
