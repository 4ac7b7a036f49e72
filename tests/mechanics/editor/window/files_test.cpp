// New with its origin and scale, Open, Save and Save As, browsing with a preview.
#include "mechanics/editor/window/lab_pages.h"
#include "mechanics/editor/window/origin_and_scale.h"
#include "tests/mechanics/editor/window/window_lab.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mechanics::window_test {
namespace {

/// New, a click at `click` after moving there (or none), then the scale dialog answered with `texts`
/// in turn; an empty list closes it by its close box.
void new_experiment(Lab& lab, std::optional<QPoint> move_to, const QStringList& texts) {
    // New creates nothing yet: it only waits for the click that fixes the origin. The ASSERTs in
    // this helper leave the helper alone, so the calling test still runs its own checks after one
    // fails.
    Lab::trigger(lab.window->actions().new_experiment);
    ASSERT_TRUE(lab.window->awaiting_origin_click());
    QWidget* canvas = lab.window->canvas();
    if (move_to) {
        // The move carries no button, so it is a plain hover and not a drag. sendEvent delivers it
        // before returning, which puts the cross in place before the click below.
        QMouseEvent move(QEvent::MouseMove, QPointF(*move_to), canvas->mapToGlobal(QPointF(*move_to)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    bool shown = false;
    // The handler is set up before the click, because the click is what brings up the dialog, and
    // a modal dialog has to be answered from inside its own event loop.
    when_modal<ScaleDialog>([&](ScaleDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.distance_edit()->text(), QStringLiteral("10"));
        // A refused text leaves the dialog open, so the next one can be typed into the same
        // dialog. A good text closes it, so it must be the last of the list.
        for (const QString& text : texts) {
            dialog.distance_edit()->setText(text);
            dialog.ok_button()->click();
        }
        // Still visible here means that no text was accepted or that the list was empty. Without
        // this the dialog would stay modal and the wait below would run out.
        if (dialog.isVisible()) dialog.reject();
    });
    // Without a move the click lands on (400, 300), far from where New draws the cross, so a test
    // can tell an origin taken from the click from one left in place.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, move_to.value_or(QPoint(400, 300)));
    // Both conditions are needed: `shown` is set as soon as the handler starts, while the wait for
    // the origin may end at another moment than the dialog. qWaitFor keeps the events running
    // meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown && !lab.window->awaiting_origin_click(); }));
    QTest::qWait(20);
}

// The text is the length of 100 pixels in metres, so "10" gives 10 / 100 = 0.1 m per pixel. The
// time step is 0.005 of that number, 0.1 giving 0.0005 and 1000 giving 5, except in the "1e7" row:
// 1e5 would give 500, and 1 is expected.
TEST(NewExperiment, TheCrossFollowsTheMouseAndTheScaleGivesTheTimeStep) {
    const struct {
        const char* text;
        double per_pixel;
        double time_step;
    } cases[] = {{"10", 0.1, 0.0005}, {"1e7", 1e5, 1}, {"1e-8", 1e-10, 5e-13}, {"1e5", 1000, 5}};
    for (const auto& c : cases) {
        // Each case gets a window of its own, so no scale or origin is carried over from the row
        // before.
        Lab lab;
        lab.start();
        // The two coordinates differ, so an origin with x and y exchanged would fail.
        new_experiment(lab, QPoint(321, 123), {QString::fromUtf8(c.text)});
        const Settings& s = lab.experiment().settings;
        EXPECT_TRUE(lab.window->experiment_open()) << c.text;
        EXPECT_EQ(s.canvas.origin_x, 321);
        EXPECT_EQ(s.canvas.origin_y, 123);
        EXPECT_DOUBLE_EQ(s.canvas.metres_per_pixel, c.per_pixel) << c.text;
        EXPECT_DOUBLE_EQ(s.time_step, c.time_step) << c.text;
        EXPECT_TRUE(lab.experiment().bodies.empty());
    }
}

// The helper clicks at (400, 300) here, yet the origin stays at (100, 100): it follows the last
// mouse move, and the click only confirms it.
TEST(NewExperiment, AClickWithoutAMoveKeepsTheOriginWhereNewDrewTheCross) {
    Lab lab;
    lab.start();
    new_experiment(lab, std::nullopt, {QStringLiteral("10")});
    EXPECT_EQ(lab.experiment().settings.canvas.origin_x, 100);
    EXPECT_EQ(lab.experiment().settings.canvas.origin_y, 100);
}

TEST(NewExperiment, ARefusedScaleIsReportedAndNothingIsStoredUntilAGoodOne) {
    Lab lab;
    lab.start();
    // Read before New, so that the check at the end compares with the scale the window started
    // with and not with an assumed default.
    const double before = lab.experiment().settings.canvas.metres_per_pixel;
    // One text is no number, one is negative and one is exactly zero, which shows that the lower
    // bound itself is refused. None is accepted, so the helper ends by rejecting the dialog.
    new_experiment(lab, QPoint(50, 60), {QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("0")});
    EXPECT_EQ(lab.prompts.message_texts(),
              (QStringList{QStringLiteral("abc  不是一个有效的实数!"), QStringLiteral("-5  必须大于零!"),
                           QStringLiteral("0  必须大于零!")}));
    EXPECT_EQ(lab.prompts.messages().front().title, QStringLiteral("提示"));
    // Closed by its close box: no experiment until New or Open.
    EXPECT_FALSE(lab.window->experiment_open());
    EXPECT_TRUE(lab.window->document().path.empty());
    EXPECT_EQ(lab.experiment().settings.canvas.metres_per_pixel, before);
    // Run depends on an open experiment, and a New abandoned at the scale does not count as one.
    EXPECT_FALSE(lab.window->actions().run->isEnabled());
}

TEST(Files, NoSingleKeyThrowsAwayTheExperimentOnShow) {
    Lab lab;
    // The file has to exist before start, which opens it.
    write_experiment(throw_experiment(), lab.path(QStringLiteral("throw.exp")));
    MainWindow& window = lab.start(lab.path(QStringLiteral("throw.exp")));
    lab.experiment().bodies[0].x0 = 3; // an unsaved change
    // The actions must carry no shortcut, and the key presses below check the same by effect,
    // since a key could also be handled by the canvas itself.
    EXPECT_TRUE(window.actions().new_experiment->shortcut().isEmpty());
    EXPECT_TRUE(window.actions().open->shortcut().isEmpty());
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_O})
        QTest::keyClick(window.canvas(), key.key(), key.keyboardModifiers());
    // Ctrl+O would have left a file request and Ctrl+N a wait for the origin click. The edited x0
    // further down shows that the experiment was not reloaded either.
    EXPECT_TRUE(lab.prompts.file_requests().empty());
    EXPECT_FALSE(window.awaiting_origin_click());
    ASSERT_EQ(lab.experiment().bodies.size(), 1u);
    EXPECT_EQ(lab.experiment().bodies[0].x0, 3);
}

TEST(Files, SaveAsThenOpenGivesTheExperimentBack) {
    Lab lab;
    lab.start();
    lab.experiment().bodies.push_back(ball_at(1.5, -2, 3, 4));
    const QString path = lab.path(QStringLiteral("小球.exp"));
    // Answers are queued before the action is triggered, because the action asks while it is still
    // running.
    lab.prompts.answer_save_file(ui::FileChoice{path});
    // This experiment has no path yet, so plain Save has to ask for a file as Save As does.
    Lab::trigger(lab.window->actions().save);
    ASSERT_EQ(lab.prompts.file_requests().size(), 1u);
    const ui::FileRequest& request = lab.prompts.file_requests().front();
    EXPECT_EQ(request.title, QStringLiteral("保存实验"));
    ASSERT_EQ(request.filters.size(), 1);
    EXPECT_EQ(request.filters.front().caption, QStringLiteral("(实验文件 *.exp)"));
    EXPECT_EQ(lab.window->document().path, path.toStdString());
    EXPECT_TRUE(lab.window->windowTitle().contains(QStringLiteral("小球.exp")));

    // Save again writes to the same file without asking.
    lab.experiment().bodies[0].x0 = 7;
    // The second save is told from the first by x0: the first stored 1.5, this one 7, and 7 is
    // what has to come back from the file below. The request count staying at 1 shows that no name
    // was asked for.
    Lab::trigger(lab.window->actions().tool_save);
    EXPECT_EQ(lab.prompts.file_requests().size(), 1u);

    // New empties the scene at once, before its origin is clicked. The body found after Open can
    // therefore only come from the file.
    Lab::trigger(lab.window->actions().new_experiment);
    EXPECT_TRUE(lab.experiment().bodies.empty());
    lab.prompts.answer_open_file(ui::FileChoice{path});
    Lab::trigger(lab.window->actions().tool_open);
    EXPECT_EQ(lab.prompts.file_requests().back().title, QStringLiteral("打开实验"));
    // Opening a file also ends the wait that New began. Otherwise the next click on the canvas
    // would still be taken as the origin.
    EXPECT_FALSE(lab.window->awaiting_origin_click());
    ASSERT_EQ(lab.experiment().bodies.size(), 1u);
    EXPECT_EQ(lab.experiment().bodies[0].x0, 7);
    EXPECT_EQ(lab.experiment().bodies[0].vy0, 4);
    EXPECT_TRUE(lab.prompts.unexpected().isEmpty());
}

TEST(Files, OpenAndBrowseStartInTheExamplesEveryTimeSaveAsAndPicturesInTheCurrentFolder) {
    Lab lab;
    const QString examples = lab.path(QStringLiteral("主模块例子"));
    ASSERT_TRUE(QDir().mkpath(examples));
    ASSERT_TRUE(QDir().mkpath(lab.path(QStringLiteral("elsewhere"))));
    const QString elsewhere = lab.path(QStringLiteral("elsewhere/throw.exp"));
    write_experiment(throw_experiment(), elsewhere);
    QStringList browsed;
    MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell};
    // This stands in for the browse dialog and notes the folder it is told to start in. Browse
    // requests therefore do not appear among those of lab.prompts.
    extra.browse_file = [&](QWidget*, const ui::FileRequest& request,
                            const std::function<void(const QString&)>&) -> std::optional<QString> {
        browsed.push_back(request.folder);
        return elsewhere;
    };
    lab.start({}, &extra);
    // The chosen file lies outside the examples, so a window that remembered the last folder would
    // start the next Open in "elsewhere" and fail the comparison.
    lab.prompts.answer_open_file(ui::FileChoice{elsewhere});
    Lab::trigger(lab.window->actions().open);
    ASSERT_TRUE(lab.window->experiment_open());
    // No value stands for a cancelled dialog. The request is recorded all the same, and its folder
    // is all that matters here.
    lab.prompts.answer_open_file(std::nullopt);
    Lab::trigger(lab.window->actions().tool_open);
    Lab::trigger(lab.window->actions().browse);
    Lab::trigger(lab.window->actions().browse);
    lab.prompts.answer_save_file(std::nullopt);
    Lab::trigger(lab.window->actions().save_as);
    lab.prompts.answer_open_file(std::nullopt);
    Lab::trigger(lab.window->actions().place_background);

