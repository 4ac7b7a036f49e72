// New, Open, Save, Save As and the command line's file, through the real window.
#include "circuit/editor/window/experiment_files.h"
#include "circuit/files/experiment_file.h"
#include "circuit/script/curves/curve_recording.h"
#include "tests/circuit/editor/window/window_fixture.h"

#include "common/base/files.h"
#include "common/base/text_lines.h"
#include "common/ui/qt_conversions.h"

#include <QFile>

namespace circuit::testing {
namespace {

// The text expected for a file that exists but does not hold a valid experiment; a file that is
// absent gets a different message.
const QString invalid_file = QStringLiteral("当前的版本不能打开这个高版本的文件;或这是一个无效的实验文件.");

// Writes the bytes as they are, so a test can make files that no save would produce, an empty one
// included. The QFile closes at the end of the scope, which puts the bytes on disk before the
// window opens the file.
void write_bytes(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The scripted reply of a file dialog in which `path` was picked.
ui::FileChoice choice(const std::string& path) { return ui::FileChoice{QString::fromStdString(path), 0}; }

TEST_F(WindowTest, SaveAsksForANameOnceAndTheReopenedCircuitIsTheSame) {
    series_circuit(window->experiment());
    // The circuit goes straight into the model, past the editor, so the test itself has to solve
    // it and mark it as modified.
    window->recompute_now();
    window->experiment_modified();
    // The name has no ending; the save adds one, so "series" becomes "series.ele".
    prompts.answer_save_file(choice(path("series")));
    window->actions().save->trigger();
    ASSERT_EQ(window->path(), path("series.ele"));
    EXPECT_FALSE(window->modified());
    ASSERT_EQ(prompts.file_requests().size(), 1U);
    EXPECT_EQ(prompts.file_requests()[0].title, QStringLiteral("保存实验"));
    EXPECT_EQ(prompts.file_requests()[0].filters, experiment_filters());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("series.ele")));
    // Taken while the resistance is 10; the reopened file and the copy are compared with this text
    // further down.
    const std::string saved = file_text(window->experiment());

    // A second save writes to the same file without asking.
    window->experiment().components[2].resistance = 20;
    window->actions().save->trigger();
    EXPECT_EQ(prompts.file_requests().size(), 1U);
    // Reads the file back from disk, since the unchanged request count alone would not show that
    // the new resistance was written.
    EXPECT_TRUE(
        same_text(file_text(*open_experiment_file(window->path()).experiment), file_text(window->experiment())));
    // Puts the circuit back to the text in `saved` and writes it, so that the file opened below
    // can be compared with that text.
    window->experiment().components[2].resistance = 10;
    window->actions().save->trigger();

    window->actions().new_experiment->trigger();
    EXPECT_TRUE(window->experiment().components.empty());
    EXPECT_TRUE(window->path().empty());

    prompts.answer_open_file(choice(path("series.ele")));
    window->actions().open->trigger();
    EXPECT_EQ(prompts.file_requests().back().title, QStringLiteral("打开实验"));
    EXPECT_EQ(window->path(), path("series.ele"));
    EXPECT_TRUE(same_text(file_text(window->experiment()), saved));

    // The reopened circuit is solved at once: 1.5 V over 10 Ω and the cell's own resistance.
    const Component& ammeter = window->experiment().components[3];
    // Without any resistance but the 10 Ω the current would be 1.5 / 10 = 0.15 A, hence the upper
    // bound just above it. Only the size counts here, not the direction through the meter.
    EXPECT_GT(std::abs(ammeter.current), 0.1);
    EXPECT_LT(std::abs(ammeter.current), 0.151);

