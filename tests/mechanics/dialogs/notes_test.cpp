/*
 * Exercises the forms for one-line and multi-line notes, and the splitting of memo text into
 * lines. The line-note tests replace the program editor with a callback that records the program
 * number and may write to the program table, which lets them check how the form grows that table
 * and shrinks it again. The paragraph tests type into the memo key by key and check the stored
 * lines and the box size worked out from them.
 */
#include "common/paint/canvas.h"
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/notes/note_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::LineNote;
using mechanics::LineNoteLook;
using ui::FormMode;

// Finds a push button by its exact caption among all descendants of the dialog; with equal
// captions the first one found wins. If none matches, the test is marked as failed and the result
// is null.
QPushButton* button(Driver& d, const QString& text) {
    for (QPushButton* b : d.dialog().findChildren<QPushButton*>())
        if (b->text() == text) return b;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

// Sets up one framed note and a program editor callback that logs the number it is given. A test
// may swap the callback before it describes its form.
class LineNoteDialog : public ::testing::Test {
protected:
    void SetUp() override {
        LineNote note;
        note.look = LineNoteLook::button;
        note.text = "速度 {v}";
        note.name = "注释1";
        e.line_notes.push_back(note);
        // Note 0 uses program 1 and note 1 uses program 2, so a table of two entries covers the
        // first note but has to grow for a second.
        e.programs.resize(2);
        e.programs[1].lines = {"old"};
        services.edit_program = [this](QWidget*, int number) {
            edited.push_back(number);
            // Writes straight to the numbered element, so the form has to make the table long
            // enough before it calls the editor.
            e.programs[number].lines = {"written by the program editor"};
        };
    }
    mechanics::Experiment e = empty_lab();
    mechanics::DialogServices services;
    std::vector<int> edited;
};

TEST_F(LineNoteDialog, StoresTextFrameAndFontAndKeepsTypingAcrossTheProgramEditor) {
    Driver d(mechanics::describe_line_note(e, 0, FormMode::edit, services));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("注释设置"));
    EXPECT_TRUE(qobject_cast<QCheckBox*>(d.dialog().field("framed"))->isChecked());
    d.retype("text", "");
    d.press_ok();
    ASSERT_EQ(d.prompts.messages().size(), 1u);
    EXPECT_EQ(d.prompts.messages()[0].text, QStringLiteral("请输入注释。"));
    EXPECT_EQ(d.prompts.messages()[0].buttons, ui::MessageButtons::ok);
    d.retype("text", "位移 {x} 米");
    // The box starts checked because the note has the button look. This click clears it, and OK
    // then stores the text look.
    d.tick("framed");
    QTest::mouseClick(button(d, QStringLiteral("编辑程序")), Qt::LeftButton);
    EXPECT_EQ(edited, std::vector<int>{1});
    EXPECT_EQ(d.text("text"), QStringLiteral("位移 {x} 米")); // nothing reloaded
    base::FontRecord font = e.line_notes[0].font;
    font.size = 20;
    // The answer is queued before the click, because the form asks for the font while it handles
    // that click.
    d.prompts.answer_font(font);
    QTest::mouseClick(button(d, QStringLiteral("选择字体")), Qt::LeftButton);
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.line_notes[0].text, "位移 {x} 米");
    EXPECT_EQ(e.line_notes[0].look, LineNoteLook::text);
    EXPECT_EQ(e.line_notes[0].font.size, 20);
}

TEST_F(LineNoteDialog, ACancelledNewNoteLeavesNoProgramBehind) {
    LineNote fresh;
    fresh.name = "注释2";
    e.line_notes.push_back(fresh);
    Driver d(mechanics::describe_line_note(e, 1, FormMode::create, services));
    QTest::mouseClick(button(d, QStringLiteral("编辑程序")), Qt::LeftButton);
    EXPECT_EQ(edited, std::vector<int>{2});
    EXPECT_EQ(e.programs.count(), 3);
    d.dialog().close();
    // Abandoning a create form also removes the program it added: the table goes from 2 to 3 on
    // the click and back to 2 on closing, with program 1 untouched.
    EXPECT_EQ(e.programs.count(), 2);
    EXPECT_EQ(e.programs[1].lines, std::vector<std::string>{"old"});
    EXPECT_EQ(e.line_notes[1].look, LineNoteLook::free);
}

