/*
 * Opens object forms through the dispatcher that takes a kind and a slot, then submits them
 * without a window, answering through scripted prompts. A successful submission returns the form's
 * variable rows and updates the record; a refused one returns nothing, leaves a message in the
 * prompts and must not touch the record. The tests cover values worked out on OK, the refusal
 * path, kinds that have no form, and numbers that must survive an unedited OK bit for bit.
 */
#include "lab.h"
#include "mechanics/dialogs/object_dialogs.h"

#include "common/ui/testing/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;

// Paste runs the OK unseen in edit mode, as the editor's paste does.
TEST(ObjectDialogs, PastingATrackRunsItsOkWithoutAWindow) {
    mechanics::Experiment e = empty_lab();
    add_row(e, e.fields.straight_tracks, KindCode::straight_track,
            mechanics::StraightTrack{.name = "直线轨道2", .x1 = 0, .y1 = 0, .x2 = 3, .y2 = 4, .friction = 0.1});
    ui::testing::ScriptedPrompts prompts;
    auto form = mechanics::describe_object_dialog(e, KindCode::straight_track, 0, ui::FormMode::edit, {});
    ASSERT_TRUE(form);
    const auto rows = mechanics::submit_unseen(*form, prompts);
    ASSERT_TRUE(rows);
    // On success the result holds the variable rows, each pairing a caption with a full variable
    // name built from the object's name.
    EXPECT_EQ(rows->size(), 8u);
    EXPECT_EQ(rows->front(), (ui::VariableRow{"端点1坐标x", "直线轨道2.x1"}));
    // The line through (0, 0) and (3, 4) is kept with its x factor at 1: x - 0.75y is 0 at both
    // ends, since 3 - 0.75 × 4 = 0.
    EXPECT_EQ(e.fields.straight_tracks[0].a, 1);
    EXPECT_DOUBLE_EQ(e.fields.straight_tracks[0].b, -0.75);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST(ObjectDialogs, PastingKeepsAnArcsAnglesAndAsksNoZeroQuestion) {
    mechanics::Experiment e = empty_lab();
    // The angles are stored in radians but edited in degrees: 0.5 is shown as about 28.6479, so it
    // goes through a conversion each way.
    add_row(e, e.fields.arc_tracks, KindCode::arc_track,
            mechanics::ArcTrack{.name = "圆弧轨道1", .start_angle = 0.5, .end_angle = 2, .radius = 2});
    // The charge is zero on purpose: an unseen OK has nobody to ask, so it must accept the zero
    // and keep it.
    add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"点电荷1", 1, 2, 0});
    add_row(e, e.fields.gravity_centres, KindCode::gravity_centre, mechanics::GravityCentre{.name = "质心1"});
    // One set of prompts serves all three forms, so the empty lists at the end speak for each of
    // them.
    ui::testing::ScriptedPrompts prompts;
    for (KindCode kind : {KindCode::arc_track, KindCode::point_charge, KindCode::gravity_centre}) {
        auto form = mechanics::describe_object_dialog(e, kind, 0, ui::FormMode::edit, {});
        ASSERT_TRUE(form);
        EXPECT_TRUE(mechanics::submit_unseen(*form, prompts)) << static_cast<int>(kind);
    }
    // Not the full circle of a new arc; the degrees shown with 15 digits read back within rounding.
    EXPECT_NEAR(e.fields.arc_tracks[0].start_angle, 0.5, 1e-12);
    EXPECT_NEAR(e.fields.arc_tracks[0].end_angle, 2, 1e-12);
    EXPECT_EQ(e.fields.point_charges[0].q, 0);
    EXPECT_TRUE(prompts.questions().empty());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST(ObjectDialogs, AnUnseenOkThatIsRefusedStoresNothing) {
    mechanics::Experiment e = empty_lab();
    // The end angle is 1 and the radius after it is 0. The radius must be greater than zero, so OK
    // is refused, and the unchanged end angle shows that nothing was written.
    add_row(e, e.fields.arc_tracks, KindCode::arc_track, mechanics::ArcTrack{"圆弧轨道1", 0, 0, 0, 1, 0, 0, 0});
    ui::testing::ScriptedPrompts prompts;
    auto form = mechanics::describe_object_dialog(e, KindCode::arc_track, 0, ui::FormMode::edit, {});
    EXPECT_FALSE(mechanics::submit_unseen(*form, prompts));
    EXPECT_EQ(prompts.message_texts(), QStringList{QStringLiteral("圆弧型轨道的半径必须大于零.")});
    EXPECT_EQ(e.fields.arc_tracks[0].end_angle, 1);
}

