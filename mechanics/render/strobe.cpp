/*
 * Freezes one body into the canvas of the draw context: its mixed picture first, then the velocity
 * and acceleration arrows, the log lines, the texts and last the force arrows. The anchor pixel is
 * worked out once and shared by every step. The picture is blended in memory with what the canvas
 * already holds and laid back as finished pixels, so it has to come before the arrows and texts of
 * the same photograph, which it would otherwise cover. The log lines depend neither on the body's
 * flags nor on where it stands.
 */
#include "mechanics/render/strobe.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "mechanics/render/annotations.h"
#include "mechanics/render/kind_drawing.h"
#include "mechanics/render/primitives.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

// Turns radians into degrees for the printed angles, so π/2 prints as 90. The arrows take the same
// angles unscaled.
constexpr double degrees = 180 / std::numbers::pi;

/// The velocity or acceleration group of a photograph: its three flags start at `whole`.
void strobe_group(const DrawContext& c, const Body& b, PixelPoint at, BodyVector whole, Vec2 vector, double scale,
                  base::Colour colour) {
    // Offsets 0, 1 and 2 from `whole` choose the full arrow, the x component and the y component.
    // Only the value 1 counts as on.
    const auto flag = [&](int k) {
        return b.strobe.vectors[static_cast<std::size_t>(whole) + static_cast<std::size_t>(k)] == 1;
    };
    if (!flag(0) && !flag(1) && !flag(2)) return;
    c.canvas.set_pen({colour, c.settings().line_width, paint::PenStyle::solid});
    const double magnitude = length(vector);
    const double l = arrow_length(magnitude, scale, strobe_arrow.cap);
    // The negated test refuses a NaN magnitude along with a zero one. The pixel limits apply to
    // the anchor: a body at x = 1600 gets its picture but no arrow from this group.
    if (!(magnitude > 1e-80) || at.x < -9 || at.x > 1599 || at.y < -9 || at.y > 1199) return;
    const double theta = vector_direction(vector.x, vector.y);
    if (flag(0)) draw_arrow(c.canvas, at.x, at.y, l, theta, strobe_arrow);
    if (flag(1)) draw_x_component(c.canvas, at.x, at.y, l, theta);
    if (flag(2)) draw_y_component(c.canvas, at.x, at.y, l, theta);
}

// Centres the body's picture on `at`. Size and position are in canvas pixels, while the blend
// works in device pixels.
void stamp(const DrawContext& c, BodySprites& sprites, int slot, PixelPoint at) {
    const auto& bodies = c.experiment.bodies;
    const Body& b = bodies[static_cast<std::size_t>(slot)];
    // Bounds the support lookup to the rows in use, so a slot number beyond them means no support
    // instead of a read from an unused row.
    const int count = rows_in_use(bodies, body_capacity);
    const Body* support = b.kind == BodyKind::slider && b.support_slot >= 0 && b.support_slot < count
                              ? &bodies[static_cast<std::size_t>(b.support_slot)]
                              : nullptr;
    const double mpp = c.mapping().metres_per_pixel, ratio = c.canvas.pixel_ratio();
    const QSize size = sprites.size(b, support, slot, mpp, ratio);
    // Integer halves: a picture 41 pixels wide starts 20 pixels left of the anchor.
    const int left = at.x - size.width() / 2;
    const int top = at.y - size.height() / 2;
    // Only the part on the layer is blended: a huge body costs no more than the layer.
    const BodySprites::Part part = sprites.part(
        b, support, slot, mpp, ratio, visible_window(QPoint(left, top), QSize(c.canvas.width(), c.canvas.height())));
    if (part.image->isNull()) return;
    const int x = left + part.offset.x(), y = top + part.offset.y();
    // The canvas image is indexed in device pixels: with a ratio of 1.5, x = 10 becomes column 15.
    // The blend returns an image of its own, so drawing it back does not change the pixels being
    // read.
    const QImage blended = blend_over(*part.image, c.canvas.image(), static_cast<int>(std::lround(x * ratio)),
                                      static_cast<int>(std::lround(y * ratio)), 0.55);
    c.canvas.draw_image(x, y, blended);
}

} // namespace

