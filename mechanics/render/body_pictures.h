#pragma once
// The display pictures that moving objects get from their numbers rather than from a picture file:
// the shaded ball, and the wood of planks, inclines and blocks. Each is made at a pixel ratio for the
// screen; the pictures stored in experiment files are the same made at ratio 1.

#include "common/paint/artwork.h"
#include "mechanics/model/experiment.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace mechanics {

enum class WoodTexture {
    plank, // planks and inclines
    block, // blocks (sliders)
};

/// The lab's artwork, compiled in: "mechanics/<name>" pictures.
paint::ArtworkCache& mechanics_artwork();

/// The tileable wood picture at its own size.
const QImage& wood_texture(WoodTexture texture, double pixel_ratio);

/// Half the side of a shaded ball's picture: trunc(radius / metres_per_pixel + 1), at least 3.
int ball_half_size(double radius, double metres_per_pixel);

/// A ball of half side b, 2b × 2b logical pixels: the disc lit from its highlight at (c, c),
/// c = b − b div 5, each channel falling by (channel div (b + b div 5)) per pixel of distance and raised
/// by 48; transparent outside the disc.
/// A `window` (logical pixels of the whole picture) makes only that part of it, null when the window
/// misses the picture; a null window makes all of it. So it is with every picture below.
QImage shaded_ball(int half, int red, int green, int blue, double pixel_ratio, QRect window = {});

/// `size` logical pixels of wood, tiled from the texture's top-left corner.
QImage wood_picture(WoodTexture texture, QSize size, double pixel_ratio, QRect window = {});

/// An incline's picture, `size` logical pixels: wood below the slope, transparent above it. Side 0 has
/// its upright side at the right, side 1 at the left. `smooth` antialiases the slope; a stored picture
/// is made exact and keyed with white instead (`keyed_white`).
QImage incline_picture(QSize size, int side, double pixel_ratio, bool smooth = true, QRect window = {});

/// A block of `length` × `height` px tilted by `angle` (radians) to lie on the slope of an incline of
/// `side`, in its bounding box trunc(cos·l + sin·h) × trunc(sin·l + cos·h).
QImage tilted_block_picture(double length, double height, double angle, int side, double pixel_ratio,
                            bool smooth = true, QRect window = {});
/// The bounding box of `tilted_block_picture`, in logical pixels.
QSize tilted_block_size(double length, double height, double angle);

/// The picture with its transparent pixels made white, as a stored picture keyed with white holds it.
QImage keyed_white(const QImage& picture);

/// The bytes of a BMP file of the picture, for a body's stored display picture.
PictureBytes encode_bmp(const QImage& picture);

/// Rebuilds the stored display picture of every block that rests on an incline: the block takes the
/// incline's side and both slope angles, its picture becomes the tilted wood keyed with white, and its
/// display box is centred on it. Blocks on planks and free blocks keep theirs.
void make_incline_block_bitmap(Experiment& experiment);

} // namespace mechanics
