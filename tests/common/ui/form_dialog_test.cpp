/*
 * Drives the point charge dialog with simulated keys and clicks, then compares what the user would
 * see with what ended up in the scene. The fixture owns a scene and scripted prompts; a dialog
 * built from them loads a draft, edits it, and writes to the scene when OK gets past the checks.
 * The prompts hand out answers queued beforehand and record each request, so an answer has to be
 * queued before the click that needs it. Counters of loads and stores in the scene show whether a
 * refused or cancelled dialog touched it. One test submits a draft with no dialog at all, and the
 * last checks how refusals are presented.
 */
#include "common/ui/application.h"
#include "common/ui/colour_swatch.h"
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/testing/scripted_prompts.h"
#include "point_charge_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using example::Scene;

class PointChargeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries and charges are matched by name, not by position. The spring comes first among
        // the entries, so charge 0 belongs to entry 1 and charge 1 to entry 2, which is why the
        // tests read scene.entries[1] after editing slot 0.
        scene.charges = {{"点电荷1", 1.5, -2, 1e-6}, {"点电荷2", 0, 0, 0}};
        scene.entries = {{"弹簧1"}, {"点电荷1"}, {"点电荷2"}};
    }

    std::unique_ptr<ui::FormDialog> open(int slot, ui::FormMode mode) {
        auto dialog = std::make_unique<ui::FormDialog>(example::describe_point_charge(scene, slot, mode), prompts);
        dialog->show();
        // Waits until the window is really on screen, since the tests go on to check visibility
        // and focus.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    static QLineEdit* edit(ui::FormDialog& dialog, const char* key) {
        return qobject_cast<QLineEdit*>(dialog.field(key));
    }

    // Deletes the old text with a key press before typing, so that an empty `text` clears the
    // field; typing nothing over a selection would leave the old value there.
    static void retype(ui::FormDialog& dialog, const char* key, const QString& text) {
        QLineEdit* line = edit(dialog, key);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        type(line, text);
    }

    /// Types `text` as a user would: Latin keys one by one, Chinese through the input method.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClicks(widget, QString(c));
            } else {
                // A character outside ASCII has no plain key to click, so it arrives as committed
                // input method text, one UTF-16 unit at a time.
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QCoreApplication::sendEvent(widget, &commit);
            }
        }
    }

    /// Clicks a check box on its box.
    static void tick(ui::FormDialog& dialog, const char* key) {
        QWidget* box = dialog.field(key);
        // Aims six pixels from the left edge, where the box is drawn; the centre of a wide check
        // box may lie beyond its clickable part.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    static void press_ok(ui::FormDialog& dialog) { QTest::mouseClick(dialog.ok_button(), Qt::LeftButton); }

    // Both members outlive the dialogs, which are locals of the tests. The form keeps a reference
    // to the scene, and the tests read the prompts after the dialog has used them.
    Scene scene;
    ui::testing::ScriptedPrompts prompts;
};

