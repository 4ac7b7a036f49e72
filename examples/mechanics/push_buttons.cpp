// A ball on a smooth floor driven by three line-note buttons whose programs change its velocity:
// "向右推" adds 1 m/s, "向左推" takes 1 m/s away, "停下" stops it.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

namespace examples {

using namespace mechanics;

Experiment push_buttons() {
    Scene scene({.origin_x = 520, .origin_y = 300, .metres_per_pixel = 0.005});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    auto& tracks = scene.experiment().fields.straight_tracks;
    scene.field(tracks, KindCode::straight_track, StraightTrack{.x1 = -2.4, .y1 = 0, .x2 = 2.4, .y2 = 0});
    // Walls at both ends keep the ball on the track, whatever the buttons give it.
    scene.field(tracks, KindCode::straight_track, StraightTrack{.x1 = -2.4, .y1 = 0, .x2 = -2.4, .y2 = 0.4});
    scene.field(tracks, KindCode::straight_track, StraightTrack{.x1 = 2.4, .y1 = 0, .x2 = 2.4, .y2 = 0.4});
    scene.body(ball(0, 0.1, 1, 0.1), {.colour = {255, 140, 60}, .trail = false, .vectors = {vector_v}});
    // 1 m/s is 50 px, reaching 30 px out of the ball's 20 px radius; 3 m/s is 150 px.
    scene.experiment().kept_settings.vectors.velocity_scale = 1;

    scene.note_column(
        60, 30,
        {
            "运行实验，再单击下面的按钮：每个按钮执行一段程序，改变小球的速度。",
            "看速度矢量随按钮改变，小球在光滑水平面上保持匀速直线运动，碰到两端的挡板后以同样的速率弹回。",
        });
    // Clear of the grid line at y = 400.
    scene.line_note(60, 412, "向右推", {"运动对象1.vx=运动对象1.vx+1"});
    scene.line_note(160, 412, "向左推", {"运动对象1.vx=运动对象1.vx-1"});
    scene.line_note(260, 412, "停下", {"运动对象1.vx=0"});
    scene.line_note(60, 452, "v={运动对象1.vx}m/s  x={运动对象1.x}m");
    return scene.finish();
}

} // namespace examples
