/*
 * Times three kinds of canvas drawing with Google Benchmark, each registered with the arguments 1
 * and 2, which arrive through state.range(0) as the pixel ratio. Canvases, sprites, fonts and
 * whole trails are built before the timed loop, so the figures hold the drawing calls and not the
 * setup. Two of the cases share the ball sprite and the formula for the balls' paths. Each pass
 * ends by handing the canvas's pixels to DoNotOptimize, so that the compiler has to treat the
 * result as used.
 */
#ifdef PELLINOR_HAVE_COMMON_PAINT
#include "common/paint/canvas.h"
#include "common/paint/fonts.h"
#include "common/paint/keyed_bitmap.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

// The drawing the labs do in every frame, on the layer they draw with: 1920 × 1080 at pixel ratio 1 and 2.
namespace {

constexpr int canvas_width = 1920, canvas_height = 1080, bodies = 49;

// The ground the ball is painted on and the key given to KeyedBitmap are both black and have to
// stay the same colour. The ball fills the 20 × 20 picture, which is why callers subtract 10 from
// each coordinate to centre it on a point.
paint::KeyedBitmap ball_sprite(double ratio) {
    paint::Canvas ball(20, 20, ratio, paint::Rendering::exact, base::colours::black);
    ball.set_pen_colour(base::Colour::from_rgb(100, 100, 100));
    ball.set_brush_colour(base::Colour::from_rgb(200, 40, 40));
    ball.ellipse(0, 0, 20, 20);
    return paint::KeyedBitmap(ball.image(), base::colours::black);
}

// A pure function of body and step, so any segment can be computed again without stored state.
// Body 8 at step 500 gives x = 60 + 1500 + 1 = 1561 and y = 100 + 144 + 39 = 283. For 49 bodies
// and steps 0 to 500, x stays within 60 to 1566 and y within 60 to 1004, inside the canvas.
QPoint trail_point(int body, int step) {
    return {60 + step * 3 + body % 7, 100 + body * 18 + static_cast<int>(40 * std::sin(step * 0.05 + body))};
}

// 49 whole trails of 500 segments and 49 sprites: the worst a still-layer rebuild meets.
void paint_trails(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    paint::Canvas canvas(canvas_width, canvas_height, ratio);
    const paint::KeyedBitmap sprite = ball_sprite(ratio);
    std::vector<std::vector<QPoint>> trails(bodies);
    // Both ends are included: 501 points make the 500 segments.
    for (int body = 0; body < bodies; ++body)
        for (int step = 0; step <= 500; ++step) trails[body].push_back(trail_point(body, step));
    for (auto _ : state) {
        for (int body = 0; body < bodies; ++body) {
            // With 49 bodies the factor 5 reaches 240 at most, so red and blue stay within 0 to
            // 255.
            canvas.set_pen_colour(base::Colour::from_rgb(body * 5, 80, 255 - body * 5));
            canvas.polyline(trails[body]);
        }
        for (int body = 0; body < bodies; ++body) {
            const QPoint at = trails[body].back();
            canvas.draw_image(at.x() - 10, at.y() - 10, sprite);
        }
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(paint_trails)->Name("paint/trails")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One running frame: the still layer onto the frame, a trail segment per body into the still layer,
// the sprites, a velocity and an acceleration arrow and a force per body, and 20 live labels.
void paint_frame(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    paint::Canvas still(canvas_width, canvas_height, ratio, paint::Rendering::smooth, base::colours::black);
    paint::Canvas frame(canvas_width, canvas_height, ratio);
    const paint::KeyedBitmap sprite = ball_sprite(ratio);
    const base::FontRecord label_font = paint::pixel_font("宋体", 13);
    int step = 0;
    for (auto _ : state) {
        ++step;
        still.set_pen_colour(base::colours::yellow);
        for (int body = 0; body < bodies; ++body) {
            // The modulus keeps the segment on the trail: step 499 draws 499 to 500 and step 500
            // starts over with 0 to 1, so no line jumps back across the canvas.
            const QPoint from = trail_point(body, step % 500), to = trail_point(body, step % 500 + 1);
            still.line(from.x(), from.y(), to.x(), to.y());
        }
        // Copying the whole still layer wipes the sprites and arrows of the previous pass. It has
        // to come after the new segments, so that they show, and before anything drawn on the
        // frame alone.
        frame.copy_from(still);
        for (int body = 0; body < bodies; ++body) {
            const QPoint at = trail_point(body, step % 500 + 1);
            frame.draw_image(at.x() - 10, at.y() - 10, sprite);
            const base::Colour colours[3] = {base::colours::red, base::colours::green, base::colours::cyan};
            for (int vector = 0; vector < 3; ++vector) {
                // The three arrows of a body stand 2.1 radians apart, are 40, 55 and 70 long, and
                // turn by 0.01 radians a pass.
                const double angle = body * 0.3 + vector * 2.1 + step * 0.01, length = 40 + vector * 15;
                const int tx = at.x() + static_cast<int>(length * std::cos(angle));
                // Subtracted because y grows downwards on the canvas while the angle is counted
                // anticlockwise.
                const int ty = at.y() - static_cast<int>(length * std::sin(angle));
                frame.set_pen_colour(colours[vector]);
                frame.line(at.x(), at.y(), tx, ty);
                // Two strokes run back from the tip, 0.27 radians to either side of the shaft. At
                // angle 0 they end at (tx - 13, ty + 3) and (tx - 13, ty - 3).
                for (double wing : {0.27, -0.27})
                    frame.line(tx, ty, tx - static_cast<int>(14 * std::cos(angle + wing)),
                               ty + static_cast<int>(14 * std::sin(angle + wing)));
            }
        }
        frame.set_font(label_font);
        frame.set_brush_style(paint::BrushStyle::clear);
        for (int label = 0; label < 20; ++label) {
            // The number changes from one pass to the next and repeats after 97: at step 10, label
            // 2 shows 1.73 + 2 = 3.73.
            const QString text =
                QStringLiteral("小球%1 速度 = %2 m/s").arg(label).arg(step % 97 * 0.173 + label, 0, 'g', 4);
            const QSize size = frame.text_extent(text);
            const int x = 1500, y = 40 + label * 24;
            // Puts the still layer back under the text, since trails reach x = 1566 and sprites or
            // arrows may lie there. The area depends on the measured size, so the text is measured
            // first.
            frame.copy_from(still, x, y, x + size.width() + 1, y + size.height() + 1);
            frame.text_out(x, y, text);
        }
        benchmark::DoNotOptimize(frame.image().constBits());
    }
}
BENCHMARK(paint_frame)->Name("paint/frame")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A whole circuit picture, redrawn as the electricity lab redraws after every solve: the white ground,
// 60 component pictures with a value text each, and 100 wires of four bends with current arrows.
void paint_components(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    paint::Canvas canvas(canvas_width, canvas_height, ratio);
    QImage picture(QSize(94, 56) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        // White is both the ground here and the key of the sprite made from this picture, so the
        // two must change together.
        paint::Canvas art(94, 56, ratio, paint::Rendering::smooth, base::colours::white);
        art.set_brush_colour(base::Colour::from_rgb(180, 150, 90));
        art.rectangle(4, 10, 90, 46);
        art.ellipse(10, 20, 26, 36);
        art.ellipse(68, 20, 84, 36);
        picture = art.image();
    }
    const paint::KeyedBitmap sprite(picture, base::colours::white);
    const base::FontRecord value_font = paint::pixel_font("宋体", 12, 0, base::colours::blue);
    for (auto _ : state) {
        canvas.fill(base::colours::white);
        canvas.set_font(value_font);
        // Set again in every pass because the wires below leave the brush solid.
        canvas.set_brush_style(paint::BrushStyle::clear);
        for (int i = 0; i < 60; ++i) {
            // Ten columns by six rows: i = 59 lands at (1650, 870). Subtracting 47 and 28, half of
            // 94 × 56, centres the picture there.
            const int x = 120 + (i % 10) * 170, y = 120 + (i / 10) * 150;
            canvas.draw_image(x - 47, y - 28, sprite);
            canvas.text_out(x - 47, y - 45, QStringLiteral("电阻值: %1 欧姆").arg(10 + i));
        }
        canvas.set_pen({base::colours::black, 2, paint::PenStyle::solid});
        canvas.set_brush_style(paint::BrushStyle::solid);
        canvas.set_brush_colour(base::colours::red);
        for (int w = 0; w < 100; ++w) {
            const int x = 160 + (w % 10) * 170, y = 110 + (w / 10) * 90;
            const QPoint route[] = {{x, y}, {x + 40, y}, {x + 40, y + 60}, {x + 100, y + 60}, {x + 100, y + 20}};
            canvas.polyline(route);
            // The tip lies at the middle of the wire's first 40-pixel leg and points along it,
            // away from the route's start.
            const QPoint arrow[] = {{x + 20, y}, {x + 12, y - 4}, {x + 12, y + 4}};
            canvas.polygon(arrow);
        }
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(paint_components)->Name("paint/components")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
#endif
