/*
 * Checks how a fit is shown: its caption, its pixel strokes, the graph's scales and the stepping
 * of coefficients. Results and frames are built by hand, so no data is fitted and the tests share
 * no state. Values turn into pixels through the frame's scale and origin, with y growing upward
 * while pixel rows count downward.
 */
#include "mechanics/sensors/logic/fit_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

// Sets the found flag, without which fit_curve_strokes returns no strokes.
FitResult curve(FitKind kind, double a, double b, double c = 0) { return {kind, a, b, c, 0, true}; }

TEST(FitGraph, EquationCaptions) {
    // Precision 3 counts significant digits, not decimals: 1.455333 becomes 1.46 and -0.711111
    // becomes -0.711.
    const AnalysisTable table({"x"}, 3);
    struct Case {
        FitResult fit;
        const char* caption;
    };
    // A factor of 1 is left out, -1 leaves only its sign, and zero terms vanish unless nothing
    // else remains, as in Y=0.
    for (const Case& c : std::vector<Case>{
             {curve(FitKind::line, 1, -2.5), "Y=X-2.5"},
             {curve(FitKind::line, 0, 3), "Y=3"},
             {curve(FitKind::line, -1, 0), "Y=-X"},
             {curve(FitKind::line, -0.711111, 1.455333), "Y=-0.711*X+1.46"},
             {curve(FitKind::logarithm, 2, 1), "Y=2*ln(x)+1"},
             {curve(FitKind::power, 2.01, 0.501061), "Y=2.01*cub(X,0.501)"},
             {curve(FitKind::power, 1, 2), "Y=cub(X,2)"},
             {curve(FitKind::power, -1, 2), "Y=-cub(X,2)"},
             {curve(FitKind::exponential, 3, -0.35), "Y=3*exp(-0.35*x)"},
             {curve(FitKind::exponential, 0, 1), "Y=0"},
             {curve(FitKind::quadratic, 2, 1, 0), "Y=2*cub(X,2)+X"},
             {curve(FitKind::quadratic, 1, -3, 12), "Y=cub(X,2)-3*X+12"},
             {curve(FitKind::quadratic, 0, 1, -1), "Y=X-1"},
             {FitResult{FitKind::all}, ""},
         })
        EXPECT_EQ(fit_equation(c.fit, table), c.caption);
}

TEST(FitGraph, CurveStrokes) {
    // 100 by 100 pixels at 5 px per unit with the origin at (50, 50), so column 50 is x = 0 and
    // column 51 is x = 0.2.
    const GraphFrame frame{100, 100, 5, 5, 50, 50};
    // A line is one stroke over every column.
    const auto line = fit_curve_strokes(curve(FitKind::line, 1, 0), frame);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].size(), 100u);
    EXPECT_EQ(line[0][50], (Pixel{50, 50}));
    // A logarithm starts right of the y axis; a root (power ½) is drawn only for x ≥ 0.
    const auto log = fit_curve_strokes(curve(FitKind::logarithm, 1, 0), frame);
    ASSERT_EQ(log.size(), 1u);
    // Column 50 is x = 0, where the logarithm has no value, so the stroke begins one column later.
    EXPECT_EQ(log[0].front().x, 51);
    const auto root = fit_curve_strokes(curve(FitKind::power, 1, 0.5), frame);
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0].front().x, 50);
    // A steep exponential leaves the drawable rows and is not drawn there.
    const auto steep = fit_curve_strokes(curve(FitKind::exponential, 1, 40), frame);
    ASSERT_EQ(steep.size(), 1u);
    // At column 51 the curve is already exp(40 * 0.2), about 2981, or some 14900 px above the
    // axis.
    EXPECT_LT(steep[0].back().x, 99);
    // No curve without a fit.
    EXPECT_TRUE(fit_curve_strokes(FitResult{FitKind::line}, frame).empty());
}

TEST(FitGraph, PointsAndScales) {
    const GraphFrame frame{200, 100, pixels_per_unit(10), pixels_per_unit(10), 100, 50};
    EXPECT_EQ(frame.x_scale, 5);
    // 100 + 2 * 5 = 110 across and 50 - 7 * 5 = 15 down.
    EXPECT_EQ(graph_pixel(frame, 2, 7), (Pixel{110, 15}));
    // 20 units are 100 px, exactly half the width, and the edge itself counts as in view.
    EXPECT_TRUE(point_in_view(frame, 20));
    EXPECT_FALSE(point_in_view(frame, 20.01));
    EXPECT_FALSE(point_in_view(frame, -20.01));
    EXPECT_EQ(nonzero_number("2.5"), 2.5);
    EXPECT_FALSE(nonzero_number("0"));
    EXPECT_FALSE(nonzero_number("abc"));
}

TEST(FitGraph, CoefficientBars) {
    // The position moved by 53 - 50 = 3, so three steps of 0.1 are added to the old value.
    EXPECT_NEAR(*tuned_coefficient(0, 0.1, 53, 50), 0.3, 1e-12);
    // The exact comparison requires snapping to leave no rounding residue at zero.
    EXPECT_EQ(*tuned_coefficient(0.3, 0.1, 50, 53), 0);
    EXPECT_EQ(*tuned_coefficient(0.1, 0.25, 51, 50), 0.25); // 0.35 snaps down to the step
    // -0.35 snaps toward zero to -0.25, not down to -0.5.
    EXPECT_NEAR(*tuned_coefficient(-0.1, 0.25, 49, 50), -0.25, 1e-12);
    // A zero step offers no multiple to snap to, so there is no result.
    EXPECT_FALSE(tuned_coefficient(1, 0, 51, 50));
}

} // namespace
} // namespace mechanics::sensors
