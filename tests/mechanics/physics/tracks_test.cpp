// Balls on straight tracks and arcs: threaded runs, friction, bounces.

#include "lab.h"
#include "mechanics/physics/integrator.h"
#include "mechanics/physics/step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics::test {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double g = 9.8;

TEST(StraightTrack, ABallSetOnAFrictionlessSlopeRunsDownAtGSinAlpha) {
    // Set exactly on the track, at several places: rounding must not decide whether it touches.
    const double alpha = pi / 6;
    const Vec2 down{-std::cos(alpha), -std::sin(alpha)};
    const Vec2 normal{-std::sin(alpha), std::cos(alpha)};
    for (const double along : {0.0, 0.37, 1.1, 2.9}) {
        Lab lab;
        const double r = 0.1;
        const Vec2 foot = Vec2{4 * std::cos(alpha), 4 * std::sin(alpha)} + down * along;
        const Vec2 centre = foot + normal * r;
        const int b = lab.ball(centre.x, centre.y, 0, 0, 1, r);
        lab.track(0, 0, 4 * std::cos(alpha), 4 * std::sin(alpha));
        lab.start();
        lab.run_until(0.4);
        const double speed = std::hypot(lab.body(b).vx, lab.body(b).vy);
        EXPECT_NEAR(speed, g * std::sin(alpha) * 0.4, 1e-9) << along;
        // It keeps its distance from the line.
        const Vec2 p{lab.body(b).x, lab.body(b).y};
        EXPECT_NEAR(dot(p, normal), r, 1e-9) << along;
    }
}

TEST(StraightTrack, StaticFrictionHoldsALevelBallUntilThePullExceedsIt) {
    for (const double pull : {1.5, 3.0}) {
        Lab lab;
        const int b = lab.ball(0, 0.1, 0, 0, 1, 0.1);
        lab.body(b).applied_fx = pull;
        lab.track(-5, 0, 5, 0, 0.1, 0.2); // holds up to 0.2 · 9.8 = 1.96 N, slides with 0.98 N
        lab.start();
        lab.run_until(1);
        if (pull < 1.96) {
            EXPECT_EQ(lab.body(b).vx, 0);
            EXPECT_EQ(lab.e.force_breakdown[0].friction_state, FrictionState::resolved); // resolved after the step
        } else {
            // The first predictor meets the static limit (1.96 N), its corrector and every later pass the
            // kinetic one (0.98 N): half a step's worth of the difference is lost.
            EXPECT_NEAR(lab.body(b).vx, pull - 0.1 * g - (0.2 - 0.1) * g / 2 * 0.0005, 1e-9);
        }
        EXPECT_NEAR(lab.body(b).y, 0.1, 1e-12);
        EXPECT_NEAR(lab.e.force_breakdown[0].straight_tracks[0].y, g, 1e-12);
    }
}

TEST(StraightTrack, ABallUnderALevelTrackIsHeldWhilePressedAndLeavesWhenPulledAway) {
    for (const double push : {5.0, -5.0}) {
        Lab lab;
        lab.e.settings.kernel_switches[switch_gravity] = 0;
        const int b = lab.ball(0, -0.1, 1, 0, 1, 0.1);
        lab.body(b).applied_fy = push;
        lab.track(-5, 0, 5, 0);
        lab.start();
        lab.run_until(0.5);
        EXPECT_NEAR(lab.body(b).x, 0.5, 1e-9);
        if (push > 0) {
            EXPECT_NEAR(lab.body(b).y, -0.1, 1e-12);
            EXPECT_NEAR(lab.e.force_breakdown[0].straight_tracks[0].y, -push, 1e-12);
        } else {
            EXPECT_NEAR(lab.body(b).y, -0.1 + push / 2 * 0.25, 1e-9); // it falls away freely
        }
    }
}

/// What a ball runs on; with nothing it runs in free space along the same line.
enum class Runway { none, level_track, sloped_track, plank, incline, wide_arc };

/// A 1 kg ball on a 40 N/m spring along a smooth surface, pulled out 0.1 m from the spring's natural
/// length: 0.2 J of spring energy, which only the integrator's own error may change.
struct SpringAlongSurface {
    Lab lab;
    int ball = 0;
    Vec2 anchor{};
    static constexpr double r = 0.05, k = 40, natural = 0.5;

