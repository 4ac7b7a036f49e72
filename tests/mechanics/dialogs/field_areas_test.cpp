/*
 * Drives the dialogs for electric field, magnetic field and damping medium regions as a user would
 * and checks what lands in the experiment. Each test adds a row with its display entry to an empty
 * lab, wraps the described form in a Driver, works the fields and reads the results back. The form
 * writes into the experiment it was described from, so that experiment has to outlive the Driver.
 * Answers to questions are set before the press that raises them.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/fields/field_dialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace testing_dialogs;
using mechanics::BField;
using mechanics::DampingMedium;
using mechanics::EField;
using mechanics::KindCode;
using ui::FormMode;

/// The unit labels beside the region's fields.
int metre_labels(Driver& d) {
    // The whole label text has to equal the bracketed unit, so a label that merely contains it is
    // not counted.
    int count = 0;
    for (const QLabel* label : d.dialog().findChildren<QLabel*>())
        if (label->text() == QStringLiteral("(米)")) ++count;
    return count;
}

// Pins a difference between the three region dialogs: the electric field has four unit labels, one
// per edge, and the other two have none. A change that gives all three the same labels fails here.
TEST(FieldAreaDialogs, OnlyTheElectricFieldsEdgesNameTheirUnit) {
    mechanics::Experiment e = empty_lab();
    add_row(e, e.fields.e_fields, KindCode::e_field, EField{"电场1", 0, 0, 2, 1, 0, 1});
    add_row(e, e.fields.b_fields, KindCode::b_field, BField{"磁场1", 0, 0, 2, 1, 10, 1});
    add_row(e, e.fields.damping_media, KindCode::damping_medium, DampingMedium{"阻尼介质1", 0, 0, 2, 1, 1, 1, 0});
    Driver electric(mechanics::describe_e_field(e, 0, FormMode::edit));
    EXPECT_EQ(metre_labels(electric), 4);
    Driver magnetic(mechanics::describe_b_field(e, 0, FormMode::edit));
    EXPECT_EQ(metre_labels(magnetic), 0);
    Driver damping(mechanics::describe_damping_medium(e, 0, FormMode::edit));
    EXPECT_EQ(metre_labels(damping), 0);
}

TEST(EFieldDialog, StoresTheRegionOrderedAndTheDirectionInRadians) {
    mechanics::Experiment e = empty_lab();
    const int slot = add_row(e, e.fields.e_fields, KindCode::e_field, EField{"电场1", 0, 0, 2, 1, 0, 0});
    Driver d(mechanics::describe_e_field(e, slot, FormMode::create));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("匀强电场设置"));
    EXPECT_EQ(d.text("top"), QStringLiteral("1"));
    // The region starts with left 0, right 2, bottom 0 and top 1. Top -1 and right -3 both pass
    // the opposite edge, and OK swaps each pair: left -3, right 0, bottom -1, top 0.
    d.retype("top", "-1"); // below the bottom
    d.retype("right", "-3");
    d.retype("e", "abc");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("abc  不是一个有效的实数!"));
    EXPECT_TRUE(d.focused("e"));
    d.retype("e", "0");
    // A strength of zero raises a question, not an error. The answer is set first because press_ok
    // runs the question; answering no keeps the dialog open with the focus on the strength.
    d.prompts.answer_question(false);
    d.press_ok();
    EXPECT_EQ(d.prompts.questions().back().text, QStringLiteral("您确定这个匀强电场的电场强度为 0 吗?"));
    EXPECT_TRUE(d.focused("e"));
    d.retype("e", "100");
    // Both ends of the range are excluded: exactly 360 and -360 are refused, while 359.9 passes
    // below.
    for (const char* degrees : {"360", "-360"}) {
        d.retype("deg", degrees);
        d.press_ok();
        EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("电场方向的范围是(-360,+360)。"));
        EXPECT_TRUE(d.focused("deg"));
    }
    d.retype("deg", "359.9");
    d.retype("name", "");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("请输入对象的名称。"));
    d.retype("name", "电场1");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const EField& f = e.fields.e_fields[0];
    EXPECT_EQ(f.left, -3);
    EXPECT_EQ(f.right, 0);
    EXPECT_EQ(f.bottom, -1);
    EXPECT_EQ(f.top, 0);
    // Typed in degrees, stored in radians: 359.9 * pi / 180 is about 6.2814. The reopened dialog
    // converts it back and must show 359.9 without rounding noise.
    EXPECT_DOUBLE_EQ(f.direction, 359.9 * std::numbers::pi / 180);
    EXPECT_EQ(d.dialog().variable_rows().size(), 8u);

    Driver again(mechanics::describe_e_field(e, 0, FormMode::edit));
    EXPECT_EQ(again.text("left"), QStringLiteral("-3"));
    EXPECT_EQ(again.text("deg"), QStringLiteral("359.9"));
}

TEST(EFieldDialog, TheDensitySliderRunsFromSparseToDense) {
    mechanics::Experiment e = empty_lab();
    add_row(e, e.fields.e_fields, KindCode::e_field, EField{"电场1", 0, 0, 2, 1, 0, 5});
    // The slider position is not the stored size: size 4 sits at position 16. OK on an untouched
    // slider has to undo that mapping, or opening and accepting would change the density.
    e.display_entries[0].size = 4;
    Driver d(mechanics::describe_e_field(e, 0, FormMode::edit));
    EXPECT_EQ(d.dialog().draft().index("size"), 16);
    d.press_ok();
    EXPECT_EQ(e.display_entries[0].size, 4);
}

// Gives each test a fresh lab, since GoogleTest builds a new fixture object per test. The tab
// index passed to choose_shape is also what the draft holds under "shape", where 1 is the circle.
class BFieldDialog : public ::testing::Test {
protected:
    int add(BField field) { return add_row(e, e.fields.b_fields, KindCode::b_field, std::move(field)); }
    static void choose_shape(Driver& d, int index) {
        auto* tabs = qobject_cast<QTabWidget*>(d.dialog().field("shape"));
        tabs->setCurrentIndex(index);
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(BFieldDialog, ACircleIsStoredAsTheSquareAroundItsCentre) {
    const int slot = add(BField{"磁场1", 0, 0, 1, 1, 0, 0});
    {
        Driver d(mechanics::describe_b_field(e, slot, FormMode::create));
        EXPECT_TRUE(d.radio("direction", 0)->isChecked());
        // OK reads the fields of the tab on show, so the circle has to be chosen for cx, cy and r
        // to count.
        choose_shape(d, 1);
        d.retype("cx", "1");
        d.retype("cy", "2");
        d.retype("r", "-0.5");
        d.retype("b", "0.5");
        d.click(d.radio("direction", 1));
        // The list follows the chosen shape before OK is pressed: seven rows for the circle,
        // against eight for the rectangle in the next test.
        d.show_page(QStringLiteral("变量列表"));
        EXPECT_EQ(d.dialog().variable_rows().size(), 7u);
        EXPECT_EQ(d.dialog().variable_rows()[2], (ui::VariableRow{"半径", "磁场1.r"}));
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    const BField& f = e.fields.b_fields[0];
    // Centre (1, 2) and radius -0.5 give 1 - 0.5, 1 + 0.5, 2 - 0.5 and 2 + 0.5. The sign of the
    // radius is dropped, so the edges stay in order and the reopened dialog shows 0.5.
    EXPECT_EQ((std::array{f.left, f.right, f.bottom, f.top}), (std::array{0.5, 1.5, 1.5, 2.5}));
    // One code carries shape and direction together: a circle with the second direction is -10,
    // and reopening recovers both from it.
    EXPECT_EQ(f.region, -10);

    Driver again(mechanics::describe_b_field(e, 0, FormMode::edit));
    EXPECT_EQ(again.dialog().draft().index("shape"), 1);
    EXPECT_EQ(again.text("cx"), QStringLiteral("1"));
    EXPECT_EQ(again.text("r"), QStringLiteral("0.5"));
    EXPECT_TRUE(again.radio("direction", 1)->isChecked());
}

TEST_F(BFieldDialog, AnOddCodeTicksNoDirectionAndOkStoresOutward) {
    add(BField{"磁场1", 0, 0, 1, 1, 3, 0.2});
    Driver d(mechanics::describe_b_field(e, 0, FormMode::edit));
    EXPECT_FALSE(d.radio("direction", 0)->isChecked());
    EXPECT_FALSE(d.radio("direction", 1)->isChecked());
    EXPECT_EQ(d.dialog().variable_rows().size(), 8u); // the rectangle's list
    d.retype("left", "x");
    // Both fields are unreadable now, yet the list must hold just the message about left. cx keeps
    // its bad text through the second OK, which is accepted, so the hidden tab takes no part in
    // the check.
    d.retype("cx", "also wrong, but the circle is not shown");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("x  不是一个有效的实数!")});
    d.retype("left", "0");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    // Code 3 matched neither radio and none was clicked, so OK replaces it with 1.
    EXPECT_EQ(e.fields.b_fields[0].region, 1);
}

TEST(DampingMediumDialog, LawNQuestionAndCancel) {
    mechanics::Experiment e = empty_lab();
    add_row(e, e.fields.damping_media, KindCode::damping_medium, DampingMedium{"阻尼介质1", 0, 0, 1, 1, 2, 1, 2});
    {
        Driver editing(mechanics::describe_damping_medium(e, 0, FormMode::edit));
        EXPECT_TRUE(editing.radio("law", 2)->isChecked());
        editing.click(editing.radio("law", 1));
        editing.retype("n", "0"); // editing asks nothing
        editing.press_ok();
        ASSERT_TRUE(editing.accepted());
        EXPECT_EQ(e.fields.damping_media[0].law, 1);
        EXPECT_EQ(e.fields.damping_media[0].coefficient, 0);
    }
    // This row has coefficient 0 and law 2. The 0 raises the question at OK without any typing,
    // because the dialog is creating; the edit above stored a 0 unasked.
    const int slot =
        add_row(e, e.fields.damping_media, KindCode::damping_medium, DampingMedium{"阻尼介质2", 0, 0, 1, 1, 0, 1, 2});
    Driver creating(mechanics::describe_damping_medium(e, slot, FormMode::create));
    creating.prompts.answer_question(false);
    creating.press_ok();
    EXPECT_EQ(creating.prompts.questions().at(0).text, QStringLiteral("您确定这个阻尼系数'N'小于或等于 0 吗?"));
    EXPECT_TRUE(creating.focused("n"));
    // Escape inside a field cancels the whole dialog. For a new object that frees the slot: the
    // name is emptied and the law goes from 2 to 0, but the row stays in the table, so other slots
    // do not shift.
    QTest::keyClick(creating.edit("n"), Qt::Key_Escape);
    EXPECT_FALSE(creating.open());
    EXPECT_EQ(e.fields.damping_media[1].law, 0);
    EXPECT_TRUE(e.fields.damping_media[1].name.empty());
}

} // namespace
