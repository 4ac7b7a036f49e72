/*
 * Checks measurements, whose variables carry quantities computed from bodies and points instead of
 * stored properties. SetUp places one ball with round numbers, measure() adds a record and its
 * variable, a refresh computes the texts, and a write-back turns changed texts into motion of the
 * objects where the quantity allows it. Distances and accelerations can be read but not written.
 * The ball's own property variables exist beside the measured ones throughout, so both kinds take
 * part in each pass.
 */
#include "mechanics/script/variable_binding.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mechanics {
namespace {

using fixture::add_ball;
using fixture::add_variable;
using fixture::set_value;
using fixture::value_of;

class Measures : public testing::Test {
protected:
    void SetUp() override {
        // Position (3, 4) gives r = 5, and velocity (0.6, 0.8) gives speed 1 in the same
        // direction, about 53.13°.
        add_ball(e, "ball1", 3, 4, 0.6, 0.8);
        e.bodies[0].ax = 2;
        e.bodies[0].applied_fx = 1;
        e.bodies[0].applied_fy = 1;
    }
    /// A measurement of `kind` feeding variable `variable` about the named objects.
    Measurement& measure(MeasurementKind kind, const std::string& variable, std::vector<MeasuredObject> objects,
                         Quantity quantity = Quantity{0}) {
        Measurement m;
        m.kind = kind;
        m.quantity = quantity;
        m.variable_name = variable;
        for (std::size_t i = 0; i < objects.size(); ++i) m.objects[i] = objects[i];
        add_variable(e, variable, "0");
        e.measurements.push_back(m);
        return e.measurements.back();
    }
    void pass(bool running = false) {
        binding.refresh_variables(e);
        binding.write_back_variables(e, running);
    }

