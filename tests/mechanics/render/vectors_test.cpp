// The vectors of moving objects: where each ends, which are drawn, and the resultant of edit mode.

#include "canvas_probe.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace render_test {
namespace {

const base::Colour black = base::colours::black;
const base::Colour velocity = base::Colour::from_rgb(0, 255, 0), acceleration = base::Colour::from_rgb(255, 0, 255);
const base::Colour force = base::Colour::from_rgb(255, 128, 0);

/// A small ball at canvas (100, 100) on a 1400 × 300 canvas, vectors at scale 1 (1 unit is 50 px).
Experiment one_ball() {
    Experiment e = empty_experiment();
    e.settings.canvas = {100, 100, 0.01};
    add_ball(e, "球", {0, 0}, 0.01, 60, 60, 60);
    VectorDisplay& v = e.kept_settings.vectors;
    v.velocity_scale = v.acceleration_scale = v.force_scale = 1;
    v.velocity_colour = velocity;
    v.acceleration_colour = acceleration;
    v.force_colours.fill(force);
    place_bodies(e);
    return e;
}

paint::Canvas vectors_of(Experiment& e, bool running = false) {
    SceneRenderer renderer(1400, 300);
    renderer.rebuild_still_scene(e, {false, {}});
    if (running) renderer.draw_frame(e, {true, {}});
    return paint::Canvas(std::move(renderer.canvas()));
}

TEST(BodyVectors, VelocityToItsTipCappedAt1200Px) {
    Experiment e = one_ball();
    Body& b = e.bodies[0];
    b.vector_flags[vector_v] = 1;
    b.vx = 2; // 100 px
    paint::Canvas canvas = vectors_of(e);
    EXPECT_EQ(canvas.pixel(195, 100), velocity);
    EXPECT_EQ(canvas.pixel(203, 100), black);
    b.vx = 1000;
    canvas = vectors_of(e);
    EXPECT_EQ(canvas.pixel(1295, 100), velocity);
    EXPECT_EQ(canvas.pixel(1303, 100), black);
}

TEST(BodyVectors, APausedRunKeepsThemOnTheBody) {
    // Paused at t = 0.5 s with the ball 1 m (100 px) right of where it started.
    Experiment e = one_ball();
    Body& b = e.bodies[0];
    b.vector_flags[vector_v] = 1;
    b.vx = 2; // 100 px
    b.x = 1;
    e.clock.sim_time = 0.5;
    SceneRenderer renderer(1400, 300);
    renderer.rebuild_still_scene(e, {false, {}});
    renderer.draw_frame(e, {false, {}});
    EXPECT_EQ(renderer.canvas().pixel(295, 100), velocity);
    EXPECT_EQ(renderer.canvas().pixel(150, 100), black);
    // Stopped at t = 0 they stand at the initial position.
    e.clock.sim_time = 0;
    renderer.rebuild_still_scene(e, {false, {}});
    EXPECT_EQ(renderer.canvas().pixel(195, 100), velocity);
}

TEST(BodyVectors, ComponentsAndNothingForRest) {
    Experiment e = one_ball();
    Body& b = e.bodies[0];
    b.vector_flags[vector_ax] = b.vector_flags[vector_ay] = 1;
    b.ax = 2;
    b.ay = -1;
    paint::Canvas canvas = vectors_of(e);
    EXPECT_EQ(canvas.pixel(190, 100), acceleration); // ax: 100 px to the right
    EXPECT_EQ(canvas.pixel(100, 140), acceleration); // ay: 50 px down
    EXPECT_EQ(canvas.pixel(150, 125), black);        // no whole vector
    b.ax = b.ay = 0;
    EXPECT_EQ(of_colour(vectors_of(e), QRect(0, 0, 1400, 300), acceleration), 0);
}

TEST(BodyVectors, GravityOnlyWithItsSwitchAndNeverForPlanks) {
    Experiment e = one_ball();
    Body& b = e.bodies[0];
    b.vector_flags[vector_gravity] = 1;
    b.working_mass = 0.1; // 0.98 N: 49 px down
    EXPECT_EQ(of_colour(vectors_of(e), QRect(99, 110, 3, 30), force), 0);
    e.settings.kernel_switches[switch_gravity] = 1;
    EXPECT_GT(of_colour(vectors_of(e), QRect(99, 110, 3, 30), force), 20);
    e.bodies[0].kind = BodyKind::plank;
    EXPECT_EQ(of_colour(vectors_of(e), QRect(99, 110, 3, 30), force), 0);
}

TEST(BodyVectors, EditModeResultantAddsFrictionAndFirmLinks) {
    Experiment e = one_ball();
    Body& b = e.bodies[0];
    b.vector_flags[vector_resultant] = 1;
    ForceBreakdown& f = e.force_breakdown[0];
    f.resultant = {1, 0};
    f.friction = {0, 1};
    f.friction_state = FrictionState::resolved;
    f.link_1 = {{0, -5}, 0, 2}; // present, but not 1: not part of the sum
    paint::Canvas canvas = vectors_of(e);
    EXPECT_EQ(canvas.pixel(120, 80), force); // along (1, 1): up and to the right
    EXPECT_EQ(canvas.pixel(100, 120), black);
    // While running the resultant is mass × acceleration instead.
    b.ax = -1;
    b.ay = 0;
    b.x = b.x0;
    b.y = b.y0;
    canvas = vectors_of(e, true);
    EXPECT_EQ(canvas.pixel(70, 100), force);
    EXPECT_EQ(canvas.pixel(120, 80), black);
}

TEST(BodyVectors, HiddenOrDisabledBodiesHaveNone) {
    Experiment e = one_ball();
    Body& b = e.bodies[0];
    b.vector_flags[vector_v] = 1;
    b.vx = 2;
    b.enable = 0;
    EXPECT_EQ(of_colour(vectors_of(e), QRect(0, 0, 1400, 300), velocity), 0);
}

TEST(InitialVelocity, AWhiteArrowScreenRadiusPlus50Long) {
    struct Case {
        Vec2 v0;
        QPoint tip, wing_1, wing_2;
    };
    // The ball stands at (100, 100) with screen radius 3: 53 px arrows.
    const Case cases[] = {
        {{1, 1}, {137, 62}, {130, 75}, {123, 68}}, // wings at 45° ± 20°, truncated
        {{-2, 0}, {47, 100}, {62, 96}, {62, 104}}, // square wings along an axis
        {{0, 3}, {100, 47}, {96, 62}, {104, 62}},
    };
    for (const Case& k : cases) {
        Experiment e = one_ball();
        e.bodies[0].vx0 = k.v0.x;
        e.bodies[0].vy0 = k.v0.y;
        paint::Canvas canvas(300, 200, 1.0, paint::Rendering::exact, black);
        const DisplayIndex index(e.display_entries);
        const TableLiveValues live;
        const ViewState view;
        draw_initial_velocities({e, view, index, live, canvas});
        // Lines stop a pixel short of their end point: ink next to each end, none beyond the wings.
        for (const QPoint p : {k.tip, k.wing_1, k.wing_2})
            EXPECT_GT(of_colour(canvas, QRect(p - QPoint(1, 1), QSize(3, 3)), base::colours::white), 0)
                << k.v0.x << "," << k.v0.y << " at " << p.x() << "," << p.y();
        EXPECT_EQ(canvas.pixel(100, 100), base::colours::white);
        EXPECT_EQ(of_colour(canvas, canvas_rect(canvas), base::colours::white),
                  of_colour(canvas, QRect(QPoint(40, 40), QPoint(140, 106)), base::colours::white));
    }
    Experiment at_rest = one_ball();
    paint::Canvas canvas(300, 200, 1.0, paint::Rendering::exact, black);
    const DisplayIndex index(at_rest.display_entries);
    const TableLiveValues live;
    const ViewState view;
    draw_initial_velocities({at_rest, view, index, live, canvas});
    EXPECT_EQ(inked(canvas, canvas_rect(canvas), black), 0);
}

} // namespace
} // namespace render_test
