#include "common/base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace base {
namespace {

// Room for any double in fixed notation with 30 decimals: 309 integer digits, sign, point.
constexpr int text_room = 360;

std::string non_finite_text(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

/// The value rounded to `digits` significant digits, as a digit string without trailing zeros and the
/// exponent x of the first digit (value = d.ddd x 10^x).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal round_to_digits(double magnitude, int digits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e))
        if (c != '.') decimal.digits += c;
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    const std::string_view exponent = text.substr(e + 1);
    std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0), exponent.data() + exponent.size(),
                    decimal.exponent);
    return decimal;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string format_significant(double value, int digits) {
    if (!std::isfinite(value)) return non_finite_text(value);
    if (value == 0) return "0";
    digits = std::clamp(digits, 1, 17);
    const Decimal decimal = round_to_digits(std::fabs(value), digits);
    const std::string& d = decimal.digits;
    const int x = decimal.exponent;

    std::string text = value < 0 ? "-" : "";
    if (x >= -4 && x < digits) {
        if (x >= 0) {
            const auto whole = static_cast<std::size_t>(x) + 1;
            text += d.substr(0, whole);
            if (d.size() < whole) text.append(whole - d.size(), '0');
            if (d.size() > whole) text += "." + d.substr(whole);
        } else {
            text += "0.";
            text.append(static_cast<std::size_t>(-x - 1), '0');
            text += d;
        }
    } else {
        text += d[0];
        if (d.size() > 1) text += "." + d.substr(1);
        text += 'E';
        text += std::to_string(x);
    }
    return text;
}

std::string format_number(double value) { return format_significant(value, 15); }

std::string format_g(double value, int precision) {
    char buffer[text_room];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, std::clamp(precision, 1, 40));
    return {buffer, result.ptr};
}

std::string format_decimals(double value, int decimals) {
    char buffer[text_room];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::clamp(decimals, 0, 30));
    return {buffer, result.ptr};
}

std::string format_with_precision(double value, int output_precision) {
    if (output_precision > 0) return format_g(value, output_precision);
    if (output_precision < 0) return format_decimals(value, output_precision <= -10 ? 10 : -output_precision);
    return format_number(value);
}

std::string format_integer(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::optional<double> parse_number(std::string_view text) {
    text = trim_blanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Check the whole form first: from_chars alone would take "inf", "nan" and stop early at "1,5".
    std::size_t i = 0;
    int whole_digits = 0;
    int fraction_digits = 0;
    int first_significant = -1; // power of ten of the first non-zero digit
    while (i < text.size() && is_digit(text[i])) {
        if (first_significant < 0 && text[i] != '0') first_significant = whole_digits;
        ++whole_digits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) {
            if (first_significant < 0 && text[i] != '0') first_significant = whole_digits + fraction_digits;
            ++fraction_digits;
            ++i;
        }
    }
    if (whole_digits + fraction_digits == 0) return std::nullopt;
    const std::size_t mantissa_end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent_digits = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        if (i == exponent_digits) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small: tell them apart by the decimal magnitude of the first digit.
        if (first_significant < 0) return negative ? -0.0 : 0.0;
        long long exponent = 0;
        if (mantissa_end < text.size()) {
            std::string_view e = text.substr(mantissa_end + 1);
            const bool minus = e[0] == '-';
            if (e[0] == '+' || e[0] == '-') e.remove_prefix(1);
            for (char c : e) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
            if (minus) exponent = -exponent;
        }
        if (whole_digits - 1 - first_significant + exponent >= 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> parse_integer(std::string_view text) {
    text = trim_blanks(text);
    const std::size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.size() == sign) return std::nullopt;
    for (std::size_t i = sign; i < text.size(); ++i)
        if (!is_digit(text[i])) return std::nullopt;
    if (text[0] == '+') text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace base
