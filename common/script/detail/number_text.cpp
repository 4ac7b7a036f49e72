/*
 * Converts between doubles and the decimal texts that hold values, through charconv, so the locale
 * plays no part. Formatting takes the rounded digits from to_chars and lays them out itself;
 * parsing checks the grammar by hand first and then lets from_chars compute the value. The two
 * functions share no state.
 */
#include "common/script/detail/number_text.h"

#include <charconv>
#include <cmath>

namespace script::detail {

std::string format_number(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    // Scientific with 15 significant digits gives the rounded digits and the decimal exponent.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e_at = text.find('e');
    const bool negative = text.front() == '-';
    // Only the digits before the e are kept, without sign and point, and trailing zeros go: 1500
    // arrives as 1.50000000000000e+03 and leaves 15 with exponent 3.
    std::string digits;
    for (char c : text.substr(0, e_at))
        if (c >= '0' && c <= '9') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    const std::string_view exponent_text = text.substr(e_at + 1);
    // from_chars refuses a leading plus, so it is stepped over: e+03 gives 3, e-07 gives -7.
    std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                    exponent_text.data() + exponent_text.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) out += '.' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // The number of digits before the point. 1500 pads 15 to four places, while 1234.5 with
        // exponent 3 splits 12345 after the fourth digit.
        const auto whole = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + '.' + digits.substr(whole);
        }
    }
    return out;
}

std::optional<double> parse_number(std::string_view text) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = 0;
    // Power of ten of the first significant digit, for telling overflow from underflow.
    long order = 0;
    bool significant = false, after_point = false;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '.' && !after_point) {
            after_point = true;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (!significant && c != '0') significant = true;
            // Order ends as the number of digits before the point, or minus the zeros right after
            // it: 120 gives 3, 0.001 gives -2.
            if (significant && !after_point) ++order;
            if (!significant && after_point) --order;
        } else {
            break;
        }
        ++at;
    }
    // Catches empty text, a lone sign and a lone point; past here text[0] exists.
    if (digits == 0) return std::nullopt;
    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool exponent_negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponent_at = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Growth stops at six digits, so a long exponent cannot overflow, yet it stays far
            // beyond the range of a double.
            if (exponent < 100000) exponent = exponent * 10 + (text[at] - '0');
            ++at;
        }
        if (at == exponent_at) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    if (at != text.size()) return std::nullopt;

    // from_chars takes no leading "+"; the grammar checked above is a subset of its own.
    double value = 0;
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    // from_chars reports both extremes alike, so order plus exponent tells them apart: 1e-400
    // gives 1 - 400 = -399 and becomes zero, 1e400 gives 401 and fails.
    if (result.ec == std::errc::result_out_of_range) {
        // A tiny value is zero, as the hardware would round it; only overflow fails.
        if (!significant || order + exponent <= 0) return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace script::detail
