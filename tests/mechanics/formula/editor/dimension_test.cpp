/*
 * Presses the matrix and determinant keys of the formula editor and answers the dimension dialog
 * they open. The click does not return until that dialog has closed, so each answer is queued as a
 * zero timer beforehand and runs inside the dialog's own event loop. The tests then compare the
 * text left in the input, the example shown and the messages collected by the scripted prompts.
 */
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/formula/editor/dimension_dialog.h"
#include "mechanics/formula/editor/formula_editor_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

class MatrixKeys : public testing::Test {
protected:
    MatrixKeys() : window(prompts) { window.show(); }

    /// Presses the key; `answer` runs once the dimension dialog is up.
    void press(const QString& hint, std::function<void(DimensionDialog&)> answer) {
        // The timer has to be set before the click; set after it, the answer would come too late,
        // with the dialog waiting for input that nobody gives.
        QTimer::singleShot(0, &window, [this, answer] {
            DimensionDialog& dialog = window.dimension_dialog();
            answer(dialog);
            // A refused `confirm` leaves the dialog open. Closing it here lets the click return,
            // so a failed expectation cannot hang the test.
            if (dialog.isVisible()) dialog.reject();
        });
        window.key(hint)->click();
    }
    // Only enters the values; the caller decides between `confirm` and `cancel`.
    static void fill(DimensionDialog& dialog, const QString& rows, const QString& columns, bool full) {
        dialog.rows_edit()->setText(rows);
        dialog.columns_edit()->setText(columns);
        (full ? dialog.full_mode() : dialog.simple_mode())->setChecked(true);
    }
    QString text() const { return window.input().toPlainText(); }

    // Declared before the window, which is constructed with it and must be destroyed first.
    ui::testing::ScriptedPrompts prompts;
    FormulaEditorWindow window;
};

TEST_F(MatrixKeys, FullModeWritesEveryElement) {
    press(QStringLiteral("矩阵"), [](DimensionDialog& dialog) {
        fill(dialog, QStringLiteral("2"), QStringLiteral("3"), true);
        EXPECT_TRUE(dialog.confirm());
    });
    // The elements run row by row, numbered with row and then column: 2 rows of 3 give six, from
    // 11 to 23.
    EXPECT_EQ(text(), QStringLiteral("matrix(2,3,X_ _11;X_ _12;X_ _13;X_ _21;X_ _22;X_ _23)"));
    EXPECT_FALSE(window.formula_invalid());
    EXPECT_EQ(window.example_text().text(), QStringLiteral("matrix(2,2,x_ _11;x_ _12;x_ _21;x_ _22)"));
    EXPECT_EQ(window.dimension_dialog().rows_edit()->text(), QStringLiteral("2")); // kept after the full mode
    window.input().clear();
    press(QStringLiteral("矩阵"), [](DimensionDialog& dialog) {
        fill(dialog, QStringLiteral("0"), QStringLiteral("3"), true);
        EXPECT_TRUE(dialog.confirm());
    });
    // Zero rows are accepted. 0 * 3 leaves no elements, but the comma in front of them stays.
    EXPECT_EQ(text(), QStringLiteral("matrix(0,3,)"));
}

TEST_F(MatrixKeys, SimpleModeTakesTheEntriesOfTheGrid) {
    press(QStringLiteral("行列式"), [](DimensionDialog& dialog) {
        fill(dialog, QStringLiteral("2"), QStringLiteral("2"), false);
        // In simple mode `confirm` opens the entry grid and waits for it, so a second timer is
        // needed, again set before the call that blocks.
        QTimer::singleShot(0, &dialog, [&dialog] {
            EntryGridDialog& grid = dialog.entry_grid();
            EXPECT_EQ(grid.grid()->rowCount(), 2);
            const char* entries[] = {"a", "b", "c", "d"};
            // Fills the grid row by row: entry 2, "c", goes to row 2 / 2 = 1 and column 2 % 2 = 0.
            for (int i = 0; i < 4; ++i) grid.grid()->item(i / 2, i % 2)->setText(QString::fromLatin1(entries[i]));
            grid.accept();
        });
        EXPECT_TRUE(dialog.confirm());
    });
    EXPECT_EQ(text(), QStringLiteral("range(2,2,a;b;c;d)"));
    // Unlike the full mode, the simple mode leaves the row field empty afterwards.
    EXPECT_TRUE(window.dimension_dialog().rows_edit()->text().isEmpty());
    EXPECT_EQ(window.example_text().text(), QStringLiteral("range(2,2,x_ _11;x_ _12;x_ _21;x_ _22)"));
}

TEST_F(MatrixKeys, ChecksRefuseAndCancelLeavesTheBrackets) {
    press(QStringLiteral("行列式"), [this](DimensionDialog& dialog) {
        fill(dialog, QStringLiteral("2"), QStringLiteral("3"), true);
        EXPECT_FALSE(dialog.confirm());
        // "02" and "2" are the same number but get the message about unequal rows and columns, so
        // the two fields are compared as texts.
        fill(dialog, QStringLiteral("02"), QStringLiteral("2"), true);
        EXPECT_FALSE(dialog.confirm());
        fill(dialog, QString(), QStringLiteral("2"), true);
        EXPECT_FALSE(dialog.confirm());
        fill(dialog, QStringLiteral(" 2"), QStringLiteral("2"), true);
        EXPECT_FALSE(dialog.confirm());
        // Square, and made of digits only, yet refused: 65 * 65 would be 4225 elements.
        fill(dialog, QStringLiteral("65"), QStringLiteral("65"), true);
        EXPECT_FALSE(dialog.confirm());
        // One message for each of the five refusals, in the order they were provoked.
        EXPECT_EQ(prompts.message_texts(), (QStringList{QStringLiteral("行列式的行和列的数目不等！"),
                                                        QStringLiteral("行列式的行和列的数目不等！"),
                                                        QStringLiteral("请输入您想创建对象的维数!!!"),
                                                        QStringLiteral("输入有误"), QStringLiteral("输入有误")}));
        dialog.cancel();
    });
    EXPECT_EQ(text(), QStringLiteral("range()"));
    EXPECT_TRUE(window.dimension_dialog().rows_edit()->text().isEmpty());
    // 'range()' itself does not pass the checks; the picture stays as it was.
    EXPECT_TRUE(window.formula_invalid());
}

} // namespace
} // namespace mechanics::formula
