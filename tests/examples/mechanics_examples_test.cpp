// The shipped mechanics examples, opened and run as the lab runs them, against the closed forms of
// the textbook problems they show.

#include "tests/examples/mechanics_lab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace examples_test {
namespace {

constexpr double g = 9.8;
constexpr double pi = std::numbers::pi;

double speed(const mechanics::Body& b) { return std::hypot(b.vx, b.vy); }

/// Whether the example opened and its run started.
::testing::AssertionResult started(MechanicsRun& lab) {
    if (!lab.opened()) return ::testing::AssertionFailure() << "the example did not open";
    if (!lab.start()) return ::testing::AssertionFailure() << "the run did not start";
    return ::testing::AssertionSuccess();
}

/// The time, interpolated between frames, at which `value` next passes `level` in `direction` (+1 up,
/// −1 down) after `after` seconds; NaN when it does not within `limit` frames.
double time_of_crossing(MechanicsRun& lab, const std::function<double(MechanicsRun&)>& value, double level,
                        int direction, double after, int limit) {
    double t0 = lab.time(), v0 = value(lab);
    for (int i = 0; i < limit && lab.frame(); ++i) {
        const double t1 = lab.time(), v1 = value(lab);
        if (t0 >= after && (v0 - level) * direction < 0 && (v1 - level) * direction >= 0)
            return t0 + (t1 - t0) * (level - v0) / (v1 - v0);
        t0 = t1;
        v0 = v1;
    }
    return std::nan("");
}

TEST(MechanicsExamples, EveryFileIsSavedAgainByteForByte) {
    for (const char* file : {"平抛运动与频闪照片.exp", "单摆与钉子.exp", "弹簧振子的x-t图像.exp", "定滑轮连接体.exp",
                             "斜面上的滑块.exp", "木板上的滑块.exp", "两球的弹性碰撞.exp", "竖直圆轨道.exp",
                             "卫星绕地球运动.exp", "速度选择器.exp", "等量异种电荷的电场.exp", "程序按钮推小球.exp"}) {
        const std::string shipped = example_bytes("主模块例子", file);
        ASSERT_FALSE(shipped.empty()) << file;
        EXPECT_EQ(mechanics_resaved(file), shipped) << file;
    }
}

TEST(MechanicsExamples, ThrownAndDroppedBallsFallTogetherAndTheThrownOneCoversItsRange) {
    MechanicsRun lab("平抛运动与频闪照片.exp");
    ASSERT_TRUE(started(lab));
    const double h = lab.body(0).y, v0 = lab.body(0).vx, x0 = lab.body(0).x;
    double x_prev = lab.body(0).x, y_prev = lab.body(0).y;
    bool level = true;
    ASSERT_TRUE(lab.run_until(
        [&](MechanicsRun& run) {
            level = level && std::abs(run.body(0).y - run.body(1).y) < 1e-9;
            if (run.body(0).y < 1) return true;
            x_prev = run.body(0).x;
            y_prev = run.body(0).y;
            return false;
        },
        200));
    EXPECT_TRUE(level) << "the dropped ball keeps level with the thrown one";
    const double x = x_prev + (lab.body(0).x - x_prev) * (y_prev - 1) / (y_prev - lab.body(0).y);
    EXPECT_NEAR(x - x0, v0 * std::sqrt(2 * (h - 1) / g), 0.005 * (x - x0));
}

TEST(MechanicsExamples, PendulumWithANailSwingsWithHalfOfEachPeriod) {
    MechanicsRun lab("单摆与钉子.exp");
    ASSERT_TRUE(started(lab));
    const auto vx = [](MechanicsRun& run) { return run.body(0).vx; };
    // Back at the left turning point: vx passes 0 from below.
    const double period = time_of_crossing(lab, vx, 0, +1, 0.2, 400);
    EXPECT_NEAR(period, pi * (std::sqrt(1 / g) + std::sqrt(0.5 / g)), 0.015 * period);
    EXPECT_LT(lab.body(0).x, 0);
}

TEST(MechanicsExamples, SpringOscillatorHasPeriodTwoPiRootMOverK) {
    MechanicsRun lab("弹簧振子的x-t图像.exp");
    ASSERT_TRUE(started(lab));
    const double amplitude = lab.body(0).x;
    const auto vx = [](MechanicsRun& run) { return run.body(0).vx; };
    const double period = time_of_crossing(lab, vx, 0, -1, 0.2, 400); // back at the right turning point
    EXPECT_NEAR(period, 2 * pi * std::sqrt(1.0 / 40), 0.01 * period);
    EXPECT_NEAR(lab.body(0).x, amplitude, 0.02 * amplitude);
}

TEST(MechanicsExamples, PulleyAcceleratesTheBallsAtTheirMassDifferenceAndPausesBeforeTheLightOneArrives) {
    MechanicsRun lab("定滑轮连接体.exp");
    ASSERT_TRUE(started(lab));
    const double m1 = lab.body(0).mass, m2 = lab.body(1).mass;
    ASSERT_TRUE(lab.run_until([](MechanicsRun& run) { return run.time() >= 0.5; }, 100));
    const double a = (m1 - m2) * g / (m1 + m2);
    EXPECT_NEAR(-lab.body(0).vy, a * lab.time(), 0.01 * a * lab.time());
    EXPECT_NEAR(lab.body(1).vy, a * lab.time(), 0.01 * a * lab.time());

    // The run pauses by itself at 1 s; until then the light ball stays well below its pulley and the
    // heavy one within the 500 px a window of 1366×768 shows of the canvas.
    const mechanics::Pulley& pulley = lab.experiment().pulleys.at(1);
    const mechanics::CanvasMapping& view = lab.experiment().settings.canvas;
    const double bottom = -(500 - view.origin_y) * view.metres_per_pixel;
    double closest = 1e9, lowest = 1e9, last_time = -1;
    ASSERT_TRUE(lab.run_until(
        [&](MechanicsRun& run) {
            closest = std::min(closest, pulley.y - (run.body(1).y + run.body(1).radius));
            lowest = std::min(lowest, run.body(0).y - run.body(0).radius);
            const bool paused = run.time() == last_time;
            last_time = run.time();
            return paused;
        },
        400));
    EXPECT_NEAR(lab.time(), 1.0, 0.01);
    EXPECT_GT(closest, 0.15);
    EXPECT_GT(lowest, bottom);
}

TEST(MechanicsExamples, BlockSlidesDownTheInclineAgainstFriction) {
    MechanicsRun lab("斜面上的滑块.exp");
    ASSERT_TRUE(started(lab));
    ASSERT_TRUE(lab.run_until([](MechanicsRun& run) { return run.time() >= 0.5; }, 100));
    const double a = g * (std::sin(pi / 6) - 0.2 * std::cos(pi / 6));
    EXPECT_NEAR(speed(lab.body(1)), a * lab.time(), 0.01 * a * lab.time());
    EXPECT_LT(lab.body(1).vx, 0); // down the slope, to the left
    EXPECT_NEAR(lab.body(1).vy / lab.body(1).vx, std::tan(pi / 6), 0.01);
    EXPECT_NEAR(speed(lab.body(0)), 0, 1e-3); // the incline stays put
}

TEST(MechanicsExamples, BlockAndPlankReachTheirCommonVelocityWithMomentumKept) {
    MechanicsRun lab("木板上的滑块.exp");
    ASSERT_TRUE(started(lab));
    const double m = lab.body(1).mass, big_m = lab.body(0).mass, v0 = lab.body(1).vx;
    ASSERT_TRUE(lab.run_until([](MechanicsRun& run) { return run.time() >= 1.0; }, 100));
    const double common = m * v0 / (m + big_m);
    EXPECT_NEAR(lab.body(1).vx, common, 0.02 * common);
    EXPECT_NEAR(lab.body(0).vx, common, 0.02 * common);
    EXPECT_NEAR(m * lab.body(1).vx + big_m * lab.body(0).vx, m * v0, 0.01 * m * v0);
}

TEST(MechanicsExamples, ElasticCollisionKeepsMomentumAndEnergy) {
    MechanicsRun lab("两球的弹性碰撞.exp");
    ASSERT_TRUE(started(lab));
    const double m1 = lab.body(0).mass, m2 = lab.body(1).mass, v = lab.body(0).vx;
    ASSERT_TRUE(lab.run_until([](MechanicsRun& run) { return run.time() >= 0.8; }, 100));
    EXPECT_NEAR(lab.body(0).vx, (m1 - m2) * v / (m1 + m2), 0.01 * v);
    EXPECT_NEAR(lab.body(1).vx, 2 * m1 * v / (m1 + m2), 0.01 * v);
    EXPECT_NEAR(m1 * lab.body(0).vx + m2 * lab.body(1).vx, m1 * v, 1e-6 * m1 * v);
    const double energy = 0.5 * m1 * lab.body(0).vx * lab.body(0).vx + 0.5 * m2 * lab.body(1).vx * lab.body(1).vx;
    EXPECT_NEAR(energy, 0.5 * m1 * v * v, 0.005 * m1 * v * v);
}

TEST(MechanicsExamples, BallPassesTheTopOfTheLoopWithItsEnergy) {
    MechanicsRun lab("竖直圆轨道.exp");
    ASSERT_TRUE(started(lab));
    const double y0 = lab.body(0).y, v0 = lab.body(0).vx, r = lab.body(0).radius;
    double top = y0, speed_at_top = v0;
    lab.run_until(
        [&](MechanicsRun& run) {
            if (run.body(0).y > top) {
                top = run.body(0).y;
                speed_at_top = speed(run.body(0));
            }
            return run.time() >= 1.0;
        },
        100);
    EXPECT_NEAR(top - y0, 2 * (1 - r), 0.01); // the top of the loop
    EXPECT_NEAR(speed_at_top * speed_at_top, v0 * v0 - 2 * g * (top - y0), 0.01 * v0 * v0);
}

TEST(MechanicsExamples, SatelliteKeepsItsRadiusAndPeriod) {
    MechanicsRun lab("卫星绕地球运动.exp");
    ASSERT_TRUE(started(lab));
    const double r = lab.body(0).x;
    const double gm = lab.experiment().settings.constants.G * lab.experiment().fields.gravity_centres.at(0).mass;
    double widest = 0;
    const auto y = [&](MechanicsRun& run) {
        widest = std::max(widest, std::abs(std::hypot(run.body(0).x, run.body(0).y) - r));
        return run.body(0).y;
    };
    const double period = time_of_crossing(lab, y, 0, +1, 100, 1000);
    EXPECT_NEAR(period, 2 * pi * std::sqrt(r * r * r / gm), 0.005 * period);
    EXPECT_LT(widest, 0.005 * r);
}

TEST(MechanicsExamples, VelocitySelectorLetsOnlyEOverBThroughStraight) {
    MechanicsRun lab("速度选择器.exp");
    ASSERT_TRUE(started(lab));
    const double fast_lane = lab.body(0).y, middle_lane = lab.body(1).y, slow_lane = lab.body(2).y;
    const auto& f = lab.experiment().fields;
    EXPECT_DOUBLE_EQ(lab.body(1).vx, f.e_fields.at(0).strength / f.b_fields.at(0).strength);
    ASSERT_TRUE(lab.run_until([](MechanicsRun& run) { return run.body(1).x > 4.1; }, 200));
    EXPECT_NEAR(lab.body(1).y, middle_lane, 1e-3);
    EXPECT_NEAR(lab.body(1).vy, 0, 1e-3);
    EXPECT_LT(lab.body(0).y, fast_lane - 0.05); // the magnetic force wins
    EXPECT_GT(lab.body(2).y, slow_lane + 0.1);  // the electric force wins
}

TEST(MechanicsExamples, TestChargeStartsWithTheDipoleFieldsPull) {
    MechanicsRun lab("等量异种电荷的电场.exp");
    ASSERT_TRUE(started(lab));
    const mechanics::Body& test = lab.body(0);
    ASSERT_TRUE(lab.frame());
    const auto& charges = lab.experiment().fields.point_charges;
    double ex = 0, ey = 0;
    for (const mechanics::PointCharge& c : charges) {
        const double dx = test.x - c.x, dy = test.y - c.y, d = std::hypot(dx, dy);
        ex += 9e9 * c.q * dx / (d * d * d);
        ey += 9e9 * c.q * dy / (d * d * d);
    }
    EXPECT_NEAR(test.ax, test.charge * ex / test.mass, 0.01 * std::abs(test.charge * ex / test.mass));
    EXPECT_NEAR(test.ay, test.charge * ey / test.mass, 0.01 * std::abs(test.charge * ex / test.mass));
    EXPECT_GT(test.ax, 0); // toward the negative charge
}

TEST(MechanicsExamples, NoteButtonsRunTheirPrograms) {
    MechanicsRun lab("程序按钮推小球.exp");
    ASSERT_TRUE(started(lab));
    ASSERT_TRUE(lab.frame());
    ASSERT_TRUE(lab.click_note(2)); // "向右推"
    ASSERT_TRUE(lab.click_note(2));
    EXPECT_DOUBLE_EQ(lab.body(0).vx, 2);
    const double x = lab.body(0).x, t = lab.time();
    ASSERT_TRUE(lab.run_until([&](MechanicsRun& run) { return run.time() >= t + 0.5; }, 100));
    EXPECT_NEAR(lab.body(0).x - x, 2 * (lab.time() - t), 1e-3);
    ASSERT_TRUE(lab.click_note(3)); // "向左推"
    EXPECT_DOUBLE_EQ(lab.body(0).vx, 1);
    ASSERT_TRUE(lab.click_note(4)); // "停下"
    EXPECT_DOUBLE_EQ(lab.body(0).vx, 0);
}

} // namespace
} // namespace examples_test
