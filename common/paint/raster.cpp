#include "common/paint/raster.h"

#include <algorithm>
#include <cmath>

namespace paint::raster {

namespace {

// Mixes `source` over `target` by alpha/255, both premultiplied, two channels at a time.
inline QRgb mix(QRgb source, QRgb target, unsigned alpha) {
    const unsigned rest = 255 - alpha;
    unsigned low = (source & 0xff00ff) * alpha + (target & 0xff00ff) * rest;
    low = ((low + ((low >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    unsigned high = ((source >> 8) & 0xff00ff) * alpha + ((target >> 8) & 0xff00ff) * rest;
    high = (high + ((high >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return high | low;
}

inline void put(QRgb* pixel, QRgb colour, double coverage) {
    if (coverage <= 0.0) return;
    if (coverage >= 0.999) {
        *pixel = colour;
        return;
    }
    *pixel = mix(colour, *pixel, static_cast<unsigned>(coverage * 255.0 + 0.5));
}

inline double clamp01(double value) { return value <= 0.0 ? 0.0 : (value >= 1.0 ? 1.0 : value); }

} // namespace

void fill_rect(QImage& image, const Clip& clip, int left, int top, int right, int bottom, QRgb colour) {
    left = std::max(left, clip.left);
    top = std::max(top, clip.top);
    right = std::min(right, clip.right);
    bottom = std::min(bottom, clip.bottom);
    if (right <= left || bottom <= top) return;
    for (int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + left, line + right, colour);
    }
}

void stroke_segment(QImage& image, const Clip& clip, QPointF a, QPointF b, double half_width, Cap cap, bool antialiased,
                    QRgb colour, const Dash& dash) {
    if (clip.empty()) return;
    const double hw = std::max(half_width, 0.5);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    const bool round = cap == Cap::round;
    if (length < 1e-9 && !round) return;
    const double ux = length < 1e-9 ? 1.0 : dx / length, uy = length < 1e-9 ? 0.0 : dy / length;
    const double nx = -uy, ny = ux;

    // The pixel centres that can receive coverage lie in this box around the stroke.
    const double reach = hw + (antialiased ? 0.5 : 0.0);
    const double extend = round ? reach : (antialiased ? 0.5 : 0.0);
    const QPointF corners[4] = {
        {a.x() - ux * extend + nx * reach, a.y() - uy * extend + ny * reach},
        {b.x() + ux * extend + nx * reach, b.y() + uy * extend + ny * reach},
        {b.x() + ux * extend - nx * reach, b.y() + uy * extend - ny * reach},
        {a.x() - ux * extend - nx * reach, a.y() - uy * extend - ny * reach},
    };
    double top = corners[0].y(), bottom = top;
    for (const QPointF& c : corners) {
        top = std::min(top, c.y());
        bottom = std::max(bottom, c.y());
    }
    const int first_row = std::max(clip.top, static_cast<int>(std::ceil(top - 0.5)));
    const int last_row = std::min(clip.bottom - 1, static_cast<int>(std::floor(bottom - 0.5)));
    const double period = dash.on + dash.off;

    for (int row = first_row; row <= last_row; ++row) {
        const double cy = row + 0.5;
        double from = 1e300, to = -1e300;
        for (int i = 0; i < 4; ++i) {
            const QPointF p = corners[i], q = corners[(i + 1) % 4];
            if (cy < std::min(p.y(), q.y()) || cy > std::max(p.y(), q.y())) continue;
            if (p.y() == q.y()) {
                from = std::min({from, p.x(), q.x()});
                to = std::max({to, p.x(), q.x()});
            } else {
                const double x = p.x() + (cy - p.y()) * (q.x() - p.x()) / (q.y() - p.y());
                from = std::min(from, x);
                to = std::max(to, x);
            }
        }
        if (from > to) continue;
        const int first_column = std::max(clip.left, static_cast<int>(std::ceil(from - 0.5)));
        const int last_column = std::min(clip.right - 1, static_cast<int>(std::floor(to - 0.5)));
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = first_column; column <= last_column; ++column) {
            const double px = column + 0.5 - a.x(), py = cy - a.y();
            const double along = px * ux + py * uy;
            const double across = std::abs(px * nx + py * ny);
            if (dash.active()) {
                const double position = std::fmod(along + dash.phase, period);
                if ((position < 0 ? position + period : position) >= dash.on) continue;
            }
            double coverage;
            if (round) {
                double distance = across;
                if (along < 0)
                    distance = std::hypot(px, py);
                else if (along > length)
                    distance = std::hypot(px - dx, py - dy);
                coverage = antialiased ? clamp01(hw + 0.5 - distance) : (distance <= hw ? 1.0 : 0.0);
            } else if (antialiased) {
                coverage = clamp01(hw + 0.5 - across) * clamp01(along + 0.5) * clamp01(length - along + 0.5);
            } else {
                coverage = across <= hw && along >= 0 && along < length ? 1.0 : 0.0;
            }
            put(line + column, colour, coverage);
        }
    }
}

} // namespace paint::raster
