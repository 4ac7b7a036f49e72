/*
 * Pins down the text form of numbers and the strict reader for it. Writing keeps at most fifteen
 * significant digits and switches to an exponent for very large or small values; reading accepts a
 * complete decimal number or nothing.
 */
#include "common/script/detail/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

using script::detail::format_number;
using script::detail::parse_number;

TEST(NumberText, WritesTheFifteenDigitGeneralForm) {
    // 0.00001 stays in plain form while 1E-6 takes an exponent. 999999999999999.9 rounds up to
    // sixteen digits and therefore becomes 1E15. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {12, "12"},
        {-3.25, "-3.25"},
        {1.5e-7, "1.5E-7"},
        {2e20, "2E20"},
        {1e-6, "1E-6"},
        {0.00001, "0.00001"},
        {1000, "1000"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E15"},
        {999999999999999.9, "1E15"},
        {-1.602176634e-19, "-1.602176634E-19"},
        {5050, "5050"},
        {1e300, "1E300"},
        {2.5e-3, "0.0025"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(format_number(value), text) << value;
}

TEST(NumberText, ReadsStrictDecimalText) {
    // A value too small for a double reads as 0, while one too large, 1e400 below, is refused.
    const std::pair<const char*, double> good[] = {
        {"0", 0},  {"1e3", 1000},    {"-2.5", -2.5},   {"+4", 4},     {".5", 0.5},
        {"5.", 5}, {"1E-25", 1e-25}, {"2.5e+3", 2500}, {"1e-400", 0}, {"0.0", 0},
    };
    for (const auto& [text, value] : good) {
        const auto parsed = parse_number(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
    for (const char* bad :
         {"", "-", ".", "1,5", "nan", "inf", "1e", "1e+", " 1", "1 ", "abc", "1.2.3", "0x10", "1e400", "--1", "1e5x"})
        EXPECT_FALSE(parse_number(bad)) << bad;
}

TEST(NumberText, RoundTripsEveryWrittenValue) {
    // Only readability is checked, since fifteen digits need not restore the exact double. 1e-320
    // covers the subnormal range.
    for (double value : {1.0 / 7, -2.0 / 3, 6.02214076e23, 9.1093837015e-31, 1e-320})
        EXPECT_TRUE(parse_number(format_number(value))) << value;
}
