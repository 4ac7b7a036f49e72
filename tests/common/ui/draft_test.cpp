#include "common/ui/form_frame/draft.h"

#include <gtest/gtest.h>

namespace {

TEST(Draft, NumberTextFollowsTheDialogRule) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1", 1.0},
        {" -5 ", -5.0},
        {"+2.5", 2.5},
        {"1e-10", 1e-10},
        {"1E3", 1000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-0", -0.0},
        {"1e-400", 0.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"1e400", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::parse_form_number(c.text), c.value);
    }
}

TEST(Draft, TypedAccessRefusesMissingAndMismatchedFields) {
    ui::Draft draft;
    draft.set_text("x", "1.5");
    draft.set_flag("enabled", true);
    EXPECT_EQ(draft.number("x"), 1.5);
    EXPECT_TRUE(draft.flag("enabled"));
    EXPECT_THROW((void)draft.text("y"), std::logic_error);
    EXPECT_THROW((void)draft.index("enabled"), std::logic_error);
}

} // namespace
