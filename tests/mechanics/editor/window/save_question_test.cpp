// "您是否保存当前的实验？" before New, Open, browsing and closing, and the mark it is asked on.
#include "common/ui/form_frame/form_dialog.h"
#include "mechanics/editor/window/lab_pages.h"
#include "mechanics/files/experiment_file.h"
#include "tests/mechanics/editor/window/window_lab.h"

#include "common/base/files.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace mechanics::window_test {
namespace {

const QString save_question = QStringLiteral("您是否保存当前的实验？");

enum class Command { new_from_menu, new_from_toolbar, open, browse, exit, close_box };
enum class Save { none, written, fails, cancelled };

const char* name_of(Command command) {
    switch (command) {
    case Command::new_from_menu: return "新建";
    case Command::new_from_toolbar: return "新建实验";
    case Command::open: return "打开";
    case Command::browse: return "浏览打开";
    case Command::exit: return "退出";
    case Command::close_box: return "close box";
    }
    return "";
}

/// The mass of the first body in the experiment file at `path`; 0 when it does not read.
double stored_mass(const QString& path) {
    const base::FileRead file = base::read_file(path.toStdString(), max_experiment_file_bytes);
    if (!file) return 0;
    const ReadResult read = read_experiment(file.bytes, reset_experiment(Experiment{}));
    return read.ok() && !read.experiment->bodies.empty() ? read.experiment->bodies[0].mass : 0;
}

/// Every command that drops the experiment on show, with every answer: Yes saves and goes on, No goes
/// on, and Cancel (Esc and the question's close box are Cancel) or a save that fails or is cancelled
/// leaves the experiment, its file and the window as they were.
TEST(SaveQuestion, EveryCommandThatDropsAChangedExperimentAsksAndKeepsItUnlessTold) {
    const struct {
        ui::Answer answer;
        Save save;
        bool goes_on;
    } answers[] = {{ui::Answer::yes, Save::written, true},
                   {ui::Answer::yes, Save::fails, false},
                   {ui::Answer::yes, Save::cancelled, false},
                   {ui::Answer::no, Save::none, true},
                   {ui::Answer::cancel, Save::none, false}};
    for (const Command command : {Command::new_from_menu, Command::new_from_toolbar, Command::open, Command::browse,
                                  Command::exit, Command::close_box}) {
        for (const auto& a : answers) {
            const std::string what = std::string(name_of(command)) + ", answer " +
                                     std::to_string(static_cast<int>(a.answer)) + ", save " +
                                     std::to_string(static_cast<int>(a.save));
            Lab lab;
            ASSERT_TRUE(QDir(lab.folder.path()).mkpath(QStringLiteral("lesson")));
            const QString path = lab.path(QStringLiteral("lesson/throw.exp"));
            write_experiment(throw_experiment(), path);
            int browsed = 0;
            MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell};
            extra.browse_file = [&](QWidget*, const ui::FileRequest&,
                                    const std::function<void(const QString&)>&) -> std::optional<QString> {
                ++browsed;
                return std::nullopt;
            };
            // A save with no file asks for a name, and that dialog is cancelled.
            lab.start(a.save == Save::cancelled ? QString() : path, &extra);
            if (a.save == Save::cancelled) lab.experiment().bodies.push_back(ball_at(1, 1));
            lab.experiment().bodies[0].mass = 9;
            ASSERT_TRUE(lab.window->experiment_changed()) << what;
            if (a.save == Save::fails) {
                ASSERT_TRUE(QDir(lab.path(QStringLiteral("lesson"))).removeRecursively());
            }
            if (a.save == Save::cancelled) lab.prompts.answer_save_file(std::nullopt);
            lab.prompts.answer_with_cancel(a.answer);
            if (command == Command::open && a.goes_on) lab.prompts.answer_open_file(std::nullopt);

            const WindowActions& actions = lab.window->actions();
            switch (command) {
            case Command::new_from_menu: Lab::trigger(actions.new_experiment); break;
            case Command::new_from_toolbar: Lab::trigger(actions.tool_new); break;
            case Command::open: Lab::trigger(actions.open); break;
            case Command::browse: Lab::trigger(actions.browse); break;
            case Command::exit: Lab::trigger(actions.exit); break;
            case Command::close_box: lab.window->close(); break;
            }

            ASSERT_EQ(lab.prompts.questions().size(), 1u) << what;
            EXPECT_EQ(lab.prompts.questions()[0],
                      (ui::Question{save_question, ui::tip_title, ui::QuestionButtons::yes_no_cancel,
                                    ui::MessageIcon::warning}))
                << what;
            EXPECT_EQ(stored_mass(path), a.save == Save::written ? 9 : a.save == Save::fails ? 0 : 1) << what;
            if (a.save == Save::fails) {
                EXPECT_EQ(lab.prompts.message_texts(),
                          QStringList{QStringLiteral("保存失败。请检查文件是否为只读属性。")})
                    << what;
            }
            const bool opened_dialog =
                std::any_of(lab.prompts.file_requests().begin(), lab.prompts.file_requests().end(),
                            [](const ui::FileRequest& request) { return request.title == QStringLiteral("打开实验"); });
            EXPECT_EQ(opened_dialog, command == Command::open && a.goes_on) << what;
            EXPECT_EQ(browsed, command == Command::browse && a.goes_on ? 1 : 0) << what;
            const bool dropped = (command == Command::new_from_menu || command == Command::new_from_toolbar ||
                                  command == Command::exit || command == Command::close_box) &&
                                 a.goes_on;
            EXPECT_EQ(lab.window->awaiting_origin_click(),
                      a.goes_on && (command == Command::new_from_menu || command == Command::new_from_toolbar))
                << what;
            EXPECT_EQ(lab.window->isVisible(),
                      !(a.goes_on && (command == Command::exit || command == Command::close_box)))
                << what;
            if (!dropped) {
                ASSERT_FALSE(lab.experiment().bodies.empty()) << what;
                EXPECT_EQ(lab.experiment().bodies[0].mass, 9) << what;
                EXPECT_EQ(lab.window->experiment_changed(), a.save != Save::written) << what;
            }
            EXPECT_TRUE(lab.prompts.all_answered()) << what;
            EXPECT_TRUE(lab.prompts.unexpected().isEmpty()) << what;
        }
    }
}

