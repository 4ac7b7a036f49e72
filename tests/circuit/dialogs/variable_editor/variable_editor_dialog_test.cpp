/*
 * Tests the window that lists, adds, changes and deletes script variables, and the small dialog
 * that asks for the name and description of a new one. The editor works directly on the table it
 * is given and reports refusals through the prompts object, so the tests press its buttons and
 * then look at the table and the collected messages. Row 0 is the time variable, which can be
 * neither changed nor deleted. The small dialog only hands back its texts and leaves it to the
 * caller to check whether it was accepted.
 */
#include "circuit/dialogs/variable_editor/variable_editor_dialog.h"

#include "circuit/dialogs/variable_editor/variable_definition_dialog.h"

#include "common/ui/testing/scripted_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace circuit {
namespace {

/// A picture of the window beside the test program, with the other dialogs' pictures.
void save_look(QWidget* window, const char* name) {
    // The path starts at the program rather than the working directory, so the pictures land in
    // the same place wherever the tests are started.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/circuit-dialog-looks/");
    // Saving does not create missing folders, so the folder has to exist first. The result of the
    // save is not checked, and a failed picture does not fail a test.
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1String(name) + QStringLiteral(".png"));
}

// The table already holds the time at row 0, so the object variable appended in SetUp becomes row
// 1.
class VariableEditor : public testing::Test {
protected:
    void SetUp() override {
        script::Variable u;
        u.type = 1; // an object variable
        u.name = "R1.u";
        u.description = u.object_name = "R1 电压";
        u.value = "0.5";
        variables.append(u);
    }
    // Kept apart from SetUp so that a test can change the table before the window reads it.
    void open() {
        dialog = std::make_unique<VariableEditorDialog>(variables, prompts);
        dialog->show();
        // The clicks need a window that is really on screen. A failed ASSERT leaves only this
        // function, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        save_look(dialog.get(), "variable-editor");
    }
    // Widgets are found by object name; a wrong name gives null, which the helpers below use
    // unchecked.
    QLineEdit* edit(const char* name) { return dialog->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(QLatin1String(name)); }
    void press(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clears first, because the box may still hold the text of an earlier step or of the selected
    // row.
    void type(const char* box, const QString& text) {
        edit(box)->clear();
        QTest::keyClicks(edit(box), text);
    }
    // The rectangle of an item is given in the coordinates of the viewport, so the click has to go
    // there and not to the table widget.
    void click_row(int row) {
        QTableWidget* list = dialog->variable_list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 1)).center());
    }

    // The order matters: members are destroyed from last to first, so the dialog goes before the
    // table and the prompts it was built on.
    script::VariableTable variables;
    ui::testing::ScriptedPrompts prompts;
    std::unique_ptr<VariableEditorDialog> dialog;
};

// The type column tells the origin: 0 for the time and 1 for a variable of a circuit object.
TEST_F(VariableEditor, ListsOriginsAndValueTypes) {
    open();
    QTableWidget* list = dialog->variable_list();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(4)->text(), QStringLiteral("变量类型"));
    EXPECT_EQ(list->item(0, 4)->text(), QStringLiteral("0"));
    EXPECT_EQ(list->item(1, 4)->text(), QStringLiteral("1"));
    EXPECT_EQ(list->item(1, 3)->text(), QStringLiteral("R1 电压"));
    // At opening the button is on although row 0 is selected. Only an actual click on the time row
    // turns it off.
    EXPECT_TRUE(button("modify")->isEnabled());
    click_row(0);
    EXPECT_FALSE(button("modify")->isEnabled());
}

// After the reset only the time is left, so there is nothing that could be modified.
TEST_F(VariableEditor, ModifyIsOfferedOnlyOnceThereIsMoreThanTime) {
    variables.reset();
    open();
    EXPECT_FALSE(button("modify")->isEnabled());
}