    QStringList folders;
    for (const ui::FileRequest& request : lab.prompts.file_requests()) folders.push_back(request.folder);
    // In the order of the triggers: Open from the menu, Open from the toolbar, Save As, then the
    // background picture.
    EXPECT_EQ(folders, (QStringList{examples, examples, QDir::currentPath(), QStringLiteral(".")}));
    EXPECT_EQ(browsed, (QStringList{examples, examples}));
}

TEST(Files, TheExamplesAreFoundBesideTheProgramAndWhereAnInstallationPutsThem) {
    QTemporaryDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("build/bin/主模块例子")));
    // This bin folder has no examples beside it, so the search has to go on to the share folder
    // next to bin. The results are compared as plain strings, so a path still holding ".." would
    // not match.
    ASSERT_TRUE(top.mkpath(QStringLiteral("usr/bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("usr/share/pellinor/主模块例子")));
    EXPECT_EQ(find_examples_folder(top.filePath(QStringLiteral("build/bin"))),
              top.filePath(QStringLiteral("build/bin/主模块例子")));
    EXPECT_EQ(find_examples_folder(top.filePath(QStringLiteral("usr/bin"))),
              top.filePath(QStringLiteral("usr/share/pellinor/主模块例子")));
}

TEST(Files, AFileThatDoesNotOpenChangesNothing) {
    Lab lab;
    const QString good = lab.path(QStringLiteral("good.exp"));
    write_experiment(throw_experiment(), good);
    lab.start(good);
    // The name is chosen in the dialog but never created, so the failure comes from opening the
    // file and not from a cancel.
    lab.prompts.answer_open_file(ui::FileChoice{lab.path(QStringLiteral("nowhere.exp"))});
    Lab::trigger(lab.window->actions().open);
    EXPECT_EQ(lab.prompts.message_texts(), QStringList{QStringLiteral("不能打开这个文件,请检查这个文件是否存在.")});
    EXPECT_EQ(lab.window->document().path, good.toStdString());
    EXPECT_EQ(lab.experiment().bodies.size(), 1u);
}

TEST(Files, SavingDuringARunStoresTheSceneAsItWasAtRun) {
    Lab lab;
    const QString path = lab.path(QStringLiteral("throw.exp"));
    write_experiment(throw_experiment(), path);
    lab.start(path);
    Lab::trigger(lab.window->actions().run);
    lab.tick(8);
    // The ball must really have moved before the save. If it still stood at 0, the checks at the
    // end would pass whichever state was stored.
    ASSERT_NE(lab.experiment().bodies[0].x, 0.0);
    Lab::trigger(lab.window->actions().save);
    Lab::trigger(lab.window->actions().stop);
    // New drops the scene that Stop has put back, so the zeros below are read from the file.
    Lab::trigger(lab.window->actions().new_experiment);
    lab.prompts.answer_open_file(ui::FileChoice{path});
    Lab::trigger(lab.window->actions().open);
    EXPECT_EQ(lab.experiment().bodies[0].x, 0.0);
    EXPECT_EQ(lab.experiment().bodies[0].y, 0.0);
}

TEST(Files, BrowsingPreviewsEverySelectionAndACancelGivesTheExperimentBack) {
    Lab lab;
    const QString first = lab.path(QStringLiteral("first.exp"));
    const QString second = lab.path(QStringLiteral("second.exp"));
    Experiment two = throw_experiment();
    // The second file has two bodies against one in the first, so the body count alone tells which
    // experiment is on show.
    two.bodies.push_back(ball_at(1, 1));
    two.bodies.back().name = "运动对象2";
    write_experiment(throw_experiment(), first);
    write_experiment(two, second);
    std::vector<std::size_t> seen;
    bool cancel = true;
    MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell};
    extra.browse_file = [&](QWidget*, const ui::FileRequest& request,
                            const std::function<void(const QString&)>& selected) -> std::optional<QString> {
        EXPECT_EQ(request.title, QStringLiteral("浏览打开"));
        // Reporting a selection loads its preview into the window's own experiment before the call
        // returns, so the count can be read straight after it.
        selected(second);
        seen.push_back(lab.experiment().bodies.size());
        selected(lab.path(QStringLiteral("notes.txt"))); // no experiment: nothing changes
        seen.push_back(lab.experiment().bodies.size());
        if (cancel) return std::nullopt;
        return second;
    };
    lab.start(first, &extra);
    // The value 9 exists only in memory, so reading first.exp again after the cancel would not
    // bring it back.
    lab.experiment().bodies[0].mass = 9;            // unsaved: a cancelled browse keeps it
    lab.prompts.answer_with_cancel(ui::Answer::no); // "您是否保存当前的实验？" No
    Lab::trigger(lab.window->actions().browse);
    // The text file leaves the preview of second.exp standing, hence 2 twice. This is checked
    // before the second browse, which appends to the same list.
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 2}));
    ASSERT_EQ(lab.experiment().bodies.size(), 1u);
    EXPECT_EQ(lab.experiment().bodies[0].mass, 9);
    EXPECT_EQ(lab.window->document().path, first.toStdString());
    EXPECT_EQ(lab.prompts.questions().front().text, QStringLiteral("您是否保存当前的实验？"));

    cancel = false;
    lab.prompts.answer_with_cancel(ui::Answer::no);
    Lab::trigger(lab.window->actions().browse);
    EXPECT_EQ(lab.experiment().bodies.size(), 2u);
    EXPECT_EQ(lab.window->document().path, second.toStdString());
}

