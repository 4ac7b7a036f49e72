/*
 * Works the dialog of balls, blocks, planks and inclines through its widgets and checks the
 * messages it gives and what it stores in the experiment. The fixture places a body as the editor
 * would, and open() describes that slot in create or edit mode and wraps it in a Driver. Typed
 * values stay in a draft until OK, which runs its checks, stores the body and then makes, renames
 * or removes measurement variables. Cancel drops the draft, and in create mode it also takes the
 * new body out of the experiment. Tests often open the same slot twice to see how stored values
 * come back.
 */
#include "common/ui/application.h"
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/body/body_dialog.h"
#include "mechanics/dialogs/body/body_preview_rows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::Body;
using mechanics::BodyKind;
using ui::FormMode;

class BodyDialog : public ::testing::Test {
protected:
    /// A body as the editor places it: 1 kg, sizes for 0.1 m per pixel.
    int place(BodyKind kind, std::string name, double x = 0, double y = 0, int support = 0) {
        Body b;
        b.kind = kind;
        b.name = std::move(name);
        b.mass = 1;
        b.radius = 1;
        b.length = kind == BodyKind::plank ? 40 : 4;
        b.height = kind == BodyKind::plank ? 2 : kind == BodyKind::incline ? 15 : 4;
        b.left_angle = 30;
        b.support_slot = support;
        b.x0 = x;
        b.y0 = y;
        b.enable = b.visible = 1;
        b.strobe.interval = 1;
        e.bodies.push_back(b);
        // The counter goes up with the body, as cancelling a creation takes it down again; without
        // this step the counts checked after a cancel would be wrong.
        ++e.name_counters.body;
        // The slot is an index, so it holds only until a body in front of it is removed.
        return static_cast<int>(e.bodies.size()) - 1;
    }
    // Each Driver has its own prompts, so the messages a test reads belong to that one dialog.
    std::unique_ptr<Driver> open(int slot, FormMode mode) {
        return std::make_unique<Driver>(mechanics::describe_body(e, slot, mode, services));
    }
    mechanics::Experiment e = empty_lab();
    mechanics::DialogServices services;
};

TEST_F(BodyDialog, CreatingABallRefusesNamesAndStoresTheRest) {
    add_row(e, e.fields.point_charges, mechanics::KindCode::point_charge, mechanics::PointCharge{"Q", 0, 0, 1});
    place(BodyKind::ball, "运动对象1");
    const int slot = place(BodyKind::ball, "运动对象2");
    auto d = open(slot, FormMode::create);
    EXPECT_EQ(d->dialog().windowTitle(), QStringLiteral("运动对象设置"));
    // Create mode offers this green and a switched-on trail by itself, as place() sets neither.
    // Edit mode shows what the body has stored.
    EXPECT_EQ(d->dialog().draft().colour("colour"), base::Colour::from_rgb(100, 255, 100));
    EXPECT_TRUE(d->dialog().draft().flag("trail"));
    d->retype("name", "");
    d->retype("mass", "2.5");
    d->press_ok();
    // ASSERT and not EXPECT, because the next lines index the first message.
    ASSERT_EQ(d->prompts.messages().size(), 1u);
    EXPECT_EQ(d->prompts.messages()[0].text, QStringLiteral("请输入运动对象的名称。"));
    EXPECT_EQ(d->prompts.messages()[0].buttons, ui::MessageButtons::ok);
    EXPECT_TRUE(d->focused("name"));
    EXPECT_EQ(d->text("mass"), QStringLiteral("2.5")); // nothing reloaded after the plain message
    d->retype("name", "运动对象1");
    d->press_ok();
    EXPECT_EQ(d->prompts.message_texts().back(), QStringLiteral("已经有同名的运动对象，请输入其它的名称。"));
    d->retype("name", "Q"); // a charge's name is free for a body
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    const Body& b = e.bodies[1];
    EXPECT_EQ(b.name, "Q");
    EXPECT_EQ(b.mass, 2.5);
    EXPECT_EQ(b.colour, base::Colour::from_rgb(100, 255, 100));
    EXPECT_EQ(b.trail_on, 1);
    // A radius of 1 m at 0.1 m per pixel.
    EXPECT_EQ(b.screen_radius, 10);
    EXPECT_FALSE(b.display_bitmap.empty());
    EXPECT_EQ(b.picture_mode, 0);
    EXPECT_EQ(d->dialog().variable_rows().size(), 13u);
    // The rows are built from the name just stored, Q, and not from the one the dialog was opened
    // with.
    EXPECT_EQ(d->dialog().variable_rows()[2], (ui::VariableRow{"弹性系数", "Q.k"}));
}

