/*
 * Sets pens and draws the handles, vector arrows and arrow heads shared by the object kinds.
 * Angles are counter-clockwise from the x axis while canvas y grows downward, so sines are
 * subtracted from y on the way to a tip and added on the way back to a wing. The vector arrows use
 * the pen the caller has set; the handles and arrow heads set their own and leave it in place.
 */
#include "mechanics/render/primitives.h"

#include "common/base/pixels.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;
using base::round_to_pixel;
using base::truncate_to_pixel;

} // namespace

void apply_line_style(paint::Canvas& canvas, int style, base::Colour colour) {
    switch (style) {
    case 0: canvas.set_pen({colour, 1, paint::PenStyle::clear}); break;
    case 1: canvas.set_pen({colour, 1, paint::PenStyle::solid}); break;
    case 2: canvas.set_pen({colour, 2, paint::PenStyle::solid}); break;
    case 3: canvas.set_pen({colour, 1, paint::PenStyle::dotted}); break;
    default: { // another style keeps the pen's width and style, in the new colour
        paint::Pen pen = canvas.pen();
        pen.colour = colour;
        canvas.set_pen(pen);
        break;
    }
    }
}

void draw_handle(paint::Canvas& canvas, int x, int y) {
    canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
    canvas.set_brush({base::colours::white, paint::BrushStyle::solid});
    canvas.rectangle(base::add_pixels(x, -4), base::add_pixels(y, -4), base::add_pixels(x, 4), base::add_pixels(y, 4));
}

void draw_corner_handles(paint::Canvas& canvas, double left, double top, double right, double bottom) {
    canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
    canvas.set_brush({base::colours::white, paint::BrushStyle::solid});
    for (const double cx : {left, right}) {
        for (const double cy : {top, bottom}) {
            canvas.rectangle(truncate_to_pixel(cx - 4), truncate_to_pixel(cy - 4), truncate_to_pixel(cx + 4),
                             truncate_to_pixel(cy + 4));
        }
    }
}

// atan alone cannot tell opposite vectors apart, hence the added π: (-1, -1) gives π/4 + π = 5π/4.
// The result can be used directly as theta in draw_arrow.
double vector_direction(double x, double y) {
    if (x != 0) {
        const double angle = std::atan(y / x);
        return x < 0 ? angle + pi : angle;
    }
    if (y > 0) return pi / 2;
    if (y < 0) return 3 * pi / 2;
    return 0;
}

double arrow_length(double magnitude, double scale, double cap) {
    // A magnitude of 3 at scale 2 gives 75 px. The scale must not be zero.
    const double length = magnitude / scale * 50;
    return length > cap ? cap : length;
}

void draw_arrow(paint::Canvas& canvas, int x, int y, double length, double theta, const ArrowStyle& style) {
    const double tx = x + length * std::cos(theta);
    const double ty = y - length * std::sin(theta);
    canvas.line(x, y, round_to_pixel(tx), round_to_pixel(ty));
    // The shaft's end is rounded but the wings start from the truncated tip, so at tx = 100.6 the
    // shaft ends at 101 and the wings meet at 100.
    const int tip_x = truncate_to_pixel(tx), tip_y = truncate_to_pixel(ty);
    for (const double phi : {theta + style.wing, theta - style.wing}) {
        const double wx = tx - 14 * std::cos(phi), wy = ty + 14 * std::sin(phi);
        if (style.rounded_wings) {
            canvas.line(tip_x, tip_y, round_to_pixel(wx), round_to_pixel(wy));
        } else {
            canvas.line(tip_x, tip_y, truncate_to_pixel(wx), truncate_to_pixel(wy));
        }
    }
}

void draw_x_component(paint::Canvas& canvas, int x, int y, double length, double theta) {
    const double along = length * std::cos(theta);
    canvas.line(x, y, round_to_pixel(x + along), y);
    const int end = truncate_to_pixel(x + along);
    // Near π/2 the cosine is not exactly zero but about 6e-17, so a plain sign test would put a
    // head on a component that should have none. With along = -100 the strokes run from x - 100
    // back to x - 86, 4 px above and below.
    if (along > 1e-10) {
        canvas.line(end, y, truncate_to_pixel(x + along - 14), truncate_to_pixel(y - 4.0));
        canvas.line(end, y, truncate_to_pixel(x + along - 14), truncate_to_pixel(y + 4.0));
    } else if (along < -1e-10) {
        canvas.line(end, y, truncate_to_pixel(x + along + 14), truncate_to_pixel(y - 4.0));
        canvas.line(end, y, truncate_to_pixel(x + along + 14), truncate_to_pixel(y + 4.0));
    }
}

void draw_y_component(paint::Canvas& canvas, int x, int y, double length, double theta) {
    const double up = length * std::sin(theta);
    // Here the shaft ends at the truncated pixel from which the strokes also start, whereas the x
    // component rounds its shaft end.
    const int end = truncate_to_pixel(y - up);
    canvas.line(x, y, x, end);
    if (up > 1e-10) {
        canvas.line(x, end, truncate_to_pixel(x - 4.0), truncate_to_pixel(y - up + 14));
        canvas.line(x, end, truncate_to_pixel(x + 4.0), truncate_to_pixel(y - up + 14));
    } else if (up < -1e-10) {
        canvas.line(x, end, truncate_to_pixel(x - 4.0), truncate_to_pixel(y - up - 14));
        canvas.line(x, end, truncate_to_pixel(x + 4.0), truncate_to_pixel(y - up - 14));
    }
}

void draw_arrow_head(paint::Canvas& canvas, int x, int y, double a1, double a2, base::Colour colour, int type) {
    // Tested before the pen is set, so an unknown type leaves the canvas state untouched.
    if (type != 1 && type != 2) return;
    canvas.set_pen({colour, 1, paint::PenStyle::solid});
    const QPoint w1(truncate_to_pixel(x - 15 * std::cos(a1)), truncate_to_pixel(y + 15 * std::sin(a1)));
    const QPoint w2(truncate_to_pixel(x - 15 * std::cos(a2)), truncate_to_pixel(y + 15 * std::sin(a2)));
    if (type == 2) {
        canvas.line(w1.x(), w1.y(), x, y);
        canvas.line(w2.x(), w2.y(), x, y);
        return;
    }
    // The pen set above outlines the triangle in the same colour as its fill.
    canvas.set_brush({colour, paint::BrushStyle::solid});
    const QPoint triangle[] = {QPoint(x, y), w1, w2};
    canvas.polygon(triangle);
}

} // namespace mechanics