/// An old file holds none of what the dialogs' OK works out or refuses; the window has every field
/// object confirmed by its dialog, whichever command opened the file. The 3.2 fixture's straight track
/// has a friction of -0.1, which its dialog refuses: the refusal is shown and the track kept.
TEST(Files, AnOldFileHasItsObjectsConfirmedByTheirDialogs) {
    const QString old_file = QStringLiteral(PELLINOR_TEST_DATA "/version32.exp");
    const QStringList refused{QStringLiteral("摩擦系数不能小于零。")};
    const auto track_kept = [](const Experiment& e) {
        return e.fields.straight_tracks.size() == 1 && e.fields.straight_tracks[0].name == "直线轨道1" &&
               e.fields.straight_tracks[0].friction == -0.1;
    };
    // Each way of opening gets a lab of its own, so each message list holds just the refusals of
    // one opening.
    Lab at_start;
    at_start.start(old_file);
    EXPECT_EQ(at_start.prompts.message_texts(), refused);
    EXPECT_TRUE(track_kept(at_start.experiment()));

    Lab opened;
    opened.start();
    opened.prompts.answer_open_file(ui::FileChoice{old_file});
    Lab::trigger(opened.window->actions().open);
    EXPECT_EQ(opened.prompts.message_texts(), refused);
    EXPECT_TRUE(track_kept(opened.experiment()));

    Lab browsed;
    MainWindowSetup extra{.prompts = browsed.prompts, .shell = browsed.shell};
    // The file is returned without being reported as a selection, so the dialogs have to confirm
    // the objects on the final choice, with no preview before it.
    extra.browse_file = [&](QWidget*, const ui::FileRequest&, const std::function<void(const QString&)>&) {
        return std::optional<QString>(old_file);
    };
    browsed.start({}, &extra);
    browsed.prompts.answer_with_cancel(ui::Answer::no);
    Lab::trigger(browsed.window->actions().browse);
    EXPECT_EQ(browsed.prompts.message_texts(), refused);
    EXPECT_TRUE(track_kept(browsed.experiment()));

    // A version-5 file is taken as it was stored.
    Lab current;
    const QString stored = current.path(QStringLiteral("stored.exp"));
    // The stored track still has its friction of -0.1, so a confirming dialog would show the
    // refusal again. The empty message list proves that none was run.
    write_experiment(opened.experiment(), stored);
    current.start(stored);
    EXPECT_TRUE(current.prompts.message_texts().isEmpty());
    EXPECT_TRUE(track_kept(current.experiment()));
}

