// Balls against nails and against each other.

#include "lab.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mechanics::test {
namespace {

TEST(BallCollision, RestitutionIsTheProductOfBothElasticities) {
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.e.settings.kernel_switches[switch_collisions] = 1;
    const int a = lab.ball(0, 0, 2, 0, 1, 0.1);
    const int b = lab.ball(1, 0, 0, 0, 1, 0.1);
    lab.body(a).inelasticity = 0.5; // e 0.5
    lab.body(b).inelasticity = 0.2; // e 0.8
    lab.start();
    // The gap of 1 − 0.2 = 0.8 m closes at 2 m/s, so the balls meet at 0.4 s, well within the run.
    lab.run_until(1);
    // Equal masses: the relative speed 2 comes out as 0.4 · 2, the momentum 2 stays.
    EXPECT_NEAR(lab.body(b).vx - lab.body(a).vx, 0.8, 1e-12);
    EXPECT_NEAR(lab.body(a).vx + lab.body(b).vx, 2, 1e-12);
}

TEST(BallCollision, BallsMeetingObliquelyKeepTheirTangentialSpeed) {
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.e.settings.kernel_switches[switch_collisions] = 1;
    const int a = lab.ball(0, 0, 1, 0, 1, 0.1);
    // The offset 0.1 over the contact distance 0.2 is sin 30°.
    const int b = lab.ball(0.6, 0.1, 0, 0, 1, 0.1); // met at 30° off the line of motion
    lab.start();
    lab.run_until(1);
    // The struck ball leaves along the line of centres at cos 30° = 0.87 m/s, and the other keeps
    // sin 30° = 0.5 m/s across it. Their squares, 0.75 and 0.25, add up to the 1 expected below.
    const Vec2 va = velocity(lab.body(a)), vb = velocity(lab.body(b));
    EXPECT_NEAR(va.x + vb.x, 1, 1e-12);
    EXPECT_NEAR(va.y + vb.y, 0, 1e-12);
    EXPECT_NEAR(dot(va, va) + dot(vb, vb), 1, 1e-12);
    EXPECT_NEAR(dot(va, vb), 0, 1e-12); // equal elastic balls part at right angles
}

TEST(BallCollision, ABallBouncesOffANailButPassesOneItLeaves) {
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const int b = lab.ball(0, 0, 1, 0, 1, 0.1);
    lab.e.nails.push_back({1, 0.5, 0, "钉子1"});
    lab.start();
    lab.run_until(1);
    // The ball turns at x = 0.4, where its rim meets the nail, and is back near −0.2 after the
    // remaining 0.6 s. A second bounce while leaving would turn the velocity again.
    EXPECT_NEAR(lab.body(b).vx, -1, 1e-12);
    EXPECT_LT(lab.body(b).x, 0);
}

TEST(BallCollision, ElasticBallsInABoxKeepTheirEnergyAndStayInside) {
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.e.settings.kernel_switches[switch_collisions] = 1;
    lab.e.settings.canvas.metres_per_pixel = 0.02;
    for (int k = 0; k < 49; ++k) {
        // A fixed angle step sends the balls in different directions at the same 3 m/s, and the
        // run is the same each time.
        const double angle = 2.399963 * k;
        const int row = k / 7;
        // Centres 1.2 m apart with a radius of 0.25 m leave each pair clear of contact at the
        // start.
        lab.ball(0.7 + 1.2 * (k % 7), 0.7 + 1.2 * row, 3 * std::cos(angle), 3 * std::sin(angle), 1, 0.25);
    }
    lab.track(0, 0, 10, 0);
    lab.track(10, 0, 10, 10);
    lab.track(10, 10, 0, 10);
    lab.track(0, 10, 0, 0);
    lab.start();
    lab.e.settings.steps_per_frame = 100;
    for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(lab.control.run_frame(lab.e), FrameOutcome::advanced);
    double energy = 0;
    int deepest_overlap_ppm = 0;
    for (int i = 0; i < 49; ++i) {
        const Body& b = lab.body(i);
        energy += dot(velocity(b), velocity(b)) / 2;
        EXPECT_GT(b.x, 0) << i;
        EXPECT_LT(b.x, 10) << i;
        EXPECT_GT(b.y, 0) << i;
        EXPECT_LT(b.y, 10) << i;
        for (int j = i + 1; j < 49; ++j) {
            // 0.5 is the sum of two radii, so a negative gap is an overlap. It is kept in
            // millionths of a metre: the limit of 3000 is 3 mm.
            const double gap = distance(position(b), position(lab.body(j))) - 0.5;
            deepest_overlap_ppm = std::max(deepest_overlap_ppm, static_cast<int>(-gap * 1e6));
        }
    }
    // Each ball has mass 1 and speed 3, thus 4.5 J.
    EXPECT_NEAR(energy, 49 * 4.5, 1e-6);  // 5 s of bounces, every one elastic
    EXPECT_LT(deepest_overlap_ppm, 3000); // at most a few steps' travel of overlap
}

} // namespace
} // namespace mechanics::test
