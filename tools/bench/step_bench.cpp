// The integration step: 49 elastic balls in a box against Box2D on the same scene, a scene with
// every table full, and blocks on planks and inclines. Each case runs frames of 100 sub-steps and reports the time of
// one sub-step.
//
// The cost of a step changes as a scene moves, and the timed cases stop after a count of frames that
// depends on the speed of the build; the `iterations:200` cases run one whole 10 s run, the same
// 20,000 steps for every build. Compare two builds with those: under callgrind
// (`--toggle-collect='*integrate_step*'`) for instructions per step, and for time alternating the
// builds, each with `--benchmark_repetitions=9`, read at `min`. On a machine that other builds share,
// medians of five runs of one binary moved by 10 % from one round to the next (with outliers of 60 %),
// where the fastest of nine stayed within 5 %. Pinning with `taskset` helps only on a core that
// nothing else is using.

#if defined(PELLINOR_HAVE_MECHANICS_PHYSICS)

#include "mechanics/model/geometry.h"
#include "mechanics/model/kinds.h"
#include "mechanics/model/table_upkeep.h"
#include "mechanics/physics/run_control.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#if defined(PELLINOR_HAVE_BOX2D)
#include <box2d/box2d.h>
#endif

namespace {

using namespace mechanics;

constexpr int steps_per_frame = 100;
constexpr int ball_count = 49;
constexpr double box_size = 10; // m
constexpr double ball_radius = 0.25;
constexpr double ball_speed = 3; // m/s

/// Where ball k of the 7 × 7 grid starts, and its velocity: 3 m/s in a direction of its own.
Vec2 grid_position(int k) {
    const int row = k / 7, column = k % 7;
    return {0.7 + 1.2 * column, 0.7 + 1.2 * row};
}
Vec2 grid_velocity(int k) {
    const double angle = 2.399963 * k; // the golden angle spreads the directions evenly
    return {ball_speed * std::cos(angle), ball_speed * std::sin(angle)};
}

template <class Row>
void add_row(Experiment& e, std::vector<Row>& rows, KindCode kind, Row row) {
    row.name = std::string(kind_info(kind).word) + std::to_string(rows.size() + 1);
    e.display_entries.push_back(make_display_entry(kind, row.name));
    rows.push_back(row);
}

Body make_ball(Vec2 at, Vec2 v) {
    Body b;
    b.kind = BodyKind::ball;
    b.x0 = at.x;
    b.y0 = at.y;
    b.vx0 = v.x;
    b.vy0 = v.y;
    b.mass = 1;
    b.radius = ball_radius;
    b.enable = 1;
    b.visible = 1;
    b.name = "运动对象" + std::to_string(1000 + at.x * 100 + at.y);
    return b;
}

void add_box(Experiment& e, double left, double bottom, double right, double top) {
    const auto wall = [&](double x1, double y1, double x2, double y2) {
        StraightTrack t{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
        update_track_line(t);
        add_row(e, e.fields.straight_tracks, KindCode::straight_track, t);
    };
    wall(left, bottom, right, bottom);
    wall(right, bottom, right, top);
    wall(right, top, left, top);
    wall(left, top, left, bottom);
}

Experiment balls_in_a_box() {
    Experiment e;
    e.settings.canvas.metres_per_pixel = 0.02;
    e.settings.kernel_switches[switch_collisions] = 1;
    for (int k = 0; k < ball_count; ++k) e.bodies.push_back(make_ball(grid_position(k), grid_velocity(k)));
    add_box(e, 0, 0, box_size, box_size);
    return e;
}

/// Every table filled to `rows` rows (bodies to 2.5 × rows, at most 50), every switch on.
Experiment full_scene(int rows) {
    Experiment e;
    e.settings.canvas.metres_per_pixel = 0.05;
    e.settings.kernel_switches.fill(1);
    const int bodies = std::min(body_capacity, rows * 5 / 2);
    for (int k = 0; k < bodies; ++k) {
        const int row = k / 10, column = k % 10;
        e.bodies.push_back(make_ball({0.7 + 1.2 * column, -0.7 - 1.2 * row}, grid_velocity(k)));
        e.bodies.back().charge = 1e-7 * (k % 3 - 1);
    }
    add_box(e, -2, -40, 14, 2);
    for (int j = 4; j < rows; ++j) {
        StraightTrack t{.x1 = 30.0 + j, .y1 = 0, .x2 = 31.0 + j, .y2 = 1};
        update_track_line(t);
        add_row(e, e.fields.straight_tracks, KindCode::straight_track, t);
    }
    for (int j = 0; j < rows; ++j) {
        const int row = j / 10, column = j % 10;
        const double x = 0.7 + 1.2 * column, y = -0.7 - 1.2 * row;
        const double slot = j, next = (j + 1) % bodies, far = (j + bodies / 2) % bodies;
        add_row(
            e, e.fields.damping_media, KindCode::damping_medium,
            {.left = x - 0.5, .bottom = y - 0.5, .right = x + 0.5, .top = y + 0.5, .coefficient = 0.1, .exponent = 1});
        add_row(e, e.fields.gravity_centres, KindCode::gravity_centre, {.x = 50.0 + j, .y = 50, .mass = 1e6});
        add_row(e, e.fields.point_charges, KindCode::point_charge, {.x = -50.0 - j, .y = 50, .q = 1e-6});
        add_row(e, e.fields.e_fields, KindCode::e_field,
                {.left = -2, .bottom = -40, .right = 14, .top = 2, .direction = 0.1 * j, .strength = 10});
        add_row(e, e.fields.b_fields, KindCode::b_field,
                {.left = -2, .bottom = -40, .right = 14, .top = 2, .region = j % 2 ? 1.0 : 10.0, .strength = 0.01});
        add_row(e, e.fields.hanging_springs, KindCode::hanging_spring,
                {.anchor_x = x, .anchor_y = y + 1, .natural_length = 1, .stiffness = 5, .body_slot = slot});
        add_row(e, e.fields.connecting_springs, KindCode::connecting_spring,
                {.body_a = slot, .body_b = next, .natural_length = 1.2, .stiffness = 5});
        add_row(e, e.fields.arc_tracks, KindCode::arc_track,
                {.centre_x = 40.0 + j, .centre_y = 0, .start_angle = 0, .end_angle = 3, .radius = 0.5});
        add_row(e, e.fields.hanging_strings, KindCode::hanging_string,
                {.anchor_x = x, .anchor_y = y + 2, .in_use = 1, .body_slot = slot});
        ConnectingString string{.body_a = slot, .body_b = far, .in_use = 1};
        if (j % 2 == 1) {
            string.route.pulleys[0] = j;
            string.route.pulley_count = 1;
        }
        add_row(e, e.fields.connecting_strings, KindCode::connecting_string, string);
        add_row(e, e.fields.hanging_rods, KindCode::hanging_rod,
                {.anchor_x = x + 0.5, .anchor_y = y + 3, .in_use = 1, .body_slot = slot});
        add_row(e, e.fields.connecting_rods, KindCode::connecting_rod, {.body_a = next, .body_b = far, .in_use = 1});
        e.nails.push_back({1, x + 0.3, y + 1.5, "钉子" + std::to_string(j)});
        e.pulleys.push_back({1, x, y + 4, 0, "滑轮" + std::to_string(j), ""});
    }
    return e;
}

Body make_block(BodyKind kind, double x, double y, double length, double height, double mass) {
    Body b = make_ball({x, y}, {0, 0});
    b.kind = kind;
    b.mass = mass;
    b.radius = 0;
    b.length = length;
    b.height = height;
    return b;
}

/// Four free inclines and four free planks, three blocks on each, under gravity: blocks slide down
/// slopes rough and smooth, are caught on them, and slide over planks until friction carries them along.
Experiment blocks_on_supports() {
    Experiment e;
    e.settings.canvas.metres_per_pixel = 0.05;
    e.settings.kernel_switches[switch_gravity] = 1;
    e.settings.kernel_switches[switch_collisions] = 1;
    const double theta = 30 * std::numbers::pi / 180;
    for (int k = 0; k < 8; ++k) {
        const int support = static_cast<int>(e.bodies.size());
        const bool slope = k % 2 == 0;
        const double x = 20.0 * k;
        Body s = slope ? make_block(BodyKind::incline, x, 0, 12, 12 * std::tan(theta), 2)
                       : make_block(BodyKind::plank, x, 0, 12, 0.1, 2);
        s.left_angle = s.right_angle = 30;
        s.slider_friction = slope ? (k % 4 == 0 ? 0.2 : 0.7) : 0.3;
        e.bodies.push_back(s);
        for (int j = 0; j < 3; ++j) {
            // Near the top of a slope (its foot is 8 m to the left), or near a plank's left end.
            Body b = make_block(BodyKind::slider, slope ? x + 2 + 0.6 * j : x - 5 + 0.6 * j, 0, 0.2, 0.1, 1);
            b.support_slot = support;
            b.left_angle = b.right_angle = 30;
            const double speed = 0.5 + 0.5 * j;
            b.vx0 = slope ? -speed * std::cos(theta) : speed;
            b.vy0 = slope ? -speed * std::sin(theta) : 0;
            e.bodies.push_back(b);
        }
    }
    return e;
}

/// One whole run (200 frames), with the fastest of its repetitions reported as `min`.
void whole_run(benchmark::internal::Benchmark* case_) {
    case_->Iterations(200)->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

/// Frames of 100 sub-steps on `scene`, started afresh every 200 frames (10 s of simulated time).
void run_frames(benchmark::State& state, const Experiment& scene) {
    Experiment e = scene;
    RunControl control;
    control.run(e);
    e.settings.steps_per_frame = steps_per_frame;
    int frames = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop's counter
        if (control.advance_substeps(e) != SubstepOutcome::done || ++frames == 200) {
            state.PauseTiming();
            e = scene;
            control.forget_run();
            control.run(e);
            e.settings.steps_per_frame = steps_per_frame;
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * steps_per_frame,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void step_balls49(benchmark::State& state) { run_frames(state, balls_in_a_box()); }
BENCHMARK(step_balls49)->Name("step/balls49")->Unit(benchmark::kMicrosecond);
BENCHMARK(step_balls49)->Name("step/balls49")->Apply(whole_run)->Unit(benchmark::kMicrosecond);

void step_full(benchmark::State& state) { run_frames(state, full_scene(static_cast<int>(state.range(0)))); }
BENCHMARK(step_full)->Name("step/full")->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(step_full)->Name("step/full")->Arg(10)->Apply(whole_run)->Unit(benchmark::kMicrosecond);

void step_supports(benchmark::State& state) { run_frames(state, blocks_on_supports()); }
BENCHMARK(step_supports)->Name("step/supports")->Unit(benchmark::kMicrosecond);
BENCHMARK(step_supports)->Name("step/supports")->Apply(whole_run)->Unit(benchmark::kMicrosecond);

#if defined(PELLINOR_HAVE_BOX2D)
/// The same 49 balls in Box2D: elastic, frictionless, the same time step, 8 velocity and 3 position iterations.
void step_box2d49(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    b2BodyDef box_def;
    b2Body* box = world.CreateBody(&box_def);
    const float s = static_cast<float>(box_size);
    const b2Vec2 corners[] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
    for (int k = 0; k < 4; ++k) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[k], corners[(k + 1) % 4]);
        b2FixtureDef wall;
        wall.shape = &edge;
        wall.restitution = 1;
        wall.friction = 0;
        box->CreateFixture(&wall);
    }
    for (int k = 0; k < ball_count; ++k) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const Vec2 p = grid_position(k), v = grid_velocity(k);
        def.position.Set(static_cast<float>(p.x), static_cast<float>(p.y));
        def.linearVelocity.Set(static_cast<float>(v.x), static_cast<float>(v.y));
        def.bullet = false;
        b2Body* ball = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = static_cast<float>(ball_radius);
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = static_cast<float>(1 / (3.141592653589793 * ball_radius * ball_radius)); // 1 kg
        fixture.restitution = 1;
        fixture.friction = 0;
        ball->CreateFixture(&fixture);
    }
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop's counter
        for (int j = 0; j < steps_per_frame; ++j) world.Step(0.0005f, 8, 3);
    }
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * steps_per_frame,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(step_box2d49)->Name("step/box2d49")->Unit(benchmark::kMicrosecond);
#endif

} // namespace

#endif
