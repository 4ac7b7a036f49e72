/*
 * Drives the formula editor through its keys, its input, the operator palette, the export and the
 * output settings. Text put into the input is typeset at once, and the tests read the outcome from
 * the window: validity, picture, caret and selection. Files, colours and messages go through the
 * scripted prompts, where an answer has to be queued before the step that asks for it.
 */
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/formula/editor/operator_palette.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

class Editor : public testing::Test {
protected:
    Editor() : window(prompts) { window.show(); }

    // Inserts at the caret without any key events; tests that are about the keyboard use
    // `QTest::keyClicks` instead.
    void type(const QString& text) { window.input().insertPlainText(text); }
    void press(const QString& hint_or_caption) {
        QToolButton* button = window.key(hint_or_caption);
        // The assertion leaves only this helper, so after a missing key the test itself goes on.
        ASSERT_NE(button, nullptr) << hint_or_caption.toStdString();
        button->click();
    }
    QString text() const { return window.input().toPlainText(); }
    QString selected() const { return window.input().textCursor().selectedText(); }
    int caret() const { return window.input().textCursor().position(); }
    // The anchor stays at `from` and the caret ends at `to`, so `select(1, 4)` covers three
    // characters. Equal values select nothing and just place the caret.
    void select(int from, int to) {
        QTextCursor cursor = window.input().textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        window.input().setTextCursor(cursor);
    }

    // Has to outlive the window, which is constructed with it, and so is declared first.
    ui::testing::ScriptedPrompts prompts;
    FormulaEditorWindow window;
};

TEST_F(Editor, TypesetsEveryChangeAndKeepsTheLastGoodPicture) {
    type(QStringLiteral("a+b"));
    EXPECT_FALSE(window.formula_invalid());
    // Taken while the formula is valid, because `picture()` gives a null image once the bracket
    // below has spoiled it.
    const QImage good = window.picture();
    type(QStringLiteral("("));
    EXPECT_TRUE(window.formula_invalid());
    EXPECT_TRUE(window.picture().isNull());
    window.input().setPlainText(QStringLiteral("a+b\n\nc"));
    // An empty line ends the formula, so the "c" after it is not typeset; a single line break, as
    // in the next input, merely joins the two lines.
    EXPECT_EQ(window.joined_input(), QStringLiteral("a+b"));
    EXPECT_EQ(window.picture().size(), good.size());
    window.input().setPlainText(QStringLiteral("sin(\nx)"));
    EXPECT_EQ(window.joined_input(), QStringLiteral("sin(x)"));
    EXPECT_FALSE(window.formula_invalid());
}

TEST_F(Editor, OkHandsBackTheTextAsTypedAndRefusesSilently) {
    type(QStringLiteral("a + b"));
    window.accept_formula();
    EXPECT_EQ(window.return_text(), QStringLiteral("a + b"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Accepting has closed the window, so it is shown again before the refusal is tried.
    window.show();
    // A sine with two arguments is invalid. The window stays open, the earlier return text is kept
    // and no message appears.
    window.input().setPlainText(QStringLiteral("sin(x,y)"));
    window.accept_formula();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.return_text(), QStringLiteral("a + b"));
    EXPECT_TRUE(prompts.messages().empty());
    press(QStringLiteral("清空"));
    // An empty input is accepted, unlike an invalid one, and replaces the earlier return text with
    // an empty one.
    window.accept_formula();
    EXPECT_EQ(window.return_text(), QString());
}

// One key press on an empty input, with the text, the selection and the caret position expected
// after it.
struct KeyCase {
    bool shift;
    const char16_t* key;
    const char16_t* text;
    const char16_t* selection;
    int caret;
};

class KeyInsertion : public Editor, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyInsertion, PlacesTheCaretOnThePlaceholder) {
    const KeyCase& c = GetParam();
    // Shift is a key of its own that latches, so it is pressed first and not held down.
    if (c.shift) press(QStringLiteral("功能切换"));
    press(QString::fromUtf16(c.key));
    EXPECT_EQ(text(), QString::fromUtf16(c.text));
    EXPECT_EQ(selected(), QString::fromUtf16(c.selection));
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(window.shift_on(), c.shift); // no key but Shift resets the latch
}