TEST_F(BodyDialog, TheRadiusIsBoundedByOneHundredPixels) {
    // One hundred pixels at this scale are 50 m, so 50.5 is refused and 50 passes.
    e.settings.canvas.metres_per_pixel = 0.5;
    const int slot = place(BodyKind::ball, "球");
    auto d = open(slot, FormMode::edit);
    // Checked on every change of the text, as it is typed.
    const struct {
        const char* typed;
        QStringList messages;
        // What the field holds afterwards. Only the radius that is too large is replaced, by 0; a
        // negative or unreadable entry stays as typed for the user to correct.
        const char* left;
    } cases[] = {
        {"50.5", {QStringLiteral("在当前坐标设置中,运动对象的半径必需小于50米")}, "0"},
        {"-1",
         {QStringLiteral("这是一个无效的数据! 运动对象的半径不能小于零!"), QStringLiteral("运动对象的半径不能小于零!")},
         "-1"},
        {"r", {QStringLiteral("这是一个无效的数据! 运动对象的半径不能小于零!")}, "r"},
        {"50", {}, "50"},
    };
    for (const auto& c : cases) {
        // Messages pile up over the whole dialog, so the count taken here lets mid() pick out
        // those of this entry alone.
        const auto before = d->prompts.message_texts().size();
        d->retype("radius", QString::fromUtf8(c.typed)); // "-" alone is no number yet
        EXPECT_EQ(d->prompts.message_texts().mid(before), c.messages) << c.typed;
        EXPECT_EQ(d->text("radius"), QString::fromUtf8(c.left)) << c.typed;
        if (!c.messages.isEmpty()) {
            EXPECT_TRUE(d->focused("radius")) << c.typed;
        }
    }
    d->retype("radius", "-1");
    const auto typed = d->prompts.message_texts().size();
    d->press_ok(); // and again at OK
    EXPECT_EQ(d->prompts.message_texts().mid(typed), QStringList{QStringLiteral("运动对象的半径不能小于零!")});
    d->retype("radius", "50");
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    // 50 m at 0.5 m per pixel, exactly the bound.
    EXPECT_EQ(e.bodies[0].screen_radius, 100);

    auto empty = open(slot, FormMode::edit);
    empty->retype("radius", "");
    empty->press_ok();
    ASSERT_TRUE(empty->accepted());
    // An empty radius is read as 0 without a complaint. On screen the ball still gets a radius of
    // 3 pixels, not 0.
    EXPECT_EQ(e.bodies[0].radius, 0);
    EXPECT_EQ(e.bodies[0].screen_radius, 3);
}

TEST_F(BodyDialog, ChecksRunInTheirOrder) {
    const int slot = place(BodyKind::ball, "球");
    auto d = open(slot, FormMode::edit);
    // One round of the loop below: the message that OK must give now, and the entry typed
    // afterwards to get past it.
    struct Step {
        const char* key;
        const char* text;
        const char* message;
    };
    d->retype("elasticity", "1.1");
    d->retype("mass", "0");
    d->tick("strobe");
    d->retype("strobe_interval", "x");
    // Each refusal, then the fix that leads to the next one.
    for (const Step& s :
         {Step{"elasticity", "-0.1", "弹性系数的范围是[0,1]"}, Step{"elasticity", "0", "弹性系数的范围是[0,1]"},
          Step{"strobe_interval", "0.0001", "请输入一个实数。"}, Step{"mass", "3", "运动对象的质量必须大于零！"},
          Step{"strobe_interval", "0.0005", "闪照周期必须大于最小扫描时间。"}}) {
        // OK comes before the fix, so each message answers the state left by the previous round.
        // The elasticity fails at 1.1 and then at -0.1. Next the unreadable period is reported,
        // ahead of the zero mass. Once the mass is 3, the period of 0.0001 is found too short. So
        // the period is read before the mass is checked, but its size is checked after.
        d->press_ok();
        EXPECT_EQ(d->prompts.message_texts().back(), QString::fromUtf8(s.message));
        d->retype(s.key, s.text);
    }
    const ui::Message unreadable_period{QStringLiteral("请输入一个实数。"), QStringLiteral("提示")}; // OK alone
    // Index 2 is the third refusal, the unreadable period. It has a plain OK, while the elasticity
    // message at index 0 offers Cancel as well.
    EXPECT_EQ(d->prompts.messages().at(2), unreadable_period);
    EXPECT_EQ(d->prompts.messages().at(0).buttons, ui::MessageButtons::ok_cancel);
    d->press_ok(); // a period of the time step itself passes
    ASSERT_TRUE(d->accepted());
    // The field takes an elasticity but the body stores the opposite measure: 0 typed becomes 1
    // here.
    EXPECT_EQ(e.bodies[0].inelasticity, 1);
    EXPECT_EQ(e.bodies[0].strobe.on, 1);
    EXPECT_EQ(e.bodies[0].strobe.interval, 0.0005);
}

