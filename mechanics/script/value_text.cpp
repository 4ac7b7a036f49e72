/*
 * Formats doubles into a buffer the caller supplies and reads value texts through the common
 * parsers. The returned views point into that buffer, so they hold only until it is reused or
 * destroyed. Storing compares the text first and touches the variable only on a difference.
 */
#include "mechanics/script/value_text.h"

#include "common/base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace mechanics {

namespace {

constexpr int value_digits = 15;

std::string_view view(const ValueTextBuffer& buffer, const char* end) {
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

} // namespace

std::string_view format_value_text(double value, ValueTextBuffer& buffer) {
    char* out = buffer.data();
    const auto put = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
    if (std::isnan(value)) {
        put("NAN");
        return view(buffer, out);
    }
    if (std::isinf(value)) {
        put(value < 0 ? "-INF" : "INF");
        return view(buffer, out);
    }
    // Negative zero compares equal to 0 too, so it loses its sign here.
    if (value == 0) {
        put("0");
        return view(buffer, out);
    }

    // d.dddddddddddddde±x: the first digit, 14 more, and the exponent of the first digit.
    char scientific[32];
    // The precision counts digits after the point, so 14 gives 15 significant digits. The sign is
    // taken off here and put back in front of the finished digits.
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                       std::chars_format::scientific, value_digits - 1);
    const char* e = std::find(scientific, written.ptr, 'e');
    char digits[value_digits];
    int count = 0;
    for (const char* p = scientific; p != e; ++p)
        if (*p != '.') digits[count++] = *p;
    while (count > 1 && digits[count - 1] == '0') --count;
    int exponent = 0;
    // from_chars accepts no leading plus, so "e+03" is read from after its sign, while "e-05"
    // keeps its minus.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), written.ptr, exponent);

    if (value < 0) *out++ = '-';
    const std::string_view d(digits, static_cast<std::size_t>(count));
    if (exponent >= -4 && exponent < value_digits) {
        // 1500 has digits "15" and exponent 3, so `whole` is 4 and two zeros follow; 12.5 has
        // "125" and exponent 1, so the point comes after two digits.
        if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            put(d.substr(0, whole));
            if (d.size() < whole) out = std::fill_n(out, whole - d.size(), '0');
            if (d.size() > whole) {
                *out++ = '.';
                put(d.substr(whole));
            }
        } else {
            put("0.");
            // 0.00015 has exponent −4, which puts three zeros between the point and "15".
            out = std::fill_n(out, -exponent - 1, '0');
            put(d);
        }
    } else {
        *out++ = d[0];
        if (d.size() > 1) {
            *out++ = '.';
            put(d.substr(1));
        }
        *out++ = 'E';
        // The exponent gets no plus and no padding: 1E20, 1.5E-7.
        out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;
    }
    return view(buffer, out);
}

std::string_view format_g_text(double value, int precision, ValueTextBuffer& buffer) {
    base::ShortNumberText room;
    // The text is copied out because `room` ends with this function; a precision of 0 or less
    // counts as 1.
    const std::string_view text = base::format_g(value, std::clamp(precision, 1, 20), room);
    const std::size_t length = std::min(text.size(), buffer.size());
    std::copy_n(text.data(), length, buffer.data());
    return {buffer.data(), length};
}

void store_value(script::VariableTable& variables, int index, std::string_view text) {
    if (variables[index].value == text) return;
    variables.set_value(index, text);
}

std::optional<double> read_number(std::string_view text) { return base::parse_number(text); }

std::optional<int> read_integer(std::string_view text) { return base::parse_integer(text); }

} // namespace mechanics
