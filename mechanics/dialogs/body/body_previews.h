#pragma once
// The previews of the moving-object dialog: the shaded ball, the chosen picture with the circle of
// the body inside it, and the small copy of either on the physical page.

#include "common/base/colour.h"

#include <QImage>
#include <QSize>

namespace mechanics {

inline constexpr QSize ball_preview_size{288, 260};
inline constexpr QSize picture_preview_size{289, 260};
inline constexpr QSize copy_preview_size{212, 153};

/// The ball of `radius` m at `metres_per_pixel` in the colour (r, g, b), shaded from a highlight up
/// and left of its centre, on the background. Its disc is r' = trunc(radius / m + 1) px, at least 3;
/// every channel gains 50 after the shading, which the lab's own balls (48) do not.
QImage draw_ball(double radius, double metres_per_pixel, int r, int g, int b, base::Colour background);

/// Where the body lies in a picture: the box of the picture around the body's screen point.
struct PictureBox {
    int width = 0, height = 0;
    int left = 0, top = 0;
};

/// The picture centred on the background and, in XOR white, the circle of the body of `radius` m at
/// the place the box gives it. A null picture shows the background alone.
QImage draw_picture_preview(const QImage& picture, const PictureBox& box, double radius, double metres_per_pixel,
                            base::Colour background);

/// The middle of `preview`, `copy_preview_size` large, for the physical page.
QImage centre_copy(const QImage& preview);

} // namespace mechanics
