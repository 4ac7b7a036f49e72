// The composition of the picture: the still layer, running frames, repaints and the drawing order.

#include "canvas_probe.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace render_test {
namespace {

const base::Colour black = base::colours::black, yellow = base::colours::yellow;

TEST(Caption, ProductTitleThenTheFileName) {
    EXPECT_EQ(window_caption(""), "OrvankoPellinor 5.08 2008.9    ");
    EXPECT_EQ(window_caption("D:\\实验\\抛体.exp"), "OrvankoPellinor 5.08 2008.9    抛体.exp");
    EXPECT_EQ(window_caption("抛体.exp"), "OrvankoPellinor 5.08 2008.9    抛体.exp");
}

TEST(EditPicture, TwoRebuildsGiveTheSamePicture) {
    Experiment e = every_kind();
    e.fields.damping_media.clear(); // its particles fall anew each time
    SceneRenderer renderer = edit_picture(e, 960, 600);
    const QImage first = renderer.canvas().image().copy();
    renderer.rebuild_still_scene(e, {});
    EXPECT_EQ(renderer.canvas().image(), first);
}

TEST(RunningFrame, APausedRunRepaintsItsLastFrameWithTrailsStampsAndVectors) {
    Experiment e = empty_experiment();
    e.settings.canvas = {0, 300, 0.01};
    Body& ball = add_ball(e, "球", {0.5, 1.5}, 0.05, 250, 0, 0);
    ball.trail_on = 1;
    ball.vx0 = 1;
    ball.vector_flags[vector_v] = 1;
    e.kept_settings.vectors.velocity_scale = 1; // 1 m/s draws 50 px
    e.kept_settings.vectors.velocity_colour = base::colours::green;
    place_bodies(e);
    SceneRenderer renderer(400, 300);
    renderer.rebuild_still_scene(e, {true, {}});
    // Trail pieces of many sub-steps, joined into one line, and a photograph at x = 1.5 m.
    for (int x = 50; x < 250; x += 2) renderer.draw_trail({x, 200}, {x + 2, 200}, yellow, 1);
    Body& moving = e.bodies[0];
    moving.strobe.on = 1;
    moving.x = 1.5;
    renderer.stamp_strobe(e, 0, {true, {}});
    moving.x = 2.5;
    moving.vx = 1;
    moving.screen_x = 250;
    renderer.draw_frame(e, {true, {}});
    const QImage last_frame = renderer.canvas().image().copy();

    // Paused: a resize repaints the same frame; the run's state is drawn, not the start of it.
    renderer.resize(500, 350, 1.0);
    renderer.repaint(e, {false, {}});
    const paint::Canvas& shown = renderer.canvas();
    ASSERT_EQ(shown.width(), 500);
    EXPECT_EQ(shown.image().copy(0, 0, 400, 300), last_frame);
    EXPECT_EQ(shown.pixel(120, 200), yellow);                                      // the trail
    EXPECT_GT(shown.pixel(150, 150).red(), 60);                                    // the photograph
    EXPECT_GT(shown.pixel(249, 147).red(), 150);                                   // the ball where it stands
    EXPECT_GT(of_colour(shown, QRect(262, 148, 30, 5), base::colours::green), 20); // its velocity there
    EXPECT_EQ(of_colour(shown, QRect(40, 140, 80, 20), base::colours::green), 0);  // none at its start
    EXPECT_EQ(shown.pixel(450, 320), black); // beyond the still layer: the background colour

    // Stop rebuilds in edit mode: a repaint of the canvas handlers then draws from the start again.
    renderer.rebuild_still_scene(e, {});
    renderer.repaint(e, {});
    EXPECT_GT(of_colour(renderer.canvas(), QRect(60, 148, 40, 5), base::colours::green), 20);
}

TEST(RunningFrame, AnimatedPictureAdvancesWithItsOwnDelays) {
    Experiment e = empty_experiment();
    Body& b = add_ball(e, "动画", {0, 0}, 0.1, 0, 0, 0);
    b.picture_file = "a.gif";
    b.animation_mode = AnimationMode::while_running;
    b.animation_speed = 10;
    // 100 ms frames: no change before the delay, then one frame each time it passes.
    advance_animation(b, 50, 3, 100);
    EXPECT_EQ(b.animation_frame, 0);
    advance_animation(b, 101, 3, 100);
    EXPECT_EQ(b.animation_frame, 1);
    EXPECT_EQ(shown_animation_frame(b, 3), 0);
    advance_animation(b, 202, 3, 100);
    advance_animation(b, 303, 3, 100);
    EXPECT_EQ(shown_animation_frame(b, 3), 2);
    advance_animation(b, 404, 3, 100); // wraps to the first frame
    EXPECT_EQ(shown_animation_frame(b, 3), 0);
    b.animation_speed = 20; // twice as fast
    advance_animation(b, 455, 3, 100);
    EXPECT_EQ(shown_animation_frame(b, 3), 1);
    const int before = b.animation_frame;
    advance_animation(b, 5000, 1, 100); // one frame is never animated
    EXPECT_EQ(b.animation_frame, before);
}

TEST(RunningFrame, TheRendererTellsTheFramesOfABodysAnimation) {
    // A GIF of two 1 x 1 frames standing 100 and 200 ms.
    const std::vector<std::uint8_t> gif{
        'G', 'I', 'F', '8', '9', 'a',  1,    0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 4,
        0,   10,  0,   0,   0,   0x2C, 0,    0, 0, 0, 1,    0, 1, 0, 0, 2, 2,    0x44, 1,    0,    0x21, 0xF9,
        4,   0,   20,  0,   0,   0,    0x2C, 0, 0, 0, 0,    1, 0, 1, 0, 0, 2,    2,    0x4C, 1,    0,    0x3B};
    Experiment e = empty_experiment();
    Body& b = add_ball(e, "动画", {0, 0}, 0.1, 0, 0, 0);
    SceneRenderer renderer(200, 100);
    EXPECT_EQ(renderer.body_animation(e, 0).frames, 0); // a ball without a picture of its own
    b.picture_file = "马.gif";
    b.animation = PictureBytes(gif);
    const BodySprites::Animation animation = renderer.body_animation(e, 0);
    EXPECT_EQ(animation.frames, 2);
    EXPECT_EQ(animation.first_delay_ms, 100);
    EXPECT_EQ(renderer.body_animation(e, 7).frames, 0); // no such body
}

TEST(StartPicture, CentredOnTheCanvas) {
    SceneRenderer renderer(1000, 700);
    renderer.draw_start_picture();
    EXPECT_EQ(renderer.canvas().pixel(5, 5), black);
    EXPECT_GT(inked(renderer.canvas(), QRect(400, 300, 200, 100), black), 10000);
}

} // namespace
} // namespace render_test
