// Axes and grids, the gravity mark, and the field kinds: damping media, gravitation centres, point
// charges, uniform electric and magnetic fields. Field kinds are placed with truncated coordinates.

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "common/paint/fonts.h"
#include "mechanics/render/hatching.h"
#include "mechanics/render/kind_drawing.h"
#include "mechanics/render/pen_keeper.h"
#include "mechanics/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

using base::round_to_pixel;
using base::truncate_to_pixel;
constexpr double pi = 3.141592653589793;
// Lattices, particles and grid lines are laid out only this far beyond the canvas.
constexpr double reach = 32;

// Multiplies before dividing, so the integer division loses less than one step per channel: 200
// with numerator 2 gives 400 / 3 = 133. A numerator above 3 could push a channel past 255.
base::Colour scaled(base::Colour c, int numerator) {
    return base::Colour::from_rgb(c.red() * numerator / 3, c.green() * numerator / 3, c.blue() * numerator / 3);
}

/// A display entry that exists and is visible, for the kinds that skip hidden rows.
const DisplayEntry* shown_entry(const DrawContext& c, const std::string& name) {
    // Missing and hidden entries both come back as null, so a caller that skips on null also
    // leaves out the selection marks of a hidden object.
    const DisplayEntry* entry = c.entries.find(name);
    return entry != nullptr && entry->visible != 0 ? entry : nullptr;
}

void set_fill(paint::Canvas& canvas, int fill_style, base::Colour colour) {
    // Only style 1 fills; every other value gives a clear brush, and what lies below the shape
    // stays visible.
    canvas.set_brush({colour, fill_style == 1 ? paint::BrushStyle::solid : paint::BrushStyle::clear});
}

/// The first k ≥ `from` at which origin + step·k is at least `low`, so that far-off origins cost nothing.
std::int64_t first_step(std::int64_t origin, std::int64_t step, std::int64_t from, std::int64_t low) {
    // `from` already lies far enough in, so the limit the caller set on the near side holds.
    if (origin + step * from >= low) return from;
    const std::int64_t distance = low - origin; // origin + step·k ≥ low for k ≥ ⌈distance / step⌉
    const std::int64_t k = distance / step;
    // Integer division drops the remainder, so a positive distance that is no multiple of the step
    // needs one more: origin -1050, step 100, low 0 gives 10, then 11, at pixel 50. A negative
    // distance is already rounded up by the truncation: origin 550 gives -5, also at pixel 50. The
    // step must be positive.
    return k * step < distance ? k + 1 : k;
}

// Draws the vertical lines, then the horizontal ones, with the width and style of the pen the
// caller has set; only the colour changes here. `first_k` limits how far the grid reaches to the
// left of the origin and above it, while to the right and below it runs to the canvas's edge.
void grid_lines(const DrawContext& c, int spacing, int first_k, base::Colour colour) {
    paint::Canvas& canvas = c.canvas;
    canvas.set_pen_colour(colour);
    const CanvasMapping& m = c.mapping();
    const std::int64_t w = canvas.width(), h = canvas.height();
    // `k` is 64 bits wide, so the products do not wrap, and the casts to int see only positions
    // between 0 and the canvas's width.
    for (std::int64_t k = first_step(m.origin_x, spacing, first_k, 0); m.origin_x + spacing * k <= w; ++k)
        canvas.line(static_cast<int>(m.origin_x + spacing * k), 0, static_cast<int>(m.origin_x + spacing * k),
                    canvas.height());
    for (std::int64_t k = first_step(m.origin_y, spacing, first_k, 0); m.origin_y + spacing * k <= h; ++k)
        canvas.line(0, static_cast<int>(m.origin_y + spacing * k), canvas.width(),
                    static_cast<int>(m.origin_y + spacing * k));
}

// The sign of the precision is dropped and 0 counts as 1, so the formatter is given at least one
// digit: -4 gives 4.
int digits(const Settings& s) { return std::max(1, std::abs(s.output_precision)); }

/// `value` ± `offset` at the end of the int range when it is beyond it, as for far-away objects.
int offset_pixel(int value, int offset) { return base::truncate_to_pixel(static_cast<double>(value) + offset); }

void circle_around(paint::Canvas& canvas, PixelPoint at, int r) {
    // `r` is a radius in pixels, and each side of the box is held within the int range on its own.
    canvas.ellipse(offset_pixel(at.x, -r), offset_pixel(at.y, -r), offset_pixel(at.x, r), offset_pixel(at.y, r));
}

