// A 1 m pendulum let go 10° to the left, with a nail 0.5 m below the suspension point: left of it
// the ball swings on the whole string, right of it on the lower half, so its period is
// π(√(L/g) + √(L/2g)) = 1.71 s instead of 2.01 s.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

#include <cmath>
#include <numbers>

namespace examples {

using namespace mechanics;

Experiment pendulum_and_nail() {
    Scene scene({.origin_x = 520, .origin_y = 90, .metres_per_pixel = 0.0025});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    const double angle = 10 * std::numbers::pi / 180;
    const int bob = scene.body(ball(-std::sin(angle), -std::cos(angle), 0.1, 0.03), {.colour = {255, 210, 80}});
    FieldTables& f = scene.experiment().fields;
    scene.field(f.hanging_strings, KindCode::hanging_string,
                HangingString{.anchor_x = 0, .anchor_y = 0, .length = 1, .body_slot = double(bob)});
    scene.nail(0, -0.5);

    // At the right, beyond the farthest swing (x = 0.2 m), clear of the bob and the axis marks.
    scene.note_column(640, 200,
                      {
                          "单摆摆长1m，从偏角10°处释放；",
                          "悬点正下方0.5m处有一颗钉子。",
                          "看摆线碰到钉子后小球在右边摆得更快：",
                          "周期由2.01s变为1.72s，两边摆起的高度相同。",
                      });
    scene.line_note(640, 306, "t={t}s  x={运动对象1.x}m  y={运动对象1.y}m");
    return scene.finish();
}

} // namespace examples
