/*
 * Checks the moving apparatus, whose state advances in steps between solves. The tests set a
 * component's parameters, call a step function and compare the position, angle or speed it leaves
 * behind and the electromotive force that follows. Rod, generator and motor steps take a time
 * stamp by reference together with the current time in milliseconds; the magnet is driven by
 * pointer movement instead, with the last pointer height kept in a MagnetDrag.
 */
#include "circuit/model/apparatus/apparatus.h"

#include "circuit/model/defaults.h"
#include "circuit/model/solve/branches.h"

#include <gtest/gtest.h>

#include <numbers>

namespace circuit {
namespace {

constexpr double pi = std::numbers::pi;

// The force is distance moved * turns * strength * 0.005: 10 * 6 * 6 * 0.005 = 1.8. The distance
// is what the magnet really travels between its limits 120 and 195. It starts at 195, so pulling
// outwards moves nothing and gives 0, while a drag of 200 px covers just 75.
TEST(Magnet, StepSetsTheInducedForce) {
    struct Case {
        double turns, strength;
        int from_y, to_y;
        double height, emf;
    };
    const Case cases[] = {
        {6, 6, 100, 110, 185, 1.8},           // pushed in 10 px
        {-6, 6, 100, 110, 185, -1.8},         // the other winding
        {-6, -6, 100, 110, 185, 1.8},         // and the other magnet
        {6, 6, 110, 100, 195, 0},             // pulled further out than it goes
        {6, 6, 0, 200, 120, 75 * 36 * 0.005}, // stops at 120
        {6, 6, 50, 50, 195, 0},               // a horizontal move
    };
    for (const Case& c : cases) {
        Component coil = make_component(Kind::coil_and_magnet);
        coil.turns() = c.turns;
        coil.magnet_strength() = c.strength;
        MagnetDrag drag{0, c.from_y};
        step_magnet(coil, drag, c.to_y);
        EXPECT_EQ(coil.magnet_height(), c.height);
        EXPECT_DOUBLE_EQ(coil.emf, c.emf) << c.turns << ' ' << c.strength << ' ' << c.to_y;
        // The pointer height is stored even when the magnet has hit a limit, so the next step
        // measures from the pointer and not from where the magnet stopped.
        EXPECT_EQ(drag.last_y, c.to_y);
    }
}

// The result is a slot in components, or -1 for no hit; the resistor in front makes the right
// answer 1 instead of 0. With the coil at y 400 the zone spans 400 - 195 = 205 to 400 - 45 = 355,
// and both of these edges lie outside it.
TEST(Magnet, GrabZoneLiesAboveTheCoil) {
    Experiment e;
    e.components.push_back(make_component(Kind::resistor));
    e.components.push_back(make_component(Kind::coil_and_magnet));
    e.components.back().position = {300, 400}; // magnet from y 205 down to 355
    EXPECT_EQ(find_magnet_at(e, {290, 300}), 1);
    EXPECT_EQ(find_magnet_at(e, {290, 355}), -1); // y − 45: on the coil
    EXPECT_EQ(find_magnet_at(e, {308, 300}), -1);
    EXPECT_EQ(find_magnet_at(e, {269, 300}), 1);
    EXPECT_EQ(find_magnet_at(e, {290, 205}), -1);
}

// A call makes at most one step, however long the gap: 1100 ms at speed 1 still moves 1 px. Steps
// are capped at 20 px, and leaving one end restarts the rod near the other: 230 + 20 = 250 becomes
// 5, and 10 - 20 = -10 becomes 236.
TEST(Rod, StepsAtMostEveryTenthOfASecond) {
    struct Case {
        double speed, position, last_step, expected;
    };
    const Case cases[] = {
        {0, 135, 0, 135}, {1, 135, 0, 136},  {-1, 135, 0, 134},       {100, 135, 0, 155},
        {20, 230, 0, 5},  {-20, 10, 0, 236}, {0.01, 135, 0, 135.005}, {1, 135, 1001, 135}, // 99 ms since the last step
    };
    for (const Case& c : cases) {
        Component rod = make_component(Kind::rod_on_rails);
        rod.rod_speed() = c.speed;
        rod.rod_position() = c.position;
        double stamp = c.last_step;
        advance_rod(rod, stamp, 1100);
        EXPECT_DOUBLE_EQ(rod.rod_position(), c.expected) << "speed " << c.speed;
    }
}

TEST(Rod, ForceIsMinusBvL) {
    Component rod = make_component(Kind::rod_on_rails);
    rod.flux_density() = 0.1;
    rod.rod_speed() = 2;
    rod.rod_length() = 0.5;
    EXPECT_DOUBLE_EQ(rod_emf(rod), -0.1);
    Experiment e;
    e.components.push_back(rod);
    std::vector<Branch> branches;
    // The branch must carry the computed force, -(0.1 * 2 * 0.5) = -0.1, although the test does
    // not write the component's emf.
    build_branches(e, branches);
    EXPECT_DOUBLE_EQ(branches[0].emf, -0.1);
}

// With these defaults the AC force is -2.5 * cos(angle), and the DC force uses the absolute value
// of the cosine, so at pi they differ in sign. Reversing the rotation flips both. The tolerance is
// needed because cos(pi / 2) is not exactly 0 in doubles.
TEST(Generators, ForceFollowsTheRotor) {
    Component ac = make_component(Kind::ac_generator); // B 5, ω 5
    Component dc = make_component(Kind::dc_generator);
    const double angles[] = {0, pi / 2, pi};
    const double ac_emf[] = {-2.5, 0, 2.5};
    const double dc_emf[] = {-2.5, 0, -2.5};
    for (int i = 0; i < 3; ++i) {
        ac.rotor_angle() = dc.rotor_angle() = angles[i];
        EXPECT_NEAR(ac_generator_emf(ac), ac_emf[i], 1e-12);
        EXPECT_NEAR(dc_generator_emf(dc), dc_emf[i], 1e-12);
    }
    ac.rotation_rate() = dc.rotation_rate() = -5;
    ac.rotor_angle() = dc.rotor_angle() = 0;
    EXPECT_NEAR(ac_generator_emf(ac), 2.5, 1e-12);
    EXPECT_NEAR(dc_generator_emf(dc), 2.5, 1e-12);
    ac.field_strength() = 0;
    EXPECT_EQ(ac_generator_emf(ac), 0);
}

// The angle grows by 0.8 * rate * seconds, so 0.8 * 5 * 0.1 = 0.4. A forward overshoot restarts at
// 0 and drops the remainder, while turning back below 0 wraps to just under a full turn.
TEST(Generators, RotorTurnsWithTime) {
    Component generator = make_component(Kind::ac_generator);
    double stamp = 1000;
    advance_generator(generator, stamp, 1100);
    EXPECT_NEAR(generator.rotor_angle(), 0.4, 1e-12); // ω 5: 4 radian a second
    EXPECT_EQ(stamp, 1100);
    generator.rotation_rate() = 10;
    advance_generator(generator, stamp, 3100); // 16 more radians: past a turn, so 0
    EXPECT_EQ(generator.rotor_angle(), 0);
    generator.rotation_rate() = -5;
    advance_generator(generator, stamp, 3200); // backwards stays within a turn
    EXPECT_NEAR(generator.rotor_angle(), 2 * pi - 0.4, 1e-12);
    generator.rotation_rate() = 0;
    advance_generator(generator, stamp, 9000);
    EXPECT_NEAR(generator.rotor_angle(), 2 * pi - 0.4, 1e-12);
}

// The speed copies the current but is limited to 10, as the case with 25 shows. The second call
// comes 50 ms after the first, which updates the speed and leaves the angle alone.
TEST(Motor, SpeedIsItsCurrent) {
    struct Case {
        double current, speed, turned;
    };
    const Case cases[] = {{0, 0, 0}, {2, 2, 0.1}, {25, 10, 0.5}, {-2, -2, 2 * pi - 0.1}};
    for (const Case& c : cases) {
        Component motor = make_component(Kind::dc_motor);
        motor.current = c.current;
        double stamp = 0;
        advance_motor(motor, stamp, 500);
        EXPECT_EQ(motor.rotation_rate(), c.speed);
        EXPECT_NEAR(motor.rotor_angle(), c.turned, 1e-12);
        motor.current = 1;
        advance_motor(motor, stamp, 550); // too soon to turn, but the speed follows
        EXPECT_EQ(motor.rotation_rate(), 1);
        EXPECT_NEAR(motor.rotor_angle(), c.turned, 1e-12);
    }
}

} // namespace
} // namespace circuit
