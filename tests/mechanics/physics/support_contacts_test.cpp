// Sliders on planks and inclines.

#include "lab.h"
#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/slider_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace mechanics::test {
namespace {

constexpr double g = 9.8;
constexpr double pi = std::numbers::pi;

/// A 2 kg plank on frictionless ground with a 1 kg block on it, μ 0.3 between them, after `filler`
/// balls falling far away (so that the plank's slot can lie past the first twenty).
struct PlankScene {
    Lab lab;
    int plank = 0;
    int block = 0;

    explicit PlankScene(int filler = 0) {
        for (int k = 0; k < filler; ++k) lab.ball(-100 + k, 100);
        plank = lab.block(BodyKind::plank, 0, 0, 20, 0.1, 2);
        lab.body(plank).slider_friction = 0.3;
        block = lab.block(BodyKind::slider, 0, 0.1, 0.2, 0.1, 1);
        lab.body(block).support_slot = plank;
    }

    /// Switches collisions on and puts a disabled block on the plank 1 m to the right, fixed on it or
    /// loose, given −2 m/s, which it never moves with.
    int disabled_block(bool fixed_there) {
        lab.e.settings.kernel_switches[switch_collisions] = 1;
        const int wall = lab.block(BodyKind::slider, 1, 0.1, 0.2, 0.1, 1);
        lab.body(wall).support_slot = plank;
        lab.body(wall).fixed_on_support = fixed_there ? 1 : 0;
        lab.body(wall).enable = 0;
        lab.body(wall).vx0 = -2;
        return wall;
    }

