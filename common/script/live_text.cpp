/*
 * Fills the variable markers of a note text in one pass from left to right. next_marker finds each
 * marker, the variable table supplies the value text, and format_live_value shapes it before it
 * joins the output.
 */
#include "common/script/live_text.h"

#include "common/base/gb18030.h"
#include "common/base/number_text.h"

namespace script {

namespace {

constexpr std::size_t max_live_text_length = 999;

struct Marker {
    std::size_t open = 0;
    std::size_t close = 0;
    std::string_view name;
};

/// The next "{" from `from` that a "}" follows, with the name up to that first "}".
bool next_marker(std::string_view text, std::size_t from, Marker& marker) {
    const std::size_t open = text.find('{', from);
    if (open == std::string_view::npos) return false;
    const std::size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) return false;
    // For "x={v}" open is 2 and close is 4, so the name is the one character from position 3. The
    // name is a view into the text and copies nothing.
    marker = {open, close, text.substr(open + 1, close - open - 1)};
    return true;
}

} // namespace

std::string format_live_value(std::string_view value_text, int output_precision) {
    if (output_precision == 0) return std::string(value_text);
    const auto value = base::parse_number(value_text);
    if (!value) return std::string(value_text);
    return base::format_with_precision(*value, output_precision);
}

std::string expand_live_text(std::string_view text, const VariableTable& variables, int output_precision) {
    std::string out;
    std::size_t from = 0;
    Marker marker;
    while (next_marker(text, from, marker)) {
        const int found = variables.find_variable(marker.name);
        if (found < 0) return std::string(text);
        out.append(text.substr(from, marker.open - from));
        out += format_live_value(variables[found].value, output_precision);
        // The search goes on in the source text, not in the output, so braces inside an inserted
        // value are never expanded.
        from = marker.close + 1;
    }
    out.append(text.substr(from));
    return std::string(base::gbk_prefix(out, max_live_text_length));
}

} // namespace script
