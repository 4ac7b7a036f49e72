#include "common/base/number_text.h"

#include <algorithm>
#include <array>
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

/// A decimal: significant digits without trailing zeros and the exponent x of the first digit
/// (value = d.ddd x 10^x); zero is the single digit 0. Kept off the heap, since the binding shows values
/// every frame.
struct Decimal {
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;

    [[nodiscard]] std::string_view text() const { return {digits.data(), static_cast<std::size_t>(count)}; }
    void drop_trailing_zeros() {
        while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;
    }
};

/// The magnitude rounded to `digits` (1 to 17) significant digits, exactly as C's conversions round its
/// binary value.
Decimal round_to_digits(double magnitude, int digits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e))
        if (c != '.') decimal.digits[static_cast<std::size_t>(decimal.count++)] = c;
    decimal.drop_trailing_zeros();
    const std::string_view exponent = text.substr(e + 1);
    std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0), exponent.data() + exponent.size(),
                    decimal.exponent);
    return decimal;
}

/// `decimal` (at most 15 digits) rounded half up to `keep` significant digits, as pupils round; `keep`
/// may be 0 or less when the rounding place lies above the first digit.
Decimal round_decimal(Decimal decimal, int keep) {
    auto& d = decimal.digits;
    if (keep < 0) return Decimal{{'0'}, 1, 0};
    if (keep == 0) {
        std::copy_backward(d.begin(), d.begin() + decimal.count, d.begin() + decimal.count + 1);
        d[0] = '0';
        ++decimal.count;
        ++decimal.exponent;
        keep = 1;
    }
    if (decimal.count > keep) {
        const auto kept = static_cast<std::size_t>(keep);
        const bool up = d[kept] >= '5';
        decimal.count = keep;
        std::size_t i = kept;
        while (up && i > 0 && d[i - 1] == '9') d[--i] = '0';
        if (up && i > 0) ++d[i - 1];
        if (up && i == 0) { // 9.99 became 10.0
            std::copy_backward(d.begin(), d.begin() + decimal.count, d.begin() + decimal.count + 1);
            d[0] = '1';
            ++decimal.count;
            ++decimal.exponent;
        }
    }
    if (d[0] == '0' && decimal.count > 1) { // the place added above the first digit stayed empty
        std::copy(d.begin() + 1, d.begin() + decimal.count, d.begin());
        --decimal.count;
        --decimal.exponent;
    }
    decimal.drop_trailing_zeros();
    if (decimal.text() == "0") decimal.exponent = 0;
    return decimal;
}

/// The magnitude as the labs show it with `digits` significant digits. Below the 15 digits of the value
/// text, the rounding starts from those 15 digits and a 5 rounds up, so that a value the lab writes as
/// 0.9375 everywhere else, though its double is 0.93749999999999989, is shown as 0.938, not 0.937.
Decimal shown_digits(double magnitude, int digits) {
    if (digits >= 15) return round_to_digits(magnitude, digits);
    return round_decimal(round_to_digits(magnitude, 15), digits);
}

/// Characters appended to a caller's room, which the caller has made large enough.
struct TextOut {
    char* end;
    void put(char c) { *end++ = c; }
    void put(std::string_view text) { end = std::copy(text.begin(), text.end(), end); }
};

/// The decimal in fixed notation: every digit from the first whole one down to 10^-`decimals`.
void put_fixed(TextOut& out, const Decimal& decimal, int decimals) {
    for (int place = std::max(decimal.exponent, 0); place >= -decimals; --place) {
        const int index = decimal.exponent - place;
        out.put(index >= 0 && index < decimal.count ? decimal.digits[static_cast<std::size_t>(index)] : '0');
        if (place == 0 && decimals > 0) out.put('.');
    }
}

/// The decimal's digits after the first, as a fraction: ".ddd", or nothing for a single digit.
void put_mantissa(TextOut& out, const Decimal& decimal) {
    out.put(decimal.digits[0]);
    if (decimal.count > 1) {
        out.put('.');
        out.put(decimal.text().substr(1));
    }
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
    const Decimal decimal = shown_digits(std::fabs(value), digits);
    const int x = decimal.exponent;
    char room[48];
    TextOut out{room};
    if (value < 0) out.put('-');
    if (x >= -4 && x < digits) {
        put_fixed(out, decimal, std::max(decimal.count - 1 - x, 0));
    } else {
        put_mantissa(out, decimal);
        out.put('E');
        out.end = std::to_chars(out.end, room + sizeof room, x).ptr;
    }
    return {room, out.end};
}

std::string format_number(double value) { return format_significant(value, 15); }

std::string_view format_g(double value, int precision, ShortNumberText& room) {
    precision = std::clamp(precision, 1, 40);
    if (precision >= 15 || !std::isfinite(value) || value == 0) {
        const auto result =
            std::to_chars(room.data(), room.data() + room.size(), value, std::chars_format::general, precision);
        return {room.data(), static_cast<std::size_t>(result.ptr - room.data())};
    }
    const Decimal decimal = shown_digits(std::fabs(value), precision);
    const int x = decimal.exponent;
    TextOut out{room.data()};
    if (value < 0) out.put('-');
    if (x < -4 || x >= precision) {
        put_mantissa(out, decimal);
        out.put(x < 0 ? "e-" : "e+");
        if (std::abs(x) < 10) out.put('0');
        out.end = std::to_chars(out.end, room.data() + room.size(), std::abs(x)).ptr;
    } else {
        put_fixed(out, decimal, std::max(decimal.count - 1 - x, 0));
    }
    return {room.data(), static_cast<std::size_t>(out.end - room.data())};
}

std::string format_g(double value, int precision) {
    ShortNumberText room;
    return std::string(format_g(value, precision, room));
}

std::string format_decimals(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 30);
    char room[text_room];
    const Decimal digits15 = std::isfinite(value) && value != 0 ? round_to_digits(std::fabs(value), 15) : Decimal{};
    const int keep = digits15.exponent + 1 + decimals;
    if (!std::isfinite(value) || value == 0 || keep >= 15) {
        const auto result = std::to_chars(room, room + sizeof room, value, std::chars_format::fixed, decimals);
        return {room, result.ptr};
    }
    TextOut out{room};
    if (value < 0) out.put('-');
    put_fixed(out, round_decimal(digits15, keep), decimals);
    return {room, out.end};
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