    /// Accelerations over the second half of a second's run.
    std::pair<double, double> accelerations() {
        lab.start();
        lab.run_until(0.5);
        const double plank_v = lab.body(plank).vx, block_v = lab.body(block).vx;
        lab.run_until(1);
        return {(lab.body(plank).vx - plank_v) / 0.5, (lab.body(block).vx - block_v) / 0.5};
    }
};

/// A 30° wedge, 4 m along the floor, its slope facing up to the left (its outward normal is
/// (−sin 30°, cos 30°)), of `mass` on a floor of friction `floor_mu`, starting at `vx0`.
int wedge_on_floor(Lab& lab, double mass, double floor_mu = 0, double vx0 = 0) {
    const int wedge = lab.block(BodyKind::incline, 0, 0, 4, 4 * std::tan(30 * pi / 180), mass);
    Body& w = lab.body(wedge);
    w.left_angle = w.right_angle = 30;
    w.ground_friction = floor_mu;
    w.vx0 = vx0;
    return wedge;
}

/// The ball's kinetic and height energy with the wedge's kinetic energy, J.
double ball_and_wedge_energy(Lab& lab, int ball, int wedge) {
    const Body& b = lab.body(ball);
    const Body& w = lab.body(wedge);
    return 0.5 * b.mass * (b.vx * b.vx + b.vy * b.vy) + b.mass * g * b.y + 0.5 * w.mass * w.vx * w.vx;
}

/// How fast the ball moves away from the wedge's slope, relative to the wedge.
double speed_from_slope(Lab& lab, int ball, int wedge) {
    const Body& b = lab.body(ball);
    const Vec2 n = incline_geometry(lab.body(wedge)).outward;
    return (b.vx - lab.body(wedge).vx) * n.x + b.vy * n.y;
}

/// The centre of a ball of radius r touching the slope above abscissa x.
Vec2 touching(const InclineGeometry& slope, double x, double r) {
    return Vec2{x, slope.slope_y(x)} + slope.outward * r;
}

/// A 1 kg block 0.2 m long and 0.1 m high on the slope of `wedge`, above abscissa x.
int block_on_slope(Lab& lab, int wedge, double x, double mass = 1) {
    const int block = lab.block(BodyKind::slider, x, 0, 0.2, 0.1, mass);
    Body& b = lab.body(block);
    b.support_slot = wedge;
    b.left_angle = b.right_angle = 30;
    return block;
}

// Also with the plank in slot 25: the support lists serve every slot.
TEST(PlankContact, APulledPlankSlipsUnderItsBlock) {
    for (const int filler : {0, 25}) {
        PlankScene scene(filler);
        scene.lab.body(scene.plank).applied_fx = 12;
        const auto [plank_a, block_a] = scene.accelerations();
        EXPECT_NEAR(block_a, 0.3 * g, 1e-3) << filler;            // 2.94: kinetic friction drives the block
        EXPECT_NEAR(plank_a, (12 - 0.3 * g) / 2, 1e-3) << filler; // 4.53
        EXPECT_EQ(scene.lab.body(scene.block).support_state, SupportState::sliding);
        EXPECT_NEAR(scene.lab.body(scene.block).y, 0.1, 1e-12); // on the plank's top
        const ForceBreakdown& forces = scene.lab.e.force_breakdown[static_cast<std::size_t>(scene.block)];
        EXPECT_NEAR(forces.planks[static_cast<std::size_t>(scene.plank)].y, g, 1e-9) << filler;
    }
}

TEST(PlankContact, APushedBlockCarriesThePlankAlong) {
    for (const int filler : {0, 25}) {
        PlankScene scene(filler);
        scene.lab.body(scene.block).applied_fx = 4;
        const auto [plank_a, block_a] = scene.accelerations();
        EXPECT_NEAR(plank_a, 4.0 / 3, 1e-6) << filler;
        EXPECT_NEAR(block_a, 4.0 / 3, 1e-6) << filler;
        EXPECT_EQ(scene.lab.body(scene.block).support_state, SupportState::held);
        // The static friction shows the force the plank's acceleration needs: 4 − 1 · 4/3 backwards.
        const ForceBreakdown& forces = scene.lab.e.force_breakdown[static_cast<std::size_t>(scene.block)];
        EXPECT_EQ(forces.friction_state, FrictionState::resolved);
        EXPECT_NEAR(forces.friction.x, 4.0 / 3 - 4, 1e-6);
        EXPECT_FALSE(forces.link_1.present);
        EXPECT_NEAR(forces.planks[static_cast<std::size_t>(scene.plank)].y, g, 1e-9) << filler;
    }
}

TEST(PlankContact, AStrongPushMakesTheBlockSlideOverThePlank) {
    PlankScene scene;
    scene.lab.body(scene.block).applied_fx = 10;
    const auto [plank_a, block_a] = scene.accelerations();
    EXPECT_NEAR(block_a, 10 - 0.3 * g, 1e-3);
    EXPECT_NEAR(plank_a, 0.3 * g / 2, 1e-3);
    // From the first step on, in which the block at rest on the plank is found to slip: the plank
    // feels the kinetic friction only, and the pair's momentum grows by the push alone.
    PlankScene pushed;
    Lab& lab = pushed.lab;
    lab.body(pushed.block).applied_fx = 10;
    lab.start();
    double drift = 0;
    lab.run_while(
        [&] {
            drift =
                std::max(drift, std::fabs(2 * lab.body(pushed.plank).vx + lab.body(pushed.block).vx - 10 * lab.t()));
            return true;
        },
        0.2);
    EXPECT_LT(drift, 1e-9);
    EXPECT_NEAR(lab.body(pushed.plank).vx, 0.3 * g / 2 * 0.2, 1e-9);
}

TEST(PlankContact, ABlockAtRestOnARestingPlankIsHeldWithoutFriction) {
    PlankScene scene;
    scene.lab.start();
    scene.lab.run_until(0.1);
    const Body& block = scene.lab.body(scene.block);
    EXPECT_EQ(block.support_state, SupportState::held);
    EXPECT_EQ(block.vx, 0);
    EXPECT_NEAR(scene.lab.e.force_breakdown[static_cast<std::size_t>(scene.block)].friction.x, 0, 1e-12);
    EXPECT_NEAR(scene.lab.e.force_breakdown[static_cast<std::size_t>(scene.block)].planks[0].y, g, 1e-12);
}

TEST(PlankContact, BlocksMeetingOnAPlankExchangeOrShareTheirSpeed) {
    for (const double inelasticity : {0.0, 1.0}) {
        Lab lab;
        lab.e.settings.kernel_switches[switch_collisions] = 1;
        const int plank = lab.block(BodyKind::plank, 0, 0, 20, 0.1, 5);
        lab.body(plank).ground_friction = 100; // held by the ground
        const int left = lab.block(BodyKind::slider, -1, 0.1, 0.2, 0.1, 1);
        const int right = lab.block(BodyKind::slider, 1, 0.1, 0.2, 0.1, 1);
        for (const int s : {left, right}) {
            lab.body(s).support_slot = plank;
            lab.body(s).inelasticity = inelasticity;
        }
        lab.body(left).vx0 = 2;
        lab.start();
        lab.run_until(1.5);
        if (inelasticity == 0) {
            EXPECT_NEAR(lab.body(left).vx, 0, 1e-9);
            EXPECT_NEAR(lab.body(right).vx, 2, 1e-9);
        } else {
            EXPECT_NEAR(lab.body(left).vx, 1, 1e-9);
            EXPECT_NEAR(lab.body(right).vx, 1, 1e-9);
        }
    }
}

TEST(PlankContact, ACaughtBlockAndItsPlankGoOnAtTheSpeedThatKeepsTheirMomentum) {
    // 1 kg at 3 m/s onto the 2 kg plank: caught, the two go on at 3 / 3 = 1 m/s; with another 1 kg
    // fixed on the plank at 3 / 4; with a second 1 kg block beside the first at 6 / 4. A floor that
    // holds the plank (μ 0.5) takes the catch and the plank stays where it is; so does a plank that is
    // put back every step. A plank already moving at 1 m/s on a floor of μ 0.05 loses momentum only to
    // the floor, 0.05 · 3 kg · g every second, through the catch as before it. The share of the catch
    // is no acceleration: the plank's stored acceleration never exceeds what the friction gives it.
    struct Case {
        double fixed_mass, ground_friction, plank_v;
        int enable, blocks;
        double common;    // m/s once caught, or −1: decided by the floor
        double largest_a; // m/s², the plank's largest acceleration over one sub-step
    };
    const double mu = 0.3;
    for (const Case c : {Case{0, 0, 0, 1, 1, 1, mu * g / 2}, Case{1, 0, 0, 1, 1, 0.75, mu * g / 3},
                         Case{0, 0, 0, 1, 2, 1.5, 2 * mu * g / 2}, Case{0, 0.5, 0, 1, 1, 0, 0},
                         Case{0, 0, 0, 0, 1, 0, 0}, Case{0, 0.05, 1, 1, 1, -1, (mu - 0.05 * 3) * g / 2}}) {
        PlankScene scene;
        Lab& lab = scene.lab;
        std::vector<int> blocks{scene.block};
        lab.body(scene.block).vx0 = 3;
        if (c.blocks == 2) {
            blocks.push_back(lab.block(BodyKind::slider, 3, 0.1, 0.2, 0.1, 1));
            lab.body(blocks.back()).support_slot = scene.plank;
            lab.body(blocks.back()).vx0 = 3;
        }
        Body& plank = lab.body(scene.plank);
        plank.ground_friction = c.ground_friction;
        plank.vx0 = c.plank_v;
        plank.enable = c.enable;
        if (c.fixed_mass > 0) {
            const int rider = lab.block(BodyKind::slider, 5, 0.1, 0.2, 0.1, c.fixed_mass);
            lab.body(rider).support_slot = scene.plank;
            lab.body(rider).fixed_on_support = 1;
        }
        const auto momentum = [&] {
            double p = 0;
            for (const Body& b : lab.e.bodies) p += b.mass * b.vx;
            return p;
        };
        lab.start();
        const double start = momentum();
        // What the floor takes while the plank moves: its friction on the whole load.
        const auto expected = [&] { return start - c.ground_friction * (3 + c.fixed_mass) * g * lab.t(); };
        const std::string label = std::to_string(c.fixed_mass) + " " + std::to_string(c.ground_friction) + " " +
                                  std::to_string(c.enable) + " " + std::to_string(c.blocks);
        double drift = 0;
        double largest_a = 0;
        const auto caught = [&] {
            return std::ranges::all_of(blocks, [&](int k) { return lab.body(k).support_state == SupportState::held; });
        };
        lab.run_while(
            [&] {
                if (c.enable != 0 && c.ground_friction != 0.5)
                    drift = std::max(drift, std::fabs(momentum() - expected()));
                largest_a = std::max(largest_a, std::fabs(lab.body(scene.plank).step_ax));
                return !caught();
            },
            2);
        ASSERT_TRUE(caught()) << label;
        for (const int k : blocks) EXPECT_EQ(lab.body(k).vx, lab.body(scene.plank).vx) << label << " as caught";
        const double caught_at = lab.t();
        lab.run_while(
            [&] {
                if (c.enable != 0 && c.ground_friction != 0.5)
                    drift = std::max(drift, std::fabs(momentum() - expected()));
                largest_a = std::max(largest_a, std::fabs(lab.body(scene.plank).step_ax));
                return true;
            },
            caught_at + 0.2);
        EXPECT_LT(largest_a, c.largest_a + 1e-6) << label;
        for (const int k : blocks) {
            EXPECT_EQ(lab.body(k).support_state, SupportState::held) << label;
            EXPECT_EQ(lab.body(k).vx, lab.body(scene.plank).vx) << label;
        }
        if (c.common >= 0) {
            EXPECT_NEAR(lab.body(scene.plank).vx, c.common, 1e-9) << label;
        }
        if (c.enable != 0 && c.ground_friction != 0.5) {
            EXPECT_LT(drift, 1e-9) << label;
        } else {
            EXPECT_EQ(lab.body(scene.plank).x, 0) << label;
        }
    }
}

TEST(PlankContact, ABlockSlidingOnALightPlankIsCaughtEightStepsBeforeTheirSpeedsMeet) {
    // 5 kg sent at 2 m/s over a 0.5 kg plank on a smooth floor, μ 0.5: friction slows their relative
    // motion by μ m g (1/m + 1/M) = 53.9 m/s². The look-ahead catches the block once eight steps of
    // that would turn it, so as a step begins less than eight (nine, by the second force pass) steps'
    // change apart, and never more than seven steps' too early.
    Lab lab;
    const int plank = lab.block(BodyKind::plank, 0, 0, 20, 0.1, 0.5);
    lab.body(plank).slider_friction = 0.5;
    const int block = lab.block(BodyKind::slider, 0, 0.1, 0.2, 0.1, 5);
    lab.body(block).support_slot = plank;
    lab.body(block).vx0 = 2;
    lab.start();
    const double dt = lab.e.settings.time_step;
    const double closing = 0.5 * 5 * g * (1.0 / 5 + 1.0 / 0.5);
    double relative = 0;
    lab.run_while(
        [&] {
            if (lab.body(block).support_state == SupportState::held) return false;
            relative = lab.body(block).vx - lab.body(plank).vx;
            return true;
        },
        1);
    ASSERT_EQ(lab.body(block).support_state, SupportState::held);
    EXPECT_LT(relative, 9 * closing * dt + 1e-9);
    EXPECT_GT(relative, 7 * closing * dt - 1e-9);
}

TEST(PlankContact, ABlockPushedBackOverItsPlankKeepsTheMomentumThePushGives) {
    // The 1 kg block moves 1 mm/s ahead of the 2 kg plank when 100 N push it back: its motion relative
    // to the plank turns within the first step, where it feels no friction in one force pass. The
    // plank must feel the block's friction as the block felt it, so that the two gain exactly the
    // push's impulse; as it slides back, the plank is dragged back at μ m g / M.
    PlankScene scene;
    Lab& lab = scene.lab;
    lab.body(scene.block).vx0 = 0.001;
    lab.body(scene.block).applied_fx = -100;
    lab.start();
    lab.run_until(0.05);
    const double plank_v = lab.body(scene.plank).vx;
    lab.run_until(0.1);
    EXPECT_EQ(lab.body(scene.block).support_state, SupportState::sliding);
    EXPECT_NEAR(2 * lab.body(scene.plank).vx + lab.body(scene.block).vx, 0.001 - 100 * lab.t(), 1e-9);
    EXPECT_NEAR((lab.body(scene.plank).vx - plank_v) / 0.05, -0.3 * g / 2, 1e-9);
}

TEST(PlankContact, APlankOrInclineOnASmoothFloorTurnsUnderAForceWithoutStopping) {
    // 2 kg at 1.2 mm/s under −10 N: the force turns it within the first step. Without friction on the
    // floor nothing stops it there; it is at 0.0012 − 5 t m/s.
    for (const BodyKind kind : {BodyKind::plank, BodyKind::incline}) {
        Lab lab;
        const int support = lab.block(kind, 0, 0, 4, kind == BodyKind::plank ? 0.1 : 2, 2);
        lab.body(support).left_angle = lab.body(support).right_angle = 30;
        lab.body(support).vx0 = 0.0012;
        lab.body(support).applied_fx = -10;
        lab.start();
        lab.run_until(0.1);
        EXPECT_NEAR(lab.body(support).vx, 0.0012 - 5 * lab.t(), 1e-12) << static_cast<int>(kind);
    }
}

TEST(PlankContact, APlankOrInclineStoppedByTheFloorStandsWhereItsSlideEnds) {
    // 2 kg at 1 m/s on a floor of μ 0.5 slows at 4.9 m/s² and stops after 1 / 9.8 m, within a step:
    // it moves until the moment it stops, the plank as the incline. The stop may come a step early,
    // as the second force pass finds it from the predictor's velocity: μ g dt² short at most.
    std::vector<double> ends;
    for (const BodyKind kind : {BodyKind::plank, BodyKind::incline}) {
        Lab lab;
        const int support = lab.block(kind, 0, 0, 4, kind == BodyKind::plank ? 0.1 : 2, 2);
        lab.body(support).left_angle = lab.body(support).right_angle = 30;
        lab.body(support).ground_friction = 0.5;
        lab.body(support).vx0 = 1;
        lab.start();
        lab.run_until(0.3);
        EXPECT_EQ(lab.body(support).vx, 0) << static_cast<int>(kind);
        EXPECT_NEAR(lab.body(support).x, 1 / (2 * 0.5 * g), 0.5 * g * 0.0005 * 0.0005) << static_cast<int>(kind);
        ends.push_back(lab.body(support).x);
    }
    EXPECT_EQ(ends[0], ends[1]);
}

TEST(PlankContact, ABlockFixedOnADisabledPlankIsAWall) {
    // A disabled 2 kg plank with a block fixed on it (itself disabled and given −2 m/s, which it never
    // moves with), a block resting held on it and a fully elastic block sliding into the fixed one: the
    // plank stands at its place, so the sliding block comes back as off a wall with the speed it hit
    // with, from where it touched, and the resting one stays held where it was.
    PlankScene scene;
    Lab& lab = scene.lab;
    lab.body(scene.plank).enable = 0;
    lab.body(scene.block).vx0 = 3;
    const int fixed_block = scene.disabled_block(true);
    const int resting = lab.block(BodyKind::slider, -3, 0.1, 0.2, 0.1, 1);
    lab.body(resting).support_slot = scene.plank;
    lab.start();
    double hit = 0;
    int slipped = 0;
    lab.run_while(
        [&] {
            slipped += lab.t() > 0 && lab.body(resting).support_state != SupportState::held ? 1 : 0;
            if (lab.body(scene.block).vx < 0) return false;
            hit = lab.body(scene.block).vx;
            return true;
        },
        1);
    EXPECT_GT(hit, 1);
    const Body& back = lab.body(scene.block);
    EXPECT_NEAR(back.vx, -hit, 0.3 * g * 0.0005 * 2);
    const double gap = lab.body(fixed_block).x - back.x - (back.length + lab.body(fixed_block).length) / 2;
    EXPECT_NEAR(gap, -back.vx * 0.0005, 1e-9);
    EXPECT_EQ(slipped, 0);
    EXPECT_EQ(lab.body(resting).x, -3);
    EXPECT_EQ(lab.body(scene.plank).x, 0);
    EXPECT_EQ(lab.body(fixed_block).x, 1);
}

TEST(PlankContact, ADisabledBlockOnAFreePlankIsAWallAtRest) {
    // A fully elastic block slides at 3 m/s along a smooth free 2 kg plank into a disabled one, loose or
    // fixed on the plank and given −2 m/s, which it never moves with: it stands where it was put, so the
    // block comes back at 3 m/s as off a wall, and the plank, which the wall does not touch, stays put.
    for (const bool fixed_there : {false, true}) {
        PlankScene scene;
        Lab& lab = scene.lab;
        lab.body(scene.plank).slider_friction = 0;
        lab.body(scene.block).vx0 = 3;
        scene.disabled_block(fixed_there);
        lab.start();
        double plank_fastest = 0;
        lab.run_while(
            [&] {
                plank_fastest = std::max(plank_fastest, std::fabs(lab.body(scene.plank).vx));
                return lab.body(scene.block).vx > 0;
            },
            1);
        const std::string what = fixed_there ? "fixed on the plank" : "loose";
        EXPECT_EQ(lab.body(scene.block).vx, -3) << what;
        EXPECT_EQ(plank_fastest, 0) << what;
    }
}

TEST(PlankContact, ABlockThrownUpLeavesThePlankAndLandsAgain) {
    PlankScene scene;
    Lab& lab = scene.lab;
    lab.body(scene.plank).ground_friction = 1;
    lab.body(scene.block).vy0 = 1;
    lab.start();
    lab.run_until(0.0005);
    EXPECT_EQ(lab.body(scene.block).support_state, SupportState::off);
    lab.run_until(0.1);
    EXPECT_EQ(lab.body(scene.block).support_state, SupportState::off);
    EXPECT_NEAR(lab.body(scene.block).y, 0.1 + 0.1 - g * 0.01 / 2, 1e-9); // in free flight
    lab.run_until(0.3);
    EXPECT_NE(lab.body(scene.block).support_state, SupportState::off);
    EXPECT_EQ(lab.body(scene.block).y, 0.1); // on the plank's top again
    EXPECT_EQ(lab.body(scene.block).vy, 0);
}

TEST(PlankContact, ABlockThrownOverAnotherFliesOverItWithoutStrikingIt) {
    // Thrown at (2.5, 3) m/s from 1 m to the left of a block at rest on a plank the floor holds, it is
    // 0.3 m and more above that block while they overlap along the plank, and lands 1.5 m on.
    PlankScene scene;
    Lab& lab = scene.lab;
    lab.e.settings.kernel_switches[switch_collisions] = 1;
    lab.body(scene.plank).ground_friction = 1;
    lab.body(scene.block).vx0 = 2.5;
    lab.body(scene.block).vy0 = 3;
    const int resting = lab.block(BodyKind::slider, 1, 0.1, 0.2, 0.1, 1);
    lab.body(resting).support_slot = scene.plank;
    lab.start();
    lab.run_until(1);
    EXPECT_EQ(lab.body(resting).vx, 0);
    EXPECT_EQ(lab.body(resting).x, 1);
    EXPECT_NE(lab.body(scene.block).support_state, SupportState::off); // it has landed beyond
    EXPECT_GT(lab.body(scene.block).x, 1.5);
}

TEST(PlankContact, ABlockFixedOnItsPlankKeepsItsOffset) {
    PlankScene scene;
    Body& block = scene.lab.body(scene.block);
    block.fixed_on_support = 1;
    block.x0 = 0.7;
    scene.lab.body(scene.plank).applied_fx = 6;
    scene.lab.start();
    scene.lab.run_until(1);
    EXPECT_NEAR(scene.lab.body(scene.block).x - scene.lab.body(scene.plank).x, 0.7, 1e-12);
    EXPECT_NEAR(scene.lab.body(scene.plank).vx, 6.0 / 3, 1e-6); // one body of 3 kg
}

TEST(PlankContact, APlankIsDrawnWhereItStandsAfterItIsMovedAgain) {
    // A plank is moved again after its own step: by a slip recomputed, by a catch. Its screen position, where its trail
    // is drawn to, must follow. A fine canvas (0.1 µm a pixel) makes every such move show.
    for (const bool caught : {true, false}) {
        PlankScene plank_scene;
        Lab& lab = plank_scene.lab;
        if (caught) {
            lab.body(plank_scene.block).vx0 = 3;
        } else {
            lab.body(plank_scene.plank).applied_fx = 12; // the block slips at once
        }
        lab.e.settings.canvas.metres_per_pixel = 1e-7;
        lab.start();
        // The steps as a frame of many sub-steps takes them, each drawing a trail to where it left
        // every body: 1 s or 0.1 s of 0.5 ms steps.
        const int stale = stale_screen_positions(lab, caught ? 2000 : 200);
        EXPECT_EQ(stale, 0) << caught;
    }
}

TEST(InclineContact, BlocksSlowedOnAFreeInclineAreCaughtAtTheSpeedThatKeepsTheMomentum) {
    // 1 kg sliding down a free 2 kg 30° incline on a smooth floor at 1 m/s, with μ above tan 30°: the
    // friction slows it, and the two go on together at the horizontal momentum over 3 kg; with a
    // second such block beside it, the three at twice the momentum over 4 kg. The slope follows the
    // incline's own motion, so each block must feel its friction in every step.
    for (const int count : {1, 2}) {
        for (const double mu : {0.7, 1.0}) {
            Lab lab;
            const double theta = 30 * pi / 180;
            const int incline = wedge_on_floor(lab, 2);
            lab.body(incline).slider_friction = mu;
            std::vector<int> blocks;
            for (int k = 0; k < count; ++k) {
                blocks.push_back(block_on_slope(lab, incline, 0.3 * k));
                Body& b = lab.body(blocks.back());
                b.vx0 = -std::cos(theta);
                b.vy0 = -std::sin(theta);
            }
            const double momentum = -count * std::cos(theta);
            const double mass = 2 + count;
            lab.start();
            bool always_on = true;
            const auto all_held = [&] {
                return std::ranges::all_of(blocks,
                                           [&](int k) { return lab.body(k).support_state == SupportState::held; });
            };
            lab.run_while(
                [&] {
                    for (const int k : blocks) always_on = always_on && lab.body(k).support_state != SupportState::off;
                    return !all_held();
                },
                1);
            EXPECT_TRUE(always_on) << count << " " << mu;
            ASSERT_TRUE(all_held()) << count << " " << mu;
            lab.run_until(lab.t() + 0.5);
            double p = 2 * lab.body(incline).vx;
            for (const int k : blocks) p += lab.body(k).vx;
            EXPECT_NEAR(p, momentum, 1e-9) << count << " " << mu;
            EXPECT_NEAR(lab.body(incline).vx, momentum / mass, 1e-9) << count << " " << mu;
            for (const int k : blocks) {
                EXPECT_NEAR(lab.body(k).vx, momentum / mass, 1e-9) << count << " " << mu;
                EXPECT_NEAR(lab.body(k).vy, 0, 1e-12) << count << " " << mu;
            }
        }
    }
}

TEST(InclineContact, ABlockSentUpASteepSlopeTurnsAndSlidesDown) {
    // 1 kg sent up the 30° slope of a 2 kg free wedge, μ 0.3 below tan 30°: its weight turns it, which
    // friction never could, so it is never caught, and it slides down at g (sin θ − μ cos θ) relative
    // to the wedge's slope, the two keeping their momentum along the smooth floor.
    Lab lab;
    const double theta = 30 * pi / 180;
    const int incline = wedge_on_floor(lab, 2);
    lab.body(incline).slider_friction = 0.3;
    const int block = block_on_slope(lab, incline, -0.5);
    lab.body(block).vx0 = std::cos(theta);
    lab.body(block).vy0 = std::sin(theta);
    lab.start();
    const double momentum = lab.body(block).vx;
    bool ever_held = false;
    lab.run_while(
        [&] {
            ever_held = ever_held || lab.body(block).support_state == SupportState::held;
            return true;
        },
        0.6);
    EXPECT_FALSE(ever_held);
    EXPECT_EQ(lab.body(block).support_state, SupportState::sliding);
    EXPECT_LT(lab.body(block).vy, -0.1);
    EXPECT_NEAR(lab.body(block).vx + 2 * lab.body(incline).vx, momentum, 1e-9);
}

TEST(InclineContact, TwoBlocksOnAFreeFrictionlessWedgePushItAsOneOfTheirSummedMass) {
    // Both slide down the same slope alike, so the wedge recoils as from one 2 kg block:
    // m g sinθ cosθ / (M + m sin²θ) with m = 2, M = 4, and the three keep their momentum.
    for (const int side : {0, 1}) {
        Lab lab;
        const double theta = 30 * pi / 180;
        const int wedge = lab.block(BodyKind::incline, 0, 0, 4, 4 * std::tan(theta), 4);
        lab.body(wedge).incline_side = side;
        lab.body(wedge).left_angle = lab.body(wedge).right_angle = 30;
        std::vector<int> blocks;
        for (const double x : {0.8, 0.4}) {
            blocks.push_back(lab.block(BodyKind::slider, side == 0 ? x : -x, 0, 0.2, 0.1, 1));
            Body& b = lab.body(blocks.back());
            b.support_slot = wedge;
            b.incline_side = side;
            b.left_angle = b.right_angle = 30;
        }
        lab.start();
        lab.run_until(0.5);
        const double s = std::sin(theta), c = std::cos(theta);
        EXPECT_NEAR(std::fabs(lab.body(wedge).vx), 2 * g * s * c / (4 + 2 * s * s) * 0.5, 1e-3) << side;
        double p = 4 * lab.body(wedge).vx;
        for (const int k : blocks) {
            EXPECT_EQ(lab.body(k).support_state, SupportState::sliding) << side;
            p += lab.body(k).vx;
        }
        EXPECT_NEAR(p, 0, 1e-9) << side;
    }
}

TEST(InclineContact, HeavyBlocksOnALightFreeWedgeStayOnItsSlope) {
    // Two 1 kg blocks on a smooth 30° wedge of 0.1 kg or 0.01 kg, on a smooth floor. Each block's push
    // changes the velocity the other is held to; if those were not settled together, a block would be
    // left moving off the slope and be let go the next step, again and again.
    const double theta = 30 * pi / 180;
    for (const double wedge_mass : {0.1, 0.01}) {
        Lab lab;
        const int wedge = wedge_on_floor(lab, wedge_mass);
        std::vector<int> blocks;
        for (const double x : {0.8, 0.4}) blocks.push_back(block_on_slope(lab, wedge, x));
        lab.start();
        const Vec2 outward{-std::sin(theta), std::cos(theta)};
        bool always_on = true;
        double across = 0;
        lab.run_while(
            [&] {
                for (const int k : blocks) {
                    const Body& b = lab.body(k);
                    always_on = always_on && b.support_state != SupportState::off;
                    const double off = std::fabs((b.vx - lab.body(wedge).vx) * outward.x + b.vy * outward.y);
                    across = std::max(across, off);
                }
                return true;
            },
            0.2);
        EXPECT_TRUE(always_on) << wedge_mass;
        EXPECT_LT(across, 1e-12) << wedge_mass;
        double p = wedge_mass * lab.body(wedge).vx;
        for (const int k : blocks) p += lab.body(k).vx;
        EXPECT_NEAR(p, 0, 1e-9) << wedge_mass;
    }
}

TEST(InclineContact, ABlockThrownOffAFreeWedgeLandsOnItsSlopeAndStaysThere) {
    // A 1 kg block thrown straight up off the smooth 30° slope of a free wedge on a smooth floor falls
    // back onto it and slides down. The slope's push that stops its fall is an impulse: the wedge must
    // not read it as an acceleration of the next step, which would take the slope away under the block
    // (and, on a wedge lighter than m sin²θ, every other step). From the landing on, the wedge moves
    // off at m g sinθ cosθ / (M + m sin²θ), the slope presses with M m g cosθ / (M + m sin²θ), and the
    // two keep their momentum along the floor.
    const double theta = 30 * pi / 180;
    const double s = std::sin(theta), c = std::cos(theta);
    for (const double wedge_mass : {4.0, 0.1}) {
        Lab lab;
        const int wedge = wedge_on_floor(lab, wedge_mass);
        const int block = block_on_slope(lab, wedge, 0.5);
        Body& b = lab.body(block);
        b.vy0 = 1;
        lab.start();
        lab.run_while([&] { return lab.t() < 0.01 || lab.body(block).support_state == SupportState::off; }, 1);
        ASSERT_NE(lab.body(block).support_state, SupportState::off) << wedge_mass;
        // It lands within the contact band, 5 % of its height above the slope: 5 ms early at 1 m/s.
        EXPECT_GT(lab.t(), 2 / g - 0.0051 - 0.0005) << wedge_mass;
        EXPECT_LT(lab.t(), 2 / g + 0.0005) << wedge_mass;
        const double recoil = 1 * g * s * c / (wedge_mass + s * s);
        const double press = wedge_mass * 1 * g * c / (wedge_mass + s * s);
        // The push shown for the landing step is found, as every step's, with the wedge's acceleration
        // of the step before: from the next step on it is the sliding block's.
        int off = 0;
        double worst_recoil = std::fabs(lab.body(wedge).step_ax - recoil), worst_press = 0, worst_momentum = 0;
        lab.run_until(lab.t() + 0.0005);
        lab.run_while(
            [&] {
                off += lab.body(block).support_state == SupportState::off ? 1 : 0;
                worst_recoil = std::max(worst_recoil, std::fabs(lab.body(wedge).step_ax - recoil));
                const Vec2 n =
                    lab.e.force_breakdown[static_cast<std::size_t>(block)].inclines[static_cast<std::size_t>(wedge)];
                worst_press = std::max(worst_press, std::fabs(std::hypot(n.x, n.y) - press));
                const double p = wedge_mass * lab.body(wedge).vx + lab.body(block).vx;
                worst_momentum = std::max(worst_momentum, std::fabs(p));
                return true;
            },
            lab.t() + 0.05);
        EXPECT_EQ(off, 0) << wedge_mass;
        EXPECT_LT(worst_recoil, 1e-6 * recoil) << wedge_mass;
        EXPECT_LT(worst_press, 1e-6 * press) << wedge_mass;
        EXPECT_LT(worst_momentum, 1e-9) << wedge_mass;
    }
}

TEST(InclineContact, ABlockCaughtOnAFreeInclineLeavesTheOtherSlidingOnItsSlope) {
    // On a free 2 kg 30° incline with μ 0.6, block A thrown up the slope stops within a tenth of a
    // second while block B, sent down it, slides on for seconds. A hands the incline its share of
    // momentum as it is caught; B must stay on the slope as the incline moves under it. From then on A
    // is held, and B slides on a 3 kg incline: the slope presses with N = g c / (1 + s (s − μ c) / M),
    // the incline accelerates at N (s − μ c) / M, and B's speed up the slope relative to it changes at
    // μ N − c A − g s. The three keep their momentum along the floor.
    const double theta = 30 * pi / 180;
    const double s = std::sin(theta), c = std::cos(theta), mu = 0.6;
    Lab lab;
    const int incline = wedge_on_floor(lab, 2);
    lab.body(incline).slider_friction = mu;
    std::vector<int> blocks;
    for (const auto& [x, speed] : {std::pair{0.5, 1.0}, std::pair{-0.5, -2.0}}) {
        blocks.push_back(block_on_slope(lab, incline, x));
        Body& b = lab.body(blocks.back());
        b.vx0 = speed * c;
        b.vy0 = speed * s;
    }
    const auto up_the_slope = [&](int k) {
        const Body& b = lab.body(k);
        return (b.vx - lab.body(incline).vx) * c + b.vy * s;
    };
    lab.start();
    // A stops in one step and is caught the same step or the next: against the incline's acceleration
    // of the step before, which A's sliding friction still drove, friction may not hold it yet.
    int off = 0, slipped = 0;
    double stopped_at = -1, held_at = -1;
    double last_b = up_the_slope(blocks[1]), b_rate = 0; // B's, 5 ms after A stopped
    lab.run_while(
        [&] {
            for (const int k : blocks) off += lab.body(k).support_state == SupportState::off ? 1 : 0;
            const bool held = lab.body(blocks[0]).support_state == SupportState::held;
            if (stopped_at < 0 && std::fabs(up_the_slope(blocks[0])) < 1e-12) stopped_at = lab.t();
            if (held_at < 0 && held) held_at = lab.t();
            if (held_at >= 0 && !held) ++slipped;
            const double b_now = up_the_slope(blocks[1]);
            if (stopped_at >= 0 && std::fabs(lab.t() - stopped_at - 0.005) < 1e-9) b_rate = (b_now - last_b) / 0.0005;
            last_b = b_now;
            return lab.t() < 0.2;
        },
        1);
    EXPECT_EQ(off, 0);
    ASSERT_GT(stopped_at, 0.08);
    EXPECT_LT(held_at - stopped_at, 0.0005 + 1e-9);
    EXPECT_EQ(slipped, 0);
    EXPECT_EQ(lab.body(blocks[1]).support_state, SupportState::sliding);
    const double M = 3;
    const double N = g * c / (1 + s * (s - mu * c) / M);
    const double A = N * (s - mu * c) / M;
    EXPECT_NEAR(b_rate, mu * N - c * A - g * s, 1e-6);
    const double p = 2 * lab.body(incline).vx + lab.body(blocks[0]).vx + lab.body(blocks[1]).vx;
    EXPECT_NEAR(p, -c, 1e-9);
}

TEST(InclineContact, ABlockOnAPushedInclineSlipsOnceFrictionCannotCarryIt) {
    // A 1 kg block at rest on the 30° slope (μ 0.7) of a free 2 kg incline on a smooth floor; a force
    // pushes the incline away under it. Friction can carry the block along up to an acceleration of
    // g (μ cos θ − sin θ) / (cos θ + μ sin θ) = 0.855 m/s², a push of 2.57 N on the 3 kg: below it the
    // block rides along held, above it it slips down the slope. Either way the momentum along the
    // floor is the push's impulse.
    const double theta = 30 * pi / 180;
    const double s = std::sin(theta), c = std::cos(theta), mu = 0.7;
    const double carried = g * (mu * c - s) / (c + mu * s) * 3;
    for (const double push : {2.0, 3.0, 5.0, 7.0}) {
        Lab lab;
        const int incline = wedge_on_floor(lab, 2);
        lab.body(incline).slider_friction = mu;
        lab.body(incline).applied_fx = push; // side 0: the slope faces up to the left
        const int block = block_on_slope(lab, incline, 0.5);
        lab.start();
        lab.run_until(0.3);
        const Body& b = lab.body(block);
        const double down_the_slope = -((b.vx - lab.body(incline).vx) * c + b.vy * s);
        if (push < carried) {
            EXPECT_EQ(b.support_state, SupportState::held) << push;
            EXPECT_NEAR(down_the_slope, 0, 1e-12) << push;
        } else {
            EXPECT_EQ(b.support_state, SupportState::sliding) << push;
            EXPECT_GT(down_the_slope, 0.01) << push;
        }
        EXPECT_NEAR(2 * lab.body(incline).vx + b.vx, push * lab.t(), 1e-9) << push;
    }
}

TEST(InclineContact, ABlockLeavesAnInclinePulledAwayFasterThanItCanFall) {
    // A 1 kg block at rest on a frictionless 30° slope of a free 4 kg incline that a force pulls away
    // from it. With 20 N the slope recedes slower than the block falls after it (a sin θ < g cos θ)
    // and it stays on; with 400 N it is left behind in the first step: the slope's normal force is
    // found with the acceleration the pull gives the incline, so it gives the block no push, and the
    // block falls freely from rest.
    for (const double pull : {20.0, 400.0}) {
        Lab lab;
        const int incline = wedge_on_floor(lab, 4);
        lab.body(incline).applied_fx = pull; // side 0: the slope faces up to the left
        const int block = block_on_slope(lab, incline, 0);
        lab.start();
        bool ever_off = false;
        lab.run_while(
            [&] {
                ever_off = ever_off || lab.body(block).support_state == SupportState::off;
                return lab.t() < 0.0005 || lab.body(block).support_state != SupportState::off || pull < 100;
            },
            0.3);
        if (pull < 100) {
            EXPECT_FALSE(ever_off);
            continue;
        }
        EXPECT_NEAR(lab.t(), 0.0005, 1e-12) << "off in the first step";
        const double dt = 0.0005;
        const Body& b = lab.body(block);
        EXPECT_NEAR(b.vx, 0, 1e-12);
        EXPECT_NEAR(b.vy, -g * dt, 1e-12);
        const double vx = b.vx;
        lab.run_until(0.2);
        EXPECT_EQ(lab.body(block).support_state, SupportState::off);
        EXPECT_NEAR(lab.body(block).vx, vx, 1e-12);
    }
}

/// A 1 kg block on a held 30° incline (side 0, slope rising to the right), tied over one pulley to a
/// 1 kg ball hanging below it. The pulley is 1 m up the slope from the block, lifted `lift` metres
/// off the slope's line.
struct PulleyOnInclineScene {
    Lab lab;
    int incline = 0;
    int block = 0;
    int ball = 0;
    double theta = 30 * pi / 180;

