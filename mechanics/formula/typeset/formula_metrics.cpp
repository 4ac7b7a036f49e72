/*
 * Turns a text style into a Qt font and answers size questions from a small cache of font metrics,
 * in whole pixels.
 */
#include "mechanics/formula/typeset/formula_metrics.h"

#include <QStringList>

namespace mechanics::formula {

QFont formula_qfont(const TextStyle& style) {
    QFont font;
    if (style.face == u"宋体" || style.face.compare(u"SimSun", Qt::CaseInsensitive) == 0) {
        font.setFamilies(QStringList{style.face, QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                                     QStringLiteral("Noto Serif CJK"), QStringLiteral("AR PL UMing CN")});
    } else {
        font.setFamilies(QStringList{style.face});
    }
    // Qt does not accept a pixel size of 0 or less, so such styles are measured at 1.
    font.setPixelSize(std::max(1, style.pixel_size));
    font.setItalic(style.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The reference is good only until a call with an uncached style, which may clear the whole cache;
// do not hold it across another metrics call.
const QFontMetrics& QtFormulaMetrics::metrics(const TextStyle& style) {
    auto found = cache_.find(style);
    if (found == cache_.end()) {
        // Braces and stretched brackets ask for sizes of every kind; keep the cache to the ones in use.
        if (cache_.size() >= 64) cache_.clear();
        found = cache_.emplace(style, QFontMetrics(formula_qfont(style))).first;
    }
    return found->second;
}

int QtFormulaMetrics::width(const QString& text, const TextStyle& style) {
    return text.isEmpty() ? 0 : metrics(style).horizontalAdvance(text);
}

int QtFormulaMetrics::height(const TextStyle& style) { return metrics(style).height(); }

int QtFormulaMetrics::ascent(const TextStyle& style) { return metrics(style).ascent(); }

int QtFormulaMetrics::average_width(const TextStyle& style) { return metrics(style).averageCharWidth(); }

InkRows QtFormulaMetrics::ink(const QString& text, const TextStyle& style) {
    if (text.isEmpty()) return {};
    const QFontMetrics& font = metrics(style);
    const QRect box = font.tightBoundingRect(text);
    if (box.isEmpty()) return {};
    // Qt counts the box from the baseline, with negative rows above it. With an ascent of 20, a
    // top of -14 becomes row 6 and a bottom of -1 row 19; both rows are inclusive.
    return {font.ascent() + box.top(), font.ascent() + box.bottom(), true};
}

} // namespace mechanics::formula