TEST_F(BodyDialog, PolarEntriesConvertExactlyAlongTheAxesAndAFailedSwitchStaysPut) {
    const int slot = place(BodyKind::ball, "球");
    e.bodies[0].vx0 = -1;
    auto d = open(slot, FormMode::edit);
    // Switching to the polar form converts the stored components: (-1, 0) becomes size 1 at 180
    // degrees.
    d->click(d->radio("v_form", 1));
    EXPECT_EQ(d->text("v_size"), QStringLiteral("1"));
    EXPECT_EQ(d->text("v_angle"), QStringLiteral("180"));
    d->retype("v_size", "5");
    d->retype("v_angle", "90");
    d->retype("fx", "a");
    d->click(d->radio("f_form", 1));
    const ui::Message not_a_number{QStringLiteral("您输入的不是数字。"), QStringLiteral("提示")}; // OK alone
    // Comparing the whole list also shows that the earlier switch of the velocity form gave no
    // message.
    EXPECT_EQ(d->prompts.messages(), std::vector<ui::Message>{not_a_number});
    // The refused switch puts the choice back to components and keeps their fields shown, so the
    // bad entry can be corrected.
    EXPECT_TRUE(d->radio("f_form", 0)->isChecked());
    EXPECT_TRUE(d->edit("fx")->isVisible());
    d->retype("fx", "0");
    d->press_ok(); // the polar velocity is converted first
    ASSERT_TRUE(d->accepted());
    // An exact zero is required. The cosine of 90 degrees computed from a rounded pi is about
    // 6e-17, which times 5 would leave some 3e-16 here, so directions along the axes need exact
    // handling.
    EXPECT_EQ(e.bodies[0].vx0, 0);
    EXPECT_EQ(e.bodies[0].vy0, 5);

    auto again = open(slot, FormMode::edit);
    again->click(again->radio("v_form", 1));
    again->retype("v_angle", "东");
    // OK has to convert the polar form first, so an angle that cannot be read stops it there: the
    // dialog stays open with the focus on the angle.
    again->press_ok();
    EXPECT_EQ(again->prompts.messages().back(), not_a_number);
    EXPECT_TRUE(again->open());
    EXPECT_TRUE(again->focused("v_angle"));
}