    PulleyOnInclineScene(double mu, double lift) {
        incline = lab.block(BodyKind::incline, 0, 0, 4, 4 * std::tan(theta), 10);
        Body& in = lab.body(incline);
        in.left_angle = in.right_angle = 30;
        in.slider_friction = mu;
        in.ground_friction = 10;
        block = block_on_slope(lab, incline, 0.3);
        // Placed on the slope now, so that the pulley can be set against where it will stand.
        place_slider_on_support(lab.e, block, -1, SlopeClamp::within_margin);
        const Body& b = lab.body(block);
        const double c = std::cos(theta), s = std::sin(theta);
        const double px = b.x0 + c - s * lift, py = b.y0 + s + c * lift;
        lab.e.pulleys.push_back({1, px, py, 0, "滑轮1", ""});
        ball = lab.ball(px, py - 1, 0, 0, 1, 0.05);
        ConnectingString string{.body_a = static_cast<double>(block), .body_b = static_cast<double>(ball), .in_use = 1};
        string.route.pulleys = {0};
        string.route.pulley_count = 1;
        lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string, string);
    }

    double path() {
        const Pulley& p = lab.e.pulleys[0];
        const Body& a = lab.body(block);
        const Body& b = lab.body(ball);
        return std::hypot(p.x - a.x, p.y - a.y) + std::hypot(p.x - b.x, p.y - b.y);
    }
};

