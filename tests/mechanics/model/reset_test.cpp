/*
 * Fills an experiment with values and checks which of them survive reset_experiment. The scene,
 * clock, recording and settings go back to their defaults apart from four kernel switches, while
 * the kept settings carry over apart from the dialog confirmations. Two further tests read
 * default-constructed records, since those supply the values at program start and in a new slot.
 * Where whole structs are compared, a field that the reset misses shows up as a difference.
 */
#include "mechanics/model/experiment.h"

#include <gtest/gtest.h>

namespace mechanics {
namespace {

/// An experiment in which every part that a reset touches holds something.
Experiment busy_experiment() {
    Experiment e;
    e.settings.canvas = {320, 40, 0.02};
    e.settings.time_step = 0.001;
    e.settings.output_precision = -4;
    e.settings.background_mode = 2;
    e.settings.data_output_object = 0;
    // All switches go to 1, so that the four the reset keeps can be told from those it puts back
    // to their defaults.
    e.settings.kernel_switches.fill(1);
    e.kept_settings.vectors.velocity_scale = 3;
    e.kept_settings.vectors.force_colours[force_colour_friction] = base::colours::red;
    e.kept_settings.show_grid = 0;
    e.kept_settings.show_fine_grid = 1;
    e.kept_settings.coulomb_divisor = 2;
    e.kept_settings.equipotential = {1, base::colours::green, 16, 16, UpdateMode::when_changed, 1};
    e.kept_settings.field_lines = {1, base::colours::cyan, 10, 2, UpdateMode::when_changed, 0};
    e.clock = {2.5, 3};
    e.bodies.push_back({.kind = BodyKind::ball, .name = "运动对象1"});
    e.fields.point_charges.push_back({"点电荷1", 1, 2, 3});
    e.fields.hanging_strings.push_back({.name = "悬挂细绳1", .in_use = 1});
    e.display_entries.push_back({.kind = KindCode::point_charge, .name = "点电荷1"});
    e.name_counters.point_charge = 4;
    e.name_counters.body = 1;
    script::Variable bound;
    bound.type = 3;
    bound.name = "点电荷1.x";
    // Joins the built-in variable t, and must be gone after the reset.
    e.variables.append(bound);
    // Three programs, so that the reset has to shrink the list and not just empty program 0.
    e.programs.resize(3);
    e.programs[0].lines = {"a=1"};
    e.recording.data_sources.push_back({"变量", "x", "点电荷1.x", ""});
    e.recording.sensor_offsets[offset_temperature] = 0.5;
    // This value and the curve below sit deep inside their arrays, so a reset that clears only the
    // first entries fails the comparison with a fresh RecordingState.
    e.recording.samples.times[7] = 1.25;
    e.recording.sensor_pages[3].curves[2].x_source = "时钟";
    e.data_curve.name = "速度曲线";
    e.background_picture = PictureBytes({0xFF, 0xD8});
    return e;
}

TEST(ResetExperiment, EmptiesTheSceneAndRestoresDefaults) {
    const Experiment fresh = reset_experiment(busy_experiment());

    EXPECT_TRUE(fresh.bodies.empty());
    EXPECT_TRUE(fresh.fields.point_charges.empty());
    EXPECT_TRUE(fresh.fields.hanging_strings.empty());
    EXPECT_TRUE(fresh.display_entries.empty());
    EXPECT_EQ(fresh.name_counters, NameCounters{});
    EXPECT_EQ(fresh.clock, RunClock{});
    EXPECT_EQ(fresh.recording, RecordingState{});
    EXPECT_EQ(fresh.data_curve, DataCurveSettings{});
    EXPECT_TRUE(fresh.background_picture.empty());

    Settings expected; // the defaults, with the kept kernel switches
    for (const int kept :
         {switch_hanging_strings, switch_connecting_strings, switch_hanging_rods, switch_connecting_rods}) {
        // The other switches in expected stay at their defaults, so the comparison fails both when
        // one of these four is lost and when any other survives.
        expected.kernel_switches[kept] = 1;
    }
    EXPECT_EQ(fresh.settings, expected);
}

TEST(ResetExperiment, LeavesTimeTheOnlyVariableAndProgramZeroEmpty) {
    const Experiment fresh = reset_experiment(busy_experiment());
    // One variable rather than none: time sits at index 0 of a fresh experiment, with its value
    // held as text.
    ASSERT_EQ(fresh.variables.count(), 1);
    EXPECT_EQ(fresh.variables[0].name, "t");
    EXPECT_EQ(fresh.variables[0].value, "0");
    ASSERT_EQ(fresh.programs.count(), 1);
    EXPECT_EQ(fresh.programs[0].line_count(), 0);
}

TEST(ResetExperiment, CarriesOverTheKeptSettingsAndClearsTheDialogConfirmations) {
    const Experiment previous = busy_experiment();
    const Experiment fresh = reset_experiment(previous);

    EXPECT_EQ(fresh.kept_settings.vectors, previous.kept_settings.vectors);
    EXPECT_EQ(fresh.kept_settings.show_grid, 0);
    EXPECT_EQ(fresh.kept_settings.show_fine_grid, 1);
    EXPECT_EQ(fresh.kept_settings.coulomb_divisor, 2);
    // The confirmation returns to 0 while the colour beside it stays, so copying this struct over
    // whole is not enough.
    EXPECT_EQ(fresh.kept_settings.equipotential.confirmed, 0);
    EXPECT_EQ(fresh.kept_settings.equipotential.colour, base::colours::green);
    EXPECT_EQ(fresh.kept_settings.field_lines.confirmed, 0);
    EXPECT_EQ(fresh.kept_settings.field_lines.width_index, 2);
}

TEST(ResetExperiment, ProgramStartHoldsTheDocumentedStartValues) {
    const Experiment start;
    const Settings& s = start.settings;
    EXPECT_EQ(s.canvas.origin_x, 200);
    EXPECT_EQ(s.canvas.origin_y, 150);
    // An exact comparison of doubles works here because nothing is computed: the default is the
    // same literal.
    EXPECT_EQ(s.canvas.metres_per_pixel, 0.1);
    EXPECT_EQ(s.time_step, 0.0005);
    EXPECT_EQ(s.steps_per_frame, 100);
    EXPECT_EQ(s.output_precision, 3);
    EXPECT_EQ(s.constants, (PhysicalConstants{9.8, 6.672e-11, 9e9, 3e8}));
    EXPECT_EQ(s.axes_colour, base::colours::white);
    EXPECT_EQ(s.background_colour, base::colours::black);
    // -1 means that no body is chosen, since 0 is a valid slot.
    EXPECT_EQ(s.data_output_object, -1);
    EXPECT_EQ(start.kept_settings.show_grid, 1);
    EXPECT_EQ(start.kept_settings.show_fine_grid, 0);
    EXPECT_EQ(start.kept_settings.vectors.acceleration_colour, base::colours::red);
    EXPECT_EQ(start.kept_settings.vectors.force_colours[force_colour_link], base::colours::yellow);
    EXPECT_EQ(start.recording.acquisition_period, 1);
    EXPECT_EQ(start.recording.graph_sample_period, 0.002);
    // The default text must reach curves far into both arrays, not just the first one.
    EXPECT_EQ(start.recording.sensor_pages[9].curves[7].x_kind, "(空)");
    EXPECT_EQ(start.data_curve.name, "未命名曲线");
    // Sized for every possible body from the start, although the scene has no bodies yet.
    EXPECT_EQ(start.force_breakdown.size(), static_cast<std::size_t>(body_capacity));
}

TEST(ResetExperiment, FreshSlotsHoldTheResetValues) {
    // The editor takes a new slot as a default record, so these are what an emptied slot holds.
    EXPECT_EQ(Body{}.animation_speed, 10);
    EXPECT_EQ(Body{}.strobe.interval, 1);
    EXPECT_EQ(AuxPoint{}.vector_scale, 1);
    EXPECT_EQ(AuxPoint{}.colour, base::Colour{0xFFFF00});
    EXPECT_EQ(AuxPoint{}.vector_x_variable, "0");
    EXPECT_EQ(Measurement{}.guide_lines_shown, 1);
    const FunctionGraph graph;
    EXPECT_EQ(graph.x_per_grid, 1);
    EXPECT_EQ(graph.axis_origin_y, 120);
    EXPECT_EQ(graph.back_colour, base::colours::white);
    EXPECT_EQ(graph.curve_colours[4], base::colours::navy);
}

} // namespace
} // namespace mechanics
