/*
 * Runs the dialogs of hanging and connecting springs against a small set of balls. The tests type
 * bad and borderline values, read the refusals and questions that the Driver's prompts collected,
 * then compare the whole stored spring after OK. Body choices are combo rows whose numbers are
 * stored as body slots. A negative stiffness raises a question while creating and passes silently
 * while editing.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/fields/field_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::ConnectingSpring;
using mechanics::HangingSpring;
using mechanics::KindCode;
using ui::FormMode;

// Of the five bodies the combos offer rows 0 to 2. The list ends at the massless body in slot 3,
// so the ball after it is not offered although it has a mass.
class SpringDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        add_ball(e, "球A");
        add_ball(e, "球B");
        add_ball(e, "球C");
        add_ball(e, "无质量", 0, 0, 0); // the lists end before a body of mass 0
        add_ball(e, "球E");
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(SpringDialogs, HangingSpringRefusalsQuestionAndStore) {
    const int slot =
        add_row(e, e.fields.hanging_springs, KindCode::hanging_spring, HangingSpring{"悬挂弹簧1", 0, 5, 1, 10, 7, 1});
    Driver d(mechanics::describe_hanging_spring(e, slot, FormMode::create));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("悬挂型弹簧设置"));
    ASSERT_EQ(d.combo("body")->count(), 3);
    EXPECT_EQ(d.combo("body")->currentText(), QStringLiteral("球B"));
    EXPECT_TRUE(d.radio("action", 0)->isChecked()); // an unknown action of 7 shows both ways
    d.retype("l", "-0.1");
    // Length and stiffness are both doubtful now. The length is judged first, so the message about
    // it comes alone and the stiffness text stays.
    d.retype("k", "-5");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("弹簧的原长不能小于零。")});
    EXPECT_TRUE(d.focused("l"));
    EXPECT_EQ(d.text("k"), QStringLiteral("-5"));
    // Zero is still a valid length, so this OK gets as far as the question about the stiffness.
    d.retype("l", "0");
    d.prompts.answer_question(false);
    d.press_ok();
    EXPECT_EQ(d.prompts.questions().at(0).text, QStringLiteral("您确定这个弹簧的倔强系数小于或等于 0 吗?"));
    EXPECT_TRUE(d.focused("k"));
    d.retype("k", "20");
    d.choose("body", 2);
    d.click(d.radio("action", 1));
    d.dialog().field("style3")->findChild<QSlider*>()->setValue(15);
    d.retype("name", "K1");
    d.show_page(QStringLiteral("变量列表"));
    EXPECT_EQ(d.dialog().variable_rows()[2], (ui::VariableRow{"倔强系数", "K1.k"}));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    // Reads as length 0, stiffness 20, action 1 and body 2, with the position unchanged.
    EXPECT_EQ(e.fields.hanging_springs[0], (HangingSpring{"K1", 0, 5, 0, 20, 1, 2}));
    EXPECT_EQ(e.display_entries[0].styles[2], 15);
    EXPECT_EQ(d.dialog().variable_rows().size(), 7u);
}

// Opens both kinds with action 7 and presses OK without touching the radios. The button
// preselected for an unknown action is what gets stored, so 7 becomes 0.
TEST_F(SpringDialogs, AnUnknownActionIsStoredBackAsBothWaysAndTheLabelsStandApart) {
    add_row(e, e.fields.hanging_springs, KindCode::hanging_spring, HangingSpring{"悬挂弹簧1", 0, 5, 1, 10, 7, 1});
    add_row(e, e.fields.connecting_springs, KindCode::connecting_spring, ConnectingSpring{"连接弹簧1", 0, 1, 1, 10, 7});
    for (bool hanging : {true, false}) {
        Driver d(hanging ? mechanics::describe_hanging_spring(e, 0, FormMode::edit)
                         : mechanics::describe_connecting_spring(e, 0, FormMode::edit));
        QStringList labels;
        for (const QLabel* label : d.dialog().findChildren<QLabel*>()) labels << label->text();
        // The description and the symbol must be two separate labels, so each text is looked up
        // whole.
        for (const char* text : {"倔强系数:", "K:", "弹簧原长:", "L:"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    EXPECT_EQ(e.fields.hanging_springs[0].action, 0);
    EXPECT_EQ(e.fields.connecting_springs[0].action, 0);
}

TEST_F(SpringDialogs, ConnectingSpringEndsMessagesAndEditing) {
    add_row(e, e.fields.connecting_springs, KindCode::connecting_spring, ConnectingSpring{"连接弹簧1", 0, 1, 1, 10, 0});
    Driver d(mechanics::describe_connecting_spring(e, 0, FormMode::edit));
    d.retype("k", "x");
    d.press_ok();
    // This message ends in a full stop, where the point charge dialog uses an exclamation mark.
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("x  不是一个有效的实数."));
    d.retype("k", "-5"); // editing: no question
    // Both ends are now body 0, which is refused with the focus on the first end, though the
    // second was the one changed.
    d.choose("body_b", 0);
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("弹簧的两端不能连在同一个质点上。"));
    EXPECT_TRUE(d.focused("body_a"));
    d.choose("body_a", 2);
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_TRUE(d.prompts.questions().empty());
    EXPECT_EQ(e.fields.connecting_springs[0], (ConnectingSpring{"连接弹簧1", 2, 0, 1, -5, 0}));
    EXPECT_EQ(d.dialog().variable_rows().size(), 5u);
}

} // namespace