    explicit SpringAlongSurface(Runway surface) {
        const double slope = surface == Runway::sloped_track || surface == Runway::incline ? pi / 6 : 0;
        const Vec2 along{std::cos(slope), std::sin(slope)};
        const Vec2 normal{-std::sin(slope), std::cos(slope)};
        Vec2 foot{}; // where the ball's rest position touches the surface
        switch (surface) {
        case Runway::none: lab.e.settings.kernel_switches[switch_gravity] = 0; break;
        case Runway::level_track: lab.track(-2, 0, 2, 0); break;
        case Runway::sloped_track: lab.track(-2 * along.x, -2 * along.y, 2 * along.x, 2 * along.y); break;
        case Runway::plank: lab.block(BodyKind::plank, 0, -0.05, 4, 0.1, 5); break;
        case Runway::incline: {
            // A 30° slope through the origin: the base from −3 to 1 at y = −√3, the centroid a third of the
            // way in from the upright side and a third of the height up.
            // The floor holds it (the ball's push along the floor is 4.2 N, the floor's grip 49 N).
            const int s = lab.block(BodyKind::incline, -1.0 / 3, -std::tan(slope) * 5 / 3, 4, 4 * std::tan(slope), 5);
            lab.body(s).left_angle = lab.body(s).right_angle = 30;
            lab.body(s).ground_friction = 1;
            break;
        }
        case Runway::wide_arc:
            // The bottom of a bowl 100 m round, almost level where the ball runs; no gravity, only the spring.
            lab.e.settings.kernel_switches[switch_gravity] = 0;
            foot = {0, -100};
            lab.add(lab.e.fields.arc_tracks, KindCode::arc_track,
                    {.start_angle = pi, .end_angle = 2 * pi, .radius = 100});
            break;
        }
        const Vec2 start = foot + along * 0.1 + normal * r;
        anchor = foot - along * natural + normal * r;
        ball = lab.ball(start.x, start.y, 0, 0, 1, r);
        lab.add(lab.e.fields.hanging_springs, KindCode::hanging_spring,
                {.anchor_x = anchor.x,
                 .anchor_y = anchor.y,
                 .natural_length = natural,
                 .stiffness = k,
                 .body_slot = double(ball)});
    }

    /// Kinetic, spring and (when gravity is on) potential energy, J.
    double energy() {
        const Body& b = lab.body(ball);
        const double stretch = std::hypot(b.x - anchor.x, b.y - anchor.y) - natural;
        const double height = lab.e.settings.kernel_switches[switch_gravity] ? g * b.y : 0;
        return 0.5 * (b.vx * b.vx + b.vy * b.vy) + 0.5 * k * stretch * stretch + height;
    }
};

TEST(SmoothSurfaces, ABallOscillatingAlongOneKeepsItsEnergyAsInFreeSpace) {
    // A surface that bore the ball with an end-of-step position update (x += v·dt) took a tenth of the
    // energy in 10 s (0.2000 J to 0.1809 J). Free space keeps it to 1e-6 J over the run, and so do the
    // straight surfaces: the tracks, the plank's top and the incline's slope, which runs as the sloped
    // track does; the curved runway, whose turning points cost a step's worth of speed each, keeps it to
    // a few 1e-5 J.
    struct Case {
        Runway surface;
        double tolerance; // J, over the whole run
    };
    for (const Case c : {Case{Runway::none, 1e-6}, Case{Runway::level_track, 1e-6}, Case{Runway::sloped_track, 1e-6},
                         Case{Runway::plank, 1e-6}, Case{Runway::incline, 1e-6}, Case{Runway::wide_arc, 2e-4}}) {
        SpringAlongSurface scene(c.surface);
        scene.lab.start();
        const double start = scene.energy();
        double worst = 0;
        scene.lab.run_while(
            [&] {
                worst = std::max(worst, std::fabs(scene.energy() - start));
                return true;
            },
            10);
        EXPECT_LT(worst, c.tolerance) << static_cast<int>(c.surface);
        // Still on the surface, and it has swung: it is not stuck at a turning point.
        const Body& b = scene.lab.body(scene.ball);
        EXPECT_GT(std::hypot(b.vx, b.vy), 0.05) << static_cast<int>(c.surface);
    }
}

