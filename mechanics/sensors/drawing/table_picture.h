#pragma once
// The table picture of the calculation page: the ruled grid with the column titles, the row titles, the
// numbers and the statistic rows, as the table geometry placed them. Only what meets the view is drawn,
// so a table of 999 rows redraws as fast as a small one.

#include "mechanics/sensors/drawing/table_texts.h"
#include "mechanics/sensors/logic/table_geometry.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace mechanics::sensors {

struct TableColours {
    QColor titles = Qt::blue; // "表头字色："
    QColor rules = Qt::black; // "边框线色："
    QColor cells = Qt::black;
};

/// Draws the measured table with its top-left corner at `origin`, within `view` (both in the painter's
/// coordinates): the rules first, then the titles in their colour, then the cells.
void draw_table(QPainter& painter, const TableGeometry& geometry, TableTexts& texts, QPoint origin, QRect view,
                const TableColours& colours);

/// The whole picture as the clipboard takes it: white, the table at (5, 5) and 5 px around it.
QImage table_image(const TableGeometry& geometry, TableTexts& texts, const TableColours& colours);

} // namespace mechanics::sensors
