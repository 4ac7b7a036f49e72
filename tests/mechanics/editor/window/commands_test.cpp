// The commands of the menus that open the lab's dialogs, the view menu, help, frame capture, and every
// menu item and button once.
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/program_editor/program_editor.h"
#include "common/ui/resource_tab.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/picture_dialogs.h"
#include "mechanics/editor/window/settings_dialog.h"
#include "tests/mechanics/editor/canvas/editor_lab.h"
#include "tests/mechanics/editor/window/window_lab.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>

namespace mechanics::window_test {
namespace {

// setText replaces the whole text without key events and so emits no textEdited, unlike
// editor_testing::retype. A missing field ends only this helper; the calling handler goes on.
void type_into(ui::FormDialog& dialog, const char* key, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.field(key));
    ASSERT_NE(edit, nullptr) << key;
    edit->setText(text);
}

TEST(SettingsCommand, AnUntouchedConstantKeepsItsExactValueAndChecksComeBeforeAnyStore) {
    Lab lab;
    lab.start();
    // A reference into the live experiment, so the checks after each dialog read what that dialog
    // stored.
    Settings& s = lab.experiment().settings;
    s.constants.g = 9.80665;
    s.constants.G = 6.674e-11;
    // The handler has to be in place before the command is triggered, because the dialog holds up
    // the trigger until it closes.
    when_modal<ui::FormDialog>([](ui::FormDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("实验设置"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.field("g"))->text(), QStringLiteral("9.807"));
        type_into(dialog, "G", QStringLiteral("6.7e-11"));
        type_into(dialog, "significant", QStringLiteral("11"));
        // G already holds a valid new value at this point. If fields were stored one by one as
        // they were checked, G would have changed before the bad digit count was found.
        dialog.ok_button()->click(); // refused: nothing stored yet
        type_into(dialog, "significant", QStringLiteral("5"));
        type_into(dialog, "time_step", QStringLiteral("0"));
        // The digit count is valid now and the time step is not, so this refusal shows that
        // output_precision is not stored early either.
        dialog.ok_button()->click(); // refused again
        dialog.reject();
    });
    Lab::trigger(lab.window->actions().settings);
    EXPECT_EQ(lab.prompts.message_texts(), (QStringList{QStringLiteral("请输入一个小于10的正整数。"),
                                                        QStringLiteral("实验最小扫描时间必须大于零。")}));
    EXPECT_EQ(s.constants.G, 6.674e-11);
    EXPECT_EQ(s.output_precision, 3);

    when_modal<ui::FormDialog>([](ui::FormDialog& dialog) {
        type_into(dialog, "G", QStringLiteral("6.7e-11"));
        type_into(dialog, "steps", QStringLiteral("50"));
        // Picks the second radio button of the group, the one that makes the "decimals" field
        // count instead of "significant".
        qobject_cast<QRadioButton*>(dialog.field("precision_kind")->findChildren<QRadioButton*>().at(1))->click();
        type_into(dialog, "decimals", QStringLiteral("2"));
        dialog.ok_button()->click();
    });
    Lab::trigger(lab.window->actions().tool_settings);
    // The field showed "9.807", yet OK leaves 9.80665 in place: a field whose text was not changed
    // is not read back, so the rounding for display does not creep into the experiment.
    EXPECT_EQ(s.constants.g, 9.80665);
    EXPECT_EQ(s.constants.G, 6.7e-11);
    EXPECT_EQ(s.steps_per_frame, 50);
    // One integer holds both kinds of precision, told apart by sign: 3 is three significant
    // digits, -2 is two decimals.
    EXPECT_EQ(s.output_precision, -2);
}

