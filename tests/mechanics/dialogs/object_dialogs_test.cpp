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
    EXPECT_EQ(rows->size(), 8u);
    EXPECT_EQ(rows->front(), (ui::VariableRow{"端点1坐标x", "直线轨道2.x1"}));
    EXPECT_EQ(e.fields.straight_tracks[0].a, 1);
    EXPECT_DOUBLE_EQ(e.fields.straight_tracks[0].b, -0.75);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST(ObjectDialogs, PastingKeepsAnArcsAnglesAndAsksNoZeroQuestion) {
    mechanics::Experiment e = empty_lab();
    add_row(e, e.fields.arc_tracks, KindCode::arc_track,
            mechanics::ArcTrack{.name = "圆弧轨道1", .start_angle = 0.5, .end_angle = 2, .radius = 2});
    add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"点电荷1", 1, 2, 0});
    add_row(e, e.fields.gravity_centres, KindCode::gravity_centre, mechanics::GravityCentre{.name = "质心1"});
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
    add_row(e, e.fields.arc_tracks, KindCode::arc_track, mechanics::ArcTrack{"圆弧轨道1", 0, 0, 0, 1, 0, 0, 0});
    ui::testing::ScriptedPrompts prompts;
    auto form = mechanics::describe_object_dialog(e, KindCode::arc_track, 0, ui::FormMode::edit, {});
    EXPECT_FALSE(mechanics::submit_unseen(*form, prompts));
    EXPECT_EQ(prompts.message_texts(), QStringList{QStringLiteral("圆弧型轨道的半径必须大于零.")});
    EXPECT_EQ(e.fields.arc_tracks[0].end_angle, 1);
}

TEST(ObjectDialogs, EveryKindWithADialogHasOne) {
    mechanics::Experiment e = empty_lab();
    add_ball(e, "球");
    for (KindCode kind :
         {KindCode::field_line, KindCode::data_output, KindCode::object_measure, KindCode::origin_cross})
        EXPECT_FALSE(mechanics::describe_object_dialog(e, kind, 0, ui::FormMode::edit, {}));
    auto form = mechanics::describe_object_dialog(e, KindCode::body, 0, ui::FormMode::edit, {});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->caption, "运动对象设置");
}

} // namespace
