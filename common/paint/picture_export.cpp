/*
 * Paints the image onto an opaque white sheet of the same pixel size and encodes that sheet in
 * memory.
 */
#include "common/paint/picture_export.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace paint {

EncodedPicture encode_picture(const QImage& image, SaveFormat format, int jpeg_quality) {
    EncodedPicture result;
    if (image.isNull()) {
        result.error = QStringLiteral("empty image");
        return result;
    }
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        // The block ends the painter before the writer reads `flat`.
        QPainter painter(&flat);
        QImage source = image;
        // At a ratio of 2, an image 200 pixels wide would otherwise cover only 100.
        source.setDevicePixelRatio(1.0); // pixel for pixel
        painter.drawImage(0, 0, source);
    }
    QBuffer buffer(&result.bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == SaveFormat::bmp ? "bmp" : "jpeg");
    if (format == SaveFormat::jpeg) writer.setQuality(jpeg_quality);
    if (!writer.write(flat)) {
        // Success is judged by an empty `error`, so a failure without a message of its own still
        // needs some text.
        result.error =
            writer.errorString().isEmpty() ? QStringLiteral("the picture could not be encoded") : writer.errorString();
        result.bytes.clear();
    }
    return result;
}

} // namespace paint