/// Nothing is asked of an experiment just opened, saved, made new or browsed back, nor of the empty
/// lab of the start whose origin follows the maximised canvas; a change made after a save is asked.
TEST(SaveQuestion, NothingIsAskedOfAnExperimentAsItWasOpenedSavedOrMadeNew) {
    Lab lab;
    lab.maximised = true;
    const QString path = lab.path(QStringLiteral("throw.exp"));
    write_experiment(throw_experiment(), path);
    MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell};
    extra.browse_file = [&](QWidget*, const ui::FileRequest&,
                            const std::function<void(const QString&)>& selected) -> std::optional<QString> {
        selected(path);
        return std::nullopt;
    };
    lab.start({}, &extra);
    lab.window->resize(800, 600);
    QApplication::processEvents();
    EXPECT_FALSE(lab.window->experiment_changed());
    lab.prompts.answer_open_file(ui::FileChoice{path});
    Lab::trigger(lab.window->actions().open);
    ASSERT_EQ(lab.experiment().bodies.size(), 1u);
    EXPECT_FALSE(lab.window->experiment_changed());
    Lab::trigger(lab.window->actions().browse); // a preview, then cancelled
    EXPECT_FALSE(lab.window->experiment_changed());

    // A run that began on a change leaves the change.
    lab.experiment().bodies[0].mass = 3;
    Lab::trigger(lab.window->actions().run);
    lab.tick(5);
    Lab::trigger(lab.window->actions().stop);
    EXPECT_TRUE(lab.window->experiment_changed());
    Lab::trigger(lab.window->actions().save);
    EXPECT_FALSE(lab.window->experiment_changed());
    EXPECT_EQ(stored_mass(path), 3);
    Lab::trigger(lab.window->actions().new_experiment);
    EXPECT_TRUE(lab.window->awaiting_origin_click());
    EXPECT_FALSE(lab.window->experiment_changed());
    lab.window->close();
    EXPECT_FALSE(lab.window->isVisible());
    EXPECT_TRUE(lab.prompts.questions().empty());
}

