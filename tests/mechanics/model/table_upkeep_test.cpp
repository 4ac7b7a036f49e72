/*
 * Checks the upkeep that keeps an experiment's tables consistent when records are deleted, renamed
 * or put back to their start. Records refer to each other by slot or by name, so closing a gap in
 * one table must renumber or drop the references held in others. Deleting a body also takes its
 * variables and measurements along, and check_body_deletion tells beforehand whether a link or a
 * slider still holds it. Further tests cover link lengths, hits on arc tracks and the full reset.
 */
#include "mechanics/model/table_upkeep.h"

#include "mechanics/model/body_deletion.h"
#include "mechanics/model/experiment.h"

#include <gtest/gtest.h>

#include <numbers>

namespace mechanics {
namespace {

// Sets the initial position only and leaves x and y at their defaults, so a test can tell whether
// a result comes from the start or from the current place.
Body body(BodyKind kind, std::string name, double x0 = 0, double y0 = 0) {
    Body b;
    b.kind = kind;
    b.mass = 1;
    b.x0 = x0;
    b.y0 = y0;
    b.name = std::move(name);
    return b;
}

TEST(TableUpkeep, AFieldKindKeepsTheOrderOfTheRowsLeft) {
    Experiment e;
    for (const char* name : {"a", "b", "c", "d", "e"}) e.fields.point_charges.push_back({name, 0, 0, 1});
    // An empty name marks a field row as deleted. The slot stays in the table until the compaction
    // closes the gap.
    e.fields.point_charges[3].name.clear();
    compact_field_kind(e, KindCode::point_charge);
    ASSERT_EQ(e.fields.point_charges.size(), 4u);
    EXPECT_EQ(e.fields.point_charges[3].name, "e");
    e.fields.point_charges[0].name.clear();
    e.fields.point_charges[1].name.clear(); // two gaps close at once
    compact_field_kind(e, KindCode::point_charge);
    ASSERT_EQ(e.fields.point_charges.size(), 2u);
    EXPECT_EQ(e.fields.point_charges[0].name, "c");
}

TEST(TableUpkeep, DeletingABodyMovesTheSlotsThatOtherRecordsHold) {
    // Runs once with the deleted body as the data output object and once with a later one: 2
    // becomes -1, and 4 becomes 3.
    for (const int shown : {2, 4}) {
        Experiment e;
        for (int i = 0; i < 5; ++i) e.bodies.push_back(body(BodyKind::ball, "b" + std::to_string(i)));
        e.bodies[3].kind = BodyKind::plank;
        e.bodies[4].kind = BodyKind::slider;
        // The plank in slot 3 lies above the slot to be deleted, so this reference must follow it
        // down to 2 while the slider itself moves from 4 to 3.
        e.bodies[4].support_slot = 3;
        e.fields.hanging_springs.push_back({.name = "s", .body_slot = 4});
        e.fields.connecting_rods.push_back({.name = "r", .body_a = 0, .body_b = 3, .in_use = 1});
        e.settings.data_output_object = shown;
        // Being the data output object does not block a deletion: body 2 is allowed to go in both
        // rounds.
        ASSERT_EQ(check_body_deletion(e, 2), BodyDeletion::allowed);
        delete_moving_object(e, 2);
        ASSERT_EQ(e.bodies.size(), 4u);
        EXPECT_EQ(e.bodies[3].name, "b4");
        EXPECT_EQ(e.fields.hanging_springs[0].body_slot, 3); // the same body
        EXPECT_EQ(e.fields.connecting_rods[0].body_a, 0);
        EXPECT_EQ(e.fields.connecting_rods[0].body_b, 2);
        EXPECT_EQ(e.bodies[3].support_slot, 2);
        EXPECT_EQ(e.settings.data_output_object, shown == 2 ? -1 : 3);
    }
}

TEST(TableUpkeep, ADeletedPulleyLeavesEveryRoute) {
    Experiment e;
    for (int i = 0; i < 3; ++i) e.pulleys.push_back({1, double(i), 0, 0, "p" + std::to_string(i), ""});
    ConnectingString s{.name = "s", .in_use = 1};
    s.route.pulleys = {0, 1, 2};
    s.route.pulley_count = 3;
    e.fields.connecting_strings.push_back(s);
    // Pulleys are marked as deleted by this flag, not by an empty name as field rows are.
    e.pulleys[1].used = 0;
    compact_pulleys(e);
    ASSERT_EQ(e.pulleys.size(), 2u);
    EXPECT_EQ(e.pulleys[1].name, "p2");
    const PulleyRoute& route = e.fields.connecting_strings[0].route;
    EXPECT_EQ(route.pulley_count, 2);
    EXPECT_EQ(route.pulleys[0], 0);
    // The route was 0, 1, 2. Index 1 drops out, and the old 2 becomes 1 because its pulley moved
    // down a slot.
    EXPECT_EQ(route.pulleys[1], 1);
}

TEST(TableUpkeep, AFunctionGraphTakesItsSensorPageAlong) {
    Experiment e;
    e.function_graphs.resize(3, FunctionGraph{.kind = 1});
    // Pages are matched to graphs by index. When graph 1 goes, graph 2 and this page both move to
    // index 1, and page 2 must not keep a second copy.
    e.recording.sensor_pages[2].last_time = 7;
    e.function_graphs[1].kind = 0;
    compact_function_graphs(e);
    EXPECT_EQ(e.function_graphs.size(), 2u);
    EXPECT_EQ(e.recording.sensor_pages[1].last_time, 7);
    EXPECT_EQ(e.recording.sensor_pages[2].last_time, 0);
}

TEST(TableUpkeep, LinkLengthsComeFromTheInitialPositions) {
    Experiment e;
    e.bodies.push_back(body(BodyKind::ball, "a", 0, 0));
    e.bodies.push_back(body(BodyKind::ball, "b", 1, 0));
    e.bodies[0].x = 50; // where a run left it: not what the lengths are taken from
    e.pulleys.push_back({1, 0, 1, 0, "p", ""});
    e.fields.connecting_strings.push_back({.name = "direct", .body_a = 0, .body_b = 1, .in_use = 1});
    ConnectingString over{.name = "over", .body_a = 0, .body_b = 1, .in_use = 1};
    over.route.pulleys[0] = 0;
    over.route.pulley_count = 1;
    e.fields.connecting_strings.push_back(over);
    e.fields.connecting_rods.push_back({.name = "rod", .body_a = 0, .body_b = 1, .in_use = 1});
    e.fields.hanging_strings.push_back({.name = "h", .anchor_x = 0, .anchor_y = 2, .in_use = 0.5, .body_slot = 0});
    update_link_lengths(e);
    // A string is made shorter than the distance it spans by the factor 0.99999999, here on 1 m.
    // The rod below gets the exact distance.
    EXPECT_EQ(e.fields.connecting_strings[0].length, 0.99999999);
    // From a at (0, 0) up to the pulley at (0, 1) is 1, and from there down to b at (1, 0) is √2.
    // The factor applies to the sum.
    EXPECT_DOUBLE_EQ(e.fields.connecting_strings[1].length, (1 + std::sqrt(2.0)) * 0.99999999);
    EXPECT_EQ(e.fields.connecting_rods[0].length, 1);
    EXPECT_DOUBLE_EQ(e.fields.hanging_strings[0].length, 2 * 0.99999999);
    // It went in as 0.5: the length update also turns a string's in_use into 1.
    EXPECT_EQ(e.fields.hanging_strings[0].in_use, 1);
}

TEST(TableUpkeep, ResetToInitialGivesEveryBodyAtLeastThreePixels) {
    Experiment e;
    e.bodies.push_back(body(BodyKind::ball, "a", 1, 2));
    e.bodies[0].radius = 0.05;
    e.bodies[0].x = 9;
    e.fields.point_charges.push_back({"q", 0, 0, 0}); // a first row without charge switches nothing on
    // Set by hand, so that the 0 expected below shows the reset working the switch out from the
    // rows.
    e.settings.kernel_switches[switch_point_charges] = 1;
    reset_objects_to_initial(e);
    EXPECT_EQ(e.bodies[0].x, 1);
    // 0.05 m at the default 0.1 m per pixel is half a pixel, so the minimum applies.
    EXPECT_EQ(e.bodies[0].screen_radius, 3);
    // The default origin 200 plus 1 m at 0.1 m per pixel gives 210. The run's x of 9 would give
    // 290.
    EXPECT_EQ(e.bodies[0].screen_x, 210);
    EXPECT_EQ(e.settings.kernel_switches[switch_point_charges], 0);
}

TEST(TableUpkeep, HitArcTrack) {
    const CanvasMapping canvas{100, 100, 0.1};
    const ArcTrack arc{.centre_x = 0,
                       .centre_y = 0,
                       .start_angle = -std::numbers::pi / 2,
                       .end_angle = std::numbers::pi / 2,
                       .radius = 2};                      // 20 px, the right half
    EXPECT_TRUE(hit_arc_track(arc, canvas, {122, 100}));  // 2 px outside
    EXPECT_FALSE(hit_arc_track(arc, canvas, {124, 100})); // 4 px outside
    // Screen y grows downwards, so this point lies 2 m below the centre at angle −π/2, the very
    // start of the arc.
    EXPECT_TRUE(hit_arc_track(arc, canvas, {100, 120}));  // straight down, through the second interval
    // The distance of 20 px fits, but the angle is π, beyond the end at π/2.
    EXPECT_FALSE(hit_arc_track(arc, canvas, {80, 100}));  // on the circle, outside the angles
}

TEST(BodyDeletion, RefusedWhileALinkOrASliderHoldsIt) {
    Experiment e;
    e.bodies.push_back(body(BodyKind::plank, "plank"));
    e.bodies.push_back(body(BodyKind::ball, "massless"));
    e.bodies[1].mass = 0; // a scan that stopped at a zero mass would miss the slider after it
    e.bodies.push_back(body(BodyKind::slider, "block"));
    e.bodies[2].support_slot = 0;
    EXPECT_EQ(check_body_deletion(e, 0), BodyDeletion::sliders_on_plank);
    EXPECT_EQ(body_deletion_message(BodyDeletion::sliders_on_plank), "您必须先删除放在这个平板上的木块。");
    // The same slider blocks the deletion in all three cases. The kind of its support only selects
    // the answer, and one that is neither plank nor incline gives the plain refusal.
    e.bodies[0].kind = BodyKind::incline;
    EXPECT_EQ(check_body_deletion(e, 0), BodyDeletion::sliders_on_incline);
    e.bodies[0].kind = BodyKind::ball;
    EXPECT_EQ(check_body_deletion(e, 0), BodyDeletion::refused);
    EXPECT_EQ(check_body_deletion(e, 1), BodyDeletion::allowed);

    // A spring of stiffness 0 after the first row still holds its body.
    e.fields.hanging_springs.push_back({.name = "s1", .stiffness = 0, .body_slot = 2});
    EXPECT_EQ(check_body_deletion(e, 2), BodyDeletion::links_attached);
    // The insertion moves s1 to index 1, where the next line ties it to body 1. That body is then
    // held only by a row after the first.
    e.fields.hanging_springs.insert(e.fields.hanging_springs.begin(), {.name = "s0", .stiffness = 0, .body_slot = 2});
    e.fields.hanging_springs[1].body_slot = 1;
    EXPECT_EQ(check_body_deletion(e, 1), BodyDeletion::links_attached);
}

TEST(BodyDeletion, TakesTheBodysVariablesMeasurementsAndBindingsAlong) {
    Experiment e;
    e.bodies.push_back(body(BodyKind::ball, "ball1"));
    e.bodies.push_back(body(BodyKind::ball, "ball2"));
    // d is the variable of the distance measurement below, and user belongs to no record that is
    // deleted. The table also holds t from the start.
    for (const char* name : {"ball1.x", "ball1.vx", "ball2.x", "d", "user"}) {
        script::Variable v;
        v.name = name;
        e.variables.append(v);
    }
    // Names the deleted body as one of its two objects, so it goes too and takes d with it.
    Measurement distance{.kind = MeasurementKind::distance};
    distance.objects[0] = {MeasuredType::body, "ball1"};
    distance.objects[1] = {MeasuredType::body, "ball2"};
    distance.variable_name = "d";
    e.measurements.push_back(distance);
    Measurement other{.kind = MeasurementKind::quantity};
    other.objects[0] = {MeasuredType::body, "ball2"};
    other.objects[1] = {MeasuredType::aux_point, ""}; // an empty reference is never purged for
    e.measurements.push_back(other);
    e.aux_points.push_back({.kind = 1, .name = "p", .vector_x_variable = "d", .vector_y_variable = "user"});

    delete_moving_object(e, 0);
    ASSERT_EQ(e.bodies.size(), 1u);
    EXPECT_EQ(e.variables.find_variable("ball1.x"), -1);
    EXPECT_EQ(e.variables.find_variable("ball1.vx"), -1);
    EXPECT_EQ(e.variables.find_variable("d"), -1);
    EXPECT_GE(e.variables.find_variable("ball2.x"), 0);
    EXPECT_EQ(e.variables.find_variable("t"), 0);
    ASSERT_EQ(e.measurements.size(), 1u);
    EXPECT_EQ(e.measurements[0].objects[0].name, "ball2");
    // The deletion runs on from body to measurement to variable d, and a vector bound to a
    // variable that is gone falls back to the text "0".
    EXPECT_EQ(e.aux_points[0].vector_x_variable, "0");
    EXPECT_EQ(e.aux_points[0].vector_y_variable, "user");
}

TEST(BodyDeletion, RenamesFollowTheirVariablesAndObjects) {
    Experiment e;
    Measurement m{.kind = MeasurementKind::quantity, .variable_name = "v"};
    m.objects[0] = {MeasuredType::body, "old"};
    e.measurements.push_back(m);
    e.aux_points.push_back({.kind = 1, .vector_x_variable = "v", .vector_y_variable = "w"});
    // Each call covers one kind of holder, so renaming a variable takes both this call and the
    // next.
    rename_variable_in_measures(e, "v", "speed");
    rename_variable_in_aux_points(e, "v", "speed");
    rename_object_in_measures(e, "old", "new");
    EXPECT_EQ(e.measurements[0].variable_name, "speed");
    EXPECT_EQ(e.aux_points[0].vector_x_variable, "speed");
    EXPECT_EQ(e.measurements[0].objects[0].name, "new");
    e.bodies.push_back(body(BodyKind::ball, "new"));
    EXPECT_EQ(find_object_index(e, MeasuredType::body, "new"), 0);
    // The name exists, but among the bodies: the search keeps to the type it is given.
    EXPECT_EQ(find_object_index(e, MeasuredType::aux_point, "new"), -1);
    delete_measures_of_variable(e, "speed");
    EXPECT_TRUE(e.measurements.empty());
}

TEST(Reset, LeavesNoMeasurementVariableOrProgramLineBehind) {
    Experiment e;
    e.measurements.push_back({.kind = MeasurementKind::quantity, .variable_name = "v", .value_text = "3"});
    // Program 0 exists from construction, so it can be filled without adding one.
    e.programs[0].lines = {"a=1", "b=2"};
    const Experiment fresh = reset_experiment(e);
    EXPECT_TRUE(fresh.measurements.empty());
    EXPECT_TRUE(fresh.programs[0].lines.empty());
    EXPECT_EQ(fresh.programs.count(), 1);
}

} // namespace
} // namespace mechanics