TEST_F(LineNoteDialog, AProgramLeftEmptyDoesNotGrowTheTable) {
    LineNote second;
    second.text = "第二个";
    second.name = "注释2";
    e.line_notes.push_back(second);
    services.edit_program = [this](QWidget*, int number) { edited.push_back(number); }; // cancelled
    {
        Driver d(mechanics::describe_line_note(e, 1, FormMode::edit, services));
        QTest::mouseClick(button(d, QStringLiteral("编辑程序")), Qt::LeftButton);
        // Checked before Cancel is pressed: entry 2, added for the editor, is dropped again as
        // soon as the editor returns with it still empty.
        EXPECT_EQ(e.programs.count(), 2);
        d.press_cancel();
    }
    EXPECT_EQ(edited, std::vector<int>{2});
    EXPECT_EQ(e.programs.count(), 2);

    // The same steps with an editor that stores a line. Entry 2 now outlives the cancelled form,
    // unlike in create mode, where it goes away with the new note.
    services.edit_program = [this](QWidget*, int number) { e.programs[number].lines = {"kept"}; };
    Driver d(mechanics::describe_line_note(e, 1, FormMode::edit, services));
    QTest::mouseClick(button(d, QStringLiteral("编辑程序")), Qt::LeftButton);
    d.press_cancel(); // the program editor's own OK stored the program
    ASSERT_EQ(e.programs.count(), 3);
    EXPECT_EQ(e.programs[2].lines, std::vector<std::string>{"kept"});
}

TEST(ParagraphNoteDialog, RefusesBlankLinesAndSizesTheBoxToTheText) {
    mechanics::Experiment e = empty_lab();
    mechanics::ParagraphNote note;
    // The height is negative, but the box height below is worked out from its magnitude, 16.
    note.font.height = -16;
    e.paragraph_notes.push_back(note);
    Driver d(mechanics::describe_paragraph_note(e, 0));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("多行注释筐"));
    auto* memo = qobject_cast<QPlainTextEdit*>(d.dialog().field("lines"));
    memo->setFocus();
    // Two presses of Return leave a text made of line breaks alone, which counts as blank and is
    // refused.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return);
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("请填入注释。")});
    EXPECT_EQ(e.paragraph_notes[0].kind, 0);
    memo->clear();
    type_into(memo, QStringLiteral("短"));
    QTest::keyClick(memo, Qt::Key_Return);
    type_into(memo, QStringLiteral("这一行长得多了"));
    QTest::keyClick(memo, Qt::Key_Return);
    // A last line of two spaces is kept as typed and counts towards the height: 3 × 16 × 1.1 is
    // 52.8, stored as 52.
    type_into(memo, QStringLiteral("  "));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const mechanics::ParagraphNote& stored = e.paragraph_notes[0];
    EXPECT_EQ(stored.kind, 1);
    EXPECT_EQ(stored.lines, (std::vector<std::string>{"短", "这一行长得多了", "  "}));
    EXPECT_EQ(stored.height, 52); // 3 × 16 × 1.1, truncated
    // This canvas is used just for measuring, so one pixel is enough. The stored width must equal
    // that of the widest line in the stored font.
    paint::Canvas canvas(1, 1);
    canvas.set_font(stored.font);
    EXPECT_EQ(stored.width, canvas.text_extent(std::string_view("这一行长得多了")).width());
    EXPECT_GT(stored.width, canvas.text_extent(std::string_view("短")).width());
}

// A line break closes a line instead of opening a new one, so "a\n" is one line and an empty text
// is none. A break straight after another still gives an empty line in between.
TEST(MemoLines, AFinalBreakEndsTheLastLine) {
    EXPECT_EQ(mechanics::memo_lines(""), std::vector<std::string>{});
    EXPECT_EQ(mechanics::memo_lines("a\n"), std::vector<std::string>{"a"});
    EXPECT_EQ(mechanics::memo_lines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
}

} // namespace
