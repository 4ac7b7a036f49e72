/*
 * Times three jobs of the scene renderer at pixel ratios 1 and 2: a frame of a moving scene,
 * equipotential bands, and field lines that also go into the background. Each case builds its
 * experiment and renderer before the timed loop. In the frame case a formula moves the balls in
 * place of the physics, so its time covers that movement, the trails and the formatting of the
 * live values as well as the frame.
 */
#ifdef PELLINOR_HAVE_MECHANICS_RENDER
#include "common/base/number_text.h"
#include "common/paint/fonts.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"
#include "mechanics/render/scene_renderer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

// The drawing of the mechanics lab at 1920 × 1080: one running frame of a busy scene, and the
// equipotential bands of many charges.
namespace {

using namespace mechanics;

// `bodies` and `path` belong together: 49 fills the block of 7 × 7, and a larger count adds rows
// above it.
constexpr int canvas_width = 1920, canvas_height = 1080, bodies = 49, labels = 20;

Vec2 path(int body, double t) {
    // The division is between integers and gives whole rows. Ball 8 has column 1 and row 1, so at
    // t = 0 it stands at x = 3.2 and y = 2.4 + 0.4 sin 8, about 2.8.
    const double column = body % 7, row = body / 7; // a 7 × 7 block of balls
    return {0.6 + column * 2.6 + 2.0 * t, 1.0 + row * 1.4 + 0.4 * std::sin(t * 3 + body)};
}

/// 49 balls with trails and their velocity, acceleration and gravity vectors, 20 line notes with live
/// values, axes and grid, on a mapping of 0.01 m per pixel.
Experiment busy_scene() {
    Experiment e = reset_experiment(Experiment{});
    e.settings.canvas = {40, 1040, 0.01};
    e.settings.kernel_switches[switch_gravity] = 1;
    e.kept_settings.vectors.velocity_scale = 1;
    e.kept_settings.vectors.acceleration_scale = 5;
    for (int i = 0; i < bodies; ++i) {
        Body b;
        b.kind = BodyKind::ball;
        b.name = "小球" + std::to_string(i);
        b.enable = b.visible = 1;
        b.mass = b.working_mass = 0.5;
        b.radius = 0.1;
        // The colour parts stay within 0 to 255 for 49 balls: red ends at 252 and green at 56 for
        // ball 48. One more ball would take red to 256.
        b.colour_r = 60 + i * 4;
        b.colour_g = 200 - i * 3;
        b.colour_b = 120;
        b.colour = base::Colour::from_rgb(255, 220, 60);
        b.trail_on = 1;
        b.picture_left = b.picture_top = -10;
        b.picture_right = b.picture_bottom = 10;
        // The start is taken from the same formula that moves the ball later, so the scene and the
        // animation agree at t = 0.
        const Vec2 p = path(i, 0);
        b.x = b.x0 = p.x;
        b.y = b.y0 = p.y;
        b.vx = 2;
        b.vy = 1;
        b.ax = 0;
        b.ay = -9.8;
        b.vector_flags[vector_v] = b.vector_flags[vector_a] = b.vector_flags[vector_gravity] = 1;
        e.bodies.push_back(b);
    }
    for (int i = 0; i < labels; ++i) {
        script::Variable v;
        v.name = "v" + std::to_string(i);
        e.variables.append(v);
        LineNote note;
        note.look = LineNoteLook::text;
        note.x = 1500;
        note.y = 40 + i * 24;
        note.font = paint::pixel_font("宋体", 14, 0, base::colours::white);
        // The braces name the variable whose value the note shows: note 3 reads {v3}, appended
        // just above under that name.
        note.text = "小球" + std::to_string(i) + " 速度 = {v" + std::to_string(i) + "} m/s";
        e.line_notes.push_back(note);
    }
    return e;
}

void draw_frame(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    Experiment e = busy_scene();
    SceneRenderer renderer(canvas_width, canvas_height, ratio);
    const ViewState running{true, {}};
    // The still scene is built once, outside the loop, so its cost is not part of the frame time.
    renderer.rebuild_still_scene(e, running);
    const int substeps = e.settings.steps_per_frame;
    double t = 0;
    for (auto _ : state) {
        // The engine's part: trail pieces at every sub-step, then the live values of the frame.
        for (int j = 0; j < substeps; ++j) {
            // The drift of 2 m/s makes 0.001 m per sub-step, a tenth of a pixel at 0.01 m per
            // pixel, so a trail consists of very many tiny pieces.
            t += 0.0005;
            for (int i = 0; i < bodies; ++i) {
                Body& b = e.bodies[static_cast<std::size_t>(i)];
                // The old screen position must be read before it is overwritten below, or each
                // trail piece would start where it ends.
                const PixelPoint from{b.screen_x, b.screen_y};
                const Vec2 p = path(i, t);
                b.x = p.x;
                b.y = p.y;
                const PixelPoint to = e.settings.canvas.to_pixel(p);
                b.screen_x = to.x;
                b.screen_y = to.y;
                renderer.draw_trail(from, to, b.colour, 1);
            }
        }
        // Going back to 0 after 6 s limits the drift to about 12 m, or 1200 pixels, so the balls
        // keep returning however many iterations run.
        if (t > 6) t = 0;
        // Variable v0 is addressed as 1 and v19 as 20. The values follow t, so the notes have new
        // text to show as the scene moves.
        for (int i = 0; i < labels; ++i) e.variables.set_value(i + 1, base::format_number(t * 3.7 + i));
        renderer.draw_frame(e, running);
        benchmark::DoNotOptimize(renderer.canvas().image().constBits());
    }
}
// The two arguments are the pixel ratios, which the case reads through `state.range(0)`.
BENCHMARK(draw_frame)->Name("draw/frame")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void draw_equipotentials(benchmark::State& state) {
    Experiment e = reset_experiment(Experiment{});
    e.settings.canvas = {0, 0, 0.01};
    for (int i = 0; i < 19; ++i) {
        const std::string name = "电荷" + std::to_string(i);
        const double column = i % 5, row = i / 5; // four rows of five
        const double x = 1.5 + column * 4.2 + row * 0.7, y = -1.5 - row * 2.6;
        // Signs alternate and sizes cycle through 1, 2 and 3 nC. Charge 7, in column 2 of row 1,
        // lies at x = 10.6 and y = -4.1 and carries -2 nC.
        e.fields.point_charges.push_back({name, x, y, (i % 2 ? -1.0 : 1.0) * (1 + i % 3) * 1e-9});
        // The entry is made with the kind and name of the charge just added, so the two must be
        // kept the same.
        DisplayEntry entry = make_display_entry(KindCode::point_charge, name);
        e.display_entries.push_back(entry);
    }
    EquipotentialSettings& s = e.kept_settings.equipotential;
    s.confirmed = 1;
    s.colour = base::Colour::from_rgb(255, 200, 0);
    s.width = 16;
    s.transparency = 16;
    SceneRenderer renderer(canvas_width, canvas_height, static_cast<double>(state.range(0)));
    for (auto _ : state) {
        renderer.draw_equipotentials(e);
        benchmark::DoNotOptimize(renderer.canvas().image().constBits());
    }
}
BENCHMARK(draw_equipotentials)->Name("draw/equipotentials")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// The menu command "电力线" with "设置为底图" ticked: four charges, 16 lines each, into the background too.
void draw_field_lines_into_background(benchmark::State& state) {
    Experiment e = reset_experiment(Experiment{});
    e.settings.canvas = {0, 0, 0.01};
    const double places[][2] = {{3, -2}, {7, -2}, {3, -5}, {7, -5}};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "电荷" + std::to_string(i);
        // Even indices are positive, which puts both positive charges at x = 3 and both negative
        // ones at x = 7.
        e.fields.point_charges.push_back({name, places[i][0], places[i][1], (i % 2 ? -1.0 : 1.0) * 1e-9});
        e.display_entries.push_back(make_display_entry(KindCode::point_charge, name));
    }
    e.kept_settings.field_lines.density = 16;
    e.kept_settings.field_lines.as_background = 1;
    SceneRenderer renderer(canvas_width, canvas_height, static_cast<double>(state.range(0)));
    // This comes after `as_background` is set and before the loop, so it works on the final
    // settings and is not timed.
    renderer.apply_background_rule(e);
    for (auto _ : state) {
        renderer.draw_field_lines(e, {});
        benchmark::DoNotOptimize(renderer.canvas().image().constBits());
    }
}
BENCHMARK(draw_field_lines_into_background)
    ->Name("draw/field_lines_background")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
#endif