// Presses both buttons without clicking a row first, since a click on row 0 would disable Modify
// and its message would never appear.
TEST_F(VariableEditor, TheTimeVariableStaysWithItsMessages) {
    open();
    press("modify"); // the first row stands selected
    press("delete");
    EXPECT_EQ(prompts.message_texts(), (QStringList{QStringLiteral("此变量是系统变量，不能修改！"),
                                                    QStringLiteral("此变量是系统变量，不能删除！")}));
    EXPECT_EQ(variables.count(), 2);
}

// The first Add is refused for its missing value and adds nothing; the second appends at index 2.
// Type 2 marks a variable added by hand.
TEST_F(VariableEditor, AddKeepsTheValueAsTypedAndModifyStoresItsNumberText) {
    open();
    type("name", "k");
    type("value", "");
    press("add");
    type("value", "1e3");
    press("add");
    ASSERT_EQ(variables.count(), 3);
    EXPECT_EQ(variables[2].initial_value, "1e3");
    EXPECT_EQ(variables[2].value, "1e3");
    EXPECT_EQ(variables[2].type, 2);

    // Three attempts on the new row: a name already taken, a missing value, and then a valid one.
    // Only the first two add messages, and Add words its complaint about a bad value differently
    // from Modify.
    click_row(2);
    type("name", "R1.u");
    press("modify");
    type("name", "k2");
    type("value", "");
    press("modify");
    type("value", "2e3");
    press("modify");
    EXPECT_EQ(prompts.message_texts(),
              (QStringList{QStringLiteral("输入的值有误,请检查"), QStringLiteral("此变量名已使用，请更名！"),
                           QStringLiteral("请输入实数！")}));
    EXPECT_EQ(variables[2].name, "k2");
    // Modify stores the text of the parsed number, so "2e3" becomes "2000", where Add kept "1e3"
    // as typed. The current value is left as it was; only the initial one changes.
    EXPECT_EQ(variables[2].initial_value, "2000");
    EXPECT_EQ(variables[2].value, "1e3");
}

// Only the time is protected. The table and the list on screen have to shrink together.
TEST_F(VariableEditor, AnObjectVariableMayBeDeleted) {
    open();
    click_row(1);
    press("delete");
    EXPECT_EQ(variables.count(), 1);
    EXPECT_EQ(dialog->variable_list()->rowCount(), 1);
}

// Runs the same dialog through its three ways of closing; only the OK button may count as
// accepted.
TEST(VariableDefinition, OkHandsBackTheTextsAndCancelOrEscapeRefuse) {
    enum class Close { ok, cancel, escape };
    for (const Close close : {Close::ok, Close::cancel, Close::escape}) {
        VariableDefinitionDialog dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("定义变量"));
        save_look(&dialog, "define-variable");
        QStringList labels;
        // Children are found in the order they were created, which is why the labels can be
        // compared as an ordered list.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
        EXPECT_EQ(labels, (QStringList{QStringLiteral("变量名称："), QStringLiteral("变量说明：")}));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("name"));
        auto* description = dialog.findChild<QLineEdit*>(QStringLiteral("description"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok"));
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cancel"));
        ASSERT_TRUE(name && description && ok && cancel);
        EXPECT_EQ(ok->text(), QStringLiteral("确定"));
        EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
        QTest::keyClicks(name, QStringLiteral("v2"));
        // Key clicks can only type what maps to plain keys, so the Chinese text is inserted
        // directly.
        description->setFocus();
        description->insert(QStringLiteral("小车的速度")); // as an input method would

        if (close == Close::ok) QTest::mouseClick(ok, Qt::LeftButton);
        if (close == Close::cancel) QTest::mouseClick(cancel, Qt::LeftButton);
        // Escape goes to the line edit that has the focus and has to reach the dialog from there.
        if (close == Close::escape) QTest::keyClick(description, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), close == Close::ok ? QDialog::Accepted : QDialog::Rejected);
        // The texts stay readable after a refusal as well, so a caller has to look at the result
        // before using them.
        EXPECT_EQ(dialog.name(), "v2");
        EXPECT_EQ(dialog.description(), "小车的速度");
    }
}

} // namespace
} // namespace circuit
