#pragma once
#include "common/base/colour.h"

#include <QImage>
#include <optional>

namespace paint {

/// The image with every pixel of colour `key` made transparent. Every other pixel keeps its colour and its
/// opacity, so a sprite keeps hard edges against its key; the ratio of the source is kept.
QImage apply_colour_key(const QImage& source, base::Colour key);

/// The colour of the bottom-left pixel, which is the key of a picture marked transparent without a colour.
base::Colour bottom_left_colour(const QImage& image);

/// A bitmap drawn with a transparent colour key, converted once into an image with alpha. Changing the
/// key converts again only when it differs; an unset key draws the bitmap opaque.
class KeyedBitmap {
public:
    KeyedBitmap() = default;
    explicit KeyedBitmap(QImage source, std::optional<base::Colour> key = std::nullopt);

    void set_source(QImage source);
    void set_key(std::optional<base::Colour> key);

    const QImage& source() const { return source_; }
    std::optional<base::Colour> key() const { return key_; }
    /// The image to draw: the source with its key colour transparent, premultiplied.
    const QImage& image() const { return keyed_; }
    bool empty() const { return source_.isNull(); }
    /// Size in logical pixels.
    int width() const { return static_cast<int>(source_.deviceIndependentSize().width()); }
    int height() const { return static_cast<int>(source_.deviceIndependentSize().height()); }

private:
    void convert();

    QImage source_;
    std::optional<base::Colour> key_;
    QImage keyed_;
};

} // namespace paint
