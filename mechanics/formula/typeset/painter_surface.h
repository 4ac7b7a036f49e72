#pragma once
#include "mechanics/formula/typeset/formula_surface.h"

class QPainter;

namespace mechanics::formula {

/// Draws on anything Qt paints: an image, a widget, a printer. Text and lines are antialiased.
class PainterSurface final : public FormulaSurface {
public:
    PainterSurface(QPainter& painter, FormulaMetrics& metrics);

    void draw_text(int x, int top, const QString& text, const TextStyle& style, const QColor& colour) override;
    void draw_stretched_text(int x, int top, int height, const QString& text, const TextStyle& style,
                             const QColor& colour) override;
    void draw_polyline(std::span<const QPoint> points, const QColor& colour, int pen_width) override;
    void fill_polygon(std::span<const QPoint> points, const QColor& colour) override;
    void fill_rect(const QRect& rect, const QColor& colour) override;

private:
    QPainter& painter_;
    FormulaMetrics& metrics_;
};

} // namespace mechanics::formula
