/*
 * Turns artwork from the cache into the icons and button pictures of the window. A name is first
 * resolved, either to a component's own picture or to a drawing under the window's prefix, and the
 * cache then gives an image for a logical size and a pixel ratio. The pixmap made from it is
 * tagged with the same ratio, so Qt lays it out at the logical size and still uses the denser
 * pixels.
 */
#include "circuit/editor/window/lab_artwork.h"

#include "common/paint/artwork.h"

#include <QPainter>
#include <string>

namespace circuit {
namespace {

std::string ui_name(std::string_view name) { return "circuit-ui/" + std::string(name); }

// Only ever shrinks: in a room of 40 by 40, artwork of 120 by 60 becomes 40 by 20, while artwork
// of 30 by 20 keeps its size.
QPixmap fitted(paint::ArtworkCache& artwork, std::string_view name, QSize room, double ratio) {
    const QSizeF natural = artwork.natural_size(name);
    QSizeF size = natural;
    if (size.width() > room.width() || size.height() > room.height()) size.scale(room, Qt::KeepAspectRatio);
    const QImage& image = artwork.image(name, size, ratio);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QIcon ui_icon(paint::ArtworkCache& artwork, std::string_view name, QSize size, double pixel_ratio) {
    const std::string full = ui_name(name);
    QIcon icon;
    const QImage& image = artwork.image(full, QSizeF(size), pixel_ratio);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(pixel_ratio);
    icon.addPixmap(pixmap, QIcon::Normal);
    // A disabled command is shown faded rather than in the style's flat grey.
    QImage faded = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the image is turned into a pixmap.
        QPainter painter(&faded);
        // DestinationIn keeps the icon's own colours and multiplies them by the alpha of the fill,
        // here 90 of 255, about 35 percent.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(faded.rect(), QColor(0, 0, 0, 90));
    }
    QPixmap faded_pixmap = QPixmap::fromImage(faded);
    faded_pixmap.setDevicePixelRatio(pixel_ratio);
    icon.addPixmap(faded_pixmap, QIcon::Disabled);
    return icon;
}

std::string box_artwork_name(paint::ArtworkCache& artwork, const KindInfo& kind) {
    std::string name = "circuit/" + std::string(kind.artwork);
    if (artwork.has(name)) return name;
    return ui_name("box_" + std::string(kind.artwork));
}

QPixmap box_picture(paint::ArtworkCache& artwork, const KindInfo& kind, QSize room, double pixel_ratio) {
    const std::string name = box_artwork_name(artwork, kind);
    return fitted(artwork, name, room, pixel_ratio);
}

} // namespace circuit