    // Save As under another name makes that the experiment's file.
    prompts.answer_save_file(choice(path("copy.ELE")));
    window->actions().save_as->trigger();
    // An ending in capitals counts as the ending: the path stays "copy.ELE" and gets no second
    // ".ele".
    EXPECT_EQ(window->path(), path("copy.ELE"));
    EXPECT_TRUE(same_text(file_text(*open_experiment_file(path("copy.ELE")).experiment), saved));
}

TEST_F(WindowTest, TheCommandLineFileOpensAtTheFirstActivation) {
    series_circuit(window->experiment());
    window->recompute_now();
    prompts.answer_save_file(choice(path("start.ele")));
    ASSERT_TRUE(window->save());
    const std::string saved = file_text(window->experiment());

    window = make_window(QString::fromStdString(path("start.ele")));
    EXPECT_EQ(window->path(), path("start.ele"));
    EXPECT_TRUE(same_text(file_text(window->experiment()), saved));
    EXPECT_TRUE(window->run().startup_done());
    // A current without a tick from the test shows that the startup solved the circuit and did not
    // merely load it.
    EXPECT_NE(window->experiment().components[3].current, 0);

    // Either separator names a folder.
    QString windows_style = QString::fromStdString(path("start.ele"));
    windows_style.replace(QLatin1Char('/'), QLatin1Char('\\'));
    window = make_window(windows_style);
    EXPECT_TRUE(same_text(file_text(window->experiment()), saved));

    window = make_window(QString::fromStdString(path("absent.ele")));
    EXPECT_TRUE(window->path().empty());
    EXPECT_TRUE(window->experiment().components.empty());
    // Index 0 also shows that the two windows before this one opened their file without a message.
    EXPECT_EQ(prompts.message_texts().value(0), QStringLiteral("不能打开这个文件,请检查这个文件是否存在."));
    EXPECT_EQ(prompts.messages()[0].title, ui::tip_title);
}

TEST_F(WindowTest, ARefusedFileChangesNothingAndKeepsNoPath) {
    series_circuit(window->experiment());
    window->recompute_now();
    // Gives the window a path and a saved state, the two things that each refused file below must
    // leave alone.
    prompts.answer_save_file(choice(path("good.ele")));
    window->save();
    const std::string good = file_text(window->experiment());
    const std::vector<std::string> lines = base::split_lines(good);

    // Bad files of every sort: not ours, cut short, an unknown id, a count beyond the records, a
    // wire to nowhere, a kind the lab does not know.
    const auto with_line = [&](std::string_view title, int after, std::string replacement) {
        // Changes a fresh copy each time, so the result differs from the good text in one line
        // only: the one `after` lines below the section title. For example, ("[components]", 1,
        // "5") replaces the line directly under that title.
        std::vector<std::string> changed = lines;
        const auto at = std::find(changed.begin(), changed.end(), std::string(title));
        EXPECT_NE(at, changed.end()) << title;
        *(at + after) = std::move(replacement);
        return base::join_lines(changed);
    };
    // The name serves both as the file's name and as the label of a failed check.
    const struct {
        const char* name;
        std::string bytes;
    } bad[] = {
        {"not_ours.ele", "MZ\x90 not an experiment"},
        {"cut.ele", good.substr(0, good.size() / 2)},
        {"id_counter.ele", with_line("[ids]", 1, "3")},
        {"count.ele", with_line("[components]", 1, "5")},
        {"wire_end.ele", with_line("[wires]", 4, "999")},
        {"kind.ele", with_line("[components]", 2, "77")},
        {"empty.ele", ""},
    };
    // The files are opened one after another in the same window, so a refused file that left
    // something behind would also spoil the checks of the next.
    for (const auto& [name, bytes] : bad) {
        write_bytes(path(name), bytes);
        prompts.answer_open_file(choice(path(name)));
        window->actions().open->trigger();
        // Stops here if no message came, because back() on an empty list is undefined.
        ASSERT_FALSE(prompts.messages().empty()) << name;
        EXPECT_EQ(prompts.messages().back().text, invalid_file) << name;
        EXPECT_EQ(prompts.messages().back().title, ui::tip_title) << name;
        EXPECT_EQ(window->path(), path("good.ele")) << name;
        EXPECT_TRUE(same_text(file_text(window->experiment()), good)) << name;
    }
    // The checks in the loop look only at the last message; the total shows that each of the seven
    // files gave exactly one.
    EXPECT_EQ(prompts.messages().size(), std::size(bad));

    // A file that is missing gets its own message, but the circuit and the path are kept just the
    // same.
    prompts.answer_open_file(choice(path("absent.ele")));
    window->actions().open->trigger();
    EXPECT_EQ(prompts.message_texts().back(), QStringLiteral("不能打开这个文件,请检查这个文件是否存在."));
    EXPECT_EQ(window->path(), path("good.ele"));
    EXPECT_TRUE(same_text(file_text(window->experiment()), good));
}

TEST_F(WindowTest, AFailedSaveIsReportedAndKeepsTheOldFileAndName) {
    // The test never makes this folder, so the file cannot be written.
    prompts.answer_save_file(choice(path("no_folder/x.ele")));
    EXPECT_FALSE(window->save());
    // Comparing the whole list also rules out a second message.
    EXPECT_EQ(prompts.message_texts(), QStringList{"保存失败。请检查文件是否为只读属性。"});
    EXPECT_TRUE(window->path().empty());

    // An empty reply is a cancelled dialog: save_as() reports false and the experiment still has
    // no path.
    prompts.answer_save_file(std::nullopt);
    EXPECT_FALSE(window->save_as());
    EXPECT_TRUE(window->path().empty());
}

/// New, Open and closing with unsaved changes, for every answer to "您是否保存当前的实验？": Yes saves
/// and goes on, No goes on, and Cancel (Esc and the close box too) or a save that fails or is
/// cancelled leaves the circuit, its mark and the window as they were.
TEST_F(WindowTest, UnsavedChangesAreOfferedForSavingBeforeNewOpenOrClosing) {
    enum class Command { new_experiment, open, close };
    // What becomes of the save that a Yes starts; `none` means that no save dialog is expected.
    enum class Save { none, written, cancelled, fails };
    const struct {
        ui::Answer answer;
        Save save;
        bool goes_on;
    } answers[] = {{ui::Answer::yes, Save::written, true},
                   {ui::Answer::yes, Save::cancelled, false},
                   {ui::Answer::yes, Save::fails, false},
                   {ui::Answer::no, Save::none, true},
                   {ui::Answer::cancel, Save::none, false}};
    // Three commands with five answers each, so fifteen cases, each in a window of its own. The
    // prompts outlive the windows and keep their lists, so the checks look at the last entry or at
    // a growth in the count.
    for (const Command command : {Command::new_experiment, Command::open, Command::close}) {
        for (const auto& a : answers) {
            const std::string saved = path("saved.ele");
            // The file's existence is the proof of a save below, so one left by an earlier case
            // has to go first.
            QFile::remove(QString::fromStdString(saved));
            window = make_window();
            series_circuit(window->experiment());
            // The new experiment has no path, so a Yes leads to the save dialog and uses the reply
            // scripted below.
            window->experiment_modified();
            prompts.answer_with_cancel(a.answer);
            if (a.save == Save::written) prompts.answer_save_file(choice(saved));
            if (a.save == Save::cancelled) prompts.answer_save_file(std::nullopt);
            if (a.save == Save::fails) prompts.answer_save_file(choice(path("no_folder/x.ele")));
            const std::size_t requests = prompts.file_requests().size();
            // Open shows its own dialog only when it goes on, and after any save dialog, so its
            // reply is queued last and only then; an unused reply would fail the all_answered()
            // check. It is cancelled, as only its appearance matters.
            if (command == Command::open && a.goes_on) prompts.answer_open_file(std::nullopt);
            switch (command) {
            case Command::new_experiment: window->actions().new_experiment->trigger(); break;
            case Command::open: window->actions().open->trigger(); break;
            case Command::close: window->close(); break;
            }
            const std::string what = std::to_string(static_cast<int>(command)) + " answered " +
                                     std::to_string(static_cast<int>(a.answer)) + " save " +
                                     std::to_string(static_cast<int>(a.save));
            ASSERT_FALSE(prompts.questions().empty()) << what;
            EXPECT_EQ(prompts.questions().back().text, QStringLiteral("您是否保存当前的实验？")) << what;
            EXPECT_EQ(prompts.questions().back().buttons, ui::QuestionButtons::yes_no_cancel) << what;
            EXPECT_EQ(QFile::exists(QString::fromStdString(saved)), a.save == Save::written) << what;
            // A save dialog accounts for one request, and anything beyond that is Open's. Open
            // answered Yes and written makes two, and 2 > 1; New with the same answer makes one,
            // and 1 > 1 is false.
            const bool open_asked = prompts.file_requests().size() > requests + (a.save == Save::none ? 0 : 1);
            EXPECT_EQ(open_asked, command == Command::open && a.goes_on) << what;
            if (!a.goes_on) {
                EXPECT_FALSE(window->experiment().components.empty()) << what;
                EXPECT_TRUE(window->modified()) << what;
                EXPECT_TRUE(window->isVisible()) << what;
            } else if (command == Command::new_experiment) {
                EXPECT_TRUE(window->experiment().components.empty()) << what;
                EXPECT_FALSE(window->modified()) << what;
            } else if (command == Command::close) {
                EXPECT_FALSE(window->isVisible()) << what;
            }
            // Catches a dialog that was expected but never shown, as its reply would be left over.
            EXPECT_TRUE(prompts.all_answered()) << what;
        }
    }
    // No question while nothing has changed.
    window = make_window();
    const std::size_t asked = prompts.questions().size();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.questions().size(), asked);
}

