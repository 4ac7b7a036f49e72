/*
 * Drives the nail and pulley settings forms through a Driver and compares what they show with what
 * reaches the Experiment. Each test starts from the fixture's charge, nail and pulley, opens a
 * form for slot 0 in create or edit mode, changes fields by key and finishes with OK or by closing
 * the window. The form holds edits apart from the records until an OK is accepted, so a refused or
 * abandoned form has to leave the record as it was.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/nail_pulley/nail_pulley_dialogs.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;
using ui::FormMode;

class NailPulleyDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of these additions matters: the nail's display entry has to land at index 1
        // and the pulley's at index 2, where the rename tests look for them.
        add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"点电荷1", 0, 0, 1});
        // A used value of 0 marks a slot that is not taken yet. An accepted OK in create mode
        // turns it into 1.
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
    // Moves away from the page that holds x, so the refused OK below has to bring that page back
    // before it can focus the field.
    d.show_page(QStringLiteral("外观属性"));
    // A comma is not accepted as a decimal point. The refusal quotes the text as typed and leaves
    // it in the field for correction.
    d.retype("x", "1,5");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("1,5  不是一个有效的实数!")});
    EXPECT_EQ(d.current_page(), QStringLiteral("物理属性"));
    EXPECT_TRUE(d.focused("x"));
    EXPECT_EQ(d.text("name"), QStringLiteral("钉子1"));
    EXPECT_EQ(d.text("y"), QStringLiteral("2"));
    EXPECT_EQ(d.text("x"), QStringLiteral("1,5"));
    EXPECT_EQ(e.nails[0].used, 0);
    d.retype("x", "1.5");
    d.show_page(QStringLiteral("变量列表"));
    // Read before the second OK, while the nail is still unused, so the list has to come from the
    // form and not from a stored set of variables.
    EXPECT_EQ(d.listed_variables(), (QStringList{QStringLiteral("钉子1.x"), QStringLiteral("钉子1.y"),
                                                 QStringLiteral("钉子1.enable"), QStringLiteral("钉子1.visible")}));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.nails[0].used, 1);
    EXPECT_EQ(e.nails[0].x, 1.5);
}

TEST_F(NailPulleyDialogs, AReopenedNailIsRenamedWithItsEntry) {
    e.nails[0].used = 1;
    Driver d(mechanics::describe_nail(e, 0, FormMode::edit));
    EXPECT_EQ(d.text("x"), QStringLiteral("1"));
    d.retype("name", "钉A");
    d.show_page(QStringLiteral("变量列表"));
    // The listed variables follow the name being typed; the record still says 钉子1 at this point.
    EXPECT_EQ(d.listed_variables().front(), QStringLiteral("钉A.x"));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.nails[0].name, "钉A");
    // The existing entry is renamed in place: it stays at index 1, and a search for the old name
    // finds nothing and gives -1.
    EXPECT_EQ(e.display_entries[1].name, "钉A");
    EXPECT_EQ(mechanics::find_display_entry(e.display_entries, "钉子1"), -1);
}

TEST_F(NailPulleyDialogs, TheHelpPageIsAnEmptyTextArea) {
    Driver d(mechanics::describe_pulley(e, 0, FormMode::edit));
    d.show_page(QStringLiteral("帮助信息"));
    const auto* area = qobject_cast<QPlainTextEdit*>(d.dialog().field("help"));
    // The cast yields null for a missing field or another widget class, and the assertion stops
    // the test before the pointer is used.
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->toPlainText().isEmpty());
    EXPECT_TRUE(area->isVisible());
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
    // Names are unique across kinds, so a pulley is refused a name that a point charge holds.
    d.retype("name", "点电荷1");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。"));
    EXPECT_EQ(e.pulleys[0].name, "滑轮1");
    d.retype("name", "");
    d.press_ok();
    // The messages of both refusals pile up in the same list, hence the look at the last one.
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("请输入对象的名称。"));
    d.retype("name", "轮");
    d.show_page(QStringLiteral("变量列表"));
    EXPECT_EQ(d.listed_variables().front(), QStringLiteral("轮.x"));
    d.choose("style1", 2);
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.pulleys[0].name, "轮");
    EXPECT_EQ(e.display_entries[2].name, "轮");
    // The choice made under "style1" ends up in element 0 of the display entry's styles, not in
    // the pulley record.
    EXPECT_EQ(e.display_entries[2].styles[0], 2);
}

/// OK without an edit keeps a position that its fifteen shown digits do not give back.
TEST_F(NailPulleyDialogs, OkWithoutAnEditKeepsThePositionExactly) {
    // In binary, 0.1 + 0.2 is 0.30000000000000004, which fifteen digits show as 0.3. Reading that
    // text back would store a different double, so an unedited field must not be parsed into the
    // record.
    e.nails[0] = {.used = 1, .x = 0.1 + 0.2, .y = 0.0005 * 0.7, .name = "钉子1"};
    e.pulleys[0].x = 0.1 + 0.2;
    // Whole records are copied before either dialog runs, so the comparison at the end covers the
    // name and the used mark as well as the position.
    const mechanics::Nail nail = e.nails[0];
    const mechanics::Pulley pulley = e.pulleys[0];
    for (const bool is_nail : {true, false}) {
        Driver d(is_nail ? mechanics::describe_nail(e, 0, FormMode::edit)
                         : mechanics::describe_pulley(e, 0, FormMode::edit));
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    EXPECT_EQ(e.nails[0], nail);
    EXPECT_EQ(e.pulleys[0], pulley);
}

} // namespace
