/*
 * Paints the curve-fit graph in layers on a painter the caller supplies. draw_fit_axes fills the
 * whole field white, so it has to run before the points, the fitted curve and the manual fit, or
 * it would erase them. The layers share one GraphFrame, whose origin and scales decide where data
 * lands, and one GraphTexts, whose three fonts measure and draw the texts. Each layer saves the
 * painter's state and restores it, so pens, hints and half-pixel shifts do not leak into the next
 * one.
 */
#include "mechanics/sensors/drawing/fit_graph_picture.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace mechanics::sensors {

namespace {

using base::truncate_to_pixel;

const QColor tick_colour(100, 100, 100);
const QColor axis_colour(20, 20, 20);
const QColor manual_colour(128, 0, 128);
// Antialiased strokes through pixel centres, so that a line on whole pixels stays one pixel wide.
constexpr double pixel_centre = 0.5;

// The length is passed along because a string_view need not end in a null character.
QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Text with the top-left corner of its cell at (x, y), as the graph writes its numbers.
void text_at(QPainter& painter, TableTexts& texts, int x, int y, const QString& text, const QColor& colour) {
    // drawText takes the baseline, so the ascent is added to turn the top of the cell into a
    // baseline position.
    const QFontMetrics metrics(texts.qfont());
    painter.setFont(texts.qfont());
    painter.setPen(colour);
    painter.drawText(x, y + metrics.ascent(), text);
}

// Ticks along one axis: every 5 px small, every 50 px large, both ways from the origin within [0, end].
template <typename Stroke>
void ticks(double origin, int end, Stroke stroke) {
    // Step 0 is the origin itself and gets a large tick. With the origin at 126, step 1 lands on
    // 131 with half-length 3 and step 10 on 176 with half-length 6. The cap on f ends the loop
    // when the origin lies so far before the field that half a million pixels do not reach its
    // end.
    for (int f = 0;; ++f) {
        const int at = truncate_to_pixel(origin + 5.0 * f);
        if (at > end || f > 100000) break;
        stroke(at, f % 10 == 0 ? 6 : 3);
    }
    // Starts at -1 so that the origin's tick is not drawn twice. The remainder test also works for
    // negative steps, since -10 % 10 is 0 in C++. Ticks beyond the end, when the origin lies past
    // it, fall outside the field.
    for (int f = -1;; --f) {
        const int at = truncate_to_pixel(origin + 5.0 * f);
        if (at < 0 || f < -100000) break;
        stroke(at, f % 10 == 0 ? 6 : 3);
    }
}

// Each inner list is a polyline of its own, so gaps between the pieces of a curve are not bridged.
void strokes(QPainter& painter, const std::vector<std::vector<Pixel>>& lines) {
    for (const auto& line : lines) {
        // drawPolyline draws nothing for fewer than two points, so a piece of one pixel is drawn
        // as a point.
        if (line.size() == 1) {
            painter.drawPoint(line.front().x, line.front().y);
            continue;
        }
        QPolygon polygon;
        for (const Pixel& p : line) polygon << QPoint(p.x, p.y);
        painter.drawPolyline(polygon);
    }
}

} // namespace

// Each font has its own TableTexts because the measured sizes are cached per object, and changing
// an object's font empties that cache.
GraphTexts::GraphTexts()
    : numbers(default_table_font()), titles(paint::pixel_font("宋体", 11)), formulas(paint::pixel_font("宋体", 16)) {}

