#pragma once
// Stand-in for the number texts of common/base until they land there; same signatures, so swapping
// is a matter of including "common/base/number_text.h" here and importing its two functions.
#include <optional>
#include <string>
#include <string_view>

namespace script::detail {

/// The 15-digit general form of every computed value text: fixed notation from 0.00001 up to 15
/// digits before the point, else mantissa, "E", and the exponent without "+" or leading zeros.
std::string format_number(double value);

/// Strict decimal text: optional sign, digits with an optional point, optional exponent. No blanks,
/// no comma, no nan or inf; a value that does not fit a double fails.
std::optional<double> parse_number(std::string_view text);

} // namespace script::detail
