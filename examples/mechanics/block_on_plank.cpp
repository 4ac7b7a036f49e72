// A 1 kg block slid at 3 m/s onto a 2 kg plank on a smooth floor, friction coefficient 0.3 between
// them: friction slows the block and drives the plank until both move at mv0/(m + M) = 1 m/s, after
// v0/(μg + μmg/M) = 0.68 s. The run pauses as the plank nears the right edge of the canvas. Only
// the block's friction is drawn, as a plank carries no force arrows; the note says so, and shows
// the plank's speeding up by its velocity arrow.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

namespace examples {

using namespace mechanics;

Experiment block_on_plank() {
    Scene scene({.origin_x = 120, .origin_y = 380, .metres_per_pixel = 0.005});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    Body board = plank(1.5, 0.05, 2, 3, 0.1);
    board.ground_friction = 0;
    board.slider_friction = 0.3;
    const int support = scene.body(board, {.colour = {190, 150, 100}, .trail = false, .vectors = {vector_v}});
    Body block = block_on(support, 0.15, 0.2, 1, 0.2, 0.2);
    block.vx0 = 3;
    scene.body(block, {.colour = {120, 200, 255}, .trail = false, .vectors = {vector_v, vector_friction}});
    // 2 m/s and 2.5 N are 50 px: the block's 3 m/s is 75 px, its friction of 2.94 N 59 px.
    scene.experiment().kept_settings.vectors.velocity_scale = 2;
    scene.experiment().kept_settings.vectors.force_scale = 2.5;
    // With its centre at x = 3.6 m the plank's right end is 1140 px from the canvas's left edge, inside
    // the 1166 px a window of 1366×768 shows: there, at about 2.4 s, the run pauses once.
    scene.pause_once_when("平板1.x>3.6", "木板到达画面右端时已暂停过");

    // Right of the vertical axis and its marks.
    scene.note_column(170, 60,
                      {
                          "光滑水平面上放一块2kg的木板，1kg的滑块以3m/s滑上木板，动摩擦因数0.3。",
                          "滑块上画的是木板对它的摩擦力（向左），使滑块减速；滑块对木板的摩擦力",
                          "与它大小相等、方向向右，图中不画，它使木板加速：看木板的速度箭头变长。",
                          "两者在0.68s后以共同速度1m/s运动，摩擦力消失，总动量不变。",
                          "木板快到画面右端时实验暂停。",
                      });
    scene.line_note(170, 180, "t={t}s  滑块v={滑块2.vx}m/s  木板v={平板1.vx}m/s");
    return scene.finish();
}

} // namespace examples
