#pragma once
#include "common/base/colour.h"
#include "common/base/font_record.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

/// Conversions between the models' plain records (UTF-8 text, 0x00BBGGRR colours, stored fonts)
/// and Qt's types.
namespace ui {

inline QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string to_utf8(const QString& text) { return text.toStdString(); }

inline QColor to_qcolor(base::Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }
inline base::Colour to_colour(const QColor& colour) {
    return base::Colour::from_rgb(colour.red(), colour.green(), colour.blue());
}

/// Stored fonts count in logical pixels at 96 per inch, as the labs were drawn: a negative height is
/// the character height in pixels, a positive one the cell height, and `size` is in points.
inline constexpr double pixels_per_inch = 96.0;

QFont to_qfont(const base::FontRecord& record);
/// The record for `font` in `colour`, keeping `base`'s charset and pitch.
base::FontRecord to_font_record(const QFont& font, base::Colour colour, const base::FontRecord& base = {});

} // namespace ui