    Experiment e;
    VariableBinding binding;
};

MeasuredObject body(std::string name) { return {MeasuredType::body, std::move(name)}; }
MeasuredObject point(std::string name) { return {MeasuredType::aux_point, std::move(name)}; }

TEST_F(Measures, RefreshComputesEveryQuantityOfABody) {
    // The texts hold 15 significant digits with trailing zeros dropped, which is why the root of 2
    // and the angles end a digit early.
    const std::pair<Quantity, std::string> cases[] = {
        {Quantity::x, "3"},
        {Quantity::y, "4"},
        {Quantity::r, "5"},
        {Quantity::r_angle, "53.130102354156"},
        {Quantity::vx, "0.6"},
        {Quantity::vy, "0.8"},
        {Quantity::speed, "1"},
        {Quantity::v_angle, "53.130102354156"},
        {Quantity::ax, "2"},
        {Quantity::ay, "0"},
        {Quantity::acceleration, "2"},
        {Quantity::a_angle, "0"},
        {Quantity::fx, "1"},
        {Quantity::fy, "1"},
        {Quantity::force, "1.4142135623731"},
        {Quantity::f_angle, "45"},
    };
    int n = 0;
    for (const auto& [quantity, text] : cases)
        measure(MeasurementKind::quantity, "m" + std::to_string(n++), {body("ball1")}, quantity);
    binding.refresh_variables(e);
    // Starting again at 0 yields the same names m0, m1 and so on, in the same order as the cases.
    n = 0;
    for (const auto& [quantity, text] : cases) {
        const std::string name = "m" + std::to_string(n++);
        EXPECT_EQ(value_of(e, name), text) << static_cast<int>(quantity);
        const script::Variable& v = e.variables[e.variables.find_variable(name)];
        // The variable was added as a plain one; the refresh is what marks it as fed by a
        // measurement.
        EXPECT_EQ(v.type, 1);
        EXPECT_EQ(v.measure_kind, 0);
    }
    // The refresh also leaves a copy of the records it worked from in the experiment.
    EXPECT_EQ(e.measure_snapshot, e.measurements);
}

TEST_F(Measures, DistancesAndAnglesBetweenBodiesAndPoints) {
    AuxPoint p;
    p.kind = 1;
    p.name = "辅助点1";
    e.aux_points.push_back(p); // at the origin
    add_ball(e, "ball2", 13, 4);
    measure(MeasurementKind::distance, "d", {body("ball1"), point("辅助点1")});
    // At the origin, between directions 350° and 10°.
    e.bodies[0].x = std::cos(350 * M_PI / 180);
    e.bodies[0].y = std::sin(350 * M_PI / 180);
    e.bodies[1].x = std::cos(10 * M_PI / 180);
    e.bodies[1].y = std::sin(10 * M_PI / 180);
    measure(MeasurementKind::angle, "a", {body("ball1"), point("辅助点1"), body("ball2")});
    binding.refresh_variables(e);
    EXPECT_EQ(value_of(e, "d"), "1");
    EXPECT_NEAR(std::stod(value_of(e, "a")), 20, 1e-9);
    const script::Variable& d = e.variables[e.variables.find_variable("d")];
    EXPECT_EQ(d.type, 2);
    EXPECT_EQ(d.measure_kind, 3);
    EXPECT_EQ(e.variables[e.variables.find_variable("a")].measure_kind, 1);
    // A program's change of a distance never reaches the scene.
    set_value(e, "d", "9");
    binding.write_back_variables(e, false);
    EXPECT_NEAR(e.bodies[0].x, std::cos(350 * M_PI / 180), 1e-14); // only the 15-digit rounding
}

TEST_F(Measures, AChangeBelowTheShownPrecisionIsNotWrittenBack) {
    measure(MeasurementKind::hidden_quantity, "speed", {body("ball1")}, Quantity::speed);
    e.settings.output_precision = 3;
    binding.refresh_variables(e);
    // With an output precision of 3, 1.0001 shows as 1, the text already there. It therefore
    // counts as unchanged, and vx stays exactly 0.6 instead of being scaled slightly.
    set_value(e, "speed", "1.0001");
    binding.write_back_variables(e, true);
    EXPECT_EQ(e.bodies[0].vx, 0.6);
    binding.refresh_variables(e);
    // Doubling the speed from 1 to 2 scales both components: 0.6 to 1.2 and 0.8 to 1.6.
    set_value(e, "speed", "2");
    binding.write_back_variables(e, true);
    EXPECT_DOUBLE_EQ(e.bodies[0].vx, 1.2); // the direction kept
    EXPECT_DOUBLE_EQ(e.bodies[0].vy, 1.6);
    EXPECT_EQ(e.bodies[0].vx0, 0.6); // running: the initial state stays
}

TEST_F(Measures, WrittenQuantitiesMoveBodiesAndPointsButNeverAccelerations) {
    measure(MeasurementKind::quantity, "deg", {body("ball1")}, Quantity::r_angle);
    measure(MeasurementKind::quantity, "ax", {body("ball1")}, Quantity::ax);
    measure(MeasurementKind::quantity, "fy", {body("ball1")}, Quantity::fy);
    AuxPoint p;
    p.kind = 1;
    p.name = "P";
    e.aux_points.push_back(p);
    measure(MeasurementKind::hidden_quantity, "P.y", {point("P")}, Quantity::y);
    binding.refresh_variables(e);
    // Turning to 90° keeps r = 5, so the ball goes from (3, 4) to (0, 5). ball1.x and ball1.y
    // still hold 3 and 4 at this write-back, yet the changed measurement prevails.
    set_value(e, "deg", "90");
    set_value(e, "ax", "7");
    set_value(e, "fy", "-9.8");
    set_value(e, "P.y", "2.5");
    binding.write_back_variables(e, false);
    // The cosine of 90° is not exactly 0 in floating point, so x needs a tolerance.
    EXPECT_NEAR(e.bodies[0].x, 0, 1e-12);
    EXPECT_DOUBLE_EQ(e.bodies[0].y, 5);
    EXPECT_DOUBLE_EQ(e.bodies[0].y0, 5); // stopped at t = 0
    EXPECT_EQ(e.bodies[0].ax, 2);
    EXPECT_EQ(e.bodies[0].applied_fy, -9.8);
    EXPECT_EQ(e.aux_points[0].y, 2.5);
    EXPECT_EQ(value_of(e, "ax"), "7"); // until the next refresh
    binding.refresh_variables(e);
    EXPECT_EQ(value_of(e, "ax"), "2");
}

// With no object to measure, the refresh must not overwrite the text 8, and the write-back must
// not move some other body: ball1 stays at 3.
TEST_F(Measures, ARecordWhoseObjectIsGoneIsLeftAlone) {
    measure(MeasurementKind::quantity, "x", {body("nobody")}, Quantity::x);
    set_value(e, "x", "8");
    pass();
    EXPECT_EQ(value_of(e, "x"), "8");
    EXPECT_EQ(e.bodies[0].x, 3);
}

} // namespace
} // namespace mechanics
