/*
 * Draws the picture objects through a cache that keeps one decoded image per slot.
 * draw_picture_objects fetches each image by slot and paints it centred, then leaves the frame to
 * draw_picture_selection, which can also run alone. Separately, the cache holds a copy of the list
 * last passed to remember, against which changed compares.
 */
#include "circuit/render/picture_drawing.h"

#include "common/paint/pictures.h"

#include <QByteArray>

namespace circuit {
namespace {

QImage decode(const std::vector<std::uint8_t>& bytes) {
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    paint::PictureLoad load = paint::load_picture(data);
    // Failure yields a null image, which the drawing loop skips; of a file with several frames
    // only the first is used.
    if (!load.ok() || load.picture.empty()) return {};
    return load.picture.frames.front().image;
}

/// The top-left corner of a picture centred on its position, halves truncated.
Point corner(const PictureObject& picture, const QImage& image) {
    return {picture.position.x - image.width() / 2, picture.position.y - image.height() / 2};
}

} // namespace

// The slot must not be negative. The returned reference is good only until a call with a higher
// slot, which may resize the storage and move the entries.
const QImage& PictureCache::image(int slot, const PictureObject& picture) {
    if (slot >= static_cast<int>(entries_.size())) entries_.resize(static_cast<std::size_t>(slot) + 1);
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    // A failed decode is kept as well, so an unreadable file is not tried again until its bytes
    // change. Empty bytes match a fresh entry and give its null image without decoding.
    if (entry.bytes != picture.bytes) {
        entry.bytes = picture.bytes;
        entry.image = decode(picture.bytes);
    }
    return entry.image;
}

bool PictureCache::changed(const std::vector<PictureObject>& pictures) const { return pictures != drawn_; }

// Until this is called after a change, changed goes on answering true.
void PictureCache::remember(const std::vector<PictureObject>& pictures) { drawn_ = pictures; }

void draw_picture_objects(DrawContext& context, PictureCache& cache) {
    const auto& pictures = context.experiment.pictures;
    for (int slot = 0; slot < static_cast<int>(pictures.size()); ++slot) {
        const PictureObject& picture = pictures[static_cast<std::size_t>(slot)];
        const QImage& image = cache.image(slot, picture);
        if (image.isNull()) continue;
        const Point at = corner(picture, image);
        context.canvas.draw_image(at.x, at.y, image);
    }
    // The frame comes after all pictures so that a later slot cannot cover it.
    draw_picture_selection(context, cache);
}

void draw_picture_selection(DrawContext& context, PictureCache& cache) {
    const int slot = context.options.selected_index;
    const auto& pictures = context.experiment.pictures;
    if (context.options.selected_kind != code(Kind::picture_object) || slot < 0 ||
        slot >= static_cast<int>(pictures.size()))
        return;
    const PictureObject& picture = pictures[static_cast<std::size_t>(slot)];
    // A null image has no width or height, so its frame shrinks to the position itself.
    const QImage& image = cache.image(slot, picture);
    const Point at = corner(picture, image);
    draw_selection_frame(context.canvas, at.x, at.y, picture.position.x + image.width() / 2,
                         picture.position.y + image.height() / 2);
}

} // namespace circuit
