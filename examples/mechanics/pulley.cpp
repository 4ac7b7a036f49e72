// Balls of 2 kg and 1 kg hung over two fixed pulleys by one light string: they move with
// a = (m1 − m2)g/(m1 + m2) = 3.27 m/s², the heavier one down. The light ball starts low and the
// run pauses at 1 s, when it has risen 1.64 m and is still 0.2 m below its pulley; the heavy one is
// then 2 m down, within the upper 500 px of the canvas.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

namespace examples {

using namespace mechanics;

Experiment pulley() {
    Scene scene({.origin_x = 520, .origin_y = 90, .metres_per_pixel = 0.005});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    scene.experiment().settings.pause_time = 1;
    const int left_pulley = scene.pulley(-0.25, 0);
    const int right_pulley = scene.pulley(0.25, 0);
    const int heavy = scene.body(ball(-0.25, -0.3, 2, 0.08), {.colour = {255, 140, 60}, .vectors = {vector_v}});
    const int light = scene.body(ball(0.25, -1.9, 1, 0.06), {.colour = {120, 200, 255}, .vectors = {vector_v}});
    ConnectingString string{.body_a = double(heavy), .body_b = double(light)};
    string.route.pulleys[0] = left_pulley;
    string.route.pulleys[1] = right_pulley;
    string.route.pulley_count = 2;
    scene.field(scene.experiment().fields.connecting_strings, KindCode::connecting_string, string);

    scene.note_column(640, 200,
                      {
                          "连接体：2kg和1kg的两个小球用轻绳跨过定滑轮，",
                          "由静止释放，1s时暂停，这时轻球快到滑轮了。",
                          "看两球的速度大小总相等，",
                          "加速度a=(m1-m2)g/(m1+m2)≈3.27m/s²。",
                      });
    scene.line_note(640, 306, "t={t}s  v1={运动对象1.vy}m/s  v2={运动对象2.vy}m/s");
    return scene.finish();
}

} // namespace examples
