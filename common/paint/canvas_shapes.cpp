/*
 * Turns lines, curves, boxes and elliptic shapes given in logical pixels into changes of the
 * canvas image. Straight strokes end in raster::stroke_segment or, for exact one-pixel pens, in
 * single-pixel boxes; polygon fills and curves of moderate size go to QPainter, while oversized
 * curves are flattened and stroked segment by segment. The code marks the tiles a shape may touch
 * as changed, so that layer copying notices it. Pen, brush and clip are read at the moment of
 * drawing, and the pen position and dash phase carry over from one line_to to the next.
 */
#include "common/paint/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

// Lines and shapes of the canvas. Straight strokes and boxes go through the canvas's own rasteriser;
// curves and polygon fills through QPainter, after far-off geometry has been cut down to size.
namespace paint {

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;
constexpr double degrees = 180.0 / std::numbers::pi;
// Shapes whose box lies this far beyond the visible area at most go to QPainter whole.
constexpr double qt_safe_margin = 16384.0;
// The dotted pattern: on and off, in pixels.
constexpr int dot_on = 3;
constexpr int dot_period = 6;

QColor qt_colour(base::Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }

double distance(QPointF a, QPointF b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

// Half a pixel measured along the longer axis of a line, as a length along the line (0.5 to 0.71).
double major_extension(QPoint from, QPoint to) {
    // The conversion to double comes before the subtraction, so that points at opposite ends of
    // the int range do not overflow.
    const double dx = std::abs(double(to.x()) - from.x()), dy = std::abs(double(to.y()) - from.y());
    const double longer = std::max(dx, dy);
    // From (0,0) to (4,3) the line is 5 long and its longer axis 4, which gives 0.5 * 5 / 4 =
    // 0.625. A zero-length line would divide by zero, hence the fixed 0.5.
    return longer == 0 ? 0.5 : 0.5 * std::hypot(dx, dy) / longer;
}

} // namespace

// Marks the tiles under a box as changed, widened by the pen width plus 2 for the part of the
// stroke outside the box and its soft edge. The clamp to ±1e9 keeps the conversion to long
// defined, since curve boxes may lie far beyond what a 32-bit long holds.
void Canvas::mark_box(const geometry::Box& box) {
    const double reach = pen_pixels() + 2.0;
    const auto bound = [](double v) { return static_cast<long>(std::clamp(v, -1e9, 1e9)); };
    mark(bound(std::floor(box.left - reach)), bound(std::floor(box.top - reach)), bound(std::ceil(box.right + reach)),
         bound(std::ceil(box.bottom + reach)));
}

// Marks the tiles along a chain of segments, widened like mark_box. It must cover whatever
// stroke_polyline may paint, because the exact rasteriser paints with marking turned off and
// relies on this call.
void Canvas::mark_points(std::span<const QPoint> points, bool closed) {
    const double reach = pen_pixels() + 2.0;
    const double longest = 4.0 * (double(width_) + height_); // longer segments are marked by their box
    const auto mark_span = [&](double x1, double y1, double x2, double y2) {
        mark(long(std::floor(std::min(x1, x2) - reach)), long(std::floor(std::min(y1, y2) - reach)),
             long(std::ceil(std::max(x1, x2) + reach)), long(std::ceil(std::max(y1, y2) + reach)));
    };
    // A slanted segment changes the tiles along it, not every tile of its box: it is marked in pieces of
    // half a tile.
    const auto mark_segment = [&](QPoint a, QPoint b) {
        const double dx = double(b.x()) - a.x(), dy = double(b.y()) - a.y();
        const double length = std::max(std::abs(dx), std::abs(dy));
        // A segment 20 pixels long is cut into ceil(20 / 4) = 5 pieces; one of up to 8 pixels
        // stays whole. The upper limit keeps a segment running far off the canvas from costing a
        // huge number of pieces.
        const int pieces = length <= tile || length > longest ? 1 : static_cast<int>(std::ceil(length / (tile / 2.0)));
        for (int i = 0; i < pieces; ++i) {
            const double from = double(i) / pieces, to = double(i + 1) / pieces;
            mark_span(a.x() + dx * from, a.y() + dy * from, a.x() + dx * to, a.y() + dy * to);
        }
    };
    const std::size_t count = points.size();
    if (count == 1) mark_segment(points[0], points[0]);
    for (std::size_t i = 0; i + 1 < count; ++i) mark_segment(points[i], points[i + 1]);
    // With two points the closing segment would retrace the first one, which is already marked.
    if (closed && count > 2) mark_segment(points[count - 1], points[0]);
}

// Starting a new chain also restarts the dotted pattern, so that the next line_to begins with a
// full dot.
void Canvas::move_to(int x, int y) {
    position_ = {x, y};
    dash_phase_ = 0;
}

// Passing dash_phase_ by reference lets stroke_polyline advance it, so the pattern continues
// across successive calls. The position moves even when a clear pen draws nothing.
void Canvas::line_to(int x, int y) {
    const QPoint points[2] = {position_, {x, y}};
    stroke_polyline(points, false, dash_phase_);
    position_ = {x, y};
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    move_to(x1, y1);
    line_to(x2, y2);
}

// The phase is a local one: neither the pen position nor the pattern of a line_to chain is
// disturbed.
void Canvas::polyline(std::span<const QPoint> points) {
    double phase = 0;
    stroke_polyline(points, false, phase);
}

// Strokes the segments between the points and adds their length to phase, which is in logical
// pixels on entry and exit. A clear pen leaves phase unchanged.
void Canvas::stroke_polyline(std::span<const QPoint> points, bool closed, double& phase) {
    if (pen_.style == PenStyle::clear || points.empty()) return;
    const int width = pen_pixels();
    const bool dotted = pen_dotted();
    mark_points(points, closed);
    const std::size_t count = points.size();
    // A single point yields no segment when open and one segment onto itself when closed.
    const std::size_t segments = closed ? count : count - 1;

    if (rendering_ == Rendering::exact && width == 1) {
        // Here the phase counts pixels along each segment's longer axis, not true length: (0,0) to
        // (3,4) adds 4, whereas the smooth path below adds 5.
        long step = std::lround(phase);
        for (std::size_t i = 0; i < segments; ++i) stroke_exact_segment(points[i], points[(i + 1) % count], step);
        phase = static_cast<double>(step);
        return;
    }

    // Odd widths are centred on pixel centres, even ones on pixel corners, so both fill whole rows.
    const double offset = width % 2 ? 0.5 : 0.0;
    // From here on lengths are in device pixels, including half_width and travelled.
    const double half_width = width * ratio_ / 2.0;
    const raster::Clip clip = device_clip();
    // The cutting box is larger than the clip by the stroke's half width and 2 more, so the ends
    // made by cutting, with their caps, fall outside the visible area.
    const geometry::Box box =
        geometry::Box{double(clip.left), double(clip.top), double(clip.right), double(clip.bottom)}.grown(half_width +
                                                                                                          2);
    const QRgb colour = raster::device_colour(pen_.colour);
    const bool thin = width == 1;
    const bool antialiased = rendering_ == Rendering::smooth;
    const auto device = [&](QPoint p) { return QPointF((p.x() + offset) * ratio_, (p.y() + offset) * ratio_); };
    double travelled = phase * ratio_;

    // This also catches a single point, which has no segments when open and would otherwise leave
    // no mark.
    if (!thin && std::all_of(points.begin(), points.end(), [&](QPoint p) { return p == points[0]; })) {
        const QPointF dot = device(points[0]); // a zero-length wide line is a dot
        if (box.left <= dot.x() && dot.x() <= box.right && box.top <= dot.y() && dot.y() <= box.bottom)
            raster::stroke_segment(image_, clip, dot, dot, half_width, raster::Cap::round, antialiased, colour);
        return;
    }
    for (std::size_t i = 0; i < segments; ++i) {
        const QPoint from = points[i], to = points[(i + 1) % count];
        QPointF a = device(from), b = device(to);
        const double length = distance(a, b);
        // Besides having nothing to draw, such a segment has no direction: the divisions by length
        // below would fail.
        if (length == 0 && thin) continue;
        if (thin) {
            // Half a pixel along the longer axis before the first pixel's centre and before the last one,
            // so that an open line covers its first pixel and leaves out its last; joints get half a pixel
            // on both sides.
            const double ux = (b.x() - a.x()) / length, uy = (b.y() - a.y()) / length;
            const double major = major_extension(from, to) * ratio_;
            // A horizontal line from x = 2 to x = 6 at ratio 1 has its centres at 2.5 and 6.5.
            // Both ends move back by 0.5, to 2.0 and 6.0, so pixels 2 to 5 are covered and pixel 6
            // is left to the next line.
            const double start = i == 0 && !closed ? major : 0.5 * ratio_;
            const double end = i + 1 == segments && !closed ? -major : 0.5 * ratio_;
            a = QPointF(a.x() - ux * start, a.y() - uy * start);
            b = QPointF(b.x() + ux * end, b.y() + uy * end);
        }
        // The pattern is measured from the first pixel's centre, half a pixel on, so that its on and off
        // stretches end between pixel centres.
        const double stroke_length = distance(a, b);
        // In the line from 2 to 6 with phase 0 this is -0.5, and the half pixel added below brings
        // it to 0 at x = 2.0. The first dot then covers 2.0 to 5.0, exactly pixels 2, 3 and 4.
        const double pattern_start =
            travelled - (thin ? (i == 0 && !closed ? major_extension(from, to) : 0.5) : 0.0) * ratio_;
        double entry = 0;
        // entry is the fraction of the segment cut away at its start. Multiplied by stroke_length,
        // which was taken before the cut, it keeps the dots in place however much of the line lies
        // off the canvas.
        if (geometry::clip_segment(a, b, box, &entry)) {
            raster::Dash dash;
            if (dotted)
                dash = {dot_on * ratio_, (dot_period - dot_on) * ratio_,
                        pattern_start + 0.5 * ratio_ + entry * stroke_length};
            raster::stroke_segment(image_, clip, a, b, half_width, thin ? raster::Cap::flat : raster::Cap::round,
                                   antialiased, colour, dash);
        }
        // The distance between the centres is added, not the lengthened stroke, and also for
        // segments that were cut away entirely, so the pattern stays continuous round corners.
        travelled += length;
    }
    phase = travelled / ratio_;
}

// Paints a one-pixel line by whole logical pixels. step is the running pixel count of the chain
// and selects dot or gap.
void Canvas::stroke_exact_segment(QPoint a, QPoint b, long& step) {
    const long length = std::max(std::labs(long(b.x()) - a.x()), std::labs(long(b.y()) - a.y()));
    QPointF from(a), to(b);
    double entry = 0;
    if (geometry::clip_segment(from, to, guard(2), &entry)) {
        const bool dotted = pen_dotted();
        // With step 0, length 40 and a quarter of the line cut off, counting begins at 10; 10 % 6
        // = 4 falls in the gap, as it would on the uncut line.
        const long first = step + std::lround(entry * length);
        const base::Colour colour = pen_.colour;
        raster::bresenham(std::lround(from.x()), std::lround(from.y()), std::lround(to.x()), std::lround(to.y()),
                          [&](long x, long y, long k) {
                              if (dotted && (first + k) % dot_period >= dot_on) return;
                              // Marking is off because stroke_polyline has marked the tiles
                              // already.
                              fill_box(x, y, x + 1, y + 1, colour, false);
                          });
    }
    // Counted even if nothing was visible, so that the next segment continues the pattern
    // correctly.
    step += length;
}

// Strokes an already flattened curve. The points are logical and carry their pixel-centre offset
// from the caller, so none is added here, and round caps cover the joints between the short
// segments. The whole bounding box is marked rather than the tiles along the curve.
void Canvas::stroke_curve(const QPolygonF& points, bool closed) {
    if (points.size() < 2 || pen_.style == PenStyle::clear) return;
    mark_box(geometry::bounding_box(points));
    const double half_width = pen_pixels() * ratio_ / 2.0;
    const raster::Clip clip = device_clip();
    const geometry::Box box =
        geometry::Box{double(clip.left), double(clip.top), double(clip.right), double(clip.bottom)}.grown(half_width +
                                                                                                          2);
    const QRgb colour = raster::device_colour(pen_.colour);
    const bool dotted = pen_dotted();
    double travelled = 0;
    const qsizetype segments = closed ? points.size() : points.size() - 1;
    for (qsizetype i = 0; i < segments; ++i) {
        QPointF a = points[i] * ratio_, b = points[(i + 1) % points.size()] * ratio_;
        const double length = distance(a, b);
        double entry = 0;
        if (geometry::clip_segment(a, b, box, &entry)) {
            raster::Dash dash;
            if (dotted) dash = {dot_on * ratio_, (dot_period - dot_on) * ratio_, travelled + entry * length};
            raster::stroke_segment(image_, clip, a, b, half_width, raster::Cap::round, rendering_ == Rendering::smooth,
                                   colour, dash);
        }
        travelled += length;
    }
}

// Draws through QPainter when the control points are within reach, otherwise as flattened
// segments.
void Canvas::bezier(std::span<const QPoint> points) {
    if (points.size() < 4 || pen_.style == PenStyle::clear) return;
    const double offset = pen_pixels() % 2 ? 0.5 : 0.0;
    QPolygonF control;
    for (QPoint p : points) control.append(QPointF(p.x() + offset, p.y() + offset));
    const geometry::Box bounds = geometry::bounding_box(control);
    const geometry::Box visible = guard(pen_pixels() + 2);
    // A Bézier curve stays within the hull of its control points, so if their box misses the
    // visible area the curve does too.
    if (!visible.intersects(bounds)) return;
    if (!visible.grown(qt_safe_margin).contains(bounds)) {
        // 0.25 / ratio_ is a quarter of a device pixel expressed in logical units.
        stroke_curve(geometry::flatten_beziers(control, 0.25 / ratio_, visible), false);
        return;
    }
    QPainterPath path(control[0]);
    // Seven points give two curves, at i = 1 and i = 4, each starting where the last ended.
    // Leftover points that do not complete a curve are ignored.
    for (qsizetype i = 1; i + 2 < control.size(); i += 3) path.cubicTo(control[i], control[i + 1], control[i + 2]);
    mark_box(bounds);
    prepare_qt_pen_and_brush(true, false, rendering_ == Rendering::smooth);
    painter().drawPath(path);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    // Far-off edges are pulled in to just beyond the canvas, far enough that the pen's band on
    // them stays invisible. This keeps the arithmetic small and bounds the dotted loops by the
    // canvas size.
    const long margin = pen_pixels() + 4L;
    const auto clamp_x = [&](long v) { return std::clamp(v, -margin, width_ + margin); };
    const auto clamp_y = [&](long v) { return std::clamp(v, -margin, height_ + margin); };
    const long l = clamp_x(std::min(left, right)), r = clamp_x(std::max(left, right));
    const long t = clamp_y(std::min(top, bottom)), b = clamp_y(std::max(top, bottom));
    if (r <= l || b <= t) return;
    const bool filled = brush_.style == BrushStyle::solid;
    if (pen_.style == PenStyle::clear) {
        if (filled) fill_box(l, t, r, b, brush_.colour);
        return;
    }
    // The pen's band straddles the outer pixels of the box, as far inside as outside for odd widths.
    const long w = pen_pixels(), a = (w - 1) / 2;
    const long ol = l - a, orr = r + a, ot = t - a, ob = b + a;
    // The brush stops at the band, so the gaps of a dotted outline keep what was there before.
    if (filled) fill_box(ol + w, ot + w, orr - w, ob - w, brush_.colour);
    const base::Colour colour = pen_.colour;
    if (!pen_dotted()) {
        // The top and bottom bands own the corners and the side bands fit between them. The min
        // and max keep the bands from overlapping or overshooting when the box is thinner than two
        // pen widths.
        fill_box(ol, ot, orr, std::min(ot + w, ob), colour);
        fill_box(ol, std::max(ob - w, ot + w), orr, ob, colour);
        fill_box(ol, ot + w, std::min(ol + w, orr), ob - w, colour);
        fill_box(std::max(orr - w, ol + w), ot + w, orr, ob - w, colour);
        return;
    }
    // Dotted: the pattern runs clockwise round the outline from the top-left corner.
    long k = 0;
    // k advances for gaps as well as dots. A box of 10 by 5 visits 10 + 4 + 9 + 3 = 26 pixels,
    // each corner once.
    const auto dot = [&](long x, long y) {
        if (k++ % dot_period < dot_on) fill_box(x, y, x + 1, y + 1, colour);
    };
    for (long x = l; x < r; ++x) dot(x, t);
    // A box one row high is complete after its top side; going on would run back over the same
    // pixels. The same holds below for one column.
    if (b - t == 1) return;
    for (long y = t + 1; y < b; ++y) dot(r - 1, y);
    if (r - l == 1) return;
    for (long x = r - 2; x >= l; --x) dot(x, b - 1);
    for (long y = b - 2; y > t; --y) dot(l, y);
}

void Canvas::fill_rect(int left, int top, int right, int bottom) {
    if (brush_.style == BrushStyle::solid) fill_rect(left, top, right, bottom, brush_.colour);
}

void Canvas::fill_rect(int left, int top, int right, int bottom, base::Colour colour) {
    fill_box(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom), colour);
}

