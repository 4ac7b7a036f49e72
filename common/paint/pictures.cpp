/*
 * Recognises a picture by its leading bytes, decodes it into frames within limits, and serves
 * those frames with a colour key applied. Loading tests the byte count, the signature and the
 * announced size before it decodes pixels. The sprite converts a frame when it is first asked for
 * and drops its conversions when the key changes.
 */
#include "common/paint/pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace paint {

std::optional<PictureFormat> sniff_picture_format(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) return PictureFormat::bmp;
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return PictureFormat::jpeg;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return PictureFormat::gif;
    return std::nullopt;
}

PictureLoad load_picture(const QByteArray& bytes, const PictureLimits& limits) {
    PictureLoad load;
    if (bytes.isEmpty()) {
        load.error = PictureError::empty;
        return load;
    }
    if (bytes.size() > limits.max_bytes) {
        load.error = PictureError::too_large;
        return load;
    }
    const std::optional<PictureFormat> format = sniff_picture_format(bytes);
    if (!format) {
        load.error = PictureError::unknown_format;
        return load;
    }
    load.picture.format = *format;

    QByteArray data = bytes; // shared, not copied: QBuffer only reads
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, *format == PictureFormat::bmp    ? "bmp"
                                 : *format == PictureFormat::jpeg ? "jpeg"
                                                                  : "gif");
    // Holds the reader to the format found from the signature.
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);

    const auto fits = [&](QSize size) {
        // Widened before multiplying, since 50000 × 50000 does not fit in 32 bits.
        return size.width() <= limits.max_side && size.height() <= limits.max_side &&
               qint64(size.width()) * size.height() <= limits.max_pixels;
    };
    // The announced size may be unavailable, so each decoded frame is measured again in the loop.
    const QSize announced = reader.size();
    if (announced.isValid() && !fits(announced)) {
        load.error = PictureError::too_large;
        return load;
    }
    qint64 total = 0;
    while (static_cast<int>(load.picture.frames.size()) < limits.max_frames) {
        if (!load.picture.frames.empty() && !reader.canRead()) break;
        QImage frame = reader.read();
        if (frame.isNull()) break;
        if (!fits(frame.size())) {
            // Only an oversized first frame is an error; a later one ends the animation and the
            // frames before it are kept.
            if (load.picture.frames.empty()) load.error = PictureError::too_large;
            break;
        }
        total += qint64(frame.width()) * frame.height();
        // The first frame is exempt from the total. With a total of 100 and frames of 40 pixels,
        // the third would make 120, so two are kept.
        if (total > limits.max_total_pixels && !load.picture.frames.empty()) break;
        frame.convertTo(QImage::Format_ARGB32_Premultiplied);
        load.picture.frames.push_back({std::move(frame), reader.nextImageDelay()});
        if (*format != PictureFormat::gif) break;
    }
    if (load.picture.frames.empty() && load.ok()) load.error = PictureError::unreadable;
    return load;
}

// `keyed_` gets one empty slot per frame, counted from `picture_` after the move, so `picture_`
// must be initialised before it.
AnimatedSprite::AnimatedSprite(Picture picture, std::optional<base::Colour> key)
    : picture_(std::move(picture)), key_(key), keyed_(picture_.frames.size()) {}

void AnimatedSprite::set_key(std::optional<base::Colour> key) {
    if (key == key_) return;
    key_ = key;
    for (auto& frame : keyed_) frame.reset();
}

int AnimatedSprite::delay_ms(int index) const {
    if (picture_.frames.empty()) return 0;
    const int count = frame_count();
    // The index wraps in both directions, as % keeps the sign of a negative index: with 4 frames,
    // -1 gives 3 and 9 gives 1.
    return picture_.frames[static_cast<std::size_t>(((index % count) + count) % count)].delay_ms;
}

const QImage& AnimatedSprite::frame(int index) {
    // Static because a reference to it is returned.
    static const QImage none;
    if (picture_.frames.empty()) return none;
    const int count = frame_count();
    const auto at = static_cast<std::size_t>(((index % count) + count) % count);
    // The returned reference points into this slot, so it ends when a different key is set.
    if (!keyed_[at]) keyed_[at].emplace(picture_.frames[at].image, key_);
    return keyed_[at]->image();
}

} // namespace paint
