/*
 * Checks the prompts from two sides. The scripted fake, which other tests use in place of a user,
 * must hand out queued answers and record what was asked; the real message box and font dialog
 * must turn clicks and keys into the same answers. The save offer is run on the fake, with a
 * callback that counts the saves. Tests with real windows need a working event loop, since the box
 * blocks its caller until something closes it.
 */
#include "common/ui/colour_swatch.h"
#include "common/ui/font_colour_dialog.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(Prompts, FiltersAreReadFromTheLabsPairs) {
    // Captions and patterns alternate between the bars, so six fields give three filters.
    // Semicolons split a pattern field, here into three patterns, while a pattern in brackets
    // inside a caption stays part of the caption.
    const QList<ui::FileFilter> filters = ui::FileFilter::list_from(
        QStringLiteral("图片|*.bmp;*.jpg;*.gif|图片bmp (*.bmp)|*.bmp|动画图片Gif(*.gif)|*.gif"));
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[0].caption, QStringLiteral("图片"));
    EXPECT_EQ(filters[0].patterns, (QStringList{"*.bmp", "*.jpg", "*.gif"}));
    EXPECT_EQ(filters[2].caption, QStringLiteral("动画图片Gif(*.gif)"));
}

TEST(Prompts, TheScriptedFakeAnswersInOrderAndNotesWhatItWasNotToldToAnswer) {
    ui::testing::ScriptedPrompts prompts;
    // One answer is queued for two questions. The yes/no question takes it; the ok/cancel question
    // finds the queue empty and gets false, and the colour request gets no colour. Those two make
    // up the unexpected entries.
    prompts.answer_question(true);
    prompts.tip(nullptr, QStringLiteral("请输入对象名称。"));
    prompts.message(nullptr, QStringLiteral("变量数量溢出。"));
    EXPECT_TRUE(prompts.ask_yes_no(nullptr, QStringLiteral("您确定吗?")));
    EXPECT_FALSE(prompts.ask_ok_cancel(nullptr, QStringLiteral("再来?"), QStringLiteral("warning")));
    EXPECT_FALSE(prompts.choose_colour(nullptr, base::colours::red));
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(prompts.messages()[0], (ui::Message{QStringLiteral("请输入对象名称。"), ui::tip_title,
                                                  ui::MessageButtons::ok_cancel, ui::MessageIcon::none}));
    EXPECT_EQ(prompts.messages()[1].buttons, ui::MessageButtons::ok);
    EXPECT_EQ(prompts.questions()[1].title, QStringLiteral("warning"));
    EXPECT_EQ(prompts.unexpected().size(), 2);
    // This looks at leftover answers, not at unanswered prompts, so it is true even though two
    // prompts were unexpected. A test that cares about both has to check both.
    EXPECT_TRUE(prompts.all_answered());
}

TEST(Prompts, AQuestionWithCancelIsAnsweredFromItsOwnQueue) {
    ui::testing::ScriptedPrompts prompts;
    // Queued first but meant for the plain yes/no question: the two questions with cancel must
    // pass over it, and it is still there for the last one.
    prompts.answer_question(true);
    prompts.answer_with_cancel(ui::Answer::no);
    EXPECT_EQ(prompts.ask_yes_no_cancel(nullptr, QStringLiteral("您是否保存当前的实验？")), ui::Answer::no);
    // With its queue empty, a question with cancel falls back to cancel, and its text is noted
    // with the prefix "question: ".
    EXPECT_EQ(prompts.ask_yes_no_cancel(nullptr, QStringLiteral("再问?")), ui::Answer::cancel);
    EXPECT_TRUE(prompts.ask_yes_no(nullptr, QStringLiteral("是吗?")));
    EXPECT_EQ(prompts.questions()[0], (ui::Question{QStringLiteral("您是否保存当前的实验？"), ui::tip_title,
                                                    ui::QuestionButtons::yes_no_cancel, ui::MessageIcon::warning}));
    EXPECT_EQ(prompts.unexpected(), QStringList{QStringLiteral("question: 再问?")});
    EXPECT_TRUE(prompts.all_answered());
}

