#pragma once
#include "common/script/variable_table.h"

#include <string>
#include <string_view>

namespace script {

/// A live value as a note shows it, for the experiment's `output_precision` n: n > 0 significant
/// digits, n < 0 that many decimals (at most 10), n = 0 the value text as stored. A value text
/// that is no number is shown as stored.
std::string format_live_value(std::string_view value_text, int output_precision);

/// A mechanics note text with every "{name}" replaced by that variable's formatted value. One
/// name that is no variable leaves the whole text as given; a "{" without a "}" stays. The result
/// holds at most 999 code-page bytes.
std::string expand_live_text(std::string_view text, const VariableTable& variables, int output_precision);

} // namespace script
