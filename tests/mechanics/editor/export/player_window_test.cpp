/*
 * Builds exported player windows in a fixture and drives them as a user would, through toolbar
 * actions, canvas clicks and keys. The window reports to scripted prompts and a recording sound
 * device held by the fixture, and the tests read those back. Runs advance on the event loop, so a
 * test starts one, waits with a time limit until ticks or state changes arrive, and then looks at
 * the experiment.
 */
#include "player_scene.h"

#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/editor/export/player_window.h"
#include "mechanics/files/export/packed_sound_folder.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

class Player : public ::testing::Test {
protected:
    // Each call gives a separate window, so one test can compare several option sets. The window
    // is a local of the test body and is destroyed before the fixture members it was given.
    std::unique_ptr<PlayerWindow> make(PlayerOptions options, Experiment e = testing::falling_ball_with_button()) {
        return std::make_unique<PlayerWindow>(std::move(e), PlayerParts{.options = options,
                                                                        .sound_folder = sounds_.folder(),
                                                                        .prompts = prompts_,
                                                                        .sound = sound_,
                                                                        .shell = shell_});
    }

    PackedSoundFolder sounds_{{{"bang.wav", "RIFF....WAVE"}}, QStringLiteral("/player-test-sounds")};
    ui::testing::ScriptedPrompts prompts_;
    ui::testing::RecordingSound sound_;
    ui::testing::RecordingShell shell_;
};

TEST_F(Player, ShowsTheButtonsItsOptionsAskFor) {
    PlayerOptions options;
    options.exit_button = false;
    const auto player = make(options);
    for (const char* caption : {"运行实验", "停止实验", "暂停/继续"})
        EXPECT_NE(player->action(QString::fromUtf8(caption)), nullptr) << caption;
    EXPECT_EQ(player->action(QStringLiteral("退出")), nullptr);
    ASSERT_NE(player->time_label(), nullptr);
    EXPECT_EQ(player->time_label()->text(), QStringLiteral("  t = 0"));

    // exit_button is still false here, so the settings button alone keeps the toolbar alive until
    // the next step turns it off too.
    options.run_buttons = options.show_time = false;
    const auto bare = make(options);
    EXPECT_EQ(bare->action(QStringLiteral("运行实验")), nullptr);
    EXPECT_EQ(bare->time_label(), nullptr);
    EXPECT_NE(bare->findChild<QToolBar*>(), nullptr);

    options.settings_button = false;
    const auto without_buttons = make(options);
    EXPECT_EQ(without_buttons->findChild<QToolBar*>(), nullptr); // no empty strip above the canvas
}

TEST_F(Player, RunsTheExperimentFromItsRunButton) {
    const auto player = make(PlayerOptions{});
    player->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(player.get()));
    EXPECT_FALSE(player->run().advancing()); // a player with a run button waits for it
    player->action(QStringLiteral("运行实验"))->trigger();
    EXPECT_TRUE(player->run().advancing());
    // qWaitFor runs the event loop, without which no tick would come; it gives up after 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->run().ticker().ticks() >= 5; }, 5000));
    EXPECT_LT(player->experiment().bodies[0].y, 0.5); // it falls
    EXPECT_NE(player->time_label()->text(), QStringLiteral("  t = 0"));

    QAction* stop = player->action(QStringLiteral("停止实验"));
    // Triggering a disabled QAction does nothing, so the stop action must be seen enabled before
    // it is used.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stop->isEnabled(); }));
    stop->trigger();
    EXPECT_FALSE(player->run().holds_snapshot());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stop->isEnabled(); }));
    // Stop puts the body back at its starting height exactly, not merely near it.
    EXPECT_DOUBLE_EQ(player->experiment().bodies[0].y, 0.5);
}

TEST_F(Player, WithoutRunButtonsRunsAtOnce) {
    // The flags go by position, so their meaning depends on the order in which PlayerOptions takes
    // them.
    const auto player = make(PlayerOptions{true, false, false, false, false, false, false, false});
    player->start();
    EXPECT_TRUE(player->run().advancing());
    EXPECT_EQ(player->action(QStringLiteral("运行实验")), nullptr);
    EXPECT_TRUE(player->isFullScreen());
    ASSERT_TRUE(QTest::qWaitForWindowActive(player.get()));
    const QRect screen = player->screen()->geometry();
    EXPECT_EQ(player->geometry(), screen);

    // Esc leaves full screen for a window of its own, and the run goes on.
    QTest::keyClick(player.get(), Qt::Key_Escape);
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_TRUE(player->isVisible());
    EXPECT_TRUE(player->run().advancing());
    // The window system may apply the new size after the key press returns, so the geometry is
    // read only once it differs from the screen's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->geometry() != screen; }));
    const QRect window = player->geometry();
    EXPECT_TRUE(window.width() <= 1024 && window.height() <= 720) << window.width() << " x " << window.height();
    EXPECT_TRUE(screen.contains(window)) << window.x() << ", " << window.y();
}

TEST_F(Player, NoteButtonsPlayThePackedSounds) {
    const auto player = make(PlayerOptions{});
    player->click_canvas({20, 30}); // on the note's edges nothing is pressed
    player->click_canvas({40, 20});
    EXPECT_TRUE(sound_.played().empty());
    player->click_canvas({40, 30});
    ASSERT_EQ(sound_.played().size(), 1u);
    EXPECT_EQ(sound_.played()[0].source, QStringLiteral(":/player-test-sounds/bang.wav"));
    EXPECT_TRUE(prompts_.messages().empty());
}

TEST_F(Player, AFailingProgramNamesItsLineAndStops) {
    Experiment e = testing::falling_ball_with_button();
    e.programs[0].lines = {"//注释", "", "b=(("};
    const auto player = make(PlayerOptions{}, std::move(e));
    player->run().run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player->run().holds_snapshot(); }, 5000));
    EXPECT_EQ(prompts_.message_texts(), QStringList{QStringLiteral("(程序中第3行有误)")});
}

} // namespace
} // namespace mechanics
