/*
 * Runs the point charge and gravity centre dialogs from typed text to the stored row. A test adds
 * a row together with its display entry, describes the form for that slot in create or edit mode,
 * and lets the Driver type, press and read messages. The checks then look at two places that must
 * agree after OK: the object's row, which holds name and numbers, and the display entry, which
 * holds name, colours and styles. Until OK is accepted both keep their old values. Answers to
 * questions and colour prompts are queued before the action that raises them.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/fields/field_dialogs.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;
using mechanics::PointCharge;
using ui::FormMode;

// The spring exists here just as a display entry, which is enough to occupy its name. It takes
// entry 0, so the charge in slot 0 has display entry 1; the two indexes must not be mixed up.
class PointChargeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        e.display_entries.push_back(mechanics::make_display_entry(KindCode::hanging_spring, "悬挂弹簧1"));
        add_row(e, e.fields.point_charges, KindCode::point_charge, PointCharge{"点电荷1", 1.5, -2, 1e-6});
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(PointChargeDialog, CreateRefuseAcceptReopenRename) {
    const int slot = add_row(e, e.fields.point_charges, KindCode::point_charge, PointCharge{"点电荷2", 3, 4, 0});
    {
        Driver d(mechanics::describe_point_charge(e, slot, FormMode::create));
        EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("点电荷设置"));
        EXPECT_EQ(d.text("name"), QStringLiteral("点电荷2")); // a creation shows its default name
        d.retype("x", "-5");
        // A decimal comma does not make a number, and the message quotes the text as typed.
        d.retype("y", "1,5");
        d.retype("strength", "1e-10");
        // Leaves the physical page on purpose: the refusal must bring that page back before it can
        // focus the bad box.
        d.show_page(QStringLiteral("外观属性"));
        d.press_ok();
        EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("1,5  不是一个有效的实数!")});
        EXPECT_EQ(d.prompts.messages()[0].title, QStringLiteral("提示"));
        EXPECT_EQ(d.current_page(), QStringLiteral("物理属性"));
        EXPECT_TRUE(d.focused("y"));
        // A refusal leaves the other boxes as typed, so the user corrects just the one value.
        EXPECT_EQ(d.text("x"), QStringLiteral("-5"));
        EXPECT_EQ(d.text("strength"), QStringLiteral("1e-10"));
        EXPECT_TRUE(d.open());

        d.retype("y", "2");
        // Names must be unique across kinds, so a spring's name blocks a charge.
        d.retype("name", "悬挂弹簧1"); // a name of another kind
        d.press_ok();
        EXPECT_EQ(d.prompts.message_texts().back(),
                  QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。"));
        EXPECT_TRUE(d.focused("name"));
        d.retype("name", "");
        d.press_ok();
        EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("请输入对象名称。"));
        // The x box has held -5 since the first attempt, yet the row still has 3: three refusals
        // have stored nothing.
        EXPECT_EQ(e.fields.point_charges[1].x, 3);

        d.retype("name", "Q");
        d.press_ok();
        ASSERT_TRUE(d.accepted());
        // The variable names are built from the accepted name, not from the default one.
        EXPECT_EQ(d.dialog().variable_rows().front(), (ui::VariableRow{"坐标x", "Q.x"}));
        EXPECT_EQ(d.dialog().variable_rows().size(), 5u);
    }
    const PointCharge& stored = e.fields.point_charges[1];
    EXPECT_EQ(stored.name, "Q");
    EXPECT_EQ(stored.x, -5);
    EXPECT_EQ(stored.y, 2);
    EXPECT_EQ(stored.q, 1e-10);
    EXPECT_EQ(e.display_entries.back().name, "Q"); // the entry follows the rename

    Driver again(mechanics::describe_point_charge(e, 1, FormMode::edit));
    EXPECT_EQ(again.text("x"), QStringLiteral("-5"));
    // Typed as 1e-10 but shown as 1E-10: the box is filled by formatting the stored number, not by
    // keeping the text.
    EXPECT_EQ(again.text("strength"), QStringLiteral("1E-10"));
    again.retype("name", "Q"); // its own name passes
    again.press_ok();
    EXPECT_TRUE(again.accepted());
    EXPECT_TRUE(again.prompts.unexpected().isEmpty());
}

// The row starts with charge 0, so OK without any typing raises the question. Answering no counts
// as a refusal: the dialog stays open with the strength focused. In edit mode the same 0 is stored
// without asking.
TEST_F(PointChargeDialog, AZeroChargeIsAskedAboutOnlyWhileCreating) {
    const int slot = add_row(e, e.fields.point_charges, KindCode::point_charge, PointCharge{"点电荷2", 0, 0, 0});
    Driver creating(mechanics::describe_point_charge(e, slot, FormMode::create));
    creating.prompts.answer_question(false);
    creating.press_ok();
    ASSERT_EQ(creating.prompts.questions().size(), 1u);
    EXPECT_EQ(creating.prompts.questions()[0].text, QStringLiteral("您确定这个点电荷电量为 0 吗?"));
    EXPECT_TRUE(creating.focused("strength"));
    EXPECT_TRUE(creating.open());
    creating.retype("strength", "-1e-6"); // a negative charge is ordinary
    creating.press_ok();
    EXPECT_TRUE(creating.accepted());

    Driver editing(mechanics::describe_point_charge(e, 0, FormMode::edit));
    editing.retype("strength", "0");
    editing.press_ok();
    EXPECT_TRUE(editing.accepted());
    EXPECT_TRUE(editing.prompts.questions().empty());
    EXPECT_EQ(e.fields.point_charges[0].q, 0);
}

// Two entries bear the same name here, the spring's at index 0 and the new row's own at the back.
// The check has to skip the dialog's own entry but still find the spring's, and the rename has to
// reach the last entry, not the first one that matches.
TEST_F(PointChargeDialog, ANewChargesDefaultNameThatAnEarlierObjectBearsIsRefused) {
    // The spring was renamed to what the charge tool proposes next.
    e.display_entries[0].name = "点电荷2";
    // Marks the spring's entry with a colour of its own, so that a mix-up of the two entries would
    // show in the comparison below.
    e.display_entries[0].colours[0] = base::Colour{0x010203};
    const int slot = add_row(e, e.fields.point_charges, KindCode::point_charge, PointCharge{"点电荷2", 0, 0, 1});
    Driver d(mechanics::describe_point_charge(e, slot, FormMode::create));
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(),
              QStringList{QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。")});
    EXPECT_TRUE(d.focused("name"));
    EXPECT_TRUE(d.open());
    d.retype("name", "点电荷3");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.display_entries.back().name, "点电荷3");
    EXPECT_NE(e.display_entries.back().colours[0], (base::Colour{0x010203})); // its own look, not the spring's
    EXPECT_EQ(e.display_entries[0].name, "点电荷2");                          // the spring keeps its name
    EXPECT_EQ(e.display_entries[0].kind, KindCode::hanging_spring);
}

// Changes a number, the name and a tick, then leaves by a different way in each round. The rounds
// share one row, so a single way that stored something would spoil the comparison after the loop.
TEST_F(PointChargeDialog, CancelEscAndTheCloseBoxStoreNothing) {
    for (int way = 0; way < 3; ++way) {
        Driver d(mechanics::describe_point_charge(e, 0, FormMode::edit));
        d.retype("x", "99");
        d.retype("name", "别的");
        d.tick("visible");
        if (way == 0) d.press_cancel();
        // The key goes to a line edit, so it must pass through the box and still close the dialog.
        if (way == 1) QTest::keyClick(d.edit("x"), Qt::Key_Escape);
        if (way == 2) d.dialog().close();
        EXPECT_FALSE(d.open());
    }
    EXPECT_EQ(e.fields.point_charges[0], (PointCharge{"点电荷1", 1.5, -2, 1e-6}));
    EXPECT_EQ(e.display_entries[1].visible, 1);

    // A cancelled creation leaves the row's name empty, which the editor takes for a cancellation.
    const int slot = add_row(e, e.fields.point_charges, KindCode::point_charge, PointCharge{"点电荷2", 0, 0, 1});
    Driver creating(mechanics::describe_point_charge(e, slot, FormMode::create));
    creating.dialog().close();
    EXPECT_TRUE(e.fields.point_charges[1].name.empty());
}

TEST_F(PointChargeDialog, AppearanceAndTheVariablePageFollowTheDraft) {
    Driver d(mechanics::describe_point_charge(e, 0, FormMode::edit));
    d.prompts.answer_colour(base::Colour{0x123456});
    // Field names count from one and the arrays from zero: colour2 is colours[1], and style1 below
    // is styles[0].
    d.click(qobject_cast<QAbstractButton*>(d.dialog().field("colour2")));
    d.choose("style1", 3);
    d.tick("enable");
    d.retype("name", "Q7");
    d.show_page(QStringLiteral("参数列表"));
    // The variable page already uses the typed name Q7, although the display entry still has its
    // old values.
    EXPECT_EQ(d.dialog().variable_rows()[2], (ui::VariableRow{"电量", "Q7.q"}));
    EXPECT_EQ(e.display_entries[1].colours[1], (base::Colour{0xEFEDD8})); // nothing stored yet
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const mechanics::DisplayEntry& entry = e.display_entries[1];
    EXPECT_EQ(entry.name, "Q7");
    EXPECT_EQ(entry.colours[1], (base::Colour{0x123456}));
    EXPECT_EQ(entry.styles[0], 3);
    EXPECT_EQ(entry.enable, 0);
}

TEST(GravityCentreDialog, AMassNotAboveZeroIsAskedAboutWhileCreating) {
    mechanics::Experiment e = empty_lab();
    const int slot =
        add_row(e, e.fields.gravity_centres, KindCode::gravity_centre, mechanics::GravityCentre{"引力质心1", 0, 0, 1});
    Driver d(mechanics::describe_gravity_centre(e, slot, FormMode::create));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("万有引力质心设置"));
    // A lone minus is no number yet, but it begins one such as -2, so a message at this point
    // would interrupt the typing.
    d.retype("x", "-"); // typing a minus is silent
    EXPECT_TRUE(d.prompts.messages().empty());
    d.retype("x", "-2");
    // The question's text speaks of a mass of 0, but -5 raises it too. After a yes, -5 is stored
    // as typed and not turned into 0.
    d.retype("strength", "-5");
    d.choose("style3", 2);
    d.prompts.answer_question(true);
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(d.prompts.questions().at(0).text, QStringLiteral("您确定这个万有引力质心的质量为 0 吗?"));
    EXPECT_EQ(e.fields.gravity_centres[0].mass, -5);
    EXPECT_EQ(e.fields.gravity_centres[0].x, -2);
    EXPECT_EQ(e.display_entries[0].styles[2], 2);
    EXPECT_EQ(d.dialog().variable_rows()[2], (ui::VariableRow{"质量", "引力质心1.m"}));
}

} // namespace