// Style and colour 0 belong to the outline, 1 to the fill. Index 2 is left to the caller, which
// uses it for the letter or the sign inside the circle.
void draw_circle_object(const DrawContext& c, const DisplayEntry& entry, PixelPoint at, int r) {
    apply_line_style(c.canvas, entry.styles[0], entry.colours[0]);
    set_fill(c.canvas, entry.styles[1], entry.colours[1]);
    circle_around(c.canvas, at, r);
}

void draw_circle_selection(const DrawContext& c, PixelPoint at, int r) {
    c.canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
    // The brush has to be clear here, because the object's own fill may still be set and would
    // cover the letter or sign already drawn.
    c.canvas.set_brush_style(paint::BrushStyle::clear);
    circle_around(c.canvas, at, r);
}

} // namespace

int ParticleRandom::below(int n) {
    // The state moves on even when `n` is 0, so an empty range uses up one number like any other
    // and the sequence stays in step.
    state_ = state_ * 214013u + 2531011u;
    // Bits 16 to 30 of the state make a value from 0 to 32767. From a state of 0 the next is
    // 2531011, which gives 38, and `below(10)` returns 8.
    const int value = static_cast<int>(state_ >> 16 & 0x7FFF);
    return n == 0 ? 0 : value % n;
}

void draw_axes_and_grids(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    const Settings& s = c.settings();
    const KeptSettings& kept = c.experiment.kept_settings;
    const base::Colour colour = s.axes_colour;
    canvas.set_brush_style(paint::BrushStyle::clear);
    // Set before the grids because `grid_lines` changes only the pen's colour and relies on this
    // width and solid style.
    canvas.set_pen({colour, s.line_width, paint::PenStyle::solid});
    // Fine lines stand 10 px apart at a third of the axes' colour, coarse ones 100 px apart at two
    // thirds. Both start at most 2000 px before the origin (10 · 200 and 100 · 20). The fine grid
    // goes first, so that the coarse lines cover every tenth fine one.
    if (kept.show_fine_grid != 0) grid_lines(c, 10, -200, scaled(colour, 1));
    if (kept.show_grid != 0) grid_lines(c, 100, -20, scaled(colour, 2));
    // The grids have their own switches and are drawn even when the axes are off; the axes and all
    // their labels end here.
    if (s.show_axes == 0) return;

    const CanvasMapping& m = c.mapping();
    canvas.set_pen({colour, 2, paint::PenStyle::solid});
    canvas.line(m.origin_x, 0, m.origin_x, canvas.height());
    canvas.line(0, m.origin_y, canvas.width(), m.origin_y);
    // The axes are 2 px wide whatever the settings say; the pen returns to the set width after
    // them.
    canvas.set_pen_width(s.line_width);
    canvas.set_font({134, colour, -13, 0, 0, base::font_bold, "宋体"});
    const std::int64_t w = canvas.width(), h = canvas.height();
    // Starts at -200 instead of 0 because a label whose left end is off the canvas can still reach
    // into it: the one for pixel -50 is written from -60 onwards.
    for (std::int64_t k = first_step(m.origin_x, 100, -20, -200); m.origin_x + 100 * k <= w; ++k) {
        canvas.text_out(static_cast<int>(m.origin_x + 100 * k - 10), m.origin_y + 3,
                        base::format_g(double(k) * m.metres_per_pixel * 100, digits(s)));
    }
    // A label of the vertical axis stands just above its grid line: across the line, the line hides the
    // minus sign of a negative value.
    for (std::int64_t k = first_step(m.origin_y, 100, -20, -200); m.origin_y + 100 * k <= h; ++k) {
        // The horizontal axis has already written the 0 at the origin.
        if (k == 0) continue;
        // Pixels count downwards and world values upwards, hence the minus: at 0.01 m per pixel, k
        // = 2 lies 200 px below the origin and reads -2.
        const std::string text = base::format_g(double(-k) * m.metres_per_pixel * 100, digits(s));
        // The extent depends on the font, so the font must be set before this loop.
        canvas.text_out(m.origin_x + 3, static_cast<int>(m.origin_y + 100 * k - canvas.text_extent(text).height()),
                        text);
    }
}

