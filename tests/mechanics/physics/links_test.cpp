// Strings and rods between bodies, and the constraint forces worked out for display.

#include "lab.h"

#include "mechanics/physics/slider_support.h"
#include "mechanics/physics/step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace mechanics::test {
namespace {

constexpr double g = 9.8;

/// Ties body `a` to body `b` by a direct connecting rod, or else a string.
void tie(Lab& lab, bool rod, int a = 0, int b = 1) {
    const double end_a = a, end_b = b;
    if (rod) {
        lab.add(lab.e.fields.connecting_rods, KindCode::connecting_rod,
                {.body_a = end_a, .body_b = end_b, .in_use = 1});
    } else {
        lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string,
                {.body_a = end_a, .body_b = end_b, .in_use = 1});
    }
}

/// Ties body `a` to body `b` by a string over a new pulley at `at`.
void tie_over_a_pulley(Lab& lab, int a, int b, Vec2 at) {
    lab.e.pulleys.push_back({1, at.x, at.y, 0, "滑轮1", ""});
    ConnectingString string{.body_a = static_cast<double>(a), .body_b = static_cast<double>(b), .in_use = 1};
    string.route.pulleys = {static_cast<int>(lab.e.pulleys.size()) - 1};
    string.route.pulley_count = 1;
    lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string, string);
}

/// Two balls 1 m apart on a direct connecting string or rod, no gravity.
struct Pair {
    Lab lab;
    int a = 0;
    int b = 0;
    Pair(Vec2 va, Vec2 vb, double mass_b = 1) {
        lab.e.settings.kernel_switches[switch_gravity] = 0;
        a = lab.ball(0, 0, va.x, va.y);
        b = lab.ball(1, 0, vb.x, vb.y, mass_b);
    }
    void string() { tie(lab, false); }
    void rod() { tie(lab, true); }
    double span() { return std::hypot(lab.body(b).x - lab.body(a).x, lab.body(b).y - lab.body(a).y); }
};

TEST(ConnectingString, ATautStringDragsTheOtherEndAlongWithTheCommonSpeed) {
    Pair pair({0, 0}, {3, 0}, 2); // b, of 2 kg, runs away from a
    pair.string();
    pair.lab.start();
    pair.lab.run_until(0.5);
    EXPECT_NEAR(pair.lab.body(pair.a).vx, 2, 1e-9); // 3 · 2 / 3
    EXPECT_NEAR(pair.lab.body(pair.b).vx, 2, 1e-9);
    EXPECT_NEAR(pair.span(), 1, 2e-3);
}

TEST(ConnectingString, NeverPushesEndsThatApproachEachOther) {
    // a drifts away from b while b runs at it faster: the string goes slack and must not act.
    Pair pair({-1, 0}, {-3, 0});
    pair.string();
    pair.lab.start();
    pair.lab.run_until(0.1);
    EXPECT_NEAR(pair.lab.body(pair.a).vx, -1, 1e-12);
    EXPECT_NEAR(pair.lab.body(pair.b).vx, -3, 1e-12);
    EXPECT_LT(pair.span(), 0.9);
}

TEST(ConnectingString, ASlackStringChangesNothing) {
    Pair pair({1, 0.5}, {0, 0});
    pair.string();
    pair.lab.start();
    pair.lab.run_until(0.2);
    EXPECT_NEAR(pair.lab.body(pair.a).vx, 1, 1e-12);
    EXPECT_NEAR(pair.lab.body(pair.a).vy, 0.5, 1e-12);
    EXPECT_EQ(pair.lab.body(pair.b).vx, 0);
}

TEST(ConnectingRod, KeepsItsLengthBothWaysAndMomentumAlongIt) {
    for (const double vb : {-2.0, 2.0}) {
        Pair pair({0, 1}, {vb, 0}, 3);
        pair.rod();
        pair.lab.start();
        pair.lab.run_until(1);
        EXPECT_NEAR(pair.span(), 1, 1e-9) << vb;
        const double px = pair.lab.body(pair.a).vx + 3 * pair.lab.body(pair.b).vx;
        const double py = pair.lab.body(pair.a).vy + 3 * pair.lab.body(pair.b).vy;
        EXPECT_NEAR(px, 3 * vb, 0.05) << vb;
        EXPECT_NEAR(py, 1, 0.05) << vb;
    }
}

TEST(ConnectingLink, AnEndOnALevelTrackStaysOnItWhileItsBobSwings) {
    // The ball, of radius 0.05 m, rests on the track or is threaded on it.
    for (const double track_y : {-0.05, 0.0}) {
        for (const bool rod : {false, true}) {
            Lab lab;
            lab.track(-5, track_y, 5, track_y);
            lab.ball(0, 0, 0, 0, 0.2);
            const double angle = 25 * std::numbers::pi / 180;
            lab.ball(std::sin(angle), -std::cos(angle));
            tie(lab, rod);
            lab.start();
            double deepest = 0, farthest = 0;
            lab.run_while(
                [&] {
                    deepest = std::max(deepest, std::fabs(lab.body(0).y));
                    farthest = std::max(farthest, std::fabs(lab.body(0).x));
                    return true;
                },
                10);
            EXPECT_LT(deepest, 1e-12) << (rod ? "rod" : "string") << " on a track at " << track_y;
            EXPECT_GT(farthest, 0.5) << (rod ? "rod" : "string"); // it does run along the track
        }
    }
}

TEST(ConnectingLink, ABallOnALevelTrackRecoilsAsItsBobSwings) {
    // A 1 kg bob on a 1 m string or rod from a 0.2 kg ball free to run on a smooth level track, let go
    // at 25°: the link pulls the ball along the track, and with it the bob swings faster than from a
    // fixed point. At the bottom the horizontal momentum is 0 and the swing's energy is all kinetic,
    // so the bob runs at √(2 g L (1 − cos 25°) · 0.2 / 1.2) and the ball 5 times as fast the other way.
    const double angle = 25 * std::numbers::pi / 180;
    const double bob_speed = std::sqrt(2 * g * (1 - std::cos(angle)) * 0.2 / 1.2);
    for (const bool rod : {false, true}) {
        Lab lab;
        lab.track(-5, -0.05, 5, -0.05);
        lab.ball(0, 0, 0, 0, 0.2);
        lab.ball(std::sin(angle), -std::cos(angle));
        tie(lab, rod);
        lab.start();
        double fastest = 0, ball_at_fastest = 0;
        lab.run_while(
            [&] {
                if (lab.body(1).x < 0) return false; // past the bottom
                if (-lab.body(1).vx > fastest) {
                    fastest = -lab.body(1).vx;
                    ball_at_fastest = lab.body(0).vx;
                }
                return true;
            },
            1);
        EXPECT_NEAR(fastest, bob_speed, 0.01 * bob_speed) << (rod ? "rod" : "string");
        EXPECT_NEAR(ball_at_fastest, 5 * bob_speed, 0.01 * 5 * bob_speed) << (rod ? "rod" : "string");
    }
}

