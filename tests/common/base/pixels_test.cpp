/*
 * Checks the conversion of doubles to int pixels and the adding of offsets, where results beyond
 * the int range stop at its ends instead of wrapping, and NaN becomes 0.
 */
#include "common/base/pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace base {
namespace {

TEST(Pixels, TruncateAndRoundSaturate) {
    // The rounded column follows adding 0.5 and then cutting toward zero, so negative values do
    // not mirror positive ones: 1.7 gives 2, but -1.7 becomes -1.2 and gives -1.
    const struct {
        double value;
        int truncated;
        int rounded;
    } cases[] = {
        {0.0, 0, 0},
        {1.7, 1, 2},
        {-1.7, -1, -1},
        {-1.5, -1, -1},
        {-0.4, 0, 0},
        {2.5, 2, 3},
        {-2.6, -2, -2},
        {2147483646.6, 2147483646, 2147483647},
        {1e300, INT_MAX, INT_MAX},
        {-1e300, INT_MIN, INT_MIN},
        {2147483648.0, INT_MAX, INT_MAX},
        {-2147483649.0, INT_MIN, INT_MIN},
        {HUGE_VAL, INT_MAX, INT_MAX},
        {-HUGE_VAL, INT_MIN, INT_MIN},
        {std::nan(""), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncate_to_pixel(c.value), c.truncated) << c.value;
        EXPECT_EQ(round_to_pixel(c.value), c.rounded) << c.value;
    }
    static_assert(truncate_to_pixel(-3.9) == -3 && round_to_pixel(3.5) == 4);
}

TEST(Pixels, SumsOfPositionsStickAtTheEndsOfTheRange) {
    EXPECT_EQ(add_pixels(408, 12), 420);
    EXPECT_EQ(add_pixels(408, -2147483648LL), -2147483240);
    EXPECT_EQ(add_pixels(INT_MAX, 5), INT_MAX); // a body saturated far to the right stays there
    // The cast comes before the minus, since INT_MIN cannot be negated as an int.
    EXPECT_EQ(add_pixels(408, -static_cast<long long>(INT_MIN)), INT_MAX);
    EXPECT_EQ(add_pixels(INT_MIN, -5), INT_MIN);
    EXPECT_EQ(add_pixels(INT_MIN, INT_MAX), -1);
}

} // namespace
} // namespace base