TEST(Files, CancellingTheSaveQuestionOrTheOfferedSaveEndsTheBrowseWithNothingLost) {
    Lab lab;
    const QString other = lab.path(QStringLiteral("other.exp"));
    Experiment two = throw_experiment();
    two.bodies.push_back(ball_at(1, 1));
    two.bodies.back().name = "运动对象2";
    write_experiment(two, other);
    int browsed = 0;
    MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell};
    extra.browse_file = [&](QWidget*, const ui::FileRequest&,
                            const std::function<void(const QString&)>& selected) -> std::optional<QString> {
        // Counted on entry, so zero means that the browse dialog was never reached.
        ++browsed;
        selected(other);
        return other;
    };
    lab.start({}, &extra);
    lab.experiment().bodies.push_back(ball_at(0, 0)); // unsaved work of a never saved experiment
    // Captures by reference and is evaluated afresh after each attempt. The empty path also shows
    // that a failed save does not leave its file name on the document.
    const auto unchanged = [&] {
        return browsed == 0 && lab.experiment().bodies.size() == 1 && lab.window->document().path.empty();
    };

    lab.prompts.answer_with_cancel(ui::Answer::cancel);
    Lab::trigger(lab.window->actions().browse);
    EXPECT_TRUE(unchanged());

    // Yes offers Save As; cancelling that stops the browse too.
    lab.prompts.answer_with_cancel(ui::Answer::yes);
    // The answers are used one after the other: Yes to the question, then a cancel of the Save As
    // it leads to.
    lab.prompts.answer_save_file(std::nullopt);
    Lab::trigger(lab.window->actions().browse);
    EXPECT_TRUE(unchanged());

    // A save that fails stops it as well.
    lab.prompts.answer_with_cancel(ui::Answer::yes);
    // The folder does not exist, so the file cannot be created and the save fails after a name was
    // given.
    lab.prompts.answer_save_file(ui::FileChoice{lab.path(QStringLiteral("no such folder/kept.exp"))});
    Lab::trigger(lab.window->actions().browse);
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(lab.prompts.message_texts(), QStringList{QStringLiteral("保存失败。请检查文件是否为只读属性。")});

    lab.prompts.answer_with_cancel(ui::Answer::yes);
    lab.prompts.answer_save_file(ui::FileChoice{lab.path(QStringLiteral("kept.exp"))});
    Lab::trigger(lab.window->actions().browse);
    // With the save done the browse goes ahead: the two bodies are those of other.exp, while the
    // ball drawn here is kept in kept.exp.
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(lab.experiment().bodies.size(), 2u);
    EXPECT_TRUE(QFile::exists(lab.path(QStringLiteral("kept.exp"))));
    // An answer left over would mean that one of the questions was never asked.
    EXPECT_TRUE(lab.prompts.all_answered());
}

} // namespace
} // namespace mechanics::window_test
