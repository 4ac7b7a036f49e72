// Strobe photographs: the blend, the stamps and data lines of a throw, and the photographs that the
// canvas handlers and the program statement take.

#include "canvas_probe.h"
#include "mechanics/physics/run_control.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace render_test {
namespace {

const base::Colour black = base::colours::black;

class Lines : public StrobeLog {
public:
    void append_line(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST(StrobeBlend, SpriteAtFiftyFivePercent) {
    const auto blended = [](int sprite, int background) {
        QImage s(1, 1, QImage::Format_ARGB32_Premultiplied);
        s.fill(qRgb(sprite, sprite, sprite));
        QImage b(1, 1, QImage::Format_ARGB32_Premultiplied);
        b.fill(qRgb(background, background, background));
        return qRed(blend_over(s, b, 0, 0, 0.55).pixel(0, 0));
    };
    EXPECT_EQ(blended(0, 100), 44); // 0.45 in double is just below it
    EXPECT_EQ(blended(100, 0), 55);
    EXPECT_EQ(blended(77, 77), 77);
    QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QImage under(1, 1, QImage::Format_ARGB32_Premultiplied);
    under.fill(qRgb(9, 9, 9));
    EXPECT_EQ(qAlpha(blend_over(clear, under, 0, 0, 0.55).pixel(0, 0)), 0);
}

/// The run's drawing onto a renderer, noting where each strobe photograph was taken.
class StampingPainter final : public RunPainter {
public:
    explicit StampingPainter(SceneRenderer& renderer) : renderer_(renderer) {}
    void rebuild_still_scene(Experiment& e) override { renderer_.rebuild_still_scene(e, running_); }
    void reset_graph_bitmaps(Experiment& e) override { renderer_.reset_graph_bitmaps(e); }
    void draw_trail(PixelPoint from, PixelPoint to, base::Colour colour, int width) override {
        renderer_.draw_trail(from, to, colour, width);
    }
    void stamp_strobe(Experiment& e, int slot) override {
        renderer_.stamp_strobe(e, slot, running_);
        const Body& b = e.bodies[static_cast<std::size_t>(slot)];
        stamps.push_back({b.screen_x, b.screen_y});
    }
    void draw_frame(Experiment& e) override { renderer_.draw_frame(e, running_); }

    std::vector<PixelPoint> stamps;

private:
    SceneRenderer& renderer_;
    const ViewState running_{true, {}};
};

/// A ball thrown at (4, 3) m/s from the origin under gravity, run by the lab's own run control (100
/// sub-steps of 0.5 ms a frame) until the first pause instant.
struct Throw {
    Experiment e = empty_experiment();
    SceneRenderer renderer{600, 400};
    Lines log;
    StampingPainter painter{renderer};
    std::vector<PixelPoint>& stamps = painter.stamps;

    Throw() {
        e.settings.canvas = {50, 350, 0.01};
        e.settings.pause_time = 0.5;
        e.settings.kernel_switches[switch_gravity] = 1;
        Body& ball = add_ball(e, "小球", {0, 0}, 0.05, 250, 250, 250);
        ball.vx0 = 4;
        ball.vy0 = 3;
        ball.strobe.on = 1;
        ball.strobe.interval = 0.1;
        ball.strobe.texts[strobe_t] = 1;
        place_bodies(e);
        renderer.set_services({nullptr, &log, {}, {}, {}});
    }

    void run() {
        RunControl control({.painter = &painter});
        control.rebuild_scene(e);
        ASSERT_TRUE(control.run(e));
        for (int frame = 0; frame < 100; ++frame)
            if (control.run_frame(e) == FrameOutcome::paused) return;
        FAIL() << "no pause";
    }
};

TEST(StrobeThrow, FiveStampsAndTheirDataLinesAtThePause) {
    Throw run;
    run.run();
    // Stamps at t = 0.1 … 0.5 s where x = 4t and y = 3t − 4.9t², 100 px a metre from (50, 350).
    const int columns[] = {90, 130, 170, 210, 250};
    const double rows[] = {324.9, 309.6, 304.1, 308.4, 322.5};
    ASSERT_EQ(run.stamps.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(run.stamps[i].x, columns[i]) << i;
        EXPECT_NEAR(run.stamps[i].y, rows[i], 0.51) << i;
    }
    EXPECT_NEAR(run.e.bodies[0].strobe.next_time, 0.6, 1e-12);
    ASSERT_EQ(run.log.lines.size(), 30u);
    const std::vector<std::string> first(run.log.lines.begin(), run.log.lines.begin() + 6);
    EXPECT_EQ(first, (std::vector<std::string>{" ", "小球", "T = 0.1", "x = 0.4   y = 0.251", "vx = 4   vy = 2.02",
                                               "ax = 0   ay = -9.8"}));
    EXPECT_EQ(run.log.lines[26], "T = 0.5");
    const paint::Canvas& still = run.renderer.still_layer();
    for (const PixelPoint p : run.stamps) {
        const base::Colour c = still.pixel(p.x, p.y);
        EXPECT_GT(c.red(), 100) << p.x << ", " << p.y; // a light ball at 0.55 over black
        EXPECT_LT(c.red(), 200);
        EXPECT_GT(inked(still, QRect(p.x + 15, p.y - 20, 40, 13), black), 5); // its time text
    }
    // Between two stamps the still layer holds only the strobe pictures, nothing of the ball's run.
    EXPECT_EQ(still.pixel((run.stamps[0].x + run.stamps[1].x) / 2, run.stamps[0].y + 30), black);
}

TEST(StrobeThrow, ADueTimeBetweenFramesIsStillServed) {
    // 0.12 s is no frame time at 0.05 s per frame; the photograph is due at the sub-step that reaches it.
    Throw run;
    run.e.bodies[0].strobe.interval = 0.12;
    run.run();
    EXPECT_EQ(run.stamps.size(), 4u);
    EXPECT_EQ(run.log.lines[2], "T = 0.12");
}

TEST(CanvasHandlers, PhotographsAtTZeroLeaveTheSchedule) {
    Experiment e = empty_experiment();
    e.settings.canvas = {50, 350, 0.01};
    Body& on = add_ball(e, "甲", {1, 1}, 0.1, 200, 200, 200);
    on.strobe.on = 1;
    on.strobe.interval = 0.2;
    on.strobe.next_time = 0.2;
    add_ball(e, "乙", {3, 1}, 0.1, 200, 200, 200);
    place_bodies(e);
    SceneRenderer renderer(600, 400);
    Lines log;
    renderer.set_services({nullptr, &log, {}, {}, {}});
    renderer.rebuild_still_scene(e, {});
    renderer.take_due_photographs(e, {});
    EXPECT_EQ(log.lines.size(), 6u);
    EXPECT_EQ(e.bodies[0].strobe.next_time, 0.2);
    EXPECT_GT(renderer.still_layer().pixel(150, 250).red(), 50); // at its initial position
    // At t ≠ 0 the program statement photographs by name whatever the switch, and moves the schedule on.
    e.clock.sim_time = 0.3;
    renderer.program_flash(e, "乙", {});
    renderer.program_flash(e, "甲", {});
    renderer.program_flash(e, "丙", {}); // no such body or string
    EXPECT_EQ(log.lines.size(), 18u);
    EXPECT_EQ(log.lines[7], "乙");
    EXPECT_EQ(e.bodies[0].strobe.next_time, 0.4);
    renderer.take_due_photographs(e, {}); // 0.3 has not reached 0.4
    EXPECT_EQ(log.lines.size(), 18u);
}

TEST(CanvasHandlers, ANegativePrecisionWritesTheDataLinesWithItsSizeInSignificantDigits) {
    Experiment e = empty_experiment();
    e.settings.canvas = {50, 350, 0.01};
    e.settings.output_precision = -2;
    add_ball(e, "b", {1.25, 2.26}, 0.1, 200, 200, 200);
    place_bodies(e);
    SceneRenderer renderer(600, 400);
    Lines log;
    renderer.set_services({nullptr, &log, {}, {}, {}});
    renderer.rebuild_still_scene(e, {});
    e.clock.sim_time = 0.125;
    renderer.program_flash(e, "b", {});
    ASSERT_EQ(log.lines.size(), 6u);
    EXPECT_EQ(log.lines[2], "T = 0.13"); // a 5 upwards
    EXPECT_EQ(log.lines[3], "x = 1.3   y = 2.3");
}

TEST(CanvasHandlers, ProgramFlashDrawsAHiddenHangingStringIntoTheStillLayer) {
    Experiment e = empty_experiment();
    e.settings.canvas = {0, 300, 0.01};
    add_ball(e, "球", {1, 1}, 0.05, 200, 200, 200);
    place_bodies(e);
    e.fields.hanging_strings.push_back({"绳", 1, 2.5, 1.5, 1, 1, 0, {}});
    DisplayEntry& entry = add_entry(e, KindCode::hanging_string, "绳");
    entry.visible = 0;
    entry.colours[1] = base::colours::red;
    SceneRenderer renderer(300, 300);
    renderer.rebuild_still_scene(e, {true, {}});
    renderer.program_flash(e, "绳", {true, {}});
    EXPECT_EQ(renderer.still_layer().pixel(100, 120), base::colours::red);
}

} // namespace
} // namespace render_test