/// Every count a saved experiment may hold opens again: the dialog refuses what a file may not hold.
TEST(SettingsCommand, StepsPerFrameKeepToTheBoundsOfAFile) {
    Lab lab;
    lab.start();
    // Both ends of the range 1 to 100000 are accepted, and the values just outside are refused, 0
    // with a message of its own. 2147483647 still fits a 32-bit int, so it tests the range check
    // rather than a failed conversion. A null message marks a value that must be accepted.
    const struct {
        const char* typed;
        int stored;
        const char* message;
    } cases[] = {{"0", 100, "每脉扫描次数必须大于1。"},
                 {"100001", 100, "每脉扫描次数必须在1到100000之间。"},
                 {"2147483647", 100, "每脉扫描次数必须在1到100000之间。"},
                 {"100000", 100000, nullptr},
                 {"1", 1, nullptr}};
    for (const auto& c : cases) {
        // Every round starts from 100, so a refused value shows up as an unchanged 100 and not as
        // the leftover of the round before.
        lab.experiment().settings.steps_per_frame = 100;
        // The prompts keep their messages over all rounds; the count taken here lets mid(earlier)
        // return just the ones from this round.
        const auto earlier = lab.prompts.message_texts().size();
        bool accepted = false;
        when_modal<ui::FormDialog>([&](ui::FormDialog& dialog) {
            type_into(dialog, "steps", QString::fromUtf8(c.typed));
            dialog.ok_button()->click();
            // Read inside the handler, straight after the click. A refused dialog is still open
            // then and has to be rejected, or the trigger below would not return.
            accepted = dialog.result() == QDialog::Accepted;
            if (!accepted) dialog.reject();
        });
        Lab::trigger(lab.window->actions().settings);
        EXPECT_EQ(accepted, c.message == nullptr) << c.typed;
        EXPECT_EQ(lab.experiment().settings.steps_per_frame, c.stored) << c.typed;
        EXPECT_EQ(lab.prompts.message_texts().mid(earlier),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.typed;
    }
}

// Four significant digits with trailing zeros dropped, and an exponent for very large or small
// values. The text can lose digits: 9.80665 becomes "9.807", so it must not be parsed back into a
// constant nobody edited.
TEST(SettingsCommand, ConstantsAreShownWithFourDigits) {
    EXPECT_EQ(constant_text(9.8), "9.8");
    EXPECT_EQ(constant_text(6.672e-11), "6.672e-11");
    EXPECT_EQ(constant_text(3e8), "3e+08");
    EXPECT_EQ(constant_text(9.80665), "9.807");
}

TEST(ProgramCommand, TheProgramEditorKeepsTheProgramsOfTheLineNotes) {
    Lab lab;
    lab.start();
    Experiment& e = lab.experiment();
    e.programs.resize(3); // program 0 and two line notes' programs
    ASSERT_EQ(e.programs.count(), 3);
    // Without this flag the count below would also pass if the editor had never come up.
    bool opened = false;
    when_modal<ui::ProgramEditor>([&](ui::ProgramEditor& editor) {
        opened = true;
        editor.reject();
    });
    Lab::trigger(lab.window->actions().program_editor);
    EXPECT_TRUE(opened);
    EXPECT_EQ(e.programs.count(), 3);
}

/// "调整" in the parameter picker is the Properties command on the chosen object: it is selected, and
/// a new name in its dialog renames its variables.
TEST(AdjustCommand, ThePickersObjectIsEditedAsPropertiesEditsIt) {
    Lab lab;
    Experiment e = throw_experiment();
    editor_lab::add_charge(e, "点电荷1", 1, 1);
    editor_lab::add_charge(e, "点电荷2", 2, 1);
    // The charges go through a saved file, so the window starts with them already loaded.
    write_experiment(e, lab.path(QStringLiteral("charges.exp")));
    lab.start(lab.path(QStringLiteral("charges.exp")));
    bool edited = false;
    when_modal<ui::FormDialog>([&](ui::FormDialog& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("调整参数"));
        auto* kinds = picker.findChild<QListWidget*>(QStringLiteral("kinds"));
        auto* objects = picker.findChild<QListWidget*>(QStringLiteral("objects"));
        // A failed check has to close the picker before it leaves the handler; a plain ASSERT
        // would return with the picker still open.
        if (kinds == nullptr || objects == nullptr) {
            ADD_FAILURE() << "the picker has no kind or object list";
            return picker.reject();
        }
        // Choosing a kind fills the object list, so the objects can be counted only after this
        // call.
        kinds->setCurrentRow(2); // "点电荷"
        if (objects->count() != 2) {
            ADD_FAILURE() << "the charges are not listed: " << objects->count();
            return picker.reject();
        }
        // The charge's own dialog, over the picker.
        auto* timer = new QTimer(&picker);
        // The double click below does not return until the charge's dialog closes, so that dialog
        // has to be answered from a timer. Ticks that find no dialog, or still the picker itself,
        // are passed over. The timer belongs to the picker and goes away with it.
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            auto* dialog = qobject_cast<ui::FormDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == &picker) return;
            // Stopped before the dialog is touched, so that no later tick can start editing it a
            // second time.
            timer->stop();
            EXPECT_EQ(dialog->parentWidget(), &picker);
            editor_testing::retype(dialog, "name", QStringLiteral("Q"));
            dialog->ok_button()->click();
            edited = true;
        });
        timer->start(10);
        // Emitting the signal directly stands for a double click on the second charge. The dialog
        // opens and closes within this call, which is why `edited` can be checked on the next
        // line.
        Q_EMIT objects->itemDoubleClicked(objects->item(1));
        EXPECT_TRUE(edited);
        EXPECT_EQ(kinds->currentRow(), 0); // the lists start again from the first kind
        picker.reject();
    });
    Lab::trigger(lab.window->actions().adjust);
    ASSERT_TRUE(edited);
    const Experiment& now = lab.experiment();
    // The rename reaches the variable table: "Q.x" is found, the old "点电荷2.x" gives -1, and the
    // variables of the other charge stay as they were.
    EXPECT_EQ(now.fields.point_charges[1].name, "Q");
    EXPECT_GE(now.variables.find_variable("Q.x"), 0);
    EXPECT_EQ(now.variables.find_variable("点电荷2.x"), -1);
    EXPECT_GE(now.variables.find_variable("点电荷1.x"), 0);
    // The index counts from 0, so the second charge is 1.
    EXPECT_EQ(lab.window->canvas()->selection(), (Selection{KindCode::point_charge, 1}));
}

