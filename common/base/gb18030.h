#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The files' code page. Texts are UTF-8 inside; experiment files, clipboard payloads of the old labs and
/// everything else stored keep GBK, read and written here as GB18030, its superset. Lengths and positions
/// that count bytes count them in this code page: an ASCII character 1, a Chinese character 2 (a
/// character outside GBK 4).
namespace base {

/// Whether this Qt can convert GB18030 (it does so through ICU).
bool gb18030_available();

/// Ends the program with a clear message when GB18030 is not available; the labs call it first thing,
/// since without it no experiment can be read or written.
void require_gb18030();

/// UTF-8 to GB18030. A byte that is not well-formed UTF-8 is written as U+FFFD.
std::string to_gb18030(std::string_view utf8);

/// GB18030 to UTF-8; a byte sequence that is no character becomes U+FFFD.
std::string from_gb18030(std::string_view bytes);

/// GB18030 to UTF-8, refusing any byte sequence that is no character.
std::optional<std::string> from_gb18030_strict(std::string_view bytes);

/// Bytes that the text takes in the code page.
std::size_t gbk_length(std::string_view utf8);

/// The longest run of whole characters from the start of the text that takes at most `max_bytes`
/// bytes in the code page.
std::string_view gbk_prefix(std::string_view utf8, std::size_t max_bytes);

/// The code-page byte position of the UTF-8 byte position `utf8_pos` (a reported position counts
/// Chinese characters twice).
inline std::size_t gbk_offset(std::string_view utf8, std::size_t utf8_pos) {
    return gbk_length(utf8.substr(0, utf8_pos));
}

} // namespace base
