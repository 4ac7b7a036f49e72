/*
 * Paints a coil with its magnet, a rod on rails and the rotating machines onto the context's
 * canvas, in layers where later calls cover earlier ones. Shapes are placed by offsets from the
 * component's position, and fractional coordinates stay double until px() turns them into pixels.
 * Pen, brush and font are canvas state: the arrow and polyline helpers mostly draw with what was
 * set before them, so the order of the set and draw calls matters. The slot serves only to ask
 * whether the component is selected, and the selection frame goes on last.
 */
#include "circuit/render/apparatus_drawing.h"

#include "circuit/model/apparatus/apparatus.h"

#include "circuit/model/geometry.h"

#include "common/base/number_text.h"

#include <array>
#include <cmath>
#include <numbers>

namespace circuit {
namespace {

constexpr double pi = std::numbers::pi;

QPoint point(double x, double y) { return {px(x), px(y)}; }

/// A dash-dot line for the rotation axis: 8 on, 3 off, 2 on, 3 off.
void dash_dot_line(paint::Canvas& canvas, QPointF from, QPointF to) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // Also keeps the division below away from a zero length.
    if (length < 1) return;
    const QPointF step = (to - from) / length;
    static constexpr double pattern[] = {8, 3, 2, 3};
    double along = 0;
    for (int i = 0; along < length; i = (i + 1) % 4) {
        const double end = std::min(length, along + pattern[i]);
        if (i % 2 == 0) {
            const QPointF a = from + step * along, b = from + step * end;
            canvas.line(px(a.x()), px(a.y()), px(b.x()), px(b.y()));
        }
        along = end;
    }
}

void ring(paint::Canvas& canvas, double cx, double cy, int radius, base::Colour fill) {
    // This pen and brush stay set after the call, so whatever is drawn next has to choose its own.
    canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
    canvas.set_brush({fill, paint::BrushStyle::solid});
    canvas.ellipse(px(cx - radius), px(cy - radius), px(cx + radius), px(cy + radius));
}

/// Arrow heads of the rod's current, speed and force: a shaft and two barbs.
void shaft_with_barbs(paint::Canvas& canvas, QPoint from, QPoint tip, QPoint barb1, QPoint barb2) {
    canvas.line(from.x(), from.y(), tip.x(), tip.y());
    canvas.line(tip.x(), tip.y(), barb1.x(), barb1.y());
    canvas.line(tip.x(), tip.y(), barb2.x(), barb2.y());
}

/// The speed (at y − 10) or force (at y + 10) arrow of the rod and its letter, pointing right for
/// a positive value. `left` is the left edge of the rails plus the rod's position.
void rod_arrow(paint::Canvas& canvas, double left, int y, double value, double threshold, const char* letter) {
    // A value within the threshold, limits included, draws neither arrow nor letter, which keeps
    // rounding noise around zero from showing a direction. Both arrows are 40 long: the tip is at
    // left + 42 or left - 38, with the letter 5 beyond it. Pen and font are the caller's.
    if (value > threshold) {
        shaft_with_barbs(canvas, point(left + 2, y), point(left + 42, y), point(left + 32, y - 3),
                         point(left + 32, y + 3));
        canvas.text_out(px(left + 47), y, letter);
    } else if (value < -threshold) {
        shaft_with_barbs(canvas, point(left + 2, y), point(left - 38, y), point(left - 28, y - 3),
                         point(left - 28, y + 3));
        canvas.text_out(px(left - 43), y, letter);
    }
}

/// Polyline through points given as offsets from (x, y), truncated.
void polyline(paint::Canvas& canvas, std::initializer_list<QPointF> points) {
    std::vector<QPoint> truncated;
    truncated.reserve(points.size());
    for (const QPointF p : points) truncated.push_back(point(p.x(), p.y()));
    canvas.polyline(truncated);
}

/// The arrows of one coil half showing the electromotive force e of the coil (Volt), scaled by
/// its largest value.
void emf_arrows(paint::Canvas& canvas, const Component& machine, double e, int half, double c, double s) {
    if (std::abs(e) <= 1e-8) return;
    // The arrow's length is e relative to this amplitude. The floor of 1e-8 prevents a division by
    // zero when the field or the rotation rate is 0. At e equal to the amplitude, n is 1 and the
    // arrow spans 31.9 across and 39.15 up, the same slant as the coil's long sides.
    double amplitude = std::abs(machine.field_strength() * machine.rotation_rate() * 0.1);
    if (amplitude < 1e-8) amplitude = 1e-8;
    const double n = e / amplitude, ax = 31.9 * n, ay = 39.15 * n;
    const double x = machine.position.x, y = machine.position.y;
    const double sign = half == 1 ? 1 : -1; // half 2 turns with the opposite side of the coil
    // The two halves point opposite ways, so the arrows run round the loop. For positive e, half 1
    // starts at its lower left end and heads up and right, while half 2 starts at its upper right
    // end and heads down and left. A negative e swaps both.
    const bool forward = (e > 0) == (half == 1);
    const QPointF start = forward ? QPointF(x - 16.5 + sign * 40 * c, y + 20.25 + sign * 40 * s)
                                  : QPointF(x + 16.5 + sign * 40 * c, y - 20.25 + sign * 40 * s);
    const QPointF tip_exact(start.x() + sign * ax, start.y() - sign * ay);
    const QPoint from = point(start.x(), start.y()), tip = point(tip_exact.x(), tip_exact.y());
    // The barbs are fixed offsets from the tip, mirrored for the backward direction, so they keep
    // their size however short the shaft is.
    const int bx = forward ? -10 : 10, by = forward ? 6 : -6, cx = forward ? -4 : 4, cy = forward ? 11 : -11;
    canvas.set_pen({base::colours::black, 2, paint::PenStyle::solid});
    shaft_with_barbs(canvas, from, tip, {tip.x() + bx, tip.y() + by}, {tip.x() + cx, tip.y() + cy});
}

} // namespace

