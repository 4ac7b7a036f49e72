/*
 * Keeps a bitmap for each curve object and draws its coordinate system and curves into it. create
 * and repaint lay down a fresh background, grid, axes and labels; plot_segment then adds to that
 * bitmap piece by piece, and draw_curve_object copies the result onto the circuit's canvas. The
 * curves exist here only as pixels, so after a repaint they have to be plotted again. Each change
 * marks the transparent copy stale and raises the generation, and new code that draws into a plot
 * must do both.
 */
#include "circuit/render/curve_plots.h"

#include "common/base/number_text.h"
#include "common/paint/fonts.h"

#include <cmath>

namespace circuit {
namespace {

const base::Colour button_face = base::Colour::from_rgb(240, 240, 240);
constexpr double finest_step = 0.25; // pixels; a finer grid would only fill the plot

/// A tint of the axis colour `a` on the background `b`, byte by byte: `back_parts` of b and
/// `axis_parts` of a, in units of 1/`denominator`, each byte divided first.
base::Colour blend(base::Colour b, base::Colour a, int denominator, int back_parts, int axis_parts) {
    // The division cuts each byte first: white 255 on the background and black 0 on the axis,
    // mixed 7 to 1 in eighths, give 31 × 7 = 217. The parts add up to the denominator in the calls
    // below, so a result cannot exceed 255.
    const auto mix = [&](int back, int axis) {
        return back / denominator * back_parts + axis / denominator * axis_parts;
    };
    return base::Colour::from_rgb(mix(b.red(), a.red()), mix(b.green(), a.green()), mix(b.blue(), a.blue()));
}

enum class GridStyle { grid, ruler, none };

// Any other text counts as none, and draw_coordinate_system then leaves that grid out.
GridStyle style_of(const std::string& text) {
    if (text == "网格") return GridStyle::grid;
    if (text == "标尺") return GridStyle::ruler;
    return GridStyle::none;
}

/// Calls `at(position)` for origin ± k × step, k = 1, 2 …, while the position lies within
/// 0 … limit in the run's direction, starting from the first k that lies inside.
template <typename At>
void run(double origin, double step, double limit, int direction, At at) {
    // The negated test also refuses NaN. A step of 0 would never leave the range, and the loop
    // below would not end.
    if (!(step >= finest_step) || !std::isfinite(origin)) return;
    // Skip the positions on the far side of the bitmap.
    const double outside = direction < 0 ? origin - limit : -origin;
    // With the origin at -1000, a step of 30 and direction +1, 1000 px lie outside; the run starts
    // at k = 34, position 20, instead of stepping through 33 unseen places. k is at least 1, so
    // the origin itself is never visited.
    double k = outside > 0 ? std::max(1.0, std::ceil(outside / step)) : 1.0;
    for (;; k += 1) {
        // Computed afresh from k each time, so rounding errors do not add up along the run.
        const double position = origin + direction * step * k;
        if (direction < 0 ? position < 0 : position > limit) break;
        at(position);
    }
}

// The origin and the size of the bitmap in its pixels; the origin may lie outside the bitmap.
struct Grid {
    double ox, oy, width, height;
};

// A grid draws lines across the whole bitmap; otherwise short ticks of `tick` pixels go left from
// the vertical axis and up from the horizontal one. The caller must have ruled out the style none,
// which would be drawn as ticks.
void draw_grid(paint::Canvas& canvas, const Grid& g, double sx, double sy, GridStyle style, int tick) {
    const auto horizontal = [&](double y) {
        if (style == GridStyle::grid) {
            if (y >= 0 && y <= g.height) canvas.line(0, px(y), px(g.width), px(y));
        } else if (y >= 15 && y <= g.height) {
            canvas.line(px(g.ox), px(y), px(g.ox - tick), px(y));
        }
    };
    const auto vertical = [&](double x) {
        if (style == GridStyle::grid) {
            if (x >= 0 && x <= g.width) canvas.line(px(x), 0, px(x), px(g.height));
        } else if (x >= 0 && x <= g.width - 15) {
            canvas.line(px(x), px(g.oy), px(x), px(g.oy - tick));
        }
    };
    run(g.oy, sy, g.height, -1, horizontal);
    run(g.oy, sy, g.height, +1, horizontal);
    run(g.ox, sx, g.width, -1, vertical);
    run(g.ox, sx, g.width, +1, vertical);
}

void fill_arrow(paint::Canvas& canvas, std::initializer_list<QPoint> points) {
    // Without an outline the arrow keeps exactly the brush's shape. The pen must be solid again
    // afterwards, since the second axis line is drawn after the first arrow.
    canvas.set_pen_style(paint::PenStyle::clear);
    canvas.polygon(std::span<const QPoint>(points.begin(), points.size()));
    canvas.set_pen_style(paint::PenStyle::solid);
}

/// The scale labels. An x label stands right of its grid line and a y label above its own, so that
/// no line runs through a minus sign and turns "−1" into "1" or "+1"; a label the bitmap would cut
/// ("0.35" to "0.3") is left out.
void draw_labels(paint::Canvas& canvas, const CurveObject& curve, const Grid& g) {
    const double sx = curve.x_step_px, sy = curve.y_step_px;
    canvas.set_font_colour(curve.label_colour);
    canvas.set_brush_style(paint::BrushStyle::clear);
    canvas.text_out(px(g.ox + 2), px(g.oy), "0");
    const auto label = [&](double value, double x, double y, bool above) {
        const std::string text = base::format_number(value);
        const QSize size = canvas.text_extent(text);
        // A label that stands above its line is raised by its own text height, so its bottom edge
        // meets the line.
        const int left = px(x), top = above ? px(y) - size.height() : px(y);
        if (left < 0 || top < 0 || left + size.width() > canvas.width() || top + size.height() > canvas.height())
            return;
        canvas.text_out(left, top, text);
    };
    // Recovers the k of the run from the position: origin 120, position 180 and step 30 give 2,
    // and a scale of 0.5 makes the label's value 1. The step is never 0 here, because run has
    // already turned such steps away.
    const auto index = [](double origin, double position, double step) {
        return std::round(std::abs(position - origin) / step);
    };
    run(g.ox, sx, g.width, +1, [&](double x) {
        if (x > 0 && x < g.width) label(index(g.ox, x, sx) * curve.x_scale, x + 2, g.oy, false);
    });
    run(g.ox, sx, g.width, -1, [&](double x) { label(-index(g.ox, x, sx) * curve.x_scale, x + 2, g.oy, false); });
    // Rows count downwards, so the run towards smaller y carries the positive values and the next
    // one the negative.
    run(g.oy, sy, g.height, -1, [&](double y) {
        if (y > 0 && y < g.height) label(index(g.oy, y, sy) * curve.y_scale, g.ox + 3, y, true);
    });
    run(g.oy, sy, g.height, +1, [&](double y) {
        if (y > 0 && y < g.height) label(-index(g.oy, y, sy) * curve.y_scale, g.ox + 3, y, true);
    });
}

void draw_buttons(paint::Canvas& canvas, int width) {
    canvas.set_pen({base::colours::red, 1, paint::PenStyle::solid});
    base::FontRecord font;
    font.name = "宋体";
    font.size = 9;
    font.colour = base::colours::black;
    canvas.set_font(font);
    canvas.set_brush({button_face, paint::BrushStyle::solid});
    static constexpr struct {
        int right, left;
        const char* caption;
    } buttons[] = {{36, 8, "清除"}, {68, 40, "停止"}, {100, 72, "记录"}};
    // The offsets count from the right edge: in a bitmap 240 px wide the last entry spans 140 to
    // 168. Code that tests clicks on the buttons must use the same numbers.
    for (const auto& b : buttons) {
        canvas.rectangle(width - b.right, 0, width - b.left, 17);
        canvas.text_out(width - b.right + 2, 2, b.caption);
    }
}

} // namespace

// Paints from the bottom layer up: background, minor grid, major grid, axes, labels, buttons. The
// fill at the start wipes whatever the canvas held, plotted curves included.
void draw_coordinate_system(paint::Canvas& canvas, const CurveObject& curve, bool buttons) {
    const int w = canvas.width(), h = canvas.height();
    // Whole-number halves, so a width of 241 gives 120. plot_pixel halves the same way, and the
    // two must agree or the curves would shift against the axes.
    const int half_w = w / 2, half_h = h / 2; // the origin offsets are from the middle pixel
    const Grid g{half_w + double(curve.origin_dx), half_h + double(curve.origin_dy), double(w), double(h)};
    const double sx = curve.x_step_px, sy = curve.y_step_px;
    canvas.fill(curve.back_colour);

    canvas.set_pen({base::colours::black, std::max(1, curve.axis_width / 2), paint::PenStyle::solid});
    const GridStyle minor = style_of(curve.minor_style), major = style_of(curve.major_style);
    if (curve.draw_minor && minor != GridStyle::none) {
        canvas.set_pen_colour(minor == GridStyle::grid ? blend(curve.back_colour, curve.axis_colour, 8, 7, 1)
                                                       : blend(curve.back_colour, curve.axis_colour, 4, 3, 1));
        // Ten minor steps make a major one. A major step of 2 px would need minor steps of 0.2 px,
        // below finest_step, so run draws no minor grid then.
        draw_grid(canvas, g, 0.1 * sx, 0.1 * sy, minor, 4);
    }
    if (curve.draw_major && major != GridStyle::none) {
        canvas.set_pen_width(curve.axis_width);
        canvas.set_pen_colour(major == GridStyle::grid ? blend(curve.back_colour, curve.axis_colour, 4, 3, 1)
                                                       : blend(curve.back_colour, curve.axis_colour, 4, 2, 2));
        // Drawn after the minor grid because every tenth minor line falls on a major one and has
        // to be covered.
        draw_grid(canvas, g, sx, sy, major, 5);
    }
    if (curve.draw_axes) {
        canvas.set_pen({curve.axis_colour, curve.axis_width, paint::PenStyle::solid});
        canvas.set_brush({curve.axis_colour, paint::BrushStyle::solid});
        const int ox = px(g.ox), oy = px(g.oy);
        // An axis whose origin lies outside the bitmap is left out together with its arrow.
        if (g.oy >= 0 && g.oy <= h) {
            canvas.line(0, oy, w, oy);
            fill_arrow(canvas, {{w - 15, oy - 5}, {w, oy - 1}, {w, oy}, {w - 15, oy + 4}, {w - 13, oy}});
        }
        if (g.ox >= 0 && g.ox <= w) {
            canvas.line(ox, 0, ox, h);
            fill_arrow(canvas, {{ox - 5, 15}, {ox - 1, 0}, {ox, 0}, {ox + 4, 15}, {ox, 12}});
        }
    }
    if (curve.draw_labels) {
        base::FontRecord font;
        font.name = "宋体";
        font.size = 9;
        canvas.set_font(font);
        draw_labels(canvas, curve, g);
    }
    canvas.set_pen_width(1);
    if (buttons) draw_buttons(canvas, w);
}

// One scale unit is 30 px. In a 240 × 240 bitmap without origin offset, x = 2 at scale 1 comes to
// 120 + 60 + 0.5 before px; y is subtracted because rows grow downwards. Both scales are divisors
// and must not be 0.
QPoint plot_pixel(const CurveObject& curve, QSize bitmap, double x, double y) {
    const int half_w = bitmap.width() / 2, half_h = bitmap.height() / 2;
    return {px(half_w + double(curve.origin_dx) + x / curve.x_scale * 30 + 0.5),
            px(half_h + double(curve.origin_dy) - y / curve.y_scale * 30 + 0.5)};
}

void CurvePlots::create(int slot, const CurveObject& curve) {
    if (slot < 0 || slot >= slot_count) return;
    // A size of 0 or less becomes 1 and a huge one 4096, so the canvas has at least one pixel and
    // bounded memory.
    const int width = std::clamp(curve.bitmap_width, 1, 4096), height = std::clamp(curve.bitmap_height, 1, 4096);
    // Replaces any plot already in the slot. The generation starts at 0 and the repaint below
    // makes it 1, so 0 remains the answer for an empty slot.
    plots_[static_cast<std::size_t>(slot)] = std::make_unique<Plot>(
        Plot{paint::Canvas(width, height, ratio_, paint::Rendering::exact, curve.back_colour), {}, true, 0});
    repaint(slot, curve);
}

void CurvePlots::remove(int slot) {
    if (slot >= 0 && slot < slot_count) plots_[static_cast<std::size_t>(slot)].reset();
}

// Drops the slot's plot and moves the later ones down by one: closing 2 puts plot 3 in slot 2, its
// generation with it. For the last slot the loop does nothing and the reset alone empties it.
void CurvePlots::close_gap(int slot) {
    if (slot < 0 || slot >= slot_count) return;
    for (std::size_t s = static_cast<std::size_t>(slot); s + 1 < plots_.size(); ++s)
        plots_[s] = std::move(plots_[s + 1]);
    plots_.back().reset();
}

bool CurvePlots::has(int slot) const { return canvas(slot) != nullptr; }

// The single test for a slot out of range or empty; has, and through it the drawing methods, rely
// on it before they index plots_.
const paint::Canvas* CurvePlots::canvas(int slot) const {
    if (slot < 0 || slot >= slot_count || !plots_[static_cast<std::size_t>(slot)]) return nullptr;
    return &plots_[static_cast<std::size_t>(slot)]->canvas;
}

void CurvePlots::repaint(int slot, const CurveObject& curve) {
    if (!has(slot)) return;
    Plot& plot = *plots_[static_cast<std::size_t>(slot)];
    draw_coordinate_system(plot.canvas, curve);
    plot.keyed_stale = true;
    ++plot.generation;
}

// Draws over what is already there, so a curve grows by repeated calls. An empty slot or an
// unknown curve index is ignored.
void CurvePlots::plot_segment(int slot, const CurveObject& curve, int curve_index, double x0, double y0, double x1,
                              double y1) {
    if (!has(slot) || curve_index < 0 || curve_index >= static_cast<int>(curve.curves.size())) return;
    Plot& plot = *plots_[static_cast<std::size_t>(slot)];
    const QSize size(plot.canvas.width(), plot.canvas.height());
    const QPoint from = plot_pixel(curve, size, x0, y0), to = plot_pixel(curve, size, x1, y1);
    plot.canvas.set_pen({curve.curves[static_cast<std::size_t>(curve_index)].colour, 2, paint::PenStyle::solid});
    plot.canvas.line(from.x(), from.y(), to.x(), to.y());
    plot.canvas.set_pen_width(1);
    plot.keyed_stale = true;
    ++plot.generation;
}

std::uint64_t CurvePlots::generation(int slot) const {
    return has(slot) ? plots_[static_cast<std::size_t>(slot)]->generation : 0;
}

// An opaque plot is shown straight from its canvas; a transparent one needs a copy keyed on the
// background colour. The pointer refers to the plot's own image, so it must not be kept past a
// change to the slot.
const QImage* CurvePlots::image(int slot, const CurveObject& curve) {
    if (!has(slot)) return nullptr;
    Plot& plot = *plots_[static_cast<std::size_t>(slot)];
    if (curve.transparent != 1) return &plot.canvas.image();
    // The copy is made on demand, so many segments between two frames cost one keying. The colour
    // is compared as well, since it can change in the record without the plot being repainted.
    if (plot.keyed_stale || plot.keyed.key() != curve.back_colour) {
        plot.keyed = paint::KeyedBitmap(plot.canvas.image(), curve.back_colour);
        plot.keyed_stale = false;
    }
    return &plot.keyed.image();
}

// The slot indexes both the experiment's curves and the plots, so the two must stay in step.
// Without a plot the selection frame is still drawn; it is 240 px square whatever the bitmap's
// size.
void draw_curve_object(DrawContext& context, CurvePlots& plots, int slot) {
    const CurveObject& curve = context.experiment.curves[static_cast<std::size_t>(slot)];
    const Point c = curve.centre;
    if (const QImage* image = plots.image(slot, curve)) context.canvas.draw_image(c.x - 120, c.y - 120, *image);
    if (context.options.is_selected(Kind::curve_object, slot))
        draw_selection_frame(context.canvas, c.x - 120, c.y - 120, c.x + 120, c.y + 120);
}

} // namespace circuit