TEST(HangingString, ASlackStringLeavesTheBallFreeAndARodDoesNot) {
    for (const KindCode kind : {KindCode::hanging_string, KindCode::hanging_rod}) {
        Lab lab;
        lab.e.settings.kernel_switches[switch_gravity] = 0;
        const int b = lab.ball(0, -1, 0, 2); // straight up toward the suspension point
        if (kind == KindCode::hanging_string) {
            lab.add(lab.e.fields.hanging_strings, kind, {.in_use = 1, .body_slot = 0});
        } else {
            lab.add(lab.e.fields.hanging_rods, kind, {.in_use = 1, .body_slot = 0});
        }
        lab.start();
        lab.run_until(0.1);
        if (kind == KindCode::hanging_string) {
            EXPECT_NEAR(lab.body(b).vy, 2, 1e-12);
            EXPECT_NEAR(lab.body(b).y, -0.8, 1e-9);
        } else {
            EXPECT_NEAR(lab.body(b).vy, 0, 1e-12);
            EXPECT_NEAR(lab.body(b).y, -1, 1e-12);
        }
    }
}

TEST(HangingString, GoesSlackAndLetsTheBallFlyFreelyUntilItIsTautAgain) {
    // Sent round from the bottom too slowly to loop (5 m/s on 1 m), the ball leaves its circle above
    // the level of the suspension point; while the string is slack only its weight acts.
    Lab lab;
    const int b = lab.ball(0, -1, 5, 0);
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    lab.start();
    const auto span = [&] { return std::hypot(lab.body(b).x, lab.body(b).y); };
    lab.run_while([&] { return span() > 0.99; }, 2);
    ASSERT_LT(span(), 0.99);
    ASSERT_GT(lab.body(b).y, 0);
    const Vec2 v0 = velocity(lab.body(b));
    const double t0 = lab.t();
    lab.run_while([&] { return span() < 0.99 && lab.t() < t0 + 0.2; }, 3);
    const double flight = lab.t() - t0;
    EXPECT_GT(flight, 0.1);
    EXPECT_NEAR(lab.body(b).vx, v0.x, 1e-12);
    EXPECT_NEAR(lab.body(b).vy, v0.y - g * flight, 1e-9);
}

TEST(HangingString, ABallPulledTowardItsAnchorIsFree) {
    // A ball hangs at rest on a taut 1 m string; an equal ball 0.5 m above it on a 0.5 m string runs up
    // at 4 m/s. The hanging string cannot push, so the lower ball is drawn up with the upper one.
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const int hung = lab.ball(0, -1);
    const int runner = lab.ball(0, -0.5, 0, 4);
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string, {.body_a = 0, .body_b = 1, .in_use = 1});
    lab.start();
    lab.run_until(0.05);
    EXPECT_NEAR(lab.body(hung).vy, 2, 1e-6);
    EXPECT_NEAR(lab.body(runner).vy, 2, 1e-6);
    EXPECT_NEAR(lab.body(hung).vx, 0, 1e-12);
}

TEST(HangingChain, ABallThrownUpFromTheFootOfAStringChainFliesFreelyAndGivesBackNoEnergy) {
    // Two 1 kg balls hang in a chain of 1 m strings from (0, 0); the lower is thrown up at 3 m/s. Its
    // string is slack until it falls back: the upper ball hangs on at rest, the lower flies as its
    // weight alone takes it, and the jerk that pulls its string taut again only takes energy away.
    Lab lab;
    const int upper = lab.ball(0, -1);
    const int lower = lab.ball(0, -2, 0, 3);
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string, {.body_a = 0, .body_b = 1, .in_use = 1});
    lab.start();
    const auto energy = [&] {
        double sum = 0;
        for (const Body& b : lab.e.bodies) sum += b.mass * ((b.vx * b.vx + b.vy * b.vy) / 2 + g * b.y);
        return sum;
    };
    // From the end of the first step, in which the upper string takes its length (a hair short).
    lab.run_until(lab.e.settings.time_step);
    const double start = energy();
    const double hangs_at = lab.body(upper).y;
    double upper_off = 0, lower_off = 0, gain = 0;
    lab.run_while(
        [&] {
            const double t = lab.t();
            if (t < 0.6) {
                upper_off =
                    std::max({upper_off, std::fabs(lab.body(upper).y - hangs_at), std::fabs(lab.body(upper).vy)});
                lower_off = std::max(lower_off, std::fabs(lab.body(lower).y - (-2 + 3 * t - g * t * t / 2)));
            }
            gain = std::max(gain, energy() - start);
            return true;
        },
        2);
    EXPECT_LT(upper_off, 1e-9);
    EXPECT_LT(lower_off, 1e-9);
    EXPECT_LT(gain, 1e-9);
    EXPECT_LT(energy(), start - 1); // the jerk took its share
}

TEST(HangingString, ABallDrawnSlowlyTowardItsAnchorRisesFromTheStart) {
    // A 1 kg ball hangs at rest on a taut 1 m string, which holds it a hair beyond its length; then an
    // electric field draws it up with 1.1 times its weight. The string, which never pushes, must let
    // it rise as ½ a t² from the first step, though for the first steps it comes in by less than that
    // hair.
    Lab lab;
    const int hung = lab.ball(0, -1);
    lab.body(hung).charge = 1;
    lab.e.fields.e_fields.push_back({"电场1", -5, -5, 5, 5, std::numbers::pi / 2, 0});
    lab.entry(KindCode::e_field, "电场1");
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    lab.start();
    lab.run_until(0.05);
    ASSERT_GT(-lab.body(hung).y, 1);
    lab.e.fields.e_fields[0].strength = 1.1 * g;
    const double start_y = lab.body(hung).y;
    const double start_t = lab.t();
    lab.run_until(start_t + 0.1);
    const double t = lab.t() - start_t;
    const double rise = 0.1 * g * t * t / 2;
    EXPECT_NEAR(lab.body(hung).y - start_y, rise, 1e-3 * rise);
    EXPECT_NEAR(lab.body(hung).vy, 0.1 * g * t, 1e-3 * 0.1 * g * t);
}

