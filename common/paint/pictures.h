#pragma once
#include "common/base/colour.h"
#include "common/paint/keyed_bitmap.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

namespace paint {

enum class PictureFormat { bmp, jpeg, gif };

/// Recognises a picture by its first bytes: "BM", the JPEG start of image, "GIF87a" or "GIF89a".
std::optional<PictureFormat> sniff_picture_format(const QByteArray& bytes);

/// What pictures from experiment files and from the user may cost. A picture beyond these is refused
/// before it is decoded; an animation stops at the frame that would exceed them.
struct PictureLimits {
    qint64 max_bytes = 64ll << 20;
    int max_side = 8192;               // pixels, either way
    qint64 max_pixels = 8192ll * 4096; // one frame
    int max_frames = 1000;
    qint64 max_total_pixels = 64ll << 20; // all frames together
};

enum class PictureError { none, empty, unknown_format, too_large, unreadable };

struct PictureFrame {
    QImage image;     // premultiplied ARGB32; the transparent pixels of a GIF have alpha 0
    int delay_ms = 0; // how long the frame stands before the next
};

/// A picture as loaded: one frame for BMP and JPEG, every frame of a GIF, fully composed.
struct Picture {
    PictureFormat format = PictureFormat::bmp;
    std::vector<PictureFrame> frames;

    bool empty() const { return frames.empty(); }
    bool animated() const { return frames.size() > 1; }
    QSize size() const { return frames.empty() ? QSize() : frames.front().image.size(); }
};

struct PictureLoad {
    Picture picture;
    PictureError error = PictureError::none;
    bool ok() const { return error == PictureError::none; }
};

/// Decodes BMP, JPEG or GIF bytes by their content, whatever a file name says; other formats are refused.
PictureLoad load_picture(const QByteArray& bytes, const PictureLimits& limits = {});

/// The frames of a picture ready to draw with a transparent key: each frame is keyed when first drawn and
/// kept, so an animation converts each frame once.
class AnimatedSprite {
public:
    AnimatedSprite() = default;
    explicit AnimatedSprite(Picture picture, std::optional<base::Colour> key = std::nullopt);

    void set_key(std::optional<base::Colour> key);
    int frame_count() const { return static_cast<int>(picture_.frames.size()); }
    int delay_ms(int index) const;
    /// Frame `index` (taken modulo the count) with its key applied; an empty image when there are none.
    const QImage& frame(int index);
    const Picture& picture() const { return picture_; }

private:
    Picture picture_;
    std::optional<base::Colour> key_;
    std::vector<std::optional<KeyedBitmap>> keyed_;
};

} // namespace paint
