#include "mechanics/dialogs/body/body_bitmaps.h"

#include "common/paint/canvas.h"
#include "common/paint/picture_export.h"
#include "mechanics/dialogs/body/wood_texture.h"
#include "mechanics/model/geometry.h"
#include "mechanics/model/table_upkeep.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;

/// Pixels of a length, truncated, at least 1 and at most what a bitmap may hold.
int pixels(double metres, double metres_per_pixel) {
    const double px = metres / metres_per_pixel;
    if (!(px >= 1)) return 1;
    return static_cast<int>(std::min(px, 8192.0));
}

int trunc_px(double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); }

/// Paints the triangles white, as regions cut away from the texture.
void cut_corners(QImage& image, std::initializer_list<std::array<QPointF, 3>> triangles) {
    paint::Canvas canvas(image.width(), image.height(), 1.0, paint::Rendering::exact);
    canvas.draw_image(0, 0, image);
    canvas.set_pen({base::colours::white});
    canvas.set_brush({base::colours::white});
    for (const auto& triangle : triangles) {
        const QPoint corners[] = {{trunc_px(triangle[0].x()), trunc_px(triangle[0].y())},
                                  {trunc_px(triangle[1].x()), trunc_px(triangle[1].y())},
                                  {trunc_px(triangle[2].x()), trunc_px(triangle[2].y())}};
        canvas.polygon(corners);
    }
    image = canvas.image().convertToFormat(QImage::Format_RGB32);
}

double slope_degrees(const Body& body) { return body.incline_side == 0 ? body.left_angle : body.right_angle; }

} // namespace

void centre_box(BodyBitmap& bitmap) {
    const int w = bitmap.image.width();
    const int h = bitmap.image.height();
    bitmap.left = -(w / 2);
    bitmap.top = -(h / 2);
    bitmap.right = w - w / 2;
    bitmap.bottom = h - h / 2;
}

BodyBitmap wood_box(double length, double height, double metres_per_pixel, bool block) {
    BodyBitmap bitmap;
    bitmap.image = wood_texture(block ? WoodGrain::block : WoodGrain::board,
                                QSize(pixels(length, metres_per_pixel), pixels(height, metres_per_pixel)));
    centre_box(bitmap);
    return bitmap;
}

BodyBitmap incline_bitmap(const Body& incline, double metres_per_pixel) {
    const int w = pixels(incline.length, metres_per_pixel);
    const int h = pixels(incline.height, metres_per_pixel);
    BodyBitmap bitmap;
    bitmap.image = wood_texture(WoodGrain::board, QSize(w, h));
    const QPointF far = incline.incline_side == 0 ? QPointF(0, h) : QPointF(w, h);
    cut_corners(bitmap.image, {{QPointF(0, 0), QPointF(w, 0), far}});
    bitmap.white_transparent = true;
    // The screen point is the centroid of what is left: the cut triangle mirrored through the middle.
    const Vec2 c = triangle_centroid({static_cast<double>(w), static_cast<double>(h)}, {0, static_cast<double>(h)},
                                     {w - far.x(), h - far.y()});
    bitmap.left = static_cast<int>(-c.x);
    bitmap.top = static_cast<int>(-c.y);
    bitmap.right = static_cast<int>(w - c.x);
    bitmap.bottom = static_cast<int>(h - c.y);
    return bitmap;
}

BodyBitmap tilted_block_bitmap(const Body& block, double metres_per_pixel) {
    const double a = slope_degrees(block) * pi / 180;
    const double s = std::sin(a);
    const double c = std::cos(a);
    const double l = block.length / metres_per_pixel;
    const double k = block.height / metres_per_pixel;
    const int w = pixels(s * block.height + c * block.length, metres_per_pixel);
    const int h = pixels(c * block.height + s * block.length, metres_per_pixel);
    BodyBitmap bitmap;
    bitmap.image = wood_texture(WoodGrain::block, QSize(w, h));
    const double W = w, H = h;
    if (block.incline_side == 0) {
        cut_corners(bitmap.image, {{QPointF(0, 0), QPointF(c * l, 0), QPointF(0, s * l)},
                                   {QPointF(0, s * l), QPointF(0, H), QPointF(s * k, H)},
                                   {QPointF(s * k, H), QPointF(W, H), QPointF(W, c * k)},
                                   {QPointF(c * l, 0), QPointF(W, 0), QPointF(W, c * k)}});
    } else {
        cut_corners(bitmap.image, {{QPointF(0, 0), QPointF(s * k, 0), QPointF(0, c * k)},
                                   {QPointF(0, c * k), QPointF(0, H), QPointF(c * l, H)},
                                   {QPointF(c * l, H), QPointF(W, H), QPointF(W, s * l)},
                                   {QPointF(s * k, 0), QPointF(W, 0), QPointF(W, s * l)}});
    }
    bitmap.white_transparent = true;
    centre_box(bitmap);
    return bitmap;
}

PictureBytes bitmap_bytes(const QImage& image, base::Colour underlay) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(QColor(underlay.red(), underlay.green(), underlay.blue()));
    {
        QPainter painter(&flat);
        QImage source = image;
        source.setDevicePixelRatio(1.0);
        painter.drawImage(0, 0, source);
    }
    const paint::EncodedPicture encoded = paint::encode_picture(flat, paint::SaveFormat::bmp);
    return PictureBytes(std::vector<std::uint8_t>(encoded.bytes.begin(), encoded.bytes.end()));
}

void give_bitmap(Body& body, const BodyBitmap& bitmap) {
    body.display_bitmap = bitmap_bytes(bitmap.image);
    body.picture_left = bitmap.left;
    body.picture_top = bitmap.top;
    body.picture_right = bitmap.right;
    body.picture_bottom = bitmap.bottom;
    body.picture_mode = 1;
    body.transparent = bitmap.white_transparent ? 1 : 0;
    if (bitmap.white_transparent) body.transparent_colour = base::colours::white;
}

void make_incline_block_bitmaps(Experiment& e) {
    const double m = e.settings.canvas.metres_per_pixel;
    const int count = bodies_in_use(e);
    for (int i = 0; i < count; ++i) {
        Body& block = e.bodies[static_cast<std::size_t>(i)];
        if (block.kind != BodyKind::slider || block.support_slot < 0 || block.support_slot >= count) continue;
        const Body& support = e.bodies[static_cast<std::size_t>(block.support_slot)];
        if (support.kind != BodyKind::incline) continue;
        block.incline_side = support.incline_side;
        block.left_angle = support.left_angle;
        block.right_angle = support.right_angle;
        give_bitmap(block, tilted_block_bitmap(block, m));
    }
}

} // namespace mechanics
