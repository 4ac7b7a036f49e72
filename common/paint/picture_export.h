#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace paint {

enum class SaveFormat { bmp, jpeg };

struct EncodedPicture {
    QByteArray bytes;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

/// A canvas's image as the bytes of a 24-bit Windows bitmap or a JPEG file, at its device pixels; what is
/// transparent is laid on white. `jpeg_quality` is 0..100, or -1 for the encoder's default (75).
EncodedPicture encode_picture(const QImage& image, SaveFormat format, int jpeg_quality = -1);

} // namespace paint
