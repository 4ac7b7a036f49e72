/*
 * Opens real editor windows on tables held by the fixture, works them with synthetic clicks, keys
 * and text edits, then checks both the window and the tables. An editor stores into those same
 * tables, so a test sees whether a button stored by reading programs[0] after the click, and a
 * reopened editor starts from what the last one left. Most tests count on the starting state: four
 * lines in program 0 and a variable list of t followed by x. Messages go to scripted prompts, so a
 * refusal shows up as a recorded message and no box has to be closed.
 */
#include "common/ui/program_editor/program_editor.h"

#include "common/script/program_halt.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

using script::Dialect;
using ui::ProgramEditor;

// The tables and prompts are members while the editors are locals of the test bodies, so an editor
// is destroyed before the data it works on.
class ProgramEditorTest : public testing::Test {
protected:
    // The table already holds t before anything is appended, which puts x in row 1 of the list.
    // Programs 1 and 2 stay empty; program 0 gets four lines, the count later tests use to tell
    // that nothing was stored.
    void SetUp() override {
        script::Variable x;
        x.name = "x";
        x.description = "位移";
        x.value = "1.5";
        variables.append(x);
        programs.resize(3);
        programs[0].lines = {"x=0", "循环1:当(x<3)成立", "x=x+1", "结束循环1"};
    }

    // error_line counts from zero. Waiting for exposure matters because the mouse and key events
    // that follow need a window that is really on screen. The check is an EXPECT since ASSERT
    // cannot be used in a function that returns a value.
    std::unique_ptr<ProgramEditor> open(Dialect dialect, int index, std::optional<int> error_line = std::nullopt) {
        auto editor = std::make_unique<ProgramEditor>(dialect, prompts);
        editor->open_program(programs, variables, index, error_line);
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        return editor;
    }
    // Buttons are found by object name, so renaming one in the editor breaks these tests. A failed
    // ASSERT leaves this helper but not the calling test, which runs on and fails in its later
    // checks too.
    static void click(ProgramEditor& editor, const char* name) {
        auto* button = editor.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QString text(ProgramEditor& editor) { return editor.program_text()->toPlainText(); }

    script::VariableTable variables;
    script::ProgramTable programs;
    ui::testing::ScriptedPrompts prompts;
};

TEST_F(ProgramEditorTest, ShowsTheProgramAndTheVariablesUnderTheLabsCaption) {
    auto editor = open(Dialect::mechanics, 0);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("程序编辑器-系统时钟事件"));
    EXPECT_EQ(text(*editor), QStringLiteral("x=0\n循环1:当(x<3)成立\nx=x+1\n结束循环1"));
    QTableWidget* list = editor->variable_list();
    // Row 0 is t and row 1 is x, the variable SetUp appended.
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(3)->text(), QStringLiteral("当前值"));
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("t"));
    EXPECT_EQ(list->item(1, 2)->text(), QStringLiteral("位移"));
    EXPECT_EQ(list->item(1, 3)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(list->columnWidth(0), 72);
    EXPECT_EQ(list->columnWidth(1), 202);
    EXPECT_GE(list->columnWidth(3), 92);
    EXPECT_TRUE(editor->findChild<QPushButton*>(QStringLiteral("stop"))->isVisible());

    // The first editor is still open here; two editors can stand over the same tables. The stop
    // button is shown in the mechanics dialect and hidden in the circuit one. isVisible() is also
    // false for a child of a hidden window, so the check below means something because open() has
    // shown this one.
    auto note = open(Dialect::circuit, 2);
    EXPECT_EQ(note->windowTitle(), QStringLiteral("程序编辑器-动态标签点击事件"));
    EXPECT_FALSE(note->findChild<QPushButton*>(QStringLiteral("stop"))->isVisible());
    EXPECT_EQ(note->findChild<QComboBox*>(QStringLiteral("statements"))->count(), 4);
}

