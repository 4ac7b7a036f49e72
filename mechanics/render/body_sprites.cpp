/*
 * Keeps one ready picture per body slot and remakes it when the values it was made from change.
 * `sprite`, `size` and `part` all go through `entry_for`, which compares a fresh key with the
 * stored one and calls `rebuild` on a difference. `rebuild` tries an animated GIF, then generated
 * wood, then the stored picture, and falls back to the shaded ball. Generated pictures over a
 * pixel limit are left as a function that `part` runs for the visible window. `animation` only
 * reads what an earlier call put in the slot.
 */
#include "mechanics/render/body_sprites.h"

#include "common/base/pixels.h"
#include "common/paint/keyed_bitmap.h"
#include "mechanics/model/geometry.h"
#include "mechanics/model/picture_state.h"
#include "mechanics/render/body_pictures.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

QByteArray as_bytes(const PictureBytes& picture) {
    const auto bytes = picture.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// No value means the picture is drawn with no colour taken as transparent.
std::optional<base::Colour> key_of_body(const Body& body) {
    if (body.transparent == 0) return std::nullopt;
    return body.transparent_colour;
}

// Picture mode is not asked: wood without a picture file is drawn afresh even when a bitmap is
// stored, and that bitmap then serves at most for its size.
bool generated_wood(const Body& body) {
    return body.picture_file.empty() &&
           (body.kind == BodyKind::slider || body.kind == BodyKind::plank || body.kind == BodyKind::incline);
}

} // namespace

// A picture placed at (-300, 40) on a canvas of 800 by 600 gives a window from (300, -40) of that
// size. `part` trims what lies outside the picture.
QRect visible_window(QPoint at, QSize canvas) { return QRect(-at, canvas); }

