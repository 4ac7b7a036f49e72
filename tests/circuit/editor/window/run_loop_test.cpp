// The live circuit behind the window: ticks, sleeping, sounds, the short-circuit warning and
// the program editor after a failed program.
#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "tests/circuit/editor/window/window_fixture.h"

#include "common/ui/program_editor/program_editor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace circuit::testing {
namespace {

const QString bell_clip = QStringLiteral(":/sounds/circuit/bell.wav");
const QString fuse_clip = QStringLiteral(":/sounds/circuit/fuse.wav");

int times_played(const ui::testing::RecordingSound& sound, const QString& clip) {
    return static_cast<int>(std::count_if(sound.played().begin(), sound.played().end(),
                                          [&](const auto& played) { return played.source == clip; }));
}

TEST_F(WindowTest, AStillCircuitLetsTheTickerSleepAndAnEditWakesIt) {
    series_circuit(window->experiment());
    window->request_recompute();
    tick();
    EXPECT_NEAR(std::abs(window->experiment().components[3].current), 1.5 / (10 + 0.5), 0.01);
    tick(3);
    EXPECT_FALSE(window->ticker().running());

    window->experiment().components[1].open = 1;
    window->request_recompute();
    EXPECT_TRUE(window->ticker().running());
    tick();
    EXPECT_LT(std::abs(window->experiment().components[3].current), 1e-9);
    tick(2);
    EXPECT_FALSE(window->ticker().running());
}

double time_variable(const Experiment& e) { return std::stod(e.variables[0].value); }

// The ticker sleeps while nothing moves; the time variable must still be the time since the
// start, at the recompute an edit makes and after a new experiment.
TEST_F(WindowTest, TimeIsTheTimeSinceTheStartAtEveryRecompute) {
    clock.advance(std::chrono::seconds(60));
    window->new_experiment();
    tick(3);
    EXPECT_LT(time_variable(window->experiment()), 0.1);
    EXPECT_FALSE(window->ticker().running());

    Experiment& e = window->experiment();
    script::Variable seen;
    seen.type = 2;
    seen.name = "seen";
    e.variables.append(seen);
    e.programs[0].lines = {"seen=t"};
    clock.advance(std::chrono::seconds(13));
    window->recompute_now(); // as Properties, Delete and Paste do
    EXPECT_NEAR(time_variable(e), 13.05, 0.01);
    EXPECT_NEAR(std::stod(e.variables[1].value), 13.05, 0.01);
    // Catching up does not keep the ticker awake: the still circuit lets it sleep again.
    tick(2);
    EXPECT_FALSE(window->ticker().running());
}

TEST_F(WindowTest, AShortedCellIsReportedOnceWhileItStaysShorted) {
    Experiment& e = window->experiment();
    const Component& cell = place(e, Kind::dry_cell, {300, 300});
    wire(e, cell, 0, cell, 1);
    window->request_recompute();
    tick();
    ShortCircuitWarning* warning = window->short_circuit_warning();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(warning->isModal());
    EXPECT_EQ(warning->message(), QStringLiteral("您使干电池短路了！"));
    warning->close();
    tick(20);
    EXPECT_FALSE(warning->isVisible());
}

TEST_F(WindowTest, BellsRingWithoutCuttingOffAndAFuseBlowsOnce) {
    Experiment& e = window->experiment();
    place(e, Kind::battery_9v, {200, 300});
    place(e, Kind::bell, {400, 300}).resistance = 10; // 0.9 A: past its 0.5 A
    wire(e, e.components[0], 1, e.components[1], 0);
    wire(e, e.components[1], 1, e.components[0], 0);
    window->request_recompute();
    tick(5);
    EXPECT_GE(times_played(sound, bell_clip), 1);
    for (const auto& played : sound.played()) {
        if (played.source == bell_clip) {
            EXPECT_EQ(played.overlap, ui::Sound::Overlap::keep_playing);
        }
    }

    window->new_experiment();
    Experiment& fresh = window->experiment();
    place(fresh, Kind::battery_9v, {200, 300});
    place(fresh, Kind::fuse, {400, 300});
    wire(fresh, fresh.components[0], 1, fresh.components[1], 0);
    wire(fresh, fresh.components[1], 1, fresh.components[0], 0);
    window->request_recompute();
    tick(10);
    EXPECT_EQ(times_played(sound, fuse_clip), 1);
    EXPECT_EQ(window->experiment().components[1].open, 1);
}

TEST_F(WindowTest, AFailedProgramOpensTheEditorOnItsLineAndWaits) {
    Experiment& e = window->experiment();
    e.programs[0].lines = {"t=t", "nothing=1"};
    window->request_recompute();
    tick();
    ui::ProgramEditor* editor = window->program_editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral("(程序中第2行有误)")));
    EXPECT_EQ(editor->program_text()->textCursor().blockNumber(), 1);
    EXPECT_EQ(window->run().state().program_editor, ProgramEditorState::open);

    // While it is open the circuit goes on, and no second editor opens.
    window->request_recompute();
    tick(3);
    EXPECT_EQ(window->program_editor(), editor);
    editor->reject();
    EXPECT_EQ(window->program_editor(), nullptr);
    EXPECT_EQ(window->run().state().program_editor, ProgramEditorState::just_closed);
}

// Closing the editor, even with 确定 and no change, lets the program run again. A turning generator
// recomputes at every tick: closed over one, the unchanged program fails once more and then waits, without
// reopening the editor, and the status bar says so exactly while it waits. A new variable (a
// measurable component placed) does not lift the halt; an edit of the program does, and when the
// edited program fails too the editor opens on it without the note beneath.
TEST_F(WindowTest, AProgramRunsAgainAfterTheEditorAndWaitsVisiblyWhereItWouldFailAtEveryTick) {
    Experiment& e = window->experiment();
    const QLabel& note = window->program_halted_note();
    e.programs[0].lines = {"nothing=1"};
    window->request_recompute();
    tick(2); // the still circuit goes on beneath the editor
    ASSERT_NE(window->program_editor(), nullptr);
    window->program_editor()->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_EQ(window->program_editor(), nullptr);
    window->request_recompute();
    tick();
    ASSERT_NE(window->program_editor(), nullptr);
    place(e, Kind::ac_generator, {300, 300}).rotation_rate() = 5;
    tick(2); // turning beneath the editor
    window->program_editor()->reject();
    tick(5);
    EXPECT_EQ(window->program_editor(), nullptr);
    EXPECT_TRUE(window->run().program_stalled());
    EXPECT_FALSE(note.isHidden());
    EXPECT_EQ(note.text(), QStringLiteral("事件程序有误，已停止运行；修改程序后将重新运行"));

    const std::size_t variables = e.variables.records().size();
    place(e, Kind::resistor, {500, 300});
    ASSERT_GT(e.variables.records().size(), variables);
    tick(3);
    EXPECT_EQ(window->program_editor(), nullptr);
    EXPECT_FALSE(note.isHidden());

    e.programs[0].lines = {"nothing=2"};
    tick();
    ASSERT_NE(window->program_editor(), nullptr);
    EXPECT_TRUE(note.isHidden());
    window->program_editor()->reject();
    tick(2);
    EXPECT_EQ(window->program_editor(), nullptr);
    EXPECT_FALSE(note.isHidden());

    e.programs[0].lines = {"t=t"};
    tick();
    EXPECT_TRUE(note.isHidden());
    EXPECT_EQ(window->program_editor(), nullptr);
}

} // namespace
} // namespace circuit::testing
