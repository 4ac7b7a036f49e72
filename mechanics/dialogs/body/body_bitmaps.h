#pragma once
// The display bitmaps that the moving-object dialog stores for bodies that are not pictures of their
// own: wooden blocks, planks and inclines in their screen size at the current scale, and a block
// tilted onto the slope it rests on, each with the box it is drawn in around the body's screen point.
// The wood itself is the drawing layer's.

#include "mechanics/model/experiment.h"

#include <QImage>

namespace mechanics {

struct BodyBitmap {
    QImage image;
    int left = 0, top = 0, right = 0, bottom = 0; // px around the screen point
    bool white_transparent = false;               // white corners are cut away
};

/// The box that centres a bitmap of `width` × `height` on the screen point.
void centre_box(BodyBitmap& bitmap);

/// A block or a plank: `length` × `height` m at `metres_per_pixel`, at least 1 px each way.
BodyBitmap wood_box(double length, double height, double metres_per_pixel, bool block);

/// An incline whose slope rises toward its vertical side (`incline_side` 0: at the right), with the
/// screen point at the centroid of its triangle.
BodyBitmap incline_bitmap(const Body& incline, double metres_per_pixel);

/// A block turned by the slope angle (degrees) of the side it rests on.
BodyBitmap tilted_block_bitmap(const Body& block, double metres_per_pixel);

/// The bitmap as the body keeps it: the bytes of a bitmap file, with what is transparent laid on
/// `underlay`, so that keying that colour cuts it away again.
PictureBytes bitmap_bytes(const QImage& image, base::Colour underlay = base::colours::white);

/// Writes a bitmap into the body: its bytes, its box and, for cut corners, white as its key.
void give_bitmap(Body& body, const BodyBitmap& bitmap);

} // namespace mechanics