void draw_origin_cross(paint::Canvas& overlay, int origin_x, int origin_y, int line_width) {
    // The origin comes from the arguments, not from an experiment's mapping, and both lines span
    // the whole overlay.
    overlay.set_pen({base::Colour::from_rgb(0xB4, 0xB4, 0xB4), line_width, paint::PenStyle::solid});
    overlay.line(0, origin_y, overlay.width(), origin_y);
    overlay.line(origin_x, 0, origin_x, overlay.height());
}

void draw_gravity_mark(const DrawContext& c) {
    // Any switch value other than exactly 1 leaves the mark out.
    if (c.settings().kernel_switches[switch_gravity] != 1) return;
    paint::Canvas& canvas = c.canvas;
    canvas.set_pen({base::Colour::from_rgb(0xC8, 0xC8, 0xC8), c.settings().line_width, paint::PenStyle::solid});
    // A downward arrow at a fixed place on the canvas: the shaft ends at y = 80, and two short
    // strokes run up from there to form the head. It follows neither the origin nor the scale.
    canvas.line(30, 40, 30, 80);
    canvas.line(30, 80, 26, 70);
    canvas.line(30, 80, 34, 70);
    canvas.set_brush_style(paint::BrushStyle::clear);
    canvas.set_font({0, base::Colour::from_rgb(0xFA, 0xFA, 0x64), 18, 0, 0, 0, "Arial"});
    canvas.text_out(10, 50, "G");
}

// Draws each medium as its rectangle, then its particles, then the selection frame on top.
// `random` is shared by all media, so a change in how many particles one medium draws also moves
// the particles of those after it.
void draw_damping_media(const DrawContext& c, ParticleRandom& random) {
    PenKeeper keep(c.canvas);
    paint::Canvas& canvas = c.canvas;
    const CanvasMapping& m = c.mapping();
    const double s = m.metres_per_pixel;
    const auto& media = c.experiment.fields.damping_media;
    const int count = rows_in_use(media, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const DampingMedium& medium = media[static_cast<std::size_t>(i)];
        const DisplayEntry* entry = shown_entry(c, medium.name);
        if (entry == nullptr) continue;
        apply_line_style(canvas, entry->styles[0], entry->colours[0]);
        set_fill(canvas, entry->styles[1], entry->colours[1]);
        const PixelPoint lt = m.to_pixel_truncated({medium.left, medium.top});
        const PixelPoint rb = m.to_pixel_truncated({medium.right, medium.bottom});
        canvas.rectangle(lt.x, lt.y, rb.x, rb.y);
        if (entry->styles[2] == 1) {
            canvas.set_pen({entry->colours[2], 1, paint::PenStyle::solid});
            canvas.set_brush({entry->colours[2], paint::BrushStyle::solid});
            // The edges in pixels from the origin, still with y upwards and not rounded; the next
            // lines turn them into canvas coordinates.
            const double a = medium.left / s, b = medium.right / s, top = medium.top / s, d = medium.bottom / s;
            // Particles fall anywhere in the medium; only the part the canvas shows is filled, as densely.
            double x0 = m.origin_x + a, y0 = m.origin_y - top;
            // The 1 px taken off the height is added back where the particles are counted.
            double width = std::fabs(a - b), height = std::fabs(d - top) - 1;
            const double vx0 = std::max(x0, -reach), vy0 = std::max(y0, -reach);
            // Clips the far edge, then measures from the clipped near edge. With x0 = -500, a
            // width of 2000 and a canvas of 800 px, the near edge becomes -32 and the width
            // min(1500, 832) + 32 = 864.
            width = std::min(x0 + width, canvas.width() + reach) - vx0;
            height = std::min(y0 + height, canvas.height() + reach) - vy0;
            // Moved only now, since the two sums above still need the unclipped corner.
            x0 = vx0;
            y0 = vy0;
            // Written as a negated test so that a NaN extent ends here as well and never reaches
            // the conversions below.
            if (!(width > 0 && height > 0)) continue;
            // More than one particle a pixel shows nothing more; the cap keeps huge densities finite.
            const double n = std::min(std::trunc(width * (height + 1) * entry->size * 0.0001), width * (height + 1));
            // A part narrower than a pixel gives a range of 0, for which `below` returns 0.
            const int rx_range = truncate_to_pixel(width), ry_range = truncate_to_pixel(height);
            // The entry's size counts particles per 10,000 square pixels: a visible part of 200 by
            // 100 px at size 50 gets 20000 · 50 · 0.0001 = 100. A negative size gives none.
            const auto particles = static_cast<std::int64_t>(std::max(0.0, n));
            for (std::int64_t k = 0; k < particles; ++k) {
                // Each particle takes four numbers in a fixed order: x, y, then the two size bits.
                // Changing the order or leaving one out changes the whole pattern that follows.
                const int rx = random.below(rx_range), ry = random.below(ry_range);
                // The two bits make a particle 1 or 2 px wide and, independently, 1 or 2 px high,
                // before truncation.
                const int jx = random.below(2), jy = random.below(2);
                canvas.rectangle(truncate_to_pixel(x0 + rx), truncate_to_pixel(y0 + ry),
                                 truncate_to_pixel(jx + x0 + rx + 1), truncate_to_pixel(jy + y0 + ry + 1));
            }
        }
        if (c.selected(KindCode::damping_medium, i)) {
            canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            canvas.set_brush_style(paint::BrushStyle::clear);
            canvas.rectangle(lt.x, lt.y, rb.x, rb.y);
            // The handles get the unrounded canvas positions, unlike the frame, which uses the
            // truncated corners.
            draw_corner_handles(canvas, m.canvas_x(medium.left), m.canvas_y(medium.top), m.canvas_x(medium.right),
                                m.canvas_y(medium.bottom));
        }
    }
}

