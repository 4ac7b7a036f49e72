// A satellite 7000 km from the centre of the earth (6e24 kg), moving at √(GM/r) = 7.56 km/s: its
// orbit is a circle and its period 2π√(r³/GM) = 5816 s.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

#include <cmath>

namespace examples {

using namespace mechanics;

Experiment orbit() {
    Scene scene({.origin_x = 520, .origin_y = 290, .metres_per_pixel = 28000});
    scene.set_pace(1, 30);
    const double earth = 6e24;
    const double r = 7e6;
    scene.field(scene.experiment().fields.gravity_centres, KindCode::gravity_centre,
                GravityCentre{.x = 0, .y = 0, .mass = earth});
    Body satellite = ball(r, 0, 1000, 2.8e5);
    satellite.vy0 = std::sqrt(scene.experiment().settings.constants.G * earth / r);
    scene.body(satellite, {.colour = {200, 220, 255}, .vectors = {vector_v, vector_gravity}});
    // Arrows of a readable length: 5 km/s and 8 kN are 50 px.
    scene.experiment().kept_settings.vectors.velocity_scale = 5000;
    scene.experiment().kept_settings.vectors.force_scale = 8000;

    // Right of the orbit, clear of the axis marks.
    scene.line_note(800, 100, "地球质量6×10²⁴kg，卫星在离地心7000km处");
    scene.line_note(800, 124, "以7.56km/s的速度运动。");
    scene.line_note(800, 148, "看卫星做匀速圆周运动，万有引力提供向心力，");
    scene.line_note(800, 172, "周期T=2π√(r³/GM)≈5816s。");
    scene.line_note(640, 40, "t={t}s  x={运动对象1.x}m  y={运动对象1.y}m");
    return scene.finish();
}

} // namespace examples
