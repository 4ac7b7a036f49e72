#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mechanics::formula {

/// Formula texts are UTF-8; the language is scanned by character, so the engine works on code points.
using Chars = std::u32string;
using CharsView = std::u32string_view;

/// A formula, its prefix form and every working copy are limited to this many bytes of the file code page.
inline constexpr int max_formula_bytes = 1023;

/// Code points of `utf8`; a byte that is not valid UTF-8 becomes U+FFFD.
Chars decode(std::string_view utf8);
std::string encode(CharsView chars);

/// Bytes a character takes in the file code page: 1 for ASCII, 2 for a Chinese character or symbol,
/// 4 for what lies beyond the basic plane. Positions in messages and the length limit count these.
int byte_width(char32_t c);
int byte_length(CharsView chars);
int byte_length(std::string_view utf8);

/// The 94 symbols of the punctuation row that leads with the byte 0xA1 in the code page (× · ± ≠ ∞ → …);
/// the language treats every one of them as a separator of names.
bool is_punctuation_row_symbol(char32_t c);

/// Whether `c` is one of the characters of `set`.
inline bool one_of(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

inline bool is_opening(char32_t c) { return c == U'(' || c == U'[' || c == U'{'; }
inline bool is_closing(char32_t c) { return c == U')' || c == U']' || c == U'}'; }
inline char32_t ascii_lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }
Chars ascii_lower(CharsView text);
std::string ascii_lower(std::string_view text);

/// The text without its ASCII blanks; other white space and the full-width blank stay.
std::string remove_blanks(std::string_view text);

/// The value of a leaf written as a decimal number ("2", "0.5", ".5", "3.", "1e5"); nothing for any other text.
std::optional<double> parse_number(std::string_view text);

/// Decimal text of a position or count, as messages write it.
std::string decimal(int value);

} // namespace mechanics::formula