// At the editor's own size, with enough variables for a scroll bar, every current value shows
// whole, however many digits it has.
TEST_F(ProgramEditorTest, EveryCurrentValueShowsWholeAtTheDefaultSize) {
    // The values repeat every four variables, so R0, R4 and R8 all carry the 17-character
    // fraction. With t and x the list has 32 rows.
    const std::vector<std::string> values = {"0.142857142857143", "-1.23456789012345E-100", "1.22471083138815", "0"};
    for (int i = 0; i < 30; ++i) {
        script::Variable v;
        v.name = "R" + std::to_string(i) + ".i";
        v.description = "R" + std::to_string(i) + " 电流";
        v.value = values[static_cast<std::size_t>(i) % values.size()];
        variables.append(v);
    }
    auto editor = open(Dialect::circuit, 0);
    QTableWidget* list = editor->variable_list();
    const QFontMetrics metrics(list->font());
    // The right edge of the value column in viewport coordinates. The viewport excludes the scroll
    // bar, so an edge within its width means the column is neither covered nor scrolled out
    // sideways.
    const int right = list->columnViewportPosition(3) + list->columnWidth(3);
    EXPECT_LE(right, list->viewport()->width());
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString value = list->item(row, 3)->text();
        // Measured in the list's own font, with 8 pixels to spare, so the check holds whatever
        // font the machine supplies. The value is streamed to tell which row was too narrow.
        EXPECT_GE(list->columnWidth(3), metrics.horizontalAdvance(value) + 8) << value.toStdString();
    }
}

TEST_F(ProgramEditorTest, AFailedProgramOpensOnItsLineAndTheNoteGoesWithTheClosing) {
    // Index 2 is the third line: the caption says 第3行 while the caret's block number, which also
    // counts from zero, is 2.
    auto editor = open(Dialect::circuit, 0, 2);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("程序编辑器-系统时钟事件(程序中第3行有误)"));
    EXPECT_EQ(editor->program_text()->textCursor().blockNumber(), 2);
    // Escape has to act as cancel even with the focus in the text box. The caption is read again
    // afterwards because the error note must not outlive the closing.
    QTest::keyClick(editor->program_text(), Qt::Key_Escape);
    EXPECT_EQ(editor->outcome(), ProgramEditor::Outcome::cancelled);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("程序编辑器-系统时钟事件"));
}