TEST_F(BodyDialog, ABlockOnAnInclineSitsOnTheSlope) {
    const int incline = place(BodyKind::incline, "斜面1", 0, 0);
    {
        auto d = open(incline, FormMode::edit);
        EXPECT_EQ(d->dialog().windowTitle(), QStringLiteral("斜面对象设置"));
        EXPECT_FALSE(d->dialog().field("radius")->isVisible());
        EXPECT_FALSE(d->dialog().field("charge")->isVisible());
        // Both ends of the range are excluded.
        for (const char* angle : {"0", "90"}) {
            d->retype("incline_angle", angle);
            d->press_ok();
            EXPECT_EQ(d->prompts.message_texts().back(), QStringLiteral("斜面的倾斜角度必须大于0且小于90度。"));
        }
        // With the height still 15 m, half a degree needs a base of 15 / tan 0.5°, about 1719 m,
        // or some 17000 pixels at this scale. The focus goes to the height, although it was the
        // angle that changed.
        d->retype("incline_angle", "0.5");
        d->press_ok();
        EXPECT_EQ(d->prompts.message_texts().back(), QStringLiteral("这个斜面太大了。"));
        EXPECT_TRUE(d->focused("incline_height"));
        d->retype("incline_height", "1");
        d->retype("incline_angle", "45");
        d->press_ok();
        ASSERT_TRUE(d->accepted());
    }
    // The length is not typed but follows from height and angle: 1 / tan 45°. The comparison
    // allows for rounding in the tangent.
    EXPECT_DOUBLE_EQ(e.bodies[0].length, 1);
    EXPECT_EQ(e.bodies[0].left_angle, 45);

    // The height of 7 is deliberately off the slope, to show that OK works out y from x and the
    // incline. At x = 0.5 the slope is at about 0.833, and the block's centre, 0.141 higher, ends
    // up near 0.975.
    const int block = place(BodyKind::slider, "滑块2", 0.5, 7, incline);
    auto d = open(block, FormMode::edit);
    EXPECT_EQ(d->dialog().windowTitle(), QStringLiteral("木块对象设置"));
    EXPECT_FALSE(d->edit("vy")->isVisible());
    EXPECT_TRUE(d->radio("v_form", 0)->isVisible()); // only the polar form is withheld
    EXPECT_FALSE(d->radio("v_form", 1)->isVisible());
    EXPECT_TRUE(d->radio("f_form", 1)->isVisible());
    // The choice to fix the block is hidden on an incline; on a plank it is offered.
    EXPECT_FALSE(d->dialog().field("fixed")->isVisible());
    d->retype("block_length", "0.2");
    d->retype("block_height", "0.2");
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    const Body& b = e.bodies[1];
    // The block takes over the incline's angle in place of the 30 that place() gave it.
    EXPECT_EQ(b.left_angle, 45);
    // The slope rises from the lower corner (−2/3, −1/3) at 45°; the centre lies 0.1/cos 45° above it.
    EXPECT_NEAR(b.y0, 0.5 + 2.0 / 3 - 1.0 / 3 + 0.1 / std::cos(M_PI / 4), 1e-12);
    EXPECT_DOUBLE_EQ(b.offset_x_on_support, 0.5);
    EXPECT_EQ(b.picture_mode, 1);
    EXPECT_EQ(b.transparent_colour, base::colours::white);
}

TEST_F(BodyDialog, AnInclineOfNeitherSideSaysErrorAndShowsNoAngle) {
    const int incline = place(BodyKind::incline, "斜面1");
    // The sides in use are 0 and 1. Any other value is reported while the dialog opens, before
    // anything is pressed, and the dialog still opens with the angle blank and neither side
    // selected.
    e.bodies[0].incline_side = 5;
    auto d = open(incline, FormMode::edit);
    const ui::Message error{QStringLiteral("error"), ui::lab_title()};
    EXPECT_EQ(d->prompts.messages(), std::vector<ui::Message>{error});
    EXPECT_TRUE(d->text("incline_angle").isEmpty());
    EXPECT_FALSE(d->radio("incline_side", 0)->isChecked());
    EXPECT_FALSE(d->radio("incline_side", 1)->isChecked());

    // The same incline with a valid side opens without a message, so the error came from the side
    // alone.
    e.bodies[0].incline_side = 1;
    auto right = open(incline, FormMode::edit);
    EXPECT_TRUE(right->prompts.messages().empty());
    EXPECT_TRUE(right->radio("incline_side", 1)->isChecked());
}

TEST_F(BodyDialog, AnEditedBallShowsItsStoredColourTrailAndBitmap) {
    const int slot = place(BodyKind::ball, "球");
    Body& b = e.bodies[0];
    b.colour_r = 200;
    b.colour_g = 10;
    b.colour_b = 30;
    b.trail_on = 0;
    auto d = open(slot, FormMode::edit);
    // The colour is put together from the three stored components and is not the green that create
    // mode offers.
    EXPECT_EQ(d->dialog().draft().colour("colour"), base::Colour::from_rgb(200, 10, 30));
    EXPECT_FALSE(d->dialog().draft().flag("trail"));
    d->show_page(QStringLiteral("外观属性"));
    const auto preview = [&d] { return qobject_cast<QLabel*>(d->dialog().field("ball_preview"))->pixmap().toImage(); };
    const QImage stored = mechanics::stored_ball_preview(e, slot);
    // QImage counts images of different formats as unequal, so the preview is converted to the
    // stored picture's format before the two are compared.
    EXPECT_EQ(preview().convertToFormat(stored.format()), stored);
    // A step of one, from 10 to 11, is enough for the preview to leave the stored bitmap.
    d->dialog().field("colour_g")->findChild<QSlider*>()->setValue(11); // now drawn from the draft
    EXPECT_NE(preview().convertToFormat(stored.format()), stored);
    d->press_cancel();
    // The slider changed the draft alone, so the body keeps its 10 after Cancel.
    EXPECT_EQ(e.bodies[0].colour_g, 10);
}