QImage at_ratio(const QImage& picture, double ratio) {
    if (picture.isNull()) return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double own = image.devicePixelRatio();
    // The logical size stays the same while the device size changes: 10 pixels at ratio 1 become
    // 20 at ratio 2 by copying, or 15 at ratio 1.5 by smoothing. Going from 2 to 1 has scale 0.5
    // and is smoothed as well.
    if (own != ratio) {
        const QSizeF logical = image.deviceIndependentSize();
        const QSize device(std::max(1, static_cast<int>(std::lround(logical.width() * ratio))),
                           std::max(1, static_cast<int>(std::lround(logical.height() * ratio))));
        const double scale = ratio / own;
        image = image.scaled(device, Qt::IgnoreAspectRatio,
                             scale == std::floor(scale) ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// Whatever `rebuild` reads from the body or its support must be in the key, or a change to it
// leaves the old picture on screen. Stored pictures enter by identity, which avoids comparing
// their bytes for each request.
BodySprites::Key BodySprites::key_of(const Body& body, const Body* support, double mpp, double ratio) {
    Key key;
    key.kind = body.kind;
    key.picture_mode = body.picture_mode;
    key.picture_file = body.picture_file;
    key.bitmap = body.display_bitmap.identity();
    key.animation = body.animation.identity();
    key.transparent = body.transparent;
    key.transparent_colour = body.transparent_colour;
    key.red = body.colour_r;
    key.green = body.colour_g;
    key.blue = body.colour_b;
    key.radius = body.radius;
    key.length = body.length;
    key.height = body.height;
    key.side = body.incline_side;
    // Only the angle of the side in use counts; a change to the other one does not remake the
    // picture.
    key.angle = body.incline_side == 0 ? body.left_angle : body.right_angle;
    key.metres_per_pixel = mpp;
    key.ratio = ratio;
    key.support = support != nullptr ? support->kind : BodyKind::free;
    // Only the box's size matters, not its position. The left edge is widened before it is
    // negated, so that the negation cannot overflow an int.
    key.box_width = base::add_pixels(body.picture_right, -static_cast<long long>(body.picture_left));
    key.box_height = base::add_pixels(body.picture_bottom, -static_cast<long long>(body.picture_top));
    return key;
}

void BodySprites::rebuild(Entry& entry, const Body& body, const Key& key) {
    // Clears frames, part and window of the previous picture. `key` must not refer to the entry's
    // own key, which this line destroys. It is stored before any loading, so a picture that fails
    // to load is not tried again until something changes.
    entry = Entry{};
    entry.key = key;
    const double ratio = key.ratio;
    // A GIF that does not load falls through to the choices below, so the body still gets a
    // picture.
    if (picture_kind(body.picture_file) == "gif" && !body.animation.empty()) {
        paint::PictureLoad load = paint::load_picture(as_bytes(body.animation));
        if (load.ok() && !load.picture.empty()) {
            entry.animation.emplace(std::move(load.picture), key_of_body(body));
            // The frames start as null images; `sprite` fills each one when it is first shown.
            entry.frames.resize(static_cast<std::size_t>(entry.animation->frame_count()));
            return;
        }
    }
    QImage stored;
    if (!body.display_bitmap.empty()) {
        const paint::PictureLoad load = paint::load_picture(as_bytes(body.display_bitmap));
        if (load.ok() && !load.picture.empty()) stored = load.picture.frames.front().image;
    }
    // Pictures made from the body's numbers; one larger than this many device pixels is made only
    // where the canvas shows it.
    constexpr double whole_limit = 2048.0 * 2048.0;
    // The function may be kept in the entry long after this call, so the lambdas below capture
    // values and never the reference `body`.
    std::function<QImage(QRect)> make;
    if (generated_wood(body)) {
        // Wood is made anew at the screen's ratio rather than enlarged from the stored picture.
        QSize size = stored.isNull() ? QSize(key.box_width, key.box_height) : stored.size();
        // Without a usable stored picture or display box, the size comes from the body's length
        // and height.
        if (size.width() < 1 || size.height() < 1) {
            size = QSize(base::truncate_to_pixel(body.length / key.metres_per_pixel),
                         base::truncate_to_pixel(body.height / key.metres_per_pixel));
        }
        size = size.expandedTo(QSize(1, 1)).boundedTo(QSize(1 << 28, 1 << 28));
        entry.whole = size;
        if (body.kind == BodyKind::plank) {
            make = [size, ratio](QRect w) { return wood_picture(WoodTexture::plank, size, ratio, w); };
        } else if (body.kind == BodyKind::incline) {
            make = [size, ratio, side = body.incline_side](QRect w) {
                return incline_picture(size, side, ratio, true, w);
            };
        } else if (key.support == BodyKind::incline) {
            const double length = body.length / key.metres_per_pixel, height = body.height / key.metres_per_pixel;
            const double angle = key.angle * std::numbers::pi / 180;
            // Replaces the size found above: a tilted block's box follows from its measurements
            // and angle, so the stored bitmap has no say.
            entry.whole = tilted_block_size(length, height, angle);
            make = [=, side = body.incline_side](QRect w) {
                return tilted_block_picture(length, height, angle, side, ratio, true, w);
            };
        } else {
            make = [size, ratio](QRect w) { return wood_picture(WoodTexture::block, size, ratio, w); };
        }
    } else if (body.picture_mode == 1 && !stored.isNull()) {
        // An incline's picture is always keyed with white, whatever its own switch says.
        const auto key_colour =
            body.kind == BodyKind::incline ? std::optional(base::colours::white) : key_of_body(body);
        // The key is applied before scaling, as smooth scaling would first blend the key colour
        // into the edges.
        entry.still = at_ratio(key_colour ? paint::apply_colour_key(stored, *key_colour) : stored, ratio);
        entry.whole = entry.still.deviceIndependentSize().toSize();
        return;
    } else {
        const int half = std::min(ball_half_size(body.radius, key.metres_per_pixel), 1 << 28);
        entry.whole = QSize(2 * half, 2 * half);
        make = [half, ratio, r = body.colour_r, g = body.colour_g, b = body.colour_b](QRect w) {
            return shaded_ball(half, r, g, b, ratio, w);
        };
    }
    const QRect whole(QPoint(0, 0), entry.whole);
    // The product is taken in double, since two large sides overflow an int. At ratio 2 the limit
    // is reached at 1024 by 1024 logical pixels.
    if (double(entry.whole.width()) * entry.whole.height() * ratio * ratio <= whole_limit) {
        // The full rectangle is passed rather than a null one, because a null window cuts balls
        // and tilted blocks to 8192 pixels a side and the image would then differ from
        // `entry.whole`.
        entry.still = make(whole);
    } else {
        entry.make_part = std::move(make);
    }
}

// `slot` must be in range; the public methods check it first.
BodySprites::Entry& BodySprites::entry_for(const Body& body, const Body* support, int slot, double mpp, double ratio) {
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    const Key key = key_of(body, support, mpp, ratio);
    if (!entry.key || !(*entry.key == key)) rebuild(entry, body, key);
    return entry;
}

QSize BodySprites::size(const Body& body, const Body* support, int slot, double mpp, double ratio) {
    if (slot < 0 || slot >= body_capacity) return {};
    const Entry& entry = entry_for(body, support, slot, mpp, ratio);
    // `whole` is not set for animations, so the size is that of the frame now shown, which is made
    // here if need be.
    if (entry.animation) return sprite(body, support, slot, mpp, ratio).deviceIndependentSize().toSize();
    return entry.whole;
}

BodySprites::Part BodySprites::part(const Body& body, const Body* support, int slot, double mpp, double ratio,
                                    QRect visible) {
    static const QImage none;
    if (slot < 0 || slot >= body_capacity) return {&none, {}};
    Entry& entry = entry_for(body, support, slot, mpp, ratio);
    // A picture kept whole is returned whole with offset zero, and `visible` is ignored.
    if (!entry.make_part) return {&sprite(body, support, slot, mpp, ratio), {}};
    const QRect window = visible.intersected(QRect(QPoint(0, 0), entry.whole));
    if (window.isEmpty()) return {&none, {}};
    // With a window of (300, -40), 800 by 600, on a large picture, the trimmed window is (300, 0),
    // 800 by 560. It is drawn once and reused until the visible area changes.
    if (window != entry.part_window || entry.still.isNull()) {
        entry.still = entry.make_part(window);
        entry.part_window = window;
    }
    return {&entry.still, window.topLeft()};
}

const QImage& BodySprites::sprite(const Body& body, const Body* support, int slot, double mpp, double ratio) {
    static const QImage none;
    if (slot < 0 || slot >= body_capacity) return none;
    Entry& entry = entry_for(body, support, slot, mpp, ratio);
    // `still` may hold a part at this point, which a caller would mistake for the whole picture.
    if (entry.make_part) return none;
    if (!entry.animation) return entry.still;
    const int frame = shown_animation_frame(body, entry.animation->frame_count());
    QImage& image = entry.frames[static_cast<std::size_t>(frame)];
    // Scaled on first showing and then kept until the slot is rebuilt, so a loop of the animation
    // pays for each frame once.
    if (image.isNull()) image = at_ratio(entry.animation->frame(frame), ratio);
    return image;
}

// The key is not compared here, so the answer describes the picture last built for the slot, even
// if the body has changed since.
BodySprites::Animation BodySprites::animation(const Body&, int slot) {
    if (slot < 0 || slot >= body_capacity) return {};
    const Entry& entry = entries_[static_cast<std::size_t>(slot)];
    if (!entry.animation) return {};
    return {entry.animation->frame_count(), entry.animation->delay_ms(0)};
}

// Empty entries have no key, so the next request for each slot rebuilds it. Images handed out
// earlier by reference must not be used afterwards.
void BodySprites::clear() { entries_ = {}; }

} // namespace mechanics