TEST(InclineContact, ABlockPulledUpItsSlopeOverAPulleyStaysOnItAndTakesTheStringsPull) {
    // Along the slope: a = (m2 g − m1 g (sin θ + μ cos θ)) / (m1 + m2). With the pulley lifted off the
    // slope's line the string pulls the block partly away from the slope: it must stay on it all the
    // same, and the string must hold its length to the position rule's tolerance. (The block is stepped
    // first and moves toward the pulley, so the ball's step can find the string a hair slack; the two
    // ends then run up to one step's weight, g dt, apart.)
    const double dt = 0.0005;
    for (const double mu : {0.0, 0.2}) {
        for (const double lift : {0.0, 0.3}) {
            PulleyOnInclineScene scene(mu, lift);
            Lab& lab = scene.lab;
            lab.start();
            const double length = lab.e.fields.connecting_strings[0].length;
            const Body& block = lab.body(scene.block);
            const Body& ball = lab.body(scene.ball);
            double stretch = 0;
            bool always_on = true;
            lab.run_while(
                [&] {
                    stretch = std::max(stretch, std::fabs(scene.path() - length));
                    always_on = always_on && block.support_state != SupportState::off;
                    return true;
                },
                0.5);
            EXPECT_TRUE(always_on) << mu << " " << lift;
            EXPECT_LT(stretch, 1e-3 * length) << mu << " " << lift;
            const double block_speed = std::hypot(block.vx, block.vy), ball_speed = -ball.vy;
            EXPECT_LE(ball_speed - block_speed, g * dt + 1e-9) << mu << " " << lift;
            if (lift == 0) {
                const double s = std::sin(scene.theta), c = std::cos(scene.theta);
                const double a = (g - g * (s + mu * c)) / 2;
                EXPECT_NEAR(std::hypot(block.ax, block.ay), a, 1e-9) << mu;
                EXPECT_NEAR(-ball.ay, a, 1e-9) << mu;
            }
        }
    }
}