TEST(ConnectingString, ABallSwingingBelowAPulleyDrawsItselfDownAndTheBallOverTheOtherUp) {
    // The swinging ball's string pulls harder on average than its weight, by about m·g·θ²/4, so the
    // equal ball hanging still below the other pulley rises.
    Lab lab;
    const double angle = 20 * std::numbers::pi / 180;
    const int swinging = lab.ball(-0.5 - std::sin(angle), -std::cos(angle));
    const int still = lab.ball(0.5, -std::cos(angle));
    lab.e.pulleys.push_back({1, -0.5, 0, 0, "滑轮1", ""});
    lab.e.pulleys.push_back({1, 0.5, 0, 0, "滑轮2", ""});
    ConnectingString string{.body_a = 0, .body_b = 1, .in_use = 1};
    string.route.pulleys = {0, 1};
    string.route.pulley_count = 2;
    lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string, string);
    lab.start();
    const double length = 2 + std::cos(angle);
    double longest = 0;
    lab.run_while(
        [&] {
            const Body& a = lab.body(swinging);
            const Body& b = lab.body(still);
            longest = std::max(longest, std::hypot(a.x + 0.5, a.y) + 1 + std::hypot(b.x - 0.5, b.y));
            return true;
        },
        3);
    const double risen = lab.body(still).y + std::cos(angle);
    EXPECT_GT(risen, 0.3);
    EXPECT_LT(risen, 0.8);
    EXPECT_NEAR(lab.body(still).x, 0.5, 1e-9);
    // The string may run out by no more than the 0.1 % its position rule leaves.
    EXPECT_LE(longest, length * 1.001 + 1e-12) << (longest / length - 1);
}

TEST(ConnectingString, ABlockDrawnUpASlopeOverAPulleyAndItsHangingBallRunAtOneSpeed) {
    // A 1 kg block on a smooth or rough 30° slope, drawn up it by a 1 kg ball hanging below a pulley on
    // the slope's line or above it. The block steps first and moves toward its pulley; the ball's own
    // weight in its step must still reach the block, so that the string does not run out.
    const double theta = 30 * std::numbers::pi / 180;
    for (const double mu : {0.0, 0.2}) {
        for (const double lift : {0.0, 0.3}) {
            Lab lab;
            const int incline = lab.block(BodyKind::incline, 0, 0, 4, 4 * std::tan(theta), 10);
            Body& in = lab.body(incline);
            in.left_angle = in.right_angle = 30;
            in.slider_friction = mu;
            in.ground_friction = 10;
            const int block = lab.block(BodyKind::slider, 0.3, 0, 0.2, 0.1, 1);
            lab.body(block).support_slot = incline;
            lab.body(block).left_angle = lab.body(block).right_angle = 30;
            place_slider_on_support(lab.e, block, -1, SlopeClamp::within_margin);
            const Body& b = lab.body(block);
            const double c = std::cos(theta), s = std::sin(theta);
            const Vec2 pulley{b.x0 + c - s * lift, b.y0 + s + c * lift};
            const int ball = lab.ball(pulley.x, pulley.y - 1);
            tie_over_a_pulley(lab, block, ball, pulley);
            lab.start();
            const double length = lab.e.fields.connecting_strings[0].length;
            double stretch = 0, apart = 0;
            lab.run_while(
                [&] {
                    const Body& a = lab.body(block);
                    const Body& h = lab.body(ball);
                    stretch = std::max(stretch, distance(pulley, position(a)) + distance(pulley, position(h)) - length);
                    const double along = dot(velocity(a), heading_unit(pulley - position(a)));
                    apart = std::max(apart, std::fabs(-h.vy - along));
                    return true;
                },
                0.5);
            EXPECT_LT(stretch, 1e-6 * length) << mu << " " << lift;
            // A pulley off the slope's line pulls the block partly into its slope; the string meets the
            // block as it runs along the slope, and the two keep one speed to a little over 1e-4 m/s.
            EXPECT_LT(apart, lift == 0 ? 1e-9 : 2e-4) << mu << " " << lift;
        }
    }
}

/// The constraint-force split alone, for a ball at rest with a given resultant.
struct Split {
    Lab lab;
    Integrator integrator;
    StepScratch scratch;
    int ball = 0;

    explicit Split(Vec2 at) {
        ball = lab.ball(at.x, at.y);
        set_position(lab.body(ball), at);
        lab.body(ball).working_mass = 1;
    }
    void hanging_string(Vec2 anchor) {
        lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string,
                {.anchor_x = anchor.x,
                 .anchor_y = anchor.y,
                 .length = distance(anchor, position(lab.body(ball))) - 1e-6,
                 .in_use = 1,
                 .body_slot = 0});
    }
    ForceBreakdown& solve(Vec2 resultant) {
        integrator.prepare(lab.e);
        Step step{lab.e, integrator.scene(), scratch, 0.0005, true};
        lab.e.force_breakdown[0].resultant = resultant;
        resolve_link_forces(step);
        return lab.e.force_breakdown[0];
    }
};

TEST(LinkForces, AHangingBallShowsItsWeightAlongTheString) {
    Split split({0, -1});
    split.hanging_string({0, 0});
    const ForceBreakdown& f = split.solve({0, -g});
    ASSERT_TRUE(f.link_1.present);
    EXPECT_NEAR(f.link_1.force.x, 0, 1e-12);
    EXPECT_NEAR(f.link_1.force.y, g, 1e-12);
    EXPECT_FALSE(f.link_2.present);
}

TEST(LinkForces, TwoStringsShareTheLoadAlsoWhenOneHangsStraightDown) {
    Split split({0, -1});
    split.hanging_string({0, 0});  // vertical
    split.hanging_string({-1, 0}); // at 45°
    const ForceBreakdown& f = split.solve({5, -g});
    EXPECT_NEAR(f.link_1.force.x, 0, 1e-9);
    EXPECT_NEAR(f.link_1.force.y, g - 5, 1e-9);
    EXPECT_NEAR(f.link_2.force.x, -5, 1e-9);
    EXPECT_NEAR(f.link_2.force.y, 5, 1e-9);
}

TEST(LinkForces, AStringThatWouldHaveToPushIsDropped) {
    Split split({0, -1});
    split.hanging_string({0, 0});
    const ForceBreakdown& f = split.solve({0, 3}); // pushed up toward the anchor
    EXPECT_FALSE(f.link_1.present);
    EXPECT_FALSE(f.link_2.present);
}

