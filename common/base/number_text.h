#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, always with "." and never through the locale.
namespace base {

/// The value text of the labs: the general form with 15 significant digits. Fixed notation while the
/// value, rounded to 15 digits and written 0.d1d2... x 10^e, has -3 <= e <= 15 (0.0001 and 10^14 in full);
/// otherwise a mantissa, a capital E, a minus only for negative exponents and no leading zeros in the
/// exponent (1E-5, 2.5E-7, 1E15). Trailing zeros and a trailing point are dropped; zero, also negative
/// zero, is "0". Not-a-number and infinities give "NAN", "INF" and "-INF", which `parse_number` refuses.
std::string format_number(double value);

/// The same general form with `digits` significant digits (1 to 17) instead of 15: 123456 with 5
/// digits is "1.2346E5". Fewer than 15 digits are rounded from the 15-digit value text, a 5 upwards, so
/// a value never reads differently in a short form than its value text says (0.9375 gives 0.938).
std::string format_significant(double value, int digits);

/// C's "%.*g": `precision` significant digits (0 counts as 1), exponent form when the decimal exponent
/// is below -4 or not below the precision, a lower-case e with a sign and at least two exponent digits,
/// trailing zeros removed (0.0000123 with 3 digits is "1.23e-05"), rounded as `format_significant`
/// rounds. Used for shown values (live notes, labels, strobe texts, the time label and the data windows).
std::string format_g(double value, int precision);

/// Room for `format_g` of any value at up to 40 digits.
using ShortNumberText = std::array<char, 64>;
/// `format_g` written into `room`, without touching the heap: the binding shows values every frame.
std::string_view format_g(double value, int precision, ShortNumberText& room);

/// C's "%.*f": `decimals` digits after the point (clamped to 0 .. 30), rounded as `format_significant`
/// rounds while the 15 digits of the value reach the last decimal.
std::string format_decimals(double value, int decimals);

/// A shown value under the experiment's `output_precision`: n > 0 is `format_g` with n significant
/// digits, n < 0 is `format_decimals` with |n| decimals (at most 10), and 0 is the value text.
std::string format_with_precision(double value, int output_precision);

/// Plain decimal integer ("%i"): a minus when negative, no leading zeros, no grouping.
std::string format_integer(long long value);

/// A number text as the labs accept it: blanks (space, tab) around it, then an optional sign, digits
/// with at most one "." and at least one digit, and an optional exponent ("e" or "E", optional sign,
/// digits). Refuses everything else: empty text, blanks inside, "1,5", hexadecimal, "nan", "inf", and
/// values too large for a double. A value too small for a double reads as zero of its sign.
std::optional<double> parse_number(std::string_view text);

/// A decimal integer in the range of a 32-bit int: blanks around it, an optional sign and digits.
std::optional<int> parse_integer(std::string_view text);

} // namespace base