/// A run changes the scene, and Stop puts it back: every shipped example opened, run and stopped
/// closes without a question; saving during the run stores it as it was at Run, so the mark holds too.
TEST(SaveQuestion, AShippedExampleThatWasOnlyRunIsUnchanged) {
    const QString examples = find_examples_folder(QStringLiteral(PELLINOR_PROGRAM_FOLDER));
    QDirIterator files(examples, {QStringLiteral("*.exp")}, QDir::Files);
    int seen = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        Lab lab;
        lab.start(path);
        ASSERT_TRUE(lab.window->experiment_open()) << path.toStdString();
        EXPECT_FALSE(lab.window->experiment_changed()) << path.toStdString();
        Lab::trigger(lab.window->actions().run);
        lab.tick(40);
        EXPECT_FALSE(lab.window->experiment_changed()) << "running " << path.toStdString();
        Lab::trigger(lab.window->actions().pause);
        lab.tick(2);
        EXPECT_FALSE(lab.window->experiment_changed()) << "paused " << path.toStdString();
        Lab::trigger(lab.window->actions().stop);
        EXPECT_FALSE(lab.window->experiment_changed()) << "stopped " << path.toStdString();
        lab.window->close();
        EXPECT_FALSE(lab.window->isVisible()) << path.toStdString();
        ++seen;
    }
    EXPECT_GE(seen, 10);
}

/// The program statement "打开" opens another experiment as Open does: the run stops, and a changed
/// experiment is asked about first; Cancel keeps it, and then the statement does nothing more.
TEST(SaveQuestion, TheOpenStatementAsksAsOpenDoes) {
    const struct {
        double stored;
        ui::Answer answer;
        bool edited;
        bool opens;
    } cases[] = {{1, ui::Answer::no, false, true},
                 {1, ui::Answer::cancel, true, false},
                 {1, ui::Answer::no, true, true},
                 {9, ui::Answer::yes, true, true}};
    for (const auto& c : cases) {
        const std::string what =
            std::string(c.edited ? "edited" : "unchanged") + ", answer " + std::to_string(static_cast<int>(c.answer));
        Lab lab;
        const QString path = lab.path(QStringLiteral("throw.exp"));
        Experiment thrown = throw_experiment();
        thrown.programs[0].lines = {"打开(next.exp)"};
        write_experiment(thrown, path);
        Experiment next = throw_experiment();
        next.bodies.push_back(ball_at(2, 2));
        write_experiment(next, lab.path(QStringLiteral("next.exp")));
        lab.start(path);
        if (c.edited) {
            lab.experiment().bodies[0].mass = 9;
            lab.prompts.answer_with_cancel(c.answer);
        }
        Lab::trigger(lab.window->actions().run);
        lab.tick(3);
        QApplication::processEvents();

        EXPECT_FALSE(lab.window->run_holds_snapshot()) << what;
        EXPECT_EQ(lab.prompts.questions().size(), c.edited ? 1u : 0u) << what;
        EXPECT_EQ(stored_mass(path), c.stored) << what;
        EXPECT_EQ(lab.experiment().bodies.size(), c.opens ? 2u : 1u) << what;
        EXPECT_EQ(QString::fromStdString(lab.window->document().path).endsWith(QStringLiteral("next.exp")), c.opens)
            << what;
        if (!c.opens) {
            EXPECT_EQ(lab.experiment().bodies[0].mass, 9) << what;
        }
        EXPECT_TRUE(lab.prompts.all_answered()) << what;
    }
}

