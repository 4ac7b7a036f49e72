// The scenes whose closed-form answers the integrator must reach, with dt 0.0005, g 9.8 and m 1.

#include "lab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace mechanics::test {
namespace {

constexpr double pi = std::numbers::pi;
// This is a magnitude and y points up, so expected falls are written with an explicit minus.
constexpr double g = 9.8;

TEST(MustGive, ThrownBallFollowsItsParabola) {
    Lab lab;
    const int b = lab.ball(0, 0, 10, 10);
    lab.start();
    lab.run_until(2);
    // At t = 2 the closed form gives x = 10 * 2 = 20 and y = 10 * 2 - 4.9 * 4 = 0.4. A plain Euler
    // step would miss y by g * dt * t / 2 = 0.0049, far outside this bound.
    EXPECT_NEAR(lab.body(b).x, 20, 1e-8);
    EXPECT_NEAR(lab.body(b).y, 0.4, 1e-8);
    EXPECT_NEAR(lab.body(b).ax, 0, 1e-9);
    EXPECT_NEAR(lab.body(b).ay, -g, 1e-9);
}

TEST(MustGive, SpringOscillatorAfterTenSeconds) {
    Lab lab;
    // Gravity would pull the ball off the x axis, and the one-dimensional solution below would no
    // longer apply.
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const int b = lab.ball(3, 0);
    lab.add(lab.e.fields.hanging_springs, KindCode::hanging_spring,
            {.natural_length = 2, .stiffness = 10, .body_slot = 0});
    lab.start();
    lab.run_until(10);
    EXPECT_NEAR(lab.body(b).x, 2.978683, 1e-5);
    // Released at rest 1 m beyond the natural length, the ball follows x = 2 + cos(omega t), with
    // omega = sqrt(k / m) = 3.1623. At t = 10 the phase is 31.623 rad, about 0.207 past five full
    // turns, which gives 2.97868.
    const double omega = std::sqrt(10.0); // rad/s
    EXPECT_NEAR(lab.body(b).x, 2 + std::cos(omega * 10), 1e-5);
    // So close to the turning point a small phase error shows about fifteen times more strongly in
    // the velocity than in x.
    EXPECT_NEAR(lab.body(b).vx, -omega * std::sin(omega * 10), 1e-4);
}

/// Times between upward crossings of x = 0, interpolated within the sub-step.
double swing_period(Lab& lab, int ball, double seconds) {
    std::vector<double> crossings;
    double last_x = lab.body(ball).x;
    lab.run_while(
        [&] {
            const double x = lab.body(ball).x;
            // Strict on one side only, so landing exactly on 0 counts once. The crossing lies the
            // fraction x / (x - last_x) of a step back: from -0.001 to 0.003 that is 0.75 dt
            // before now.
            if (last_x < 0 && x >= 0) crossings.push_back(lab.t() - lab.e.settings.time_step * x / (x - last_x));
            last_x = x;
            return true;
        },
        seconds);
    // One crossing bounds no full period. The 0 returned then fails the caller's comparison
    // instead of dividing by zero.
    if (crossings.size() < 2) return 0;
    // n crossings enclose n - 1 periods, so averaging over the whole span spreads the error of the
    // two end points.
    return (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
}

TEST(MustGive, StringAndRodPendulumsSwingWithTheLargeAmplitudePeriod) {
    const double angle = 10 * pi / 180;
    for (const KindCode kind : {KindCode::hanging_string, KindCode::hanging_rod}) {
        Lab lab;
        const int b = lab.ball(std::sin(angle), -std::cos(angle));
        if (kind == KindCode::hanging_string) {
            lab.add(lab.e.fields.hanging_strings, kind, {.in_use = 1, .body_slot = 0});
        } else {
            lab.add(lab.e.fields.hanging_rods, kind, {.in_use = 1, .body_slot = 0});
        }
        lab.start();
        // The small-angle period 2 pi sqrt(1 / 9.8) is 2.00709 s. The factor 1 + angle^2 / 16 at
        // 10 degrees raises it to about 2.0109, so a result that ignored the amplitude would miss
        // by 0.004 and fail.
        EXPECT_NEAR(swing_period(lab, b, 10), 2.01092, 1e-4) << code_value(kind);
    }
}

TEST(MustGive, StringWindsOnANailRisesToTheStartHeightAndUnwinds) {
    Lab lab;
    const double angle = 40 * pi / 180;
    const int b = lab.ball(2 * std::sin(angle), -2 * std::cos(angle));
    lab.e.nails.push_back({1, 0, -1, "钉子1"});
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    lab.start();
    // A reference into the element itself, so both loops below see the live count. It is taken
    // after start() and nothing is added to hanging_strings while it is in use.
    const HangingStringWraps& wraps = lab.e.fields.hanging_strings[0].wraps;
    lab.run_while([&] { return wraps.wrap_count == 0; }, 3);
    // The loop also ends when its 3 s run out, so this tells a real winding from a timeout before
    // the second phase relies on it.
    ASSERT_EQ(wraps.wrap_count, 1);
    EXPECT_NEAR(lab.body(b).x, 0, 0.01); // wound as the string passed the nail
    double highest = -10;
    lab.run_while(
        [&] {
            // The height is recorded before the count is tested, so the sub-step that ends the
            // loop is included.
            highest = std::max(highest, lab.body(b).y);
            return wraps.wrap_count == 1;
        },
        6);
    // The string does no work when it winds, so the ball climbs back to its starting height, -2
    // cos 40° = -1.5321, though it now turns about the nail.
    EXPECT_NEAR(highest, -2 * std::cos(angle), 2e-3);
    EXPECT_NEAR(highest, -1.5321, 2e-3);
    EXPECT_EQ(wraps.wrap_count, 0);
    EXPECT_GT(lab.body(b).x, -0.01); // unwound on the way back across the nail
}

TEST(MustGive, AtwoodOverTwoPulleys) {
    Lab lab;
    const int heavy = lab.ball(-1, -3, 0, 0, 2); // the light one rises 1.63 m in the second
    const int light = lab.ball(1, -3, 0, 0, 1);
    lab.e.pulleys.push_back({1, -1, 0, 0, "滑轮1", ""});
    lab.e.pulleys.push_back({1, 1, 0, 0, "滑轮2", ""});
    ConnectingString string{.body_a = 0, .body_b = 1, .in_use = 1};
    // These are indices into e.pulleys in the order the string passes them from body_a to body_b.
    // Only the first pulley_count entries belong to the route.
    string.route.pulleys = {0, 1};
    string.route.pulley_count = 2;
    lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string, string);
    lab.start();
    lab.run_until(1);
    // The net pull (2 - 1) g moves 3 kg in all, so both accelerate at g / 3 = 3.2667 and, after
    // one second from rest, have that number as their speed.
    EXPECT_NEAR(lab.body(heavy).vy, -g / 3, 1e-6);
    EXPECT_NEAR(lab.body(light).vy, g / 3, 1e-6);
    EXPECT_NEAR(-lab.body(heavy).vy, 3.266667, 1e-6);
}

/// An incline of base 4 m at 30° on the given side, with a block on its slope near the top.
struct InclineScene {
    // The scene owns its lab and keeps body indices rather than pointers, because e.bodies is a
    // vector whose elements can move when it grows.
    Lab lab;
    int incline = 0;
    int slider = 0;