TEST_F(PointChargeDialog, RefusesABadNumberWithItsMessagePageAndFocusKeepingWhatWasTyped) {
    auto dialog = open(0, ui::FormMode::edit);
    // Of the three new values just y is malformed, so the refusal must name y and leave the valid
    // edits to x and q in place.
    retype(*dialog, "x", "-5");
    retype(*dialog, "y", "1,5");
    retype(*dialog, "q", "1e-10");
    dialog->page_control()->setCurrentIndex(1); // OK pressed while the appearance page shows
    press_ok(*dialog);

    ASSERT_EQ(prompts.messages().size(), 1u);
    // The message is the text as typed followed by the form's own wording, which starts with two
    // blanks.
    EXPECT_EQ(prompts.messages()[0].text, QStringLiteral("1,5  不是一个有效的实数!"));
    EXPECT_EQ(prompts.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(prompts.messages()[0].buttons, ui::MessageButtons::ok_cancel);
    EXPECT_TRUE(dialog->isVisible());
    // The refusal has to turn back from the appearance page to the page holding y, or the focus
    // would land on a hidden field.
    EXPECT_EQ(dialog->page_control()->tabText(dialog->page_control()->currentIndex()), QStringLiteral("物理属性"));
    EXPECT_EQ(dialog->focusWidget(), edit(*dialog, "y"));
    EXPECT_EQ(edit(*dialog, "x")->text(), QStringLiteral("-5"));
    EXPECT_EQ(edit(*dialog, "y")->text(), QStringLiteral("1,5"));
    EXPECT_EQ(edit(*dialog, "q")->text(), QStringLiteral("1e-10"));
    EXPECT_EQ(scene.charges[0].x, 1.5);
    EXPECT_EQ(scene.stores, 0);

    retype(*dialog, "y", "2");
    press_ok(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(scene.charges[0].x, -5);
    EXPECT_EQ(scene.charges[0].y, 2);
    EXPECT_EQ(scene.charges[0].q, 1e-10);
    EXPECT_EQ(scene.loads, 1); // loaded once, never again after the refusal
}

TEST_F(PointChargeDialog, ChecksRunInOrderAndTheNameIsCheckedLast) {
    auto dialog = open(0, ui::FormMode::edit);
    retype(*dialog, "name", "弹簧1");
    // Name and charge are both wrong now. The number check comes first, so the first OK complains
    // about the empty charge, and the clash of names shows up once q is valid.
    retype(*dialog, "q", "");
    press_ok(*dialog);
    retype(*dialog, "q", "2");
    press_ok(*dialog);
    retype(*dialog, "name", "");
    press_ok(*dialog);

    // The first message begins with the two blanks because the typed text in front of them is
    // empty.
    EXPECT_EQ(prompts.message_texts(),
              (QStringList{QStringLiteral("  不是一个有效的实数!"),
                           QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。"),
                           QStringLiteral("请输入对象名称。")}));
    EXPECT_EQ(dialog->focusWidget(), edit(*dialog, "name"));
    EXPECT_EQ(scene.stores, 0);

    // While editing, a charge may keep the name it already has, although an entry with that name
    // exists.
    retype(*dialog, "name", "点电荷1"); // its own name
    press_ok(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(scene.charges[0].q, 2);
}

TEST_F(PointChargeDialog, AZeroChargeIsQuestionedOnlyWhileCreating) {
    // Creating expects the new object to be in the scene already, with its entry last in the list;
    // the charge sits in slot 2 and its entry at index 3.
    scene.entries.push_back({"点电荷3"});
    scene.charges.push_back({"点电荷3", 4, 5, 0});
    auto creating = open(2, ui::FormMode::create);
    // Answering no works like a refusal: the dialog stays open, the focus goes to the charge and
    // nothing is stored.
    prompts.answer_question(false);
    press_ok(*creating);
    ASSERT_EQ(prompts.questions().size(), 1u);
    EXPECT_EQ(prompts.questions()[0].text, QStringLiteral("您确定这个点电荷电量为 0 吗?"));
    EXPECT_EQ(prompts.questions()[0].buttons, ui::QuestionButtons::yes_no);
    EXPECT_EQ(prompts.questions()[0].icon, ui::MessageIcon::warning);
    EXPECT_EQ(creating->focusWidget(), edit(*creating, "q"));
    EXPECT_EQ(scene.stores, 0);

    prompts.answer_question(true);
    press_ok(*creating); // keeping the default name is fine
    EXPECT_EQ(creating->result(), QDialog::Accepted);
    EXPECT_EQ(creating->variable_rows()[0], (ui::VariableRow{"坐标x", "点电荷3.x"}));

    // Slot 1 also has a charge of 0, but the question is added to the form in create mode alone,
    // so the count stays at the two asked above.
    auto editing = open(1, ui::FormMode::edit);
    press_ok(*editing);
    EXPECT_EQ(prompts.questions().size(), 2u);
    EXPECT_EQ(editing->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.unexpected().isEmpty());
}

TEST_F(PointChargeDialog, EscapeCloseBoxAndCancelStoreNothing) {
    int cancels = 0;
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        ui::FormDescription form = example::describe_point_charge(scene, 0, ui::FormMode::edit);
        // The callback is set before the form is moved into the dialog, which owns it from then
        // on.
        form.on_cancel = [&cancels] { ++cancels; };
        auto dialog = std::make_unique<ui::FormDialog>(std::move(form), prompts);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        retype(*dialog, "x", "99");
        tick(*dialog, "visible");
        // The draft has already changed here, so the checks after the loop show that closing
        // discards a real edit and not an untouched form.
        EXPECT_FALSE(dialog->draft().flag("visible"));
        if (way == 0) QTest::keyClick(edit(*dialog, "x"), Qt::Key_Escape);
        if (way == 1) dialog->close();
        if (way == 2) QTest::mouseClick(dialog->cancel_button(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // Each way out must run the callback exactly once; a close that also counted as a cancel
        // would put the total ahead of way + 1.
        EXPECT_EQ(cancels, way + 1);
    }
    EXPECT_EQ(scene.charges[0].x, 1.5);
    EXPECT_TRUE(scene.entries[1].visible);
    EXPECT_EQ(scene.stores, 0);
}

TEST_F(PointChargeDialog, AppearanceReachesTheEntryOnlyThroughOk) {
    auto dialog = open(0, ui::FormMode::edit);
    auto* swatch = qobject_cast<ui::ColourSwatch*>(dialog->field("fill"));
    // Answers are used up in order: the fill swatch, clicked first, takes 0x123456, and the edge
    // swatch gets the cancelled one and keeps its colour.
    prompts.answer_colour(base::Colour{0x123456});
    prompts.answer_colour(std::nullopt);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QTest::mouseClick(qobject_cast<ui::ColourSwatch*>(dialog->field("edge")), Qt::LeftButton); // cancelled
    qobject_cast<QComboBox*>(dialog->field("border_style"))->setCurrentIndex(3);
    dialog->field("size")->findChild<QSlider*>()->setValue(17);
    tick(*dialog, "enabled");
    EXPECT_FALSE(dialog->draft().flag("enabled"));

    // Each request carries the colour the swatch showed when clicked, so the chooser can start
    // from it.
    EXPECT_EQ(prompts.colour_requests(), (std::vector<base::Colour>{{0xEFEDD8}, {0xA00000}}));
    EXPECT_EQ(swatch->colour(), base::Colour{0x123456});
    // The swatch shows the new colour while the entry still has the old one, because edits stay in
    // the draft until OK.
    EXPECT_EQ(scene.entries[1].fill, base::Colour{0xEFEDD8});

    press_ok(*dialog);
    EXPECT_EQ(scene.entries[1].fill, base::Colour{0x123456});
    EXPECT_EQ(scene.entries[1].edge, base::Colour{0xA00000});
    EXPECT_EQ(scene.entries[1].border_style, 3);
    EXPECT_EQ(scene.entries[1].size, 17);
    EXPECT_FALSE(scene.entries[1].enabled);
}

TEST_F(PointChargeDialog, TheVariablePageFollowsTheTypedName) {
    auto dialog = open(0, ui::FormMode::edit);
    retype(*dialog, "name", "Q7");
    // Page 2 is the variable page. Its rows are built from the draft, so they show Q7 although
    // nothing has been stored.
    dialog->page_control()->setCurrentIndex(2);
    auto* list = dialog->page_control()->currentWidget()->findChild<QTableWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), QStringLiteral("变量说明"));
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), QStringLiteral("变量名"));
    ASSERT_EQ(list->rowCount(), 5);
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("Q7.x"));
    EXPECT_EQ(list->item(4, 0)->text(), QStringLiteral("可见性"));
    EXPECT_EQ(list->item(4, 1)->text(), QStringLiteral("Q7.visible"));
}

