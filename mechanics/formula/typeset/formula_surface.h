#pragma once
#include "mechanics/formula/typeset/formula_metrics.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <span>

namespace mechanics::formula {

/// Where a typeset formula is drawn: an image, a widget, a printer or a metafile. Coordinates are pixels.
class FormulaSurface {
public:
    virtual ~FormulaSurface() = default;
    /// Draws `text` with its left edge at x and the top of its text box at `top`.
    virtual void draw_text(int x, int top, const QString& text, const TextStyle& style, const QColor& colour) = 0;
    /// The same with the text box stretched to `height`, keeping its width: a bracket as tall as what it holds.
    virtual void draw_stretched_text(int x, int top, int height, const QString& text, const TextStyle& style,
                                     const QColor& colour) = 0;
    /// A path of lines through the points, each drawn up to its end point.
    virtual void draw_polyline(std::span<const QPoint> points, const QColor& colour, int pen_width) = 0;
    virtual void fill_polygon(std::span<const QPoint> points, const QColor& colour) = 0;
    virtual void fill_rect(const QRect& rect, const QColor& colour) = 0;
};

} // namespace mechanics::formula
