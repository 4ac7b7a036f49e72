/*
 * Supplies the text primitives for the formula code: conversion between UTF-8 and code points,
 * lengths, case folding, blank removal and number recognition. Bracket and separator scanning
 * works on code points, while names and leaves are kept as UTF-8.
 */
#include "mechanics/formula/engine/formula_text.h"

#include "common/base/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace mechanics::formula {

namespace {

// The row A1A1..A1FE of the code page, sorted by code point.
constexpr std::array<char32_t, 94> punctuation_row = {
    0x00A4, 0x00A7, 0x00A8, 0x00B0, 0x00B1, 0x00B7, 0x00D7, 0x00F7, 0x02C7, 0x02C9, 0x2014, 0x2016, 0x2018, 0x2019,
    0x201C, 0x201D, 0x2026, 0x2030, 0x2032, 0x2033, 0x203B, 0x2103, 0x2116, 0x2190, 0x2191, 0x2192, 0x2193, 0x2208,
    0x220F, 0x2211, 0x221A, 0x221D, 0x221E, 0x2220, 0x2225, 0x2227, 0x2228, 0x2229, 0x222A, 0x222B, 0x222E, 0x2234,
    0x2235, 0x2236, 0x2237, 0x223D, 0x2248, 0x224C, 0x2260, 0x2261, 0x2264, 0x2265, 0x226E, 0x226F, 0x2299, 0x22A5,
    0x2312, 0x25A0, 0x25A1, 0x25B2, 0x25B3, 0x25C6, 0x25C7, 0x25CB, 0x25CE, 0x25CF, 0x2605, 0x2606, 0x2640, 0x2642,
    0x3000, 0x3001, 0x3002, 0x3003, 0x3005, 0x3008, 0x3009, 0x300A, 0x300B, 0x300C, 0x300D, 0x300E, 0x300F, 0x3010,
    0x3011, 0x3013, 0x3014, 0x3015, 0x3016, 0x3017, 0xFF04, 0xFF5E, 0xFFE0, 0xFFE1};

} // namespace

Chars decode(std::string_view utf8) { return base::to_code_points(utf8); }

std::string encode(CharsView chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) base::append_utf8(out, c);
    return out;
}

// These are not UTF-8 lengths: a Chinese character counts 2 here but takes three bytes in UTF-8.
// Limits compared with `byte_length` are in this measure.
int byte_width(char32_t c) { return c < 0x80 ? 1 : c < 0x10000 ? 2 : 4; }

int byte_length(CharsView chars) {
    int length = 0;
    for (char32_t c : chars) length += byte_width(c);
    return length;
}

int byte_length(std::string_view utf8) { return byte_length(decode(utf8)); }

bool is_punctuation_row_symbol(char32_t c) {
    // Binary search needs the table in ascending order; a symbol added out of place could be
    // missed.
    return std::binary_search(punctuation_row.begin(), punctuation_row.end(), c);
}

Chars ascii_lower(CharsView text) {
    Chars out(text);
    for (char32_t& c : out) c = ascii_lower(c);
    return out;
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    // Working bytewise is sound for UTF-8, as bytes of multibyte characters lie outside A to Z.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string remove_blanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Drops the plain space only; tabs and wide spaces stay.
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

std::optional<double> parse_number(std::string_view text) {
    // The shape is checked by hand because `std::from_chars` alone would also accept "inf", "nan"
    // and a leading minus. "5." and ".5" pass, while ".", "2e" and "-5" do not.
    auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::size_t i = 0;
    int digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digit(i)) return std::nullopt;
        while (digit(i)) ++i;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A well-formed number outside the range of a double, such as 1e999, is refused here.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string decimal(int value) { return std::to_string(value); }

} // namespace mechanics::formula
