/*
 * Converts stored font records to QFont and back, going through points on the Qt side and pixels
 * at pixels_per_inch on the record side. The two directions are not exact inverses: a positive
 * cell height of 20 becomes 16 pixels or 12 points, and comes back as the character height -16.
 */
#include "common/ui/qt_conversions.h"

#include "common/paint/fonts.h"

#include <cmath>

namespace ui {

QFont to_qfont(const base::FontRecord& record) {
    QFont font;
    font.setFamilies(paint::choose_face(record.name).families);
    // A cell height includes the internal leading, about a fifth of it in the labs' fonts.
    const int height = paint::effective_height(record);
    const double pixels = height < 0 ? -height : height * 0.8;
    font.setPointSizeF(pixels * 72.0 / pixels_per_inch);
    font.setBold(record.style & base::font_bold);
    font.setItalic(record.style & base::font_italic);
    font.setUnderline(record.style & base::font_underline);
    font.setStrikeOut(record.style & base::font_strike_out);
    return font;
}

base::FontRecord to_font_record(const QFont& font, base::Colour colour, const base::FontRecord& base) {
    base::FontRecord record = base;
    record.name = to_utf8(font.family());
    record.colour = colour;
    // pointSizeF is not positive for a font whose size was set in pixels, so the size is then
    // derived from pixelSize.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / pixels_per_inch;
    record.size = static_cast<int>(std::lround(points));
    // Computed from the unrounded points: 10.5 points give -14, whereas the rounded size 11 would
    // give -15.
    record.height = -static_cast<int>(std::lround(points * pixels_per_inch / 72.0));
    std::uint8_t style = 0;
    if (font.bold()) style |= base::font_bold;
    if (font.italic()) style |= base::font_italic;
    if (font.underline()) style |= base::font_underline;
    if (font.strikeOut()) style |= base::font_strike_out;
    record.style = style;
    return record;
}

} // namespace ui
