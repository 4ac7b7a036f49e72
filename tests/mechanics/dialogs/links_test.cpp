/*
 * Checks the dialogs for strings and rods that hang a body from an anchor or join two bodies.
 * Accepting a hanging link moves its body until the distance to the anchor matches the length,
 * whereas a connecting link keeps the length it was made with. The link rows refer to bodies by
 * slot: 0 is the fixture's first ball and 1 its second, so the balls have to be added in that
 * order.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/fields/field_dialogs.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;
using ui::FormMode;

class LinkDialogs : public ::testing::Test {
protected:
    // The numbers are x, y and mass. 球A is exactly 5 from the origin, which keeps the expected
    // positions whole; 球B sits on the origin, where a hanging link has no direction to follow.
    void SetUp() override {
        add_ball(e, "球A", 3, -4, 1);
        add_ball(e, "球B", 0, 0, 3);
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(LinkDialogs, AHangingStringMovesItsBodyOntoTheLength) {
    const int slot = add_row(e, e.fields.hanging_strings, KindCode::hanging_string,
                             mechanics::HangingString{.name = "悬挂细绳1", .length = 5, .body_slot = 0});
    Driver d(mechanics::describe_hanging_string(e, slot, FormMode::create));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("悬挂细绳设置"));
    EXPECT_EQ(qobject_cast<QLabel*>(d.dialog().field("hung"))->text(), QStringLiteral("球A"));
    // Zero is refused along with negative lengths.
    for (const char* length : {"0", "-1"}) {
        d.retype("l", length);
        d.press_ok();
        EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("绳子的长度必须大于零。"));
        EXPECT_TRUE(d.focused("l"));
    }
    d.retype("l", "十");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("十  不是一个有效的实数!"));
    d.retype("l", "10");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    // The body keeps its direction from the anchor at the origin: (3, -4) is 5 away, so a length
    // of 10 doubles it to (6, -8).
    EXPECT_DOUBLE_EQ(e.bodies[0].x0, 6);
    EXPECT_DOUBLE_EQ(e.bodies[0].y0, -8);
    const mechanics::HangingString& s = e.fields.hanging_strings[0];
    EXPECT_EQ(s.in_use, 1);
    EXPECT_EQ(s.reserved_flag, 1);
    // The stored length is slightly shorter than the typed one, 9.9999999 for 10. The tolerance is
    // far below that gap, so storing a plain 10 would fail.
    EXPECT_NEAR(s.length, 10 * 0.99999999, 1e-12);
    EXPECT_EQ(d.dialog().variable_rows()[2], (ui::VariableRow{"细绳长度", "悬挂细绳1.l"}));
}

TEST_F(LinkDialogs, AHangingRodShowsFourDigitsAndABodyAtTheAnchorGoesEast) {
    add_row(e, e.fields.hanging_rods, KindCode::hanging_rod,
            mechanics::HangingRod{.name = "悬挂刚杆1", .length = 1.23456, .in_use = 1, .body_slot = 1});
    {
        Driver d(mechanics::describe_hanging_rod(e, 0, FormMode::edit));
        EXPECT_EQ(d.text("l"), QStringLiteral("1.235"));
        // OK takes the length from the shown text even though nothing was typed, so 1.23456, shown
        // with four significant digits, is stored as 1.235.
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    // 球B lies on the anchor, so there is no direction to scale. It goes along +x to (1.235, 0);
    // dividing by the zero distance would give no usable position.
    EXPECT_DOUBLE_EQ(e.bodies[1].x0, 1.235);
    EXPECT_EQ(e.bodies[1].y0, 0);
    EXPECT_DOUBLE_EQ(e.fields.hanging_rods[0].length, 1.235);
    EXPECT_EQ(e.fields.hanging_rods[0].reserved_flag, 0);

    Driver d(mechanics::describe_hanging_rod(e, 0, FormMode::edit));
    d.retype("l", "0");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("刚杆的长度必须大于零。"));
}

TEST_F(LinkDialogs, AConnectingRodKeepsItsTrueLength) {
    add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"Q", 0, 0, 1});
    // A new object's display entry is the last.
    add_row(e, e.fields.connecting_rods, KindCode::connecting_rod,
            mechanics::ConnectingRod{.name = "连接刚杆1", .body_a = 0, .body_b = 1, .length = 5});
    Driver d(mechanics::describe_connecting_rod(e, 0, FormMode::create));
    EXPECT_EQ(qobject_cast<QLabel*>(d.dialog().field("end_a"))->text(), QStringLiteral("球A"));
    EXPECT_EQ(qobject_cast<QLabel*>(d.dialog().field("end_b"))->text(), QStringLiteral("球B"));
    d.retype("name", "Q");
    d.press_ok();
    ASSERT_EQ(d.prompts.message_texts().size(), 1);
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。"));
    d.retype("name", "杆");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const mechanics::ConnectingRod& rod = e.fields.connecting_rods[0];
    // 5 is also the distance between the balls at (3, -4) and (0, 0).
    EXPECT_EQ(rod.length, 5);
    EXPECT_EQ(rod.in_use, 1);
    // The rows use the accepted name, not the one the rod was made with, and offer no length.
    EXPECT_EQ(d.dialog().variable_rows(),
              (std::vector<ui::VariableRow>{{"有效性", "杆.enable"}, {"可见性", "杆.visible"}}));
}

TEST_F(LinkDialogs, AConnectingStringIsMarkedInUse) {
    add_row(e, e.fields.connecting_strings, KindCode::connecting_string,
            mechanics::ConnectingString{.name = "连接细绳1", .body_a = 0, .body_b = 1, .length = 4});
    Driver d(mechanics::describe_connecting_string(e, 0, FormMode::create));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.fields.connecting_strings[0].in_use, 1);
    EXPECT_EQ(e.fields.connecting_strings[0].reserved_flag, 1);
    // The balls are 5 apart, so a 4 here shows that OK does not recompute the length from their
    // positions.
    EXPECT_EQ(e.fields.connecting_strings[0].length, 4);
}

} // namespace
