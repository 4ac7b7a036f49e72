#pragma once
// The display picture of each moving object at the canvas's pixel ratio, kept from frame to frame
// and made again only when what it is made of changes: a picture of the body's own (animated or not),
// the shaded ball, or the wood of planks, inclines and blocks.

#include "common/paint/pictures.h"
#include "mechanics/model/body.h"

#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace mechanics {

class BodySprites {
public:
    /// The picture body `slot` is drawn with, transparent where the body is not; null when it has none.
    /// `support` is the body it rests on (blocks), or null. A picture too large to keep whole (a ball or
    /// wood far larger than any screen) is null here: ask for the part on the canvas.
    const QImage& sprite(const Body& body, const Body* support, int slot, double metres_per_pixel, double ratio);

    /// The logical size of the whole picture, whether or not it is kept whole.
    QSize size(const Body& body, const Body* support, int slot, double metres_per_pixel, double ratio);

    /// The part of the picture inside `visible` (logical pixels of the whole picture), with its place
    /// in the whole picture. Pictures of a sensible size are kept whole and returned whole; the part of
    /// a huge one is made for the window asked for and kept while the same window is asked for again.
    struct Part {
        const QImage* image = nullptr; // never null; an image of no size when nothing is visible
        QPoint offset{};               // logical pixels from the whole picture's top-left corner
    };
    Part part(const Body& body, const Body* support, int slot, double metres_per_pixel, double ratio, QRect visible);

    /// The frames of the body's animated picture: count and the first frame's delay in ms; 0 frames
    /// when it has none. Valid after `sprite` was asked for the body.
    struct Animation {
        int frames = 0;
        int first_delay_ms = 0;
    };
    Animation animation(const Body& body, int slot);

    /// Drops every picture, as after the ratio of the canvas changed.
    void clear();

private:
    struct Key {
        BodyKind kind = BodyKind::free;
        std::int32_t picture_mode = 0;
        std::string picture_file;
        const void* bitmap = nullptr;
        const void* animation = nullptr;
        std::int32_t transparent = 0;
        base::Colour transparent_colour{};
        std::int32_t red = 0, green = 0, blue = 0;
        double radius = 0, length = 0, height = 0, angle = 0, metres_per_pixel = 0, ratio = 0;
        std::int32_t side = 0;
        BodyKind support = BodyKind::free;
        std::int32_t box_width = 0, box_height = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        std::optional<Key> key;
        QSize whole{};                            // logical size of the whole picture
        std::function<QImage(QRect)> make_part{}; // set for a picture too large to keep whole
        QRect part_window{};                      // the window `still` was made for then
        QImage still;                             // the picture when not animated
        std::optional<paint::AnimatedSprite> animation;
        std::vector<QImage> frames; // animation frames at the ratio, made when first shown
        int frame = -1;
        QImage shown;
    };
    static Key key_of(const Body& body, const Body* support, double metres_per_pixel, double ratio);
    void rebuild(Entry& entry, const Body& body, const Key& key);
    Entry& entry_for(const Body& body, const Body* support, int slot, double metres_per_pixel, double ratio);

    std::array<Entry, body_capacity> entries_{};
};

/// Where on a canvas of `canvas` logical pixels a picture whose top-left corner is at `at` shows: the
/// window of the picture to ask `BodySprites::part` for.
QRect visible_window(QPoint at, QSize canvas);

/// A picture at the pixel ratio of the canvas: pixel copies for whole-number ratios, smooth otherwise.
QImage at_ratio(const QImage& picture, double ratio);

} // namespace mechanics