void draw_fit_axes(QPainter& painter, GraphTexts& texts, const GraphFrame& f, double x_units, double y_units,
                   std::string_view x_title, std::string_view y_title) {
    // The frame's values are copied here because the number loops below reuse the name f for their
    // step count, hiding the frame.
    const int w = f.width, h = f.height;
    const double ox = f.ox, oy = f.oy;
    const int oxi = truncate_to_pixel(ox), oyi = truncate_to_pixel(oy);
    painter.save();
    painter.fillRect(0, 0, w, h, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(tick_colour, 1));
    ticks(ox, w, [&](int x, int half) { painter.drawLine(x, oyi - half, x, oyi + half); });
    ticks(oy, h, [&](int y, int half) { painter.drawLine(oxi - half, y, oxi + half, y); });

    painter.setRenderHint(QPainter::Antialiasing, true);
    // A pen 2 px wide centred on a whole coordinate covers one full pixel on either side, so the
    // axes stay sharp without the half-pixel shift that the 1 px curves need.
    painter.setPen(QPen(axis_colour, 2));
    painter.drawLine(0, oyi, w, oyi);
    painter.drawLine(w, oyi, w - 12, oyi - 4);
    painter.drawLine(w, oyi, w - 12, oyi + 4);
    painter.drawLine(oxi, 0, oxi, h);
    painter.drawLine(oxi, 0, oxi - 4, 12);
    painter.drawLine(oxi, 0, oxi + 4, 12);

    auto number = [](double v) { return qtext(base::format_number(v)); };
    // Both loops leave out step 0, where the letter O stands for the two zeros.
    for (int f = 1; ox + 50.0 * f <= w && f < 100000; ++f)
        text_at(painter, texts.numbers, truncate_to_pixel(ox + 50.0 * f + 2), oyi + 8, number(f * x_units), Qt::black);
    for (int f = -1; ox + 50.0 * f >= 0 && f > -100000; --f)
        text_at(painter, texts.numbers, truncate_to_pixel(ox + 50.0 * f + 2), oyi + 8, number(f * x_units), Qt::black);
    if (ox <= w) text_at(painter, texts.numbers, oxi + 4, oyi + 4, QStringLiteral("O"), Qt::black);
    // Pixel rows grow downwards while values grow upwards, hence the minus sign. With the origin
    // at 200 and 2 units per step, f = 1 writes -2 at 250, and f = -1 in the next loop writes 2 at
    // 150.
    for (int f = 1; oy + 50.0 * f <= h && f < 100000; ++f)
        text_at(painter, texts.numbers, oxi + 10, truncate_to_pixel(oy + 50.0 * f), number(-(y_units * f)), Qt::black);
    for (int f = -1; oy + 50.0 * f >= 0 && f > -100000; --f)
        text_at(painter, texts.numbers, oxi + 10, truncate_to_pixel(oy + 50.0 * f), number(-(y_units * f)), Qt::black);

    // The titles are measured first because both are aligned by their right edge: the y title ends
    // at the vertical axis, the x title at the field's right edge just above the horizontal axis.
    const TextSize y_size = texts.titles.measure(y_title);
    texts.titles.draw(painter, oxi - y_size.width, 2, y_title, Qt::black);
    const TextSize x_size = texts.titles.measure(x_title);
    texts.titles.draw(painter, w - x_size.width, oyi - x_size.height - 5, x_title, Qt::black);
    painter.restore();
}

void draw_fit_points(QPainter& painter, const GraphFrame& frame, std::span<const FitPoint> points) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(pixel_centre, pixel_centre);
    for (const FitPoint& point : points) {
        // Tests x alone; a point above or below the field is still passed to the painter.
        if (!point_in_view(frame, point.x)) continue;
        const Pixel p = graph_pixel(frame, point.x, point.y);
        if (point.usable) {
            painter.setPen(Qt::red);
            painter.setBrush(Qt::red);
            painter.drawEllipse(QPointF(p.x, p.y), 2, 2);
        } else {
            // A crisp cross: a marker, not a line of the picture.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
            painter.drawLine(p.x + 4, p.y - 4, p.x - 4, p.y + 4);
            // Switched on again for the next usable point, whose dot is drawn antialiased.
            painter.setRenderHint(QPainter::Antialiasing, true);
        }
    }
    painter.restore();
}

void draw_fitted_curve(QPainter& painter, GraphTexts& texts, const GraphFrame& frame, const FitResult& fit,
                       const std::string& equation) {
    if (!fit.found) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::blue, 1));
    painter.setBrush(Qt::NoBrush);
    painter.translate(pixel_centre, pixel_centre);
    strokes(painter, fit_curve_strokes(fit, frame));
    // Undoes the shift so that the equation starts on whole pixels.
    painter.translate(-pixel_centre, -pixel_centre);
    if (!equation.empty()) texts.formulas.draw(painter, 5, 5, equation, Qt::red);
    painter.restore();
}

void draw_manual_fit(QPainter& painter, GraphTexts& texts, const GraphFrame& frame, ManualFit& fit) {
    if (!fit.active()) return;
    painter.save();
    const TextSize box = texts.formulas.measure(fit.formula());
    // The formula's box ends 5 px short of the right edge, its margin included.
    const int fx = frame.width - box.width + 5;
    texts.formulas.draw(painter, fx, 5, fit.formula(), manual_colour);
    const QString caption = QStringLiteral("手动猜想函数：");
    const QFontMetrics metrics(texts.formulas.qfont());
    // The caption ends where the formula's box begins, so its place depends on the formula's
    // width. Both texts are drawn before the half-pixel shift below, which is meant for the curve.
    text_at(painter, texts.formulas, fx - metrics.horizontalAdvance(caption), 5, caption, manual_colour);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(manual_colour, 1));
    painter.translate(pixel_centre, pixel_centre);
    strokes(painter, fit.strokes(frame));
    painter.restore();
}

} // namespace mechanics::sensors
