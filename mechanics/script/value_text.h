#pragma once
// Value texts written and read by the binding every frame, without touching the heap.
#include "common/script/variable_table.h"

#include <array>
#include <optional>
#include <string_view>

namespace mechanics {

/// Room for any value text: sign, 15 digits, point, "E-308".
using ValueTextBuffer = std::array<char, 32>;

/// The 15-digit value text of `value`, exactly as `base::format_number` writes it, in `buffer`.
std::string_view format_value_text(double value, ValueTextBuffer& buffer);

/// `precision` significant digits, exactly as `base::format_g` writes them.
std::string_view format_g_text(double value, int precision, ValueTextBuffer& buffer);

/// Variable `index` takes `text` as its value. A value that already reads so is left alone, so
/// the properties that did not move cost no write at all.
void store_value(script::VariableTable& variables, int index, std::string_view text);

/// The number a value text holds; nothing for a text that is no number.
std::optional<double> read_number(std::string_view text);
/// The integer a value text holds (enable, visible, the `type` suffixes); nothing for a text that
/// is no integer.
std::optional<int> read_integer(std::string_view text);

} // namespace mechanics
