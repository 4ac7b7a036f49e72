#pragma once
#include "circuit/render/draw_context.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace circuit {

/// The picture objects' files decoded once each: a picture is decoded again only when its bytes
/// change. A file that cannot be read (or is beyond the picture limits) shows nothing.
class PictureCache {
public:
    const QImage& image(int slot, const PictureObject& picture);
    /// True when the pictures differ in position or bytes from those drawn last.
    bool changed(const std::vector<PictureObject>& pictures) const;
    void remember(const std::vector<PictureObject>& pictures);

private:
    struct Entry {
        std::vector<std::uint8_t> bytes;
        QImage image;
    };
    std::vector<Entry> entries_;
    std::vector<PictureObject> drawn_; // as last drawn into the still layer
};

/// Every picture object in slot order, centred on its position, the selected one framed in red.
void draw_picture_objects(DrawContext& context, PictureCache& cache);
/// Only the red frame of the selected picture object.
void draw_picture_selection(DrawContext& context, PictureCache& cache);

} // namespace circuit
