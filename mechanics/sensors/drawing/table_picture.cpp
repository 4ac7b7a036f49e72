/*
 * Draws a table that its geometry has already laid out, either into a view on screen or into an
 * image of its own. The geometry picks the rules and texts that meet the view, and TableTexts
 * draws each text as a formula or as plain writing. table_image runs the same draw_table with a
 * view covering the whole image.
 */
#include "mechanics/sensors/drawing/table_picture.h"

#include <QPainter>
#include <algorithm>

namespace mechanics::sensors {

void draw_table(QPainter& painter, const TableGeometry& geometry, TableTexts& texts, QPoint origin, QRect view,
                const TableColours& colours) {
    const int x0 = origin.x(), y0 = origin.y();
    const auto rules = geometry.visible_rules(x0, y0, view.x(), view.y(), view.width(), view.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours.rules, 1));
    const int right = x0 + geometry.width(), bottom = y0 + geometry.height();
    // Both index ranges include their last element.
    for (int l = rules.first_line; l <= rules.last_line; ++l) {
        const int y = y0 + geometry.line_top(l);
        painter.drawLine(x0, y, right, y);
    }
    for (int k = rules.first_column; k <= rules.last_column; ++k) {
        const int x = x0 + geometry.column_left(k);
        painter.drawLine(x, y0, x, bottom);
    }
    // Restored before the texts, so that they are drawn with the caller's render hints.
    painter.restore();
    const auto placed = geometry.visible(x0, y0, view.x(), view.y(), view.width(), view.height());
    for (const bool titles : {true, false})
        for (const PlacedText& text : placed)
            if (text.title == titles)
                texts.draw(painter, text.x, text.y, text.text, titles ? colours.titles : colours.cells);
}

QImage table_image(const TableGeometry& geometry, TableTexts& texts, const TableColours& colours) {
    constexpr int border = 5;
    // The extra pixel is for the closing rule, drawn at offset width itself. A table 100 px wide
    // has rules from x = 5 to 105 and white up to 110, which makes 111 columns.
    const QSize size(std::max(1, geometry.width() + 2 * border + 1), std::max(1, geometry.height() + 2 * border + 1));
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw_table(painter, geometry, texts, {border, border}, QRect(QPoint(0, 0), size), colours);
    return image;
}

} // namespace mechanics::sensors