TEST_F(ProgramEditorTest, InsertsAtTheCaretAndLeavesTheClipboardAlone) {
    // A marker text: if an insertion went through the clipboard, the last check of this test would
    // find it replaced.
    QApplication::clipboard()->setText(QStringLiteral("the user's own"));
    programs[0].lines = {"a=1", "b=2"};
    auto editor = open(Dialect::mechanics, 0);
    QPlainTextEdit* memo = editor->program_text();
    // The cursor starts at the beginning of block 1, and KeepAnchor stretches a selection to its
    // end, so the template replaces b=2 and leaves a=1 alone.
    QTextCursor cursor(memo->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor); // "b=2" selected
    memo->setTextCursor(cursor);
    click(*editor, "block_template");
    // The template takes three lines, the middle one being 22 spaces, and ends with a line break.
    // The caret is left after that break, which is why the next insertion starts on a line of its
    // own.
    EXPECT_EQ(text(*editor), QStringLiteral("a=1\n判断1:如果(    )则执行\n") + QString(22, QLatin1Char(' ')) +
                                 QStringLiteral("\n结束判断1\n"));

    auto* functions = editor->findChild<QComboBox*>(QStringLiteral("math_functions"));
    // Emitting the signal stands in for picking an entry from the drop-down list, without opening
    // its popup.
    emit functions->activated(11); // "pow(,)"
    EXPECT_TRUE(text(*editor).endsWith(QStringLiteral("结束判断1\npow(,)\n")));
    EXPECT_EQ(functions->currentIndex(), -1); // shows "数学函数" again

    QTableWidget* list = editor->variable_list();
    // Row 1, column 1 is the name cell of x. Unlike the template and the function, the name goes
    // in without a line break after it.
    const QRect row = list->visualItemRect(list->item(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center()); // item views want the press first
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(text(*editor).endsWith(QStringLiteral("pow(,)\nx"))); // a name goes in at the caret
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
}

TEST_F(ProgramEditorTest, OkStoresCancelAndStopDoNot) {
    auto editor = open(Dialect::mechanics, 0);
    editor->program_text()->setPlainText(QStringLiteral("x=5\n  \n停止"));
    click(*editor, "cancel");
    EXPECT_EQ(programs[0].lines.size(), 4u);

    // The new editor is built and shown before the assignment destroys the old one, so both exist
    // for a moment.
    editor = open(Dialect::mechanics, 0);
    editor->program_text()->setPlainText(QStringLiteral("x=5"));
    click(*editor, "stop");
    EXPECT_EQ(editor->outcome(), ProgramEditor::Outcome::stop_requested);
    EXPECT_EQ(programs[0].lines.size(), 4u);

    editor = open(Dialect::mechanics, 0);
    // The text thrown away by cancel and by stop must not come back: the third editor shows the
    // four original lines.
    EXPECT_EQ(text(*editor), QStringLiteral("x=0\n循环1:当(x<3)成立\nx=x+1\n结束循环1"));
    editor->program_text()->setPlainText(QStringLiteral("x=5\n  \n停止"));
    click(*editor, "ok");
    EXPECT_EQ(editor->outcome(), ProgramEditor::Outcome::stored);
    // The middle line of two spaces is stored as it stands; blank lines are neither trimmed nor
    // dropped.
    EXPECT_EQ(programs[0].lines, (std::vector<std::string>{"x=5", "  ", "停止"}));

    editor = open(Dialect::mechanics, 0);
    // A cleared document still has one empty block, yet it must be stored as no lines at all and
    // not as a single empty string.
    editor->program_text()->clear();
    click(*editor, "ok");
    EXPECT_TRUE(programs[0].lines.empty());
}

TEST_F(ProgramEditorTest, RefusesAProgramLongerThanATableHolds) {
    auto editor = open(Dialect::circuit, 0);
    QStringList lines;
    // Lines x=0 to x=500 make 501, and the last one is block 500.
    for (int i = 0; i < 501; ++i) lines << QStringLiteral("x=%1").arg(i);
    editor->program_text()->setPlainText(lines.join(QLatin1Char('\n')));
    click(*editor, "ok");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_TRUE(editor->isVisible());
    // setPlainText puts the caret at the start, so finding it in block 500 shows that the refusal
    // moved it there. The editor stays open and the stored program keeps its four lines.
    EXPECT_EQ(editor->program_text()->textCursor().blockNumber(), 500);
    EXPECT_EQ(programs[0].lines.size(), 4u);
}

TEST_F(ProgramEditorTest, TheVariableEditorButtonOpensTheLabsEditorAndRereadsTheList) {
    auto editor = open(Dialect::circuit, 0);
    int opened = 0;
    // The callback stands in for the variable editor and appends to the table the list was filled
    // from. The count of 3 (t, x, y) therefore holds if the list is read again after the callback
    // returns.
    editor->set_variable_editor([&] {
        ++opened;
        script::Variable y;
        y.name = "y";
        variables.append(y);
    });
    click(*editor, "variable_editor");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(editor->variable_list()->rowCount(), 3);
}

TEST_F(ProgramEditorTest, AHaltedProgramStaysHaltedUntilChangedLinesAreStored) {
    script::ProgramHalt halt;
    // The halt is asked with the current tables each time, so what each of the three editors left
    // in programs decides the answer: cancel and an unchanged store keep it, and x=1 in place of
    // the four lines lifts it.
    halt.halt(programs, 0, variables);
    auto editor = open(Dialect::circuit, 0, 1);
    click(*editor, "cancel");
    EXPECT_TRUE(halt.holds(programs, variables));
    editor = open(Dialect::circuit, 0, 1);
    click(*editor, "ok"); // stored unchanged: it would fail the same way
    EXPECT_TRUE(halt.holds(programs, variables));
    editor = open(Dialect::circuit, 0, 1);
    editor->program_text()->setPlainText(QStringLiteral("x=1"));
    click(*editor, "ok");
    EXPECT_FALSE(halt.holds(programs, variables));
}

} // namespace
