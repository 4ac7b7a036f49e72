#include "circuit/dialogs/annotations/annotation_dialogs.h"
#include "dialog_fixture.h"

#include "common/ui/qt_conversions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace circuit::testing {
namespace {

class BlackBoxDialogs : public DialogTest {
protected:
    static Rect area() { return Rect{10, 20, 110, 90}; }
    void lock(const char* password) {
        BlackBox box;
        box.area = area();
        set_password(box, password);
        experiment.black_boxes.push_back(box);
    }
};

TEST_F(BlackBoxDialogs, SettingsAddABoxLockedByAMaskedPasswordThatIsNeverKept) {
    auto dialog = open(describe_black_box_settings(services, area()));
    snapshot(dialog.get(), "black-box-settings");
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog->field("password"))->echoMode(), QLineEdit::Password);
    prompts.answer_colour(base::Colour::from_rgb(0, 128, 0));
    click(dialog->field("colour"));
    ASSERT_EQ(prompts.colour_requests().size(), 1u);
    EXPECT_EQ(prompts.colour_requests()[0], base::Colour::from_rgb(128, 64, 0));
    retype(*dialog, "password", "xyz");
    press_ok(*dialog);

    ASSERT_EQ(experiment.black_boxes.size(), 1u);
    const BlackBox& box = experiment.black_boxes[0];
    EXPECT_EQ(box.area, area());
    EXPECT_EQ(box.cover_colour, base::Colour::from_rgb(0, 128, 0));
    EXPECT_TRUE(box.locked());
    EXPECT_EQ(box.password_digest.find("xyz"), std::string::npos);
    EXPECT_TRUE(password_matches(box, "xyz"));
}

TEST_F(BlackBoxDialogs, AnEmptyPasswordGivesAnUnlockedBoxAndCancelGivesNone) {
    auto cancelled = open(describe_black_box_settings(services, area()));
    retype(*cancelled, "password", "abc");
    cancelled->close();
    EXPECT_TRUE(experiment.black_boxes.empty());

    auto dialog = open(describe_black_box_settings(services, area()));
    press_ok(*dialog);
    ASSERT_EQ(experiment.black_boxes.size(), 1u);
    EXPECT_FALSE(experiment.black_boxes[0].locked());
    EXPECT_TRUE(open_black_box(services, 0, nullptr)); // no question asked
    EXPECT_TRUE(experiment.black_boxes.empty());
}

TEST_F(BlackBoxDialogs, AWrongPasswordIsRefusedAndEmptiedTheRightOneOpensTheBox) {
    lock("secret");
    lock("other");
    auto dialog = open(describe_box_password(services, 0));
    snapshot(dialog.get(), "box-password");
    for (const char* wrong : {"Secret", "secret ", ""}) {
        retype(*dialog, "password", wrong);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{"您输入的密码不正确。"}) << wrong;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(text_of(*dialog, "password"), "");
        EXPECT_EQ(experiment.black_boxes.size(), 2u);
    }
    retype(*dialog, "password", "secret");
    press_ok(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(experiment.black_boxes.size(), 1u);
    EXPECT_TRUE(password_matches(experiment.black_boxes[0], "other")); // the next box moved down
}

class NoteDialog : public DialogTest {
protected:
    static QPlainTextEdit* memo(ui::FormDialog& dialog) { return qobject_cast<QPlainTextEdit*>(dialog.field("text")); }
    static void write(ui::FormDialog& dialog, const QString& text) {
        memo(dialog)->setFocus();
        memo(dialog)->selectAll();
        QTest::keyClick(memo(dialog), Qt::Key_Delete);
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(memo(dialog), Qt::Key_Return);
            else if (c.unicode() < 128)
                QTest::keyClicks(memo(dialog), QString(c));
            else
                memo(dialog)->insertPlainText(QString(c)); // through the input method
        }
    }
};

TEST_F(NoteDialog, RefusesANoteOfEmptyLinesAndKeepsEveryLineOfOneWithText) {
    auto dialog = open(describe_note(services, ui::FormMode::create, -1, Point{40, 50}));
    write(*dialog, "\n\n\n");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"请填入注释。"});
    EXPECT_TRUE(experiment.notes.empty());
    write(*dialog, "\na\n\n");
    press_ok(*dialog);
    ASSERT_EQ(experiment.notes.size(), 1u);
    const NoteBox& note = experiment.notes[0];
    EXPECT_EQ(note.lines, (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(note.position, (Point{40, 50}));
    EXPECT_EQ(note.font.height, -12);
    EXPECT_EQ(note.font.colour, base::colours::navy);
}

TEST_F(NoteDialog, InsertsAVariableAtTheCaretAndSizesTheBoxFromTheFont) {
    auto dialog = open(describe_note(services, ui::FormMode::create, -1, Point{0, 0}));
    write(*dialog, "时间=\n\nA\nB");
    QTextCursor caret = memo(*dialog)->textCursor();
    caret.setPosition(3);
    memo(*dialog)->setTextCursor(caret);
    auto* insert = qobject_cast<QComboBox*>(dialog->field("insert"));
    ASSERT_EQ(insert->itemText(1), "t（时间变量）");
    insert->activated(0);
    insert->activated(1);
    EXPECT_EQ(dialog->draft().text("text"), "时间={t}\n\nA\nB");
    EXPECT_TRUE(memo(*dialog)->hasFocus());

    base::FontRecord font;
    font.height = -15;
    font.name = "宋体";
    prompts.answer_font(font);
    press(*dialog, "选择字体");
    EXPECT_EQ(memo(*dialog)->font(), ui::to_qfont(font));
    snapshot(dialog.get(), "note");
    press_ok(*dialog);
    ASSERT_EQ(experiment.notes.size(), 1u);
    EXPECT_EQ(experiment.notes[0].height, 66); // 4 × 15 × 1.1
    EXPECT_GT(experiment.notes[0].width, 0);
    EXPECT_EQ(experiment.notes[0].font.height, -15);
}

TEST_F(NoteDialog, EditingChangesTheNoteInItsSlotAndCancelChangesNothing) {
    NoteBox note;
    note.position = {5, 6};
    note.lines = {"电流 {R1.i}", "第二行"};
    note.live_values = true;
    experiment.notes.push_back(note);
    auto dialog = open(describe_note(services, ui::FormMode::edit, 0));
    EXPECT_EQ(memo(*dialog)->toPlainText(), "电流 {R1.i}\n第二行");
    write(*dialog, "x");
    press_cancel(*dialog);
    EXPECT_EQ(experiment.notes[0].lines, note.lines);

    auto editing = open(describe_note(services, ui::FormMode::edit, 0));
    write(*editing, "y\nz");
    press_ok(*editing);
    ASSERT_EQ(experiment.notes.size(), 1u);
    EXPECT_EQ(experiment.notes[0].lines, (std::vector<std::string>{"y", "z"}));
    EXPECT_EQ(experiment.notes[0].position, (Point{5, 6}));
}

} // namespace
} // namespace circuit::testing