TEST(LinkForces, TwoStringsAlongOneLineLeaveTheWholeForceToTheFirst) {
    Split split({0, -1});
    split.hanging_string({0, 0});
    split.hanging_string({0, 1});
    const ForceBreakdown& f = split.solve({0, -g});
    ASSERT_TRUE(f.link_1.present);
    EXPECT_NEAR(f.link_1.force.y, g, 1e-12);
    EXPECT_FALSE(f.link_2.present);
    EXPECT_TRUE(std::isfinite(f.link_1.force.x));
}

// The force bookkeeping takes a hanging rod by its name, also past the first row out of use, and
// reads that row's own display switch.
TEST(LinkForces, ANamedRodPastTheRowsInUseShowsItsForceByItsOwnSwitch) {
    for (const std::int32_t enable : {1, 0}) {
        Split split({0, -1});
        split.lab.add(split.lab.e.fields.hanging_rods, KindCode::hanging_rod, {.in_use = 0, .body_slot = 0});
        split.lab.e.display_entries.back().enable = enable;
        const ForceBreakdown& f = split.solve({0, -g});
        ASSERT_EQ(f.link_1.present, enable) << "switch " << enable;
        if (enable == 1) {
            EXPECT_NEAR(f.link_1.force.y, g, 1e-12);
        }
    }
}

// A string with one end held on its circle by a hanging string, and the ends coming together.

TEST(ConnectingString, WithOneEndWhirledOnAHangingStringItIsSlackWhileTheEndsComeTogether) {
    // A is whirled at 2 m/s on a hanging string 1 m from (0, 0); C, tied to it by a 1 m string, comes
    // toward it at 0.5 m/s. The hanging string's pull on A in the step draws A away from C a little,
    // but the ends still come together: the connecting string is slack and must not pull C along.
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.ball(0, -1, 2, 0);
    lab.ball(0, -2, 2, 0.5);
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    tie(lab, false);
    lab.start();
    lab.run_until(lab.e.settings.time_step);
    EXPECT_EQ(lab.body(1).vx, 2);
    EXPECT_EQ(lab.body(1).vy, 0.5);
}

// A ball hung from two anchors on two strings.

TEST(HangingString, ABallHungInAVFromTwoAnchorsRestsThere) {
    // Strings of 1.063 m and 0.943 m from (−0.6, 0) and (0.6, 0) to a 1 kg ball at rest at (0.1, −0.8):
    // both stay taut under its weight, and it rests where they meet, showing no speed.
    Lab lab;
    lab.ball(0.1, -0.8);
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.anchor_x = -0.6, .in_use = 1, .body_slot = 0});
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.anchor_x = 0.6, .in_use = 1, .body_slot = 0});
    lab.start();
    lab.run_until(2);
    const Body& ball = lab.body(0);
    EXPECT_LT(std::hypot(ball.vx, ball.vy), 1e-9);
    // Each string holds it at its length, or the hair beyond it where a string holds a hanging body,
    // the one placing it after the other to within 1e-7 m.
    for (const auto& [anchor_x, length_] : {std::pair{-0.6, std::hypot(0.7, 0.8)}, {0.6, std::hypot(0.5, 0.8)}}) {
        const double span = std::hypot(ball.x - anchor_x, ball.y);
        EXPECT_GT(span, length_ - 1e-12) << anchor_x;
        EXPECT_LT(span, length_ * 1.00001 + 1e-7) << anchor_x;
    }
}

// The end of a link on a plank, an incline's face or a track that a ball rests on.

/// A 1 kg slider resting on a fixed 10 kg plank or 30° incline whose top or slope passes through the
/// origin region, and the unit normal out of its face; the slider is body `slider`.
struct OnFace {
    Lab lab;
    int support = 0;
    int slider = 0;
    Vec2 normal{0, 1};
    explicit OnFace(BodyKind kind, double ground_friction = 10) {
        support = lab.block(kind, 0, 0, 4, kind == BodyKind::incline ? 4 * std::tan(std::numbers::pi / 6) : 0.2, 10);
        Body& s = lab.body(support);
        s.left_angle = s.right_angle = 30;
        s.ground_friction = ground_friction;
        slider = lab.block(BodyKind::slider, kind == BodyKind::incline ? -0.3 : 0, 0.5, 0.2, 0.1, 1);
        Body& b = lab.body(slider);
        b.support_slot = support;
        b.left_angle = b.right_angle = 30;
        place_slider_on_support(lab.e, slider, -1, SlopeClamp::within_margin);
        if (kind == BodyKind::incline) normal = {-std::sin(std::numbers::pi / 6), std::cos(std::numbers::pi / 6)};
    }
    Vec2 at() { return {lab.body(slider).x0, lab.body(slider).y0}; }
};

TEST(LinkEnds, AStringPullingAwayFromAFaceLiftsItsEndOffIt) {
    // No gravity: a 2 kg ball 1 m out along the face's normal circles the slider at 2 m/s on a taut
    // string or a rod, whose pull draws the slider off its face, as nothing presses it on. The face can
    // only push, so the momentum of the two across it stays 0 and the slider rises.
    for (const BodyKind kind : {BodyKind::plank, BodyKind::incline}) {
        for (const bool rod : {false, true}) {
            OnFace scene(kind);
            Lab& lab = scene.lab;
            lab.e.settings.kernel_switches[switch_gravity] = 0;
            const Vec2 from = scene.at() + scene.normal;
            const Vec2 along = -perpendicular(scene.normal) * 2;
            const int ball = lab.ball(from.x, from.y, along.x, along.y, 2);
            tie(lab, rod, scene.slider, ball);
            lab.start();
            lab.run_until(0.3);
            const Body& b = lab.body(scene.slider);
            const double across = dot(velocity(b) + velocity(lab.body(ball)) * 2, scene.normal);
            const double risen = dot(position(b) - scene.at(), scene.normal);
            const char* what = kind == BodyKind::plank ? (rod ? "rod, plank" : "string, plank")
                                                       : (rod ? "rod, incline" : "string, incline");
            EXPECT_NEAR(across, 0, 0.01) << what;
            EXPECT_GT(risen, 0.05) << what;
        }
    }
}

