/*
 * Compares the buffer-based formatters with base::format_number and base::format_g, text against
 * text, on chosen edge values and 20000 random ones. Comparing texts lets NaN take part, which as
 * a number would not equal itself.
 */
#include "mechanics/script/value_text.h"

#include "common/base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace mechanics {
namespace {

TEST(ValueText, WritesWhatTheLabsNumberTextWrites) {
    // 9.99999999999999e14 and 1e15 lie on either side of the step from 15 to 16 integer digits,
    // and the smallest denormal and the maximum mark the ends of the range.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1,
                                  -1,
                                  0.5,
                                  1e-5,
                                  1.5e-7,
                                  123456789012345,
                                  1e15,
                                  1e-4,
                                  2e20,
                                  1e300,
                                  -1e-300,
                                  1.0 / 3,
                                  9.99999999999999e14,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max()};
    // The fixed seed repeats the same values in each run of a build, so a mismatch can be
    // reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    // One buffer serves all calls; a result is compared before the next call reuses it.
    ValueTextBuffer buffer;
    for (double v : values) {
        ASSERT_EQ(format_value_text(v, buffer), base::format_number(v)) << v;
        for (int digits : {1, 3, 10}) ASSERT_EQ(format_g_text(v, digits, buffer), base::format_g(v, digits)) << v;
    }
}

} // namespace
} // namespace mechanics
