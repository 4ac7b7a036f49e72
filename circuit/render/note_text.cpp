/*
 * Replaces the variable references in a note line by formatted values. expand_note_line scans for
 * braces, looks each name up in the variable table and has note_value_text format what it finds,
 * which in turn rounds through effect_number.
 */
#include "circuit/render/note_text.h"

#include "common/base/gb18030.h"
#include "common/base/number_text.h"

namespace circuit {
namespace {

constexpr std::size_t max_line_bytes = 999;
constexpr std::size_t max_value_bytes = 51;

} // namespace

std::string effect_number(int n, double x) {
    if (n > 0) return base::format_g(x, n);
    return base::format_decimals(x, n < -9 ? 10 : -n);
}

std::string note_value_text(std::string_view value_text) {
    const auto value = base::parse_number(value_text);
    if (!value) return std::string(base::gbk_prefix(value_text, max_value_bytes));
    // Rounding goes through text: 2.0 becomes "2.000", is parsed back to 2 and then written as
    // "2".
    const auto rounded = base::parse_number(effect_number(-3, *value));
    return base::format_number(rounded ? *rounded : *value);
}

NoteLine expand_note_line(std::string_view line, const script::VariableTable& variables) {
    NoteLine result{std::string(line), false};
    std::size_t from = 0;
    while (true) {
        const std::size_t open = result.text.find('{', from);
        if (open == std::string::npos) break;
        const std::size_t close = result.text.find('}', open + 1);
        if (close == std::string::npos) {
            // The brace stays as text and the scan moves past it, so the loop still ends.
            from = open + 1;
            continue;
        }
        const int found = variables.find_variable(std::string_view(result.text).substr(open + 1, close - open - 1));
        // The whole line is restored, dropping values already inserted, though `live` keeps what
        // earlier references set.
        if (found < 0) {
            result.text = line;
            break;
        }
        result.live = true;
        const std::string value = note_value_text(variables[found].value);
        // In "I={i} A" with i = 2, three characters from index 2 give way to "2", and scanning
        // resumes at index 3.
        result.text.replace(open, close - open + 1, value);
        // Scanning goes on after the value, so that a value holding braces is shown, not expanded.
        from = open + value.size();
    }
    result.text.resize(base::gbk_prefix(result.text, max_line_bytes).size());
    return result;
}

} // namespace circuit
