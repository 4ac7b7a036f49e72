// Run, Stop and Pause from the window: frames come from the ticker at 64 a second, and only while a
// run advances.
#include "common/ui/program_editor/program_editor.h"
#include "mechanics/editor/window/creation_palette.h"
#include "tests/mechanics/editor/window/window_lab.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace mechanics::window_test {
namespace {

// Drives a lab window through runs and checks what each command, tick or failing program leaves
// behind. A test writes an experiment to a file, opens a window on it, triggers actions and feeds
// ticks by hand, then reads the clock, the bodies, the ticker and the prompts. The ticker, the
// held snapshot and the Pause mark are checked apart, because a paused run still holds its
// snapshot while its ticker stands still. The last test builds its own window and measures real
// time instead.
struct ThrowLab : Lab {
    MainWindow& open_throw() {
        const QString file = path(QStringLiteral("throw.exp"));
        write_experiment(throw_experiment(), file);
        return start(file);
    }
};

TEST(Run, RunAdvancesAFrameEveryTickAndStopPutsTheSceneBack) {
    ThrowLab lab;
    MainWindow& window = lab.open_throw();
    EXPECT_FALSE(window.run_driver().ticker().running()) << "an idle lab does not tick";

    Lab::trigger(window.actions().tool_run);
    EXPECT_TRUE(window.run_driver().ticker().running());
    EXPECT_TRUE(window.actions().stop->isEnabled());
    EXPECT_FALSE(window.actions().new_experiment->isEnabled());
    EXPECT_FALSE(window.actions().edit_menu->menuAction()->isEnabled());
    // The palette stays where it is, so the canvas keeps its size, but arms nothing.
    const int canvas_width = window.canvas()->width();
    EXPECT_TRUE(window.palette()->isVisible());
    EXPECT_FALSE(window.palette()->isEnabled());
    lab.tick(10);
    EXPECT_EQ(window.canvas()->width(), canvas_width);
    const Settings& s = lab.experiment().settings;
    // A frame advances the clock by steps_per_frame steps of time_step, so ten ticks must give ten
    // times that product. The tolerance leaves room for the rounding of the repeated additions.
    EXPECT_NEAR(lab.experiment().clock.sim_time, 10 * s.steps_per_frame * s.time_step, 1e-9);
    // This reference serves only until Stop. The checks after it fetch the body again, since
    // putting a scene back may replace the elements of the vector.
    const Body& ball = lab.experiment().bodies[0];
    EXPECT_GT(ball.x, 0.0);
    EXPECT_LT(ball.y, 0.0);
    const QLabel* time = window.findChild<QLabel*>(QStringLiteral("time_label"));
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->isVisible());
    EXPECT_EQ(time->text(), QStringLiteral("  t = 0.5"));

    Lab::trigger(window.actions().tool_stop);
    EXPECT_FALSE(window.run_driver().ticker().running());
    // Exact comparison is right here: the position is put back, not computed backwards.
    EXPECT_EQ(lab.experiment().bodies[0].x, 0.0);
    EXPECT_EQ(lab.experiment().bodies[0].y, 0.0);
    EXPECT_FALSE(time->isVisible());
    // The next run starts its clock at 0, not at the time the last one stopped.
    Lab::trigger(window.actions().tool_run);
    // No tick comes between Run and this check, so Run itself has to reset the label.
    EXPECT_EQ(time->text(), QStringLiteral("  t = 0"));
    Lab::trigger(window.actions().tool_stop);
    EXPECT_TRUE(window.palette()->isEnabled());
    EXPECT_TRUE(window.actions().new_experiment->isEnabled());
    EXPECT_FALSE(window.actions().stop->isEnabled());
}

TEST(Run, PauseFreezesTheFramesAndStopsTheTickerUntilItIsPressedAgain) {
    ThrowLab lab;
    MainWindow& window = lab.open_throw();
    Lab::trigger(window.actions().run);
    lab.tick(3);
    Lab::trigger(window.actions().tool_pause);
    EXPECT_TRUE(window.actions().pause->isChecked());
    // The menu and toolbar actions must show the same state whichever one was pressed. Here the
    // toolbar pauses, and below the menu resumes.
    EXPECT_TRUE(window.actions().tool_pause->isChecked());
    EXPECT_FALSE(window.run_driver().ticker().running());
    const double t = lab.experiment().clock.sim_time;
    lab.tick(5);
    // The clock must be exactly equal, not merely near: five ticks during a pause may not carry
    // out even one step.
    EXPECT_EQ(lab.experiment().clock.sim_time, t);
    Lab::trigger(window.actions().pause);
    EXPECT_FALSE(window.actions().tool_pause->isChecked());
    lab.tick(2);
    EXPECT_GT(lab.experiment().clock.sim_time, t);
}

