#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mechanics::formula {

/// Why a formula text was refused. `message` is the text shown to a user who asked for messages; it is
/// empty for the refusals that stay silent (a text too long, an element count that is not a small number).
struct FormulaFault {
    std::string message;
};

/// The largest element count of a brace system, case row, matrix or determinant (rows and columns each).
inline constexpr int max_element_count = 64;

// The checks of a blank-free formula text, each answering its first fault. Positions in the messages are
// 1-based byte positions in the file code page.
std::optional<FormulaFault> check_length(std::string_view text);
std::optional<FormulaFault> check_brackets(std::string_view text);
std::optional<FormulaFault> check_names(std::string_view text);
std::optional<FormulaFault> check_commas(std::string_view text);
std::optional<FormulaFault> check_after_brackets(std::string_view text);
/// The element counts of `lak`, `con`, `matrix` and `range`: whole numbers from 0 to `max_element_count`.
std::optional<FormulaFault> check_special_forms(std::string_view text);

/// All checks in their order, stopping at the first fault; `text` is taken without its blanks.
std::optional<FormulaFault> check_formula(std::string_view text);

} // namespace mechanics::formula
