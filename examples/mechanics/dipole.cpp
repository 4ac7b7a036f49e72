// Equal and opposite point charges of 1 µC 1 m apart, and a light test charge let go halfway
// between them: it starts toward the negative charge with a = kqQ(1/r1² + 1/r2²)/m, swings round
// it and comes to rest on the middle line, where it started, mirrored below the axis.

#include "examples/mechanics/catalogue.h"
#include "examples/mechanics/scene.h"
#include "mechanics/render/field_pictures.h"
#include "mechanics/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

namespace examples {

using namespace mechanics;

namespace {

// The field picture covers the canvas of a 1366 × 768 window down to the notes below it.
constexpr int picture_width = 1166, picture_height = 540;
constexpr int lines_per_charge = 12;

/// As a teacher draws it with "设置为底图": the equipotential bands, then the field lines, into the
/// background picture, so that they stay while the experiment runs. Each line runs from the positive
/// charge; a line that leaves the picture is completed by its mirror image coming into the negative one,
/// so no line is drawn twice.
void draw_field_picture(Experiment& e) {
    SceneRenderer renderer(picture_width, picture_height);
    renderer.rebuild_still_scene(e, {});
    e.kept_settings.equipotential = {.confirmed = 1,
                                     .colour = base::Colour::from_rgb(70, 120, 255),
                                     .width = 1,
                                     .transparency = 20,
                                     .update_mode = UpdateMode::draw_once,
                                     .as_background = 1};
    e.kept_settings.field_lines = {.confirmed = 1,
                                   .colour = base::Colour::from_rgb(128, 255, 255),
                                   .density = lines_per_charge,
                                   .width_index = 1,
                                   .update_mode = UpdateMode::draw_once,
                                   .as_background = 1};
    renderer.apply_background_rule(e);
    renderer.draw_equipotentials(e);
    const std::vector<FieldCharge> charges = field_charges(e);
    const std::vector<PixelPoint> from_plus = field_line_seeds(e, charges, 0, lines_per_charge);
    const std::vector<PixelPoint> into_minus = field_line_seeds(e, charges, 1, lines_per_charge);
    const std::vector<bool> closed = renderer.draw_field_lines_through(e, from_plus);
    // Seed j leaves at 2π(j + 1)/n; its mirror across the middle line comes in at π − that angle.
    std::vector<PixelPoint> mirrors;
    for (int j = 0; j < lines_per_charge; ++j) {
        if (closed[static_cast<std::size_t>(j)]) continue;
        const int k = ((lines_per_charge / 2 - 2 - j) % lines_per_charge + lines_per_charge) % lines_per_charge;
        mirrors.push_back(into_minus[static_cast<std::size_t>(k)]);
    }
    renderer.draw_field_lines_through(e, mirrors);
}

} // namespace

Experiment dipole() {
    Scene scene({.origin_x = 520, .origin_y = 270, .metres_per_pixel = 0.0025});
    scene.set_pace(0.0005, 32);
    FieldTables& f = scene.experiment().fields;
    scene.field(f.point_charges, KindCode::point_charge, PointCharge{.x = -0.5, .y = 0, .q = 1e-6});
    scene.field(f.point_charges, KindCode::point_charge, PointCharge{.x = 0.5, .y = 0, .q = -1e-6});
    Body test = ball(0, 0.2, 0.001, 0.015);
    test.charge = 1e-8;
    scene.body(test, {.colour = {255, 230, 90}, .vectors = {vector_electric}});
    // 1 mN is 50 px: the pull at the start, 0.58 mN, is an arrow of 29 px.
    scene.experiment().kept_settings.vectors.force_scale = 1e-3;

    // Below the field picture, left of the vertical axis.
    scene.note_column(30, 552,
                      {
                          "等量异种点电荷+1μC和-1μC相距1m，图中已画出电场线（青色）",
                          "和等势线（蓝色）。带正电的试探电荷从静止释放，箭头是它",
                          "受的电场力，总沿电场线的切线。看电荷并不沿电场线运动：",
                          "它绕过负电荷，到(0,-0.2m)处停下，再沿原路返回。",
                      });
    Experiment e = scene.finish();
    draw_field_picture(e);
    return e;
}

} // namespace examples