TEST(BackgroundCommand, APictureThatDoesNotLoadChangesNothingAndTheChoiceIsKept) {
    Lab lab;
    lab.start();
    Settings& s = lab.experiment().settings;
    const QString broken = lab.path(QStringLiteral("broken.bmp"));
    {
        // The inner block closes the file, which flushes its contents to disk before the command
        // reads them.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM this is no bitmap");
    }
    // One queued answer serves one file dialog, so each later place_background gets its own.
    lab.prompts.answer_open_file(ui::FileChoice{broken});
    Lab::trigger(lab.window->actions().place_background);
    // Mode 0 means no background picture is shown. After the failed load both the mode and the
    // file name are as before, and the one message names the file.
    EXPECT_EQ(s.background_mode, 0);
    EXPECT_TRUE(s.background_picture_file.empty());
    ASSERT_EQ(lab.prompts.messages().size(), 1u);
    EXPECT_TRUE(lab.prompts.messages()[0].text.contains(QStringLiteral("broken.bmp")));

    const QString good = lab.path(QStringLiteral("ground.bmp"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(good, "BMP"));
    lab.prompts.answer_open_file(ui::FileChoice{good});
    when_modal<BackgroundPlacementDialog>([](BackgroundPlacementDialog& dialog) {
        EXPECT_TRUE(dialog.button(1)->isChecked()); // "居中" the first time
        // Button 2 is stored as mode 3, since 0 is taken by "no picture". The second placement
        // must open with this same button checked.
        dialog.button(2)->click();
        dialog.accept();
    });
    Lab::trigger(lab.window->actions().place_background);
    EXPECT_EQ(s.background_mode, 3);
    EXPECT_FALSE(lab.experiment().background_picture.empty());
    lab.prompts.answer_open_file(ui::FileChoice{good});
    when_modal<BackgroundPlacementDialog>([](BackgroundPlacementDialog& dialog) {
        EXPECT_TRUE(dialog.button(2)->isChecked()); // "拉伸" again
        dialog.accept();
    });
    Lab::trigger(lab.window->actions().place_background);
    // Clearing resets the mode but keeps the picture data in the experiment, as the last check
    // shows.
    Lab::trigger(lab.window->actions().clear_background);
    EXPECT_EQ(s.background_mode, 0);
    EXPECT_FALSE(lab.experiment().background_picture.empty());
}

/// The field-picture dialogs: Cancel, OK with "设置为底图：" unticked, OK with it ticked. The drawing
/// follows each; only the last makes the plain background a stored picture.
TEST(FieldPictureCommands, OnlyAnOkWithTheBackgroundTickedStoresABackgroundPicture) {
    enum class Answer { cancel, ok, ok_as_background };
    struct Case {
        const char* command;
        Answer answer;
        int mode;
    };
    // Each of the two commands is tried with all three answers; mode is the background_mode
    // expected afterwards.
    const Case cases[] = {
        {"等势面", Answer::cancel, 0}, {"等势面", Answer::ok, 0}, {"等势面", Answer::ok_as_background, 1},
        {"电力线", Answer::cancel, 0}, {"电力线", Answer::ok, 0}, {"电力线", Answer::ok_as_background, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(int(c.answer)));
        // A new lab for each case, so a picture stored by one cannot satisfy the check of the
        // next.
        Lab lab;
        write_experiment(throw_experiment(), lab.path(QStringLiteral("throw.exp")));
        lab.start(lab.path(QStringLiteral("throw.exp")));
        const WindowActions& a = lab.window->actions();
        // Anything that is not the equipotential caption falls through to the field lines, so the
        // ASSERT below catches a caption that matches neither.
        QAction* action = QString::fromUtf8(c.command) == a.equipotentials->text() ? a.equipotentials : a.field_lines;
        ASSERT_EQ(action->text(), QString::fromUtf8(c.command));
        bool shown = false;
        when_modal<ui::FormDialog>([&](ui::FormDialog& dialog) {
            shown = true;
            auto* tick = qobject_cast<QCheckBox*>(dialog.field("background"));
            ASSERT_NE(tick, nullptr);
            tick->setChecked(c.answer == Answer::ok_as_background);
            if (c.answer == Answer::cancel) {
                // The tick is set before Cancel, so a dialog that stored it anyway would be
                // caught; an unticked Cancel would prove nothing.
                tick->setChecked(true); // ticked, then cancelled
                dialog.cancel_button()->click();
            } else {
                dialog.ok_button()->click();
            }
        });
        Lab::trigger(action);
        EXPECT_TRUE(shown);
        EXPECT_EQ(lab.experiment().settings.background_mode, c.mode);
        // The two must agree: picture data exists exactly when the mode is not 0.
        EXPECT_EQ(lab.experiment().background_picture.empty(), c.mode == 0);
    }
}

/// The first equipotential picture of an experiment is drawn in a colour that shows on the canvas,
/// not in black on the lab's black background.
TEST(FieldPictureCommands, TheFirstEquipotentialColourShowsOnTheCanvas) {
    Lab lab;
    write_experiment(throw_experiment(), lab.path(QStringLiteral("throw.exp")));
    lab.start(lab.path(QStringLiteral("throw.exp")));
    when_modal<ui::FormDialog>([](ui::FormDialog& dialog) { dialog.ok_button()->click(); });
    Lab::trigger(lab.window->actions().equipotentials);
    const Experiment& e = lab.experiment();
    // Checked first, because the colour tells something only once OK has been stored.
    ASSERT_EQ(e.kept_settings.equipotential.confirmed, 1);
    EXPECT_NE(e.kept_settings.equipotential.colour, e.settings.background_colour);
    EXPECT_NE(e.kept_settings.equipotential.colour, base::Colour{});
}

/// Both help commands open the lab's own page in the browser, or in the lab's own help window when
/// no browser can be started, and say it is missing only when it is.
TEST(HelpCommand, OpensTheLabsOwnPageInTheBrowserOrItsOwnViewerAndSaysOnlyWhenItIsMissing) {
    Lab lab;
    lab.start();
    const WindowActions& a = lab.window->actions();
    const struct {
        QAction* action;
        const char* page;
    } commands[] = {{a.help, "help/kestrom/index.html"},
                    {a.tool_help, "help/kestrom/index.html"},
                    {a.sensor_page, "help/kestrom/sensors.html"}};
    // Each command goes through three states in turn: page missing, page present with a working
    // browser, and page present with none. The counts taken before the first trigger show that
    // only the missing page adds a message.
    for (const auto& c : commands) {
        const QString page = lab.path(QString::fromUtf8(c.page));
        // The first two commands share a page, so the file written for one must go before the
        // other is tested as missing. Removing a file that is not there just returns false.
        QFile::remove(page);
        const auto messages = lab.prompts.messages().size();
        const auto launched = lab.shell.launched().size();
        // The round before ended with this set to false.
        lab.shell.set_desktop_result(true);
        Lab::trigger(c.action);
        ASSERT_EQ(lab.prompts.messages().size(), messages + 1) << c.page;
        EXPECT_TRUE(lab.prompts.messages().back().text.startsWith(QStringLiteral("没有找到帮助页面"))) << c.page;
        EXPECT_EQ(lab.shell.launched().size(), launched);

        ASSERT_TRUE(QDir(lab.folder.path()).mkpath(QStringLiteral("help/kestrom")));
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>帮助</body></html>");
        // Closed before the trigger, so the help window finds the whole page on disk when it reads
        // it.
        file.close();
        Lab::trigger(c.action);
        EXPECT_EQ(lab.prompts.messages().size(), messages + 1) << c.page;
        ASSERT_EQ(lab.shell.launched().size(), launched + 1);
        EXPECT_TRUE(lab.shell.launched().back().toLocalFile().endsWith(QString::fromUtf8(c.page)));

        lab.shell.set_desktop_result(false); // no browser to open it with
        Lab::trigger(c.action);
        EXPECT_EQ(lab.prompts.messages().size(), messages + 1) << c.page;
        auto* viewer = lab.window->findChild<QWidget*>(QStringLiteral("help_viewer"));
        ASSERT_NE(viewer, nullptr) << c.page;
        EXPECT_TRUE(viewer->isVisible());
        auto* view = viewer->findChild<ui::ResourceTab*>();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->source().toLocalFile().endsWith(QString::fromUtf8(c.page))) << c.page;
        EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("帮助")));
        // Closed so that a visible viewer in the next round is one that was opened in that round.
        viewer->close();
    }
}

