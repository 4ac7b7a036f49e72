/*
 * Checks the step that runs after an old experiment has been completed: each object's form is
 * submitted once so that derived values and flags get filled in. The helper builds bare field rows
 * and completes them, and confirm_old_objects then works on the result. An accepted record is
 * updated without gaining new variables, while a refused one keeps its values, name and variables
 * and leaves a message.
 */
#include "lab.h"
#include "mechanics/dialogs/old_objects.h"
#include "mechanics/files/old_completion.h"

#include "common/ui/testing/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;

/// Field rows as an old file gives them: no names, no display entries, no variables, and none of
/// what the dialogs' OK works out.
mechanics::Experiment old_experiment() {
    mechanics::Experiment e = empty_lab();
    // The string and the rod below both name body slot 0, which is this ball.
    add_ball(e, "球1", 0, -1);
    mechanics::FieldTables& f = e.fields;
    f.straight_tracks.push_back({.norm = 1, .x1 = 0, .y1 = 0, .x2 = 3, .y2 = 4, .friction = 0.1});
    // Negative friction makes this the one row that its form refuses.
    f.straight_tracks.push_back({.norm = 1, .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0, .friction = -0.1});
    // The flags here differ from what OK writes, so the change is visible: the string goes from 2
    // and 0 to 1 and 1, the rod from 2 and 5 to 1 and 0.
    f.hanging_strings.push_back({.length = 1, .in_use = 2, .reserved_flag = 0, .body_slot = 0});
    f.hanging_rods.push_back({.length = 1, .in_use = 2, .reserved_flag = 5, .body_slot = 0});
    // Must come before the confirmation: it supplies the names and variables that even a refused
    // record is later expected to have.
    mechanics::file_io::complete_old_experiment(e, mechanics::default_label_font());
    return e;
}

TEST(OldObjects, EachObjectOfAnOldFileIsConfirmedByItsDialog) {
    mechanics::Experiment e = old_experiment();
    // Counted after completion, so a form that added its object's variables again would raise the
    // number.
    const int variables = e.variables.count();
    ui::testing::ScriptedPrompts prompts;
    mechanics::confirm_old_objects(e, prompts);

    const mechanics::StraightTrack& track = e.fields.straight_tracks[0];
    EXPECT_EQ(track.name, "直线轨道1");
    EXPECT_EQ(track.a, 1) << "the line through the ends is worked out";
    EXPECT_DOUBLE_EQ(track.b, -0.75);
    EXPECT_EQ(e.fields.hanging_strings[0].in_use, 1);
    EXPECT_EQ(e.fields.hanging_strings[0].reserved_flag, 1);
    EXPECT_EQ(e.fields.hanging_rods[0].in_use, 1);
    EXPECT_EQ(e.fields.hanging_rods[0].reserved_flag, 0);
    EXPECT_EQ(e.variables.count(), variables) << "the dialogs add no second set of variables";
}

TEST(OldObjects, ARecordThatItsDialogRefusesShowsWhyAndKeepsItsVariables) {
    mechanics::Experiment e = old_experiment();
    ui::testing::ScriptedPrompts prompts;
    mechanics::confirm_old_objects(e, prompts);

    EXPECT_EQ(prompts.message_texts(), QStringList{QStringLiteral("摩擦系数不能小于零。")});
    const mechanics::StraightTrack& refused = e.fields.straight_tracks[1];
    EXPECT_EQ(refused.name, "直线轨道2");
    // A confirmed track has 1 here; the 0 shows that the refused form did not store its derived
    // line either.
    EXPECT_EQ(refused.a, 0) << "nothing is written back";
    EXPECT_EQ(refused.friction, -0.1);
    for (const char* name : {"直线轨道2.x1", "直线轨道2.y2", "直线轨道2.u", "直线轨道2.visible"}) {
        const int index = e.variables.find_variable(name);
        ASSERT_NE(index, -1) << name;
        EXPECT_EQ(e.variables[index].object_name, "直线轨道2");
    }
    EXPECT_EQ(e.display_entries.size(), 4u);
}

} // namespace
