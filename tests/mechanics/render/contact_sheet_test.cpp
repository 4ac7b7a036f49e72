// Pictures of a scene with every kind, in edit mode and in the middle of a run, at pixel ratios 1 and 2,
// written into the build folder to be looked at.

#include "scene_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace render_test {
namespace {

QString output(const char* name) { return QDir(QStringLiteral(PELLINOR_TEST_OUTPUT)).filePath(name); }

/// The scene after a second of flight: the thrown ball on its way, its trail and strobe stamps behind it.
void run_a_second(Experiment& e, SceneRenderer& renderer) {
    ViewState running{true, {}};
    renderer.rebuild_still_scene(e, running);
    Body& thrown = e.bodies[13];
    thrown.strobe.on = 1;
    thrown.strobe.texts[strobe_t] = 1;
    thrown.strobe.vectors[vector_v] = 1;
    const double dt = 0.01;
    PixelPoint last{thrown.screen_x, thrown.screen_y};
    for (int step = 1; step <= 60; ++step) {
        const double t = step * dt;
        e.clock.sim_time = t;
        thrown.x = thrown.x0 + thrown.vx0 * t;
        thrown.y = thrown.y0 + thrown.vy0 * t - 4.9 * t * t;
        thrown.vx = thrown.vx0;
        thrown.vy = thrown.vy0 - 9.8 * t;
        const PixelPoint now = e.settings.canvas.to_pixel({thrown.x, thrown.y});
        thrown.screen_x = now.x;
        thrown.screen_y = now.y;
        renderer.draw_trail(last, now, thrown.colour, 1);
        last = now;
        if (step % 15 == 0) renderer.stamp_strobe(e, 13, running);
    }
    renderer.draw_frame(e, running);
}

TEST(ContactSheet, EveryKindInEditModeAndMidRun) {
    for (const double ratio : {1.0, 2.0}) {
        Experiment e = every_kind();
        SceneRenderer renderer = edit_picture(e, 960, 600, ratio, ViewState{false, {KindCode::body, 7}});
        const char* edit = ratio == 1 ? "contact_edit_1x.png" : "contact_edit_2x.png";
        ASSERT_TRUE(renderer.canvas().image().save(output(edit)));
        run_a_second(e, renderer);
        const char* run = ratio == 1 ? "contact_run_1x.png" : "contact_run_2x.png";
        ASSERT_TRUE(renderer.canvas().image().save(output(run)));
    }
    SceneRenderer start(960, 600, 1.0);
    start.draw_start_picture();
    ASSERT_TRUE(start.canvas().image().save(output("contact_start.png")));
}

} // namespace
} // namespace render_test
