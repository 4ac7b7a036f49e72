#pragma once
// Small text helpers of the program language. Texts are UTF-8; limits count the bytes the same text
// takes in the Chinese code page, where every non-ASCII character counts 2.
#include <string>
#include <string_view>

namespace script {

/// Bytes of `text` in the Chinese code page: ASCII 1, any other character 2.
int code_page_length(std::string_view text);

/// `text` without its ASCII blanks (0x20); tabs and other white space stay.
std::string remove_blanks(std::string_view text);

/// `text` without leading and trailing white space (blanks, tabs, line ends).
std::string_view trim(std::string_view text);

/// True when `text` ends with `suffix`, ASCII letters compared without regard to case.
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);
/// True when `text` begins with `prefix`, ASCII letters compared without regard to case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);

/// The longest prefix of `text` that fits `limit` code-page bytes, cut between characters.
std::string_view cut_to_code_page_length(std::string_view text, int limit);

} // namespace script