TEST(LinkEnds, AFreeInclineTakesTheLinksPushAcrossItsSlope) {
    // No gravity, a smooth floor: a 2 kg ball circles the slider at 2 m/s 1 m inside the incline, so
    // that its string or rod draws the slider into the slope. The slope takes that pull, and the
    // incline with it: nothing outside pushes the three along the ground.
    for (const bool rod : {false, true}) {
        OnFace scene(BodyKind::incline, 0);
        Lab& lab = scene.lab;
        lab.e.settings.kernel_switches[switch_gravity] = 0;
        const Vec2 from = scene.at() - scene.normal;
        const Vec2 along = perpendicular(scene.normal) * 2;
        const int ball = lab.ball(from.x, from.y, along.x, along.y, 2);
        tie(lab, rod, scene.slider, ball);
        lab.start();
        const auto momentum = [&] {
            return lab.body(scene.support).vx * 10 + lab.body(scene.slider).vx + lab.body(ball).vx * 2;
        };
        const double before = momentum();
        lab.run_until(0.3);
        EXPECT_NEAR(momentum(), before, 0.01) << (rod ? "rod" : "string");
        EXPECT_LT(std::fabs(dot(position(lab.body(scene.slider)) - scene.at(), scene.normal) -
                            lab.body(scene.support).x * scene.normal.x),
                  1e-6)
            << (rod ? "rod" : "string"); // the slider stays on the slope
    }
}

TEST(LinkEnds, AnEndRidingAMovingSlopeMeetsItsLinkAsItMovesWithIt) {
    // No gravity: the incline, on a smooth floor, the slider on it and a ball 1 m out along the slope's
    // normal all run at 1 m/s along the ground. Nothing moves them apart, so the string or rod does
    // nothing.
    for (const bool rod : {false, true}) {
        OnFace scene(BodyKind::incline, 0);
        Lab& lab = scene.lab;
        lab.e.settings.kernel_switches[switch_gravity] = 0;
        lab.body(scene.support).vx0 = 1;
        lab.body(scene.slider).vx0 = 1;
        const Vec2 from = scene.at() + scene.normal;
        const int ball = lab.ball(from.x, from.y, 1, 0, 2);
        tie(lab, rod, scene.slider, ball);
        lab.start();
        lab.run_until(0.5);
        for (const int slot : {scene.support, scene.slider, ball}) {
            EXPECT_NEAR(lab.body(slot).vx, 1, 1e-9) << (rod ? "rod, " : "string, ") << slot;
            EXPECT_NEAR(lab.body(slot).vy, 0, 1e-9) << (rod ? "rod, " : "string, ") << slot;
        }
        EXPECT_NEAR(distance(position(lab.body(scene.slider)), position(lab.body(ball))), 1, 1e-6)
            << (rod ? "rod" : "string");
    }
}

TEST(LinkEnds, AnEndThatALinkMovesAfterItsStepIsDrawnWhereItStands) {
    // A fine canvas, so that the half step a link's impulse moves an end that has stepped shows: after
    // every sub-step of a frame each ball's pixel is the one where it stands, to which its trail runs.
    // A pair on a string or a rod, and a row of three spinning on two rods, which are held together
    // once every body has stepped.
    for (const int scene : {0, 1, 2}) {
        Pair pair({0, 0}, {3, 1});
        Lab& lab = pair.lab;
        tie(lab, scene != 0);
        if (scene == 2) {
            lab.body(pair.a).vy0 = 0;
            lab.body(pair.b).vx0 = 0;
            lab.body(pair.b).vy0 = 2;
            lab.ball(-1, 0, 0, -2);
            tie(lab, true, pair.a, 2);
        }
        // The row's joint hold moves its ends by a hair: a canvas finer still shows it.
        lab.e.settings.canvas.metres_per_pixel = scene == 2 ? 1e-8 : 1e-4;
        lab.start();
        const int stale = stale_screen_positions(lab, 100);
        EXPECT_EQ(stale, 0) << "scene " << scene;
    }
}

TEST(LinkEnds, AStringLiftsAnEndOffAPlankOnlyWhenItsPullBeatsTheWeight) {
    // A 1 kg ball 1 m above the 1 kg slider, drawn up by an electric field with 15 N or 25 N: the string
    // pulls the slider with (F − m g) / 2, below its weight first and above it then.
    for (const double force : {15.0, 25.0}) {
        OnFace scene(BodyKind::plank);
        Lab& lab = scene.lab;
        const Vec2 at = scene.at();
        const int ball = lab.ball(at.x, at.y + 1);
        lab.body(ball).charge = 1;
        lab.e.fields.e_fields.push_back({"电场1", -5, -5, 5, 5, std::numbers::pi / 2, force});
        lab.entry(KindCode::e_field, "电场1");
        tie(lab, false, scene.slider, ball);
        lab.start();
        lab.run_until(0.3);
        const double risen = lab.body(scene.slider).y - at.y;
        const double lift = std::max(0.0, (force - 2 * g) / 2) * 0.3 * 0.3 / 2; // ½ a t², a = (F − 2 m g) / 2 m
        EXPECT_NEAR(risen, lift, 1e-3 + 0.01 * lift) << force;
        EXPECT_NEAR(lab.body(ball).y - at.y - risen, 1, 1e-3) << force;
    }
}

/// A string or rod jerked taut as the run starts: its far end, a 1 kg ball, runs straight away from the near
/// end at 3 m/s, the near end a 1 kg ball on a smooth level track or a 1 kg slider on a plank. The
/// velocities the plastic jerk leaves are worked by hand: the impulse J along the string u stops the
/// ends drawing apart, 3 − J/m − (the near end's speed along u) = 0. A rod takes the same jerk.
struct Jerk {
    const char* name;
    bool on_plank;
    double angle; // of the string from the level, degrees
    Vec2 near_after;
    Vec2 far_after;
};