TEST(ViewMenu, TogglesTheToolbarThePaletteAndTheHintAndTheWebPageHidesThePalette) {
    Lab lab;
    MainWindow& window = lab.start();
    const WindowActions& a = window.actions();
    // Each trigger flips a checkable action, so two in a row bring the toolbar back.
    a.show_toolbar->trigger();
    EXPECT_FALSE(a.toolbar->isVisible());
    a.show_toolbar->trigger();
    EXPECT_TRUE(a.toolbar->isVisible());
    a.show_hint->trigger();
    EXPECT_FALSE(a.hint_label->isVisible());
    a.show_palette->trigger();
    EXPECT_FALSE(window.palette()->isVisible());
    a.show_palette->trigger();
    EXPECT_TRUE(window.palette()->isVisible());
    // Page 1 hides the palette without the user's asking, and returning to page 0 shows it again.
    window.pages()->setCurrentIndex(1);
    EXPECT_FALSE(window.palette()->isVisible());
    window.pages()->setCurrentIndex(0);
    EXPECT_TRUE(window.palette()->isVisible());
    window.palette()->close(); // its own close box
    EXPECT_FALSE(a.show_palette->isChecked());
    // The same trip after the user closed the palette: coming back to page 0 must not reopen it,
    // because the unticked menu item records the user's choice.
    window.pages()->setCurrentIndex(1);
    window.pages()->setCurrentIndex(0);
    EXPECT_FALSE(window.palette()->isVisible());
}