TEST(InclineContact, ADisabledBlockNeitherPressesNorDragsItsSupport) {
    // A disabled block is put back where it was put every step, whatever velocity it was given. It
    // holds no energy, so it must hand its support none: on a free smooth incline its weight would push
    // the slope away from under it, the velocity it is put back with, here 1 m/s into the slope, would
    // stop the slope every step, and given the velocity of an incline sent along the floor it would be
    // held there and caught with the momentum it never had. On a free plank its friction, taken at the
    // 3 m/s it is put back with, would drag the plank along.
    const double theta = 30 * pi / 180;
    struct Case {
        double into; // m/s, the block's velocity into the slope
        double sent; // m/s, the incline's and the block's along the floor
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, -1.2}}) {
        Lab lab;
        const int incline = wedge_on_floor(lab, 2, 0, c.sent);
        lab.body(incline).slider_friction = 0.8;
        const int block = block_on_slope(lab, incline, 0.3);
        Body& b = lab.body(block);
        b.enable = 0;
        b.vx0 = c.sent + c.into * std::sin(theta); // side 0: the slope's outward normal is (−sin θ, cos θ)
        b.vy0 = -c.into * std::cos(theta);
        lab.start();
        double change = 0;
        lab.run_while(
            [&] {
                change = std::max(change, std::fabs(lab.body(incline).vx - c.sent));
                return true;
            },
            1);
        EXPECT_EQ(change, 0) << "put back with " << c.into << " m/s into the slope, sent at " << c.sent;
    }

    PlankScene scene;
    Lab& lab = scene.lab;
    lab.body(scene.block).vx0 = 3;
    lab.body(scene.block).enable = 0;
    lab.start();
    double fastest = 0;
    lab.run_while(
        [&] {
            fastest = std::max(fastest, std::fabs(lab.body(scene.plank).vx));
            return true;
        },
        3);
    EXPECT_EQ(lab.body(scene.block).support_state, SupportState::held);
    EXPECT_EQ(fastest, 0);
}

