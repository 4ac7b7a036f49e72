#pragma once
// Small text helpers of the program language.
#include <string>
#include <string_view>

namespace script {

/// `text` without its ASCII blanks (0x20); tabs and other white space stay.
std::string remove_blanks(std::string_view text);

/// `text` without leading and trailing white space (blanks, tabs, line ends).
std::string_view trim(std::string_view text);

/// True when `text` ends with `suffix`, ASCII letters compared without regard to case.
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);
/// True when `text` begins with `prefix`, ASCII letters compared without regard to case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);

} // namespace script