TEST(JerkedLink, StopsTheEndsDrawingApartAndTheyMoveWithTheSpeedsTheyShow) {
    const double r = std::sqrt(0.5);
    const Jerk cases[] = {
        // The track takes the whole jerk: the ball stands and the bob stops.
        {"bob straight above a ball on a track", false, 90, {0, 0}, {0, 0}},
        // The ball runs along the track: J = 3 / (1 + cos² 45°) = 2, the ball takes J cos 45° and the
        // bob keeps (3 − J) u, so the momentum along the track stays 3 cos 45°.
        {"bob at 45° from a ball on a track", false, 45, {2 * r, 0}, {r, r}},
        // The jerk lifts the slider off the plank: the two go on at half the speed.
        {"ball straight above a slider on a plank", true, 90, {0, 1.5}, {0, 1.5}},
    };
    for (const bool rod : {false, true}) {
        for (const Jerk& c : cases) {
            const std::string name = std::string(rod ? "rod, " : "string, ") + c.name;
            OnFace plank(BodyKind::plank);
            Lab lab_on_track;
            Lab& lab = c.on_plank ? plank.lab : lab_on_track;
            int near = plank.slider;
            if (!c.on_plank) {
                lab.track(-5, -0.05, 5, -0.05);
                near = lab.ball(0, 0);
            }
            const Vec2 u{std::cos(c.angle * std::numbers::pi / 180), std::sin(c.angle * std::numbers::pi / 180)};
            const Vec2 from = c.on_plank ? plank.at() : Vec2{0, 0};
            const Vec2 out = from + u;
            const int far = lab.ball(out.x, out.y, 3 * u.x, 3 * u.y);
            tie(lab, rod, near, far);
            lab.start();
            const double dt = lab.e.settings.time_step;
            const double along_track = c.near_after.x + c.far_after.x;
            double drawing_apart = 0, stretch = 0, unmoved = 0, lost_along_track = 0;
            Vec2 p[2], v[2];
            const int ends[2] = {near, far};
            const auto save = [&] {
                for (int k = 0; k < 2; ++k) {
                    p[k] = position(lab.body(ends[k]));
                    v[k] = velocity(lab.body(ends[k]));
                }
            };
            save();
            lab.run_while(
                [&] {
                    const Body& a = lab.body(near);
                    const Body& b = lab.body(far);
                    if (lab.t() > 2.5 * dt) {
                        const Vec2 span = position(b) - position(a);
                        const double reach = length(span);
                        stretch = std::max(stretch, rod ? std::fabs(reach - 1) : reach - 1);
                        const double parting = dot(velocity(b) - velocity(a), span / reach);
                        // A rod holds both ways, a string only at its length.
                        if (rod || reach > 1 - 1e-4) {
                            drawing_apart = std::max(drawing_apart, rod ? std::fabs(parting) : parting);
                        }
                        for (int k = 0; k < 2; ++k) {
                            const Body& end = lab.body(ends[k]);
                            const Vec2 mean = (v[k] + velocity(end)) * 0.5;
                            unmoved = std::max(unmoved, length((position(end) - p[k]) * (1 / dt) - mean));
                        }
                        lost_along_track = std::max(lost_along_track, std::fabs(a.vx + b.vx - along_track));
                    }
                    if (std::fabs(lab.t() - 2 * dt) < dt / 2) {
                        // Just after the jerk, to within a step of gravity.
                        EXPECT_LT(length(velocity(a) - c.near_after), 0.02) << name;
                        EXPECT_LT(length(velocity(b) - c.far_after), 0.02) << name;
                    }
                    save();
                    return true;
                },
                0.1);
            EXPECT_LT(drawing_apart, 1e-3) << name;
            EXPECT_LT(stretch, 1e-4) << name;
            EXPECT_LT(unmoved, 0.02) << name; // m/s
            EXPECT_LT(lost_along_track, 1e-6) << name;
        }
    }
}

// Three balls in a row on two connecting links, with one body of the row held by a track or a plank.

enum class Holder { track_middle, track_end, plank_ball, plank_slider, fixed_slider, fixed_on_cart };

/// The held body at the top: a 0.5 kg ball resting on a smooth level track or on the top of a 1000 kg
/// plank, or a 0.5 kg slider on that plank or fixed on it, or fixed on a 2 kg cart; the row's 1 kg
/// balls hang from it on 1 m connecting rods or strings, let go at 25° and 40°, on either side of it
/// when it is the middle one. The floor is smooth. Returns its slot.
int held_row(Lab& lab, Holder holder, bool rod) {
    const double a = 25 * std::numbers::pi / 180, c = 40 * std::numbers::pi / 180;
    const auto link = [&](int from, int to) { tie(lab, rod, from, to); };
    if (holder == Holder::track_middle) {
        lab.track(-5, -0.05, 5, -0.05);
        lab.ball(-std::sin(c), -std::cos(c));
        const int top = lab.ball(0, 0, 0, 0, 0.5);
        lab.ball(std::sin(a), -std::cos(a));
        link(0, 1);
        link(1, 2);
        return top;
    }
    int top = 0;
    if (holder == Holder::track_end) {
        lab.track(-5, -0.05, 5, -0.05);
        top = lab.ball(0, 0, 0, 0, 0.5);
    } else {
        const int plank = lab.block(BodyKind::plank, 0, 0.05, 6, 0.1, holder == Holder::fixed_on_cart ? 2 : 1000);
        if (holder == Holder::plank_ball) {
            top = lab.ball(0, 0.15, 0, 0, 0.5);
        } else {
            top = lab.block(BodyKind::slider, 0, 0.15, 0.2, 0.1, 0.5);
            lab.body(top).support_slot = plank;
            lab.body(top).fixed_on_support = holder == Holder::plank_slider ? 0 : 1;
            place_slider_on_support(lab.e, top, -1, SlopeClamp::within_margin);
        }
    }
    const Vec2 at{lab.body(top).x0, lab.body(top).y0};
    lab.ball(at.x + std::sin(a), at.y - std::cos(a));
    lab.ball(at.x + std::sin(a) + std::sin(c), at.y - std::cos(a) - std::cos(c));
    link(top, top + 1);
    link(top + 1, top + 2);
    return top;
}

/// Kinetic energy and the weight's potential energy above y = 0 of every body, in J.
double total_energy(Lab& lab) {
    double sum = 0;
    for (const Body& b : lab.e.bodies) sum += b.mass * ((b.vx * b.vx + b.vy * b.vy) / 2 + g * b.y);
    return sum;
}

