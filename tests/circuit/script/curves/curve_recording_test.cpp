/*
 * Drives curve objects through recording and checks the segments they yield. Tests bind variable
 * names to a curve's axes, press a button, change variable texts or the clock, and call
 * sample_curves(), which joins the previous values of a curve to the current ones; plot_point()
 * turns those into pixels of the object's bitmap. Variables and curve objects live in one
 * experiment, so a bad value in one object can be checked against its neighbour. Hit areas and the
 * idling of curves by variable name are covered as well.
 */
#include "circuit/script/curves/curve_recording.h"

#include <cmath>
#include <gtest/gtest.h>

namespace circuit {
namespace {

class CurveRecording : public ::testing::Test {
protected:
    // The time variable already holds index 0 of a new experiment, so the current appended here
    // gets index 1, on which set_current() relies.
    void SetUp() override {
        script::Variable current;
        current.name = "R1.i";
        current.value = "0.15";
        experiment.variables.append(current);
        experiment.curves.push_back(new_curve_object({300, 200}));
        experiment.curves.push_back(new_curve_object({600, 200}));
    }
    CurveObject& object(int slot) { return experiment.curves[static_cast<std::size_t>(slot)]; }
    void bind(int slot, int curve, const char* x, const char* y) {
        object(slot).curves[static_cast<std::size_t>(curve)].x_var = x;
        object(slot).curves[static_cast<std::size_t>(curve)].y_var = y;
    }
    void set_current(const char* text) { experiment.variables.set_value(1, text); }

    Experiment experiment;
};

TEST_F(CurveRecording, ACurrentAgainstTimeRunsAboveTheAxisByItsValueOverTheScale) {
    bind(0, 0, "t", "R1.i");
    object(0).y_scale = 0.1;
    // A time other than zero, so that the reset by the record button can be seen.
    experiment.variables.set_value(0, "12.5");
    EXPECT_TRUE(press_curve_button(experiment, 0, CurveButton::record));
    EXPECT_EQ(experiment.variables[0].value, "0"); // recording zeroes the time
    EXPECT_EQ(experiment.variables[0].initial_value, "0");
    EXPECT_EQ(object(0).state, CurveObject::State::recording);

    // While recording, "t" follows this clock and not the time variable, which still reads 0: the
    // segment runs from x = 0 to 1, 30 pixels.
    object(0).own_clock = 1; // one second of the object's own clock
    const std::vector<CurveSegment> segments = sample_curves(experiment);
    ASSERT_EQ(segments.size(), 1u);
    const PlotPoint start = plot_point(object(0), segments[0].x0, segments[0].y0);
    const PlotPoint end = plot_point(object(0), segments[0].x1, segments[0].y1);
    EXPECT_DOUBLE_EQ(start.x, 60); // the origin: (120 - 60, 120 + 60)
    // The start is already at 0.15 because pressing record took over the values of the moment;
    // otherwise the curve would open with a jump from the axis.
    EXPECT_DOUBLE_EQ(start.y, 180 - 45);
    EXPECT_DOUBLE_EQ(end.x, 60 + 30);
    EXPECT_DOUBLE_EQ(end.y, 180 - 45); // 0.15 A / 0.1 × 30 px
    // The sampled value becomes the previous one, so the next segment starts where this one ended.
    EXPECT_EQ(object(0).curves[0].prev_y, 0.15);
}

TEST_F(CurveRecording, AValueAboveTheLimitStopsItsObjectAndEndsThePass) {
    bind(0, 0, no_variable.data(), "R1.i");
    bind(1, 0, "t", "R1.i");
    press_curve_button(experiment, 0, CurveButton::record);
    press_curve_button(experiment, 1, CurveButton::record);
    // Beyond the limit, while the 1e19 used further down is still plotted. The pass ends at once,
    // so the second object gets no sample although its own state is fine.
    set_current("2e20");
    EXPECT_TRUE(sample_curves(experiment).empty());
    EXPECT_EQ(object(0).state, CurveObject::State::stopped);
    EXPECT_EQ(object(1).state, CurveObject::State::recording);
    EXPECT_EQ(object(1).curves[0].cur_y, 0); // not sampled in that tick
}

TEST_F(CurveRecording, AValueTextThatIsNoNumberStopsOnlyItsObject) {
    bind(0, 0, "t", "R1.i");
    // Plots time against itself, so it does not depend on the unreadable current. Unlike a value
    // over the limit, such a text lets the pass go on to this object.
    bind(1, 0, "t", "t");
    press_curve_button(experiment, 0, CurveButton::record);
    press_curve_button(experiment, 1, CurveButton::record);
    set_current("abc");
    const std::vector<CurveSegment> segments = sample_curves(experiment);
    EXPECT_EQ(object(0).state, CurveObject::State::stopped);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].slot, 1);
    EXPECT_TRUE(sample_curves(experiment).size() == 1u); // and it stays quiet afterwards
}

