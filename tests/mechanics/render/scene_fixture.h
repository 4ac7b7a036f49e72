#pragma once
// Experiments to draw: one of every kind, and the pieces the tests put together themselves. The model's
// scene preparation (bodies at their start, screen positions) is done here the way a rebuild leaves it.

#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"
#include "mechanics/render/scene_renderer.h"

#include <string>

namespace render_test {

using namespace mechanics;

inline Experiment empty_experiment() {
    Experiment e = reset_experiment(Experiment{});
    e.kept_settings.show_grid = 0;
    e.settings.show_axes = 0;
    return e;
}

/// Screen positions and radii as the scene preparation leaves them in edit mode.
inline void place_bodies(Experiment& e) {
    for (Body& b : e.bodies) {
        b.x = b.x0;
        b.y = b.y0;
        const PixelPoint p = e.settings.canvas.to_pixel({b.x0, b.y0});
        b.screen_x = p.x;
        b.screen_y = p.y;
        b.screen_radius = std::max(3, base::round_to_pixel(b.radius / e.settings.canvas.metres_per_pixel));
    }
}

inline Body& add_ball(Experiment& e, std::string name, Vec2 at, double radius, int r, int g, int b) {
    Body ball;
    ball.kind = BodyKind::ball;
    ball.name = std::move(name);
    ball.enable = ball.visible = 1;
    ball.mass = ball.working_mass = 1;
    ball.radius = radius;
    ball.x0 = ball.x = at.x;
    ball.y0 = ball.y = at.y;
    ball.colour_r = r;
    ball.colour_g = g;
    ball.colour_b = b;
    ball.colour = base::Colour::from_rgb(r, g, b);
    const int half = base::truncate_to_pixel(radius / e.settings.canvas.metres_per_pixel + 0.5);
    const int screen = std::max(3, half);
    ball.picture_left = ball.picture_top = -screen;
    ball.picture_right = ball.picture_bottom = screen;
    e.bodies.push_back(ball);
    return e.bodies.back();
}

inline DisplayEntry& add_entry(Experiment& e, KindCode kind, const std::string& name) {
    e.display_entries.push_back(make_display_entry(kind, name));
    return e.display_entries.back();
}

/// A graph in use, its origin 20 px in from the left and bottom edges, one unit a grid step.
FunctionGraph function_graph(PixelPoint centre, int width, int height, base::Colour back, base::Colour axis);

/// Every kind of the lab, spread over a 960 × 600 canvas at 0.01 m per pixel, origin at (80, 520).
Experiment every_kind();

/// Draws `e` in edit mode onto a fresh renderer of the given size.
inline SceneRenderer edit_picture(Experiment& e, int width, int height, double ratio = 1.0, ViewState view = {}) {
    SceneRenderer renderer(width, height, ratio);
    renderer.reset_graph_bitmaps(e);
    renderer.rebuild_still_scene(e, view);
    return renderer;
}

} // namespace render_test