void draw_coil_and_magnet(DrawContext& context, const Component& apparatus, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = apparatus.position, half = half_size(apparatus);
    // The magnet's column is white whatever lies behind, so the magnet reads against it.
    canvas.fill_rect(at.x - 32, at.y - 195, at.x + 8, at.y - half.y + 1, base::colours::white);
    // Drawn before the coil so that the coil's picture can cover it. A strength of 0 takes the
    // ordinary picture, as only negative values select the reversed one; the turns below work the
    // same way.
    canvas.draw_image(at.x - 32, px(at.y - apparatus.magnet_height()),
                      context.sprites.picture("magnet", apparatus.magnet_strength() < 0 ? "reverse" : "",
                                              paint::Turn::none, context.ratio()));
    canvas.draw_image(
        at.x - half.x, at.y - half.y + 1,
        context.sprites.picture("coil", apparatus.turns() < 0 ? "reverse" : "", paint::Turn::none, context.ratio()));
    if (context.options.is_selected(apparatus.kind, slot))
        draw_selection_frame(canvas, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
}

void draw_rod_on_rails(DrawContext& context, const Component& apparatus, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = apparatus.position, half = half_size(apparatus);
    const double field = apparatus.flux_density(), speed = apparatus.rod_speed();
    const double left = at.x - half.x + apparatus.rod_position(); // the rod's left edge
    canvas.draw_image(at.x - half.x, at.y - half.y + 1,
                      context.sprites.picture("rails", field < 0 ? "out" : "", paint::Turn::none, context.ratio()));
    canvas.draw_image(px(left), at.y - half.y + 3,
                      context.sprites.picture("rod", {}, paint::Turn::none, context.ratio()));

    const double current = apparatus.current;
    canvas.set_pen({base::colours::black, 2, paint::PenStyle::solid});
    canvas.set_brush_style(paint::BrushStyle::clear);
    if (std::abs(current) > 0.0001) {
        // The factor mirrors the whole arrow about the rod's middle. Since y grows downwards, a
        // positive current runs from y - 15 to a tip at y + 15 with barbs at y + 5, and a negative
        // one runs from y + 15 up to y - 15.
        const int x = px(left - 8), down = current > 0 ? 1 : -1;
        shaft_with_barbs(canvas, {x, at.y - 15 * down}, {x, at.y + 15 * down}, {px(left - 11), at.y + 5 * down},
                         {px(left - 5), at.y + 5 * down});
        canvas.set_font(fonts::apparatus_letter());
        canvas.text_out(px(left - 18), at.y - 5, "I");
    }

    // Used as two bits: 1 shows the speed, 2 the force and 3 both. Any other value shows neither,
    // and this early exit then has to draw the selection frame itself.
    const int shown = apparatus.show_values;
    if (shown < 1 || shown > 3) {
        if (context.options.is_selected(apparatus.kind, slot))
            draw_selection_frame(canvas, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
        return;
    }
    double force = field * current * apparatus.rod_length();
    // Matches the threshold given to rod_arrow below, so a force too small for an arrow reads as 0
    // in the text too.
    if (std::abs(force) < 1e-8) force = 0;
    base::FontRecord font = fonts::value_text();
    const auto text = [&](int above, base::Colour colour, const std::string& line) {
        // The font set here also serves the V or F that rod_arrow writes afterwards.
        font.colour = colour;
        canvas.set_font(font);
        canvas.text_out(at.x - half.x, at.y - half.y - above, line);
    };
    const base::Colour arrow_red = base::Colour::from_rgb(250, 0, 0), arrow_blue = base::Colour::from_rgb(0, 0, 250);
    if (shown & 1) {
        // With both values shown, the speed moves up to 30 above the frame, leaving the line at 15
        // to the force.
        text(shown == 3 ? 30 : 15, shown == 3 ? base::Colour::from_rgb(0, 0, 125) : arrow_blue,
             "金属杆的速度 = " + base::format_significant(speed, 3) + " 米/秒");
        canvas.set_pen({arrow_blue, 2, paint::PenStyle::solid});
        rod_arrow(canvas, left, at.y - 10, speed, 1e-5, "V");
    }
    if (shown & 2) {
        text(15, base::Colour::from_rgb(200, 0, 0),
             "金属杆受到的安培力 = " + base::format_significant(force, 3) + " 牛顿");
        canvas.set_pen({arrow_red, 2, paint::PenStyle::solid});
        rod_arrow(canvas, left, at.y + 10, force, 1e-8, "F");
    }
    if (context.options.is_selected(apparatus.kind, slot))
        draw_selection_frame(canvas, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
}

void draw_rotating_machine(DrawContext& context, const Component& machine, int slot) {
    paint::Canvas& canvas = context.canvas;
    const bool ac = machine.kind == Kind::ac_generator;
    const Point at = machine.position, half = half_size(machine);
    const double x = at.x, y = at.y, theta = machine.rotor_angle();
    const double c = std::cos(theta), s = std::sin(theta);

    canvas.draw_image(at.x - half.x, at.y - half.y,
                      context.sprites.picture("pole_n", {}, paint::Turn::none, context.ratio()));
    canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
    // The axis passes through (x, y), and the hubs and the ends of the coil below lie on it, so
    // changing its slant means changing their offsets too.
    dash_dot_line(canvas, {x - 88, y + 108}, {x + 33, y - 40.5});

    canvas.set_pen({base::colours::black, 2, paint::PenStyle::solid});
    if (ac) {
        // The leads start on the right edge of their slip rings: ring 1 is centred at x - 48.4
        // with radius 6, which gives x - 42.4, and ring 2 at x - 70.4 with radius 9, which gives x
        // - 61.4.
        polyline(canvas, {{x - 42.4, y + 59.4}, {x - 34.4, y + 67.4}, {x + 7.6, y + 67.4}});
        polyline(canvas, {{x - 61.4, y + 86.4}, {x - 53.4, y + 94.4}, {x - 11.4, y + 94.4}});
    } else {
        // Both leads start 6 from the commutator's centre at x - 52.8, inside its radius of 9, and
        // the pies drawn later cover those ends.
        polyline(canvas, {{x - 46.8, y + 64.8}, {x - 38.8, y + 72.8}, {x + 3.2, y + 72.8}});
        polyline(canvas, {{x - 58.8, y + 64.8},
                          {x - 66.8, y + 72.8},
                          {x - 66.8, y + 94.4},
                          {x - 53.4, y + 94.4},
                          {x - 11.4, y + 94.4}});
    }
    if (!context.symbols())
        for (const Terminal& terminal : terminals(machine, View::picture))
            draw_terminal_mark(context, terminal.position);

    // A DC generator's arrows show the electromotive force inside the coil, not the machine's emf
    // after the commutator. For a motor the value goes unused, because arrows is then false.
    const double arrows_emf = machine.kind == Kind::dc_generator ? coil_emf_before_commutator(machine) : machine.emf;
    const bool arrows = machine.kind != Kind::dc_motor && machine.show_values == 1;
    const double r1 = ac ? 6 : 9; // where half 1 leaves its ring or the commutator
    const QPointF hub1 = ac ? QPointF(x - 48.4, y + 59.4) : QPointF(x - 52.8, y + 64.8);
    const QPointF hub2 = ac ? QPointF(x - 70.4, y + 86.4) : QPointF(x - 52.8, y + 64.8);

    const auto coil_half = [&](int half_number, double sign, base::Colour dark, base::Colour light) {
        const double r = half_number == 1 ? r1 : 9;
        const QPointF hub = half_number == 1 ? hub1 : hub2;
        // Each half runs from its hub along the axis, out to radius 40, along the long side and
        // back to a point on the axis that does not depend on the angle, where the halves meet.
        // With theta 0, half 1 of the AC machine goes through x - 42.4, x - 11.6, x + 22.4, x +
        // 57.6 and x + 17.6. The opposite sign puts half 2 across the axis.
        const std::initializer_list<QPointF> points = {{hub.x() + sign * r * c, hub.y() + sign * r * s},
                                                       {x - 17.6 + sign * r * c, y + 21.6 + sign * r * s},
                                                       {x - 17.6 + sign * 40 * c, y + 21.6 + sign * 40 * s},
                                                       {x + 17.6 + sign * 40 * c, y - 21.6 + sign * 40 * s},
                                                       {x + 17.6, y - 21.6}};
        // The wide dark stroke has to come first, so that the thin light one leaves it visible as
        // an edge on both sides.
        canvas.set_pen({dark, 3, paint::PenStyle::solid});
        polyline(canvas, points);
        canvas.set_pen({light, 1, paint::PenStyle::solid});
        polyline(canvas, points);
        if (arrows) emf_arrows(canvas, machine, arrows_emf, half_number, c, s);
    };

    coil_half(1, 1, base::Colour::from_rgb(200, 50, 50), base::Colour::from_rgb(250, 150, 150));
    const base::Colour ring1 = base::Colour::from_rgb(250, 100, 100);
    // Half 2 passes ring 1 on its way to ring 2. Below pi the ring is drawn first and the wire
    // crosses over it; otherwise the ring is drawn after the wire and covers it.
    if (ac && theta < pi) ring(canvas, hub1.x(), hub1.y(), 6, ring1);
    coil_half(2, -1, base::Colour::from_rgb(50, 50, 180), base::Colour::from_rgb(170, 170, 250));
    if (ac) {
        if (!(theta < pi)) ring(canvas, hub1.x(), hub1.y(), 6, ring1);
        ring(canvas, hub2.x(), hub2.y(), 9, base::Colour::from_rgb(120, 120, 250));
    } else {
        // The commutator's split stands at right angles to the line between the coil's halves: at
        // theta 0 it is vertical. The points lie 1000 away so that rounding them to whole pixels
        // hardly turns the split. The second pie takes the same two points in reverse order, which
        // fills the other half.
        const double ux = std::cos(theta + pi / 2) * 1000, uy = std::sin(theta + pi / 2) * 1000;
        const QPoint plus = point(hub1.x() + ux, hub1.y() + uy), minus = point(hub1.x() - ux, hub1.y() - uy);
        const int l = px(hub1.x() - 9), t = px(hub1.y() - 9), r = px(hub1.x() + 9), b = px(hub1.y() + 9);
        canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
        canvas.set_brush({base::Colour::from_rgb(250, 120, 120), paint::BrushStyle::solid});
        canvas.pie(l, t, r, b, plus.x(), plus.y(), minus.x(), minus.y());
        canvas.set_brush({base::Colour::from_rgb(120, 120, 250), paint::BrushStyle::solid});
        canvas.pie(l, t, r, b, minus.x(), minus.y(), plus.x(), plus.y());
    }
    // Comes after the coil, so this pole stands in front of it, while pole_n was drawn first and
    // lies behind.
    canvas.draw_image(at.x + 18, at.y - half.y + 1,
                      context.sprites.picture("pole_s", {}, paint::Turn::none, context.ratio()));
    // The frame is the area a press selects the machine in: the poles and the coil between them.
    if (context.options.is_selected(machine.kind, slot))
        draw_selection_frame(canvas, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
}

} // namespace circuit