// Where a placeholder is selected the caret stands at its end: in "sin(x)" the x reaches from 4 to
// 5, in "arcsin(x)" from 7 to 8. "C(n,k)" and "P(n,k)" both leave the caret at 3, but only the
// second selects its n.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyInsertion,
    testing::Values(KeyCase{false, u"正弦函数", u"sin(x)", u"x", 5}, KeyCase{true, u"正弦函数", u"arcsin(x)", u"x", 8},
                    KeyCase{true, u"9", u"C(n,k)", u"", 3}, KeyCase{true, u"8", u"P(n,k)", u"n", 3},
                    KeyCase{false, u"求和", u"sum(i=0,n,x_ _i)", u"0", 7},
                    KeyCase{false, u"极限", u"lim(x,∞,f(x))", u"∞", 7},
                    KeyCase{true, u"特殊符号", u"vec(AB)", u"AB", 6},
                    KeyCase{false, u"积分", u"ing1(a;b,x,x)", u"a", 6}, KeyCase{true, u"绝对值", u"{}", u"", 1},
                    KeyCase{false, u"除号", u"/", u"", 1}, KeyCase{false, u"减号，负号", u"-", u"", 1},
                    KeyCase{true, u"7", u"!", u"", 1},
                    KeyCase{false, u"含有条件的多函数",
                            u"lak(3,con(2,x+1,x>0;x<3);con(2,x-1,x>3;x<5);con(1,sqrt(x),x>6))", u"3", 5}));

TEST_F(Editor, TypingReplacesThePlaceholderAndShiftLatches) {
    press(QStringLiteral("正弦函数"));
    // Real key events replace the selected x, which is why the placeholder is left selected after
    // a key.
    QTest::keyClicks(&window.input(), QStringLiteral("a"));
    EXPECT_EQ(text(), QStringLiteral("sin(a)"));
    press(QStringLiteral("功能切换"));
    press(QStringLiteral("余弦函数"));
    EXPECT_TRUE(window.shift_on());
    press(QStringLiteral("功能切换"));
    EXPECT_FALSE(window.shift_on());
    // With Shift released again this key cannot be pressed.
    EXPECT_FALSE(window.key(QStringLiteral("特殊字母"))->isEnabled());
}

TEST_F(Editor, BackspaceRemovesTheSelectionOrOneWholeCharacter) {
    type(QStringLiteral("xabcy"));
    // Selects "abc", which one press removes whole, leaving the caret at 1 between x and y.
    select(1, 4);
    press(QStringLiteral("退格"));
    EXPECT_EQ(text(), QStringLiteral("xy"));
    EXPECT_EQ(caret(), 1);
    // At the start of the text with nothing selected there is nothing to remove, and the text
    // stays as it is.
    select(0, 0);
    press(QStringLiteral("退格"));
    EXPECT_EQ(text(), QStringLiteral("xy"));
    window.input().setPlainText(QStringLiteral("速度"));
    window.input().moveCursor(QTextCursor::End);
    press(QStringLiteral("退格"));
    EXPECT_EQ(text(), QStringLiteral("速"));
    press(QStringLiteral("左移"));
    EXPECT_EQ(caret(), 0);
    press(QStringLiteral("右移"));
    EXPECT_EQ(caret(), 1);
}

TEST_F(Editor, PalettePanelsInsertAndClose) {
    press(QStringLiteral("乘号"));
    // The same palette serves all the panels, so this reference stays in use to the end of the
    // test.
    OperatorPalette& palette = window.operator_palette();
    ASSERT_TRUE(palette.isVisible());
    EXPECT_EQ(palette.shown_panel(), PalettePanel::multiply);
    palette.button(QStringLiteral("x乘以y"))->click();
    EXPECT_FALSE(palette.isVisible());
    EXPECT_EQ(text(), QStringLiteral("*"));

    press(QStringLiteral("正割"));
    palette.button(QStringLiteral("余割"))->click();
    // Only the selection is checked, since the "*" inserted before is still in the input.
    EXPECT_EQ(selected(), QStringLiteral("x"));

    window.input().clear();
    press(QStringLiteral("上下标"));
    palette.button(QStringLiteral("上标"))->click();
    EXPECT_EQ(text(), QStringLiteral("tab(i,,x)"));
    EXPECT_EQ(selected(), QStringLiteral("i"));
    EXPECT_EQ(window.example_text().text(), QStringLiteral("tab(i,,x)"));

    window.input().setPlainText(QStringLiteral("abc"));
    // With the whole text selected, the operator takes its place instead of being added to it.
    select(0, 3);
    press(QStringLiteral("大于"));
    palette.button(QStringLiteral("大于"))->click();
    EXPECT_EQ(text(), QStringLiteral(">"));

    // An open palette leaves the keyboard with the input.
    window.input().clear();
    window.activateWindow();
    // The focus checks below mean something only while the window is active, so the test stops
    // here if it does not become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    press(QStringLiteral("大于"));
    ASSERT_TRUE(palette.isVisible());
    // A popup window in Qt takes the keyboard for itself; the palette must not be one, or typing
    // would no longer reach the input.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), &window.input());
    // The key goes to whatever widget has the focus, so the text arriving in the input proves that
    // the focus stayed there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    EXPECT_EQ(text(), QStringLiteral("a"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(2, 2)); // the editor's own surface
    EXPECT_FALSE(palette.isVisible());
    // Opens the palette once more, so that hiding the editor has something to close.
    press(QStringLiteral("大于"));
    window.hide(); // closing the editor takes the palette along
    EXPECT_FALSE(palette.isVisible());
    window.show();

    window.input().clear();
    press(QStringLiteral("特殊符号"));
    EXPECT_EQ(palette.shown_panel(), PalettePanel::special);
    palette.button(QStringLiteral("···"))->click();
    // The button shows three dots, but a single ellipsis character is inserted.
    EXPECT_EQ(text(), QStringLiteral("…"));
}