/// What the user changes during a run or a pause, and Stop does not put back, is a change while the
/// run lasts and after its Stop, as it is without a run: the value editor setting a variable's initial
/// value, the program and variable editors, the analysis window's data sources and its acquisition
/// choices, the data-curve window.
TEST(SaveQuestion, AnEditDuringARunOrAPauseIsAChange) {
    const struct {
        const char* what;
        void (*edit)(Experiment&);
    } edits[] = {
        {"initial value", [](Experiment& e) { e.variables.set_initial_value(1, "7"); }},
        {"new variable",
         [](Experiment& e) {
             script::Variable k;
             k.name = "k";
             ASSERT_TRUE(e.variables.append(k));
         }},
        {"program line", [](Experiment& e) { e.programs[0].lines.push_back("v=v+1"); }},
        {"data source",
         [](Experiment& e) {
             e.recording.data_sources.push_back({"变量", "v", "v", ""});
         }},
        {"acquisition mode", [](Experiment& e) { e.recording.acquisition_mode = 1; }},
        {"time base", [](Experiment& e) { e.recording.acquisition_time_base = 1; }},
        {"data curve", [](Experiment& e) { e.data_curve.end_time = 20; }},
    };
    for (const bool paused : {false, true}) {
        for (const auto& e : edits) {
            const std::string what = std::string(e.what) + (paused ? ", paused" : ", running");
            Lab lab;
            const QString path = lab.path(QStringLiteral("throw.exp"));
            Experiment thrown = throw_experiment();
            script::Variable v;
            v.name = "v";
            v.initial_value = "1";
            ASSERT_TRUE(thrown.variables.append(v));
            write_experiment(thrown, path);
            lab.start(path);
            Lab::trigger(lab.window->actions().run);
            lab.tick(5);
            if (paused) Lab::trigger(lab.window->actions().pause);
            e.edit(lab.experiment());
            lab.tick(5);
            EXPECT_TRUE(lab.window->experiment_changed()) << what;
            Lab::trigger(lab.window->actions().stop);
            EXPECT_TRUE(lab.window->experiment_changed()) << what << ", stopped";
            lab.prompts.answer_with_cancel(ui::Answer::cancel);
            lab.window->close();
            EXPECT_TRUE(lab.window->isVisible()) << what;
            EXPECT_EQ(lab.prompts.questions().size(), 1u) << what;
        }
    }
}

