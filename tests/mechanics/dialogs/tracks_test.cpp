/*
 * Checks how the track dialogs turn what is typed into stored geometry. A straight track can be
 * entered by its end point or by length and angle, and switching the form converts one into the
 * other; OK in the polar form stores the computed end point. An arc is typed in degrees and stored
 * in radians. Both dialogs stop at the first bad value, show its message and focus its box.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/fields/field_dialogs.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace testing_dialogs;
using mechanics::ArcTrack;
using mechanics::KindCode;
using mechanics::StraightTrack;
using ui::FormMode;

class StraightTrackDialog : public ::testing::Test {
protected:
    // Replaces the experiment's track and builds a new dialog for it. The returned reference is
    // valid until the next call, which destroys the Driver it points to.
    Driver& open(double x1, double y1, double x2, double y2) {
        e.fields.straight_tracks.clear();
        // The entries are cleared along with the tracks, so the new track is again slot 0 and
        // display entry 0.
        e.display_entries.clear();
        add_row(e, e.fields.straight_tracks, KindCode::straight_track,
                StraightTrack{.name = "直线轨道1", .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
        driver = std::make_unique<Driver>(mechanics::describe_straight_track(e, 0, FormMode::edit));
        return *driver;
    }
    mechanics::Experiment e = empty_lab();
    std::unique_ptr<Driver> driver;
};

TEST_F(StraightTrackDialog, PolarFormShowsLengthAndDirectionInFiveDigits) {
    struct Case {
        double x2, y2;
        const char* length;
        const char* angle;
    };
    // The length of (1, 1) is 1.41421..., shown as 1.4142. Directions run counterclockwise from 0
    // up: (0, -3) gives 270 rather than -90, and a track without length gets angle 0.
    for (const Case& c : {Case{1, 1, "1.4142", "45"}, Case{0, -3, "3", "270"}, Case{0, 2, "2", "90"},
                          Case{0, 0, "0", "0"}, Case{-2, 0, "2", "180"}}) {
        Driver& d = open(0, 0, c.x2, c.y2);
        EXPECT_FALSE(d.edit("length")->isVisible());
        d.click(d.radio("form", 1));
        EXPECT_EQ(d.text("length"), QString::fromUtf8(c.length));
        EXPECT_EQ(d.text("angle"), QString::fromUtf8(c.angle));
        EXPECT_TRUE(d.edit("length")->isVisible());
        EXPECT_FALSE(d.edit("x2")->isVisible());
    }
}

TEST_F(StraightTrackDialog, SwitchingBackComputesTheEndAndOkStoresIt) {
    Driver& d = open(1, 1, 5, 5);
    d.click(d.radio("form", 1));
    d.retype("length", "2");
    d.retype("angle", "90");
    d.click(d.radio("form", 0));
    // From (1, 1), length 2 at 90 degrees ends at x = 1 + 2·cos 90° = 1 and y = 1 + 2 = 3.
    EXPECT_EQ(d.text("x2"), QStringLiteral("1")); // the cosine's 1e-16 vanishes in 5 digits
    EXPECT_EQ(d.text("y2"), QStringLiteral("3"));

    d.click(d.radio("form", 1));
    d.retype("length", "1");
    d.retype("angle", "30");
    d.press_ok(); // OK while the polar form is shown
    ASSERT_TRUE(d.accepted());
    const StraightTrack& t = e.fields.straight_tracks[0];
    // 1 + cos 30° is 1.8660254..., but the stored end is exactly 1.866: OK takes the five-digit
    // value, the same one a switch back would show.
    EXPECT_EQ(t.x2, 1.866);
    EXPECT_EQ(t.y2, 1.5);
    EXPECT_EQ(t.a, 1);
    // a and b are the factors of x and y in the line's equation, with a held at 1. Here b is about
    // -1.732, and along the track 0.866 - 1.732 · 0.5 = 0.
    EXPECT_DOUBLE_EQ(t.b, -(1 - 1.866) / (1 - 1.5));
}

TEST_F(StraightTrackDialog, AFailedSwitchChangesNothingAndStopsOk) {
    Driver& d = open(0, 0, 1, 1);
    d.retype("y2", "1,5");
    // The conversion needs numbers in the boxes. As y2 is none, the radio must fall back to the
    // end-point form and the text must stay.
    d.click(d.radio("form", 1));
    ASSERT_EQ(d.prompts.messages().size(), 1u);
    EXPECT_EQ(d.prompts.messages()[0].text, QStringLiteral("请输入一个实数。"));
    EXPECT_EQ(d.prompts.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(d.prompts.messages()[0].buttons, ui::MessageButtons::ok);
    EXPECT_TRUE(d.radio("form", 0)->isChecked());
    EXPECT_TRUE(d.focused("y2"));
    EXPECT_EQ(d.text("y2"), QStringLiteral("1,5"));

    d.retype("y2", "1");
    d.click(d.radio("form", 1));
    // The same failure on OK: the polar form stays shown, with the focus on the angle.
    d.retype("angle", "东北");
    d.press_ok();
    EXPECT_EQ(d.prompts.messages().back(), (ui::Message{QStringLiteral("请输入一个实数。"), QStringLiteral("提示")}));
    EXPECT_TRUE(d.open());
    EXPECT_TRUE(d.radio("form", 1)->isChecked());
    EXPECT_TRUE(d.focused("angle"));
}

TEST_F(StraightTrackDialog, FrictionsMayNotBeNegativeAndLevelTracksGetAHugeSlope) {
    Driver& d = open(0, 2, 4, 2);
    d.retype("u", "-0.1");
    d.press_ok();
    EXPECT_EQ(d.prompts.messages().back().text, QStringLiteral("摩擦系数不能小于零。"));
    EXPECT_EQ(d.prompts.messages().back().buttons, ui::MessageButtons::ok);
    EXPECT_TRUE(d.focused("u"));
    // Zero friction is allowed, so the next refusal concerns the static friction.
    d.retype("u", "0");
    d.retype("u0", "-1");
    d.press_ok();
    EXPECT_EQ(d.prompts.messages().back().text, QStringLiteral("最大静摩擦力不能小于零。"));
    d.retype("u0", "0.2");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const StraightTrack& t = e.fields.straight_tracks[0];
    // Both ends have y = 2, so the quotient for b would divide by zero. The expected size 4e70 is
    // the width 4 over 1e-70. The tolerance is absolute and, at this size, leaves room for
    // rounding alone.
    EXPECT_NEAR(std::abs(t.b), 4e70, 1e56);
    EXPECT_NEAR(t.angle, 0, 1e-60);
    EXPECT_EQ(t.static_friction, 0.2);
    EXPECT_EQ(d.dialog().variable_rows().size(), 8u);
}

class ArcTrackDialog : public ::testing::Test {
protected:
    void SetUp() override {
        add_row(e, e.fields.arc_tracks, KindCode::arc_track, ArcTrack{"圆弧轨道1", 1, 2, 1, 2, 3, 0, 0});
    }
    mechanics::Experiment e = empty_lab();
};

TEST_F(ArcTrackDialog, AnglesAreCheckedInOrderBeforeTheRadius) {
    Driver d(mechanics::describe_arc_track(e, 0, FormMode::create));
    // The row holds other angles, yet create mode shows 0 to 360 instead of them.
    EXPECT_EQ(d.text("start"), QStringLiteral("0")); // a new arc is a full circle
    EXPECT_EQ(d.text("end"), QStringLiteral("360"));
    struct Case {
        const char *start, *end, *radius, *u, *u0, *message, *focus;
    };
    // A row leaves later values wrong to prove the order. In the first, radius and frictions are
    // bad too, but the message is about the angles; in the second the radius is reported ahead of
    // the frictions. One dialog serves for all rows because a refusal leaves it open.
    for (const Case& c : {Case{"90", "90", "0", "-1", "-1", "终止角必须大于起始角。", "start"},
                          Case{"0", "90", "0", "-1", "-1", "圆弧型轨道的半径必须大于零.", "r"},
                          Case{"-361", "90", "1", "-1", "-1", "起始角的范围是[-360,+360]。", "start"},
                          Case{"0", "361", "1", "-1", "-1", "终止角的范围是[-360,+360]。", "end"},
                          Case{"0", "90", "1", "-0.1", "-1", "摩擦系数不能小于零。", "u"},
                          Case{"0", "90", "1", "0", "-1", "最大静摩擦力不能小于零。", "u0"}}) {
        d.retype("start", c.start);
        d.retype("end", c.end);
        d.retype("r", c.radius);
        d.retype("u", c.u);
        d.retype("u0", c.u0);
        d.press_ok();
        EXPECT_EQ(d.prompts.message_texts().back(), QString::fromUtf8(c.message));
        EXPECT_TRUE(d.focused(c.focus)) << c.message;
        EXPECT_TRUE(d.open());
    }
    // The frictions come in the plain box, the rest in the tip with OK and Cancel.
    EXPECT_EQ(d.prompts.messages().back().buttons, ui::MessageButtons::ok);
    EXPECT_NE(d.prompts.messages().back().title, QStringLiteral("提示"));
    EXPECT_EQ(d.prompts.messages().front().buttons, ui::MessageButtons::ok_cancel);
    EXPECT_EQ(e.fields.arc_tracks[0].friction, 0); // nothing stored by a refusal
    d.retype("u0", "0.3");
    // Both limits are themselves allowed, even together, which makes a span of 720 degrees. In
    // radians they are stored as -2π and 2π.
    d.retype("start", "-360");
    d.retype("end", "360");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    const ArcTrack& arc = e.fields.arc_tracks[0];
    EXPECT_EQ(arc.start_angle, -2 * std::numbers::pi);
    EXPECT_EQ(arc.end_angle, 2 * std::numbers::pi);
    EXPECT_EQ(arc.static_friction, 0.3);
    EXPECT_EQ(d.dialog().variable_rows().size(), 7u);
    // The listed variable is in degrees, although the row stores radians.
    EXPECT_EQ(d.dialog().variable_rows()[3], (ui::VariableRow{"起始角(度)", "圆弧轨道1.s_deg"}));
}

TEST_F(ArcTrackDialog, EditingShowsDegreesAndCancellingACreationFreesTheRow) {
    {
        Driver editing(mechanics::describe_arc_track(e, 0, FormMode::edit));
        // One radian is 180/π degrees, shown with 15 significant digits.
        EXPECT_EQ(editing.text("start"), QStringLiteral("57.2957795130823")); // 1 rad
        editing.press_cancel();
    }
    EXPECT_EQ(e.fields.arc_tracks[0].start_angle, 1);
    Driver creating(mechanics::describe_arc_track(e, 0, FormMode::create));
    creating.press_cancel();
    // Cancelling an edit kept the start angle, while cancelling a creation resets the row: it
    // stays in its slot with an empty name and radius 0.
    EXPECT_EQ(e.fields.arc_tracks[0].radius, 0);
    EXPECT_TRUE(e.fields.arc_tracks[0].name.empty());
}

} // namespace