void draw_gravity_centres(const DrawContext& c) {
    PenKeeper keep(c.canvas);
    const auto& centres = c.experiment.fields.gravity_centres;
    const int count = rows_in_use(centres, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const GravityCentre& centre = centres[static_cast<std::size_t>(i)];
        const DisplayEntry* entry = shown_entry(c, centre.name);
        if (entry == nullptr) continue;
        const PixelPoint at = c.mapping().to_pixel_truncated({centre.x, centre.y});
        // The size of the entry is the circle's radius in pixels here, not a density as for the
        // damping media.
        const int r = entry->size;
        draw_circle_object(c, *entry, at, r);
        // Style 2 picks the letter: 1 for a capital M, 2 for a small m, and any other value for
        // none.
        const char* letter = entry->styles[2] == 1 ? "M" : entry->styles[2] == 2 ? "m" : nullptr;
        if (letter != nullptr) {
            c.canvas.set_brush_style(paint::BrushStyle::clear);
            c.canvas.set_font(
                {0, entry->colours[2], std::max(1, truncate_to_pixel(1.6 * r)), 0, 0, base::font_bold, "Arial"});
            // Measured after the font is set, as the width depends on it. The letter is centred by
            // half its width and by 0.8 r, half the font height of 1.6 r: for r = 10, a 16 px font
            // starts 8 px above the centre.
            const int w = c.canvas.text_extent(letter).width();
            c.canvas.text_out(truncate_to_pixel(at.x - w / 2.0), truncate_to_pixel(at.y - 0.8 * r), letter);
        }
        if (c.selected(KindCode::gravity_centre, i)) draw_circle_selection(c, at, r);
    }
}

void draw_point_charges(const DrawContext& c) {
    PenKeeper keep(c.canvas);
    const auto& charges = c.experiment.fields.point_charges;
    const int count = rows_in_use(charges, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const PointCharge& charge = charges[static_cast<std::size_t>(i)];
        const DisplayEntry* entry = shown_entry(c, charge.name);
        if (entry == nullptr) continue;
        const PixelPoint at = c.mapping().to_pixel_truncated({charge.x, charge.y});
        const int r = entry->size;
        draw_circle_object(c, *entry, at, r);
        // Pen and brush share one colour, so each bar of the sign comes out as a solid block.
        c.canvas.set_pen({entry->colours[2], 1, paint::PenStyle::solid});
        c.canvas.set_brush({entry->colours[2], paint::BrushStyle::solid});
        // The half sizes are fractions of the radius, so the sign grows with the circle: at r = 10
        // the flat bar runs 6 px to either side of the centre and 1 px up and down.
        const auto bar = [&](double half_w, double half_h) {
            c.canvas.rectangle(round_to_pixel(at.x - half_w * r), round_to_pixel(at.y - half_h * r),
                               round_to_pixel(at.x + half_w * r), round_to_pixel(at.y + half_h * r));
        };
        bar(0.6, 0.1);
        // The upright bar turns the minus into a plus for a positive charge.
        if (charge.q > 0) bar(0.1, 0.6);
        if (c.selected(KindCode::point_charge, i)) draw_circle_selection(c, at, r);
    }
}