TEST_F(BodyDialog, AForceVariableStartsFromTheStoredForce) {
    const int slot = place(BodyKind::ball, "球");
    e.bodies[0].applied_fx = 3;
    e.bodies[0].applied_fy = -4;
    auto d = open(slot, FormMode::edit);
    d->retype("fx", "7");
    d->retype("fy", "8");
    d->retype("quantity12", "Fx1");
    d->retype("quantity13", "Fy1");
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    // The variables are given the forces the body had before this OK, 3 and -4, and not the 7 and
    // 8 typed beside them. Only the body's own force takes the typed value.
    EXPECT_EQ(e.variables[e.variables.find_variable("Fx1")].value, "3");
    EXPECT_EQ(e.variables[e.variables.find_variable("Fy1")].value, "-4");
    EXPECT_EQ(e.bodies[0].applied_fx, 7);
}

TEST_F(BodyDialog, AClearedToolVariableIsMadeAnewWhenANameIsTyped) {
    const int slot = place(BodyKind::ball, "球");
    // A record as the measuring tool leaves it, tied to the ball by its name and to a variable.
    // The dialog finds it and shows that variable in the field for vx, quantity4.
    mechanics::Measurement tool;
    tool.kind = mechanics::MeasurementKind::quantity;
    tool.objects[0] = {mechanics::MeasuredType::body, "球"};
    tool.quantity = mechanics::Quantity::vx;
    tool.variable_name = "速度";
    tool.caption = "球 速度Vx分量";
    e.measurements.push_back(tool);
    add_variable(e, "速度");
    {
        auto d = open(slot, FormMode::edit);
        EXPECT_EQ(d->text("quantity4"), QStringLiteral("速度"));
        d->retype("quantity4", "");
        d->press_ok();
        ASSERT_TRUE(d->accepted());
    }
    ASSERT_EQ(e.measurements.size(), 1u); // the tool's record stays, its variable goes
    EXPECT_TRUE(e.measurements[0].variable_name.empty());
    EXPECT_EQ(e.variables.find_variable("速度"), -1);
    {
        auto d = open(slot, FormMode::edit);
        EXPECT_TRUE(d->text("quantity4").isEmpty());
        d->retype("quantity4", "v1");
        d->press_ok();
        ASSERT_TRUE(d->accepted());
    }
    EXPECT_GE(e.variables.find_variable("v1"), 0);
    // The emptied record is still there while the new name is handled, and it must not lead to a
    // variable without a name.
    EXPECT_EQ(e.variables.find_variable(""), -1);
    // The tool's label keeps its place without a variable; the new name has a record of the dialog's.
    ASSERT_EQ(e.measurements.size(), 2u);
    EXPECT_TRUE(e.measurements[0].variable_name.empty());
    EXPECT_EQ(e.measurements[1].variable_name, "v1");
    EXPECT_EQ(e.measurements[1].quantity, mechanics::Quantity::vx);
}

TEST_F(BodyDialog, EscAndTheCloseBoxCancelANewBodyLikeCancel) {
    place(BodyKind::ball, "运动对象1");
    // The three ways are Cancel, Escape and closing the window. Each pass places the second ball
    // again, which works because the pass before has removed it completely.
    for (int way = 0; way < 3; ++way) {
        const int slot = place(BodyKind::ball, "运动对象2");
        auto d = open(slot, FormMode::create);
        d->retype("mass", "7");
        if (way == 0) d->press_cancel();
        if (way == 1) QTest::keyClick(d->edit("mass"), Qt::Key_Escape);
        if (way == 2) d->dialog().close();
        EXPECT_FALSE(d->open());
        ASSERT_EQ(e.bodies.size(), 1u) << way;
        // place() raised the counter to 2 and the cancel brought it back.
        EXPECT_EQ(e.name_counters.body, 1);
    }
    EXPECT_EQ(e.bodies[0].mass, 1);
}

TEST_F(BodyDialog, SizesAreBoundedAtTheCurrentScale) {
    const int plank = place(BodyKind::plank, "平板1");
    const int block = place(BodyKind::slider, "滑块2", 0, 0, plank);
    auto d = open(block, FormMode::edit);
    // The bound is 400 pixels, 40 m at this scale: 40.5 is over it, while 40 is accepted below and
    // gives a picture exactly 400 wide.
    d->retype("block_length", "40.5");
    d->press_ok();
    EXPECT_EQ(d->prompts.message_texts().back(), QStringLiteral("在当前的比例下,木块的长度必须大于0且小于40."));
    EXPECT_TRUE(d->focused("block_length"));
    d->retype("block_length", "40");
    d->tick("fixed");
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    EXPECT_EQ(e.bodies[1].fixed_on_support, 1);
    EXPECT_EQ(e.bodies[1].picture_right - e.bodies[1].picture_left, 400);

    auto p = open(plank, FormMode::edit);
    p->retype("plank_slider", "-0.1");
    p->press_ok();
    EXPECT_EQ(p->prompts.message_texts().back(), QStringLiteral("平板与木块间的摩擦系数不能是负数。"));
}