// Writing through `scanLine` detaches the copy, so the sprite passed in keeps its pixels even when
// no conversion was needed.
QImage blend_over(const QImage& sprite, const QImage& under, int x, int y, double alpha) {
    QImage out = sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both accepted formats store 32 bits a pixel with the colours in the same places, which the
    // QRgb casts below rely on.
    const QImage below = under.format() == QImage::Format_ARGB32_Premultiplied || under.format() == QImage::Format_RGB32
                             ? under
                             : under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Truncates, never rounds: black over white at weight 0.55 gives 0.45 · 255 = 114.75, stored
    // as 114.
    const auto mix = [](double weight, int b, int s, double a) {
        return static_cast<int>(std::trunc((1 - weight) * b + a * s));
    };
    for (int j = 0; j < out.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(j));
        const int by = y + j;
        const QRgb* under_line =
            by >= 0 && by < below.height() ? reinterpret_cast<const QRgb*>(below.constScanLine(by)) : nullptr;
        for (int i = 0; i < out.width(); ++i) {
            const QRgb s = line[i];
            const int sa = qAlpha(s);
            if (sa == 0) continue;
            const int bx = x + i;
            if (under_line == nullptr || bx < 0 || bx >= below.width()) {
                line[i] = 0; // nothing to blend with: off the still layer
                continue;
            }
            const QRgb b = under_line[bx];
            // Premultiplied channels are already scaled by the pixel's alpha. They are divided
            // back here, or partial cover would count twice: in the colour and again in `a`.
            const QRgb plain = sa == 255 ? s : qUnpremultiply(s);
            // A pixel the sprite only partly covers shows it that much less.
            const double a = sa == 255 ? alpha : alpha * sa / 255.0;
            // The background is already mixed in, so the pixel is written opaque. With sa = 51 the
            // weight is 0.55 · 51 / 255 = 0.11, and black over white gives 226.
            line[i] = qRgb(std::clamp(mix(a, qRed(b), qRed(plain), a), 0, 255),
                           std::clamp(mix(a, qGreen(b), qGreen(plain), a), 0, 255),
                           std::clamp(mix(a, qBlue(b), qBlue(plain), a), 0, 255));
        }
    }
    out.setDevicePixelRatio(sprite.devicePixelRatio());
    return out;
}

// `slot` must index an existing body; it is used without a check.
void take_photograph(const DrawContext& c, BodySprites& sprites, int slot, StrobeLog* log) {
    const Body& b = c.experiment.bodies[static_cast<std::size_t>(slot)];
    const CanvasMapping& m = c.mapping();
    // Only the place of the photograph switches to the start position while nothing runs; the
    // arrows, texts and log lines read the current fields either way.
    const PixelPoint at = c.view.running ? m.to_pixel({b.x, b.y}) : m.to_pixel({b.x0, b.y0});
    const double speed = std::sqrt(b.vx * b.vx + b.vy * b.vy);
    const double acceleration = std::sqrt(b.ax * b.ax + b.ay * b.ay);
    const double v_angle = vector_direction(b.vx, b.vy), a_angle = vector_direction(b.ax, b.ay);

    // Wider limits than for the arrows, because a large picture can reach the canvas while its
    // centre lies outside.
    if (at.x >= -199 && at.x <= 1999 && at.y >= -199 && at.y <= 1999) stamp(c, sprites, slot, at);

    const VectorDisplay& v = c.experiment.kept_settings.vectors;
    strobe_group(c, b, at, vector_v, {b.vx, b.vy}, v.velocity_scale, v.velocity_colour);
    strobe_group(c, b, at, vector_a, {b.ax, b.ay}, v.acceleration_scale, v.acceleration_colour);

    // The sign of the precision is dropped and zero is raised to one digit: -4 gives 4, 0 gives 1.
    const int digits = std::max(1, std::abs(c.settings().output_precision));
    const auto N = [&](double value) { return base::format_g(value, digits); };
    const double t = c.experiment.clock.sim_time;
    if (log != nullptr) {
        log->append_line(" ");
        log->append_line(b.name);
        log->append_line("T = " + N(t));
        log->append_line("x = " + N(b.x) + "   y = " + N(b.y));
        log->append_line("vx = " + N(b.vx) + "   vy = " + N(b.vy));
        log->append_line("ax = " + N(b.ax) + "   ay = " + N(b.ay));
    }

    paint::Canvas& canvas = c.canvas;
    canvas.set_font(measurement_font(b.colour));
    canvas.set_brush_style(paint::BrushStyle::clear);
    const auto flag = [&](StrobeText which) { return b.strobe.texts[static_cast<std::size_t>(which)] == 1; };
    // The first written row sits 20 pixels above the anchor and each further one 15 lower: y - 20,
    // y - 5, y + 10.
    int k = -20;
    // The offset moves only when a row is written, so switched-off rows leave no gap. A second
    // value shown alone keeps its leading spaces.
    const auto write = [&](bool first_on, std::string first, bool second_on, std::string second) {
        if (!first_on && !second_on) return;
        // Saturated: an anchor far off the canvas sits at the ends of the int range.
        canvas.text_out(base::add_pixels(at.x, 15), base::add_pixels(at.y, k),
                        (first_on ? first : std::string()) + (second_on ? second : std::string()));
        k += 15;
    };
    write(flag(strobe_t), "T = " + N(t), false, {});
    write(flag(strobe_x), "x = " + N(b.x), flag(strobe_y), "   y = " + N(b.y));
    write(flag(strobe_vx), "vx = " + N(b.vx), flag(strobe_vy), "   vy = " + N(b.vy));
    write(flag(strobe_speed), "|v| = " + N(speed), flag(strobe_v_angle), "   v_θ = " + N(v_angle * degrees) + "°");
    write(flag(strobe_ax), "ax = " + N(b.ax), flag(strobe_ay), "   ay = " + N(b.ay));
    write(flag(strobe_acceleration), "|a| = " + N(acceleration), flag(strobe_a_angle),
          "   a_θ = " + N(a_angle * degrees) + "°");

    // The size test keeps out a slot for which the force breakdown has no row yet.
    if (b.kind != BodyKind::plank && b.kind != BodyKind::incline &&
        slot < static_cast<int>(c.experiment.force_breakdown.size()))
        draw_force_vectors(c, slot, at.x, at.y, b.strobe.vectors, true);
}

} // namespace mechanics
