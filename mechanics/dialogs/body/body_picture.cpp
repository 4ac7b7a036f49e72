/*
 * Decodes encoded picture bytes into a BodyPicture and answers what a dialog asks of one: which
 * frame to show, at what pace, and which colour stands for transparency. A file and a stored body
 * take the same path through decoded, so bytes that fail to load give an empty picture in both
 * cases. read_picture turns that into nullopt, while picture_of hands the empty picture on to its
 * caller. The drawing and key functions work on copies and leave the decoded frames as they were.
 */
#include "mechanics/dialogs/body/body_picture.h"

#include "common/paint/keyed_bitmap.h"
#include "common/ui/qt_conversions.h"
#include "mechanics/model/geometry.h"

#include <QFile>
#include <QPainter>
#include <algorithm>

namespace mechanics {

namespace {

// The bytes are moved into the result only after the load has succeeded, so an empty picture never
// carries undecodable bytes along.
BodyPicture decoded(QByteArray bytes, bool gif) {
    BodyPicture result;
    paint::PictureLoad load = paint::load_picture(bytes);
    if (!load.ok()) return result;
    result.bytes = std::move(bytes);
    result.picture = std::move(load.picture);
    result.gif = gif;
    return result;
}

// This QByteArray constructor makes a deep copy, so the result does not depend on the body staying
// alive or unchanged.
QByteArray as_bytes(const PictureBytes& picture) {
    const auto bytes = picture.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

} // namespace

int BodyPicture::interval_ms(int speed) const {
    const int delay =
        picture.frames.empty() || picture.frames.front().delay_ms <= 0 ? 100 : picture.frames.front().delay_ms;
    // With a delay of 100 ms, speed 10 gives 100, speed 20 gives 50 and speed 3 gives 333. A speed
    // below 1 counts as 1, and the result is at least 1 ms, so a timer started with it never runs
    // at interval 0.
    return std::max(1, static_cast<int>(delay * 10.0 / std::max(1, speed)));
}

QImage BodyPicture::shown_frame(int index, base::Colour key, bool transparent) const {
    if (picture.frames.empty()) return {};
    const int count = static_cast<int>(picture.frames.size());
    // In C++ the remainder keeps the sign of the index, hence the second step: index -1 of 4
    // frames gives -1, then 3, the last frame.
    const QImage& frame = picture.frames[static_cast<std::size_t>(((index % count) + count) % count)].image;
    QImage laid(frame.size(), QImage::Format_ARGB32_Premultiplied);
    laid.fill(ui::to_qcolor(key));
    {
        // The inner block ends the painter before the image it paints on is read or returned.
        QPainter painter(&laid);
        QImage source = frame;
        // A ratio of 1 makes one image pixel cover one pixel of the target, whatever ratio the
        // frame carries. It is set on a copy, so the frame keeps its own.
        source.setDevicePixelRatio(1.0);
        painter.drawImage(0, 0, source);
    }
    return transparent ? paint::apply_colour_key(laid, key) : laid;
}

PictureKey own_key(const BodyPicture& picture) {
    if (picture.empty()) return {};
    const QImage first = picture.picture.frames.front().image.convertToFormat(QImage::Format_ARGB32);
    // Only a fully transparent pixel of the first frame counts as a hole; half-transparent ones do
    // not.
    bool holes = false;
    for (int y = 0; y < first.height() && !holes; ++y)
        for (int x = 0; x < first.width() && !holes; ++x) holes = qAlpha(first.pixel(x, y)) == 0;
    if (!holes) return {false, paint::bottom_left_colour(first)};
    // A picture with holes of its own is keyed by a colour that it does not show.
    for (const QRgb candidate : {qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(1, 2, 3), qRgb(254, 253, 252)}) {
        bool used = false;
        for (int y = 0; y < first.height() && !used; ++y)
            for (int x = 0; x < first.width() && !used; ++x)
                used = qAlpha(first.pixel(x, y)) != 0 && (first.pixel(x, y) & 0xFFFFFF) == (candidate & 0xFFFFFF);
        if (!used) return {true, base::Colour::from_rgb(qRed(candidate), qGreen(candidate), qBlue(candidate))};
    }
    return {true, base::Colour::from_rgb(255, 0, 255)};
}

BodyPicture picture_of(const Body& body) {
    const bool gif = picture_kind(body.picture_file) == "gif";
    // A GIF body whose animation is empty falls through to its display bitmap.
    if (gif && !body.animation.empty()) return decoded(as_bytes(body.animation), true);
    return decoded(as_bytes(body.display_bitmap), false);
}

std::optional<BodyPicture> read_picture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const paint::PictureLimits limits;
    // The size is checked before readAll, so an oversized file is never brought into memory.
    if (file.size() > limits.max_bytes) return std::nullopt;
    const std::string kind(picture_kind(ui::to_utf8(path)));
    if (kind.empty()) return std::nullopt; // only bitmaps, JPEG and GIF pictures are drawn
    BodyPicture picture = decoded(file.readAll(), kind == "gif");
    if (picture.empty() || picture.width() < 1 || picture.height() < 1) return std::nullopt;
    return picture;
}

} // namespace mechanics