TEST(FormulaKeys, TheSecondMeaningsOfTheTemplateKeysAreCaptionedInBlue) {
    std::vector<QString> captions;
    // Collects the captions in the order of the table, so moving a key changes the expected list
    // as much as renaming one.
    for (const KeyDefinition& key : template_keys())
        if (!key.shift_caption.isEmpty()) captions.push_back(key.shift_caption);
    EXPECT_EQ(captions, (std::vector<QString>{QStringLiteral("→"), QStringLiteral("Π"), QStringLiteral("%。"),
                                              QStringLiteral("∥"), QStringLiteral("∽"), QStringLiteral("δy/δx")}));
}

TEST_F(Editor, OfferedVariablesTakeThePlaceOfTheTemplates) {
    window.offer_variables({QStringLiteral("t"), QStringLiteral("s")});
    EXPECT_EQ(window.side_panels().currentIndex(), 1);
    // `key` still finds the template keys while the variable list covers them; they are hidden,
    // not removed.
    EXPECT_FALSE(window.key(QStringLiteral("积分"))->isVisible());
    QListWidget& list = window.variable_list();
    // Emits the list's own signal in place of a mouse double click; item 1 is "s", the second
    // variable offered.
    emit list.itemDoubleClicked(list.item(1));
    EXPECT_EQ(text(), QStringLiteral("s"));
    // The manual fit offers no variables: the templates come back and work.
    window.offer_variables({});
    EXPECT_EQ(window.side_panels().currentIndex(), 0);
    EXPECT_TRUE(window.key(QStringLiteral("积分"))->isVisible());
    press(QStringLiteral("积分"));
    // Only the end is compared, because the "s" inserted above still stands in front.
    EXPECT_TRUE(text().endsWith(QStringLiteral("ing1(a;b,x,x)")));
}

TEST_F(Editor, ExamplesShowTheTemplateTypeset) {
    press(QStringLiteral("求和"));
    EXPECT_EQ(window.example_text().text(), QStringLiteral("sum(i=0,n,x_ _i)"));
    // Kept as an image, so that the next example can be compared with it pixel by pixel.
    const QImage sum = window.example_picture().pixmap().toImage();
    press(QStringLiteral("方程组"));
    EXPECT_EQ(window.example_text().text(), QStringLiteral("lak(3,x_1+x_2+x_3=3;3*x_1+5*x_2=9;2*x_2-6*x_3=-3)"));
    EXPECT_NE(window.example_picture().pixmap().toImage(), sum);
    // A key without an example clears the text and hides the picture, and the button then offers
    // to show the area again.
    press(QStringLiteral("4"));
    EXPECT_TRUE(window.example_text().text().isEmpty());
    EXPECT_FALSE(window.example_picture().isVisible());
    EXPECT_EQ(window.example_button().text(), QStringLiteral("显示实例"));
    window.toggle_example_area();
    EXPECT_TRUE(window.example_area().isVisible());
    EXPECT_EQ(window.example_button().text(), QStringLiteral("隐藏实例"));
}

TEST_F(Editor, ExportsBitmapsAndMetafiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    type(QStringLiteral("sin(x)"));
    const QString base = folder.path() + QLatin1Char('/');
    // Filter 0 is the bitmap and 1 the metafile. "picture" and "A.BMP" get ".bmp" added, the
    // second because capitals do not count as the ending, while "x.bmp.old" already contains
    // ".bmp" and keeps its name.
    for (auto [name, filter] :
         {std::pair{"picture", 0}, std::pair{"A.BMP", 0}, std::pair{"x.bmp.old", 0}, std::pair{"f", 1}}) {
        // The answer is queued first, because `export_picture` asks for the file name while it
        // runs.
        prompts.answer_save_file(ui::FileChoice{base + name, filter});
        window.export_picture();
    }
    ASSERT_EQ(prompts.file_requests().size(), 4u);
    const QList<ui::FileFilter>& filters = prompts.file_requests()[0].filters;
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].caption, QStringLiteral("Bitmaps (*.bmp)"));
    EXPECT_EQ(filters[1].caption, QStringLiteral("矢量图(*.emf)"));
    for (const char* name : {"picture.bmp", "A.BMP.bmp", "x.bmp.old"}) {
        const QImage saved(base + name, "BMP");
        EXPECT_EQ(saved.size(), window.picture().size()) << name;
    }
    QFile metafile(base + "f.emf");
    ASSERT_TRUE(metafile.open(QIODevice::ReadOnly));
    // The header of an enhanced metafile carries the signature " EMF" in bytes 40 to 43, so
    // reading 44 bytes is enough.
    EXPECT_EQ(metafile.read(44).mid(40, 4), QByteArray(" EMF"));

    window.input().setPlainText(QStringLiteral("(("));
    window.export_picture();
    EXPECT_EQ(prompts.file_requests().size(), 4u); // an invalid formula opens no dialog
}

