// A block on a fixed 30° incline with friction coefficient 0.2 slides down with
// a = g(sin θ − μ cos θ) = 3.20 m/s².

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

#include <cmath>
#include <numbers>

namespace examples {

using namespace mechanics;

Experiment incline() {
    Scene scene({.origin_x = 200, .origin_y = 470, .metres_per_pixel = 0.005});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    const double height = 1.5;
    const double length = height / std::tan(30 * std::numbers::pi / 180);
    Body slope = incline(2 * length / 3, height / 3, 1000, 30, height);
    slope.ground_friction = 1;
    slope.slider_friction = 0.2;
    const int support = scene.body(slope, {.colour = {180, 140, 90}, .trail = false});
    scene.body(
        block_on(support, length - 0.3, height, 1, 0.2, 0.2),
        {.colour = {120, 200, 255}, .trail = false, .vectors = {vector_gravity, vector_support, vector_friction}});
    // 2.5 N is 50 px, so the friction of 1.7 N is an arrow of 34 px and not a bare head.
    scene.experiment().kept_settings.vectors.force_scale = 2.5;
    // Below the slope's foot is no ground: the run pauses as the block arrives there, held at rest. Its
    // speed is taken before it is held, so the note shows what it arrived with.
    scene.user_variable("v", "0", "滑块速度的大小");
    scene.set_frame_program({"v=sqrt(滑块2.vx*滑块2.vx+滑块2.vy*滑块2.vy)", "判断1:如果(滑块2.x<0.15)则执行",
                             "滑块2.vx=0", "滑块2.vy=0", "暂停", "结束判断1"});

    // Beyond the incline's steep side, clear of the block at its top.
    scene.note_column(760, 160,
                      {
                          "斜面倾角30°，滑块与斜面间的动摩擦因数为0.2，",
                          "滑块由静止释放。",
                          "看重力、支持力和摩擦力：滑块匀加速下滑，",
                          "a=g(sinθ-μcosθ)≈3.20m/s²，滑到底端时暂停。",
                      });
    scene.line_note(760, 266, "t={t}s  v={v}m/s");
    return scene.finish();
}

} // namespace examples
