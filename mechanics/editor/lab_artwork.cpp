/*
 * Serves pictures out of one artwork cache that the icons, the cursor and the about picture share.
 * Icons and the cursor go through pixmap_of, which adds the set's prefix to the name and turns the
 * cached image into a pixmap; window_icon then derives the disabled look from that same pixmap.
 */
#include "mechanics/editor/lab_artwork.h"

#include "common/paint/artwork.h"
#include "common/ui/about_box.h"

#include <QPainter>
#include <QPixmap>
#include <string>

namespace mechanics {

paint::ArtworkCache& window_artwork() {
    static paint::ArtworkCache cache;
    return cache;
}

std::string window_artwork_name(std::string_view name) { return "mechanics-ui/" + std::string(name); }

namespace {

QPixmap pixmap_of(std::string_view name, int size, double ratio) {
    const QImage& image = window_artwork().image(window_artwork_name(name), QSizeF(size, size), ratio);
    return QPixmap::fromImage(image);
}

/// The disabled look: the picture's own shapes, lighter and without colour, so it stays legible.
QPixmap greyed(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int alpha = qAlpha(p) * 2 / 5;
            // qGray is at most 255, so the factor is at most 127 + 110 = 237 and grey never
            // exceeds alpha, as premultiplied pixels require. Opaque white gives alpha 102 and
            // grey 94, opaque black grey 44; a clear pixel stays clear.
            const int grey = (qGray(p) / 2 + 110) * alpha / 255;
            line[x] = qRgba(grey, grey, grey, alpha);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

} // namespace

QIcon window_icon(std::string_view name, int size) {
    QIcon icon;
    for (const double ratio : {1.0, 2.0}) {
        const QPixmap pixmap = pixmap_of(name, size, ratio);
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(greyed(pixmap), QIcon::Disabled);
    }
    return icon;
}

QCursor canvas_cross_cursor() { return QCursor(pixmap_of("cross_cursor", 32, 2.0), 16, 16); }

QImage about_image(double pixel_ratio) {
    return ui::about_picture(window_artwork(), "mechanics-ui/about", pixel_ratio);
}

} // namespace mechanics