void draw_e_fields(const DrawContext& c) {
    PenKeeper keep(c.canvas);
    paint::Canvas& canvas = c.canvas;
    const CanvasMapping& m = c.mapping();
    const auto& fields = c.experiment.fields.e_fields;
    const int count = rows_in_use(fields, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const EField& field = fields[static_cast<std::size_t>(i)];
        const DisplayEntry* entry = shown_entry(c, field.name);
        if (entry == nullptr) continue;
        const PixelPoint lt = m.to_pixel_truncated({field.left, field.top});
        const PixelPoint rb = m.to_pixel_truncated({field.right, field.bottom});
        const HatchStyle style{entry->colours[0], entry->colours[1], entry->colours[2], entry->styles[0],
                               entry->styles[1],  entry->styles[2],  entry->size};
        // Strengths within 1e-100 of zero count as no field: they get no hatching, only the frame,
        // and that only when a line style is set.
        if (field.strength > 1e-100) {
            hatch_field(canvas, lt.x, lt.y, rb.x, rb.y, field.direction, style);
        } else if (field.strength < -1e-100) {
            // A negative strength is drawn as a positive one turned by half a turn. Choosing the
            // sign of π by the direction keeps an angle from -π to π in that range: 0.5 becomes
            // about -2.64, and -0.5 becomes 2.64.
            const double reversed = field.direction >= 0 ? field.direction - pi : field.direction + pi;
            hatch_field(canvas, lt.x, lt.y, rb.x, rb.y, reversed, style);
        } else if (entry->styles[0] != 0) {
            canvas.set_brush_style(paint::BrushStyle::clear);
            apply_line_style(canvas, entry->styles[0], entry->colours[0]);
            canvas.rectangle(lt.x, lt.y, rb.x, rb.y);
        }
        if (c.selected(KindCode::e_field, i)) {
            canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            canvas.set_brush_style(paint::BrushStyle::clear);
            canvas.rectangle(lt.x, lt.y, rb.x, rb.y);
            draw_corner_handles(canvas, m.canvas_x(field.left), m.canvas_y(field.top), m.canvas_x(field.right),
                                m.canvas_y(field.bottom));
        }
    }
}

namespace {

/// The first lattice coordinate from `start` in steps of `step` that lies near `low` or after it. A start
/// too far off for the arithmetic to keep its phase starts at `low`.
double lattice_start(double start, double step, double low) {
    if (start >= low) return start;
    // Jumps ahead by whole steps, so the marks keep their places however much of the field is
    // clipped: start -1000, step 30 and low -32 give -1000 + 32 · 30 = -40, at most one step
    // before `low`.
    const double near = start + std::floor((low - start) / step) * step;
    // Rounding at a huge start can miss by more than a step, and an infinite start gives NaN; both
    // fail this test and fall back to `low`.
    return near >= low - step && near <= low + step ? near : low;
}

/// The number of lattice points from `from` in steps of `step` that lie below `to`.
std::int64_t lattice_count(double from, double to, double step) {
    // Rounding up counts the starting point and leaves out one exactly at `to`: from 0 in steps of
    // 30, `to` = 100 gives 4 points and `to` = 90 gives 3.
    const double count = std::ceil((to - from) / step);
    // NaN, a negative count and anything from 1e7 upwards give 0, so the cast stays defined and
    // the loops stay short.
    return count > 0 && count < 1e7 ? static_cast<std::int64_t>(count) : 0;
}

void draw_b_mark(paint::Canvas& canvas, const DisplayEntry& entry, double x, double y, bool into_canvas) {
    const double d = entry.size;
    if (into_canvas) {
        // A cross of two strokes with the caller's pen, reaching to the right and mostly upwards
        // from its lattice point: at size 10 they run from (x, y) to (x + 7, y - 7) and from (x, y
        // - 6) to (x + 7, y + 1).
        canvas.line(truncate_to_pixel(x), truncate_to_pixel(y), round_to_pixel(x + 0.7 * d),
                    round_to_pixel(y - 0.7 * d));
        canvas.line(truncate_to_pixel(x), round_to_pixel(y - 0.6 * d), round_to_pixel(x + 0.7 * d),
                    round_to_pixel(y + 0.1 * d));
        return;
    }
    if (entry.styles[1] == 1) {
        canvas.set_brush_style(paint::BrushStyle::clear);
        canvas.ellipse(truncate_to_pixel(x - 1), truncate_to_pixel(y + 1), truncate_to_pixel(x + 1),
                       truncate_to_pixel(y - 1));
    } else if (entry.styles[1] == 2) {
        // The caller's pen is 2 px wide for this style; the dot takes a 1 px outline and a fill of
        // the same colour instead.
        canvas.set_pen({entry.colours[1], 1, paint::PenStyle::solid});
        canvas.set_brush({entry.colours[1], paint::BrushStyle::solid});
        canvas.ellipse(truncate_to_pixel(x - 2), truncate_to_pixel(y + 2), truncate_to_pixel(x + 2),
                       truncate_to_pixel(y - 2));
    }
}

} // namespace