TEST(ObjectDialogs, EveryKindWithADialogHasOne) {
    mechanics::Experiment e = empty_lab();
    // The body form further down opens slot 0, so one body has to exist.
    add_ball(e, "球");
    // For these kinds the result is empty instead of a form, so a caller has to test it before
    // use.
    for (KindCode kind :
         {KindCode::field_line, KindCode::data_output, KindCode::object_measure, KindCode::origin_cross})
        EXPECT_FALSE(mechanics::describe_object_dialog(e, kind, 0, ui::FormMode::edit, {}));
    auto form = mechanics::describe_object_dialog(e, KindCode::body, 0, ui::FormMode::edit, {});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->caption, "运动对象设置");
}

// OK without an edit keeps numbers that the fifteen digits shown do not give back (a string's length
// is shown with four, and OK rounds it so).
TEST(ObjectDialogs, OkWithoutAnEditKeepsEveryNumberExactly) {
    const double odd = 0.1 + 0.2; // shown as 0.3
    const double small = 0.0005 * 0.7;
    mechanics::Experiment e = empty_lab();
    add_ball(e, "球");
    add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"点电荷1", odd, small, odd});
    add_row(e, e.fields.gravity_centres, KindCode::gravity_centre,
            mechanics::GravityCentre{.name = "引力中心1", .x = odd, .y = small, .mass = odd});
    add_row(
        e, e.fields.straight_tracks, KindCode::straight_track,
        mechanics::StraightTrack{
            .name = "直线轨道1", .x1 = odd, .y1 = small, .x2 = 3, .y2 = 4, .friction = odd, .static_friction = odd});
    add_row(e, e.fields.hanging_springs, KindCode::hanging_spring,
            mechanics::HangingSpring{
                .name = "弹簧1", .anchor_x = odd, .anchor_y = small, .natural_length = odd, .stiffness = odd});
    add_row(e, e.fields.damping_media, KindCode::damping_medium,
            mechanics::DampingMedium{.name = "阻尼1", .coefficient = odd, .exponent = odd});
    // The length has no more than four digits, so showing and rounding it loses nothing. Both
    // flags already hold the 1 that this form's OK writes, so they cause no difference in the
    // comparison.
    add_row(e, e.fields.hanging_strings, KindCode::hanging_string,
            mechanics::HangingString{
                .name = "绳1", .anchor_x = odd, .anchor_y = small, .length = 1.234, .in_use = 1, .reserved_flag = 1});
    ui::testing::ScriptedPrompts prompts;
    const KindCode kinds[] = {KindCode::point_charge,   KindCode::gravity_centre, KindCode::straight_track,
                              KindCode::hanging_spring, KindCode::damping_medium, KindCode::hanging_string};
    for (const KindCode kind : kinds) {
        auto form = mechanics::describe_object_dialog(e, kind, 0, ui::FormMode::edit, {});
        ASSERT_TRUE(form);
        // Copied anew for each kind, so a form is compared with the state just before its own OK
        // and not with what earlier forms worked out. Comparing all tables also shows that a form
        // leaves the other kinds alone.
        mechanics::FieldTables before = e.fields;
        ASSERT_TRUE(mechanics::submit_unseen(*form, prompts)) << mechanics::code_value(kind);
        // A string takes its length from where its body comes to lie; a track works out its line from
        // its ends.
        before.hanging_strings[0].length = e.fields.hanging_strings[0].length;
        const mechanics::StraightTrack& track = e.fields.straight_tracks[0];
        // These five members are derived from the ends on OK and are taken over from the result.
        // The ends and both friction values are left out of this list, so they still have to match
        // exactly.
        for (auto member : {&mechanics::StraightTrack::a, &mechanics::StraightTrack::b, &mechanics::StraightTrack::c,
                            &mechanics::StraightTrack::norm, &mechanics::StraightTrack::angle})
            before.straight_tracks[0].*member = track.*member;
        EXPECT_EQ(e.fields, before) << mechanics::code_value(kind);
    }
    // States the point directly on one value: x is still 0.30000000000000004 and not the 0.3 that
    // was shown.
    EXPECT_EQ(e.fields.point_charges[0].x, odd);
}

} // namespace
