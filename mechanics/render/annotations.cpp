/*
 * Measures and paints the annotations in two phases. First lay_out_annotations expands the live
 * texts, writes their new sizes into the experiment's records and returns boxes that also cover
 * the older, wider drawing; then the draw functions read those records and the layout. Layout
 * entries match record rows by index, so the rows must not be reordered between the two phases.
 * The functions that take the layout copy each box back from the still canvas just before drawing
 * over it, while trail pieces are drawn into the still canvas too and so survive later restores.
 */
#include "mechanics/render/annotations.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "common/paint/fonts.h"
#include "mechanics/render/primitives.h"

#include <algorithm>
#include <cmath>

namespace mechanics {

namespace {

using base::truncate_to_pixel;

/// The box (left, top)–(right, bottom) less its right column and bottom row. Sums are taken in long and
/// the box is cut far outside any canvas, so a label placed at the ends of the int range overflows nothing.
QRect box(long left, long top, long right, long bottom) {
    // 2^29 fits an int with either sign, and QRect's own int arithmetic stays in range too: from
    // -2^29 to 2^29 the width is at most 2^30 + 1.
    static constexpr long reach = 1L << 29;
    const auto cut = [](long v) { return static_cast<int>(std::clamp(v, -reach, reach)); };
    // QRect built from two points includes both corners, hence the - 1: left 10 and right 16 give
    // columns 10 to 15, six in all.
    return QRect(QPoint(cut(left), cut(top)), QPoint(cut(right - 1), cut(bottom - 1)));
}

// Turns QRect's inclusive corners back into the exclusive ends given to `box`: a right end of 16
// is stored as 15 and passed on as 16. An entry whose box was never set holds a default, empty
// QRect and copies nothing.
void restore(paint::Canvas& canvas, const paint::Canvas& still, const QRect& r) {
    if (r.isEmpty()) return;
    canvas.copy_from(still, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

/// Where a measured object stands now, in world metres.
std::optional<Vec2> measured_point(const Experiment& e, const MeasuredObject& object) {
    // Objects are found by name, and the first row with that name wins if several share it.
    if (object.type == MeasuredType::body) {
        const int count = rows_in_use(e.bodies, body_capacity);
        for (int i = 0; i < count; ++i) {
            const Body& b = e.bodies[static_cast<std::size_t>(i)];
            if (b.name == object.name) return Vec2{b.x, b.y};
        }
    } else if (object.type == MeasuredType::aux_point) {
        const int count = rows_in_use(e.aux_points, aux_point_capacity);
        for (int i = 0; i < count; ++i) {
            const AuxPoint& p = e.aux_points[static_cast<std::size_t>(i)];
            if (p.name == object.name) return Vec2{p.x, p.y};
        }
    }
    // Reached for any other type and for a name that no row in use carries; draw_guide_lines then
    // drops the whole path.
    return std::nullopt;
}

// The sign of the setting is ignored and zero counts as one digit: -3 gives 3, 0 gives 1.
int label_digits(const Settings& s) { return std::max(1, std::abs(s.output_precision)); }

} // namespace

base::FontRecord measurement_font(base::Colour colour) { return paint::pixel_font("宋体", 13, 0, colour); }

// Every row in use gets an entry, an empty one if it shows nothing, because the draw functions
// index the layout by row. Each restore box must be built before the record's stored width is
// overwritten, since that width is the only trace of how far the previous drawing reached.
AnnotationLayout lay_out_annotations(Experiment& e, paint::Canvas& metrics, const LiveValues& live, bool running) {
    AnnotationLayout layout;
    const int measurements = rows_in_use(e.measurements, measurement_capacity);
    // Set once, as the loop changes no font. It is the font draw_measurement_labels uses, so the
    // widths agree; the colour is left at its default because only the extent is read.
    metrics.set_font(measurement_font({}));
    for (int i = 0; i < measurements; ++i) {
        Measurement& m = e.measurements[static_cast<std::size_t>(i)];
        AnnotationLayout::Text label;
        // A hidden quantity keeps an empty text and an empty box, and its recorded label size
        // stays as it was.
        if (m.kind != MeasurementKind::hidden_quantity) {
            label.text = m.caption + base::format_g(m.value, label_digits(e.settings));
            const int w = metrics.text_extent(label.text).width(), h = 13;
            // The old box too: a label that got shorter leaves none of its tail in the editor's repaints.
            const long x = m.label_x, y = m.label_y;
            // With x = 100, an old width of 60 and a new one of 48, the box ends at 161 and so
            // clears columns 100 to 160.
            label.restore = box(x, y, x + std::max(w, m.label_width) + 1, y + std::max(h, m.label_height) + 1);
            m.label_width = w;
            m.label_height = h;
        }
        layout.measurement_labels.push_back(std::move(label));
    }

    const int notes = rows_in_use(e.line_notes, line_note_capacity);
    for (int i = 0; i < notes; ++i) {
        LineNote& note = e.line_notes[static_cast<std::size_t>(i)];
        AnnotationLayout::Text shown;
        if (!note.text.empty()) {
            metrics.set_font(note.font);
            shown.text = live.expand(e, note.text);
            const int w = metrics.text_extent(shown.text).width();
            const int h = std::abs(paint::effective_height(note.font));
            const long x = note.x, y = note.y;
            // The margins take in the button's raised edge, which draw_line_notes carries to x + w
            // + 3 and y + h + 4. With x = 100 and w = 40 that edge stands at 143, and the last
            // column of the box is 144.
            shown.restore = box(x - 2, y - 2, x + std::max(w, note.text_width) + 5, y + h + 6);
            note.text_width = w;
        }
        layout.line_notes.push_back(std::move(shown));
    }

    const int points = rows_in_use(e.aux_points, aux_point_capacity);
    for (int i = 0; i < points; ++i) {
        AuxPoint& p = e.aux_points[static_cast<std::size_t>(i)];
        AnnotationLayout::Point point;
        // The boxes below are placed by the last drawn position, not by `point.at`, because that
        // is where old marks have to be wiped.
        const long lx = p.last_px, ly = p.last_py;
        point.at = e.settings.canvas.to_pixel({p.x, p.y});
        point.marker_restore = box(lx - 5, ly - 5, lx + 6, ly + 6);
        if (!p.label.empty()) {
            metrics.set_font(p.label_font);
            point.label = live.expand(e, p.label);
            if (!point.label.empty()) {
                const int fh = paint::effective_height(p.label_font);
                // Uses the label width of the previous layout, which the next line replaces. The
                // height enters with its sign: a value of -13 puts the bottom at ly + 19.
                point.label_restore = box(lx + 4, ly + 4, lx + long{p.label_width} + 8, ly - fh + 6);
                p.label_width = metrics.text_extent(point.label).width();
            }
        }
        layout.aux_points.push_back(std::move(point));
    }
    // Comes after the loop, so that nothing it records about the points can reach the boxes
    // already built from last_px and last_py.
    layout.trails = advance_aux_points(e, running);
    return layout;
}

void draw_aux_points(const DrawContext& c, const AnnotationLayout& layout, paint::Canvas& still) {
    paint::Canvas& canvas = c.canvas;
    const auto& points = c.experiment.aux_points;
    const int width = c.settings().line_width;
    // Neither the layout nor the rows are indexed past their end if their counts differ.
    const int count =
        std::min<int>(static_cast<int>(layout.aux_points.size()), rows_in_use(points, aux_point_capacity));
    for (int i = 0; i < count; ++i) {
        const AuxPoint& p = points[static_cast<std::size_t>(i)];
        const AnnotationLayout::Point& point = layout.aux_points[static_cast<std::size_t>(i)];
        const int px = point.at.x, py = point.at.y;
        // Far off the canvas the point sticks at the int range: its marks must not wrap round.
        const auto offset = [](int v, int d) { return truncate_to_pixel(static_cast<double>(v) + d); };
        restore(canvas, still, point.marker_restore);
        canvas.set_pen({base::Colour::from_rgb(0x96, 0x96, 0x96), 1, paint::PenStyle::solid});
        canvas.set_brush({p.colour, paint::BrushStyle::solid});
        canvas.ellipse(offset(px, -4), offset(py, -4), offset(px, 4), offset(py, 4));
        // The filled marker is done; with a clear brush the selection circle, drawn in the same
        // box, leaves the marker's colour visible.
        canvas.set_brush_style(paint::BrushStyle::clear);
        for (const AuxTrail& trail : layout.trails) {
            if (trail.point != i) continue;
            // The piece goes into the still layer as well as the canvas, or the next restore over
            // it would erase it.
            for (paint::Canvas* target : {&still, &canvas}) {
                target->set_pen({trail.colour, width, paint::PenStyle::solid});
                target->line(trail.from.x, trail.from.y, trail.to.x, trail.to.y);
            }
        }
        if (c.selected(KindCode::aux_point, i)) {
            canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            canvas.ellipse(offset(px, -4), offset(py, -4), offset(px, 4), offset(py, 4));
        }
        if (!point.label.empty()) {
            restore(canvas, still, point.label_restore);
            canvas.set_font(p.label_font);
            canvas.text_out(offset(px, 4), offset(py, 4), point.label);
        }
    }
}

void draw_aux_vectors(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    const auto& points = c.experiment.aux_points;
    const int count = rows_in_use(points, aux_point_capacity);
    for (int i = 0; i < count; ++i) {
        const AuxPoint& p = points[static_cast<std::size_t>(i)];
        if (p.vector_shown == 0) continue;
        const PixelPoint at = c.mapping().to_pixel({p.x, p.y});
        canvas.set_pen({p.colour, c.settings().line_width, paint::PenStyle::solid});
        // A variable without a value counts as 0. In cartesian mode one missing component leaves
        // an arrow along the other axis; with both missing the magnitude is 0 and no arrow is
        // drawn.
        const double first = c.live.value(c.experiment, p.vector_x_variable).value_or(0);
        const double second = c.live.value(c.experiment, p.vector_y_variable).value_or(0);
        double magnitude, angle;
        if (p.vector_mode == VectorMode::cartesian) {
            magnitude = std::sqrt(first * first + second * second);
            angle = vector_direction(first, second);
        } else {
            // The angle is passed on unconverted, so the variable has to hold it in the unit that
            // vector_direction returns.
            magnitude = first;
            angle = second;
        }
        // Written as a negation so that a NaN magnitude is refused along with zero and negative
        // ones.
        if (!(magnitude > 1e-50) || !std::isfinite(angle)) continue;
        draw_arrow(canvas, at.x, at.y, arrow_length(magnitude, p.vector_scale, aux_arrow.cap), angle, aux_arrow);
    }
}

void draw_guide_lines(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    const Experiment& e = c.experiment;
    const int count = rows_in_use(e.measurements, measurement_capacity);
    for (int i = 0; i < count; ++i) {
        const Measurement& m = e.measurements[static_cast<std::size_t>(i)];
        if (m.guide_lines_shown == 0) continue;
        // A distance joins two objects with one segment; an angle joins three with two segments
        // that meet at the second object.
        const int points = m.kind == MeasurementKind::distance ? 2 : m.kind == MeasurementKind::angle ? 3 : 0;
        if (points == 0) continue;
        std::vector<QPoint> path;
        for (int k = 0; k < points; ++k) {
            const auto at = measured_point(e, m.objects[static_cast<std::size_t>(k)]);
            if (!at) break;
            const PixelPoint p = c.mapping().to_pixel(*at);
            path.emplace_back(p.x, p.y);
        }
        // One object that cannot be found suppresses all the lines of this measurement, so no
        // angle is left with a single arm.
        if (static_cast<int>(path.size()) != points) continue;
        canvas.set_pen({m.colour, 1, paint::PenStyle::dotted});
        for (std::size_t k = 0; k + 1 < path.size(); ++k)
            canvas.line(path[k].x(), path[k].y(), path[k + 1].x(), path[k + 1].y());
        canvas.set_pen_style(paint::PenStyle::solid);
    }
    // The loop leaves the pen 1 px wide; the width goes back to the setting for whatever is drawn
    // next.
    canvas.set_pen_width(c.settings().line_width);
}

void draw_measurement_labels(const DrawContext& c, const AnnotationLayout& layout, const paint::Canvas& still) {
    paint::Canvas& canvas = c.canvas;
    const auto& measurements = c.experiment.measurements;
    const int count = std::min<int>(static_cast<int>(layout.measurement_labels.size()),
                                    rows_in_use(measurements, measurement_capacity));
    canvas.set_brush_style(paint::BrushStyle::clear);
    for (int i = 0; i < count; ++i) {
        const Measurement& m = measurements[static_cast<std::size_t>(i)];
        const AnnotationLayout::Text& label = layout.measurement_labels[static_cast<std::size_t>(i)];
        if (label.text.empty()) continue;
        restore(canvas, still, label.restore);
        canvas.set_font(measurement_font(m.colour));
        // The restore box was built from these same label coordinates, so a label must not move
        // between layout and painting.
        canvas.text_out(m.label_x, m.label_y, label.text);
    }
}

void draw_line_notes(const DrawContext& c, const AnnotationLayout& layout, const paint::Canvas& still) {
    paint::Canvas& canvas = c.canvas;
    const auto& notes = c.experiment.line_notes;
    const int count = std::min<int>(static_cast<int>(layout.line_notes.size()), rows_in_use(notes, line_note_capacity));
    for (int i = 0; i < count; ++i) {
        const LineNote& note = notes[static_cast<std::size_t>(i)];
        const AnnotationLayout::Text& shown = layout.line_notes[static_cast<std::size_t>(i)];
        // Tests the text as written, not as expanded: a note whose live text comes out empty still
        // has its box restored and keeps its button frame.
        if (note.text.empty()) continue;
        canvas.set_brush_style(paint::BrushStyle::clear);
        restore(canvas, still, shown.restore);
        canvas.set_font(note.font);
        const int w = note.text_width, h = std::abs(paint::effective_height(note.font)), x = note.x, y = note.y;
        // The frame stands one row lower than the font's height suggests: the ideographs fill their em
        // box to its foot, which the frame's bottom edge would otherwise touch.
        const int foot = y + h + 1;
        if (note.look == LineNoteLook::button) {
            canvas.set_pen({base::colours::white, 1, paint::PenStyle::solid});
            canvas.rectangle(x - 2, y - 2, x + w + 2, foot + 2);
            // A second edge along the bottom and right, one pixel outside the frame. With x = 100,
            // y = 50, w = 40 and foot = 67 the frame's corners are (98, 48) and (142, 69), and
            // this line runs along y = 70 and x = 143.
            const QPoint raised[] = {
                {x + 1, foot + 1}, {x + 1, foot + 3}, {x + w + 3, foot + 3}, {x + w + 3, y + 1}, {x + w + 1, y + 1}};
            canvas.polyline(raised);
        }
        canvas.text_out(x, y, shown.text);
        if (c.selected(KindCode::line_note, i)) {
            canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            canvas.rectangle(x - 2, y - 2, x + w + 2, foot + 2);
        }
    }
}

void draw_paragraph_notes(const DrawContext& c) {
    paint::Canvas& canvas = c.canvas;
    const auto& notes = c.experiment.paragraph_notes;
    const int count = rows_in_use(notes, paragraph_note_capacity);
    canvas.set_brush_style(paint::BrushStyle::clear);
    for (int i = 0; i < count; ++i) {
        const ParagraphNote& note = notes[static_cast<std::size_t>(i)];
        canvas.set_font(note.font);
        for (std::size_t j = 0; j < note.lines.size(); ++j) {
            // Lines stand 1.1 font heights apart, whatever the sign of the height. Each offset is
            // worked out from j, so rounding does not add up: at height 13 the fifth line is 57.2
            // px down, not 4 × 14 = 56.
            const double offset = std::fabs(note.font.height * 1.1 * static_cast<double>(j));
            canvas.text_out(note.x, truncate_to_pixel(offset + note.y), note.lines[j]);
        }
        if (c.selected(KindCode::paragraph_note, i)) {
            canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
            canvas.rectangle(note.x - 2, note.y - 2, note.x + note.width + 2, note.y + note.height + 2);
        }
    }
}

} // namespace mechanics