TEST(HeldRow, EachLinkKeepsItsLengthAndTheHeldBodyItsTrackOrFace) {
    struct Case {
        Holder holder;
        const char* scene;
        double most_drift; // J, of the row's swing of about 4.13 J
    };
    // A track holds its ball on its line, a plank's smooth face its ball or block along the ground, a
    // free plank the block fixed on it, and the row's links hold the row together: its energy stays, and
    // on the level and smooth track or floor its momentum along the ground.
    const Case cases[] = {
        {Holder::track_middle, "middle ball on a track", 1e-4},
        {Holder::track_end, "end ball on a track", 1e-4},
        {Holder::plank_ball, "end ball on a heavy plank", 1e-4},
        {Holder::plank_slider, "slider on a heavy plank", 1e-4},
        {Holder::fixed_slider, "slider fixed on a heavy plank", 1e-4},
        {Holder::fixed_on_cart, "slider fixed on a light cart", 1e-4},
    };
    for (const Case& c : cases) {
        for (const bool rod : {true, false}) {
            Lab lab;
            const int top = held_row(lab, c.holder, rod);
            lab.start();
            lab.run_until(lab.e.settings.time_step);
            const double start = total_energy(lab);
            const double level = lab.body(top).y;
            const auto momentum_along = [&] {
                double p = 0;
                for (const Body& b : lab.e.bodies) p += b.mass * b.vx;
                return p;
            };
            const double along = momentum_along();
            double off_length = 0, off_level = 0, drift = 0, gained = 0;
            const auto measure = [&](double body_a, double body_b, double length) {
                const Body& p = lab.body(static_cast<int>(body_a));
                const Body& q = lab.body(static_cast<int>(body_b));
                off_length = std::max(off_length, std::fabs(std::hypot(q.x - p.x, q.y - p.y) - length));
            };
            lab.run_while(
                [&] {
                    for (const auto& r : lab.e.fields.connecting_rods) measure(r.body_a, r.body_b, r.length);
                    for (const auto& s : lab.e.fields.connecting_strings) measure(s.body_a, s.body_b, s.length);
                    off_level = std::max(off_level, std::fabs(lab.body(top).y - level));
                    drift = std::max(drift, std::fabs(total_energy(lab) - start));
                    gained = std::max(gained, std::fabs(momentum_along() - along));
                    return true;
                },
                20);
            const char* link = rod ? "rods" : "strings";
            EXPECT_LT(off_length, 1e-12) << c.scene << " on " << link;
            EXPECT_LT(off_level, 1e-12) << c.scene << " on " << link;
            EXPECT_LT(drift, c.most_drift) << c.scene << " on " << link;
            EXPECT_LT(gained, 1e-9) << c.scene << " on " << link; // kg m/s: track and floor are level and smooth
        }
    }
}

TEST(HeldRow, APullOffAPlankLiftsTheTopBodyFromItsFace) {
    // A 0.05 kg ball or block on the smooth top of a 1000 kg plank, with two 1 kg balls standing above
    // it on 1 m links, all with no momentum along the ground: the column whirled about it pulls it off
    // the face at once, and flies on with its energy; thrown up, it jerks it off, lands, and lifts it
    // again. The face only pushes: the weights alone may take the bodies' momentum down.
    struct Case {
        double spin; // rad/s, of the column about the body it stands on
        double rise; // m/s, of the column
        const char* scene;
        double flight; // s, in which nothing lands
    };
    const Case cases[] = {{4, 0, "whirled", 0.4}, {0.5, 2, "thrown up", 0}};
    for (const Case& c : cases) {
        for (const auto& [rod, block] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
            Lab lab;
            const int plank = lab.block(BodyKind::plank, 0, 0.05, 40, 0.1, 1000);
            const int top =
                block ? lab.block(BodyKind::slider, 0, 0.15, 0.2, 0.1, 0.05) : lab.ball(0, 0.15, 0, 0, 0.05);
            if (block) lab.body(top).support_slot = plank;
            const double along = 3 * c.spin / 2.05; // of the whole, which the column's turn takes
            lab.body(top).vx0 = along;
            lab.ball(0, 1.15, along - c.spin, c.rise);
            lab.ball(0, 2.15, along - 2 * c.spin, c.rise);
            tie(lab, rod, top, top + 1);
            tie(lab, rod, top + 1, top + 2);
            lab.start();
            const double dt = lab.e.settings.time_step;
            const auto momentum_up = [&] {
                double p = 0;
                for (int k = top; k <= top + 2; ++k) p += lab.body(k).mass * lab.body(k).vy;
                return p;
            };
            const double start = total_energy(lab);
            double before = momentum_up(), pulled = 0, highest = 0, drift = 0;
            lab.run_while(
                [&] {
                    const double now = momentum_up();
                    pulled = std::max(pulled, before - now - 2.05 * g * dt);
                    before = now;
                    highest = std::max(highest, lab.body(top).y - 0.15);
                    if (lab.t() < c.flight) drift = std::max(drift, std::fabs(total_energy(lab) - start));
                    return true;
                },
                1);
            const std::string scene =
                std::string(c.scene) + (block ? ", a block" : ", a ball") + " on " + (rod ? "rods" : "strings");
            EXPECT_LT(pulled, 1e-9) << scene; // N·s, in a step
            EXPECT_GT(highest, 0.1) << scene;
            if (c.flight > 0) {
                EXPECT_LT(drift, 1e-6) << scene;
            }
        }
    }
}

// A pendulum hung on a connecting link from a block fixed on a free cart or incline.

/// A 2 kg cart (a plank) or a 2 kg 30° incline on a smooth floor with a 0.5 kg block fixed on it, and
/// a 0.3 kg bob on a 0.8 m connecting string or rod from the block, let go at rest 30° out; the bob is
/// the last body. Returns the support's slot.
int cart_pendulum(Lab& lab, BodyKind kind, bool rod) {
    const bool incline = kind == BodyKind::incline;
    const int support = lab.block(kind, 0, 0.05, 4, incline ? 4 * std::tan(std::numbers::pi / 6) : 0.1, 2);
    Body& s = lab.body(support);
    s.left_angle = s.right_angle = 30;
    s.ground_friction = 0;
    const int block = lab.block(BodyKind::slider, incline ? -0.3 : 0, 0.5, 0.2, 0.1, 0.5);
    Body& b = lab.body(block);
    b.support_slot = support;
    b.fixed_on_support = 1;
    b.left_angle = b.right_angle = 30;
    place_slider_on_support(lab.e, block, -1, SlopeClamp::within_margin);
    const double out = 30 * std::numbers::pi / 180;
    lab.ball(lab.body(block).x0 + 0.8 * std::sin(out), lab.body(block).y0 - 0.8 * std::cos(out), 0, 0, 0.3);
    tie(lab, rod, block, block + 1);
    return support;
}