TEST(StraightTrack, AFallingBallBouncesWithItsElasticity) {
    // Off a track, off the top of a plank and off the bottom of a bowl alike.
    for (const Runway runway : {Runway::level_track, Runway::plank, Runway::wide_arc}) {
        for (const double e : {1.0, 0.5, 0.0}) {
            Lab lab;
            const int b = lab.ball(0, 1, 0, 0, 1, 0.1);
            lab.body(b).inelasticity = 1 - e;
            if (runway == Runway::plank) {
                lab.block(BodyKind::plank, 0, -0.05, 10, 0.1, 5);
            } else if (runway == Runway::wide_arc) {
                lab.add(lab.e.fields.arc_tracks, KindCode::arc_track,
                        {.centre_y = 5, .start_angle = pi, .end_angle = 2 * pi, .radius = 5});
            } else {
                lab.track(-5, 0, 5, 0);
            }
            lab.start();
            double impact = 0;
            lab.run_while(
                [&] {
                    impact = std::min(impact, lab.body(b).vy);
                    return lab.body(b).vy <= 0;
                },
                1);
            const double fall_speed = std::sqrt(2 * g * 0.9);
            const int kind = static_cast<int>(runway);
            if (e > 0) {
                EXPECT_NEAR(lab.body(b).vy, e * fall_speed, 0.02) << e << " " << kind;
            } else {
                EXPECT_LE(lab.body(b).vy, 1e-12) << kind; // it never rose
            }
            EXPECT_NEAR(impact, -fall_speed, 0.01) << kind;
        }
    }
}

TEST(StraightTrack, AnElasticBallBouncingOnATrackOrAPlankNeverRisesHigherThanItFell) {
    // Each bounce is taken from where the ball began its step, so it gains nothing from the step's
    // gravity: over twenty seconds of bounces its energy never rises above what it was, to rounding.
    for (const Runway runway : {Runway::level_track, Runway::plank}) {
        Lab lab;
        const int b = lab.ball(0, 1, 0, 0, 1, 0.1);
        lab.body(b).inelasticity = 0;
        if (runway == Runway::plank) {
            lab.block(BodyKind::plank, 0, -0.05, 10, 0.1, 1000);
        } else {
            lab.track(-5, 0, 5, 0);
        }
        lab.start();
        const auto energy = [&] {
            const Body& ball = lab.body(b);
            return ball.mass * (g * ball.y + (ball.vx * ball.vx + ball.vy * ball.vy) / 2);
        };
        const double start = energy();
        double highest = start;
        int bounces = 0;
        double last_vy = 0;
        lab.run_while(
            [&] {
                highest = std::max(highest, energy());
                bounces += last_vy < 0 && lab.body(b).vy > 0;
                last_vy = lab.body(b).vy;
                return true;
            },
            20);
        EXPECT_GT(bounces, 10) << static_cast<int>(runway);
        EXPECT_LT(highest - start, 1e-9 * start) << static_cast<int>(runway);
    }
}

TEST(StraightTrack, ABallRollingOnTwoTracksIsThreadedOnTheFirstAndBouncesOffTheSecond) {
    Lab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const int b = lab.ball(0, 0.1, 2, 0, 1, 0.1);
    lab.track(-5, 0, 5, 0);
    lab.track(1, -2, 1, 2); // an upright wall
    lab.start();
    lab.run_until(1);
    EXPECT_NEAR(lab.body(b).vx, -2, 1e-12);
    EXPECT_LT(lab.body(b).x, 0.9);
}

TEST(ArcTrack, ABallOverAHillStaysOnItHoweverFast) {
    Lab lab;
    const int b = lab.ball(-std::cos(1.2) * 2, std::sin(1.2) * 2, 6, 0, 1, 0.05);
    lab.add(lab.e.fields.arc_tracks, KindCode::arc_track, {.start_angle = 0.3, .end_angle = pi - 0.3, .radius = 2});
    lab.start();
    double farthest = 0;
    lab.run_while(
        [&] {
            farthest = std::max(farthest, std::fabs(std::hypot(lab.body(b).x, lab.body(b).y) - 2));
            return lab.body(b).x < 1.8;
        },
        2);
    EXPECT_LT(farthest, 1e-6);
    EXPECT_GT(lab.body(b).x, 1.7); // it came off past the end
}

