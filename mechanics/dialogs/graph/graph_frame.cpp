/*
 * Paints a graph's background, grid, axes and step labels in that order, so later parts lie over
 * earlier ones. Positions are worked out as doubles from the axis origin, which counts up from the
 * bottom edge, and are cut to whole pixels only when drawn. `steps_within` limits the loops to
 * steps that fall on the canvas.
 */
#include "mechanics/dialogs/graph/graph_frame.h"

#include "common/base/number_text.h"
#include "common/paint/fonts.h"

#include <algorithm>
#include <cmath>

namespace mechanics {

namespace {

constexpr int grid_step = 30; // px

// The clamp keeps the value within int, where the cast is defined.
int trunc_px(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

/// The steps k ≥ 1 at which `start` + `sign`·30·k lies within [low, high]: only those are drawn, so a
/// far-off origin costs nothing.
std::pair<long long, long long> steps_within(double start, int sign, double low, double high) {
    // For start 100, sign −1 and the range 0 to 300, a is 3.33 and b is −6.67, so the steps are 1
    // to 3: 70, 40 and 10.
    const double a = (low - start) / (sign * grid_step);
    const double b = (high - start) / (sign * grid_step);
    const double first = std::max(1.0, std::ceil(std::min(a, b)));
    const double last = std::floor(std::max(a, b));
    // {1, 0} is an empty range for the callers' loops. The negated comparison also catches NaN.
    if (!(last >= first) || last - first > 1e6) return {1, 0};
    return {static_cast<long long>(first), static_cast<long long>(last)};
}

} // namespace

void paint_graph_frame(paint::Canvas& canvas, const FunctionGraph& g, int line_width) {
    const int w = canvas.width();
    const int h = canvas.height();
    const double ox = g.axis_origin_x;
    const double oy = g.axis_origin_y;
    canvas.set_pen({g.back_colour, line_width});
    canvas.set_brush({g.back_colour});
    canvas.rectangle(0, 0, w, h);
    // An origin that isn't finite has no pixel position, so the frame ends with the background.
    if (!std::isfinite(ox) || !std::isfinite(oy)) return;

    // Three quarters background, one quarter axis.
    const base::Colour back = g.back_colour;
    const base::Colour axis = g.axis_colour;
    // Each channel is divided before it is multiplied: background 255 and axis 0 give 3 * 63 + 0 =
    // 189.
    const base::Colour grid =
        base::Colour::from_rgb(3 * (back.red() / 4) + axis.red() / 4, 3 * (back.green() / 4) + axis.green() / 4,
                               3 * (back.blue() / 4) + axis.blue() / 4);
    canvas.set_pen({grid, line_width});
    const double x_axis_row = h - oy;
    for (const int sign : {-1, 1}) {
        const auto [first, last] = steps_within(x_axis_row, sign, 0, h);
        for (long long k = first; k <= last; ++k) {
            const int y = trunc_px(x_axis_row + sign * grid_step * static_cast<double>(k));
            canvas.line(0, y, w, y);
        }
        const auto [left, right] = steps_within(ox, sign, 0, w);
        for (long long k = left; k <= right; ++k) {
            const int x = trunc_px(ox + sign * grid_step * static_cast<double>(k));
            canvas.line(x, 0, x, h);
        }
    }

    canvas.set_pen({axis, 2});
    if (oy >= 0 && oy <= h) canvas.line(0, trunc_px(x_axis_row), w, trunc_px(x_axis_row));
    if (ox >= 0 && ox <= w) canvas.line(trunc_px(ox), 0, trunc_px(ox), h);

    canvas.set_font(paint::pixel_font("宋体", 11, 0, axis));
    canvas.set_brush({axis, paint::BrushStyle::clear});
    canvas.text_out(trunc_px(ox + 2), trunc_px(x_axis_row), "0");
    for (const int sign : {1, -1}) {
        const auto [first, last] = steps_within(ox, sign, 0, w);
        for (long long k = first; k <= last; ++k) {
            const double x = ox + sign * grid_step * static_cast<double>(k);
            if (sign > 0 && !(x > 0 && x < w)) continue; // the left labels are written at the edges too
            canvas.text_out(trunc_px(x - 2), trunc_px(x_axis_row),
                            base::format_number(sign * static_cast<double>(k) * g.x_per_grid));
        }
        // Rows grow downward, so positive values take direction −1. `up` and `down` are the first
        // and last step, not directions: with 5 per grid, step 2 lies 60 px above the axis and
        // reads 10.
        const auto [up, down] = steps_within(x_axis_row, -sign, 0, h);
        for (long long k = up; k <= down; ++k) {
            const double y = x_axis_row - sign * grid_step * static_cast<double>(k);
            if (!(y > 0 && y < h)) continue;
            canvas.text_out(trunc_px(ox + 3), trunc_px(y - 8),
                            base::format_number(sign * static_cast<double>(k) * g.y_per_grid));
        }
    }
    canvas.set_pen({axis, 1});
}

QImage graph_frame_picture(const FunctionGraph& graph, int line_width) {
    paint::Canvas canvas(std::max(1, graph.picture_width), std::max(1, graph.picture_height));
    paint_graph_frame(canvas, graph, line_width);
    return canvas.image();
}

} // namespace mechanics
