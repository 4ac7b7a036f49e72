/*
 * These tests fix the exact texts that numbers are written as and the texts that are accepted
 * back. The formatters differ in how they choose between plain and exponent notation, but share
 * one rounding rule: a value is first taken at its 15 significant digits, and a 5 then rounds up.
 * The parsers take a whole text or nothing, apart from blanks around it. Most tests are tables of
 * input and expected text, so a change of format shows up as the row that differs.
 */
#include "common/base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace base {
namespace {

struct Written {
    double value;
    const char* text;
};

// Plain notation covers 0.0001 up to, but not including, 1E15; outside that range the text has one
// digit before the point and an E exponent without plus sign or padding. The choice falls after
// rounding to 15 digits: 999999999999999.4 stays plain, while 999999999999999.5 becomes 1E15.
// Trailing zeros are dropped, and negative zero loses its sign.
TEST(NumberText, FifteenDigitGeneralForm) {
    const Written cases[] = {
        {0.5, "0.5"},
        {12, "12"},
        {-3.25, "-3.25"},
        {1.5e-7, "1.5E-7"},
        {2e20, "2E20"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {0.30000000000000004, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {0.000099999, "9.9999E-5"},
        {0.00000025, "2.5E-7"},
        {1e-6, "1E-6"},
        {1.5, "1.5"},
        {-0.25, "-0.25"},
        {1e14, "100000000000000"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.5, "1E15"},
        {1e15, "1E15"},
        {1234567890123456, "1.23456789012346E15"},
        {-1e100, "-1E100"},
        {6.672e-11, "6.672E-11"},
        {9e9, "9000000000"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // Rounding that carries into a new digit moves the exponent: judged after rounding.
        {0.0000999999999999999, "9.99999999999999E-5"},
        {0.00009999999999999999, "0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_number(c.value), c.text) << c.value;
}

// These texts go one way only: a non-finite value can be shown, but reading its text back fails
// instead of bringing a NaN or infinity into later calculations.
TEST(NumberText, NonFiniteValuesAreMarkedAndRefused) {
    EXPECT_EQ(format_number(std::nan("")), "NAN");
    EXPECT_EQ(format_number(HUGE_VAL), "INF");
    EXPECT_EQ(format_number(-HUGE_VAL), "-INF");
    for (const char* text : {"NAN", "INF", "-INF"}) EXPECT_FALSE(parse_number(text)) << text;
}

TEST(NumberText, GeneralFormWithFewerDigits) {
    // The digit count also sets where plain notation ends: 123456 has six integer digits and room
    // for five, so it turns to an exponent, while 12345 just fits.
    EXPECT_EQ(format_significant(123456, 5), "1.2346E5");
    EXPECT_EQ(format_significant(12345, 5), "12345");
    EXPECT_EQ(format_significant(2.00000001, 5), "2");
    EXPECT_EQ(format_significant(1.23456, 4), "1.235");
    EXPECT_EQ(format_significant(0.1 + 0.2, 17), "0.30000000000000004");
    EXPECT_EQ(format_significant(0.5, 0), "0.5"); // at least one digit
}

TEST(NumberText, PrintfForms) {
    EXPECT_EQ(format_g(1.23456, 3), "1.23");
    EXPECT_EQ(format_g(1.23456, 5), "1.2346");
    EXPECT_EQ(format_g(0.0000123, 3), "1.23e-05");
    EXPECT_EQ(format_g(0.0001, 3), "0.0001");
    // As with printf's %g, the exponent form starts when the decimal exponent reaches the
    // precision: 1234 has exponent 3 at precision 3, whereas 100 has exponent 2 and stays plain.
    // The exponent has a sign and at least two digits, unlike the E form above.
    EXPECT_EQ(format_g(1234, 3), "1.23e+03");
    EXPECT_EQ(format_g(100, 3), "100");
    EXPECT_EQ(format_g(9.8, 4), "9.8");
    EXPECT_EQ(format_g(6.672e-11, 4), "6.672e-11");
    EXPECT_EQ(format_g(2.5, 0), "3"); // precision 0 counts as 1; a 5 rounds up
    EXPECT_EQ(format_decimals(1.23456, 2), "1.23");
    EXPECT_EQ(format_decimals(2, 3), "2.000");
    // The sign survives rounding to zero here, while format_number writes negative zero as a bare
    // 0.
    EXPECT_EQ(format_decimals(-0.001, 2), "-0.00");
    EXPECT_EQ(format_decimals(1e20, 1), "100000000000000000000.0");
    // The largest double has 309 digits before the point; the point and 30 decimals add 31. A
    // fixed buffer sized for ordinary values would not hold this.
    EXPECT_EQ(format_decimals(std::numeric_limits<double>::max(), 30).size(), 309u + 31u);
}

// The sign of the precision picks the form: positive counts significant digits, negative counts
// decimals, and 0 means the 15-digit form. So 3 and -2 both give 1.23 for 1.23456, the first as
// three digits, the second as two decimals.
TEST(NumberText, OutputPrecision) {
    EXPECT_EQ(format_with_precision(1.23456, 3), "1.23");
    EXPECT_EQ(format_with_precision(1.23456, -2), "1.23");
    EXPECT_EQ(format_with_precision(1.23456, 5), "1.2346");
    EXPECT_EQ(format_with_precision(1.5, -1), "1.5");
    EXPECT_EQ(format_with_precision(1.0 / 3.0, -12), "0.3333333333"); // at most 10 decimals
    EXPECT_EQ(format_with_precision(1.0 / 3.0, 0), "0.333333333333333");
    // The smallest int has no positive counterpart, so plainly negating it would overflow. It must
    // end at the cap of 10 decimals like other large negative precisions.
    EXPECT_EQ(format_with_precision(0.5, std::numeric_limits<int>::min()), "0.5000000000");
}

TEST(NumberText, Integers) {
    EXPECT_EQ(format_integer(0), "0");
    EXPECT_EQ(format_integer(-42), "-42");
    EXPECT_EQ(format_integer(std::numeric_limits<long long>::min()), "-9223372036854775808");
    // Accepted are blanks around the number, one optional sign and decimal digits within the range
    // of int. One step past the top, 2147483648, is refused, not wrapped or clamped.
    EXPECT_EQ(parse_integer("42"), 42);
    EXPECT_EQ(parse_integer(" -7 "), -7);
    EXPECT_EQ(parse_integer("+7"), 7);
    EXPECT_EQ(parse_integer("2147483647"), 2147483647);
    EXPECT_EQ(parse_integer("-2147483648"), std::numeric_limits<int>::min());
    for (const char* text : {"", " ", "-", "+", "2147483648", "1.0", "1e3", "0x10", "1 2", "--1", "+-1", "7a"})
        EXPECT_FALSE(parse_integer(text)) << '"' << text << '"';
}

// Too small and too large are treated differently: 1e-400 reads as zero, but 2e308 is refused,
// since it would become infinity. A zero mantissa stays zero however large its exponent.
TEST(NumberText, StrictParsing) {
    const struct {
        const char* text;
        double value;
    } good[] = {
        {"0.5", 0.5},
        {"12", 12},
        {"-3.25", -3.25},
        {"1.5E-7", 1.5e-7},
        {"2E20", 2e20},
        {"1.5e-3", 1.5e-3},
        {"+4", 4},
        {".5", 0.5},
        {"5.", 5},
        {"  7  ", 7},
        {"\t8", 8},
        {"1e+3", 1000},
        {"007", 7},
        {"-0", -0.0},
        {"1e-400", 0},
        {"0e999999999999", 0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const auto& c : good) {
        const auto value = parse_number(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
    // Negative and positive zero compare equal, so the table cannot tell them apart and the sign
    // bit is checked on its own.
    EXPECT_TRUE(std::signbit(*parse_number("-0")));
    EXPECT_TRUE(std::signbit(*parse_number("-1e-400")));

    // The refused texts include a decimal comma, hexadecimal, names of non-finite values, a D
    // exponent and digits of another script, so the result does not hang on local number habits.
    for (const char* text : {"", " ", "1,5", "1 5", "- 1", "0x10", "nan", "inf", "-inf", "infinity", "1e", "1e+", "e5",
                             ".", "-.", "1.2.3", "1e5.5", "2e308", "-1e400", "1.8e308", "12abc", "++1", "1d", "١٢",
                             // the 15-digit text of the largest double lies above it
                             "1.79769313486232E308"})
        EXPECT_FALSE(parse_number(text)) << '"' << text << '"';
}

TEST(NumberText, EveryFormReadsBack) {
    // The large value has 14 digits and lies under the largest double, because the 15-digit text
    // of the maximum itself cannot be read back.
    const double values[] = {0.5,
                             -3.25,
                             1.5e-7,
                             2e20,
                             1.0 / 3.0,
                             0.0001,
                             1e-5,
                             999999999999999.0,
                             6.672e-11,
                             -123.456e-30,
                             1.7976931348623e308,
                             1e-300};
    for (double v : values) {
        ASSERT_TRUE(parse_number(format_number(v))) << v;
        const double fifteen = *parse_number(format_number(v));
        // Fifteen digits may lose the last bits of the double, but only once: writing the value
        // that was read gives the same text again, so repeated saving does not drift.
        EXPECT_EQ(format_number(fifteen), format_number(v)) << v;
        EXPECT_NEAR(fifteen, v, std::fabs(v) * 1e-14) << v;
        // Seventeen significant digits identify a double exactly, hence equality here and a
        // tolerance for the shorter forms.
        EXPECT_EQ(*parse_number(format_significant(v, 17)), v) << v;
        EXPECT_EQ(*parse_number(format_g(v, 17)), v) << v;
        EXPECT_NEAR(*parse_number(format_decimals(v, 3)), v, 0.0005) << v;
    }
    EXPECT_EQ(*parse_number(format_integer(-123456789)), -123456789.0);
}

// A value shown with fewer digits is rounded from the 15 digits the lab writes it with everywhere else:
// the double nearest 15 / 16 computed through a solve, 0.93749999999999989, reads 0.9375 in the variable
// table and must not read 0.937 in a note beside it. A 5 rounds up, as pupils round.
TEST(NumberText, ShownValuesRoundTheValueAsTheLabWritesIt) {
    // The next double below 0.9375 is 0.93749999999999989. Cut straight to three digits it would
    // give 0.937; taken at 15 digits first it is 0.9375, and the 5 then rounds up to 0.938.
    const double just_below = std::nextafter(0.9375, 0.0);
    ASSERT_EQ(format_number(just_below), "0.9375");
    struct Case {
        double value;
        int digits;
        const char* g;
        const char* decimals;
    };
    // The same count means significant digits for format_g and decimals for format_decimals, so
    // 0.06 with 1 gives 0.06 and 0.1. For 99950 at three digits, rounding carries to 100000, whose
    // exponent 5 forces 1e+05.
    for (const Case& c : {Case{just_below, 3, "0.938", "0.938"}, Case{-just_below, 3, "-0.938", "-0.938"},
                          Case{2.675, 3, "2.68", "2.675"}, Case{0.125, 2, "0.13", "0.13"},
                          Case{0.135, 2, "0.14", "0.14"}, Case{9.9996, 4, "10", "9.9996"},
                          Case{99950.0, 3, "1e+05", "99950.000"}, Case{0.00049999999999999, 1, "0.0005", "0.0"},
                          Case{0.0006, 1, "0.0006", "0.0"}, Case{0.06, 1, "0.06", "0.1"}}) {
        EXPECT_EQ(format_g(c.value, c.digits), c.g) << c.value;
        EXPECT_EQ(format_decimals(c.value, c.digits), c.decimals) << c.value;
    }
    EXPECT_EQ(format_significant(just_below, 3), "0.938");
    EXPECT_EQ(format_with_precision(just_below, 3), "0.938");
    EXPECT_EQ(format_decimals(0.0005, 3), "0.001");
    EXPECT_EQ(format_decimals(0.0015, 3), "0.002");
    EXPECT_EQ(format_decimals(-0.0004, 3), "-0.000");
}

} // namespace
} // namespace base
