#pragma once
#include "mechanics/formula/typeset/typesetter.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace mechanics::formula {

/// A formula typeset as a picture for the screen, at the screen's pixel ratio, on `background` (clear when it
/// is invalid): the pictures of keys and of the examples. A text that cannot be built gives a null picture.
QPixmap formula_pixmap(const QString& text, FormulaMetrics& metrics, const FormulaFont& font, const QColor& colour,
                       const QColor& background = QColor());

/// A key's picture: its formula at a small size, the margins of the picture cut away.
QIcon formula_icon(const QString& text, FormulaMetrics& metrics);

} // namespace mechanics::formula
