/*
 * Checks which parts of an experiment a run snapshot brings back. A snapshot is taken first,
 * run_changes then alters the scene, and after the restore the tests look at both sides of the
 * split. Bodies, auxiliary points, field rows and two display switches return, while wraps,
 * routes, measurements, notes, nails, pulleys, graphs, counters and variables keep what the run
 * did to them.
 */
#include "mechanics/model/run_snapshot.h"

#include <gtest/gtest.h>

namespace mechanics {
namespace {

Experiment scene() {
    Experiment e;
    e.bodies.push_back({.kind = BodyKind::ball, .x = 1, .vx = 2, .x0 = 1, .name = "运动对象1"});
    e.aux_points.push_back({.kind = 1, .x = 3, .name = "辅助点1"});
    e.fields.point_charges.push_back({"点电荷1", 0, 0, 1e-6});
    e.fields.hanging_strings.push_back({.name = "悬挂细绳1", .length = 1, .in_use = 1});
    e.fields.connecting_strings.push_back({.name = "连接细绳1", .in_use = 1});
    e.measurements.push_back({.kind = MeasurementKind::quantity, .value = 4});
    e.line_notes.push_back({.look = LineNoteLook::text, .text = "t={t}"});
    e.nails.push_back({1, 0.5, 0.5, "钉子1"});
    e.pulleys.push_back({1, 2, 2, 0, "滑轮1", ""});
    e.function_graphs.push_back({.kind = 1});
    e.display_entries.push_back({.kind = KindCode::point_charge, .enable = 1, .visible = 1, .name = "点电荷1"});
    return e;
}

/// What a run might do to everything.
void run_changes(Experiment& e) {
    e.bodies[0].x = 9;
    e.bodies[0].name = "changed";
    // An extra body, so that the restore must bring back the number of bodies as well as their
    // values.
    e.bodies.push_back({.kind = BodyKind::ball});
    e.aux_points[0].x = 9;
    e.fields.point_charges[0] = {"renamed", 9, 9, 9};
    e.fields.hanging_strings[0].length = 9;
    e.fields.hanging_strings[0].wraps.wrap_count = 2;
    e.fields.connecting_strings[0].route.pulley_count = 1;
    e.display_entries[0].enable = 0;
    e.display_entries[0].visible = 0;
    e.display_entries[0].size = 9;
    e.measurements[0].value = 9;
    e.line_notes[0].text = "changed";
    e.nails[0].x = 9;
    e.pulleys[0].x = 9;
    e.function_graphs[0].current_x[0] = 9;
    e.name_counters.body = 9;
    script::Variable added;
    added.name = "v";
    e.variables.append(added);
}

TEST(RunSnapshot, RestoresBodiesPointsFieldRowsAndDisplaySwitches) {
    Experiment e = scene();
    // A full copy serves as the yardstick, independent of what the snapshot chooses to hold.
    const Experiment before = e;
    const RunSnapshot snapshot = take_run_snapshot(e);
    run_changes(e);
    restore_run_snapshot(e, snapshot);

    EXPECT_EQ(e.bodies, before.bodies);
    EXPECT_EQ(e.aux_points, before.aux_points);
    EXPECT_EQ(e.fields.point_charges, before.fields.point_charges);
    // Compared by one field because the row does not return whole: its length is restored, but its
    // wraps stay as the run left them.
    EXPECT_EQ(e.fields.hanging_strings[0].length, 1);
    EXPECT_EQ(e.display_entries[0].enable, 1);
    EXPECT_EQ(e.display_entries[0].visible, 1);
}

TEST(RunSnapshot, LeavesEverythingElseAsTheRunMadeIt) {
    Experiment e = scene();
    const RunSnapshot snapshot = take_run_snapshot(e);
    run_changes(e);
    restore_run_snapshot(e, snapshot);

    EXPECT_EQ(e.fields.hanging_strings[0].wraps.wrap_count, 2);
    EXPECT_EQ(e.fields.connecting_strings[0].route.pulley_count, 1);
    EXPECT_EQ(e.display_entries[0].size, 9);
    EXPECT_EQ(e.measurements[0].value, 9);
    EXPECT_EQ(e.line_notes[0].text, "changed");
    EXPECT_EQ(e.nails[0].x, 9);
    EXPECT_EQ(e.pulleys[0].x, 9);
    EXPECT_EQ(e.function_graphs[0].current_x[0], 9);
    EXPECT_EQ(e.name_counters.body, 9);
    // The built-in t and the added v: a restore removes no variable.
    EXPECT_EQ(e.variables.count(), 2);
}

TEST(RunSnapshot, ASecondRestoreRestartsFromTheSameScene) {
    Experiment e = scene();
    const RunSnapshot snapshot = take_run_snapshot(e);
    // The second round fails if the first restore used up the snapshot. A size of 1 both times
    // shows that the added bodies do not pile up.
    for (int run = 0; run < 2; ++run) {
        run_changes(e);
        restore_run_snapshot(e, snapshot);
        EXPECT_EQ(e.bodies.size(), 1u);
        EXPECT_EQ(e.bodies[0].x, 1);
    }
}

} // namespace
} // namespace mechanics
