/*
 * Drives the vector settings dialog through a scripted Driver and reads the outcome back from the
 * experiment's kept_settings.vectors. A Driver is built over one experiment, answers for the
 * colour prompts are queued before the clicks that use them, and OK or Cancel ends the round.
 * Comparing with a copy taken beforehand shows which values reach the experiment at once and which
 * wait for an accepted OK.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/vectors/vector_display_dialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::VectorDisplay;

TEST(VectorDisplayDialog, ScalesAreStoredRowByRowAndRefusedInOrder) {
    mechanics::Experiment e = empty_lab();
    const VectorDisplay before = e.kept_settings.vectors;
    Driver d(mechanics::describe_vector_display(e));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("矢量显示设置"));
    d.prompts.answer_colour(base::Colour{0x0000AA});
    d.click(qobject_cast<QAbstractButton*>(d.dialog().field("gravity")));
    d.retype("velocity_scale", "10");
    d.retype("acceleration_scale", "abc");
    d.retype("force_scale", "5");
    d.press_ok();
    // A list of exactly one message shows that checking stopped at the acceleration row; the force
    // row's valid 5 was not stored either.
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("abc  不是一个有效的实数!")});
    EXPECT_EQ(d.prompts.messages()[0].title, QStringLiteral("提示"));
    EXPECT_TRUE(d.focused("acceleration_scale"));
    // The velocity row comes before the refused one, so its 10 stays stored although OK failed.
    EXPECT_EQ(e.kept_settings.vectors.velocity_scale, 10);
    EXPECT_EQ(e.kept_settings.vectors.force_scale, before.force_scale);
    EXPECT_EQ(e.kept_settings.vectors.force_colours, before.force_colours);

    d.retype("acceleration_scale", "2");
    // Zero parses as a number, so it gets past the check that refused "abc" and fails the
    // greater-than-zero rule, which has its own message.
    d.retype("force_scale", "0");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("矢量的比例必须是大于零的实数。"));
    EXPECT_TRUE(d.focused("force_scale"));
    EXPECT_EQ(e.kept_settings.vectors.force_scale, before.force_scale);
    d.retype("force_scale", "0.001");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    // The gravity colour chosen before both refusals is still held by the dialog and is stored by
    // the OK that succeeds.
    EXPECT_EQ(e.kept_settings.vectors.force_colours[mechanics::force_colour_gravity], (base::Colour{0x0000AA}));

    Driver again(mechanics::describe_vector_display(e));
    EXPECT_EQ(again.text("force_scale"), QStringLiteral("0.001"));
}

TEST(VectorDisplayDialog, TheVelocityColourOutlivesACancelButTheGravityColourDoesNot) {
    mechanics::Experiment e = empty_lab();
    const VectorDisplay before = e.kept_settings.vectors;
    Driver d(mechanics::describe_vector_display(e));
    d.prompts.answer_colour(base::Colour{0x00AA00});
    d.prompts.answer_colour(base::Colour{0x0000AA});
    d.click(qobject_cast<QAbstractButton*>(d.dialog().field("velocity_colour")));
    d.click(qobject_cast<QAbstractButton*>(d.dialog().field("gravity")));
    // An empty optional stands for a cancelled colour prompt. The friction prompt after it still
    // starts at 0x0000AA, which shows that the cancel left the last chosen colour alone.
    d.prompts.answer_colour(std::nullopt);
    d.click(qobject_cast<QAbstractButton*>(d.dialog().field("spring")));
    d.click(qobject_cast<QAbstractButton*>(d.dialog().field("friction")));
    // Each prompt starts at the colour last chosen in this dialog, black at first; a cancelled one
    // changes nothing.
    EXPECT_EQ(d.prompts.colour_requests(), (std::vector<base::Colour>{base::colours::black, base::Colour{0x00AA00},
                                                                      base::Colour{0x0000AA}, base::Colour{0x0000AA}}));
    d.press_cancel();
    EXPECT_EQ(e.kept_settings.vectors.velocity_colour, (base::Colour{0x00AA00}));
    EXPECT_EQ(e.kept_settings.vectors.force_colours, before.force_colours);
}

TEST(VectorDisplayDialog, TheForceRowsArrowStaysBlackAndInSight) {
    mechanics::Experiment e = empty_lab();
    // With a black background, a black arrow drawn on the lab's colour would vanish, so the force
    // row needs another backing.
    e.settings.background_colour = base::colours::black;
    Driver d(mechanics::describe_vector_display(e));
    std::vector<QImage> arrows;
    for (const QLabel* label : d.dialog().findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().size() == QSize(48, 14))
            arrows.push_back(label->pixmap().toImage());
    // The indices below rely on this count: arrows[0] is the velocity row's and arrows[2] the
    // force row's.
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_EQ(arrows[2].pixel(20, 7), qRgb(0, 0, 0));
    EXPECT_EQ(arrows[2].pixel(20, 0), QGuiApplication::palette().window().color().rgb()); // seen on the face
    EXPECT_EQ(arrows[0].pixel(20, 0), qRgb(0, 0, 0)); // the velocity's on the lab's background
}

} // namespace
