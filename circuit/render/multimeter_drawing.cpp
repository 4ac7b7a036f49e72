#include "circuit/model/geometry.h"
#include "circuit/render/meter_drawing.h"
#include "circuit/render/readings.h"

#include <cmath>
#include <numbers>

namespace circuit {
namespace {

const base::Colour selector_colour = base::Colour::from_rgb(100, 0, 0);

/// The knob's pointer: a slender triangle whose tip turns 45° clockwise per position from
/// straight up, about (cx, cy) with radius 36.
void draw_selector(paint::Canvas& canvas, int cx, int cy, double position) {
    constexpr double pi = std::numbers::pi;
    if (!std::isfinite(position)) position = 6;
    const double theta = position * 2 * pi / 8 + pi / 2;
    const auto on_rim = [&](double angle) {
        return QPoint(px(cx + 36 * std::cos(angle)), px(cy + 36 * std::sin(angle)));
    };
    const QPoint tip = on_rim(theta + pi), left = on_rim(theta + 0.2), right = on_rim(theta - 0.2);
    canvas.set_pen({selector_colour, 1, paint::PenStyle::solid});
    canvas.line(tip.x(), tip.y(), left.x(), left.y());
    canvas.line(tip.x(), tip.y(), right.x(), right.y());
    canvas.line(left.x(), left.y(), right.x(), right.y());
}

} // namespace

void draw_multimeter(DrawContext& context, const Component& meter, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = meter.position, half = half_size(meter);
    if (const QImage* sprite = context.sprites.component_picture(meter, context.ratio()))
        canvas.draw_image(at.x - half.x, at.y - half.y, *sprite);
    draw_selector(canvas, at.x - 12, at.y + 85, meter.range_position());

    // The needle turns about (x − 12, y + 32), 180 px long; the dial window shows it from 60 px
    // above the pivot up to its tip.
    const double angle = radians(multimeter_needle_angle(meter));
    canvas.set_pen({base::colours::red, 1, paint::PenStyle::solid});
    canvas.line(at.x - 12 + px(60 / std::tan(angle)), at.y - 28, at.x + px(180 * std::cos(angle)) - 12,
                at.y + 32 - px(180 * std::sin(angle)));

    if (context.options.is_selected(meter.kind, slot))
        draw_selection_frame(canvas, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
}

} // namespace circuit
