/*
 * Checks that a draft parses text into a number with a dot as decimal separator and blanks around
 * it allowed, and that reading a missing or differently typed field throws.
 */
#include "common/ui/form_frame/draft.h"

#include <gtest/gtest.h>

namespace {

TEST(Draft, TypedAccessRefusesMissingAndMismatchedFields) {
    ui::Draft draft;
    draft.set_text("x", "1.5");
    draft.set_flag("enabled", true);
    EXPECT_EQ(draft.number("x"), 1.5);
    draft.set_text("y", "1,5");
    EXPECT_EQ(draft.number("y"), std::nullopt);
    draft.set_text("y", " -1e-10 ");
    EXPECT_EQ(draft.number("y"), -1e-10);
    EXPECT_TRUE(draft.flag("enabled"));
    EXPECT_THROW((void)draft.text("z"), std::logic_error);
    EXPECT_THROW((void)draft.index("enabled"), std::logic_error);
}

} // namespace