TEST(ArcTrack, AFrictionlessBowlKeepsTheTurningHeight) {
    Lab lab;
    const int b = lab.ball(-std::sin(0.6) * 3, -std::cos(0.6) * 3, 0, 0, 1, 0.05);
    lab.add(lab.e.fields.arc_tracks, KindCode::arc_track, {.start_angle = pi, .end_angle = 2 * pi, .radius = 3});
    lab.start();
    bool moved_right = false;
    double highest_right = -10;
    lab.run_while(
        [&] {
            if (lab.body(b).vx > 0) moved_right = true;
            if (lab.body(b).x > 0) highest_right = std::max(highest_right, lab.body(b).y);
            return !(moved_right && lab.body(b).vx < 0);
        },
        5);
    EXPECT_NEAR(highest_right, -std::cos(0.6) * 3, 5e-3);
}

TEST(ArcTrack, ASwingInAFrictionlessBowlKeepsItsEnergy) {
    // Let go 0.6 rad up a bowl of 1 m, the ball's centre 0.95 m from the bowl's: 1.63 J a kilogram
    // to swing with. The turning points cost a step's worth of speed each, nothing more: 0.003 % of it
    // over 10 s.
    Lab lab;
    const double d = 0.95, amplitude = 0.6;
    const int b = lab.ball(d * std::sin(amplitude), -d * std::cos(amplitude), 0, 0, 1, 0.05);
    lab.add(lab.e.fields.arc_tracks, KindCode::arc_track, {.start_angle = pi, .end_angle = 2 * pi, .radius = 1});
    const auto energy = [&] {
        const Body& o = lab.body(b);
        return 0.5 * (o.vx * o.vx + o.vy * o.vy) + g * o.y;
    };
    lab.start();
    const double start = energy(), swing = start + g * d;
    double worst = 0;
    int stops = 0; // sub-steps that end with the ball exactly at rest
    lab.run_while(
        [&] {
            worst = std::max(worst, std::fabs(energy() - start));
            if (lab.t() > 0 && lab.body(b).vx == 0 && lab.body(b).vy == 0) ++stops;
            return true;
        },
        10);
    EXPECT_LT(worst, 5e-5 * swing); // 0.005 %
    // It stops for one step at each turning point: at 0.6 rad the period is about 2.0 s, so nine in 10 s.
    EXPECT_EQ(stops, 9);
    EXPECT_NEAR(std::hypot(lab.body(b).x, lab.body(b).y), d, 1e-9);
}

/// A hill of radius 100 m round (0, −100) from 0° to 180°, and a ball of 0.1 m lying on it where the
/// slope is `slope` (rad), as exactly as the arithmetic puts it.
struct HillScene {
    Lab lab;
    int ball = 0;
    static constexpr double radius = 100, ball_radius = 0.1;

    explicit HillScene(double slope, int rows = 1) {
        const double phi = pi / 2 - slope;
        const double reach = radius + ball_radius;
        ball = lab.ball(reach * std::cos(phi), -radius + reach * std::sin(phi), 0, 0, 1, ball_radius);
        for (int k = 0; k < rows; ++k) {
            lab.add(lab.e.fields.arc_tracks, KindCode::arc_track,
                    {.centre_y = -radius, .start_angle = 0, .end_angle = pi, .radius = radius});
        }
    }
};

TEST(ArcTrack, ABallSetExactlyOnAnArcIsOnItWhereverItLies) {
    for (const double slope : {0.05, 0.3, 0.5236, 0.77, 1.1}) {
        HillScene scene(slope);
        scene.lab.start();
        scene.lab.run_until(scene.lab.e.settings.time_step);
        // Threaded from the first step: the arc bears the part of the weight across the slope.
        const Vec2 support = scene.lab.e.force_breakdown[0].arc_tracks[0];
        EXPECT_NEAR(std::hypot(support.x, support.y), g * std::cos(slope), 1e-6) << slope;
        scene.lab.run_until(0.1);
        const double speed = std::hypot(scene.lab.body(scene.ball).vx, scene.lab.body(scene.ball).vy);
        EXPECT_NEAR(speed, g * std::sin(slope) * 0.1, 1e-3) << slope;
    }
}