void draw_b_fields(const DrawContext& c) {
    PenKeeper keep(c.canvas);
    paint::Canvas& canvas = c.canvas;
    const CanvasMapping& m = c.mapping();
    const double s = m.metres_per_pixel;
    const auto& fields = c.experiment.fields.b_fields;
    const int count = rows_in_use(fields, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const BField& field = fields[static_cast<std::size_t>(i)];
        const DisplayEntry* entry = shown_entry(c, field.name);
        if (entry == nullptr) continue;
        apply_line_style(canvas, entry->styles[0], entry->colours[0]);
        canvas.set_brush_style(paint::BrushStyle::clear);
        const int l = truncate_to_pixel(m.canvas_x(field.left)), t = truncate_to_pixel(m.canvas_y(field.top));
        const int r = truncate_to_pixel(m.canvas_x(field.right)), b = truncate_to_pixel(m.canvas_y(field.bottom));
        // The size of `region` chooses the shape, and its sign takes part in the direction of the
        // marks below.
        const bool circle = std::fabs(field.region) >= 5;
        const auto frame = [&] { circle ? canvas.ellipse(l, t, r, b) : canvas.rectangle(l, t, r, b); };
        frame();
        if (entry->styles[1] != 0) {
            canvas.set_pen({entry->colours[1], entry->styles[1] == 2 ? 2 : 1, paint::PenStyle::solid});
            // Only the sign of the product counts: region 5 with strength -2 gives crosses, region
            // -5 with strength -2 gives dots.
            const bool into = field.region * field.strength < 0;
            // A lattice step of 0 would never move on.
            const double step = std::max(1.0, 2.0 * entry->size);
            double x_from = m.origin_x + field.left / s, x_to = m.origin_x + field.right / s;
            double y_from = m.origin_y - field.top / s, y_to = m.origin_y - field.bottom / s;
            // Centre and radius describe the whole field, so they must be taken before the limits
            // are drawn in and clipped.
            const double cx = (x_from + x_to) / 2, cy = (y_from + y_to) / 2;
            const double radius = (field.right - field.left) / 2 / s - 5;
            if (!circle) {
                // Only rectangles keep their marks off the frame by these margins; a circle does
                // it through its radius, which is 5 px short.
                x_from += 5;
                x_to -= 10;
                y_from += 10;
                y_to -= 10;
            }
            // Only the far ends are clipped here; `lattice_start` deals with the near ones.
            x_to = std::min(x_to, canvas.width() + reach);
            y_to = std::min(y_to, canvas.height() + reach);
            const double x0 = lattice_start(x_from, step, -reach), y0 = lattice_start(y_from, step, -reach);
            const std::int64_t columns = lattice_count(x0, x_to, step), rows = lattice_count(y0, y_to, step);
            for (std::int64_t row = 0; row < rows; ++row) {
                // Computed from the index rather than by adding up steps, so rounding errors do
                // not build up along the lattice.
                const double y = y0 + double(row) * step;
                for (std::int64_t column = 0; column < columns; ++column) {
                    const double x = x0 + double(column) * step;
                    // A circle so small that the radius is 0 or less gets no marks, since no
                    // distance is below it.
                    if (circle && !(std::hypot(x - cx, y - cy) < radius)) continue;
                    draw_b_mark(canvas, *entry, x, y, into);
                }
            }
        }
        if (c.selected(KindCode::b_field, i)) {
            canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            // The dots may have left a solid brush, and with it the frame would paint over the
            // marks.
            canvas.set_brush_style(paint::BrushStyle::clear);
            frame();
            draw_corner_handles(canvas, m.canvas_x(field.left), m.canvas_y(field.top), m.canvas_x(field.right),
                                m.canvas_y(field.bottom));
        }
    }
}

} // namespace mechanics
