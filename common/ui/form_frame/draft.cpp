#include "common/ui/form_frame/draft.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace ui {

namespace {

[[noreturn]] void missing(std::string_view key, const char* what) {
    throw std::logic_error("draft field '" + std::string(key) + "' " + what);
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// The power of ten of the first significant digit of a well-formed number text.
long decimal_magnitude(std::string_view text) {
    long position = 0; // of the first significant digit, counted from the units digit
    long integer_digits = 0;
    bool seen_point = false;
    bool found = false;
    long fraction_zeros = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            seen_point = true;
        } else if (is_digit(c)) {
            if (!seen_point) {
                if (found || c != '0') found = true, ++integer_digits;
            } else if (!found) {
                if (c == '0')
                    ++fraction_zeros;
                else
                    found = true, position = -fraction_zeros - 1;
            }
        }
    }
    if (integer_digits > 0) position = integer_digits - 1;
    long exponent = 0;
    if (i < text.size()) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
        if (negative) exponent = -exponent;
    }
    return position + exponent;
}

} // namespace

const Draft::Value& Draft::value(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) missing(key, "does not exist");
    return found->second;
}

template <typename T>
const T& Draft::get(std::string_view key) const {
    const T* value = std::get_if<T>(&this->value(key));
    if (value == nullptr) missing(key, "holds another kind of value");
    return *value;
}

template const std::string& Draft::get<std::string>(std::string_view) const;
template const bool& Draft::get<bool>(std::string_view) const;
template const int& Draft::get<int>(std::string_view) const;
template const base::Colour& Draft::get<base::Colour>(std::string_view) const;
template const base::FontRecord& Draft::get<base::FontRecord>(std::string_view) const;

std::optional<double> Draft::number(std::string_view key) const { return parse_form_number(text(key)); }

const std::vector<std::string>* Draft::choices(std::string_view key) const {
    const auto found = choices_.find(key);
    return found == choices_.end() ? nullptr : &found->second;
}

// TODO(base): replace with base::parse_number once common/base is on main; the rule is the same.
std::optional<double> parse_form_number(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    const std::string_view body = text.substr(begin, end - begin);

    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < body.size() && is_digit(body[i])) ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && is_digit(body[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < body.size() && is_digit(body[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != body.size()) return std::nullopt;

    // from_chars takes no leading "+".
    const std::string_view digits_text = body.front() == '+' ? body.substr(1) : body;
    double value = 0;
    const auto [last, error] = std::from_chars(digits_text.data(), digits_text.data() + digits_text.size(), value);
    if (last != digits_text.data() + digits_text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small reads as zero of its sign; too large is refused.
        if (decimal_magnitude(digits_text) >= 0) return std::nullopt;
        return digits_text.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

} // namespace ui