TEST(Prompts, OfferingASaveGoesOnAfterNoOrASaveThatWorkedAndStopsOtherwise) {
    // The last column counts runs of the save callback. Yes runs it once and takes over its
    // result; no goes on and cancel stops, both without calling it, although save_works is true in
    // those rows.
    const struct {
        ui::Answer answer;
        bool save_works;
        bool goes_on;
        int saves;
    } cases[] = {{ui::Answer::yes, true, true, 1},
                 {ui::Answer::yes, false, false, 1},
                 {ui::Answer::no, true, true, 0},
                 {ui::Answer::cancel, true, false, 0}};
    for (const auto& c : cases) {
        ui::testing::ScriptedPrompts prompts;
        prompts.answer_with_cancel(c.answer);
        int saves = 0;
        const bool goes_on = prompts.offer_save(nullptr, QStringLiteral("您是否保存当前的实验？"), [&] {
            ++saves;
            return c.save_works;
        });
        EXPECT_EQ(goes_on, c.goes_on) << static_cast<int>(c.answer) << c.save_works;
        EXPECT_EQ(saves, c.saves) << static_cast<int>(c.answer);
        ASSERT_EQ(prompts.questions().size(), 1u);
        EXPECT_EQ(prompts.questions()[0].buttons, ui::QuestionButtons::yes_no_cancel);
        EXPECT_EQ(prompts.questions()[0].title, ui::tip_title);
    }
}

/// The answer of the real box when `act` is done to it as soon as it shows.
ui::Answer answer_of_box(const std::function<void(QMessageBox&)>& act) {
    // The timer must be set before the question, because ask_yes_no_cancel does not return until
    // the box closes. It fires inside the box's own event loop, when the box is already visible.
    // act has to close the box, or the call would keep waiting.
    QTimer::singleShot(0, [act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) act(*box);
        }
    });
    ui::DialogPrompts prompts;
    return prompts.ask_yes_no_cancel(nullptr, QStringLiteral("您是否保存当前的实验？"));
}

TEST(Prompts, TheRealQuestionWithCancelHasThreeButtonsAndEscIsCancel) {
    // Builds the action for one button, so the count of three buttons and the title are checked on
    // each of the three clicked boxes.
    const auto click = [](QMessageBox::StandardButton which) {
        return [which](QMessageBox& box) {
            EXPECT_EQ(box.buttons().size(), 3);
            EXPECT_EQ(box.windowTitle(), ui::tip_title);
            box.button(which)->click();
        };
    };
    EXPECT_EQ(answer_of_box(click(QMessageBox::Yes)), ui::Answer::yes);
    EXPECT_EQ(answer_of_box(click(QMessageBox::No)), ui::Answer::no);
    EXPECT_EQ(answer_of_box(click(QMessageBox::Cancel)), ui::Answer::cancel);
    // Neither way of leaving presses a button, yet both must give cancel, so that dismissing the
    // box is not taken for a no.
    EXPECT_EQ(answer_of_box([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), ui::Answer::cancel);
    EXPECT_EQ(answer_of_box([](QMessageBox& box) { box.close(); }), ui::Answer::cancel);
}

TEST(Prompts, TheFontDialogKeepsAStoredFaceAndAddsTheColour) {
    base::FontRecord note; // 宋体, height −16 as the labs' note font
    note.height = -16;
    note.size = 12;
    note.colour = base::colours::white;
    ui::testing::ScriptedPrompts prompts;
    // Queued for the click on the swatch further down, which asks the prompts for a colour.
    prompts.answer_colour(base::colours::blue);
    ui::FontColourDialog dialog(note, prompts);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // An untouched dialog must return the record unchanged, including the face name, whatever
    // fonts the machine has.
    EXPECT_EQ(dialog.font_record(), note);

    QTest::mouseClick(dialog.findChild<ui::ColourSwatch*>(), Qt::LeftButton);
    // The label depends on whether Qt's translation is loaded, so both languages are tried. The
    // click goes 6 pixels from the left edge, on the box itself, as the middle of a wide check box
    // may lie outside the part that reacts.
    for (QCheckBox* effect : dialog.findChildren<QCheckBox*>())
        if (effect->text().contains(QStringLiteral("下划线")) || effect->text().contains(QStringLiteral("Underline")))
            QTest::mouseClick(effect, Qt::LeftButton, {}, QPoint(6, effect->height() / 2));
    const base::FontRecord chosen = dialog.font_record();
    EXPECT_EQ(chosen.colour, base::colours::blue);
    EXPECT_EQ(chosen.name, "宋体");
    EXPECT_EQ(chosen.style, base::font_underline);
    EXPECT_EQ(chosen.height, -16);
    EXPECT_EQ(chosen.charset, 134);
    // The request carries white, the colour in force before the change, and there is exactly one.
    EXPECT_EQ(prompts.colour_requests(), std::vector<base::Colour>{base::colours::white});
}

} // namespace