TEST(InclineContact, ABallOnTheSlopeOfAFreeWedgeRunsOnItAndPushesItAway) {
    // A 1 kg ball set touching the smooth 30° slope of a free 2 kg wedge on a smooth floor runs down it
    // as it stands: it keeps its distance from the slope, the wedge moves off at
    // (F + m g sinθ cosθ) / (M + m sin²θ) under a pull F along the floor, and the two gain the pull's
    // impulse. The same when the two already move together along the floor, either way, and when the
    // pull draws the slope out against the ball. A disabled wedge, put back every step, is a fixed
    // slope for the ball, whatever velocity it is put back with.
    const double theta = 30 * pi / 180;
    const double s = std::sin(theta), c = std::cos(theta);
    struct Case {
        double wedge_v, pull;
        bool disabled;
    };
    for (const Case k :
         {Case{0, 0, false}, Case{1, 0, false}, Case{-1, 0, false}, Case{0, -10, false}, Case{1, 0, true}}) {
        const std::string label =
            std::to_string(k.wedge_v) + " " + std::to_string(k.pull) + " " + std::to_string(k.disabled);
        Lab lab;
        const int wedge = wedge_on_floor(lab, 2);
        Body& w = lab.body(wedge);
        w.vx0 = k.wedge_v;
        w.applied_fx = k.pull;
        w.enable = k.disabled ? 0 : 1;
        const double r = 0.05;
        const InclineGeometry at_start = incline_geometry(lab.body(wedge));
        const Vec2 on = touching(at_start, 0.5, r);
        const int ball = lab.ball(on.x, on.y, k.disabled ? 0 : k.wedge_v, 0, 1, r);
        const auto distance = [&] {
            const InclineGeometry now = incline_geometry(lab.body(wedge));
            const Body& b = lab.body(ball);
            return (b.y - now.slope_y(b.x)) * c;
        };
        lab.start();
        double worst = 0;
        lab.run_while(
            [&] {
                worst = std::max(worst, std::fabs(distance() - r));
                return true;
            },
            0.3);
        EXPECT_LT(worst, 1e-9) << label;
        const Body& b = lab.body(ball);
        if (k.disabled) {
            EXPECT_NEAR(std::hypot(b.vx, b.vy), g * s * lab.t(), 1e-9) << label;
            continue;
        }
        EXPECT_NEAR(2 * lab.body(wedge).vx + b.vx, 3 * k.wedge_v + k.pull * lab.t(), 1e-9) << label;
        EXPECT_NEAR(lab.body(wedge).vx - k.wedge_v, (k.pull + g * s * c) / (2 + s * s) * lab.t(), 1e-6) << label;
    }
}

TEST(InclineContact, ABallBouncingOffAFreeWedgeSetsItMoving) {
    // A 1 kg ball dropped onto the smooth 30° slope of a free wedge on a smooth floor, the wedge at
    // rest or running away from the ball. At the bounce, at the step's start, the two part across the
    // slope at exactly the elasticity times the speed they met with, and the wedge takes its share;
    // the ball then flies the step under its weight. The momentum along the floor is kept exactly, and
    // a fully elastic bounce keeps the energy.
    for (const auto& [wedge_mass, wedge_v] : {std::pair{2.0, 0.0}, std::pair{0.2, 2.0}}) {
        for (const double e : {1.0, 0.5}) {
            const double mass = wedge_mass; // a name the lambdas below can capture
            const std::string label = std::to_string(mass) + " " + std::to_string(e);
            Lab lab;
            const int wedge = wedge_on_floor(lab, mass, 0, wedge_v);
            const InclineGeometry at_start = incline_geometry(lab.body(wedge));
            const int ball = lab.ball(0.5, at_start.slope_y(0.5) + 0.4, wedge_v, 0, 1, 0.05);
            lab.body(ball).inelasticity = 1 - e;
            const auto apart = [&] { return speed_from_slope(lab, ball, wedge); };
            const auto energy = [&] { return ball_and_wedge_energy(lab, ball, wedge); };
            lab.start();
            const double before = energy();
            double met = 0;
            lab.run_while(
                [&] {
                    if (apart() > 0) return false;
                    met = apart();
                    return true;
                },
                1);
            EXPECT_LT(met, -1) << label;
            EXPECT_NEAR(apart(), -e * met - g * std::cos(30 * pi / 180) * 0.0005, 1e-9) << label;
            EXPECT_NEAR(mass * lab.body(wedge).vx + lab.body(ball).vx, (mass + 1) * wedge_v, 1e-12) << label;
            if (e == 1) {
                EXPECT_NEAR(energy(), before, 1e-12 * before) << label;
            }
        }
    }
}

TEST(InclineContact, AWedgeOnARoughFloorHoldsOrGivesWayToTheBallOnItsSlope) {
    // The same ball and 2 kg wedge on a floor of friction μ: the ball pushes the wedge along the floor
    // with N sinθ and presses it down with N cosθ. The floor holds it while μ ≥ m sinθ cosθ / (M + m cos²θ)
    // = 0.157; on a floor of μ 0.05 the wedge moves off at
    // A = (m g cosθ (sinθ − μ cosθ) − μ M g) / (M + m sinθ (sinθ − μ cosθ)). Sent off at 5 cm/s on the
    // floor of μ 0.2, the wedge stops and stays; coming at the ball slowly on the floor of μ 0.05, it is
    // turned and moves off as from rest. Its own step feels the friction of its own load only
    // and stops it once that alone would turn it within the step: up to 2 μ g dt early, 3.7 ms here.
    const double theta = 30 * pi / 180;
    const double s = std::sin(theta), c = std::cos(theta);
    for (const auto& [mu, start_v] :
         {std::pair{0.2, 0.0}, std::pair{0.05, 0.0}, std::pair{0.2, 0.05}, std::pair{0.05, -0.0005}}) {
        Lab lab;
        const int wedge = wedge_on_floor(lab, 2, mu, start_v);
        const InclineGeometry at_start = incline_geometry(lab.body(wedge));
        const double r = 0.05;
        const Vec2 on = touching(at_start, 0.5, r);
        lab.ball(on.x, on.y, start_v, 0, 1, r);
        lab.start();
        if (start_v > 0) {
            // Slowed by μ (M g + N cosθ) − N sinθ with N = m g cosθ + m A sinθ, as it decelerates at A.
            const double slowing = (mu * (2 * g + g * c * c) - g * c * s) / (2 + s * s - mu * s * c);
            lab.run_while([&] { return lab.body(wedge).vx > 0; }, 1);
            EXPECT_NEAR(lab.t(), start_v / slowing, 2 * mu * g * 0.0005 / slowing + 0.0005) << mu;
            const double x = lab.body(wedge).x;
            lab.run_until(lab.t() + 0.3);
            EXPECT_EQ(lab.body(wedge).vx, 0) << mu;
            EXPECT_EQ(lab.body(wedge).x, x) << mu;
            continue;
        }
        // Coming at the ball at 0.5 mm/s, the wedge is turned in the first step, not stopped there.
        lab.run_until(0.0005);
        if (start_v < 0) {
            EXPECT_GT(lab.body(wedge).vx, 0) << mu;
        }
        lab.run_until(0.1);
        const double v = lab.body(wedge).vx;
        lab.run_until(0.3);
        const double expected = mu > 0.157 ? 0 : (g * c * (s - mu * c) - mu * 2 * g) / (2 + s * (s - mu * c));
        EXPECT_NEAR((lab.body(wedge).vx - v) / 0.2, expected, 1e-6) << mu;
        if (expected == 0) {
            EXPECT_EQ(lab.body(wedge).x, 0) << mu;
        }
    }
}

