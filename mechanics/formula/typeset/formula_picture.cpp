/*
 * Joins parsing, layout and a drawing surface into ready-made operations: measuring a formula,
 * drawing it at a point, and rendering it as an image or metafile. Each drawing path runs
 * measure() first, because sizes are read from the nodes afterwards, then sets the colours and the
 * pen, whose y is the formula's vertical middle, and finally draws.
 */
#include "mechanics/formula/typeset/formula_picture.h"

#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/emf_surface.h"
#include "mechanics/formula/typeset/painter_surface.h"

#include <QPainter>

namespace mechanics::formula {

namespace {

int bracket_room(const Typesetter& measured) {
    Typesetter& typesetter = const_cast<Typesetter&>(measured);
    // Converts points to pixels at 96 per inch, rounded to the nearest: 10 points give 996 / 72 =
    // 13. Negative sizes count as 0.
    const TextStyle style{measured.font().face, (std::max(measured.font().points, 0) * 96 + 36) / 72, false};
    return typesetter.metrics().width(QStringLiteral("("), style) * measured.bracket_count * 2;
}

} // namespace

// `root` must already be measured by the same typesetter. The 10 extra pixels make a margin of 5
// on each side, which the pen start in formula_image() relies on.
QSize picture_size(const FormulaNode& root, const Typesetter& measured) {
    return {bracket_room(measured) + root.width + 10, root.height + 10};
}

QSize measure_formula(std::string_view text, FormulaMetrics& metrics, const FormulaFont& font) {
    FormulaEngine engine;
    // The default QSize is invalid (-1 by -1), so a caller can tell a formula that did not load
    // from a small one.
    if (!engine.load_unchecked(text)) return {};
    Typesetter typesetter(metrics, font);
    typesetter.measure(*engine.root());
    return {bracket_room(typesetter) + engine.root()->width + 10, engine.root()->height};
}

void draw_formula_at(int x, int y, std::string_view text, FormulaSurface& surface, FormulaMetrics& metrics,
                     const FormulaFont& font, const QColor& colour) {
    FormulaEngine engine;
    if (!engine.load_unchecked(text)) return;
    Typesetter typesetter(metrics, font);
    typesetter.colours = FormulaColours::all(colour);
    typesetter.measure(*engine.root());
    typesetter.pen_x = x;
    // `y` is the top edge of the formula, while the pen wants its middle.
    typesetter.pen_y = y + engine.root()->height / 2;
    typesetter.draw(*engine.root(), surface);
}

QImage formula_image(FormulaNode& root, FormulaMetrics& metrics, const FormulaFont& font, const QColor& colour,
                     const QColor& background, qreal pixel_ratio) {
    Typesetter typesetter(metrics, font);
    typesetter.measure(root);
    const QSize size = picture_size(root, typesetter);
    const QSize pixels = size * pixel_ratio;
    // Checked before the image is allocated. The area is computed in double because the product of
    // two int sides could overflow.
    if (pixels.width() > max_picture_side || pixels.height() > max_picture_side ||
        static_cast<double>(pixels.width()) * pixels.height() > max_picture_pixels)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    // Set before the painter is opened, so that drawing stays in layout pixels: at a ratio of 2 a
    // 100 by 40 picture has 200 by 80 real pixels, yet the pen still starts at 5.
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(background);
    QPainter painter(&image);
    PainterSurface surface(painter, metrics);
    typesetter.colours = FormulaColours::all(colour);
    typesetter.pen_x = 5;
    typesetter.pen_y = root.height / 2 + 5;
    typesetter.draw(root, surface);
    return image;
}

QByteArray formula_metafile(FormulaNode& root, FormulaMetrics& metrics, const FormulaFont& font, const QColor& colour) {
    Typesetter typesetter(metrics, font);
    typesetter.measure(root);
    const QSize size(root.width + 10, root.height + 10);
    EmfSurface surface(metrics, size);
    // Recorded first, since a metafile is replayed in order and a later fill would cover the
    // formula.
    surface.fill_rect(QRect(QPoint(0, 0), size), QColor(250, 250, 250));
    typesetter.colours = FormulaColours::all(colour);
    typesetter.pen_x = 5;
    typesetter.pen_y = size.height() / 2;
    typesetter.draw(root, surface);
    return surface.finish();
}

} // namespace mechanics::formula
