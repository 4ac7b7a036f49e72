#pragma once
#include "mechanics/formula/engine/formula_node.h"
#include "mechanics/formula/typeset/typesetter.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <string_view>

namespace mechanics::formula {

/// Room a picture leaves around a formula: 5 pixels on each side, and two brackets' width for every
/// bracket that the widths counted but the boxes do not hold.
QSize picture_size(const FormulaNode& root, const Typesetter& measured);

/// The size of the box of a formula text: (bracket room + width + 10) × height. A text that cannot be
/// built measures 0 × 0. The text is not checked: it is a formula the program composed or checked before.
QSize measure_formula(std::string_view text, FormulaMetrics& metrics, const FormulaFont& font);

/// Draws a formula text with the top-left corner of its box at (x, y), every part in `colour`.
void draw_formula_at(int x, int y, std::string_view text, FormulaSurface& surface, FormulaMetrics& metrics,
                     const FormulaFont& font, const QColor& colour);

/// The largest picture drawn, in device pixels: a formula beyond it is not drawn at all.
inline constexpr int max_picture_side = 16384;
inline constexpr double max_picture_pixels = 32.0 * 1024 * 1024;

/// A measured tree drawn as a picture of `picture_size` on `background`, at the device pixel ratio; a null
/// image for a picture beyond the limits above.
QImage formula_image(FormulaNode& root, FormulaMetrics& metrics, const FormulaFont& font, const QColor& colour,
                     const QColor& background, qreal pixel_ratio = 1.0);

/// A tree drawn as an enhanced metafile, (width + 10) × (height + 10) on a light grey ground.
QByteArray formula_metafile(FormulaNode& root, FormulaMetrics& metrics, const FormulaFont& font, const QColor& colour);

} // namespace mechanics::formula