TEST(InclineContact, ABallBouncingOffAWedgeSlidingOnARoughFloorFeelsTheFloorsFriction) {
    // A ball dropped onto the slope of a 2 kg wedge sliding at −3 m/s on a floor of μ 0.2 bounces off
    // it (the slope, coming at the ball, must not thread it instead). In the step of the bounce the
    // floor bears the wedge's weight and the bounce's push down on it, and its friction takes μ times
    // both from the momentum along the floor, against the wedge's motion.
    Lab lab;
    const int wedge = wedge_on_floor(lab, 2, 0.2, -3);
    const InclineGeometry at_start = incline_geometry(lab.body(wedge));
    const int ball = lab.ball(1.0, at_start.slope_y(1.0) + 0.15, -3, 0, 1, 0.05);
    lab.start();
    double p = 0, vy = 0;
    bool bounced = false;
    lab.run_while(
        [&] {
            const Body& b = lab.body(ball);
            const double now = 2 * lab.body(wedge).vx + b.vx;
            if (b.vy > vy + 0.1) {
                bounced = true;
                const double down = 1 * (b.vy - vy + g * 0.0005); // the bounce's push, N·s, up on the ball
                EXPECT_NEAR(now - p, 0.2 * (2 * g * 0.0005 + down), 1e-9);
                const Vec2 n = at_start.outward;
                EXPECT_GT((b.vx - lab.body(wedge).vx) * n.x + b.vy * n.y, 1); // away from the slope
                return false;
            }
            p = now;
            vy = b.vy;
            return true;
        },
        1);
    EXPECT_TRUE(bounced);
    EXPECT_LT(lab.body(wedge).vx, -2); // still sliding: the floor has not stopped it
}

TEST(InclineContact, AWedgeTheFloorHoldsAtRestGivesWayToABallsStrikeThatBeatsItsGrip) {
    // A 1 kg ball dropped 0.4 m onto the 30° slope of a 2 kg wedge at rest on a rough floor. The
    // strike presses the wedge down as hard as it pushes it along, in the ratio cot 30°: on a floor of
    // μ 0.2, below tan 30°, the floor's grip on the load the strike adds cannot hold the wedge, which
    // moves off away from the ball, the floor taking μ times the strike's push down (and the wedge's
    // weight over the step) from the momentum along the ground. On a floor of μ 0.7 it holds the
    // wedge, and the ball bounces as off a fixed slope. The fully elastic strike never adds energy.
    for (const double mu : {0.2, 0.7}) {
        Lab lab;
        const int wedge = wedge_on_floor(lab, 2, mu);
        const InclineGeometry at_start = incline_geometry(lab.body(wedge));
        const int ball = lab.ball(1.0, at_start.slope_y(1.0) + 0.4, 0, 0, 1, 0.05);
        const auto energy = [&] { return ball_and_wedge_energy(lab, ball, wedge); };
        lab.start();
        const double before = energy();
        double vy = 0;
        bool bounced = false;
        lab.run_while(
            [&] {
                const Body& b = lab.body(ball);
                if (b.vy > vy + 0.1) {
                    bounced = true;
                    const double down = 1 * (b.vy - vy + g * 0.0005); // the strike's push, N·s, up on the ball
                    const double p = 2 * lab.body(wedge).vx + b.vx;
                    if (mu < 0.5) {
                        EXPECT_GT(lab.body(wedge).vx, 0.1) << mu;
                        EXPECT_NEAR(p, -mu * (2 * g * 0.0005 + down), 1e-9) << mu;
                    } else {
                        EXPECT_EQ(lab.body(wedge).vx, 0) << mu;
                        EXPECT_NEAR(speed_from_slope(lab, ball, wedge),
                                    -vy * at_start.outward.y - g * at_start.outward.y * 0.0005, 1e-9)
                            << mu;
                    }
                    return false;
                }
                vy = b.vy;
                return true;
            },
            1);
        EXPECT_TRUE(bounced) << mu;
        EXPECT_LE(energy(), before + 1e-9 * before) << mu;
    }
}

TEST(InclineContact, TheFloorsFrictionNeverFeedsABallOrAWedge) {
    // Friction above the slope's tangent outweighs the push along the floor. A fully elastic ball
    // bouncing off a wedge that slides away from it at 1 m/s must not come away with more energy than
    // the two had, whatever the wedge's mass and the floor's μ; a ball resting on a light wedge that a
    // force drags away, pulling the ball along the slope, lightens the floor's load but never turns its
    // friction into a push: the two gain at most the force's impulse.
    for (const auto& [wedge_mass, mu] :
         {std::pair{1.0, 1.0}, std::pair{2.0, 2.0}, std::pair{0.6, 2.0}, std::pair{0.3, 2.0}}) {
        const double mass = wedge_mass; // a name the energy below can capture
        Lab lab;
        const int wedge = wedge_on_floor(lab, mass, mu, 1);
        const InclineGeometry at_start = incline_geometry(lab.body(wedge));
        const int ball = lab.ball(0.5, at_start.slope_y(0.5) + 0.08, 1, -3, 1, 0.05);
        const auto energy = [&] { return ball_and_wedge_energy(lab, ball, wedge); };
        lab.start();
        const double before = energy();
        lab.run_until(0.05);
        EXPECT_LT(energy(), before + 1e-3) << mass << " " << mu;
        EXPECT_LT(std::fabs(lab.body(wedge).vx), 1.5) << mass << " " << mu;
    }
    // Coming at the ball instead, at 0.3 m/s, a 0.3 kg wedge is turned by the bounce, or on a floor of
    // μ above tan θ stopped by it; never sent faster the way it came.
    for (const double mu : {0.8, 0.55, 0.5}) {
        Lab lab;
        const int wedge = wedge_on_floor(lab, 0.3, mu, -0.3);
        const InclineGeometry at_start = incline_geometry(lab.body(wedge));
        const int ball = lab.ball(0.5, at_start.slope_y(0.5) + 0.08, 2, -3, 1, 0.05);
        const auto energy = [&] { return ball_and_wedge_energy(lab, ball, wedge); };
        lab.start();
        const double before = energy();
        lab.run_until(0.05);
        EXPECT_LT(energy(), before + 1e-3) << mu;
        EXPECT_GE(lab.body(wedge).vx, 0) << mu;
    }
    // A ball pressed into the slope of that wedge coming at it on a floor of μ 0.8, which grips more
    // than the push along the ground: the wedge stops in the first step.
    {
        Lab lab;
        const int wedge = wedge_on_floor(lab, 0.3, 0.8, -0.3);
        const InclineGeometry at_start = incline_geometry(lab.body(wedge));
        const double r = 0.05;
        const Vec2 on = touching(at_start, 0.5, r);
        lab.ball(on.x, on.y, -0.3, -3, 1, r);
        lab.start();
        lab.run_until(0.0005);
        EXPECT_EQ(lab.body(wedge).vx, 0);
    }
    for (const auto& [mass, mu, pull] : {std::tuple{0.5, 0.8, 30.0}, std::tuple{0.7, 2.0, 40.0}}) {
        Lab lab;
        const int wedge = wedge_on_floor(lab, mass, mu);
        lab.body(wedge).applied_fx = pull; // side 0: away from a ball on the slope
        const InclineGeometry at_start = incline_geometry(lab.body(wedge));
        const double r = 0.05;
        const Vec2 on = touching(at_start, 0.5, r);
        const int ball = lab.ball(on.x, on.y, 0, 0, 1, r);
        lab.start();
        lab.run_until(0.05);
        const double p = mass * lab.body(wedge).vx + lab.body(ball).vx;
        EXPECT_LT(p, pull * lab.t() + 1e-9) << mass << " " << mu;
    }
}

