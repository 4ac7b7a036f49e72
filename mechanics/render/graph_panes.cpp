#include "mechanics/render/graph_panes.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "common/paint/fonts.h"
#include "mechanics/render/primitives.h"

#include <algorithm>
#include <cmath>

namespace mechanics {

namespace {

using base::truncate_to_pixel;
constexpr int grid_step = 30;         // px per grid step
constexpr int plotted_graphs = 8;     // the editor makes at most eight
constexpr double largest_pane = 8192; // px either way

/// The grid steps k ≥ 1 for which `base` + sign·30k lies within `low` .. `high`, at most a pane's worth.
/// A base so far off that 30 px no longer moves it has none: no loop ever runs on such a double.
struct GridSteps {
    long first = 1, last = 0;
};

GridSteps grid_steps(double base, int sign, double low, double high) {
    const double from = sign > 0 ? (low - base) / grid_step : (base - high) / grid_step;
    const double to = sign > 0 ? (high - base) / grid_step : (base - low) / grid_step;
    constexpr double reach = 1e12; // far beyond any pane, well inside the exact integers of a double
    if (!std::isfinite(from) || !std::isfinite(to) || to < 1 || from > reach) return {};
    return {std::max(1L, static_cast<long>(std::ceil(from))), static_cast<long>(std::floor(std::min(to, reach)))};
}

base::Colour grid_colour(base::Colour back, base::Colour axis) {
    return base::Colour::from_rgb(3 * (back.red() / 4) + axis.red() / 4, 3 * (back.green() / 4) + axis.green() / 4,
                                  3 * (back.blue() / 4) + axis.blue() / 4);
}

QSize pane_size(const FunctionGraph& graph) {
    return {std::clamp(graph.picture_width, 1, int(largest_pane)),
            std::clamp(graph.picture_height, 1, int(largest_pane))};
}

} // namespace

int graph_column(const FunctionGraph& graph, double v) {
    return truncate_to_pixel(v / graph.x_per_grid * grid_step + graph.axis_origin_x + 0.5);
}

int graph_row(const FunctionGraph& graph, int pane_height, double v) {
    return truncate_to_pixel(pane_height - graph.axis_origin_y - v / graph.y_per_grid * grid_step + 0.5);
}

void draw_graph_frame(paint::Canvas& pane, const FunctionGraph& graph, int line_width) {
    const double W = pane.width(), H = pane.height();
    const double ox = graph.axis_origin_x, oy = graph.axis_origin_y;
    pane.fill(graph.back_colour);
    pane.set_pen({grid_colour(graph.back_colour, graph.axis_colour), line_width, paint::PenStyle::solid});
    const auto row = [&](double y) { pane.line(0, truncate_to_pixel(y), pane.width(), truncate_to_pixel(y)); };
    const auto column = [&](double x) { pane.line(truncate_to_pixel(x), 0, truncate_to_pixel(x), pane.height()); };
    // Every grid line from the origin outwards that crosses the pane, also for an origin outside it.
    for (const int sign : {-1, 1}) {
        const GridSteps rows = grid_steps(H - oy, sign, 0, H);
        for (long k = rows.first; k <= rows.last; ++k) row(H - oy + sign * grid_step * double(k));
        const GridSteps columns = grid_steps(ox, sign, 0, W);
        for (long k = columns.first; k <= columns.last; ++k) column(ox + sign * grid_step * double(k));
    }

    pane.set_pen({graph.axis_colour, 2, paint::PenStyle::solid});
    if (0 <= oy && oy <= H) row(H - oy);
    if (0 <= ox && ox <= W) column(ox);
    pane.set_pen_width(line_width);

    pane.set_font(paint::pixel_font("宋体", 11, 0, graph.axis_colour));
    pane.set_brush_style(paint::BrushStyle::clear);
    const int axis_row = truncate_to_pixel(H - oy);
    // A value label that would run over the pane's edge along its axis is left out: a number cut in
    // half reads as another number.
    // A label of the y axis stands just above its grid line, `y`: across the line, the line hides the
    // minus sign of a negative value.
    const auto label = [&](double x, double y, double value, bool along_x) {
        const std::string text = base::format_number(value);
        const QSize size = pane.text_extent(text);
        const int left = truncate_to_pixel(x), top = truncate_to_pixel(along_x ? y : y - size.height());
        if (along_x ? left < 0 || left + size.width() > W : top < 0 || top + size.height() > H) return;
        pane.text_out(left, top, text);
    };
    pane.text_out(truncate_to_pixel(ox + 2), axis_row, "0");
    for (const int sign : {1, -1}) {
        // Labels left of the pane's edge by up to 2 px still show a little of themselves.
        const GridSteps along_x = grid_steps(ox, sign, 0, sign > 0 ? W : W + 2);
        for (long k = along_x.first; k <= along_x.last; ++k) {
            const double x = ox + sign * grid_step * double(k);
            if (sign < 0 || (0 < x && x < W)) label(x - 2, axis_row, sign * double(k) * graph.x_per_grid, true);
        }
        const GridSteps along_y = grid_steps(H - oy, -sign, 0, H);
        for (long k = along_y.first; k <= along_y.last; ++k) {
            const double y = H - oy - sign * grid_step * double(k);
            if (0 < y && y < H) label(ox + 3, y, sign * double(k) * graph.y_per_grid, false);
        }
    }
    pane.set_pen_width(1);
}

paint::Canvas& GraphPanes::pane(int slot, const FunctionGraph& graph, int line_width, double ratio) {
    Pane& p = panes_[static_cast<std::size_t>(slot)];
    const QSize size = pane_size(graph);
    // A pane keyed by its background colour is drawn in whole pixels: an antialiased fringe would
    // mix the key into the edges of the grid, the axes and the labels.
    const paint::Rendering rendering = graph.back_transparent == 1 ? paint::Rendering::exact : paint::Rendering::smooth;
    if (!p.canvas || p.canvas->width() != size.width() || p.canvas->height() != size.height() ||
        p.canvas->pixel_ratio() != ratio || p.canvas->rendering() != rendering) {
        p.canvas.emplace(size.width(), size.height(), ratio, rendering, graph.back_colour);
        draw_graph_frame(*p.canvas, graph, line_width);
        ++p.generation;
    }
    return *p.canvas;
}

void GraphPanes::reset(const Experiment& e, double ratio) {
    const int graphs = rows_in_use(e.function_graphs, plotted_graphs);
    for (int g = 0; g < graphs; ++g) redraw_frame(g, e, ratio);
}

void GraphPanes::redraw_frame(int slot, const Experiment& e, double ratio) {
    if (slot < 0 || slot >= static_cast<int>(e.function_graphs.size()) || slot >= function_graph_capacity) return;
    const FunctionGraph& graph = e.function_graphs[static_cast<std::size_t>(slot)];
    draw_graph_frame(pane(slot, graph, e.settings.line_width, ratio), graph, e.settings.line_width);
    ++panes_[static_cast<std::size_t>(slot)].generation;
}

void GraphPanes::plot(const std::vector<GraphSegment>& segments, const Experiment& e, double ratio) {
    for (const GraphSegment& s : segments) {
        if (s.graph < 0 || s.graph >= static_cast<int>(e.function_graphs.size())) continue;
        const FunctionGraph& graph = e.function_graphs[static_cast<std::size_t>(s.graph)];
        paint::Canvas& pane = this->pane(s.graph, graph, e.settings.line_width, ratio);
        const int h = pane.height();
        const int x0 = graph_column(graph, s.x0), y0 = graph_row(graph, h, s.y0);
        const int x1 = graph_column(graph, s.x1), y1 = graph_row(graph, h, s.y1);
        // A segment of no length shows nothing, as the first point of a curve.
        if (x0 == x1 && y0 == y1) continue;
        pane.set_pen({s.colour, 2, paint::PenStyle::solid});
        pane.line(x0, y0, x1, y1);
        pane.set_pen_width(1);
        ++panes_[static_cast<std::size_t>(s.graph)].generation;
    }
}

void GraphPanes::draw(const DrawContext& c) {
    const auto& graphs = c.experiment.function_graphs;
    const int count = rows_in_use(graphs, plotted_graphs);
    for (int g = 0; g < count; ++g) {
        const FunctionGraph& graph = graphs[static_cast<std::size_t>(g)];
        paint::Canvas& canvas = pane(g, graph, c.settings().line_width, c.canvas.pixel_ratio());
        Pane& p = panes_[static_cast<std::size_t>(g)];
        const int w = canvas.width(), h = canvas.height();
        const int left = graph.centre_x - w / 2, top = graph.centre_y - h / 2;
        if (graph.back_transparent == 1) {
            if (p.keyed_generation != p.generation || p.keyed.key() != graph.back_colour) {
                p.keyed = paint::KeyedBitmap(canvas.image(), graph.back_colour);
                p.keyed_generation = p.generation;
            }
            c.canvas.draw_image(left, top, p.keyed);
        } else {
            c.canvas.draw_image(left, top, canvas.image());
        }
        if (c.selected(KindCode::function_graph, g)) {
            c.canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            c.canvas.set_brush_style(paint::BrushStyle::clear);
            c.canvas.rectangle(left, top, graph.centre_x + w / 2, graph.centre_y + h / 2);
            for (const int x : {left, graph.centre_x + w / 2})
                for (const int y : {top, graph.centre_y + h / 2}) draw_handle(c.canvas, x, y);
        }
    }
}

void GraphPanes::clear() { panes_ = {}; }

} // namespace mechanics
