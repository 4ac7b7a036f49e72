// A satellite 7000 km from the centre of the earth (6e24 kg), moving at √(GM/r) = 7.56 km/s: its
// orbit is a circle and its period 2π√(r³/GM) = 5816 s.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"

#include "common/base/number_text.h"

#include <cmath>

namespace examples {

using namespace mechanics;

Experiment orbit() {
    // 30 km a pixel: a grid square of 100 px is 3000 km. The axis marks are left out, since they could
    // only read in millions of metres; the note gives the grid instead, and the readouts are in km.
    Scene scene({.origin_x = 520, .origin_y = 300, .metres_per_pixel = 30000});
    scene.set_pace(1, 30);
    Experiment& e = scene.experiment();
    e.settings.show_axes = 0;
    e.settings.output_precision = 5;
    const double earth = 6e24;
    const double r = 7e6;
    scene.field(e.fields.gravity_centres, KindCode::gravity_centre, GravityCentre{.x = 0, .y = 0, .mass = earth});
    Body satellite = ball(r, 0, 1000, 2.8e5);
    satellite.vy0 = std::sqrt(e.settings.constants.G * earth / r);
    // The resultant is the gravitation alone: the arrow toward the Earth is the centripetal force.
    scene.body(satellite, {.colour = {200, 220, 255}, .vectors = {vector_v, vector_resultant}});
    // Arrows of a readable length: 5 km/s and 8 kN are 50 px.
    e.kept_settings.vectors.velocity_scale = 5000;
    e.kept_settings.vectors.force_scale = 8000;
    scene.user_variable("r", "7000", "卫星到地心的距离(km)");
    scene.user_variable("v", "7.5593", "卫星的速率(km/s)");
    scene.user_variable("F", "8163", "万有引力(N)");
    scene.set_frame_program({
        "r=sqrt(运动对象1.x*运动对象1.x+运动对象1.y*运动对象1.y)/1000",
        "v=sqrt(运动对象1.vx*运动对象1.vx+运动对象1.vy*运动对象1.vy)/1000",
        "F=" + base::format_number(e.settings.constants.G * earth) +
            "*运动对象1.m/(运动对象1.x*运动对象1.x+运动对象1.y*运动对象1.y)",
    });

    // Right of the orbit.
    scene.note_column(790, 100,
                      {
                          "地球质量6×10²⁴kg，卫星（1000kg）在离地心",
                          "7000km处以7.56km/s的速度运动。",
                          "看卫星做匀速圆周运动：指向地心的箭头是",
                          "万有引力，它提供向心力，F=GMm/r²≈8.2kN。",
                          "周期T=2π√(r³/GM)≈5816s。每格3000km。",
                      });
    scene.line_note(790, 230, "t={t}s  r={r}km");
    scene.line_note(790, 254, "v={v}km/s  F={F}N");
    return scene.finish();
}

} // namespace examples