TEST(InclineContact, ABounceThatTurnsAWedgeOnARoughFloorIsNotCutOff) {
    // A fully elastic 1 kg ball hits the slope of a 0.3 kg wedge coming at it at 0.3 m/s on a floor of
    // μ 0.05; the bounce turns the wedge. The floor's friction then opposes its new way: the two part
    // at nearly the speed they met with, the energy does not grow, and the floor takes no more of the
    // momentum than its friction can (μ times the bounce's push down and the wedge's weight).
    Lab lab;
    const int wedge = wedge_on_floor(lab, 0.3, 0.05, -0.3);
    const InclineGeometry at_start = incline_geometry(lab.body(wedge));
    const int ball = lab.ball(0.5, at_start.slope_y(0.5) + 0.08, 2, -3, 1, 0.05);
    const auto apart = [&] { return speed_from_slope(lab, ball, wedge); };
    const auto energy = [&] { return ball_and_wedge_energy(lab, ball, wedge); };
    lab.start();
    double met = 0, p = 0, e0 = 0;
    lab.run_while(
        [&] {
            if (apart() > 0) return false;
            met = apart();
            p = 0.3 * lab.body(wedge).vx + lab.body(ball).vx;
            e0 = energy();
            return true;
        },
        1);
    ASSERT_LT(met, -3);
    EXPECT_GT(lab.body(wedge).vx, 0); // turned
    EXPECT_GT(apart(), -0.95 * met);
    EXPECT_LT(energy(), e0 + 1e-3);
    const double push = 1 * (-met - met); // at most the ball's momentum change across the slope
    EXPECT_LT(std::fabs(0.3 * lab.body(wedge).vx + lab.body(ball).vx - p), 0.05 * (push + 0.3 * g * 0.0005));
}

TEST(InclineContact, ADisabledBallBouncingOffAFreeWedgeLeavesItAtRest) {
    // Put back every step 0.2 mm off the slope and moving at it at 1 m/s, it bounces every step.
    Lab lab;
    const int wedge = wedge_on_floor(lab, 2);
    const InclineGeometry g0 = incline_geometry(lab.body(wedge));
    const double gap = 0.05 + 0.0002;
    const int ball =
        lab.ball(0.5 + gap * g0.outward.x, g0.slope_y(0.5) + gap * g0.outward.y, -g0.outward.x, -g0.outward.y, 1, 0.05);
    lab.body(ball).enable = 0;
    lab.start();
    lab.run_until(0.05);
    EXPECT_EQ(lab.body(wedge).vx, 0);
    EXPECT_EQ(lab.body(wedge).x, 0);
}

TEST(InclineContact, ABlockOnADisabledSupportFindsItStandingWhereItBegan) {
    // A disabled plank or incline is put back every step, with whatever velocity it was given: for a
    // block on it, it stands at its initial place. On a smooth 30° slope put back at 1 m/s the block
    // runs down at g sinθ and stays on it; held by μ 0.8 on a slope that a 10 N force pushes, and at
    // rest on a plank put back at 1 m/s, it stays where it is.
    const double theta = 30 * pi / 180;
    struct Case {
        BodyKind kind;
        double vx0, pull, mu;
    };
    for (const Case k :
         {Case{BodyKind::incline, 1, 0, 0}, Case{BodyKind::incline, 0, 10, 0.8}, Case{BodyKind::plank, 1, 0, 0.3}}) {
        const std::string label = std::to_string(static_cast<int>(k.kind)) + " " + std::to_string(k.mu);
        Lab lab;
        const bool slope = k.kind == BodyKind::incline;
        const int support = lab.block(k.kind, 0, 0, 4, slope ? 4 * std::tan(theta) : 0.1, 2);
        Body& s = lab.body(support);
        s.left_angle = s.right_angle = 30;
        s.vx0 = k.vx0;
        s.applied_fx = k.pull;
        s.slider_friction = k.mu;
        s.enable = 0;
        const int block = lab.block(BodyKind::slider, 0.5, 0.1, 0.2, 0.1, 1);
        lab.body(block).support_slot = support;
        lab.body(block).left_angle = lab.body(block).right_angle = 30;
        lab.start();
        const Vec2 start{lab.body(block).x, lab.body(block).y};
        int off = 0;
        lab.run_while(
            [&] {
                off += lab.body(block).support_state == SupportState::off ? 1 : 0;
                return true;
            },
            0.3);
        const Body& b = lab.body(block);
        EXPECT_EQ(off, 0) << label;
        if (k.mu == 0) {
            EXPECT_NEAR(std::hypot(b.vx, b.vy), g * std::sin(theta) * lab.t(), 1e-9) << label;
            const InclineGeometry now = incline_geometry(lab.body(support));
            EXPECT_NEAR(b.y, now.slope_y(b.x) + b.height / (2 * std::cos(theta)), 1e-9) << label;
        } else {
            EXPECT_EQ(b.support_state, SupportState::held) << label;
            EXPECT_NEAR(b.x, start.x, 1e-12) << label;
            EXPECT_NEAR(b.y, start.y, 1e-12) << label;
        }
    }
}

// The slope's kept sines and cosines belong to the angles they were found for: a NaN angle, of any bit
// pattern, gives NaN, and is never read as a flat slope. Each thread keeps its own, so a fresh one
// shows the cache as it starts.
TEST(InclineGeometry, ANaNSlopeAngleIsNeverReadAsAFlatSlope) {
    std::thread([] {
        for (const double theta :
             {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()}) {
            const InclineGeometry g = incline_geometry(0, 0, 4, 2, 0, theta);
            EXPECT_TRUE(std::isnan(g.sin_theta) && std::isnan(g.cos_theta) && std::isnan(g.tan_theta));
        }
        const InclineGeometry flat = incline_geometry(0, 0, 4, 2, 1, 0);
        EXPECT_EQ(flat.sin_theta, 0);
        EXPECT_EQ(flat.cos_theta, 1);
        EXPECT_EQ(flat.along.y, std::sin(pi));
    }).join();
}

TEST(InclineContact, ABlockTiedByARodIsNeverHeld) {
    Lab lab;
    const int incline = lab.block(BodyKind::incline, 0, 0, 4, 4 * std::tan(0.5236), 10);
    Body& in = lab.body(incline);
    in.left_angle = in.right_angle = 30;
    in.slider_friction = 0.9;
    in.ground_friction = 10;
    const int block = block_on_slope(lab, incline, 0.2);
    const int partner = lab.ball(0.2, 3, 0, 0, 1, 0.05);
    lab.add(lab.e.fields.connecting_rods, KindCode::connecting_rod,
            {.body_a = static_cast<double>(block), .body_b = static_cast<double>(partner), .in_use = 1});
    lab.start();
    bool ever_held = false;
    lab.run_while(
        [&] {
            ever_held = ever_held || lab.body(block).support_state == SupportState::held;
            return true;
        },
        0.05);
    EXPECT_NEAR(lab.t(), 0.05, 1e-9);
    EXPECT_FALSE(ever_held || lab.body(block).support_state == SupportState::held);
}

// Static friction never holds sliders that a connecting rod ties together, so the incline's look-ahead
// does not count them as riding with it: at rest on the rough slope of a light free incline on a smooth
// floor they press it, in their first step, as blocks that slide from rest press an incline that gives
// way under them, N = m g cos θ · M / (M + m sin² θ) for the pair. Counted as riding, they pressed it as
// if it stood still.
TEST(InclineContact, BlocksTiedByARodPressALightInclineAsSlidingBlocks) {
    for (const double mu : {0.6, 1.0}) {
        Lab lab;
        const double theta = pi / 6;
        const int incline = lab.block(BodyKind::incline, 0, 0, 4, 4 * std::tan(theta), 1);
        Body& in = lab.body(incline);
        in.left_angle = in.right_angle = 30;
        in.slider_friction = mu;
        const int lower = block_on_slope(lab, incline, -0.3, 2);
        const int upper = block_on_slope(lab, incline, 0.3, 2);
        lab.add(lab.e.fields.connecting_rods, KindCode::connecting_rod,
                {.body_a = static_cast<double>(lower), .body_b = static_cast<double>(upper), .in_use = 1});
        lab.start();
        lab.run_while([] { return true; }, lab.e.settings.time_step);
        const double m = 4, M = 1, sin_t = std::sin(theta);
        const double pair = m * g * std::cos(theta) * M / (M + m * sin_t * sin_t);
        for (const int block : {lower, upper}) {
            const Vec2 normal =
                lab.e.force_breakdown[static_cast<std::size_t>(block)].inclines[static_cast<std::size_t>(incline)];
            EXPECT_NEAR(std::hypot(normal.x, normal.y), pair / 2, 1e-9) << mu;
            EXPECT_NE(lab.body(block).support_state, SupportState::held) << mu;
        }
    }
}

} // namespace
} // namespace mechanics::test
