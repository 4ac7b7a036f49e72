// A ball thrown level from 5 m at 5 m/s beside one dropped from the same height, both under strobe
// light every 0.1 s: they reach the ground together, 1.01 s later, the thrown one 5.05 m away.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

namespace examples {

using namespace mechanics;

Experiment projectile() {
    Scene scene({.origin_x = 120, .origin_y = 590, .metres_per_pixel = 0.01});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    FieldTables& f = scene.experiment().fields;
    scene.field(f.straight_tracks, KindCode::straight_track, StraightTrack{.x1 = -0.8, .y1 = 0, .x2 = 8.0, .y2 = 0});
    scene.field(f.straight_tracks, KindCode::straight_track, StraightTrack{.x1 = 8.0, .y1 = 0, .x2 = 8.0, .y2 = 0.6});

    // Fully inelastic: the balls land without bouncing back up through the note above.
    Body thrown = ball(0, 5, 0.2, 0.08);
    thrown.vx0 = 5;
    thrown.inelasticity = 1;
    scene.body(thrown, {.colour = {255, 200, 60}, .strobe_interval = 0.1, .vectors = {vector_v}});
    Body dropped = ball(-0.5, 5, 0.2, 0.08);
    dropped.inelasticity = 1;
    scene.body(dropped, {.colour = {90, 180, 255}, .strobe_interval = 0.1});

    scene.note_column(560, 60,
                      {
                          "平抛运动：黄球以5m/s水平抛出，蓝球同时自由下落，",
                          "频闪间隔0.1s。看两球在同一时刻总在同一高度：",
                          "竖直方向是自由落体，水平方向是匀速运动。",
                          "两球落地后不反弹，黄球滑到挡板处停下。",
                      });
    scene.line_note(560, 166, "黄球 x={运动对象1.x}m  y={运动对象1.y}m  t={t}s");
    return scene.finish();
}

} // namespace examples