TEST_F(PointChargeDialog, ChecksAndStoringRunWithoutTheWindow) {
    const ui::FormDescription form = example::describe_point_charge(scene, 1, ui::FormMode::edit);
    ui::Draft draft = form.load();
    // This name belongs to the other charge, so the check refuses it and the store step does not
    // run.
    draft.set_text("name", "点电荷1");
    EXPECT_FALSE(ui::submit(form, draft, prompts));
    EXPECT_EQ(prompts.message_texts(),
              QStringList{QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。")});
    EXPECT_EQ(scene.stores, 0);

    draft.set_text("name", "点电荷9");
    // Blanks around a number are accepted, so this is stored as 3.
    draft.set_text("x", " 3 ");
    EXPECT_TRUE(ui::submit(form, draft, prompts));
    EXPECT_EQ(scene.charges[1].name, "点电荷9");
    EXPECT_EQ(scene.charges[1].x, 3);
    // The entry is renamed together with its charge; otherwise the next lookup by name would fail
    // to find it.
    EXPECT_EQ(scene.entries[2].name, "点电荷9");
    EXPECT_EQ(ui::page_of(form, "q"), "物理属性");
    EXPECT_EQ(ui::page_of(form, "size"), "外观属性");
    // The check boxes sit below the pages and belong to none of them, hence the empty page name.
    EXPECT_EQ(ui::page_of(form, "enabled"), "");
}

TEST(Refusals, EachPresentationHasItsCaptionAndButtons) {
    ui::testing::ScriptedPrompts prompts;
    for (ui::Presentation presentation : {ui::Presentation::tip, ui::Presentation::notice, ui::Presentation::plain})
        ui::show_refusal(prompts, nullptr, ui::Verdict::refuse("m", presentation));
    const QString m = QStringLiteral("m");
    // Tip and notice share a title and differ in their buttons, while plain differs from notice by
    // its title.
    EXPECT_EQ(prompts.messages(), (std::vector<ui::Message>{
                                      {m, ui::tip_title, ui::MessageButtons::ok_cancel},
                                      {m, ui::tip_title, ui::MessageButtons::ok},
                                      {m, ui::lab_title(), ui::MessageButtons::ok},
                                  }));
}

} // namespace
