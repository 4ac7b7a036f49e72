/*
 * Turns a wooden body's size in metres into an image, a box of pixel offsets around the screen
 * point and a flag for white cut-outs, then stores all three in the body. Boxes and tilted blocks
 * are centred on the image, while an incline is placed by its centroid. The box is worked out from
 * the finished image or its pixel size, so the two belong together.
 */
#include "mechanics/dialogs/body/body_bitmaps.h"

#include "mechanics/model/geometry.h"
#include "mechanics/render/body_pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

/// Pixels of a length, truncated, at least 1 and at most what a bitmap may hold.
int pixels(double metres, double metres_per_pixel) {
    const double px = metres / metres_per_pixel;
    // Written as a negation so that NaN also ends up as 1 px. The upper limit is applied before
    // the cast, because converting a double beyond the range of int is undefined.
    if (!(px >= 1)) return 1;
    return static_cast<int>(std::min(px, 8192.0));
}

double slope_radians(const Body& body) {
    return (body.incline_side == 0 ? body.left_angle : body.right_angle) * std::numbers::pi / 180;
}

} // namespace

void centre_box(BodyBitmap& bitmap) {
    const int w = bitmap.image.width();
    const int h = bitmap.image.height();
    // Halves are rounded down on the left and top only, so an odd width keeps its full size: 5 px
    // runs from -2 to 3.
    bitmap.left = -(w / 2);
    bitmap.top = -(h / 2);
    bitmap.right = w - w / 2;
    bitmap.bottom = h - h / 2;
}

BodyBitmap wood_box(double length, double height, double metres_per_pixel, bool block) {
    BodyBitmap bitmap;
    bitmap.image = wood_picture(block ? WoodTexture::block : WoodTexture::plank,
                                QSize(pixels(length, metres_per_pixel), pixels(height, metres_per_pixel)), 1.0);
    centre_box(bitmap);
    return bitmap;
}

BodyBitmap incline_bitmap(const Body& incline, double metres_per_pixel) {
    const int w = pixels(incline.length, metres_per_pixel);
    const int h = pixels(incline.height, metres_per_pixel);
    BodyBitmap bitmap;
    bitmap.image = keyed_white(incline_picture(QSize(w, h), incline.incline_side, 1.0, false));
    bitmap.white_transparent = true;
    // The screen point is the centroid of the wooden triangle, whose right angle lies at the bottom of
    // the upright side.
    const double upright = incline.incline_side == 0 ? w : 0;
    // For side 0 with w = 90 and h = 60 the corners are (90,0), (90,60) and (0,60), the centroid
    // is (60,40), and the box runs from -60 to 30 across and -40 to 20 down.
    const Vec2 c =
        triangle_centroid({upright, 0}, {upright, static_cast<double>(h)}, {w - upright, static_cast<double>(h)});
    bitmap.left = static_cast<int>(-c.x);
    bitmap.top = static_cast<int>(-c.y);
    bitmap.right = static_cast<int>(w - c.x);
    bitmap.bottom = static_cast<int>(h - c.y);
    return bitmap;
}

BodyBitmap tilted_block_bitmap(const Body& block, double metres_per_pixel) {
    BodyBitmap bitmap;
    bitmap.image = keyed_white(tilted_block_picture(block.length / metres_per_pixel, block.height / metres_per_pixel,
                                                    slope_radians(block), block.incline_side, 1.0, false));
    bitmap.white_transparent = true;
    centre_box(bitmap);
    return bitmap;
}

PictureBytes bitmap_bytes(const QImage& image, base::Colour underlay) {
    // This format has no alpha channel, so see-through pixels have to be blended onto the underlay
    // here.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(QColor(underlay.red(), underlay.green(), underlay.blue()));
    {
        // The inner scope ends the painter before the image is encoded.
        QPainter painter(&flat);
        QImage source = image;
        // A ratio of 2 would draw the image at half size; the change is made on a copy, so the
        // caller's image keeps its ratio.
        source.setDevicePixelRatio(1.0);
        painter.drawImage(0, 0, source);
    }
    return encode_bmp(flat);
}

void give_bitmap(Body& body, const BodyBitmap& bitmap) {
    body.display_bitmap = bitmap_bytes(bitmap.image);
    body.picture_left = bitmap.left;
    body.picture_top = bitmap.top;
    body.picture_right = bitmap.right;
    body.picture_bottom = bitmap.bottom;
    body.picture_mode = 1;
    body.transparent = bitmap.white_transparent ? 1 : 0;
    // White matches the default underlay of bitmap_bytes; without cut corners the body's previous
    // key colour stays as it was.
    if (bitmap.white_transparent) body.transparent_colour = base::colours::white;
}

} // namespace mechanics