// Sets up the painter for a following drawPath. It has to run before each such call, since
// fill_qt_polygon leaves its own pen and brush behind.
void Canvas::prepare_qt_pen_and_brush(bool with_pen, bool with_brush, bool antialias) {
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, antialias);
    if (with_pen) {
        const int width = pen_pixels();
        // Round caps would lengthen each dot of a thin dotted pen by half a pixel at both ends,
        // hence the flat ones at width 1.
        QPen pen(qt_colour(pen_.colour), width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
        // Qt measures dash patterns in pen widths; a dotted pen is one pixel wide here, so the
        // numbers are logical pixels.
        if (pen_dotted()) pen.setDashPattern({double(dot_on), double(dot_period - dot_on)});
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(with_brush ? QBrush(qt_colour(brush_.colour)) : QBrush(Qt::NoBrush));
}

// Fills without an outline. Fewer than three points enclose nothing, which may also be what
// remains after clipping.
void Canvas::fill_qt_polygon(const QPolygonF& polygon, base::Colour colour, bool antialias) {
    if (polygon.size() < 3) return;
    mark_box(geometry::bounding_box(polygon));
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setPen(Qt::NoPen);
    p.setBrush(qt_colour(colour));
    p.drawPolygon(polygon, Qt::OddEvenFill);
}

// The fill is drawn first, up to the centres of the outline's pixels, and the stroke then covers
// its edge. One or two points get a stroke but no fill.
void Canvas::polygon(std::span<const QPoint> points) {
    if (points.empty()) return;
    QPolygonF centres;
    for (QPoint p : points) centres.append(QPointF(p.x() + 0.5, p.y() + 0.5));
    const geometry::Box visible = guard(pen_pixels() + 2);
    const geometry::Box bounds = geometry::bounding_box(centres);
    if (!visible.intersects(bounds)) return;
    if (brush_.style == BrushStyle::solid && points.size() >= 3) {
        const bool safe = visible.grown(qt_safe_margin).contains(bounds);
        // Only the fill uses the cut polygon; the outline below keeps the original vertices, since
        // stroke_polyline cuts each segment itself.
        fill_qt_polygon(safe ? centres : geometry::clip_polygon(centres, visible), brush_.colour,
                        rendering_ == Rendering::smooth);
    }
    double phase = 0;
    stroke_polyline(points, true, phase);
}

void Canvas::ellipse(int left, int top, int right, int bottom) { elliptic(0, left, top, right, bottom, 0, 0, 0, 0); }

void Canvas::arc(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y) {
    elliptic(1, left, top, right, bottom, start_x, start_y, end_x, end_y);
}

void Canvas::pie(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y) {
    elliptic(2, left, top, right, bottom, start_x, start_y, end_x, end_y);
}

void Canvas::chord(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y) {
    elliptic(3, left, top, right, bottom, start_x, start_y, end_x, end_y);
}

// kind: 0 ellipse, 1 arc, 2 pie, 3 chord.
void Canvas::elliptic(int kind, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                      int end_y) {
    // Held as doubles, so that the width and height of a box spanning the whole int range do not
    // overflow.
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    if (r - l < 1 || b - t < 1) return;
    const bool with_pen = pen_.style != PenStyle::clear;
    const bool with_brush = kind != 1 && brush_.style == BrushStyle::solid;
    if (!with_pen && !with_brush) return;
    const geometry::Box visible = guard(pen_pixels() + 2);
    const geometry::Box bounds{l, t, r, b};
    if (!visible.intersects(bounds)) return;

    // The pen runs through the centres of the box's outer pixels; without a pen the fill reaches its edges.
    const double inset = with_pen ? 0.5 : 0.0;
    // A box from 10 to 20 gives an oval from 10.5 to 19.5 with a pen, radius 4.5, and from 10 to
    // 20 without one, radius 5.
    const QRectF oval(l + inset, t + inset, r - l - 2 * inset, b - t - 2 * inset);
    const QPointF centre = oval.center();
    const double rx = oval.width() / 2, ry = oval.height() / 2;
    double start = 0, sweep = two_pi;
    if (kind != 0) {
        const auto radial = [&](int x, int y) {
            // y grows downwards on the canvas, so dy is reversed to make angles run
            // counter-clockwise as seen. A radial point on the centre itself has no direction and
            // counts as angle 0.
            const double dx = x - centre.x(), dy = centre.y() - y;
            return dx == 0 && dy == 0 ? 0.0 : std::atan2(dy, dx);
        };
        // On a stretched ellipse the angle of a radial differs from the curve's parameter: with rx
        // 20 and ry 10, the 45 degree radial meets the curve at parameter 63.4 degrees.
        start = geometry::parametric_angle(radial(start_x, start_y), rx, ry);
        // fmod keeps the sign, so a negative sweep is turned round once. On a circle, from 135 to
        // -135 degrees gives -270, which becomes 90 counter-clockwise.
        sweep = std::fmod(geometry::parametric_angle(radial(end_x, end_y), rx, ry) - start, two_pi);
        if (sweep < 0) sweep += two_pi;
        if (sweep < 1e-9) sweep = two_pi; // equal radials: the whole ellipse
    }
    const bool antialias = rendering_ == Rendering::smooth;

    if (!visible.grown(qt_safe_margin).contains(bounds)) {
        QPolygonF outline = geometry::ellipse_points(centre, rx, ry, start, sweep, visible);
        // With the centre in front, closing the outline produces both radii of the pie. A chord
        // closes straight from its last point to its first, and an arc stays open.
        if (kind == 2) outline.prepend(centre);
        if (with_brush) fill_qt_polygon(geometry::clip_polygon(outline, visible), brush_.colour, antialias);
        if (with_pen) stroke_curve(outline, kind != 1);
        return;
    }
    QPainterPath path;
    switch (kind) {
    case 0: path.addEllipse(oval); break;
    case 1:
        // arcTo joins the current point to the start of the arc with a line, so arcs and chords
        // must move there first. The pie starts from the centre and uses that line as its first
        // radius.
        path.arcMoveTo(oval, start * degrees);
        path.arcTo(oval, start * degrees, sweep * degrees);
        break;
    case 2:
        path.moveTo(centre);
        path.arcTo(oval, start * degrees, sweep * degrees);
        path.closeSubpath();
        break;
    default:
        path.arcMoveTo(oval, start * degrees);
        path.arcTo(oval, start * degrees, sweep * degrees);
        path.closeSubpath();
        break;
    }
    mark_box(bounds);
    prepare_qt_pen_and_brush(with_pen, with_brush, antialias);
    painter().drawPath(path);
}

} // namespace paint
