/*
 * Decides for each text whether it is typeset as a formula or written plainly, then measures and
 * draws it accordingly. The decision and the size are cached together per text, and both measure
 * and draw go through that cache, so a text is drawn in the same form it was measured in. Changing
 * the font empties the cache.
 */
#include "mechanics/sensors/drawing/table_texts.h"

#include "mechanics/formula/engine/checks.h"
#include "mechanics/formula/typeset/formula_picture.h"
#include "mechanics/formula/typeset/painter_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace mechanics::sensors {

namespace {

constexpr int text_margin = 10; // px, as the typesetter adds to every formula box

// Removes spaces only; tabs and other white space stay and reach the formula check.
std::string without_blanks(std::string_view text) {
    std::string bare;
    std::copy_if(text.begin(), text.end(), std::back_inserter(bare), [](char c) { return c != ' '; });
    return bare;
}

} // namespace

base::FontRecord default_table_font() { return paint::pixel_font("宋体", 12); }

TableTexts::TableTexts(const base::FontRecord& font) { set_font(font); }

void TableTexts::set_font(const base::FontRecord& font) {
    font_ = font;
    // font_ has to be assigned first, because qfont() resolves whatever font_ holds.
    const QFont& resolved = qfont();
    // The typesetter sizes in points at 96 px an inch; the table's font is given by its pixel height.
    const int pixels =
        std::max(1, paint::effective_height(font_) < 0 ? -paint::effective_height(font_) : resolved.pixelSize());
    // Adding 48 before dividing by 96 rounds to the nearest point: 10 px is 7.5 points and gives
    // 768 / 96 = 8, while 11 px is 8.25 and also gives 8.
    formula_font_ = {resolved.family(), std::max(1, (pixels * 72 + 48) / 96)};
    verdicts_.clear();
}

const QFont& TableTexts::qfont() { return fonts_.resolve(font_, true).font; }

// The key is the exact text, blanks included. The returned reference survives later insertions, as
// unordered_map guarantees, but not the clearing in set_font.
const TableTexts::Verdict& TableTexts::verdict(std::string_view text) {
    std::string key(text);
    const auto found = verdicts_.find(key);
    if (found != verdicts_.end()) return found->second;
    Verdict v;
    const std::string bare = without_blanks(text);
    // The check sees the text without blanks, the typesetter the original. A text that passes but
    // measures as empty falls through to plain writing below.
    if (!bare.empty() && !formula::check_formula(bare)) {
        const QSize size = formula::measure_formula(text, metrics_, formula_font_);
        v.formula = !size.isEmpty();
        v.size = {size.width(), size.height()};
    }
    if (!v.formula && !text.empty()) {
        const QFontMetrics metrics(qfont());
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        v.size = {metrics.horizontalAdvance(shown) + text_margin, metrics.height()};
    }
    return verdicts_.emplace(std::move(key), v).first->second;
}

bool TableTexts::is_formula(std::string_view text) { return verdict(text).formula; }

TextSize TableTexts::measure(std::string_view text) {
    if (text.empty()) return {};
    return verdict(text).size;
}

void TableTexts::draw(QPainter& painter, int x, int y, std::string_view text, const QColor& colour) {
    if (text.empty()) return;
    if (is_formula(text)) {
        formula::PainterSurface surface(painter, metrics_);
        formula::draw_formula_at(x, y, text, surface, metrics_, formula_font_, colour);
        return;
    }
    painter.save();
    painter.setFont(qfont());
    painter.setPen(colour);
    const QFontMetrics metrics(qfont());
    painter.drawText(x, y + metrics.ascent(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter.restore();
}

MeasureText TableTexts::measurer() {
    return [this](std::string_view text) { return measure(text); };
}

} // namespace mechanics::sensors
