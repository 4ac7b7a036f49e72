// The shipped mechanics examples, opened and run as the lab runs them, against the closed forms of
// the textbook problems they show.

#include "tests/examples/mechanics_lab.h"

#include "common/script/live_text.h"
#include "mechanics/render/field_pictures.h"
#include "mechanics/render/primitives.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/sensors/logic/finish_table.h"
#include "mechanics/sensors/logic/formula_column.h"
#include "mechanics/sensors/logic/recording.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>

namespace examples_test {
namespace {

constexpr double g = 9.8;
constexpr double pi = std::numbers::pi;

double speed(const mechanics::Body& b) { return std::hypot(b.vx, b.vy); }

// The canvas of a window of 1366 × 768 shows 1166 × 650 px.
constexpr int canvas_width = 1166, canvas_height = 650;

/// Whether body `slot` lies wholly on the canvas a window of 1366 × 768 shows.
::testing::AssertionResult on_screen(MechanicsRun& lab, int slot) {
    const mechanics::Body& b = lab.body(slot);
    const mechanics::CanvasMapping& view = lab.experiment().settings.canvas;
    const bool round = b.kind == mechanics::BodyKind::ball;
    const double half_width = round ? b.radius : b.length / 2, half_height = round ? b.radius : b.height / 2;
    const double left = view.canvas_x(b.x - half_width), right = view.canvas_x(b.x + half_width);
    const double top = view.canvas_y(b.y + half_height), bottom = view.canvas_y(b.y - half_height);
    if (left >= 0 && right <= canvas_width && top >= 0 && bottom <= canvas_height) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << b.name << " spans x " << left << ".." << right << " px, y " << top << ".."
                                         << bottom << " px at t = " << lab.time() << " s";
}

/// Runs until the example's program pauses the run; whether it did within `limit` frames.
bool run_until_paused(MechanicsRun& lab, int limit) {
    return lab.run_until([](MechanicsRun& run) { return run.paused(); }, limit);
}

/// Whether the example opened and its run started.
::testing::AssertionResult started(MechanicsRun& lab) {
    if (!lab.opened()) return ::testing::AssertionFailure() << "the example did not open";
    if (!lab.start()) return ::testing::AssertionFailure() << "the run did not start";
    return ::testing::AssertionSuccess();
}

/// The figure a note gives between `before` and `after` ("变为" and "s" in "周期由2.01s变为1.72s"); NaN
/// when no line note holds them.
double claimed(MechanicsRun& lab, std::string_view before, std::string_view after) {
    for (const mechanics::LineNote& note : lab.experiment().line_notes) {
        const std::size_t from = note.text.find(before);
        if (from == std::string::npos) continue;
        const std::size_t start = from + before.size(), end = note.text.find(after, start);
        if (end == std::string::npos) continue;
        const std::string figure = note.text.substr(start, end - start);
        char* stop = nullptr;
        const double value = std::strtod(figure.c_str(), &stop);
        if (stop != figure.c_str() && *stop == '\0') return value;
    }
    return std::nan("");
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

const char* const every_example[] = {"平抛运动与频闪照片.exp", "单摆与钉子.exp",         "弹簧振子的x-t图像.exp",
                                     "定滑轮连接体.exp",       "斜面上的滑块.exp",       "木板上的滑块.exp",
                                     "两球的弹性碰撞.exp",     "竖直圆轨道.exp",         "卫星绕地球运动.exp",
                                     "速度选择器.exp",         "等量异种电荷的电场.exp", "程序按钮推小球.exp"};

TEST(MechanicsExamples, EveryFileIsSavedAgainByteForByte) {
    for (const char* file : every_example) {
        const std::string shipped = example_bytes("主模块例子", file);
        ASSERT_FALSE(shipped.empty()) << file;
        EXPECT_EQ(mechanics_resaved(file), shipped) << file;
    }
}

TEST(MechanicsExamples, NotesFitTheCanvasOfA1366By768WindowAndReadWithoutExponents) {
    // Over the first 10 s of each run (or until it pauses) every note stays inside the canvas, and no
    // live value turns into "2.8e+06".
    std::set<std::string> faults;
    for (const char* file : every_example) {
        MechanicsRun lab(file);
        ASSERT_TRUE(started(lab)) << file;
        mechanics::SceneRenderer renderer(canvas_width, canvas_height);
        for (int frame = 0; frame < 640 && !lab.paused(); frame += 16) {
            mechanics::Experiment& e = lab.experiment();
            renderer.draw_frame(e, {true, {}});
            for (const mechanics::LineNote& note : e.line_notes) {
                const std::string shown = script::expand_live_text(note.text, e.variables, e.settings.output_precision);
                const std::string where = std::string(file) + ": " + note.text;
                if (note.x + note.text_width > canvas_width || note.y + 18 > canvas_height)
                    faults.insert(where + " (cut)");
                if (shown.find("e+") != std::string::npos || shown.find("e-") != std::string::npos)
                    faults.insert(where + " (exponents)");
            }
            for (int i = 0; i < 16; ++i) lab.frame();
        }
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << list;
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

    // Both land without bouncing back up; the thrown one slides on and stops at the wall, on screen.
    double highest_after_landing = 0;
    lab.run_until(
        [&](MechanicsRun& run) {
            if (run.time() > 1.1)
                highest_after_landing = std::max({highest_after_landing, run.body(0).y, run.body(1).y});
            return run.time() >= 4;
        },
        300);
    EXPECT_LT(highest_after_landing, lab.body(0).radius + 0.01);
    EXPECT_NEAR(lab.body(0).vx, 0, 1e-6);
    EXPECT_LT(lab.body(0).x, 8);
}

TEST(MechanicsExamples, PendulumWithANailSwingsWithHalfOfEachPeriod) {
    MechanicsRun lab("单摆与钉子.exp");
    ASSERT_TRUE(started(lab));
    const auto vx = [](MechanicsRun& run) { return run.body(0).vx; };
    // Back at the left turning point: vx passes 0 from below.
    const double period = time_of_crossing(lab, vx, 0, +1, 0.2, 400);
    EXPECT_NEAR(period, pi * (std::sqrt(1 / g) + std::sqrt(0.5 / g)), 0.015 * period);
    EXPECT_NEAR(period, claimed(lab, "变为", "s"), 0.005); // the note's 1.72 s, with the 10° swing's correction
    EXPECT_LT(lab.body(0).x, 0);
}

TEST(MechanicsExamples, PendulumWithANailRisesAsHighOnBothSidesForFiveMinutes) {
    // The note's lesson: whether it swings on the whole string or on the half below the nail, the ball
    // rises to the height it was let go from, 1 − cos 10° = 0.0152 m above its lowest point.
    MechanicsRun lab("单摆与钉子.exp");
    ASSERT_TRUE(started(lab));
    const double lowest = -1, rise = 1 - std::cos(10 * pi / 180);
    for (const double until : {96.0, 300.0}) {
        double left = -1, right = -1; // the highest point on each side in the last 2 s
        lab.run_until(
            [&](MechanicsRun& run) {
                if (run.time() > until - 2) {
                    const mechanics::Body& b = run.body(0);
                    double& side = b.x < 0 ? left : right;
                    side = std::max(side, b.y - lowest);
                }
                return run.time() >= until;
            },
            20000);
        ASSERT_GE(lab.time(), until);
        EXPECT_NEAR(left, rise, 0.01 * rise) << "left at " << until << " s";
        EXPECT_NEAR(right, rise, 0.01 * rise) << "right at " << until << " s";
    }
}

TEST(MechanicsExamples, SpringOscillatorHasPeriodTwoPiRootMOverK) {
    MechanicsRun lab("弹簧振子的x-t图像.exp");
    ASSERT_TRUE(started(lab));
    const double amplitude = lab.body(0).x;
    const auto vx = [](MechanicsRun& run) { return run.body(0).vx; };
    const double period = time_of_crossing(lab, vx, 0, -1, 0.2, 400); // back at the right turning point
    EXPECT_NEAR(period, 2 * pi * std::sqrt(1.0 / 40), 0.01 * period);
    EXPECT_NEAR(lab.body(0).x, amplitude, 0.02 * amplitude);

    // On the smooth floor the amplitude stays 0.1 m: the widest swing of the last period before 30 s.
    double widest = 0;
    lab.run_until(
        [&](MechanicsRun& run) {
            if (run.time() > 29) widest = std::max(widest, std::abs(run.body(0).x));
            return run.time() >= 30;
        },
        2000);
    EXPECT_NEAR(widest, claimed(lab, "振幅保持", "m"), 0.001);
}

TEST(MechanicsExamples, SpringOscillatorRecordsXAgainstT) {
    // 数据采集及分析 → 开始 needs data sources: t and the ball's x, a row every 0.05 s of the run.
    MechanicsRun lab("弹簧振子的x-t图像.exp");
    ASSERT_TRUE(lab.opened());
    const mechanics::RecordingState& r = lab.experiment().recording;
    ASSERT_EQ(r.data_sources.size(), 2u);
    EXPECT_EQ(r.data_sources[0].name, "t");
    EXPECT_EQ(r.data_sources[1].name, "s");
    for (const mechanics::DataSource& source : r.data_sources) {
        EXPECT_EQ(source.kind, "变量");
        EXPECT_FALSE(std::isnan(lab.variable(source.association))) << source.association;
    }
    EXPECT_EQ(lab.variable(r.data_sources[1].association), 0.1);
    EXPECT_EQ(r.acquisition_mode, 0);
    EXPECT_EQ(r.acquisition_time_base, 1);
    EXPECT_DOUBLE_EQ(r.acquisition_period, 0.05);
}

// The help's formula over the displacement column ("x*2" while it was titled x, where x is the
// abscissa and 0 in every row) gives twice the column's numbers.
TEST(MechanicsExamples, SpringOscillatorsDisplacementColumnTakesPartInFormulas) {
    MechanicsRun lab("弹簧振子的x-t图像.exp");
    ASSERT_TRUE(started(lab));
    const std::vector<mechanics::DataSource>& sources = lab.experiment().recording.data_sources;
    mechanics::sensors::RawTable raw;
    raw.build_columns(sources);
    const int precision = lab.experiment().settings.output_precision;
    for (int row = 0; row < 8; ++row) {
        for (int frame = 0; frame < 4; ++frame) ASSERT_TRUE(lab.frame());
        ASSERT_TRUE(
            raw.record_row(mechanics::sensors::form_row(sources, lab.experiment().variables, nullptr, {}, precision)));
    }
    mechanics::sensors::AnalysisTable table({sources[0].name, sources[1].name}, precision);
    ASSERT_TRUE(mechanics::sensors::finish_table(raw, sources, table).prepared);
    const std::string displacement = sources[1].name;
    EXPECT_TRUE(mechanics::sensors::add_formula_column(table, displacement + "*2").empty());
    ASSERT_EQ(table.column_count(), 3);
    double largest = 0;
    for (int row = 0; row < table.row_count(); ++row) {
        const double s = table.column(1).values[static_cast<std::size_t>(row)];
        // Rounded to the table's three significant digits.
        EXPECT_NEAR(table.column(2).values[static_cast<std::size_t>(row)], 2 * s, 0.005 * std::abs(2 * s)) << row;
        largest = std::max(largest, std::abs(s));
    }
    EXPECT_GT(largest, 0.05);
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
    EXPECT_LT(closest, 0.25); // "这时轻球快到滑轮了"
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

    // The friction arrow is longer than the 14 px of its head.
    const double friction = 0.2 * lab.body(1).mass * g * std::cos(pi / 6);
    EXPECT_GT(friction / lab.experiment().kept_settings.vectors.force_scale * 50, 2 * 14);

    // At the foot the run pauses with the block at rest on the slope; pressed on, it stays there.
    ASSERT_TRUE(lab.run_until([](MechanicsRun& run) { return run.paused(); }, 200));
    const double t_foot = lab.time();
    EXPECT_NEAR(t_foot, std::sqrt(2 * (lab.body(1).x0 - 0.15) / std::cos(pi / 6) / a), 0.05);
    EXPECT_NEAR(lab.variable("v"), a * t_foot, 0.02 * a * t_foot); // the note shows the speed it arrived with
    for (int press = 0; press < 3; ++press) {
        lab.press_pause();
        lab.run_until([](MechanicsRun& run) { return run.paused(); }, 64);
    }
    EXPECT_GT(lab.body(1).x, 0);
    EXPECT_GT(lab.body(1).y, 0);
    EXPECT_LT(speed(lab.body(1)), 0.1);
}

TEST(MechanicsExamples, BlockAndPlankReachTheirCommonVelocityWithMomentumKept) {
    // The note: 3 m/s onto a smooth plank of twice its mass, μ = 0.3; after 0.68 s the two move on at
    // 1 m/s together, and the momentum is kept.
    MechanicsRun lab("木板上的滑块.exp");
    ASSERT_TRUE(started(lab));
    const double m = lab.body(1).mass, big_m = lab.body(0).mass, v0 = lab.body(1).vx;
    const auto slip = [](MechanicsRun& run) { return run.body(1).vx - run.body(0).vx; };
    ASSERT_TRUE(lab.frame());
    // The arrow on the block: the board's friction on it, μmg to the left.
    EXPECT_NEAR(lab.experiment().force_breakdown[1].friction.x, -0.3 * m * lab.experiment().settings.constants.g, 1e-9);
    const double together = claimed(lab, "两者在", "s后");
    EXPECT_NEAR(time_of_crossing(lab, slip, 0.01, -1, 0, 100), together * (1 - 0.01 / v0), 0.01);
    ASSERT_TRUE(lab.run_until([](MechanicsRun& run) { return run.time() >= 1.0; }, 100));
    const double common = m * v0 / (m + big_m);
    EXPECT_NEAR(common, claimed(lab, "共同速度", "m/s"), 1e-12);
    EXPECT_NEAR(lab.body(1).vx, common, 0.001);
    EXPECT_NEAR(lab.body(0).vx, common, 0.001);
    EXPECT_NEAR(m * lab.body(1).vx + big_m * lab.body(0).vx, m * v0, 0.001 * m * v0);
    // "摩擦力消失": moving together, the block's friction arrow is gone.
    EXPECT_LE(mechanics::length(lab.experiment().force_breakdown[1].friction), 1e-20);

    // "木板快到画面右端时实验暂停": the two still move together, both on the screen.
    ASSERT_TRUE(run_until_paused(lab, 200));
    EXPECT_GT(lab.time(), together + 1);
    EXPECT_NEAR(lab.body(1).vx, common, 0.001);
    EXPECT_NEAR(lab.body(0).vx, common, 0.001);
    EXPECT_TRUE(on_screen(lab, 0));
    EXPECT_TRUE(on_screen(lab, 1));
    const mechanics::CanvasMapping& view = lab.experiment().settings.canvas;
    EXPECT_GT(view.canvas_x(lab.body(0).x + lab.body(0).length / 2), canvas_width - 60); // near the edge
}

TEST(MechanicsExamples, ElasticCollisionKeepsMomentumAndEnergy) {
    MechanicsRun lab("两球的弹性碰撞.exp");
    ASSERT_TRUE(started(lab));
    const double m1 = lab.body(0).mass, m2 = lab.body(1).mass, v = lab.body(0).vx;
    // The run pauses by itself as the faster ball nears the right edge, both balls on the screen.
    ASSERT_TRUE(run_until_paused(lab, 200));
    EXPECT_GT(lab.time(), 1.2);
    EXPECT_TRUE(on_screen(lab, 0));
    EXPECT_TRUE(on_screen(lab, 1));
    EXPECT_GT(lab.experiment().settings.canvas.canvas_x(lab.body(1).x + lab.body(1).radius), canvas_width - 60);
    EXPECT_NEAR(lab.body(0).vx, (m1 - m2) * v / (m1 + m2), 0.01 * v);
    EXPECT_NEAR(lab.body(1).vx, 2 * m1 * v / (m1 + m2), 0.01 * v);
    EXPECT_NEAR(m1 * lab.body(0).vx + m2 * lab.body(1).vx, m1 * v, 1e-6 * m1 * v);
    const double energy = 0.5 * m1 * lab.body(0).vx * lab.body(0).vx + 0.5 * m2 * lab.body(1).vx * lab.body(1).vx;
    EXPECT_NEAR(energy, 0.5 * m1 * v * v, 0.005 * m1 * v * v);
    // "看频闪照片的间距": before and after the collision, each ball moves more than its diameter
    // between two photographs, so they stand apart.
    for (int i = 0; i < 2; ++i) {
        const mechanics::Body& b = lab.body(i);
        EXPECT_GT(std::abs(b.vx) * b.strobe.interval, 2 * b.radius) << i;
    }
    EXPECT_GT(v * lab.body(0).strobe.interval, 2 * lab.body(0).radius);

    // It pauses once: pressed on, it runs.
    lab.press_pause();
    EXPECT_FALSE(run_until_paused(lab, 10));
}

TEST(MechanicsExamples, BallPassesTheTopOfTheLoopWithItsEnergy) {
    MechanicsRun lab("竖直圆轨道.exp");
    ASSERT_TRUE(started(lab));
    const double y0 = lab.body(0).y, v0 = lab.body(0).vx, r = lab.body(0).radius;
    double top = y0, speed_at_top = v0, shown_at_top = 0;
    EXPECT_EQ(lab.variable("v"), v0); // the note's v is the speed, also before the run
    lab.run_until(
        [&](MechanicsRun& run) {
            if (run.body(0).y > top) {
                top = run.body(0).y;
                speed_at_top = speed(run.body(0));
                shown_at_top = run.variable("v");
            }
            return run.time() >= 1.0;
        },
        100);
    EXPECT_NEAR(shown_at_top, speed_at_top, 1e-9 * v0);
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
    EXPECT_NEAR(period, claimed(lab, "GM)≈", "s。"), 30); // the note's 5816 s, to a frame of 30 s
    EXPECT_LT(widest, 0.005 * r);

    // The arrow toward the Earth is the resultant, the gravitation alone; the readouts in km and N.
    const mechanics::Body& b = lab.body(0);
    EXPECT_EQ(b.vector_flags[mechanics::vector_resultant], 1);
    const double pull = b.mass * std::hypot(b.ax, b.ay);
    EXPECT_NEAR(pull, gm * b.mass / (r * r), 0.01 * pull);
    EXPECT_NEAR(lab.variable("F"), pull, 0.01 * pull);
    EXPECT_NEAR(lab.variable("F"), 8200, 50);
    EXPECT_NEAR(lab.variable("r"), 7000, 35);
    EXPECT_NEAR(lab.variable("v"), 7.56, 0.04);
}

TEST(MechanicsExamples, VelocitySelectorLetsOnlyEOverBThroughStraight) {
    MechanicsRun lab("速度选择器.exp");
    ASSERT_TRUE(started(lab));
    const double fast_lane = lab.body(0).y, middle_lane = lab.body(1).y, slow_lane = lab.body(2).y;
    const auto& f = lab.experiment().fields;
    EXPECT_DOUBLE_EQ(lab.body(1).vx, f.e_fields.at(0).strength / f.b_fields.at(0).strength);
    // The run pauses as the fastest charge nears the right edge: all three are still on the screen and
    // the one at E/B has gone straight through the fields.
    ASSERT_TRUE(run_until_paused(lab, 400));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(on_screen(lab, i)) << i;
    EXPECT_GT(lab.experiment().settings.canvas.canvas_x(lab.body(0).x), canvas_width - 60);
    EXPECT_GT(lab.body(1).x, f.e_fields.at(0).right + 0.5);
    EXPECT_NEAR(lab.body(1).y, middle_lane, 1e-3);
    EXPECT_NEAR(lab.body(1).vy, 0, 1e-3);
    EXPECT_LT(lab.body(0).y, fast_lane - 0.1); // the magnetic force wins
    EXPECT_GT(lab.body(2).y, slow_lane + 0.1); // the electric force wins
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
    // The force arrow has a length a pupil sees.
    EXPECT_GT(test.mass * std::hypot(test.ax, test.ay) / lab.experiment().kept_settings.vectors.force_scale * 50, 20);

    // It does not follow a field line: it swings round the negative charge and comes to rest back on the
    // middle line (the equipotential it started on), at (0, −0.2 m), then returns the same way.
    const double start_y = test.y;
    double fastest = 0;
    const auto x = [&](MechanicsRun& run) {
        fastest = std::max(fastest, speed(run.body(0)));
        return run.body(0).x;
    };
    const double t_half = time_of_crossing(lab, x, 1e-3, -1, 0.1, 2000);
    ASSERT_FALSE(std::isnan(t_half));
    EXPECT_NEAR(test.y, -start_y, 0.01);
    EXPECT_LT(speed(test), 0.05 * fastest);
    EXPECT_GT(fastest, 1);
    ASSERT_FALSE(std::isnan(time_of_crossing(lab, x, 1e-3, -1, t_half + 0.1, 2000)));
    EXPECT_NEAR(test.y, start_y, 0.02);
}

TEST(MechanicsExamples, DipoleShowsItsFieldLinesAndEquipotentialsUnderTheRun) {
    // Drawn into the background picture, they stay while the experiment runs: cyan lines and blue
    // bands on the black canvas, all above the notes.
    MechanicsRun lab("等量异种电荷的电场.exp");
    ASSERT_TRUE(lab.opened());
    const mechanics::Experiment& e = lab.experiment();
    EXPECT_EQ(e.settings.background_mode, 1);
    const auto bytes = e.background_picture.bytes();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())));
    int cyan = 0, blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            cyan += c.green() > 180 && c.blue() > 180 && c.red() > 60 && c.red() < 200;
            blue += c.blue() > 150 && c.red() < 110 && c.green() < 160;
        }
    EXPECT_GT(cyan, 3000);
    EXPECT_GT(blue, 3000);
    int lowest_note = picture.height();
    for (const mechanics::LineNote& note : e.line_notes) lowest_note = std::min(lowest_note, note.y);
    EXPECT_LE(picture.height(), lowest_note);
}

