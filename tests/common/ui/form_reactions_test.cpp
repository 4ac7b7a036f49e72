/*
 * Exercises what a form does while it is being edited: handlers that rewrite other fields, rows
 * that come and go, buttons, and the way a refusal finds its field. Each test describes a small
 * form, whose load function supplies the starting draft, and opens it through a helper that pairs
 * the dialog with scripted prompts. A change handler works on the draft and returns a verdict;
 * passing keeps its changes and refreshes the widgets. What a refusal does depends on its source:
 * switching a radio button is reported and undone, while typing carries on without a message.
 */
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Fifteen significant digits hide the rounding noise of binary arithmetic: 0.1 + 0.2 comes out as
// 0.3, not 0.30000000000000004.
std::string text_of(double value) { return QString::number(value, 'g', 15).toStdString(); }

/// The initial velocity of a body, typed in Cartesian or polar form.
ui::FormDescription velocity_form() {
    ui::FormDescription form;
    form.caption = "初速度";
    ui::Group& page = form.add_page("");
    const auto cartesian = [](const ui::Draft& d) { return d.index("form") == 0; };
    const auto polar = [](const ui::Draft& d) { return d.index("form") == 1; };
    page.add_radio("form", "初速度", {"直角坐标方式", "极坐标方式"}).on_change([](ui::Draft& d) {
        // The draft already holds the new choice when the handler runs, so index 1 means that the
        // Cartesian fields are the source and the polar ones must be filled.
        if (d.index("form") == 1) {
            const auto vx = d.number("vx");
            const auto vy = d.number("vy");
            // Both numbers are tested before anything is written, so a refusal never leaves a half
            // converted velocity.
            if (!vx || !vy) return ui::Verdict::refuse("速度必须是实数。");
            d.set_text("speed", text_of(std::hypot(*vx, *vy)));
            // The two-argument arctangent keeps the quadrant and copes with vx = 0. For 3 and 4
            // the speed is 5 and the angle about 53.13 degrees.
            d.set_text("angle", text_of(std::atan2(*vy, *vx) * 180 / M_PI));
        } else {
            const auto speed = d.number("speed");
            const auto angle = d.number("angle");
            if (!speed || !angle) return ui::Verdict::refuse("速度必须是实数。");
            d.set_text("vx", text_of(*speed * std::cos(*angle * M_PI / 180)));
            d.set_text("vy", text_of(*speed * std::sin(*angle * M_PI / 180)));
        }
        return ui::Verdict::pass();
    });
    // All four fields stay in the draft whichever pair is visible, which is what lets the handler
    // read one pair and write the other.
    page.add_number("vx", "Vx:", "(米/秒)").show_when(cartesian);
    page.add_number("vy", "Vy:", "(米/秒)").show_when(cartesian);
    page.add_number("speed", "|V|:", "(米/秒)").show_when(polar);
    page.add_number("angle", "V_deg:", "(度 Deg)").show_when(polar);
    form.load = [] {
        ui::Draft d;
        d.set_index("form", 0);
        d.set_text("vx", "3");
        d.set_text("vy", "4");
        d.set_text("speed", "0");
        d.set_text("angle", "0");
        return d;
    };
    return form;
}

// Opens a form and keeps everything a test needs to operate it. The prompts are declared before
// the dialog because the dialog is constructed with them, and they are also destroyed after it.
struct Shown {
    explicit Shown(ui::FormDescription form) : dialog(std::move(form), prompts) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    QLineEdit* edit(const char* key) { return qobject_cast<QLineEdit*>(dialog.field(key)); }
    QAbstractButton* radio(const char* key, int index) {
        // The buttons are looked up by their id in the group, which matches the index stored in
        // the draft.
        return dialog.field(key)->findChild<QButtonGroup*>()->button(index);
    }
    void retype(const char* key, const QString& text) {
        edit(key)->selectAll();
        QTest::keyClick(edit(key), Qt::Key_Delete);
        QTest::keyClicks(edit(key), text);
    }

    ui::testing::ScriptedPrompts prompts;
    ui::FormDialog dialog;
};

TEST(FormReactions, AFailedSwitchOfFormIsShownAndUndoneAndASuccessfulOneConverts) {
    Shown shown(velocity_form());
    shown.retype("vx", "3,5");
    QTest::mouseClick(shown.radio("form", 1), Qt::LeftButton);
    EXPECT_EQ(shown.prompts.message_texts(), QStringList{QStringLiteral("速度必须是实数。")});
    // Undoing covers the button, the index in the draft and the visible rows, but the malformed
    // text stays for the user to correct.
    EXPECT_TRUE(shown.radio("form", 0)->isChecked());
    EXPECT_EQ(shown.dialog.draft().index("form"), 0);
    EXPECT_EQ(shown.edit("vx")->text(), QStringLiteral("3,5"));
    EXPECT_TRUE(shown.edit("vx")->isVisible());
    EXPECT_FALSE(shown.edit("speed")->isVisible());

    shown.retype("vx", "3");
    QTest::mouseClick(shown.radio("form", 1), Qt::LeftButton);
    EXPECT_EQ(shown.dialog.draft().index("form"), 1);
    EXPECT_EQ(shown.edit("speed")->text(), QStringLiteral("5"));
    // Just the first seven characters are compared, since the remaining digits depend on rounding.
    EXPECT_EQ(shown.edit("angle")->text().left(7), QStringLiteral("53.1301"));
    EXPECT_TRUE(shown.edit("speed")->isVisible());
    EXPECT_FALSE(shown.edit("vx")->isVisible());
    // The count is still the one from the failed switch, so the successful one said nothing.
    EXPECT_EQ(shown.prompts.messages().size(), 1u);
}

