#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mechanics::formula {

/// The formula rewritten into nested calls, one infix operator, sign or factorial at a time:
/// '(a+b)×c' becomes 'mul((add(a,b)),c)'. Blanks are removed first. Nothing when the text or its
/// prefix form grows past the length limit.
std::optional<std::string> to_prefix(std::string_view text);

} // namespace mechanics::formula
