#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/nail_pulley/nail_pulley_dialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;
using ui::FormMode;

class NailPulleyDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"点电荷1", 0, 0, 1});
        e.nails.push_back({.used = 0, .x = 1, .y = 2, .name = "钉子1"});
        e.display_entries.push_back(mechanics::make_display_entry(KindCode::nail, "钉子1"));
        e.pulleys.push_back({.used = 1, .x = 3, .y = 4, .name = "滑轮1"});
        e.display_entries.push_back(mechanics::make_display_entry(KindCode::pulley, "滑轮1"));
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(NailPulleyDialogs, ANewNailKeepsItsDefaultNameAndIsMarkedUsed) {
    Driver d(mechanics::describe_nail(e, 0, FormMode::create));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("钉子设置"));
    d.show_page(QStringLiteral("外观属性"));
    d.retype("x", "1,5");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("1,5  不是一个有效的实数!")});
    EXPECT_EQ(d.current_page(), QStringLiteral("物理属性"));
    EXPECT_TRUE(d.focused("x"));
    d.retype("x", "1.5");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.nails[0].used, 1);
    EXPECT_EQ(e.nails[0].x, 1.5);
    std::vector<std::string> names;
    for (const ui::VariableRow& row : d.dialog().variable_rows()) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"钉子1.x", "钉子1.y", "钉子1.enable", "钉子1.visible"}));
}

TEST_F(NailPulleyDialogs, ACancelledNailStaysFree) {
    Driver d(mechanics::describe_nail(e, 0, FormMode::create));
    d.retype("name", "钉");
    d.dialog().close();
    EXPECT_EQ(e.nails[0].used, 0);
    EXPECT_EQ(e.nails[0].name, "钉子1");
}

TEST_F(NailPulleyDialogs, APulleyMayNotTakeAChargesNameAndStoresItsStyles) {
    Driver d(mechanics::describe_pulley(e, 0, FormMode::edit));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("滑轮设置"));
    d.retype("name", "点电荷1");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。"));
    EXPECT_EQ(e.pulleys[0].name, "滑轮1");
    d.retype("name", "");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("请输入对象的名称。"));
    d.retype("name", "轮");
    d.show_page(QStringLiteral("变量列表"));
    EXPECT_EQ(d.dialog().variable_rows()[0].name, "轮.x");
    d.choose("style1", 2);
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.pulleys[0].name, "轮");
    EXPECT_EQ(e.display_entries[2].name, "轮");
    EXPECT_EQ(e.display_entries[2].styles[0], 2);
}

} // namespace