TEST(FixedEnd, ASliderRunningOutOnAStringFromADisabledBallIsStoppedByIt) {
    // A 1 kg slider on a plank runs away at 1 m/s from a disabled 0.1 kg ball 1 m up and back, on a
    // taut string or a rod. The ball stands where it is, so the link stops the slider, which can move
    // only along the face, and holds it at its length.
    for (const bool rod : {false, true}) {
        OnFace scene(BodyKind::plank);
        Lab& lab = scene.lab;
        const Vec2 at = scene.at();
        lab.body(scene.slider).vx0 = 1;
        const int ball = lab.ball(at.x - 0.6, at.y + 0.8, 0, 0, 0.1);
        lab.body(ball).enable = 0;
        tie(lab, rod, scene.slider, ball);
        lab.start();
        lab.run_until(0.05);
        const Body& b = lab.body(scene.slider);
        EXPECT_NEAR(b.vx, 0, 1e-6) << (rod ? "rod" : "string");
        EXPECT_NEAR(std::hypot(b.x - (at.x - 0.6), b.y - (at.y + 0.8)), 1, 1e-4) << (rod ? "rod" : "string");
    }
}

TEST(FixedEnd, APendulumFromABlockFixedOnAFreeCartMovesTheCartAgainstItsSwing) {
    // Along a smooth floor nothing pushes cart, block and bob: their momentum there stays 0 and their
    // centre of mass where it is, so that the cart runs against the bob's swing; the swing keeps its
    // energy as any pendulum does.
    for (const BodyKind kind : {BodyKind::plank, BodyKind::incline}) {
        for (const bool rod : {false, true}) {
            Lab lab;
            cart_pendulum(lab, kind, rod);
            const std::string what =
                std::string(kind == BodyKind::plank ? "cart, " : "incline, ") + (rod ? "rod" : "string");
            lab.start();
            const auto centre = [&] {
                double sum = 0, mass = 0;
                for (const Body& b : lab.e.bodies) sum += b.mass * b.x, mass += b.mass;
                return sum / mass;
            };
            const double x_cm = centre(), start = total_energy(lab);
            double momentum = 0, shift = 0, drift = 0, cart_run = 0;
            lab.run_while(
                [&] {
                    double p = 0;
                    for (const Body& b : lab.e.bodies) p += b.mass * b.vx;
                    momentum = std::max(momentum, std::fabs(p));
                    shift = std::max(shift, std::fabs(centre() - x_cm));
                    drift = std::max(drift, std::fabs(total_energy(lab) - start));
                    cart_run = std::max(cart_run, std::fabs(lab.body(0).x));
                    return true;
                },
                60);
            // The bob's momentum reaches 0.44 kg·m/s, its swing 0.8 m.
            EXPECT_LT(momentum, 1e-6) << what;
            EXPECT_LT(shift, 1e-4) << what;
            EXPECT_GT(cart_run, 0.02) << what;
            // The swing holds about 0.3 · 9.8 · 0.8 · (1 − cos 30°) = 0.32 J.
            EXPECT_LT(drift, 0.002 * 0.32) << what;
        }
    }
}

TEST(RoutedString, ASliderDrawnTowardAPulleyAboveItsPlankLeavesItOnlyWhenThePullLiftsItsWeight) {
    // A 1 kg slider on a heavy smooth or rough plank, drawn by a string that rises to a pulley 2 m away
    // and falls to a ball. Rising 7° to a 0.06 kg ball, the pull (about 0.6 N) lifts far less than the
    // slider's weight: it stays on the plank, neither rising nor marked off it. Rising 80° to a 5 kg
    // ball, the pull beats the weight and lifts it off.
    struct Case {
        double rise_degrees;
        double ball_mass;
        bool lifts;
    };
    for (const Case c : {Case{7, 0.06, false}, Case{80, 5, true}}) {
        for (const double mu : {0.0, 0.2}) {
            Lab lab;
            const int plank = lab.block(BodyKind::plank, 0, 0, 6, 0.2, 1000);
            lab.body(plank).slider_friction = mu;
            lab.body(plank).ground_friction = 10;
            const int block = lab.block(BodyKind::slider, -1, 0.2, 0.2, 0.1, 1);
            lab.body(block).support_slot = plank;
            place_slider_on_support(lab.e, block, -1, SlopeClamp::within_margin);
            const Body& b = lab.body(block);
            const double rise = c.rise_degrees * std::numbers::pi / 180;
            const Vec2 pulley{b.x0 + 2 * std::cos(rise), b.y0 + 2 * std::sin(rise)};
            const int ball = lab.ball(pulley.x + 0.3, pulley.y - 0.8, 0, 0, c.ball_mass);
            tie_over_a_pulley(lab, block, ball, pulley);
            lab.start();
            const double level = lab.body(block).y;
            double lift = 0, rising = 0, moved = 0;
            bool left_plank = false;
            lab.run_while(
                [&] {
                    const Body& a = lab.body(block);
                    lift = std::max(lift, a.y - level);
                    rising = std::max(rising, std::fabs(a.vy));
                    moved = std::max(moved, std::fabs(a.x - a.x0));
                    left_plank = left_plank || a.support_state == SupportState::off;
                    return true;
                },
                c.lifts ? 0.2 : 1);
            const std::string what = std::to_string(c.rise_degrees) + "°, μ " + std::to_string(mu);
            EXPECT_EQ(left_plank, c.lifts) << what;
            if (c.lifts) {
                EXPECT_GT(lift, 0.01) << what;
                continue;
            }
            EXPECT_LT(lift, 1e-9) << what;
            EXPECT_LT(rising, 1e-9) << what;
            if (mu == 0) {
                EXPECT_GT(moved, 0.05) << what; // the ball draws it on
            }
        }
    }
}

TEST(FixedEnd, ABlockFixedOnACartTheFloorHoldsOrThatIsDisabledIsAFixedPointOfItsPendulum) {
    for (const bool disabled : {false, true}) {
        for (const bool rod : {false, true}) {
            Lab lab;
            const int cart = cart_pendulum(lab, BodyKind::plank, rod);
            if (disabled) {
                lab.body(cart).enable = 0;
            } else {
                lab.body(cart).ground_friction = 10;
            }
            const std::string what = std::string(disabled ? "disabled, " : "floor, ") + (rod ? "rod" : "string");
            lab.start();
            const double start = total_energy(lab);
            double drift = 0, cart_run = 0;
            lab.run_while(
                [&] {
                    drift = std::max(drift, std::fabs(total_energy(lab) - start));
                    cart_run = std::max(cart_run, std::fabs(lab.body(cart).x));
                    return true;
                },
                20);
            EXPECT_EQ(cart_run, 0) << what;
            EXPECT_LT(drift, 0.002 * 0.32) << what;
        }
    }
}

} // namespace
} // namespace mechanics::test
