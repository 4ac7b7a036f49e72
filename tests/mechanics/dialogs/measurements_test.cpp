/*
 * Checks the measurement dialog for bodies, auxiliary points, distances and angles. A request
 * gives the tool, the slot and what is measured; the form proposes a caption and at OK writes the
 * measurement into that slot, adding a variable if one is named. Measurements refer to their
 * objects and variables by name, so the tests look them up the same way. A refused or cancelled
 * dialog leaves both lists as they were.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/measurements/measurement_dialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;
using mechanics::MeasuredType;
using mechanics::Measurement;
using mechanics::MeasurementKind;
using mechanics::MeasurementRequest;
using mechanics::Quantity;

class MeasurementDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        add_ball(e, "球");
        add_ball(e, "取消的", 0, 0, 0); // mass 0: never listed
        e.aux_points.push_back({.kind = 1, .name = "P"});
    }
    // Makes a measurement of 球 and adds its variable to the experiment. The measurement itself is
    // just returned: the caller has to push it, and can first change which object it names.
    Measurement existing(Quantity quantity, std::string variable) {
        Measurement m;
        m.kind = MeasurementKind::quantity;
        m.objects[0] = {MeasuredType::body, "球"};
        m.quantity = quantity;
        m.variable_name = variable;
        add_variable(e, variable);
        return m;
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(MeasurementDialogs, ABodyQuantityWithoutAVariable) {
    // The slot equals the current number of measurements, so OK appends a new one.
    Driver d(mechanics::describe_measurement(e, {.tool = KindCode::object_measure, .slot = 0, .measured_object = 0}));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("度量运动对象的值"));
    // The lab holds two bodies, but the one with mass 0 is left out of the list.
    EXPECT_EQ(d.combo("object")->count(), 1);
    EXPECT_FALSE(d.dialog().field("guide")->isVisible());
    EXPECT_EQ(d.text("caption"), QStringLiteral("球 位移x分量 "));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    ASSERT_EQ(e.measurements.size(), 1u);
    const Measurement& m = e.measurements[0];
    EXPECT_EQ(m.kind, MeasurementKind::quantity);
    EXPECT_EQ(m.quantity, Quantity::x);
    EXPECT_EQ(m.objects[0], (mechanics::MeasuredObject{MeasuredType::body, "球"}));
    EXPECT_EQ(m.caption, "球 位移x分量 ");
    EXPECT_EQ(m.colour, base::colours::white);
    EXPECT_EQ(m.guide_lines_shown, 1);
    // The expected places of new labels in these tests fit x = 10 and y = 10 + 20 * slot: slot 0
    // gives 10, slot 1 gives 30 and slot 17 gives 350.
    EXPECT_EQ((std::pair{m.label_x, m.label_y}), (std::pair{10, 10}));
    EXPECT_EQ(e.variables.count(), 1); // only t
}

TEST_F(MeasurementDialogs, AnAlreadyMeasuredQuantityShowsItsVariableGreyedAndOKRefusesIt) {
    e.measurements.push_back(existing(Quantity::y, "高"));
    Driver d(mechanics::describe_measurement(e, {.tool = KindCode::object_measure, .slot = 1, .measured_object = 0}));
    // Index 1 is y, which is measured already, so its variable appears read-only. Index 4 is not
    // measured yet, which empties and enables the field; going back to 1 has to bring the name up
    // again.
    d.choose("quantity", 1);
    EXPECT_EQ(d.text("variable"), QStringLiteral("高"));
    EXPECT_FALSE(d.edit("variable")->isEnabled());
    EXPECT_EQ(d.text("caption"), QStringLiteral("球 位移y分量 "));
    d.choose("quantity", 4);
    EXPECT_EQ(d.text("variable"), QStringLiteral(""));
    EXPECT_TRUE(d.edit("variable")->isEnabled());
    d.choose("quantity", 1);
    // The greyed name is still checked at OK, and it is refused because that variable exists.
    d.press_ok();
    EXPECT_FALSE(d.accepted());
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("此变量名已存在，请重新定义变量名。")});
    EXPECT_EQ(e.measurements.size(), 1u);
    // Once that variable is gone the same name is the new measurement's own.
    e.variables.delete_variable(e.variables.find_variable("高"));
    // The check uses the variables as they are now, not as they were when the dialog opened. The
    // same dialog with the same text therefore passes and adds the variable again.
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.measurements[1].quantity, Quantity::y);
    EXPECT_EQ(e.measurements[1].variable_name, "高");
    EXPECT_GE(e.variables.find_variable("高"), 0);
    EXPECT_EQ((std::pair{e.measurements[1].label_x, e.measurements[1].label_y}), (std::pair{10, 30}));
}

// One dialog meets two refusals in turn, a taken variable name and then a full variable table, and
// is accepted after each cause is removed. The label text and colour entered before the first
// refusal must survive to the stored measurement.
TEST_F(MeasurementDialogs, ATakenNameAndAFullTableAreRefused) {
    add_variable(e, "v");
    Driver d(
        mechanics::describe_measurement(e, {.tool = KindCode::aux_point_measure, .slot = 0, .measured_object = 0}));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("度量辅助点参数"));
    EXPECT_EQ(d.text("caption"), QStringLiteral("P 坐标 x "));
    d.retype("variable", "v");
    d.retype("caption", "高度");
    d.prompts.answer_colour(base::Colour::from_rgb(1, 2, 3));
    d.click(qobject_cast<QAbstractButton*>(d.dialog().field("colour")));
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts(), QStringList{QStringLiteral("此变量名已存在，请重新定义变量名。")});
    EXPECT_TRUE(d.focused("variable"));
    EXPECT_TRUE(e.measurements.empty());
    EXPECT_EQ(d.text("caption"), QStringLiteral("高度")); // what was typed and chosen stays
    EXPECT_EQ(d.dialog().draft().colour("colour"), base::Colour::from_rgb(1, 2, 3));
    EXPECT_EQ(d.combo("quantity")->currentIndex(), 0);
    d.retype("variable", "px");
    while (e.variables.count() <= 9998) add_variable(e, "v" + std::to_string(e.variables.count()));
    // The loop stops at 9999 variables, and at that count OK reports the table full. Deleting the
    // last one leaves 9998, so there is room for px.
    d.press_ok();
    EXPECT_EQ(d.prompts.message_texts().back(), QStringLiteral("变量已经用完了."));
    e.variables.delete_variable(e.variables.count() - 1);
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const int px = e.variables.find_variable("px");
    ASSERT_GE(px, 0);
    EXPECT_EQ(e.variables[px].description, "高度"); // the label text
    EXPECT_EQ(e.variables[px].type, 1);
    EXPECT_EQ(e.measurements[0].objects[0].type, MeasuredType::aux_point);
    EXPECT_EQ(e.measurements[0].caption, "高度");
    EXPECT_EQ(e.measurements[0].colour, base::Colour::from_rgb(1, 2, 3));
}

TEST_F(MeasurementDialogs, ChoosingAnotherBodyFollowsItsNameAndItsVariables) {
    add_ball(e, "乙");
    std::swap(e.bodies[1], e.bodies[2]); // listed before the body of mass 0
    // The helper fills in 球, so the object's name is changed before the push. From here on 乙 has
    // its x measured and 球 has nothing measured.
    Measurement other = existing(Quantity::x, "乙x");
    other.objects[0].name = "乙";
    e.measurements.push_back(other);
    Driver d(mechanics::describe_measurement(e, {.tool = KindCode::object_measure, .slot = 1, .measured_object = 0}));
    ASSERT_EQ(d.combo("object")->count(), 2);
    EXPECT_TRUE(d.edit("variable")->isEnabled());
    // The quantity stays at x when the object changes. Object and quantity are matched together: x
    // of 球 left the variable editable above, while x of 乙 is taken.
    d.choose("object", 1);
    EXPECT_EQ(d.text("caption"), QStringLiteral("乙 位移x分量 "));
    EXPECT_EQ(d.text("variable"), QStringLiteral("乙x")); // already measured: shown read-only
    EXPECT_FALSE(d.edit("variable")->isEnabled());
    d.choose("quantity", 1);
    EXPECT_TRUE(d.edit("variable")->isEnabled());
    d.retype("variable", "乙y");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const Measurement& m = e.measurements[1];
    EXPECT_EQ(m.objects[0], (mechanics::MeasuredObject{MeasuredType::body, "乙"}));
    EXPECT_EQ(m.quantity, Quantity::y);
    EXPECT_EQ(m.caption, "乙 位移y分量 ");
    EXPECT_GE(e.variables.find_variable("乙y"), 0);
}

TEST_F(MeasurementDialogs, DistanceAndAngleProposeTheirCaptionsAndCancelWritesNothing) {
    // A distance takes two objects, so the third is left empty. The request is used twice, first
    // cancelled and then accepted, which shows that the cancelled run left nothing in the way.
    const MeasurementRequest distance{.tool = KindCode::distance_measure,
                                      .slot = 17,
                                      .objects = {{{MeasuredType::body, "球"}, {MeasuredType::aux_point, "P"}, {}}}};
    // Fills slots 0 to 16, so that slot 17 is the next to be appended.
    e.measurements.resize(17, Measurement{.kind = MeasurementKind::quantity});
    {
        Driver d(mechanics::describe_measurement(e, distance));
        EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("度量距离设置"));
        EXPECT_EQ(d.text("caption"), QStringLiteral("球与P的距离 "));
        d.tick("guide");
        d.retype("variable", "d");
        d.press_cancel();
    }
    EXPECT_EQ(e.measurements.size(), 17u);
    EXPECT_EQ(e.variables.find_variable("d"), -1);
    {
        Driver d(mechanics::describe_measurement(e, distance));
        d.retype("variable", "d");
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    EXPECT_EQ(e.measurements[17].kind, MeasurementKind::distance);
    EXPECT_EQ(e.measurements[17].label_y, 350);
    EXPECT_EQ(e.variables[e.variables.find_variable("d")].measure_kind, 3);

    // The same body can be the first and the third object of an angle.
    MeasurementRequest angle{
        .tool = KindCode::angle_measure,
        .slot = 18,
        .objects = {{{MeasuredType::body, "球"}, {MeasuredType::aux_point, "P"}, {MeasuredType::body, "球"}}}};
    // The distance went into slot 17, so this record lands in slot 18, the one the angle request
    // names.
    e.measurements.push_back(Measurement{.label_x = 77, .label_y = 88});
    Driver d(mechanics::describe_measurement(e, angle));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("度量角度设置"));
    EXPECT_EQ(d.text("caption"), QStringLiteral("球、P、球的角度 "));
    EXPECT_EQ(qobject_cast<QLabel*>(d.dialog().field("name3"))->text(), QStringLiteral("球"));
    // The guide lines start switched on, so this tick turns them off and 0 is stored, against the
    // 1 of an untouched dialog in the first test.
    d.tick("guide");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(e.measurements[18].kind, MeasurementKind::angle);
    EXPECT_EQ(e.measurements[18].guide_lines_shown, 0);
    // The slot already held a record, so its label place is kept; a new label in slot 18 would by
    // the same pattern stand at y = 10 + 20 * 18 = 370.
    EXPECT_EQ((std::pair{e.measurements[18].label_x, e.measurements[18].label_y}), (std::pair{77, 88}));
}

} // namespace
