// Crossed fields, E = 20 N/C up and B = 2 T out of the canvas: of three equal charges sent in at 8,
// 10 and 12 m/s only the one at v = E/B = 10 m/s goes straight through; the slower one bends toward
// the electric force, the faster one toward the magnetic force. The run goes at a quarter of real
// time, so that the half second the charges take can be followed, and pauses as the fastest one nears
// the right edge of the canvas, when the straight one has left the fields.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

#include <numbers>

namespace examples {

using namespace mechanics;

Experiment velocity_selector() {
    Scene scene({.origin_x = 170, .origin_y = 300, .metres_per_pixel = 0.005});
    scene.set_pace(0.0005, 8);
    FieldTables& f = scene.experiment().fields;
    scene.field(
        f.e_fields, KindCode::e_field,
        EField{.left = 0, .bottom = -0.55, .right = 3, .top = 0.55, .direction = std::numbers::pi / 2, .strength = 20});
    scene.field(f.b_fields, KindCode::b_field,
                BField{.left = 0, .bottom = -0.55, .right = 3, .top = 0.55, .region = 1, .strength = 2});
    const double speeds[] = {12, 10, 8};
    // Off the x axis, whose white line would hide the straight trail.
    const double lanes[] = {0.4, 0.1, -0.2};
    const Rgb colours[] = {{255, 120, 120}, {255, 230, 90}, {120, 200, 255}};
    for (int i = 0; i < 3; ++i) {
        Body charge = ball(-0.6, lanes[i], 0.001, 0.03);
        charge.charge = 5e-4;
        charge.vx0 = speeds[i];
        scene.body(charge, {.colour = colours[i]});
    }
    // At x = 4.85 m the fastest charge is 1142 px from the canvas's left edge, inside the 1166 px a window
    // of 1366×768 shows; the one at 10 m/s is then near x = 3.9 m, past the fields, and the slowest
    // leaving them. The run pauses there once.
    scene.pause_once_when("运动对象1.x>4.85", "到达画面右端时已暂停过");

    // Right of the vertical axis, between its -0.5 and -1 marks.
    scene.note_column(200, 426,
                      {
                          "速度选择器：E=20N/C竖直向上，B=2T垂直纸面向外，三个相同的正电荷以12、10、8m/s射入。",
                          "看只有v=E/B=10m/s的电荷沿直线通过；快的向下偏（洛伦兹力大），慢的向上偏（电场力大）。",
                          "实验慢放（约为实际速度的1/4），最快的电荷快到画面右端时暂停。",
                      });
    return scene.finish();
}

} // namespace examples