TEST(Run, ABodyThatLeavesTheCanvasStopsTheRunWithTheReasonInRed) {
    Lab lab;
    Experiment e = throw_experiment();
    e.bodies[0].vx0 = e.bodies[0].vx = 1e7; // gone in one frame
    write_experiment(e, lab.path(QStringLiteral("fast.exp")));
    MainWindow& window = lab.start(lab.path(QStringLiteral("fast.exp")));
    Lab::trigger(window.actions().run);
    lab.tick(3);
    // A run that is only paused would also have a stopped ticker. The missing snapshot is what
    // shows that this run has ended.
    EXPECT_FALSE(window.run_holds_snapshot());
    EXPECT_FALSE(window.run_driver().ticker().running());
    EXPECT_EQ(window.prompt_text(), QStringLiteral("有运动对象已经超越了显示的范围，当前实验已被停止。"));
    const QLabel* hint = window.findChild<QLabel*>(QStringLiteral("hint_label"));
    EXPECT_TRUE(hint->styleSheet().contains(QStringLiteral("#ff0000")));
}

TEST(Run, AFailingNoteProgramWaitsForItsEditorWhichStopsTheRunOrLeavesItAsItWas) {
    // Each editor button is tried on a running and on a paused run. running_after means that the
    // run still exists, not that it advances: "ok" on a paused run has it true, though the clock
    // stays still.
    const struct {
        const char* button;
        bool paused; // pressed while the run is paused
        bool running_after;
    } cases[] = {{"stop", false, false}, {"ok", false, true}, {"cancel", false, true},
                 {"stop", true, false},  {"ok", true, true},  {"cancel", true, true}};
    for (const auto& c : cases) {
        const std::string name = std::string(c.button) + (c.paused ? " paused" : " running");
        Lab lab;
        Experiment e = throw_experiment();
        e.line_notes.push_back(LineNote{.x = 60, .y = 40, .look = LineNoteLook::button, .text = "加速"});
        e.programs.resize(2);
        // Program 0 is the clock event's, which the frames execute. The broken line, with its
        // unclosed brackets, goes into program 1, so the ticks before the click raise no error.
        e.programs[1].lines = {"b=(("};
        write_experiment(e, lab.path(QStringLiteral("note.exp")));
        MainWindow& window = lab.start(lab.path(QStringLiteral("note.exp")));
        Lab::trigger(window.actions().run);
        lab.tick(2);
        if (c.paused) Lab::trigger(window.actions().pause);
        bool shown = false;
        // The handler has to be set before the click, because the editor opens and closes inside
        // it. That is why `shown` can be tested directly afterwards.
        when_modal<ui::ProgramEditor>([&](ui::ProgramEditor& editor) {
            shown = true;
            EXPECT_FALSE(window.run_driver().advancing()) << "the run waits while the editor is up";
            auto* button = editor.findChild<QPushButton*>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            button->click();
        });
        // The point lies 5 to the right of and 8 below the note's position (60, 40), so the press
        // lands on its button.
        QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, QPoint(65, 48));
        ASSERT_TRUE(shown) << name;
        // For {"ok", true, true} this gives false: the snapshot is held and Pause stays checked,
        // but the ticker does not run.
        const bool advancing_after = c.running_after && !c.paused;
        EXPECT_EQ(window.run_holds_snapshot(), c.running_after) << name;
        EXPECT_EQ(window.run_driver().advancing(), advancing_after) << name;
        EXPECT_EQ(window.run_driver().ticker().running(), advancing_after) << name;
        EXPECT_EQ(window.actions().pause->isChecked(), c.running_after && c.paused) << name;
        if (c.running_after) {
            const double t = lab.experiment().clock.sim_time;
            lab.tick(1);
            // One tick must move the clock exactly when the run advances, so a paused case expects
            // the time to be unchanged.
            EXPECT_EQ(lab.experiment().clock.sim_time > t, advancing_after) << name;
            Lab::trigger(window.actions().stop);
        } else {
            EXPECT_EQ(lab.experiment().clock.sim_time, 0.0);
            EXPECT_EQ(lab.experiment().bodies[0].x, 0.0); // the scene as it was before Run
        }
    }
}