TEST(FrameCapture, FramesGoToAFolderAndAtStopTheVideoIsMadeWithoutBlocking) {
    Lab lab;
    // A stand-in for ffmpeg that writes the file named by its last argument.
    const QString fake = lab.path(QStringLiteral("fake-ffmpeg"));
    {
        QFile script(fake);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The loop runs over the arguments and does nothing, which leaves `last` holding the final
        // one, the output file. The 0.2 s sleep keeps the script busy long enough for the test to
        // see that Stop did not wait for it.
        script.write("#!/bin/sh\nfor last; do :; done\nsleep 0.2\necho video > \"$last\"\n");
    }
    // The script is started as a program, so it needs the execute bit.
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write_experiment(throw_experiment(), lab.path(QStringLiteral("throw.exp")));
    MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell, .video_program = fake};
    // Captured frames land under the lab's own folder, which is what the startsWith check below
    // relies on.
    extra.capture_root = lab.folder.path();
    MainWindow& window = lab.start(lab.path(QStringLiteral("throw.exp")), &extra);
    Lab::trigger(window.actions().capture_frames);
    EXPECT_FALSE(window.actions().capture_frames->isEnabled());
    Lab::trigger(window.actions().run);
    // Five ticks give five frames, numbered from 0, so the last one is frame00004.jpg.
    lab.tick(5);
    Lab::trigger(window.actions().stop);
    const QString folder = window.run_driver().capture().folder();
    EXPECT_TRUE(folder.startsWith(lab.folder.path()));
    EXPECT_EQ(window.run_driver().capture().saved(), 5);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("frame00004.jpg"))));
    EXPECT_EQ(window.prompt_text(), QStringLiteral("正在生成动画视频……")); // Stop returned at once
    // Waiting runs the event loop, which is how the window learns that the video program has
    // ended.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.prompt_text().startsWith(QStringLiteral("动画视频已保存到")); }, 5000))
        << window.prompt_text().toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("动画.mp4"))));
    // Capture was disabled when it was switched on and is available again once the video is done.
    EXPECT_TRUE(window.actions().capture_frames->isEnabled());
}

