// Equal and opposite point charges of 1 µC 1 m apart, and a light test charge let go halfway
// between them: it starts toward the negative charge with a = kqQ(1/r1² + 1/r2²)/m.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

namespace examples {

using namespace mechanics;

Experiment dipole() {
    Scene scene({.origin_x = 520, .origin_y = 280, .metres_per_pixel = 0.0025});
    scene.set_pace(0.0005, 32);
    FieldTables& f = scene.experiment().fields;
    scene.field(f.point_charges, KindCode::point_charge, PointCharge{.x = -0.5, .y = 0, .q = 1e-6});
    scene.field(f.point_charges, KindCode::point_charge, PointCharge{.x = 0.5, .y = 0, .q = -1e-6});
    Body test = ball(0, 0.2, 0.001, 0.015);
    test.charge = 1e-8;
    scene.body(test, {.colour = {255, 230, 90}, .vectors = {vector_electric}});

    // In the lower left quarter, clear of the axes and their marks.
    scene.line_note(40, 590, "等量异种点电荷：+1μC和-1μC相距1m。");
    scene.line_note(40, 614, "用“电力线”菜单画出电场线，用“等势面”菜单画出等势面。");
    scene.line_note(40, 638, "运行后看带正电的试探电荷沿电场力方向运动，");
    scene.line_note(40, 662, "电场力的方向总沿电场线的切线。");
    return scene.finish();
}

} // namespace examples
