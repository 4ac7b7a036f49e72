/*
 * Runs short programs through the interpreter and checks what they ask of the world outside:
 * opening addresses, documents and experiments, playing sounds, taking strobe pictures, closing
 * the window. The recording host notes requests as lines of text, and comparing the whole list
 * also shows that a refused statement left no trace. What a statement does depends on the dialect,
 * the trigger and the base folder. One lab object keeps its interpreter, host and variables over
 * several runs, so what an earlier tick opened still counts in the next.
 */
#include "common/script/interpreter.h"

#include "common/base/number_text.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using script::Dialect;
using script::Interpreter;
using script::RunStatus;
using script::RunTrigger;

namespace {

/// A saved lesson: its folder holds the experiment, documents, sounds, and things no program may open.
class LessonFolder {
public:
    // mkpath also makes the missing parents, so lesson itself comes into being with its first
    // subfolder.
    LessonFolder() {
        QDir(root.path()).mkpath("lesson/sub");
        QDir(root.path()).mkpath("lesson/pictures");
        QDir(root.path()).mkpath("lesson/sounds");
        QDir(root.path()).mkpath("lesson/old");
        for (const char* name : {"secret.txt", "lesson/notes.txt", "lesson/sub/plan.pdf", "lesson/pictures/a.JPG",
                                 "lesson/ding.wav", "lesson/sounds/bell.wav", "lesson/next.exp",
                                 "lesson/old/lesson.CEM", "lesson/run.exe", "lesson/start.bat", "lesson/lesson.lnk"}) {
            QFile file(root.filePath(name));
            // Opening for writing creates the file; it stays empty, because only names and places
            // matter to these tests.
            file.open(QIODevice::WriteOnly);
        }
        // Both links have a harmless name inside the folder. One leads out of it and the other to
        // a .bat file, so a check of the written name alone would let them through.
        QFile::link(root.filePath("secret.txt"), root.filePath("lesson/escape.txt"));
        QFile::link(root.filePath("lesson/start.bat"), root.filePath("lesson/disguised.txt"));
        // The canonical path exists only once the folder does, so it is taken last. It resolves
        // links in the temporary path itself, which keeps the expected strings equal to the
        // resolved paths the host receives.
        folder = QFileInfo(root.filePath("lesson")).canonicalFilePath().toStdString();
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }

    // The folder is deleted along with this object, so a LessonFolder has to outlive the runs that
    // use its files.
    QTemporaryDir root;
    std::string folder;
};

struct ActionLab {
    // Members are built in the order of their declaration, so host must stay declared above the
    // interpreter that is given it.
    explicit ActionLab(Dialect dialect, std::string folder) : interpreter(dialect, host) {
        host.folder = std::move(folder);
    }
    RunStatus run(std::vector<std::string> lines, RunTrigger trigger = RunTrigger::tick) {
        // Each run replaces the lines of program 0, while variables, host records and the
        // interpreter's memory of earlier runs stay.
        programs[0].lines = std::move(lines);
        return interpreter.run_program(programs, 0, variables, trigger);
    }

    RecordingHost host;
    script::VariableTable variables;
    script::ProgramTable programs;
    Interpreter interpreter;
};

using Calls = std::vector<std::string>;

} // namespace

TEST(ProgramActions, OpensAddressesAndDocumentsInsideTheBaseFolderOnly) {
    LessonFolder lesson;
    ActionLab lab(Dialect::mechanics, lesson.folder);
    // Refusals are silent: eleven of these seventeen statements open nothing, and the run still
    // finishes. Even the absolute path of notes.txt is refused, although the file lies inside the
    // folder.
    ASSERT_EQ(lab.run({"打开(http://example.org/a)", "打开(HTTPS://example.org/b)", "打开(mailto:teacher@example.org)",
                       "打开(notes.txt)", "打开(sub\\plan.pdf)", "打开(./pictures/a.jpg)", "打开(missing.txt)",
                       "打开(run.exe)", "打开(start.bat)", "打开(../secret.txt)", "打开(escape.txt)",
                       "打开(" + lesson.folder + "/notes.txt)", "打开(C:\\Windows\\win.ini)", "打开(file:///bin/sh)",
                       "打开(lesson.lnk)", "打开(notes.txt:stream)", "打开(disguised.txt)"},
                      RunTrigger::click),
              RunStatus::finished);
    // The paths carry the spelling on disk: a.jpg in the program is found as a.JPG, and a
    // backslash counts as a separator.
    EXPECT_EQ(lab.host.calls,
              (Calls{"address http://example.org/a", "address HTTPS://example.org/b",
                     "address mailto:teacher@example.org", "document " + lesson.path("notes.txt"),
                     "document " + lesson.path("sub/plan.pdf"), "document " + lesson.path("pictures/a.JPG")}));
}

