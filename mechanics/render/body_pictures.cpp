/*
 * Draws balls, planks, inclines and tilted blocks from their measurements. Each drawing function
 * clips the requested window to the whole picture, gets an image for that part at the pixel ratio,
 * and keeps working in the whole picture's coordinates, so that parts line up with one another.
 * `wood_picture` is the base for the incline, which cuts a slope out of it, and for the block,
 * which turns it. `make_incline_block_bitmap` runs the block drawing at ratio 1, flattens it onto
 * white and stores it in the body as BMP bytes.
 */
#include "mechanics/render/body_pictures.h"

#include "common/base/pixels.h"
#include "mechanics/model/table_upkeep.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;
// Four by four samples of each device pixel give the ball's edge its coverage.
constexpr int edge_samples = 4;

/// The part of a picture of `whole` logical pixels that `window` asks for; null: all of it.
QRect part_of(QRect whole, QRect window) { return window.isNull() ? whole : window.intersected(whole); }

QImage blank(QSize size, double ratio) {
    const int w = std::max(1, static_cast<int>(std::lround(size.width() * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(size.height() * ratio)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The raise by 48 comes after the floor at 0 and before the cap, so results run from 48 to 255.
// Channel 200 with slope 16 gives 120 + 48 = 168 at distance 5, and 48 at distance 20. Testing `v`
// before the cast keeps a hugely negative double out of int.
int shade(int channel, int slope, double distance) {
    const double v = std::trunc(channel - slope * distance);
    return std::min(255, (v <= 0 ? 0 : static_cast<int>(v)) + 48);
}

/// The grain's darker tone, for the edge of a wooden body.
QColor edge_colour(WoodTexture texture) {
    return texture == WoodTexture::plank ? QColor(110, 70, 32, 170) : QColor(84, 44, 20, 180);
}

/// Tiles of the texture from (0, 0), those that meet `area`.
void tile(QPainter& painter, const QImage& texture, QRect area) {
    const QSizeF step = texture.deviceIndependentSize();
    // With a step of 64, an area 50 wide from 130 starts at floor(130 / 64) = 2 and ends before
    // ceil(180 / 64) = 3, so column 2 alone is drawn, at 128. Counting from the whole picture's
    // origin, not the area's, keeps the grain continuous between parts.
    const int first_column = static_cast<int>(std::floor(area.left() / step.width()));
    const int first_row = static_cast<int>(std::floor(area.top() / step.height()));
    const int columns = static_cast<int>(std::ceil((area.left() + area.width()) / step.width()));
    const int rows = static_cast<int>(std::ceil((area.top() + area.height()) / step.height()));
    for (int row = first_row; row < rows; ++row)
        for (int column = first_column; column < columns; ++column)
            painter.drawImage(QPointF(column * step.width(), row * step.height()), texture);
}

} // namespace

// Built on the first call and shared by all callers from then on.
paint::ArtworkCache& mechanics_artwork() {
    static paint::ArtworkCache cache;
    return cache;
}

const QImage& wood_texture(WoodTexture texture, double pixel_ratio) {
    return mechanics_artwork().image(texture == WoodTexture::plank ? "mechanics/wood_plank" : "mechanics/wood_block",
                                     pixel_ratio);
}

// A radius of 0.5 at 0.04 metres per pixel gives 12.5 + 1, cut to 13. The minimum leaves even a
// zero radius a picture of 6 by 6.
int ball_half_size(double radius, double metres_per_pixel) {
    return std::max(3, base::truncate_to_pixel(radius / metres_per_pixel + 1.0));
}

QImage shaded_ball(int half, int red, int green, int blue, double ratio, QRect window) {
    // At least 1 keeps the divisor `f` from being 0. A whole picture stops at 8192 pixels a side,
    // while a window may look into one of up to 2^29, a side that still fits an int.
    half = std::clamp(half, 1, window.isNull() ? 4096 : 1 << 28);
    const QRect part = part_of(QRect(0, 0, 2 * half, 2 * half), window);
    if (part.isEmpty()) return {};
    QImage image = blank(part.size(), ratio);
    const double left = part.left() * ratio, top = part.top() * ratio;
    // Half 10 gives c = 8 and f = 12, so red 200 falls by 200 / 12 = 16 a pixel. The divisions are
    // whole-number ones: from half 214 on, `f` is at least 256, each slope is 0 and the ball has
    // one flat colour.
    const int c = half - half / 5, f = half + half / 5;
    const int kr = std::clamp(red, 0, 255) / f, kg = std::clamp(green, 0, 255) / f, kb = std::clamp(blue, 0, 255) / f;
    const double centre = half, radius_squared = double(half) * half;
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            int inside = 0;
            for (int sy = 0; sy < edge_samples; ++sy) {
                for (int sx = 0; sx < edge_samples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the device pixel. They are
                    // converted to logical pixels from the disc's centre, so the outline is the
                    // same shape at each ratio.
                    const double x = (left + i + (sx + 0.5) / edge_samples) / ratio - centre;
                    const double y = (top + j + (sy + 0.5) / edge_samples) / ratio - centre;
                    inside += x * x + y * y <= radius_squared;
                }
            }
            // Pixels wholly outside stay as `blank` left them, transparent.
            if (inside == 0) continue;
            // The shading is that of the logical pixel under this device pixel's centre.
            const double lx = (left + i + 0.5) / ratio - 0.5, ly = (top + j + 0.5) / ratio - 0.5;
            // At ratio 1 `lx` is the pixel's own column number. At ratio 2 device columns 0 and 1
            // get -0.25 and 0.25, either side of logical column 0, so the shading gets finer
            // without shifting.
            const double d = std::sqrt((lx - c) * (lx - c) + (ly - c) * (ly - c));
            const int alpha = inside * 255 / (edge_samples * edge_samples);
            // The image format holds premultiplied colour, so a plain `qRgba` value would make the
            // half-covered edge pixels too bright.
            line[i] = qPremultiply(qRgba(shade(red, kr, d), shade(green, kg, d), shade(blue, kb, d), alpha));
        }
    }
    return image;
}

QImage wood_picture(WoodTexture texture, QSize size, double ratio, QRect window) {
    const QRect part = part_of(QRect(QPoint(0, 0), size), window);
    if (part.isEmpty()) return {};
    QImage image = blank(part.size(), ratio);
    QPainter painter(&image);
    // From here on coordinates are those of the whole picture. The border below is therefore drawn
    // in full and clipped, and a part from the middle shows no border of its own.
    painter.translate(-part.topLeft());
    tile(painter, wood_texture(texture, ratio), part);
    painter.setPen(QPen(edge_colour(texture), 1));
    // The half-pixel inset puts the one-pixel pen on the centres of the outermost pixels: for a
    // width of 40 it runs from 0.5 to 39.5.
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    return image;
}

QImage incline_picture(QSize size, int side, double ratio, bool smooth, QRect window) {
    const QRect part = part_of(QRect(QPoint(0, 0), size), window);
    QImage image = wood_picture(WoodTexture::plank, size, ratio, part);
    if (image.isNull()) return image;
    const double w = size.width(), h = size.height();
    // The area above the slope: upper left for side 0, upper right for side 1. It reaches a pixel
    // beyond the picture so that the wood's border there is erased too, with no smoothed remnant
    // along the edge.
    const QPolygonF cut = side == 0 ? QPolygonF({{-1, -1}, {w + 1, -1}, {w + 1, 0}, {0, h}, {-1, h + 1}})
                                    : QPolygonF({{-1, -1}, {w + 1, -1}, {w + 1, h + 1}, {w, h}, {0, 0}, {-1, 0}});
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(Qt::NoPen);
    // This mode removes wood in proportion to the alpha of what is drawn. The brush must be
    // opaque, but its colour does not matter; smoothed pixels on the slope are removed only in
    // part.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setBrush(Qt::black);
    painter.drawPolygon(cut);
    // Without going back to the normal mode the outline would erase wood instead of darkening it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(edge_colour(WoodTexture::plank), 1));
    painter.setBrush(Qt::NoBrush);
    const QPolygonF kept = side == 0 ? QPolygonF({{w - 0.5, 0.5}, {w - 0.5, h - 0.5}, {0.5, h - 0.5}})
                                     : QPolygonF({{0.5, 0.5}, {w - 0.5, h - 0.5}, {0.5, h - 0.5}});
    painter.drawPolygon(kept);
    return image;
}

// A block of 100 by 50 at 30 degrees gives 86.6 + 25 = 111 wide and 50 + 43.3 = 93 high. An angle
// that is not finite counts as 0 here as in `tilted_block_picture`, so that box and drawing agree.
QSize tilted_block_size(double length, double height, double angle) {
    if (!std::isfinite(angle)) angle = 0;
    const double s = std::sin(angle), c = std::cos(angle);
    return {std::clamp(base::truncate_to_pixel(c * length + s * height), 1, 1 << 28),
            std::clamp(base::truncate_to_pixel(s * length + c * height), 1, 1 << 28)};
}

QImage tilted_block_picture(double length, double height, double angle, int side, double ratio, bool smooth,
                            QRect window) {
    if (!std::isfinite(angle)) angle = 0;
    // Sides beyond the largest picture are cut to it, so that no pixel arithmetic below overflows.
    const auto side_of = [](double v) { return v > 0 ? std::min(v, double(1 << 28)) : 0.0; };
    // NaN fails the `v > 0` test and becomes 0, as negative lengths do.
    length = side_of(length);
    height = side_of(height);
    const double s = std::sin(angle), c = std::cos(angle);
    // A whole picture, as files store it, is at most 8192 px a side; parts come from any size.
    const QSize box = window.isNull() ? tilted_block_size(length, height, angle).boundedTo(QSize(8192, 8192))
                                      : tilted_block_size(length, height, angle);
    const int wb = box.width(), hb = box.height();
    const QRect part = part_of(QRect(QPoint(0, 0), box), window);
    if (part.isEmpty()) return {};
    QImage image = blank(part.size(), ratio);
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // Side 0: the slope rises to the right, so the block turns counter-clockwise on the screen.
    QPolygonF outline;
    if (side == 0) {
        // For 100 by 50 at 30 degrees the first corner is (0, 50); the long side climbs from there
        // to (86.6, 0).
        outline << QPointF(0, s * length) << QPointF(c * length, 0) << QPointF(wb, c * height)
                << QPointF(s * height, hb);
    } else {
        outline << QPointF(0, c * height) << QPointF(s * height, 0) << QPointF(wb, s * length)
                << QPointF(c * length, hb);
    }
    QTransform turn;
    turn.translate(outline[0].x(), outline[0].y());
    turn.rotate((side == 0 ? -angle : angle) * 180 / pi);
    // Combining keeps the shift to the part set above; replacing the transform would lose it.
    painter.setTransform(turn, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    // Only the wood under the part is made: the part turned back onto the untilted block.
    const QRectF whole_block(0, 0, length, height);
    const QRectF under = turn.inverted().mapRect(QRectF(part)).intersected(whole_block);
    // The part lies in an empty corner of the bounding box, so it stays transparent but keeps its
    // size.
    if (under.isEmpty()) return image;
    const QRect wood = under.toAlignedRect();
    const QImage block = wood_picture(
        WoodTexture::block,
        QSize(std::max(1, static_cast<int>(std::ceil(length))), std::max(1, static_cast<int>(std::ceil(height)))),
        ratio, wood);
    if (block.isNull()) return image;
    // `wood` was widened to whole pixels and the block's size rounded up, so a length of 86.6 has
    // wood 87 wide. Trimming to the true block keeps the surplus from showing.
    const QRectF shown = QRectF(wood).intersected(whole_block);
    const double r = block.devicePixelRatio();
    // The source rectangle counts device pixels of `block`, hence the factor `r`; the target is in
    // logical pixels.
    painter.drawImage(shown, block,
                      QRectF((shown.left() - wood.left()) * r, (shown.top() - wood.top()) * r, shown.width() * r,
                             shown.height() * r));
    return image;
}

// Partly transparent pixels become a blend with white that no longer equals the key, so a picture
// meant for keying is drawn without smoothing first.
QImage keyed_white(const QImage& picture) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.setDevicePixelRatio(picture.devicePixelRatio());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

// RGB888 has no alpha channel, so transparency must already have been turned into a key colour.
PictureBytes encode_bmp(const QImage& picture) {
    QImage flat = picture.convertToFormat(QImage::Format_RGB888);
    flat.setDevicePixelRatio(1.0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    flat.save(&buffer, "BMP");
    return PictureBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void make_incline_block_bitmap(Experiment& e) {
    const int count = bodies_in_use(e); // a support slot beyond them holds no incline
    const double mpp = e.settings.canvas.metres_per_pixel;
    for (int i = 0; i < count; ++i) {
        Body& block = e.bodies[static_cast<std::size_t>(i)];
        // The slot is checked before it is used as an index below.
        if (block.kind != BodyKind::slider || block.support_slot < 0 || block.support_slot >= count) continue;
        const Body& incline = e.bodies[static_cast<std::size_t>(block.support_slot)];
        if (incline.kind != BodyKind::incline) continue;
        // These copies come before the angle is worked out, which reads the block's own fields.
        // `BodySprites::key_of` reads them from the block too, not from its support.
        block.incline_side = incline.incline_side;
        block.left_angle = incline.left_angle;
        block.right_angle = incline.right_angle;
        const double angle = (block.incline_side == 0 ? block.left_angle : block.right_angle) * pi / 180;
        const QImage picture = keyed_white(
            tilted_block_picture(block.length / mpp, block.height / mpp, angle, block.incline_side, 1.0, false));
        block.display_bitmap = encode_bmp(picture);
        block.picture_mode = 1;
        block.transparent = 1;
        block.transparent_colour = base::colours::white;
        const int wb = picture.width(), hb = picture.height();
        // Odd sizes put the spare pixel on the right and bottom: a width of 111 runs from -55 to
        // 56.
        block.picture_left = -wb / 2;
        block.picture_top = -hb / 2;
        block.picture_right = wb - wb / 2;
        block.picture_bottom = hb - hb / 2;
    }
}

} // namespace mechanics
