#pragma once
// The live values in a note's lines: "{name}" shows the value of the variable `name`.
#include "common/script/variable_table.h"

#include <string>
#include <string_view>

namespace circuit {

/// A variable's value as a note shows it: the number rounded to three decimals and written in
/// the shortest general form (2.0 gives "2", 1.23456 "1.235", 0.0004 "0"). A value text that is
/// no number is shown as it stands, cut to 51 code-page bytes.
std::string note_value_text(std::string_view value_text);

/// A number with `n` significant digits for n > 0 (the gcvt form: fixed while it fits, else
/// with an exponent, no trailing zeros), with −n decimals for n from 0 down to −9, and with 10
/// decimals below that.
std::string effect_number(int n, double x);

struct NoteLine {
    std::string text;
    /// At least one reference named a variable, so the run loop keeps the note up to date.
    bool live = false;
};

/// A note line with every "{name}" of a variable replaced by its value. A "{" without a later "}"
/// stays as text; one reference to a name that is no variable (an empty one too) leaves the whole
/// line as typed. The result holds at most 999 code-page bytes.
NoteLine expand_note_line(std::string_view line, const script::VariableTable& variables);

} // namespace circuit