TEST_F(Editor, BlanksTakeNoPartInTheExport) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Exports the formula and returns the bytes of the file written, or none when it cannot be
    // opened.
    auto exported = [&](const QString& formula, const char* name, int filter) {
        window.input().setPlainText(formula);
        prompts.answer_save_file(ui::FileChoice{folder.filePath(QString::fromLatin1(name)), filter});
        window.export_picture();
        QFile file(folder.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Both forms: a bitmap, and a metafile, which the export builds from the text once more.
    for (const auto& [name, filter] : {std::pair{"p.bmp", 0}, std::pair{"p.emf", 1}}) {
        // Both exports use the same file name, so the bytes of the first are read before the
        // second overwrites them.
        const QByteArray tight = exported(QStringLiteral("a+b*c"), name, filter);
        const QByteArray spaced = exported(QStringLiteral("a + b * c"), name, filter);
        // Without this check two failed exports would compare as equal.
        ASSERT_FALSE(tight.isEmpty()) << name;
        EXPECT_EQ(spaced, tight) << name;
    }
}

TEST_F(Editor, ExportReportsAFileThatCannotBeWritten) {
    type(QStringLiteral("x"));
    // The folder does not exist, so the write fails after the dialog has been answered, and this
    // must give exactly one message.
    prompts.answer_save_file(ui::FileChoice{QStringLiteral("/nonexistent-folder/inner/p.bmp"), 0});
    window.export_picture();
    EXPECT_EQ(prompts.messages().size(), 1u);
}

TEST_F(Editor, OutputSettingsAreCheckedBeforeTheyAreStored) {
    OutputSettingsDialog& dialog = window.output_settings_dialog();
    dialog.load(window.output_settings());
    EXPECT_EQ(dialog.size_edit()->text(), QStringLiteral("16"));
    // An empty size has a message of its own; a letter, a blank in between and a minus sign share
    // the other one.
    for (auto [entry, message] : {std::pair{u"", u"请输入输出的字体大小，不能为空！"}, std::pair{u"1a", u"输入有误"},
                                  std::pair{u"1 2", u"输入有误"}, std::pair{u"-3", u"输入有误"}}) {
        // Counting from here shows that each refusal adds exactly one message, and that the last
        // one belongs to this entry.
        const std::size_t before = prompts.messages().size();
        dialog.size_edit()->setText(QString::fromUtf16(entry));
        EXPECT_FALSE(dialog.confirm());
        ASSERT_EQ(prompts.messages().size(), before + 1);
        EXPECT_EQ(prompts.messages().back().text, QString::fromUtf16(message));
    }
    prompts.answer_colour(base::Colour::from_rgb(255, 0, 0));
    // `findChild` without a name takes the first tool button it meets, here the one that asks for
    // the colour; another put before it would be clicked instead.
    dialog.findChild<QToolButton*>()->click();
    dialog.size_edit()->setText(QStringLiteral("12"));
    ASSERT_TRUE(dialog.confirm());
    EXPECT_EQ(dialog.settings().font_size, 12.0);
    EXPECT_EQ(dialog.settings().colour, QColor(Qt::red));
    // Digits are all the dialog asks for: 0 is a size too.
    dialog.size_edit()->setText(QStringLiteral("0"));
    ASSERT_TRUE(dialog.confirm());
    EXPECT_EQ(dialog.settings().font_size, 0.0);
    // A face that is not installed selects nothing, and confirming stores no face.
    OutputSettings missing = dialog.settings();
    missing.font_name = QStringLiteral("没有这种字体");
    // Loads a face that does not exist while the rest of the settings stay as confirmed. The
    // dialog still confirms, and the name is lost rather than kept for a machine that has the
    // face.
    dialog.load(missing);
    ASSERT_TRUE(dialog.confirm());
    EXPECT_EQ(dialog.settings().font_name, QString());
}

} // namespace
} // namespace mechanics::formula