TEST(MechanicsExamples, NoteButtonsRunTheirPrograms) {
    MechanicsRun lab("程序按钮推小球.exp");
    ASSERT_TRUE(started(lab));
    ASSERT_TRUE(lab.frame());
    ASSERT_TRUE(lab.click_note(2)); // "向右推"
    // "看速度矢量随按钮改变": 1 m/s is an arrow reaching well out of the ball.
    EXPECT_DOUBLE_EQ(lab.body(0).vx, 1);
    const double ball_radius_px = lab.body(0).radius / lab.experiment().settings.canvas.metres_per_pixel;
    const double arrow_px = mechanics::arrow_length(
        lab.body(0).vx, lab.experiment().kept_settings.vectors.velocity_scale, mechanics::live_arrow.cap);
    EXPECT_GT(arrow_px, ball_radius_px + 2 * 14); // its head of 14 px and as much shaft outside the ball
    ASSERT_TRUE(lab.click_note(2));
    EXPECT_DOUBLE_EQ(lab.body(0).vx, 2);
    const double x = lab.body(0).x, t = lab.time();
    ASSERT_TRUE(lab.run_until([&](MechanicsRun& run) { return run.time() >= t + 0.5; }, 100));
    EXPECT_NEAR(lab.body(0).x - x, 2 * (lab.time() - t), 1e-3);
    ASSERT_TRUE(lab.click_note(3)); // "向左推"
    EXPECT_DOUBLE_EQ(lab.body(0).vx, 1);
    ASSERT_TRUE(lab.click_note(2));
    // Between the walls the ball stays on its track and on the screen, bouncing back at 2 m/s.
    const double t1 = lab.time();
    double farthest = 0;
    ASSERT_TRUE(lab.run_until(
        [&](MechanicsRun& run) {
            farthest = std::max(farthest, std::abs(run.body(0).x));
            return run.time() >= t1 + 6;
        },
        500));
    EXPECT_LT(farthest, 2.4);
    EXPECT_NEAR(std::abs(lab.body(0).vx), 2, 1e-6);
    EXPECT_NEAR(lab.body(0).y, 0.1, 1e-3);
    ASSERT_TRUE(lab.click_note(4)); // "停下"
    EXPECT_DOUBLE_EQ(lab.body(0).vx, 0);
}

} // namespace
} // namespace examples_test
