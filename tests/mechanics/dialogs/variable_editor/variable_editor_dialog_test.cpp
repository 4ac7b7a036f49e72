/*
 * Tests the variable editor on an experiment where other objects refer to a variable by its name.
 * The fixture sets up that experiment and shows the dialog, and the tests then work it through its
 * table, boxes and buttons. Adding, modifying and deleting act on the experiment at once, so the
 * checks read it directly after a press. Renaming or deleting a variable has to reach the
 * measurement and the auxiliary point that name it, or they would refer to nothing.
 */
#include "mechanics/dialogs/variable_editor/variable_editor_dialog.h"

#include "common/ui/testing/scripted_prompts.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

// The experiment already holds the time variable t, so v0 becomes row and index 1. The dialog is
// declared last and therefore destroyed before the experiment and prompts it was built with.
class VariableEditor : public testing::Test {
protected:
    void SetUp() override {
        script::Variable v;
        v.name = "v0";
        v.description = "初速度";
        // Values are kept as text, both the current and the initial one.
        v.value = v.initial_value = "2";
        e.variables.append(v);
        Body ball;
        ball.kind = BodyKind::ball;
        ball.name = "ball1";
        e.bodies.push_back(ball);
        Measurement m;
        m.kind = MeasurementKind::quantity;
        m.quantity = Quantity::speed;
        m.objects[0] = {MeasuredType::body, "ball1"};
        // The measurement and the auxiliary point below both use v0, but they react differently
        // when it is deleted.
        m.variable_name = "v0";
        e.measurements.push_back(m);
        AuxPoint point;
        point.kind = 1;
        point.name = "P";
        point.vector_x_variable = "v0";
        e.aux_points.push_back(point);
        dialog = std::make_unique<VariableEditorDialog>(e, prompts);
        dialog->show();
        // A fatal failure here keeps the test body from running against a window that never
        // appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QLineEdit* edit(const char* name) { return dialog->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(QLatin1String(name)); }
    void press(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    /// Types into an empty box: Latin keys one by one, Chinese through the input method.
    void type(const char* box, const QString& text) {
        // Clearing first makes the text replace what a clicked row had put into the box.
        QLineEdit* line = edit(box);
        line->clear();
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClicks(line, QString(c));
            } else {
                QInputMethodEvent commit;
                // Key events cover just ASCII here, so other characters arrive as committed input,
                // one event for each character.
                commit.setCommitString(QString(c));
                QCoreApplication::sendEvent(line, &commit);
            }
        }
    }
    void click_row(int row) {
        QTableWidget* list = dialog->variable_list();
        // Column 1 holds the name, and the click on its cell selects the row. The row must exist.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 1)).center());
    }
    QStringList messages() const { return prompts.message_texts(); }

    Experiment e;
    ui::testing::ScriptedPrompts prompts;
    std::unique_ptr<VariableEditorDialog> dialog;
};

TEST_F(VariableEditor, ListsEveryVariableWithItsInitialValue) {
    QTableWidget* list = dialog->variable_list();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(3)->text(), QStringLiteral("初始值"));
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("t"));
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("时间变量"));
    EXPECT_EQ(list->item(1, 3)->text(), QStringLiteral("2"));
}

// Four presses meet four refusals, compared together at the end: no name, a name without a value,
// a value that is no number, and a name already taken. Nothing may have been added by then.
TEST_F(VariableEditor, AddChecksNameValueAndUniquenessInThatOrder) {
    press("add");
    type("new_name", "g");
    press("add");
    type("new_value", "abc");
    press("add");
    type("new_name", "v0");
    type("new_value", "1e-3");
    press("add");
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("请输入名称"), QStringLiteral("输入的值有误,请检查"),
                                       QStringLiteral("输入的值有误,请检查"),
                                       QStringLiteral("已经有此名称的变量,请用另外一个名称")}));
    EXPECT_EQ(e.variables.count(), 2);
    // The value box still holds 1e-3 after the refusal, so a new name is enough. The text is
    // stored as typed and becomes both the current and the initial value.
    type("new_name", "g");
    press("add");
    ASSERT_EQ(e.variables.count(), 3);
    EXPECT_EQ(e.variables[2].value, "1e-3");
    EXPECT_EQ(e.variables[2].initial_value, "1e-3");
    EXPECT_EQ(e.variables[2].type, 0);
    EXPECT_EQ(dialog->variable_list()->rowCount(), 3);
}

TEST_F(VariableEditor, TheTimeVariableCanNeitherBeChangedNorDeleted) {
    click_row(0);
    EXPECT_EQ(edit("name")->text(), QStringLiteral("t"));
    EXPECT_FALSE(button("modify")->isEnabled());
    // The count must still be 2 afterwards, so pressing delete on t changes nothing.
    press("delete");
    EXPECT_EQ(e.variables.count(), 2);
    click_row(1);
    EXPECT_TRUE(button("modify")->isEnabled());
}

// A refused value leaves the variable as it was. An accepted change also updates the measurement's
// copies: its value text and its caption, which takes the variable's description. The auxiliary
// point keeps a name alone, so there just the name follows.
TEST_F(VariableEditor, ModifyRefusesANonNumberAndFollowsARenameIntoTheMeasurements) {
    click_row(1);
    type("value", "abc");
    press("modify");
    EXPECT_EQ(messages(), QStringList{QStringLiteral("输入的值有误,请检查")});
    EXPECT_EQ(e.variables[1].initial_value, "2");

    type("name", "u0");
    type("value", "3.5");
    type("description", "速度");
    press("modify");
    const script::Variable& v = e.variables[1];
    EXPECT_EQ(v.name, "u0");
    EXPECT_EQ(v.initial_value, "3.5");
    EXPECT_EQ(v.value, "3.5");
    EXPECT_EQ(v.description, "速度");
    EXPECT_EQ(e.measurements[0].variable_name, "u0");
    EXPECT_EQ(e.measurements[0].value_text, "3.5");
    EXPECT_EQ(e.measurements[0].caption, "速度");
    EXPECT_EQ(e.aux_points[0].vector_x_variable, "u0");
}

// The measurement goes with its variable, while the auxiliary point stays and gets the constant 0
// in place of the name. The remaining variable is t.
TEST_F(VariableEditor, DeleteRemovesTheVariableAndItsMeasurements) {
    click_row(1);
    press("delete");
    EXPECT_EQ(e.variables.count(), 1);
    EXPECT_TRUE(e.measurements.empty());
    EXPECT_EQ(e.aux_points[0].vector_x_variable, "0"); // unbound from the vanished variable
    EXPECT_EQ(dialog->variable_list()->rowCount(), 1);
}

} // namespace
} // namespace mechanics
