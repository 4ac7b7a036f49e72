// A 1 kg ball on a smooth floor, tied to the wall by a 40 N/m spring and pulled out 0.1 m: its
// x-t graph is a cosine of period 2π√(m/k) = 0.99 s.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

namespace examples {

using namespace mechanics;

Experiment spring_oscillator() {
    Scene scene({.origin_x = 420, .origin_y = 330, .metres_per_pixel = 0.002});
    scene.set_pace(0.0005, 32);
    scene.set_switch(switch_gravity, true);
    FieldTables& f = scene.experiment().fields;
    scene.field(f.straight_tracks, KindCode::straight_track, StraightTrack{.x1 = -0.6, .y1 = 0, .x2 = 0.4, .y2 = 0});
    scene.field(f.straight_tracks, KindCode::straight_track, StraightTrack{.x1 = -0.6, .y1 = 0, .x2 = -0.6, .y2 = 0.3});
    const double r = 0.04;
    const int bob = scene.body(ball(0.1, r, 1, r), {.colour = {120, 200, 255}, .vectors = {vector_v}});
    scene.field(f.hanging_springs, KindCode::hanging_spring,
                HangingSpring{
                    .anchor_x = -0.6, .anchor_y = r, .natural_length = 0.6, .stiffness = 40, .body_slot = double(bob)});
    // 260 px wide, so the label of the last grid line, 1.75 s, fits inside the pane.
    scene.function_graph(870, 300, "t", "运动对象1.x", 0.25, 0.05, {20, 120}, 260);
    // The data window records the ball's x against t: 数据采集及分析 → 开始 takes a row every 0.05 s
    // of the run. Its column is titled s, the displacement: in a formula x is the curve's abscissa,
    // 0 in every row of a formula column, so a column titled x could not be calculated with.
    scene.record_variables({{"t", "t"}, {"s", "运动对象1.x"}}, 0.05);

    scene.note_column(460, 470,
                      {
                          "弹簧振子：m=1kg，k=40N/m，把小球拉离平衡位置0.1m后释放，水平面光滑。",
                          "看右边的x-t图像是一条余弦曲线，周期T=2π√(m/k)≈0.99s，振幅保持0.1m。",
                          "“数据采集与分析”记录t和s两列，s是小球的位移x（公式里的x总是0，不能作列名）。",
                      });
    scene.line_note(460, 554, "t={t}s  x={运动对象1.x}m  v={运动对象1.vx}m/s");
    return scene.finish();
}

} // namespace examples
