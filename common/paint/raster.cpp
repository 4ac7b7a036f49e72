/*
 * Draws filled boxes and straight strokes straight into the pixels of a premultiplied 32-bit
 * image, writing only inside the given clip. stroke_segment picks one of three routes: stroke_thin
 * for antialiased flat strokes up to one pixel wide, stroke_axis_aligned for undashed level or
 * upright ones, and stroke_general for the rest. The axis-aligned route fills the middle itself
 * and hands both ends to stroke_general under narrowed clips. The stroke routes reduce each pixel
 * to a coverage from 0 to 1 and pass it to put, apart from the solid runs that stroke_general
 * fills directly. The clip is not compared with the image size, so it must already lie within the
 * image.
 */
#include "common/paint/raster.h"

#include <algorithm>
#include <cmath>

namespace paint::raster {

namespace {

// Mixes `source` over `target` by alpha/255, both premultiplied, two channels at a time.
inline QRgb mix(QRgb source, QRgb target, unsigned alpha) {
    // Each channel gets a 16-bit lane. The weights add up to 255, so a lane holds at most 255 *
    // 255 = 65025, and the rounding terms raise that to 65407 at most, so nothing carries into the
    // neighbouring lane.
    const unsigned rest = 255 - alpha;
    unsigned low = (source & 0xff00ff) * alpha + (target & 0xff00ff) * rest;
    // Divides both lanes by 255 with rounding, without a division. Source 255 over target 0 at
    // alpha 128 gives 32640; adding 127 and 128 makes 32895, and the shift by 8 leaves 128.
    low = ((low + ((low >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    unsigned high = ((source >> 8) & 0xff00ff) * alpha + ((target >> 8) & 0xff00ff) * rest;
    // The same rounding, but the result stays in the upper byte of each lane, which is already its
    // place in the pixel.
    high = (high + ((high >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return high | low;
}

inline void put(QRgb* pixel, QRgb colour, double coverage) {
    if (coverage <= 0.0) return;
    // Near-full coverage stores the colour without reading the old pixel. Lower values become an
    // alpha, so 0.5 mixes with 128.
    if (coverage >= 0.999) {
        *pixel = colour;
        return;
    }
    *pixel = mix(colour, *pixel, std::min(255u, static_cast<unsigned>(coverage * 256.0)));
}

// How far inside the stroke's solid part a pixel centre must lie for its coverage to be taken as whole
// without summing it, in device pixels: far more than the rounding of the per-pixel sums.
constexpr double solid_margin = 1e-4;

inline double clamp01(double value) { return value <= 0.0 ? 0.0 : (value >= 1.0 ? 1.0 : value); }

// floor and ceil for values well inside the int range (coordinates here are cut to the canvas first);
// the library calls cost more than the rest of a pixel.
inline int floor_int(double v) {
    // The cast cuts towards zero, so negative fractions need one less: -0.3 becomes 0 and then -1.
    const int i = static_cast<int>(v);
    return i - (v < i);
}
inline int ceil_int(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i);
}

// The pixels of an image, fetched once: scanLine() checks for sharing on every call.
struct Pixels {
    // Valid only while the image keeps this buffer; anything that reallocates or detaches the
    // image leaves the pointer stale.
    QRgb* bits;
    // Counted in pixels, not bytes, so that it can be added to a QRgb pointer.
    qsizetype stride;
    explicit Pixels(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())), stride(image.bytesPerLine() / qsizetype(sizeof(QRgb))) {}
    // Does no bounds check; callers cut x and y to the clip first.
    QRgb* at(int x, int y) const { return bits + y * stride + x; }
};

// A one-pixel antialiased stroke with flat ends, stepped along its longer axis (Wu's method): each step
// shares its ink between the two pixels nearest the line, and the steps at the ends take the part of
// the pixel the stroke covers.
void stroke_thin(QImage& image, const Clip& clip, QPointF a, QPointF b, QRgb colour, const Dash& dash) {
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    // Along the longer axis (u) and across it (v).
    double ua = steep ? a.y() : a.x(), va = steep ? a.x() : a.y();
    double ub = steep ? b.y() : b.x(), vb = steep ? b.x() : b.y();
    // The loop runs upwards, so the ends are put in order; `reversed` below remembers the original
    // direction for the dashes.
    if (ub < ua) {
        std::swap(ua, ub);
        std::swap(va, vb);
    }
    const double span = ub - ua;
    // With the longer axis chosen, a zero span means that both ends coincide: there is no slope
    // and nothing is drawn.
    if (span <= 0) return;
    const double slope = (vb - va) / span;
    const double stretch = std::sqrt(1.0 + slope * slope); // length along the line per step
    const bool reversed = steep ? b.y() < a.y() : b.x() < a.x();
    const double period = dash.on + dash.off;
    const int u_low = steep ? clip.top : clip.left, u_high = steep ? clip.bottom : clip.right;
    const int v_low = steep ? clip.left : clip.top, v_high = steep ? clip.right : clip.bottom;
    const Pixels pixels(image);
    const int first = std::max(u_low, floor_int((ua)));
    const int last = std::min(u_high - 1, floor_int((ub)));
    for (int u = first; u <= last; ++u) {
        const double centre = u + 0.5;
        // The part of this step lying between the ends. From 10.25 to 12.75, step 10 has its
        // centre at 10.5 and gets 0.25 + 0.5 = 0.75, step 11 gets 1 and step 12 gets 0.75.
        const double end = clamp01(centre - ua + 0.5) * clamp01(ub - centre + 0.5);
        // Happens when the stroke ends exactly on a pixel border: with ub = 13, `last` is 13 but
        // that step covers nothing.
        if (end <= 0) continue;
        if (dash.active()) {
            // Dashes are measured from a, along the line itself, hence the other end for a swapped
            // stroke and the factor for slanted ones.
            const double along = (reversed ? ub - centre : centre - ua) * stretch;
            const double position = std::fmod(along + dash.phase, period);
            // fmod keeps the sign of its first argument, so a negative remainder is moved up by
            // one period. With on 4 and off 2, position 5 falls in the gap and is skipped.
            if ((position < 0 ? position + period : position) >= dash.on) continue;
        }
        // Subtracting 0.5 turns a coordinate into a pixel index. A line at 3.5 gives row 3 with
        // share 0, all ink in row 3; a line at 4.0 gives 3.5, half each for rows 3 and 4.
        const double v = va + (centre - ua) * slope - 0.5;
        const int row = floor_int((v));
        const double share = v - row;
        for (int k = 0; k < 2; ++k) {
            const int across = row + k;
            // The loop bounds clip only the longer axis, so each of the two pixels is tested here
            // by itself.
            if (across < v_low || across >= v_high) continue;
            const double coverage = (k == 0 ? 1.0 - share : share) * end;
            put(steep ? pixels.at(across, u) : pixels.at(u, across), colour, coverage);
        }
    }
}

} // namespace

void fill_rect(QImage& image, const Clip& clip, int left, int top, int right, int bottom, QRgb colour) {
    left = std::max(left, clip.left);
    top = std::max(top, clip.top);
    right = std::min(right, clip.right);
    bottom = std::min(bottom, clip.bottom);
    // Returns before Pixels is made, because fetching writable bits makes a shared image copy its
    // data.
    if (right <= left || bottom <= top) return;
    const Pixels pixels(image);
    for (int y = top; y < bottom; ++y) std::fill(pixels.at(left, y), pixels.at(right, y), colour);
}

namespace {

void stroke_general(QImage& image, const Clip& clip, QPointF a, QPointF b, double half_width, Cap cap, bool antialiased,
                    QRgb colour, const Dash& dash) {
    if (clip.empty()) return;
    // No stroke is thinner than one device pixel, whatever width is asked for.
    const double hw = std::max(half_width, 0.5);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    const bool round = cap == Cap::round;
    // A stroke without length has no direction. Flat caps leave nothing to draw, while round caps
    // still give a dot, for which any unit vector will do.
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
    // Rows count by their centres: a top of 2.3 gives ceil(1.8) = 2, whose centre 2.5 is the first
    // one inside.
    const int first_row = std::max(clip.top, ceil_int((top - 0.5)));
    const int last_row = std::min(clip.bottom - 1, floor_int((bottom - 0.5)));
    const double period = dash.on + dash.off;
    const Pixels pixels(image);

    // The box's edges as x = x0 + slope·(y − y0) over their rows, worked out once.
    struct Edge {
        double low, high, x0, y0, slope;
        bool flat;
    } edges[4];
    for (int i = 0; i < 4; ++i) {
        const QPointF p = corners[i], q = corners[(i + 1) % 4];
        edges[i] = {std::min(p.y(), q.y()),
                    std::max(p.y(), q.y()),
                    p.x(),
                    p.y(),
                    p.y() == q.y() ? 0.0 : (q.x() - p.x()) / (q.y() - p.y()),
                    p.y() == q.y()};
        // A flat edge has no slope, so the field holds the signed width instead, and x0 + slope is
        // the edge's other end.
        if (edges[i].flat) edges[i].slope = q.x() - p.x();
    }

    for (int row = first_row; row <= last_row; ++row) {
        const double cy = row + 0.5;
        // The box is convex, so the smallest and largest crossing of its edges with this row's
        // centre line bound the columns. With no crossing, `from` stays above `to` and the row is
        // skipped.
        double from = 1e300, to = -1e300;
        for (const Edge& e : edges) {
            if (cy < e.low || cy > e.high) continue;
            if (e.flat) {
                from = std::min({from, e.x0, e.x0 + e.slope});
                to = std::max({to, e.x0, e.x0 + e.slope});
            } else {
                const double x = e.x0 + (cy - e.y0) * e.slope;
                from = std::min(from, x);
                to = std::max(to, x);
            }
        }
        if (from > to) continue;
        const int first_column = std::max(clip.left, ceil_int((from - 0.5)));
        const int last_column = std::min(clip.right - 1, floor_int((to - 0.5)));
        QRgb* line = pixels.at(0, row);
        // The columns whose centres lie well inside the stroke take the colour whole; the rest are summed.
        int solid_first = last_column + 1, solid_last = last_column;
        if (!dash.active()) {
            const double py = cy - a.y();
            // along = u_slope·c + u_at, across = n_slope·c + n_at, for column c.
            const double u_slope = ux, u_at = (0.5 - a.x()) * ux + py * uy;
            const double n_slope = nx, n_at = (0.5 - a.x()) * nx + py * ny;
            // Full coverage needs half a pixel more room inside each fading edge. At a half width
            // of 0.5 this is 0, the margin then empties the range, and every pixel is summed.
            const double inner = antialiased ? hw - 0.5 : hw;
            const double along_low = antialiased && !round ? 0.5 : 0.0;
            const double along_high = antialiased && !round ? length - 0.5 : length;
            double low = -1e300, high = 1e300;
            // Narrows low..high to the columns where slope * column + at lies between `from` and
            // `to`. A low of 1e300 marks a row without any.
            const auto within = [&](double slope, double at, double from, double to) {
                from += solid_margin;
                to -= solid_margin;
                if (from > to) {
                    low = 1e300;
                    return;
                }
                // The value hardly changes along the row, so the whole row passes or fails;
                // dividing by such a slope would give useless bounds.
                if (std::abs(slope) < 1e-9) {
                    if (at < from || at > to) low = 1e300;
                    return;
                }
                // A negative slope swaps the two solutions, hence the min and max.
                const double c1 = (from - at) / slope, c2 = (to - at) / slope;
                low = std::max(low, std::min(c1, c2));
                high = std::min(high, std::max(c1, c2));
            };
            within(u_slope, u_at, along_low, along_high);
            within(n_slope, n_at, -inner, inner);
            // Also keeps the 1e300 marker away from ceil_int, whose cast to int could not hold it.
            if (low <= high && low < last_column + 1.0 && high > first_column - 1.0) {
                solid_first = std::max(first_column, ceil_int(low));
                solid_last = std::min(last_column, floor_int(high));
                // The range may hold no whole column: 3.2 to 3.8 gives 4 and 3.
                if (solid_first > solid_last) solid_first = last_column + 1, solid_last = last_column;
            }
        }
        for (int column = first_column; column <= last_column; ++column) {
            if (column == solid_first) {
                std::fill(line + solid_first, line + solid_last + 1, colour);
                // The loop's own increment then moves on to the first column after the run.
                column = solid_last;
                continue;
            }
            const double px = column + 0.5 - a.x(), py = cy - a.y();
            const double along = px * ux + py * uy;
            const double across = std::abs(px * nx + py * ny);
            if (dash.active()) {
                const double position = std::fmod(along + dash.phase, period);
                if ((position < 0 ? position + period : position) >= dash.on) continue;
            }
            double coverage;
            if (round) {
                // Beyond either end the distance is taken to the end point itself, which makes the
                // cap round; between the ends it is the distance to the line.
                double distance = across;
                if (along < 0)
                    distance = std::sqrt(px * px + py * py);
                else if (along > length)
                    distance = std::sqrt((px - dx) * (px - dx) + (py - dy) * (py - dy));
                coverage = antialiased ? clamp01(hw + 0.5 - distance) : (distance <= hw ? 1.0 : 0.0);
            } else if (antialiased) {
                // One ramp for the sides and one for each end; their product also shades the
                // corners.
                coverage = clamp01(hw + 0.5 - across) * clamp01(along + 0.5) * clamp01(length - along + 0.5);
            } else {
                // The end at b is excluded, so a pixel centre exactly on the joint of two
                // collinear strokes belongs to the second alone.
                coverage = across <= hw && along >= 0 && along < length ? 1.0 : 0.0;
            }
            put(line + column, colour, coverage);
        }
    }
}

// A level or upright stroke: its middle has the same coverage all along each row (or column), so it is
// filled by runs, and only the two ends are worked out pixel by pixel.
void stroke_axis_aligned(QImage& image, const Clip& clip, QPointF a, QPointF b, double hw, Cap cap, bool antialiased,
                         QRgb colour) {
    const bool level = a.y() == b.y();
    const bool round = cap == Cap::round;
    const double from_u = level ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
    const double to_u = level ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
    const double v = level ? a.y() : a.x();
    // Flat antialiased ends fade over half a pixel inside the stroke too, so the uniform middle
    // starts that much further in.
    const double inset = round ? 0.0 : (antialiased ? 0.5 : 0.0);
    const int along_low = level ? clip.left : clip.top, along_high = level ? clip.right : clip.bottom;
    const int across_low = level ? clip.top : clip.left, across_high = level ? clip.bottom : clip.right;
    // First and last pixel of the uniform middle. A flat antialiased stroke from 10.25 to 20 gives
    // 11 and 19, leaving pixel 10 with its 0.75 coverage to the end pass.
    const int first = ceil_int(from_u + inset - 0.5), last = floor_int(to_u - inset - 0.5);
    const double reach = hw + (antialiased ? 0.5 : 0.0);
    const int low = std::max(across_low, ceil_int(v - reach - 0.5));
    const int high = std::min(across_high - 1, floor_int(v + reach - 0.5));
    const int run_first = std::max(first, along_low), run_last = std::min(last, along_high - 1);
    const Pixels pixels(image);
    for (int across = low; across <= high && run_first <= run_last; ++across) {
        const double d = std::abs(across + 0.5 - v);
        const double coverage = antialiased ? clamp01(hw + 0.5 - d) : (d <= hw ? 1.0 : 0.0);
        if (coverage <= 0) continue;
        for (int along = run_first; along <= run_last; ++along)
            put(level ? pixels.at(along, across) : pixels.at(across, along), colour, coverage);
    }
    // The end clips stop where the middle begins and start where it finishes. The parts must not
    // overlap, or partly covered pixels would be mixed twice and come out too strong.
    Clip before = clip, after = clip;
    (level ? before.right : before.bottom) = std::min(along_high, first);
    (level ? after.left : after.top) = std::max(along_low, last + 1);
    // Takes the full stroke with a smaller clip, so the ends keep their true geometry; an empty
    // clip returns at once.
    stroke_general(image, before, a, b, hw, cap, antialiased, colour, {});
    stroke_general(image, after, a, b, hw, cap, antialiased, colour, {});
}

} // namespace

void stroke_segment(QImage& image, const Clip& clip, QPointF a, QPointF b, double half_width, Cap cap, bool antialiased,
                    QRgb colour, const Dash& dash) {
    if (clip.empty()) return;
    const bool round = cap == Cap::round;
    if (antialiased && !round && half_width <= 0.5 + 1e-9) return stroke_thin(image, clip, a, b, colour, dash);
    const double length = std::abs(b.x() - a.x()) + std::abs(b.y() - a.y());
    // From a length of 2 the middle holds at least one pixel, which keeps the two end clips apart;
    // a stroke of 0.5 could make them overlap. Dashes are left out because they break up the
    // uniform middle.
    if (!dash.active() && length >= 2.0 && (a.x() == b.x() || a.y() == b.y()))
        return stroke_axis_aligned(image, clip, a, b, std::max(half_width, 0.5), cap, antialiased, colour);
    stroke_general(image, clip, a, b, half_width, cap, antialiased, colour, dash);
}

} // namespace paint::raster