TEST_F(CurveRecording, HugeValuesAreCutAtTheMarginAndAZeroScaleDrawsNothing) {
    bind(0, 0, no_variable.data(), "R1.i");
    press_curve_button(experiment, 0, CurveButton::record);
    // Would lie immensely far below the axis; it is cut 1000 pixels under the 240 pixel high
    // bitmap, which keeps coordinates in a drawable range.
    set_current("-1e19");
    std::vector<CurveSegment> segments = sample_curves(experiment);
    ASSERT_EQ(segments.size(), 1u);
    const PlotPoint end = plot_point(object(0), segments[0].x1, segments[0].y1);
    EXPECT_NEAR(end.y, 240 + 1000, 1e-6);
    EXPECT_DOUBLE_EQ(plot_point(object(0), segments[0].x0, segments[0].y0).y, 180 - 4.5 * 1);

    // There is no dividing by a zero scale, so no segment appears, yet the sample is still taken
    // over as the previous value.
    object(0).y_scale = 0;
    set_current("0.5");
    EXPECT_TRUE(sample_curves(experiment).empty());
    EXPECT_EQ(object(0).curves[0].prev_y, 0.5);
}

TEST_F(CurveRecording, RefreshForgetsMissingNamesAndStartsFromTheValuesOfTheMoment) {
    bind(0, 0, "t", "R1.i");
    // No variable R9.u exists, so the refresh resets this binding, while the names that are found
    // stay bound.
    bind(0, 1, "R9.u", "R1.i");
    object(0).state = CurveObject::State::cleared;
    object(0).own_clock = 7;
    experiment.variables.set_value(0, "3");
    EXPECT_TRUE(refresh_curve(experiment, 0));
    EXPECT_EQ(object(0).own_clock, 0);
    EXPECT_EQ(object(0).curves[1].x_var, no_variable);
    EXPECT_EQ(object(0).curves[0].prev_x, 3); // "t" reads the time variable here
    EXPECT_EQ(object(0).curves[0].prev_y, 0.15);

    object(0).state = CurveObject::State::stopped;
    // The clock is zeroed for a stopped object too, even though the call then returns false.
    object(0).own_clock = 2;
    EXPECT_FALSE(refresh_curve(experiment, 0));
    EXPECT_EQ(object(0).own_clock, 0);
}

TEST_F(CurveRecording, ButtonsAndTheOriginHandleWhereTheyAreDrawn) {
    const CurveObject& o = object(0); // centre (300, 200): the bitmap spans 180 .. 420, 80 .. 320
    // Record covers x 140 to 168 of the bitmap and y 0 to 17, edges included; clear ends at 232.
    // One pixel further, at 233 or in row 98 of the canvas, there is no button.
    EXPECT_EQ(curve_button_at(o, {180 + 140, 80}), CurveButton::record);
    EXPECT_EQ(curve_button_at(o, {180 + 168, 97}), CurveButton::record);
    EXPECT_EQ(curve_button_at(o, {180 + 172, 90}), CurveButton::stop);
    EXPECT_EQ(curve_button_at(o, {180 + 232, 90}), CurveButton::clear);
    EXPECT_EQ(curve_button_at(o, {180 + 233, 90}), std::nullopt);
    EXPECT_EQ(curve_button_at(o, {180 + 150, 98}), std::nullopt);
    // The origin (60, 180) of the bitmap falls on (240, 260). Three pixels off on both axes still
    // grabs it, so the area is a square and not a circle of radius 3.
    EXPECT_TRUE(grabs_curve_origin(o, {240 + 3, 260 - 3}));
    EXPECT_FALSE(grabs_curve_origin(o, {240 + 4, 260}));

    press_curve_button(experiment, 0, CurveButton::record);
    press_curve_button(experiment, 0, CurveButton::stop);
    EXPECT_EQ(object(0).state, CurveObject::State::stopped);
    EXPECT_TRUE(press_curve_button(experiment, 0, CurveButton::clear));
    EXPECT_EQ(object(0).state, CurveObject::State::cleared);
}

TEST_F(CurveRecording, CurvesReadingADeletedVariableGoIdleAndKeepTheName) {
    // One matching curve is enough to idle the whole object. The call works by name alone and
    // leaves the variable table as it is.
    bind(1, 2, "t", "R1.i");
    idle_curves_reading(experiment, "R1.i");
    EXPECT_EQ(object(1).state, CurveObject::State::idle);
    EXPECT_EQ(object(1).curves[2].y_var, "R1.i");
    EXPECT_EQ(object(0).state, CurveObject::State::stopped);
    EXPECT_EQ(new_curve_object({1, 2}).transparent, 0);
}

} // namespace
} // namespace circuit