TEST_F(WindowTest, AnOpenedFileSavesTheSameAfterEveryFurtherOpening) {
    // A recording curve object starts from the values of the circuit as it is solved, not from
    // the values its file held when it was saved before a solve.
    Experiment& e = window->experiment();
    series_circuit(e);
    CurveObject curve = new_curve_object({700, 300});
    // Set directly instead of through the record button, so the file is written with a recording
    // that has not yet met a solved value.
    curve.state = CurveObject::State::recording;
    curve.curves[0].x_var = "t";
    curve.curves[0].y_var = "电阻1.i";
    e.curves.push_back(curve);
    ASSERT_EQ(e.variables[e.variables.find_variable("电阻1.i")].value, "0"); // not solved yet
    // Saves past the window, so that nothing solves the circuit before it is written.
    ASSERT_TRUE(save_experiment_file(path("first.ele"), e).ok());

    std::string saves[2];
    // The first round opens the file with the unsolved "0", the second the file written after a
    // solve. Both must give the same text, or a file would change each time it is opened and
    // saved.
    for (std::string& saved : saves) {
        ASSERT_TRUE(window->open_path(path("first.ele")));
        saved = file_text(window->experiment());
        ASSERT_TRUE(save_experiment_file(path("first.ele"), window->experiment()).ok());
    }
    EXPECT_TRUE(same_text(saves[0], saves[1]));
    // The trace starts from the solved current, 1.5 V / 10 Ω = 0.15 A, and not from the "0" in the
    // first file.
    EXPECT_NEAR(std::abs(window->experiment().curves[0].curves[0].prev_y), 0.15, 1e-9);
}

} // namespace
} // namespace circuit::testing
