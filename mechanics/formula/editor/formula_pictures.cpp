/*
 * Builds a short-lived engine for a formula text, typesets its root into an image and hands that
 * back as a pixmap, which the icon function then trims for use on a key; a text that fails to load
 * comes out as a null pixmap and then a null icon.
 */
#include "mechanics/formula/editor/formula_pictures.h"

#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/formula_picture.h"

#include <QGuiApplication>
#include <QImage>

namespace mechanics::formula {

QPixmap formula_pixmap(const QString& text, FormulaMetrics& metrics, const FormulaFont& font, const QColor& colour,
                       const QColor& background) {
    FormulaEngine engine;
    if (!engine.load_unchecked(text.toStdString())) return {};
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    const QImage image = formula_image(*engine.root(), metrics, font, colour,
                                       background.isValid() ? background : QColor(Qt::transparent), ratio);
    return QPixmap::fromImage(image);
}

QIcon formula_icon(const QString& text, FormulaMetrics& metrics) {
    const QPixmap picture =
        formula_pixmap(text, metrics, FormulaFont{QStringLiteral("Times New Roman"), 12}, Qt::black);
    if (picture.isNull()) return {};
    const qreal ratio = picture.devicePixelRatio();
    // The pixmap counts device pixels, so the 4-unit margin is scaled with the ratio: at 1.5 it
    // cuts 6 pixels from each side.
    const int margin = static_cast<int>(4 * ratio);
    QPixmap trimmed = picture.copy(margin, margin, std::max(1, picture.width() - 2 * margin),
                                   std::max(1, picture.height() - 2 * margin));
    // With the ratio set, the icon's logical size is its pixel size divided by the ratio.
    trimmed.setDevicePixelRatio(ratio);
    return QIcon(trimmed);
}

} // namespace mechanics::formula