TEST(ProgramActions, OpensATargetOnceWhileATickProgramKeepsReachingIt) {
    LessonFolder lesson;
    ActionLab lab(Dialect::circuit, lesson.folder);
    // The first run reaches the target twice and the next two once each, yet a single opening is
    // recorded.
    lab.run({"打开(notes.txt)", "打开(notes.txt)"});
    lab.run({"打开(notes.txt)"});
    lab.run({"打开(notes.txt)"});
    EXPECT_EQ(lab.host.calls, (Calls{"document " + lesson.path("notes.txt")}));
    // A tick that does not reach it re-arms it; a click always opens.
    lab.run({"x=1"});
    lab.run({"打开(notes.txt)"});
    lab.run({"打开(notes.txt)"}, RunTrigger::click);
    // One opening from the first three ticks, one after the tick that skipped it, and one from the
    // click.
    EXPECT_EQ(lab.host.calls.size(), 3u);
}

TEST(ProgramActions, DoNothingOutsideInAutomaticPasses) {
    LessonFolder lesson;
    ActionLab lab(Dialect::mechanics, lesson.folder);
    EXPECT_EQ(lab.run({"打开(http://example.org)", "打开(other.exp)", "退出", "简单发声"}, RunTrigger::automatic),
              RunStatus::finished);
    // The beep stands after 退出, so in an automatic pass that statement neither closes the window
    // nor ends the run.
    EXPECT_EQ(lab.host.calls, (Calls{"beep"}));
}

TEST(ProgramActions, ExitClosesTheWindowAndEndsTheRun) {
    ActionLab lab(Dialect::circuit, "");
    EXPECT_EQ(lab.run({"退出", "简单发声"}), RunStatus::finished);
    EXPECT_EQ(lab.host.calls, (Calls{"exit"}));
}

TEST(ProgramActions, OpensAnExperimentAndEndsTheProgram) {
    LessonFolder lesson;
    ActionLab lab(Dialect::mechanics, lesson.folder);
    // Opening an experiment ends the program as finished; the missing beep in the list below shows
    // that the next line was not reached.
    EXPECT_EQ(lab.run({"打开(next.exp)", "简单发声"}), RunStatus::finished);
    EXPECT_EQ(lab.run({"打开(old\\lesson.CEM)", "简单发声"}, RunTrigger::click), RunStatus::finished);
    // A missing one goes to the lab, which reports it; one outside the folder does not.
    EXPECT_EQ(lab.run({"打开(gone.exp)", "简单发声"}, RunTrigger::click), RunStatus::finished);
    EXPECT_EQ(lab.run({"打开(../x.exp)"}, RunTrigger::click), RunStatus::finished);
    EXPECT_EQ(lab.host.calls,
              (Calls{"experiment " + lesson.path("next.exp"), "experiment " + lesson.path("old/lesson.CEM"),
                     "experiment " + lesson.path("gone.exp")}));
    // The loaded experiment's own first pass runs: the program that opened it has ended by then.
    RunStatus loaded_pass = RunStatus::skipped;
    // The callback puts new lines into program 0 and starts a run on the same interpreter before
    // the outer run() has returned. Because loaded_pass starts as skipped, the check below fails
    // both when the callback is not called and when the inner run is turned away.
    lab.host.on_open_experiment = [&lab, &loaded_pass] { loaded_pass = lab.run({"简单发声"}, RunTrigger::automatic); };
    lab.run({"打开(next.exp)"}, RunTrigger::click);
    EXPECT_EQ(loaded_pass, RunStatus::finished);
    // The circuit lab opens no experiment through a program, and no program file either.
    ActionLab circuit(Dialect::circuit, lesson.folder);
    circuit.run({"打开(next.exp)", "打开(a.cem)", "简单发声"});
    // Neither statement stops the circuit program: both are passed over and the beep after them
    // still sounds.
    EXPECT_EQ(circuit.host.calls, (Calls{"beep"}));
}