TEST_F(BodyDialog, MeasurementVariablesAreMadeRenamedAndRemoved) {
    const int slot = place(BodyKind::ball, "球", 2, 3);
    // The current x differs from the starting x of 2, so the value "2.5" checked below shows that
    // the variable takes the current position.
    e.bodies[0].x = 2.5;
    add_variable(e, "taken");
    {
        auto d = open(slot, FormMode::edit);
        d->retype("quantity0", "bx");
        d->retype("quantity5", "bx"); // the same name twice
        d->press_ok();
        // The variables are made in field order, so quantity0 gets bx and quantity5 then clashes
        // with the variable just made. The dialog turns to the page where the name can be changed.
        EXPECT_EQ(d->prompts.message_texts(), QStringList{QStringLiteral("已经有此名称的变量,请用另外一个名称")});
        EXPECT_EQ(d->current_page(), QStringLiteral("自定义变量"));
        EXPECT_GE(e.variables.find_variable("bx"), 0); // the first one stays made
        d->retype("quantity5", "bvy");
        d->retype("name", "新球");
        d->press_ok();
        ASSERT_TRUE(d->accepted());
    }
    ASSERT_EQ(e.measurements.size(), 2u);
    EXPECT_EQ(e.measurements[0].objects[0].name, "新球");
    EXPECT_EQ(e.measurements[0].kind, mechanics::MeasurementKind::hidden_quantity);
    EXPECT_EQ(e.variables[e.variables.find_variable("bx")].value, "2.5");
    // The description keeps the old name, because the variable was made by the first OK, before
    // the ball was renamed. The measurement's reference to the ball does follow the new name.
    EXPECT_EQ(e.variables[e.variables.find_variable("bx")].description, "球 坐标 x ");
    {
        auto d = open(slot, FormMode::edit);
        EXPECT_EQ(d->text("quantity0"), QStringLiteral("bx"));
        d->retype("quantity0", "");
        d->retype("quantity5", "vy2");
        d->press_ok();
        ASSERT_TRUE(d->accepted());
    }
    // Clearing quantity0 removes its record and its variable together, so the record of quantity5
    // moves to index 0. Renaming reuses that record and adds no second one.
    ASSERT_EQ(e.measurements.size(), 1u);
    EXPECT_EQ(e.measurements[0].variable_name, "vy2");
    EXPECT_EQ(e.variables.find_variable("bx"), -1);
    EXPECT_GE(e.variables.find_variable("vy2"), 0);
}

TEST_F(BodyDialog, CancellingANewBallRemovesItWithItsMeasurements) {
    place(BodyKind::ball, "运动对象1");
    const int slot = place(BodyKind::ball, "运动对象2");
    place(BodyKind::ball, "运动对象3"); // moves down into the slot
    auto d = open(slot, FormMode::create);
    d->retype("quantity0", "x2");
    d->retype("quantity1", "t"); // refused: the first stays made
    d->press_ok();
    EXPECT_GE(e.variables.find_variable("x2"), 0);
    // The refused OK has already made x2 and its record. Cancel must take these away along with
    // the body, or they would refer to a ball that is gone.
    d->press_cancel();
    ASSERT_EQ(e.bodies.size(), 2u);
    EXPECT_EQ(e.bodies[1].name, "运动对象3");
    EXPECT_TRUE(e.measurements.empty());
    EXPECT_EQ(e.variables.find_variable("x2"), -1);
    // Three placed and one cancelled.
    EXPECT_EQ(e.name_counters.body, 2);

    // In edit mode the same key drops the typed mass but leaves the body in place.
    auto editing = open(0, FormMode::edit);
    editing->retype("mass", "9");
    QTest::keyClick(editing->edit("mass"), Qt::Key_Escape);
    EXPECT_EQ(e.bodies[0].mass, 1);
    EXPECT_EQ(e.bodies.size(), 2u);
}

} // namespace