TEST(ArcTrack, ABallThrownUpIntoAnOverheadArcBouncesBack) {
    // Under an arc over the top of a circle of 1 m, a ball of 5 cm thrown straight up reaches it at
    // 0.3 m/s, slowing, and bounces back down with all of it. Wherever in its step it meets the arc,
    // the bounce must take the ball back as far as the step moved it in: left touching, it would be
    // threaded on the arc at its top and sit there.
    int stuck = 0;
    for (int k = 0; k < 400; ++k) {
        const double start = 0.5 + 0.005 * k / 400;
        Lab lab;
        lab.add(lab.e.fields.arc_tracks, KindCode::arc_track,
                {.start_angle = pi / 4, .end_angle = 3 * pi / 4, .radius = 1});
        lab.ball(0, start, 0, std::sqrt(0.3 * 0.3 + 2 * g * (0.95 - start)), 1, 0.05);
        lab.start();
        lab.run_until(0.5); // it meets the arc after 0.27 s and falls for the rest
        if (!(lab.body(0).vy < -2 && lab.body(0).y < 0.7)) ++stuck;
    }
    EXPECT_EQ(stuck, 0);
}

TEST(ArcTrack, BouncingOffASecondArcKeepsTheSpeedAlongIt) {
    // Threaded on the first of two coincident arcs, the ball bounces off the second every step: the
    // bounce must keep the tangential speed gained in the step, so the ball runs down at g sin α.
    HillScene scene(pi / 6, 2);
    scene.lab.start();
    scene.lab.run_until(0.2);
    const double speed = std::hypot(scene.lab.body(scene.ball).vx, scene.lab.body(scene.ball).vy);
    EXPECT_NEAR(speed / 0.2, g / 2, 0.01);
}

TEST(ArcTrack, ABallPutBackOnItsArcTurnsItsVelocityExceptAtTheExactTopBottomOrSide) {
    // A ball inside a circle of radius 1 about the origin keeps 0.95 from the centre. Moved 0.01 rad
    // along it in the step, its velocity turns with it; landing exactly at the bottom or at the side,
    // where the velocity rule has already made it level or upright, it keeps that velocity as it is.
    struct Case {
        double from, to; // heading angles of the start and end positions
        Vec2 v, expected;
    };
    const double turn = 0.01;
    const Vec2 tangent{std::cos(1.2 + pi / 2), std::sin(1.2 + pi / 2)};
    const Vec2 turned{std::cos(1.2 + turn + pi / 2), std::sin(1.2 + turn + pi / 2)};
    for (const Case c : {Case{1.5 * pi - turn, 1.5 * pi, {1, 0}, {1, 0}}, Case{-turn, 0, {0, 1}, {0, 1}},
                         Case{1.2, 1.2 + turn, tangent, turned}}) {
        Lab lab;
        lab.add(lab.e.fields.arc_tracks, KindCode::arc_track, {.start_angle = 0, .end_angle = 2 * pi, .radius = 1});
        const int ball = lab.ball(0, 0);
        Integrator integrator;
        integrator.prepare(lab.e);
        StepScratch scratch;
        scratch.arc_contact = true;
        scratch.arc_contact_index = 0;
        scratch.arc_contact_distance = 0.95;
        Body& b = lab.body(ball);
        b.step_x = 0.95 * std::cos(c.from);
        b.step_y = 0.95 * std::sin(c.from);
        b.x = c.to == 1.5 * pi ? 0 : 0.95 * std::cos(c.to);
        b.y = c.to == 0 ? 0 : 0.95 * std::sin(c.to);
        set_velocity(b, c.v);
        Step step{lab.e, integrator.scene(), scratch, 0.0005, true};
        arc_track_position(step, ball);
        EXPECT_NEAR(b.vx, c.expected.x, 1e-12) << c.to;
        EXPECT_NEAR(b.vy, c.expected.y, 1e-12) << c.to;
    }
}

} // namespace
} // namespace mechanics::test