    InclineScene(int side, double slider_friction, double ground_friction, double incline_mass) {
        const double theta = 30.0;
        incline = lab.block(BodyKind::incline, 0, 0, 4, 4 * std::tan(theta * pi / 180), incline_mass);
        // This reference is used only until the slider is added below, since growing the vector
        // may invalidate it.
        Body& in = lab.body(incline);
        in.incline_side = side;
        in.left_angle = in.right_angle = theta;
        // Both coefficients are stored on the incline, including the one between the slope and the
        // block.
        in.slider_friction = slider_friction;
        in.ground_friction = ground_friction;
        // Near the top end of the slope: the right end of the base on side 0, the left on side 1.
        slider = lab.block(BodyKind::slider, side == 0 ? 0.8 : -0.8, 0, 0.2, 0.1, 1);
        Body& s = lab.body(slider);
        s.support_slot = incline;
        s.incline_side = side;
        s.left_angle = s.right_angle = theta;
    }

    double slider_speed() { return std::hypot(lab.body(slider).vx, lab.body(slider).vy); }
};

TEST(MustGive, BlockOnAHeldInclineSlidesOrStaysByItsFriction) {
    for (const int side : {0, 1}) {
        InclineScene sliding(side, 0.2, 10, 10);
        sliding.lab.start();
        sliding.lab.run_until(1);
        // The acceleration is g (sin 30° - 0.2 cos 30°) = 9.8 * 0.3268 = 3.2026, which is also the
        // speed after one second. The block covers 1.6 m of the slope in that time.
        EXPECT_NEAR(sliding.slider_speed(), g * (0.5 - 0.2 * std::cos(pi / 6)), 2e-3) << side;
        EXPECT_NEAR(sliding.slider_speed(), 3.2026, 2e-3) << side;
        EXPECT_EQ(sliding.lab.body(sliding.incline).vx, 0);
        EXPECT_LT(sliding.lab.body(sliding.slider).vy, 0);

        // tan 30° is 0.5774, so a coefficient of 0.58 is only just enough to hold the block; a
        // small error in the static limit would let it slide.
        InclineScene staying(side, 0.58, 10, 10);
        const double x0 = staying.lab.body(staying.slider).x0;
        staying.lab.start();
        // The height is read after start() and x0 before it, so y is compared with where the run
        // placed the block on the slope.
        const double placed_y = staying.lab.body(staying.slider).y;
        staying.lab.run_until(1);
        EXPECT_NEAR(staying.slider_speed(), 0, 1e-9) << side;
        EXPECT_NEAR(staying.lab.body(staying.slider).x, x0, 1e-9);
        EXPECT_NEAR(staying.lab.body(staying.slider).y, placed_y, 1e-9);
        EXPECT_EQ(staying.lab.body(staying.slider).support_state, SupportState::held);
    }
}

TEST(MustGive, FreeFrictionlessWedgeRecoilsAndKeepsTheMomentum) {
    for (const int side : {0, 1}) {
        InclineScene scene(side, 0, 0, 4);
        scene.lab.start();
        // Relative to the wedge the block slides 2.88 m in this second, 2.50 m of it horizontally.
        // A much longer run would carry it off the 4 m base and the formula would stop applying.
        scene.lab.run_until(1);
        const double s = std::sin(pi / 6), c = std::cos(pi / 6);
        // With M = 4 and m = 1 this is 4.2435 / 4.25 = 0.99848.
        const double recoil = 1 * g * s * c / (4 + 1 * s * s); // m g sinθ cosθ / (M + m sin²θ)
        const Body& wedge = scene.lab.body(scene.incline);
        const Body& block = scene.lab.body(scene.slider);
        EXPECT_NEAR(std::fabs(wedge.vx), 0.99848, 1e-3) << side;
        EXPECT_NEAR(std::fabs(wedge.vx), recoil, 1e-3) << side;
        // No horizontal force acts from outside, so the total momentum stays 0. This holds only
        // for velocities in the ground frame, not for the block's speed relative to the wedge.
        EXPECT_NEAR(4 * wedge.vx + 1 * block.vx, 0, 1e-9) << side;
        EXPECT_EQ(wedge.vx > 0, side == 0) << "the block runs down to the left on side 0 and pushes the wedge right";
    }
}

TEST(MustGive, ElasticHeadOnCollision) {
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.e.settings.kernel_switches[switch_collisions] = 1;
    const int a = lab.ball(0, 0, 3, 0, 1, 0.1);
    const int b = lab.ball(1, 0, 0, 0, 2, 0.1);
    lab.start();
    lab.run_until(1);
    // For masses 1 and 2 the elastic result is (1 - 2) / 3 * 3 = -1 and 2 * 1 / 3 * 3 = 2.
    // Momentum stays 3 and kinetic energy 4.5.
    EXPECT_NEAR(lab.body(a).vx, -1, 1e-9);
    EXPECT_NEAR(lab.body(b).vx, 2, 1e-9);
    EXPECT_EQ(lab.body(a).vy, 0);
    EXPECT_EQ(lab.body(b).vy, 0);
}

TEST(MustGive, ThreadedBallFromTheRimOfABowl) {
    Lab lab;
    const int b = lab.ball(-5, 0, 0, 0, 1, 0.1);
    lab.add(lab.e.fields.arc_tracks, KindCode::arc_track, {.start_angle = pi, .end_angle = 2 * pi, .radius = 5});
    lab.start();
    double fastest = 0;
    double lowest = 0;
    lab.run_while(
        [&] {
            fastest = std::max(fastest, std::hypot(lab.body(b).vx, lab.body(b).vy));
            lowest = std::min(lowest, lab.body(b).y);
            // Running a little past the bottom at x = 0 makes sure the fastest and lowest
            // sub-steps have both been recorded.
            return lab.body(b).x < 0.5;
        },
        3);
    // The 5 m drop turns wholly into speed: sqrt(2 * 9.8 * 5) = sqrt(98) = 9.8995.
    EXPECT_NEAR(fastest, std::sqrt(2 * g * 5), 0.01);
    EXPECT_NEAR(fastest, 9.8995, 0.01);
    EXPECT_NEAR(lowest, -5, 1e-3); // it stays on the arc
}

TEST(MustGive, ChargeCirclesInAMagneticField) {
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const int b = lab.ball(0, 0, 2, 0);
    lab.body(b).charge = 1;
    lab.add(lab.e.fields.b_fields, KindCode::b_field,
            {.left = -10, .bottom = -10, .right = 10, .top = 10, .region = 1, .strength = 1});
    lab.start();
    lab.run_until(10);
    // With charge, field and mass all 1 the ball turns at 1 rad/s on a radius of v / omega = 2. It
    // starts along +x and is bent downward, so the centre is (0, -2) and the circle stays inside
    // the 10 m field region.
    EXPECT_NEAR(lab.body(b).x, 2 * std::sin(10.0), 1e-5);
    EXPECT_NEAR(lab.body(b).y, 2 * std::cos(10.0) - 2, 1e-5);
}

} // namespace
} // namespace mechanics::test