/// Every enabled action of the menus, the toolbar and the popup menu, in edit mode, with every window
/// it opens closed again: each returns and leaves the lab usable.
TEST(EveryCommand, EachMenuItemAndButtonReturnsAndLeavesTheLabUsable) {
    Lab lab;
    write_experiment(throw_experiment(), lab.path(QStringLiteral("throw.exp")));
    MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell};
    // Answers a request to browse for a file with no choice, as if the user had cancelled, so no
    // command waits on a file dialog.
    extra.browse_file = [](QWidget*, const ui::FileRequest&, const std::function<void(const QString&)>&) {
        return std::optional<QString>();
    };
    MainWindow& window = lab.start(lab.path(QStringLiteral("throw.exp")), &extra);
    ModalCloser closer;
    std::vector<QAction*> actions;
    // A std::function rather than a plain lambda, because it calls itself for submenus. The entry
    // that opens a submenu is not collected, only the items inside it.
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr) {
                collect(action->menu());
            } else if (!action->isSeparator()) {
                actions.push_back(action);
            }
        }
    };
    for (QAction* top : window.menuBar()->actions())
        if (top->menu() != nullptr) collect(top->menu());
    // Toolbar entries without an icon are left out.
    for (QAction* action : window.actions().toolbar->actions())
        if (!action->isSeparator() && action->icon().isNull() == false) actions.push_back(action);
    const WindowActions& a = window.actions();
    int triggered = 0;
    for (QAction* action : actions) {
        // Exit is kept for the very end, since it closes the window that the loop still needs. The
        // checks after the loop count on the loaded experiment with its single body.
        if (action == a.exit || action == a.new_experiment || action == a.tool_new || action == a.capture_frames)
            continue;
        // Asked just before each trigger, not while collecting, because an earlier command may
        // have enabled or disabled this one.
        if (!action->isEnabled()) continue;
        action->trigger();
        ++triggered;
        QTest::qWait(5);
        // A run or a pending origin click outlasts the action that began it, so both are dealt
        // with here before the next action is tried.
        if (window.run_holds_snapshot()) a.stop->trigger();
        if (window.awaiting_origin_click()) Lab::trigger(a.open);
        EXPECT_TRUE(window.isVisible()) << action->text().toStdString();
    }
    // Guards against an empty pass: if collecting broke and found few actions, the loop would
    // succeed without having tested much.
    EXPECT_GT(triggered, 40);
    EXPECT_TRUE(window.experiment_open());
    EXPECT_EQ(lab.experiment().bodies.size(), 1u);
    // A visible window is not enough; a run must still start and move the simulation clock after
    // all those commands.
    Lab::trigger(a.run);
    lab.tick(2);
    EXPECT_GT(lab.experiment().clock.sim_time, 0.0);
    Lab::trigger(a.stop);
    a.exit->trigger();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace mechanics::window_test
