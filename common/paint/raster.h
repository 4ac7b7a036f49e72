#pragma once
#include "common/base/colour.h"

#include <QImage>
#include <QPointF>
#include <cstdlib>

// The canvas's own rasteriser for straight strokes and filled boxes, on device pixels of an image in
// premultiplied ARGB32. Strokes are the bulk of every frame (trails, vectors, springs, hatching); done
// here they cost tens of nanoseconds a segment at any pixel ratio, where the general stroker of QPainter
// costs microseconds once a pen is wider than one device pixel.
namespace paint::raster {

/// The device pixels that may be written: right and bottom excluded.
struct Clip {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

/// An opaque colour as a premultiplied ARGB32 pixel.
constexpr QRgb device_colour(base::Colour colour) {
    return 0xFF000000u | static_cast<QRgb>(colour.red()) << 16 | static_cast<QRgb>(colour.green()) << 8 |
           static_cast<QRgb>(colour.blue());
}

/// On and off lengths of a dash pattern in device pixels, and how far into the pattern the stroke starts.
struct Dash {
    double on = 0, off = 0, phase = 0;
    bool active() const { return on > 0 && off > 0; }
};

enum class Cap { flat, round };

void fill_rect(QImage& image, const Clip& clip, int left, int top, int right, int bottom, QRgb colour);

/// One straight stroke from a to b in device coordinates (pixel centres at i + 0.5). Flat caps end the
/// stroke exactly at a and b; round caps add half the width beyond them. Antialiased strokes take the
/// coverage of each pixel; aliased ones set the pixels whose centres lie inside.
void stroke_segment(QImage& image, const Clip& clip, QPointF a, QPointF b, double half_width, Cap cap, bool antialiased,
                    QRgb colour, const Dash& dash = {});

/// Visits the pixels of the line from (x1, y1) towards (x2, y2) without the last one, as `plot(x, y, step)`;
/// returns the number of pixels (the longer of |dx| and |dy|).
template <typename Plot>
long bresenham(long x1, long y1, long x2, long y2, Plot plot) {
    const long dx = std::labs(x2 - x1), dy = std::labs(y2 - y1);
    const long sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const long steps = dx > dy ? dx : dy;
    long error = (dx > dy ? dx : -dy) / 2;
    long x = x1, y = y1;
    for (long step = 0; step < steps; ++step) {
        plot(x, y, step);
        const long e = error;
        if (e > -dx) {
            error -= dy;
            x += sx;
        }
        if (e < dy) {
            error += dx;
            y += sy;
        }
    }
    return steps;
}

} // namespace paint::raster
