// Pictures of a scene with every kind, in edit mode and in the middle of a run, at pixel ratios 1 and 2:
// each kind shows where it stands, and the pictures are written into the build folder to be looked at.

#include "canvas_probe.h"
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

/// Where each kind of `every_kind` stands on its 960 × 600 canvas.
const struct {
    const char* kind;
    QRect where;
} cells[] = {
    {"正电荷", {112, 82, 16, 16}},     {"负电荷", {232, 82, 16, 16}},     {"电场", {300, 30, 170, 120}},
    {"磁场", {500, 30, 160, 120}},     {"圆形磁场", {690, 20, 140, 140}}, {"中心天体", {888, 78, 24, 24}},
    {"阻尼介质", {40, 400, 210, 100}}, {"小球", {132, 442, 16, 16}},      {"弹簧球", {112, 312, 16, 16}},
    {"绳球", {292, 322, 16, 16}},      {"杆球", {412, 312, 16, 16}},      {"平板", {500, 334, 200, 12}},
    {"吊球", {752, 292, 16, 16}},      {"斜面", {700, 440, 160, 60}},     {"抛体", {322, 462, 16, 16}},
    {"钉子", {254, 244, 12, 12}},      {"滑轮", {750, 210, 20, 20}},      {"悬挂弹簧", {110, 210, 20, 90}},
    {"细绳", {272, 282, 16, 16}},      {"刚杆", {402, 247, 16, 16}},      {"连接弹簧", {360, 392, 30, 16}},
    {"连接杆", {505, 552, 30, 16}},    {"直轨道", {357, 537, 16, 16}},    {"圆弧轨道", {630, 530, 20, 20}},
    {"辅助点", {872, 222, 16, 16}},    {"函数图像", {560, 215, 110, 70}}, {"文字", {640, 568, 100, 18}},
    {"按钮", {20, 520, 60, 18}},       {"段落", {520, 390, 110, 50}},     {"测量", {620, 180, 60, 13}},
};

/// Pixels of `where` that differ between two canvases of one size.
int differing(const paint::Canvas& a, const paint::Canvas& b, QRect where) {
    int count = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

TEST(ContactSheet, EveryKindInEditModeAndMidRun) {
    for (const double ratio : {1.0, 2.0}) {
        Experiment e = every_kind();
        // The same canvas, grid and axes with nothing on it.
        Experiment bare = empty_experiment();
        bare.settings = e.settings;
        bare.kept_settings = e.kept_settings;
        SceneRenderer nothing = edit_picture(bare, 960, 600, ratio);
        SceneRenderer renderer = edit_picture(e, 960, 600, ratio, ViewState{false, {KindCode::body, 7}});
        for (const auto& cell : cells)
            EXPECT_GT(differing(renderer.canvas(), nothing.canvas(), cell.where), 15) << cell.kind << " at " << ratio;
        const char* edit = ratio == 1 ? "contact_edit_1x.png" : "contact_edit_2x.png";
        ASSERT_TRUE(renderer.canvas().image().save(output(edit)));

        paint::Canvas before(960, 600, ratio);
        before.copy_from(renderer.canvas());
        run_a_second(e, renderer);
        // The thrown ball has flown to (510, 526) px, leaving its trail and a photograph at t = 0.3 s.
        EXPECT_GT(differing(renderer.canvas(), before, {502, 518, 16, 16}), 40) << ratio;
        EXPECT_GT(differing(renderer.canvas(), before, {412, 446, 16, 16}), 40) << ratio;
        EXPECT_GT(differing(renderer.still_layer(), nothing.canvas(), {412, 446, 16, 16}), 40) << ratio;
        const char* run = ratio == 1 ? "contact_run_1x.png" : "contact_run_2x.png";
        ASSERT_TRUE(renderer.canvas().image().save(output(run)));
    }
    SceneRenderer start(960, 600, 1.0);
    start.draw_start_picture();
    EXPECT_GT(inked(start.canvas(), canvas_rect(start.canvas()), base::colours::black), 960 * 600 / 20);
    ASSERT_TRUE(start.canvas().image().save(output("contact_start.png")));
}

} // namespace
} // namespace render_test
