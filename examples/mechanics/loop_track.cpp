// A ball set moving at 7.5 m/s at the bottom inside a vertical circular track of radius 1 m: it
// passes the top, since v0² > 5gR, and at the top v² = v0² − 2g·Δh.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

#include <numbers>

namespace examples {

using namespace mechanics;

Experiment loop_track() {
    Scene scene({.origin_x = 520, .origin_y = 560, .metres_per_pixel = 0.0045});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    scene.field(
        scene.experiment().fields.arc_tracks, KindCode::arc_track,
        ArcTrack{.centre_x = 0, .centre_y = 1, .start_angle = 0, .end_angle = 2 * std::numbers::pi, .radius = 1});
    const double r = 0.06;
    Body bob = ball(0, r, 0.5, r);
    bob.vx0 = 7.5;
    scene.body(bob, {.colour = {255, 210, 80}, .vectors = {vector_v}});
    scene.user_variable("v", "0", "小球速度的大小");
    scene.set_frame_program({"v=sqrt(运动对象1.vx*运动对象1.vx+运动对象1.vy*运动对象1.vy)"});

    // Right of the loop, clear of the axis marks.
    scene.note_column(790, 140,
                      {
                          "竖直面内半径1m的光滑圆轨道，",
                          "小球在最低点以7.5m/s的速度出发。",
                          "看小球能通过最高点（v0²>5gR），",
                          "越高速度越小，机械能守恒。",
                      });
    scene.line_note(790, 246, "v={v}m/s  h={运动对象1.y}m");
    return scene.finish();
}

} // namespace examples
