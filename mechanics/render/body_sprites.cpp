#include "mechanics/render/body_sprites.h"

#include "common/paint/keyed_bitmap.h"
#include "mechanics/model/geometry.h"
#include "mechanics/model/picture_state.h"
#include "mechanics/render/body_pictures.h"

#include <QByteArray>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

QByteArray as_bytes(const PictureBytes& picture) {
    const auto bytes = picture.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::optional<base::Colour> key_of_body(const Body& body) {
    if (body.transparent == 0) return std::nullopt;
    return body.transparent_colour;
}

bool generated_wood(const Body& body) {
    return body.picture_file.empty() &&
           (body.kind == BodyKind::slider || body.kind == BodyKind::plank || body.kind == BodyKind::incline);
}

} // namespace

QImage at_ratio(const QImage& picture, double ratio) {
    if (picture.isNull()) return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double own = image.devicePixelRatio();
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
    key.angle = body.incline_side == 0 ? body.left_angle : body.right_angle;
    key.metres_per_pixel = mpp;
    key.ratio = ratio;
    key.support = support != nullptr ? support->kind : BodyKind::free;
    key.box_width = body.picture_right - body.picture_left;
    key.box_height = body.picture_bottom - body.picture_top;
    return key;
}

void BodySprites::rebuild(Entry& entry, const Body& body, const Key& key) {
    entry = Entry{};
    entry.key = key;
    const double ratio = key.ratio;
    if (picture_kind(body.picture_file) == "gif" && !body.animation.empty()) {
        paint::PictureLoad load = paint::load_picture(as_bytes(body.animation));
        if (load.ok() && !load.picture.empty()) {
            entry.animation.emplace(std::move(load.picture), key_of_body(body));
            entry.frames.resize(static_cast<std::size_t>(entry.animation->frame_count()));
            return;
        }
    }
    QImage stored;
    if (!body.display_bitmap.empty()) {
        const paint::PictureLoad load = paint::load_picture(as_bytes(body.display_bitmap));
        if (load.ok() && !load.picture.empty()) stored = load.picture.frames.front().image;
    }
    if (generated_wood(body)) {
        // Wood is made anew at the screen's ratio rather than enlarged from the stored picture.
        QSize size = stored.isNull() ? QSize(key.box_width, key.box_height) : stored.size();
        if (size.width() < 1 || size.height() < 1) {
            size = QSize(static_cast<int>(body.length / key.metres_per_pixel),
                         static_cast<int>(body.height / key.metres_per_pixel));
        }
        size = size.expandedTo(QSize(1, 1)).boundedTo(QSize(8192, 8192));
        if (body.kind == BodyKind::plank) {
            entry.still = wood_picture(WoodTexture::plank, size, ratio);
        } else if (body.kind == BodyKind::incline) {
            entry.still = incline_picture(size, body.incline_side, ratio);
        } else if (key.support == BodyKind::incline) {
            entry.still = tilted_block_picture(body.length / key.metres_per_pixel, body.height / key.metres_per_pixel,
                                               key.angle * std::numbers::pi / 180, body.incline_side, ratio);
        } else {
            entry.still = wood_picture(WoodTexture::block, size, ratio);
        }
        return;
    }
    if (body.picture_mode == 1 && !stored.isNull()) {
        const auto key_colour = key_of_body(body);
        entry.still = at_ratio(key_colour ? paint::apply_colour_key(stored, *key_colour) : stored, ratio);
        return;
    }
    entry.still = shaded_ball(ball_half_size(body.radius, key.metres_per_pixel), body.colour_r, body.colour_g,
                              body.colour_b, ratio);
}

const QImage& BodySprites::sprite(const Body& body, const Body* support, int slot, double mpp, double ratio) {
    static const QImage none;
    if (slot < 0 || slot >= body_capacity) return none;
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    const Key key = key_of(body, support, mpp, ratio);
    if (!entry.key || !(*entry.key == key)) rebuild(entry, body, key);
    if (!entry.animation) return entry.still;
    const int frame = shown_animation_frame(body, entry.animation->frame_count());
    QImage& image = entry.frames[static_cast<std::size_t>(frame)];
    if (image.isNull()) image = at_ratio(entry.animation->frame(frame), ratio);
    return image;
}

BodySprites::Animation BodySprites::animation(const Body&, int slot) {
    if (slot < 0 || slot >= body_capacity) return {};
    const Entry& entry = entries_[static_cast<std::size_t>(slot)];
    if (!entry.animation) return {};
    return {entry.animation->frame_count(), entry.animation->delay_ms(0)};
}

void BodySprites::clear() { entries_ = {}; }

} // namespace mechanics