/// Every object of a shipped example, and the experiment settings, whose dialog is closed with OK and
/// no edit: the experiment is as it was, though the dialogs show numbers with fewer digits.
TEST(SaveQuestion, OkWithoutAnEditChangesNothing) {
    // Beside the examples, numbers that fifteen digits do not give back: the step that a scale of
    // 7 m gives is 0.00035000000000000005, shown as 0.00035.
    QTemporaryDir folder;
    const QString odd = folder.filePath(QStringLiteral("odd.exp"));
    Experiment inexact = throw_experiment();
    inexact.settings.time_step = 0.0005 * 0.7;
    inexact.settings.pause_time = 0.1 + 0.2;
    Body& ball = inexact.bodies[0];
    ball.mass = 0.1 + 0.2;
    ball.x0 = ball.x = 0.1 + 0.2;
    ball.vx0 = ball.vx = 0.0005 * 0.7;
    ball.radius = 0.1 + 0.2;
    ball.charge = 0.1 + 0.2;
    ball.strobe.interval = 0.1 + 0.2;
    ball.applied_fy = 0.0005 * 0.7;
    ball.inelasticity = 0.1 + 0.2;
    // The bounds of its picture as the dialog draws a ball of 3 px.
    ball.picture_left = ball.picture_top = -3;
    ball.picture_right = ball.picture_bottom = 3;
    write_experiment(inexact, odd);
    QStringList paths{odd};
    QDirIterator files(find_examples_folder(QStringLiteral(PELLINOR_PROGRAM_FOLDER)), {QStringLiteral("*.exp")},
                       QDir::Files);
    while (files.hasNext()) paths << files.next();
    int dialogs = 0;
    for (const QString& path : paths) {
        Lab lab;
        lab.start(path);
        ASSERT_TRUE(lab.window->experiment_open()) << path.toStdString();
        const auto press_ok = [&](const std::string& what, const std::function<void()>& open) {
            bool shown = false;
            when_modal<ui::FormDialog>([&](ui::FormDialog& dialog) {
                shown = true;
                dialog.ok_button()->click();
                if (dialog.isVisible()) dialog.reject();
            });
            open();
            EXPECT_TRUE(shown) << what;
            EXPECT_FALSE(lab.window->experiment_changed()) << what;
            ++dialogs;
        };
        const std::string name = QFileInfo(path).fileName().toStdString();
        press_ok(name + " 实验设置", [&] { Lab::trigger(lab.window->actions().settings); });
        const Experiment& e = lab.experiment();
        std::vector<std::pair<KindCode, int>> objects;
        const auto add = [&](KindCode kind, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) objects.emplace_back(kind, static_cast<int>(i));
        };
        add(KindCode::body, e.bodies.size());
        add(KindCode::point_charge, e.fields.point_charges.size());
        add(KindCode::e_field, e.fields.e_fields.size());
        add(KindCode::b_field, e.fields.b_fields.size());
        add(KindCode::gravity_centre, e.fields.gravity_centres.size());
        add(KindCode::damping_medium, e.fields.damping_media.size());
        add(KindCode::hanging_spring, e.fields.hanging_springs.size());
        add(KindCode::connecting_spring, e.fields.connecting_springs.size());
        add(KindCode::straight_track, e.fields.straight_tracks.size());
        add(KindCode::arc_track, e.fields.arc_tracks.size());
        add(KindCode::hanging_string, e.fields.hanging_strings.size());
        add(KindCode::connecting_string, e.fields.connecting_strings.size());
        add(KindCode::hanging_rod, e.fields.hanging_rods.size());
        add(KindCode::connecting_rod, e.fields.connecting_rods.size());
        add(KindCode::nail, e.nails.size());
        add(KindCode::pulley, e.pulleys.size());
        add(KindCode::aux_point, e.aux_points.size());
        add(KindCode::line_note, e.line_notes.size());
        add(KindCode::object_measure, e.measurements.size());
        add(KindCode::function_graph, e.function_graphs.size());
        add(KindCode::paragraph_note, e.paragraph_notes.size());
        for (const auto& object : objects) {
            const KindCode kind = object.first;
            const int slot = object.second;
            press_ok(name + " kind " + std::to_string(code_value(kind)) + " slot " + std::to_string(slot),
                     [&] { lab.window->dialog_services().open_properties(lab.window.get(), kind, slot); });
        }
        EXPECT_TRUE(lab.prompts.unexpected().isEmpty()) << name;
    }
    EXPECT_GE(dialogs, 40);
}

/// A pendulum whose string winds round a nail: its run leaves the winding behind, which Stop does not
/// put back. A change saved during the run is saved, and the Stop that follows changes nothing.
TEST(SaveQuestion, AChangeSavedDuringARunStaysSavedAfterTheStop) {
    Lab lab;
    const QString path = lab.path(QStringLiteral("pendulum.exp"));
    ASSERT_TRUE(QFile::copy(
        find_examples_folder(QStringLiteral(PELLINOR_PROGRAM_FOLDER)) + QStringLiteral("/单摆与钉子.exp"), path));
    lab.start(path);
    ASSERT_FALSE(lab.experiment().bodies.empty());
    lab.experiment().bodies[0].mass = 3;
    Lab::trigger(lab.window->actions().run);
    lab.tick(40);
    Lab::trigger(lab.window->actions().save);
    Lab::trigger(lab.window->actions().stop);
    EXPECT_EQ(stored_mass(path), 3);
    EXPECT_FALSE(lab.window->experiment_changed());
    lab.window->close();
    EXPECT_FALSE(lab.window->isVisible());
    EXPECT_TRUE(lab.prompts.questions().empty());
}

} // namespace
} // namespace mechanics::window_test
