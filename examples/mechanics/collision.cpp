// A 2 kg ball at 3 m/s strikes a 1 kg ball at rest head-on, elastically: afterwards they move at
// (m1 − m2)v/(m1 + m2) = 1 m/s and 2m1v/(m1 + m2) = 4 m/s, with momentum and energy unchanged. The
// run pauses as the faster ball nears the right edge of the canvas, with both still on it.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

namespace examples {

using namespace mechanics;

Experiment collision() {
    Scene scene({.origin_x = 330, .origin_y = 260, .metres_per_pixel = 0.005});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_collisions, true);
    // Photographs 0.2 s apart: after the collision the 2 kg ball moves 0.2 m between two of them, more
    // than its diameter, so they stand apart.
    Body first = ball(-1.2, 0, 2, 0.08);
    first.vx0 = 3;
    scene.body(first, {.colour = {255, 140, 60}, .strobe_interval = 0.2, .vectors = {vector_v}});
    scene.body(ball(0, 0, 1, 0.06), {.colour = {120, 200, 255}, .strobe_interval = 0.2, .vectors = {vector_v}});
    // 2 m/s is 50 px: the velocity arrows reach out of the balls (4 m/s, 100 px; 1 m/s, 25 px).
    scene.experiment().kept_settings.vectors.velocity_scale = 2;
    // At x = 3.9 m the 1 kg ball's right side is 1122 px from the canvas's left edge, inside the 1166 px
    // a window of 1366×768 shows; the 2 kg ball is then near x = 0.8 m. The run pauses there once, and
    // runs on when Pause is pressed again.
    scene.pause_once_when("运动对象2.x>3.9", "到达画面右端时已暂停过");

    // Right of the vertical axis's marks, between its -0.5 and -1 marks.
    scene.note_column(380, 366,
                      {
                          "光滑水平面上（俯视），2kg的小球以3m/s正碰静止的1kg小球，碰撞是弹性的。",
                          "看频闪照片（间隔0.2s）的间距：碰后两球速度分别为1m/s和4m/s，总动量6kg·m/s、总动能9J都不变。",
                          "1kg的小球快到画面右端时实验暂停。",
                      });
    scene.line_note(380, 438, "v1={运动对象1.vx}m/s  v2={运动对象2.vx}m/s  t={t}s");
    return scene.finish();
}

} // namespace examples
