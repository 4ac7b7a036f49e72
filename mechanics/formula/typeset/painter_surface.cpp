/*
 * Turns the typesetter's pixel coordinates into QPainter calls. Text arrives by the top of its box
 * and is moved down to the baseline with the shared metrics, while lines and polygons are shifted
 * onto pixel centres. Painter and metrics are held by reference and must outlive the surface.
 * Apart from stretched text, the calls leave their pen, font or brush set on the painter, so each
 * drawing call sets what it needs.
 */
#include "mechanics/formula/typeset/painter_surface.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace mechanics::formula {

PainterSurface::PainterSurface(QPainter& painter, FormulaMetrics& metrics) : painter_(painter), metrics_(metrics) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

void PainterSurface::draw_text(int x, int top, const QString& text, const TextStyle& style, const QColor& colour) {
    painter_.setFont(formula_qfont(style));
    painter_.setPen(colour);
    painter_.drawText(QPointF(x, top + metrics_.ascent(style)), text);
}

void PainterSurface::draw_stretched_text(int x, int top, int height, const QString& text, const TextStyle& style,
                                         const QColor& colour) {
    // The scale must not reach later drawing, so the painter's state is put back at the end.
    painter_.save();
    painter_.translate(x, top);
    // Only the vertical axis is scaled: a height of 60 over a 24-pixel cell gives 2.5. The ascent
    // below is scaled with it, so the text's box fills the asked height from top.
    painter_.scale(1.0, static_cast<double>(height) / std::max(1, metrics_.height(style)));
    painter_.setFont(formula_qfont(style));
    painter_.setPen(colour);
    painter_.drawText(QPointF(0, metrics_.ascent(style)), text);
    painter_.restore();
}

void PainterSurface::draw_polyline(std::span<const QPoint> points, const QColor& colour, int pen_width) {
    if (points.size() < 2) return;
    QPen pen(colour, std::max(1, pen_width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    // Lines on pixel centres stay crisp where they run straight across or down.
    const double shift = pen.width() % 2 == 1 ? 0.5 : 0.0;
    QPolygonF path;
    for (const QPoint& point : points) path << QPointF(point.x() + shift, point.y() + shift);
    painter_.drawPolyline(path);
}

void PainterSurface::fill_polygon(std::span<const QPoint> points, const QColor& colour) {
    QPolygonF polygon;
    // The outline is one pixel wide, an odd width, so the half-pixel shift applies without a test.
    for (const QPoint& point : points) polygon << QPointF(point.x() + 0.5, point.y() + 0.5);
    painter_.setPen(QPen(colour, 1));
    painter_.setBrush(colour);
    painter_.drawPolygon(polygon);
}

void PainterSurface::fill_rect(const QRect& rect, const QColor& colour) { painter_.fillRect(rect, colour); }

} // namespace mechanics::formula
