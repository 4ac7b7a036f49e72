/*
 * Checks how variable values are formatted for display and how names in braces are replaced inside
 * a text. Both functions take an output precision: positive counts significant digits, negative
 * counts decimals, and zero keeps the stored text. A text naming an unknown variable comes back
 * unchanged as a whole, and a long result is cut at 999 bytes.
 */
#include "common/script/live_text.h"

#include <gtest/gtest.h>

using script::expand_live_text;
using script::format_live_value;

namespace {

// The entry bad holds text that is not a number, to show that such a value is inserted as it
// stands.
script::VariableTable table() {
    script::VariableTable variables;
    for (const auto& [name, value] : {std::pair{"v", "1.23456"}, {"a", "2"}, {"b", "0.0000123"}, {"bad", "x1"}}) {
        script::Variable variable;
        variable.name = name;
        variable.value = value;
        variables.append(variable);
    }
    return variables;
}

} // namespace

TEST(LiveText, FormatsValuesByTheOutputPrecision) {
    // At precision 5, 1.23456 rounds to 1.2346; at -3, 2 gains three decimals. A request for
    // twelve decimals yields ten.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"1.23456", 3, "1.23"},       {"1.23456", -2, "1.23"}, {"1.23456", 5, "1.2346"},
        {"0.0000123", 3, "1.23e-05"}, {"2", 3, "2"},           {"2", -3, "2.000"},
        {"1.5", -12, "1.5000000000"}, {"1e3", 0, "1e3"},       {"x1", 3, "x1"},
    };
    for (const auto& [value, precision, shown] : cases) EXPECT_EQ(format_live_value(value, precision), shown) << value;
}

TEST(LiveText, ReplacesBracedNamesOrLeavesTheWholeText) {
    const auto variables = table();
    // In {a}{nothing} even the known name stays unreplaced. An opening brace without a partner is
    // plain text and does not undo earlier replacements. Spaces inside braces belong to the name.
    const std::pair<const char*, const char*> cases[] = {
        {"v={v}", "v=1.23"}, {"{a}{v}", "21.23"},    {"{a}{nothing}", "{a}{nothing}"},
        {"{}", "{}"},        {"open {a", "open {a"}, {"{a} and {", "2 and {"},
        {"{ a}", "{ a}"},    {"{bad}", "x1"},        {"no markers", "no markers"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(expand_live_text(text, variables, 3), shown) << text;
    EXPECT_EQ(expand_live_text("{a}" + std::string(1200, 'x'), variables, 3), "2" + std::string(998, 'x'));
    std::string chinese = "{a}";
    for (int i = 0; i < 600; ++i) chinese += "中";
    // A Chinese character takes two of the 999 bytes: "2" and 499 of them fit.
    EXPECT_EQ(expand_live_text(chinese, variables, 3).size(), 1u + 3 * 499);
}