TEST(ProgramActions, AnUnsavedExperimentHasNoFolderToOpenOrPlayFrom) {
    ActionLab lab(Dialect::mechanics, "");
    EXPECT_EQ(lab.run({"打开(notes.txt)", "打开(notes.txt)", "打开(http://example.org)"}, RunTrigger::click),
              RunStatus::finished);
    // Two statements lack a folder but the message appears once; a web address needs no folder and
    // is opened as usual.
    EXPECT_EQ(lab.host.calls, (Calls{"message 请先保存当前的实验。", "address http://example.org"}));
    EXPECT_EQ(lab.run({"简单发声", "播放声音(ding.wav)"}), RunStatus::failed);
    EXPECT_EQ(lab.interpreter.last_error().code, 100);
    // Lines count from 0, so 1 is the sound statement after the beep.
    EXPECT_EQ(lab.interpreter.last_error().line, 1);

    // The circuit lab has no such error: without a folder it plays nothing.
    ActionLab circuit(Dialect::circuit, "");
    EXPECT_EQ(circuit.run({"播放声音(ding.wav)", "打开(notes.txt)"}), RunStatus::finished);
    EXPECT_TRUE(circuit.host.calls.empty());
}

TEST(ProgramActions, PlaysSoundsFromTheBaseFolderOnly) {
    LessonFolder lesson;
    for (Dialect dialect : {Dialect::mechanics, Dialect::circuit}) {
        // The folder is given with a slash at its end here, and the expected paths must still come
        // out with a single one.
        ActionLab lab(dialect, lesson.folder + "/");
        lab.run({"播放声音(DING.wav)", "播放声音(sounds\\bell.wav)", "播放声音(../secret.txt)", "播放声音(c:\\x.wav)",
                 "播放声音(missing.wav)"});
        EXPECT_EQ(lab.host.calls,
                  (Calls{"sound " + lesson.path("ding.wav"), "sound " + lesson.path("sounds/bell.wav")}));
    }
}

TEST(ProgramActions, StrobePhotographsOnlyInTheMechanicsLab) {
    ActionLab lab(Dialect::mechanics, "");
    EXPECT_EQ(lab.run({"闪照(小球1)"}), RunStatus::finished);
    EXPECT_EQ(lab.host.calls, (Calls{"strobe 小球1"}));
    // To the circuit lab it is no statement, so it fails as an assignment.
    ActionLab circuit(Dialect::circuit, "");
    EXPECT_EQ(circuit.run({"闪照(小球1)"}), RunStatus::failed);
    EXPECT_EQ(circuit.interpreter.last_error().code, 5);
}

TEST(ProgramActions, ProgramSteersABallThroughItsVariables) {
    // A stand-in scene: the lab refreshes the ball's variables, runs program 0, writes them back.
    struct Ball {
        double x = 0, vx = 2;
    } ball;
    ActionLab lab(Dialect::mechanics, "");
    for (const char* name : {"ball.x", "ball.vx"}) {
        script::Variable variable;
        variable.name = name;
        variable.type = 3;
        lab.variables.append(variable);
    }
    // Each condition also tests the direction, so a ball at or past a wall is turned only while it
    // still moves outwards; without that it could flip again on each frame. The two blocks negate
    // in different ways, with a leading minus and by subtracting from 0.
    lab.programs[0].lines = {"判断1:如果(ball.x>=10和ball.vx>0)则执行", "  ball.vx=-ball.vx",  "结束判断1",
                             "判断2:如果(ball.x<=0和ball.vx<0)则执行",  "  ball.vx=0-ball.vx", "结束判断2"};
    // The indexes are looked up once, which holds because no variable is added or deleted during
    // the loop.
    const int x = lab.variables.find_variable("ball.x");
    const int vx = lab.variables.find_variable("ball.vx");
    double leftmost = 0, rightmost = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Each frame moves the ball by 2 × 0.5 = 1, so it reaches 10 after ten frames, is turned,
        // and is back at 0 after twenty; forty frames make two round trips. Whole steps are exact
        // in a double, which lets the walls be compared with equality.
        ball.x += ball.vx * 0.5;
        lab.variables.set_value(x, base::format_number(ball.x));
        lab.variables.set_value(vx, base::format_number(ball.vx));
        ASSERT_EQ(lab.interpreter.run_program(lab.programs, 0, lab.variables, RunTrigger::tick), RunStatus::finished);
        // The program changes only the text in the table, so the new speed has to be read back
        // from there before the next frame moves the ball.
        ball.vx = *base::parse_number(lab.variables[vx].value);
        leftmost = std::min(leftmost, ball.x);
        rightmost = std::max(rightmost, ball.x);
    }
    // The ball bounces between the two walls of the program.
    EXPECT_EQ(rightmost, 10);
    EXPECT_EQ(leftmost, 0);
}