TEST(FormReactions, TypingIsNeverInterrupted) {
    ui::FormDescription form;
    ui::Group& page = form.add_page("");
    page.add_number("x", "X:").on_change([](ui::Draft& d) {
        if (!d.number("x")) return ui::Verdict::refuse("不是实数");
        d.set_text("shown", d.text("x"));
        return ui::Verdict::pass();
    });
    page.add_display("shown", "");
    form.load = [] {
        ui::Draft d;
        d.set_text("x", "");
        d.set_text("shown", "");
        return d;
    };
    Shown shown(std::move(form));
    // A lone minus is not a number yet, so the handler refuses it. The typed text must still reach
    // the draft, with no message, or a negative number could not be entered key by key.
    QTest::keyClicks(shown.edit("x"), "-");
    EXPECT_TRUE(shown.prompts.messages().empty());
    EXPECT_EQ(shown.dialog.draft().text("x"), "-");
    EXPECT_EQ(shown.dialog.draft().text("shown"), "");
    QTest::keyClicks(shown.edit("x"), "5");
    EXPECT_EQ(shown.dialog.draft().text("shown"), "-5");
}

TEST(FormReactions, ButtonsEditThroughTheEditorAndARefusalFocusesItsField) {
    ui::FormDescription form;
    ui::Group& page = form.add_page("基本属性");
    page.add_number("rho", "电阻率:");
    page.add_number("length", "电阻丝长度:", "(米)");
    page.add_number("section", "电阻丝截面积:", "(米²)");
    page.add_button("计算阻值", [](ui::FormEditor& editor) {
        editor.edit(
            [](ui::Draft& d) {
                // Runs on the draft when the button is clicked. The key passed after the function
                // names the field that gets the focus if the verdict is a refusal.
                const auto rho = d.number("rho");
                if (!rho || *rho <= 0) return ui::Verdict::refuse("电阻率必须是一个正实数");
                d.set_text("result", text_of(*rho * *d.number("length") / *d.number("section")) + "欧姆");
                return ui::Verdict::pass();
            },
            "rho");
    });
    page.add_display("result", "R=");
    form.add_variable_page("变量列表");
    form.load = [] {
        ui::Draft d;
        d.set_text("rho", "-1");
        d.set_text("length", "2");
        d.set_text("section", "0.25");
        d.set_text("result", "值");
        return d;
    };
    Shown shown(std::move(form));
    QPushButton* compute = nullptr;
    // A button row has no key to ask the dialog for, so the button is found by its caption.
    for (QPushButton* button : shown.dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("计算阻值")) compute = button;
    ASSERT_NE(compute, nullptr);
    // Leaves the page first, so that the refusal has to bring it back before it can focus the
    // field.
    shown.dialog.page_control()->setCurrentIndex(1);
    QTest::mouseClick(compute, Qt::LeftButton);
    EXPECT_EQ(shown.prompts.message_texts(), QStringList{QStringLiteral("电阻率必须是一个正实数")});
    EXPECT_EQ(shown.dialog.page_control()->currentIndex(), 0);
    EXPECT_EQ(shown.dialog.focusWidget(), shown.edit("rho"));

    shown.retype("rho", "0.5");
    QTest::mouseClick(compute, Qt::LeftButton);
    // The result is 0.5 * 2 / 0.25 = 4, with the unit appended directly.
    EXPECT_EQ(qobject_cast<QLabel*>(shown.dialog.field("result"))->text(), QStringLiteral("4欧姆"));
}

TEST(FormReactions, ARefusalBringsUpTheInnerPageOfItsField) {
    ui::FormDescription form;
    ui::Group& page = form.add_page("物理属性");
    ui::Row& shapes = page.add_tabs();
    shapes.add_tab("矩形").add_number("top", "上边界:");
    // The field with the bad value lies on the second inner tab, so both the outer and the inner
    // page have to change for it to be seen.
    shapes.add_tab("圆形").add_number("r", "半径:");
    form.add_page("外观属性").add_note("");
    form.load = [] {
        ui::Draft d;
        d.set_text("top", "1");
        d.set_text("r", "x");
        return d;
    };
    // The check puts the typed text before this wording, giving a message that begins with the
    // loaded x.
    form.add_check(ui::number_field("r", "  不是一个有效的实数!"));
    Shown shown(std::move(form));
    shown.dialog.page_control()->setCurrentIndex(1);
    QTest::mouseClick(shown.dialog.ok_button(), Qt::LeftButton);
    EXPECT_EQ(shown.prompts.message_texts(), QStringList{QStringLiteral("x  不是一个有效的实数!")});
    EXPECT_EQ(shown.dialog.page_control()->currentIndex(), 0);
    auto* inner = shown.dialog.page_control()->widget(0)->findChild<QTabWidget*>();
    EXPECT_EQ(inner->currentIndex(), 1);
    EXPECT_EQ(shown.dialog.focusWidget(), shown.edit("r"));
}

} // namespace