TEST(Run, AProgramErrorOutsideTheTableShowsNoEditorAndHaltsNothing) {
    ThrowLab lab;
    MainWindow& window = lab.open_throw();
    ModalCloser closer;
    // Valid indexes end at count() - 1, so count() is the first one past the table, and -1 below
    // is the one before it. Both must be refused without a dialog.
    EXPECT_FALSE(window.show_program_error({false, 1, lab.experiment().programs.count(), 0}));
    EXPECT_FALSE(window.show_program_error({false, 1, -1, 0}));
    EXPECT_EQ(closer.closed(), 0);
}

TEST(Run, AFailedClockProgramSkippedByTheFramesIsSaidInTheStatusBarUntilItRunsOrTheRunEnds) {
    const QString notice = QStringLiteral("系统时钟事件的程序有错误，运行中不再执行，修改程序后恢复。");
    // The notice can go in two ways, and each pass takes one: the program is mended during the
    // run, or the run is stopped.
    for (const bool mend : {true, false}) {
        Lab lab;
        Experiment e = throw_experiment();
        e.programs[0].lines = {"b=(("};
        write_experiment(e, lab.path(QStringLiteral("fails.exp")));
        MainWindow& window = lab.start(lab.path(QStringLiteral("fails.exp")));
        const QLabel* hint = window.findChild<QLabel*>(QStringLiteral("hint_label"));
        Lab::trigger(window.actions().run);
        int shown = 0;
        when_modal<ui::ProgramEditor>([&](ui::ProgramEditor& editor) {
            ++shown;
            // Rejecting leaves the program broken and the run going, which is the state in which
            // later frames skip it.
            editor.reject();
        });
        lab.tick(1);
        ASSERT_EQ(shown, 1);
        // The frame that fails shows the editor, not the notice. The notice appears once later
        // frames pass the program over.
        EXPECT_TRUE(window.prompt_text().isEmpty());
        // Created only after the first editor has been dealt with, so its count starts at zero and
        // covers the skipped frames alone.
        ModalCloser closer; // a second editor would be a fault
        lab.tick(2);        // skipped from now on
        EXPECT_EQ(closer.closed(), 0);
        EXPECT_TRUE(window.run_driver().advancing());
        EXPECT_EQ(window.prompt_text(), notice);
        EXPECT_EQ(hint->text(), notice);
        if (mend) {
            // The text is changed directly in the experiment, with no editor involved, so the next
            // frame has to notice the new lines by itself. A line holding just a comment runs
            // without error.
            lab.experiment().programs[0].lines = {"//改好了"}; // it runs again, and the notice goes
            lab.tick(1);
            EXPECT_EQ(closer.closed(), 0);
            EXPECT_TRUE(window.run_driver().advancing());
        } else {
            Lab::trigger(window.actions().stop); // back in edit mode nothing is skipped by frames
            EXPECT_FALSE(window.run_holds_snapshot());
        }
        EXPECT_TRUE(window.prompt_text().isEmpty()) << mend;
        EXPECT_TRUE(hint->text().isEmpty()) << mend;
        // The mended run is still going here, while the other pass has already stopped its own.
        if (mend) Lab::trigger(window.actions().stop);
    }
}

TEST(Run, OnTheMachinesClockARunHoldsSixtyFourFramesASecond) {
    ThrowLab lab;
    write_experiment(throw_experiment(), lab.path(QStringLiteral("throw.exp")));
    MainWindowSetup setup{.prompts = lab.prompts, .shell = lab.shell};
    // Declared before the window, which is given its address, so that it is destroyed after the
    // window.
    ui::testing::RecordingSound sound;
    setup.program_folder = lab.folder.path();
    setup.startup_file = lab.path(QStringLiteral("throw.exp"));
    setup.splash = false;
    setup.sound = &sound;
    MainWindow window(std::move(setup)); // the steady clock
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.started(); }));
    window.actions().run->trigger();
    // Ticks are counted from this reading, taken just before the timer starts, so that both cover
    // the same span.
    const long long before = window.run_driver().ticker().ticks();
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::qWait(2000);
    // qWait may return late, so the rate is divided by the time measured, not by 2. For example,
    // 134 ticks in 2.1 s are still about 64 a second.
    const double seconds = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    const double rate = static_cast<double>(window.run_driver().ticker().ticks() - before) / seconds;
    // A slow tick is skipped, never queued: a loaded machine (the sanitizer run beside other tests)
    // loses a few, but no tick comes early and none is doubled.
    EXPECT_GT(rate, 50.0);
    // Over exactly 2 s this admits at most 131 ticks, three above the nominal 128, so doubled
    // ticks would go far past it.
    EXPECT_LT(rate, 66.0);
    window.actions().stop->trigger();
}

} // namespace
} // namespace mechanics::window_test
