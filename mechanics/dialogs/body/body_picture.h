#pragma once
// The picture a body may be drawn as while its dialog is open: read from a file the user chose, or
// taken from the body as it stands.

#include "common/base/colour.h"
#include "common/paint/pictures.h"
#include "mechanics/model/body.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace mechanics {

struct BodyPicture {
    QByteArray bytes;       // the file as read; a GIF's bytes become the body's animation
    paint::Picture picture; // every frame, decoded
    bool gif = false;       // the name ends in f or F

    bool empty() const { return picture.empty(); }
    bool animated() const { return gif && picture.animated(); }
    int width() const { return picture.size().width(); }
    int height() const { return picture.size().height(); }
    /// Milliseconds between frames at animation speed `speed` (1 .. 20, 10 real time), from the delay
    /// of the first frame; a frame without a delay stands for a tenth of a second.
    int interval_ms(int speed) const;
    /// Frame `index` (modulo the count) laid on `key`, with `key` cut away when `transparent`.
    QImage shown_frame(int index, base::Colour key, bool transparent) const;
};

/// Whether the picture brings its own transparency, and the colour that stands for it: a picture
/// without transparency is keyed by its bottom-left pixel, as a user expects of a photo's backdrop.
struct PictureKey {
    bool transparent = false;
    base::Colour colour{};
};
PictureKey own_key(const BodyPicture& picture);

/// The picture of `body`: its animation when its picture file is a GIF, else its display bitmap.
BodyPicture picture_of(const Body& body);

/// The picture in `path`, or nothing when it cannot be read as a bitmap, a JPEG or a GIF.
std::optional<BodyPicture> read_picture(const QString& path);

} // namespace mechanics
