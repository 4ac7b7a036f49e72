#pragma once
#include <cstddef>
#include <string>
#include <string_view>

/// Scanning UTF-8 texts by character. A byte that does not begin a well-formed sequence (a stray
/// continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a sequence cut short) is one
/// character of its own, read as U+FFFD, so a scan always moves forward and never splits a good character.
namespace base {

inline constexpr char32_t replacement_character = 0xFFFD;

struct Utf8Char {
    char32_t code = 0;
    std::size_t size = 0; // bytes taken from the text; 0 only at its end
};

/// The character that begins at byte `pos`; {0, 0} at or past the end.
Utf8Char decode_utf8_char(std::string_view text, std::size_t pos);

/// The byte position just after the character that begins at `pos` (the end of the text at most).
inline std::size_t next_char(std::string_view text, std::size_t pos) {
    const std::size_t size = decode_utf8_char(text, pos).size;
    return size == 0 ? text.size() : pos + size;
}

/// Number of characters in the text.
std::size_t char_count(std::string_view text);

/// Whether the text is well-formed UTF-8 throughout.
bool is_valid_utf8(std::string_view text);

/// The code points of the text, one per character as `decode_utf8_char` reads them.
std::u32string to_code_points(std::string_view text);

/// UTF-8 of a code point; a surrogate or a value above U+10FFFF gives U+FFFD.
void append_utf8(std::string& out, char32_t code);

} // namespace base
