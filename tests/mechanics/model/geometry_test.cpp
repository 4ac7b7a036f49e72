/*
 * Checks the plane geometry helpers and the mapping between world and pixel coordinates against
 * values worked out by hand. Angles are in radians, counted from the positive x axis up to 2π.
 * Much of the weight lies on degenerate input: null vectors, level lines, names without a dot, and
 * coordinates no pixel can hold.
 */
#include "mechanics/model/canvas_mapping.h"
#include "mechanics/model/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace mechanics {
namespace {

constexpr double pi = std::numbers::pi;

struct AngleCase {
    double x, y, expected;
};

TEST(DirectionAngle, CoversEveryQuadrantAndTheDegenerateVectors) {
    // The pair (1e-101, 1e-101) gives 0 and not π/4, so components that small count as zero.
    const AngleCase cases[] = {
        {0, 0, 0},           {-1, 0, pi},         {0, -2, 3 * pi / 2},  {1, -1, 7 * pi / 4}, {0, 3, pi / 2},
        {1e-101, 5, pi / 2}, {1e-101, 1e-101, 0}, {-1, -1, 5 * pi / 4}, {-1, 1, 3 * pi / 4},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(direction_angle(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(HeadingAngle, FollowsTheArcSineAndItsDegenerateRule) {
    const AngleCase cases[] = {
        {1, 0, 0},       {0, 1, pi / 2},         {-1, 0, pi}, {0, -1, 3 * pi / 2}, {-1, -1, 5 * pi / 4}, {0, 0, 0},
        {-1e-60, 0, pi}, {3, 4, std::asin(0.8)},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(heading_angle(c.x, c.y), c.expected) << c.x << ", " << c.y;
    // Plain trigonometry would give 3π/4 here; under a guard of 1e-24 the vector counts as level,
    // and its negative x alone picks π.
    EXPECT_EQ(heading_angle(-1e-30, 1e-30, 1e-24), pi); // the collision rules' coarser guard
    EXPECT_EQ(heading_angle_level_guard(-5, 1e-60), pi);
    // A y just below zero would otherwise turn the heading to almost 2π instead of 0.
    EXPECT_EQ(heading_angle_level_guard(5, -1e-60), 0);
    EXPECT_DOUBLE_EQ(heading_angle_level_guard(1, 1), pi / 4);
}

TEST(SplitDottedName, SplitsAtTheFirstDot) {
    EXPECT_EQ(split_dotted_name("点电荷1.x", 0), "点电荷1");
    EXPECT_EQ(split_dotted_name("点电荷1.x", 1), "x");
    EXPECT_EQ(split_dotted_name("a.b.c", 0), "a");
    EXPECT_EQ(split_dotted_name("a.b.c", 1), "b.c");
    // Part 0 is the text before the first dot and part 1 all the rest, later dots included. A
    // higher index, or a name with no dot, gives an empty string, not the whole name.
    EXPECT_EQ(split_dotted_name("a.b", 2), "");
    EXPECT_EQ(split_dotted_name("abc", 0), "");
    EXPECT_EQ(split_dotted_name("abc", 1), "");
    EXPECT_EQ(split_dotted_name(".x", 0), "");
    EXPECT_EQ(split_dotted_name("a.", 1), "");
}

// A final g means jpg, p means bmp and f means gif, in either case, which is why png reads as jpg
// and tif as gif.
TEST(PictureKind, OnlyTheLastCharacterCounts) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.JPG", "jpg"}, {"a.jpeg", "jpg"}, {"a.png", "jpg"}, {"a.bmp", "bmp"}, {"a.BMP", "bmp"},
        {"a.gif", "gif"}, {"a.tif", "gif"},  {"a.txt", ""},    {"", ""},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(picture_kind(name), kind) << name;
}

TEST(TriangleCentroid, IsTheMeanOfTheCorners) {
    EXPECT_EQ(triangle_centroid({0, 0}, {3, 0}, {0, 3}), (Vec2{1, 1}));
    const Vec2 c = triangle_centroid({-2, 1}, {4, 5}, {1, -3});
    EXPECT_DOUBLE_EQ(c.x, 1);
    EXPECT_DOUBLE_EQ(c.y, 1);
}

// Zero for a point on the track's line a·x + b·y + c = 0.
double line_value(const StraightTrack& t, double x, double y) { return t.a * x + t.b * y + t.c; }

TEST(UpdateTrackLine, PassesThroughBothEnds) {
    StraightTrack slope{.x1 = 0, .y1 = 0, .x2 = 2, .y2 = 2};
    update_track_line(slope);
    EXPECT_EQ(slope.a, 1);
    // With a held at 1, b is -(x2 - x1) / (y2 - y1), here -2/2.
    EXPECT_DOUBLE_EQ(slope.b, -1);
    EXPECT_DOUBLE_EQ(slope.norm, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(slope.angle, pi / 4);
    EXPECT_NEAR(line_value(slope, 2, 2), 0, 1e-12);

    StraightTrack upright{.x1 = 1, .y1 = 0, .x2 = 1, .y2 = 2};
    update_track_line(upright);
    EXPECT_NEAR(line_value(upright, 1, 0), 0, 1e-12);
    EXPECT_NEAR(line_value(upright, 1, 2), 0, 1e-12);
}

TEST(UpdateTrackLine, KeepsALevelTrackFinite) {
    // Both ends share one y, so the division for b has a zero divisor. The result must be huge but
    // finite, since an infinity would spread into c and norm.
    StraightTrack level{.x1 = -1, .y1 = 0.5, .x2 = 3, .y2 = 0.5};
    update_track_line(level);
    EXPECT_TRUE(std::isfinite(level.b));
    EXPECT_TRUE(std::isfinite(level.c));
    EXPECT_TRUE(std::isfinite(level.norm));
    EXPECT_GT(std::fabs(level.b), 1e60);
    EXPECT_NEAR(level.angle, 0, 1e-60);
}

TEST(LineXAtY, InterpolatesInSinglePrecision) {
    EXPECT_FLOAT_EQ(line_x_at_y(0, 0, 2, 4, 2), 1);
    // From (1, 3) to (3, -1) at y = 1: 1 + 2 · (1 - 3) / (-4) = 2.
    EXPECT_FLOAT_EQ(line_x_at_y(1, 3, 3, -1, 1), 2);
}

TEST(CanvasMapping, ConvertsBetweenWorldAndPixels) {
    const CanvasMapping m; // origin (200, 150), 0.1 m per px
    const Vec2 w = m.to_world({210, 160});
    EXPECT_DOUBLE_EQ(w.x, 1.0);
    EXPECT_DOUBLE_EQ(w.y, -1.0);
    EXPECT_EQ(m.to_pixel({1.0, -1.0}), (PixelPoint{210, 160}));
    EXPECT_EQ(m.to_pixel({0.04, 0}), (PixelPoint{200, 150}));
    // Pixel y grows downwards, so y = -0.05 adds half a pixel: 150.5 + 0.5 gives 151.
    EXPECT_EQ(m.to_pixel({0.05, -0.05}), (PixelPoint{201, 151}));
    EXPECT_EQ(m.to_pixel({-0.06, 0}).x, 199); // 199.4 + 0.5 truncates toward zero
    EXPECT_EQ(m.to_pixel_truncated({0.09, 0.09}), (PixelPoint{200, 149}));
    // Converting an out-of-range double to int is undefined in C++, so the mapping clamps to the
    // int limits and turns NaN into 0.
    EXPECT_EQ(m.to_pixel({1e300, -1e300}), (PixelPoint{INT_MAX, INT_MAX}));
    EXPECT_EQ(m.to_pixel({-1e300, std::nan("")}), (PixelPoint{INT_MIN, 0}));
}

} // namespace
} // namespace mechanics
