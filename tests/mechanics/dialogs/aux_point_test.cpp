/*
 * Works the auxiliary point's dialog through its widgets and checks what reaches the experiment:
 * the name, the coordinates, the vector, the font and the variables tied to the coordinates. A
 * test describes one slot of the fixture's experiment, lets a Driver type and press OK or Cancel,
 * and then reads the experiment back. The dialogs write into that same experiment, so a later
 * Driver in a test starts from what an earlier one stored. Where several follow one another,
 * blocks close one before the next opens.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/aux_point/aux_point_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::AuxPoint;
using mechanics::MeasuredType;
using mechanics::Measurement;
using mechanics::MeasurementKind;
using mechanics::Quantity;

class AuxPointDialog : public ::testing::Test {
protected:
    void SetUp() override {
        add_ball(e, "球");
        // Slot 0 is a finished point, kind 1. Its name serves the duplicate check, and the
        // variables vx and vy serve as choices for the vector and as a name already taken.
        e.aux_points.push_back({.kind = 1, .x = 1, .y = 2, .name = "辅助点1"});
        add_variable(e, "vx", "3");
        add_variable(e, "vy", "4");
    }
    // Kind 0 marks a slot whose point is still being created: OK turns it into 1, and Cancel
    // leaves it at 0. With the fixture's one point already there, the returned slot is 1.
    int add_new_point() {
        e.aux_points.push_back({.kind = 0, .x = 5, .y = 6, .name = "辅助点2"});
        return static_cast<int>(e.aux_points.size()) - 1;
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(AuxPointDialog, NameChecksAndTheVectorScale) {
    const int slot = add_new_point();
    Driver d(mechanics::describe_aux_point(e, slot));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("辅助点设置"));
    EXPECT_FALSE(d.dialog().field("scale")->isVisible());
    d.retype("scale", "abc"); // not read while no vector is shown
    d.retype("name", "辅助点1");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("已经有同名的辅助点，请输入其它的名称。"));
    EXPECT_EQ(d.prompts.messages().back().buttons, ui::MessageButtons::ok);
    EXPECT_TRUE(d.focused("name"));
    d.retype("name", "");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("请输入辅助点的名称。"));
    // The name is still empty here, yet the complaint is about the number, so the coordinates are
    // read before the name is checked.
    d.retype("x", "x");
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("请输入一个实数。"));
    EXPECT_TRUE(d.focused("x"));
    // None of the refused OKs has turned the slot into a finished point.
    EXPECT_EQ(e.aux_points[1].kind, 0);

    d.retype("x", "7");
    d.retype("name", "球"); // a body's name is fine for a point
    d.tick("vector");
    EXPECT_TRUE(d.dialog().field("scale")->isVisible());
    d.retype("scale", "0");
    // Focus is parked on another field first, so that finding it away from the scale proves the
    // refusal did not move it there.
    d.edit("label")->setFocus();
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("矢量比例不能为零。"));
    EXPECT_FALSE(d.focused("scale")); // the refusal only ends OK
    d.retype("scale", "2");
    d.choose("vx", 2); // "数值0", "t", "vx", ...
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const AuxPoint& p = e.aux_points[1];
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.name, "球");
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.vector_shown, 1);
    EXPECT_EQ(p.vector_scale, 2);
    EXPECT_EQ(p.vector_x_variable, "vx");
    // Nothing was chosen for y, and that is stored as "0", not as an empty name.
    EXPECT_EQ(p.vector_y_variable, "0");
}

TEST_F(AuxPointDialog, TheCoordinateVariablesComeAndGoWithTheirRecords) {
    {
        Driver d(mechanics::describe_aux_point(e, 0));
        d.retype("x_variable", "px");
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    ASSERT_EQ(e.measurements.size(), 1u);
    // This reference points into the measurements vector, so it is used only before the later
    // dialogs, the last of which removes the record.
    const Measurement& m = e.measurements[0];
    EXPECT_EQ(m.kind, MeasurementKind::hidden_quantity);
    EXPECT_EQ(m.objects[0].type, MeasuredType::aux_point);
    EXPECT_EQ(m.quantity, Quantity::x);
    const int px = e.variables.find_variable("px");
    ASSERT_GE(px, 0);
    EXPECT_EQ(e.variables[px].description, "辅助点1 坐标 x ");
    // The new variable starts with the point's own x, 1, written as text.
    EXPECT_EQ(e.variables[px].value, "1");
    EXPECT_EQ(e.variables[px].type, 1);
    {
        Driver d(mechanics::describe_aux_point(e, 0));
        EXPECT_EQ(d.text("x_variable"), QStringLiteral("px"));
        d.retype("name", "P");
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    // The measurement refers to its point by name, so renaming the point has to rename it here
    // too, or the record would refer to a point that no longer exists.
    EXPECT_EQ(e.measurements[0].objects[0].name, "P");
    {
        Driver d(mechanics::describe_aux_point(e, 0));
        d.retype("x_variable", "");
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    EXPECT_TRUE(e.measurements.empty());
    EXPECT_EQ(e.variables.find_variable("px"), -1);
}

TEST_F(AuxPointDialog, ARefusedVariableLeavesThePointStoredAndTheDialogOpen) {
    Driver d(mechanics::describe_aux_point(e, 0));
    d.retype("x", "8");
    d.retype("name", "P");
    d.retype("x_variable", "px");
    d.retype("y_variable", "vy"); // an existing variable
    d.edit("label")->setFocus();
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("已经有此名称的变量,请用另外一个名称")});
    EXPECT_FALSE(d.focused("y_variable"));
    EXPECT_TRUE(d.open());
    // The refusal undoes nothing. The point's own fields are stored first, then px is made, and
    // only then does vy clash.
    EXPECT_EQ(e.aux_points[0].x, 8);
    EXPECT_EQ(e.aux_points[0].name, "P");
    EXPECT_GE(e.variables.find_variable("px"), 0);
    d.retype("y_variable", "py");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    // The second OK meets px again and accepts it, because it now belongs to this point; it adds
    // only the record for py.
    EXPECT_EQ(e.measurements.size(), 2u);
}

TEST_F(AuxPointDialog, ClearingAToolMeasurementsVariableKeepsItsLabelAndANewNameMakesAVariableAgain) {
    // A record like the measuring tool's: its kind is quantity, where the dialog's own records are
    // hidden_quantity. Clearing the variable deletes a hidden record but only empties the name in
    // this one.
    Measurement tool;
    tool.kind = MeasurementKind::quantity;
    tool.objects[0] = {MeasuredType::aux_point, "辅助点1"};
    tool.quantity = Quantity::y;
    tool.variable_name = "高度";
    tool.caption = "辅助点1 坐标 y ";
    e.measurements.push_back(tool);
    add_variable(e, "高度");
    {
        Driver d(mechanics::describe_aux_point(e, 0));
        EXPECT_EQ(d.text("y_variable"), QStringLiteral("高度"));
        d.retype("y_variable", "");
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    ASSERT_EQ(e.measurements.size(), 1u);
    EXPECT_EQ(e.measurements[0].kind, MeasurementKind::quantity);
    EXPECT_TRUE(e.measurements[0].variable_name.empty());
    EXPECT_EQ(e.variables.find_variable("高度"), -1);
    {
        Driver d(mechanics::describe_aux_point(e, 0));
        EXPECT_EQ(d.text("y_variable"), QStringLiteral(""));
        d.retype("y_variable", "h");
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    EXPECT_GE(e.variables.find_variable("h"), 0);
    EXPECT_EQ(e.variables.find_variable(""), -1);
}

TEST_F(AuxPointDialog, TheFontIsStoredWhenChosenAndACancelledCreationStaysFree) {
    const int slot = add_new_point();
    Driver d(mechanics::describe_aux_point(e, slot));
    // The answer is queued before the click, because the click is what asks for a font.
    base::FontRecord font;
    font.name = "黑体";
    d.prompts.answer_font(font);
    for (QPushButton* b : d.dialog().findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("选择字体")) QTest::mouseClick(b, Qt::LeftButton);
    d.retype("name", "新名字");
    d.press_cancel();
    // The font is written as soon as it is chosen, so it outlives Cancel, while the typed name is
    // dropped.
    EXPECT_EQ(e.aux_points[1].label_font.name, "黑体");
    EXPECT_EQ(e.aux_points[1].kind, 0);
    EXPECT_EQ(e.aux_points[1].name, "辅助点2");
}

/// OK without an edit keeps numbers that their fifteen shown digits do not give back.
TEST_F(AuxPointDialog, OkWithoutAnEditKeepsTheNumbersExactly) {
    mechanics::AuxPoint& point = e.aux_points[0];
    // The sum is 0.30000000000000004 as a double but shows as 0.3 in fifteen digits, so storing
    // the shown text would change it.
    point.x = 0.1 + 0.2;
    point.y = 0.0005 * 0.7;
    point.vector_shown = 1;
    point.vector_scale = 0.1 + 0.2;
    point.vector_x_variable = "vx";
    point.vector_y_variable = "vy";
    // The whole record is compared with this copy, so a rewrite of any compared field fails the
    // test, not just of the numbers set above.
    const mechanics::AuxPoint before = point;
    Driver d(mechanics::describe_aux_point(e, 0));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.aux_points[0], before);
}

} // namespace
