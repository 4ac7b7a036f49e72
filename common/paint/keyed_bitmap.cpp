/*
 * Turns a colour key into transparency and keeps a source together with its converted copy. A new
 * source or a changed key goes through `convert`, so the copy handed out for drawing matches both.
 */
#include "common/paint/keyed_bitmap.h"

namespace paint {

QImage apply_colour_key(const QImage& source, base::Colour key) {
    if (source.isNull()) return {};
    // Straight alpha is needed for the comparison: premultiplying scales the colours, and a
    // half-transparent pixel of the key colour would no longer match.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so a pixel matches by colour whatever its opacity.
    const QRgb match = qRgb(key.red(), key.green(), key.blue()) & 0x00FFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == match) line[x] = 0;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(source.devicePixelRatio());
    return image;
}

base::Colour bottom_left_colour(const QImage& image) {
    // A null image has no pixel to read and gives the default colour.
    if (image.isNull()) return {};
    const QRgb pixel = image.pixel(0, image.height() - 1);
    return base::Colour::from_rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

KeyedBitmap::KeyedBitmap(QImage source, std::optional<base::Colour> key) : source_(std::move(source)), key_(key) {
    convert();
}

void KeyedBitmap::set_source(QImage source) {
    source_ = std::move(source);
    convert();
}

void KeyedBitmap::set_key(std::optional<base::Colour> key) {
    if (key == key_) return;
    key_ = key;
    convert();
}

void KeyedBitmap::convert() {
    if (source_.isNull()) {
        keyed_ = {};
    } else if (key_) {
        keyed_ = apply_colour_key(source_, *key_);
    } else {
        keyed_ = source_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        keyed_.setDevicePixelRatio(source_.devicePixelRatio());
    }
}

} // namespace paint
