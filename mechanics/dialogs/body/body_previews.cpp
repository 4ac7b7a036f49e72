/*
 * Draws the previews as plain images from plain values, without knowing the form or the body. The
 * ball is drawn as a flat disc and then shaded pixel by pixel, the picture is laid in the middle
 * with the body's circle over it, and the copy is cut from the middle of either result. Since all
 * of them centre on half the width and height, the cut keeps the middle of its source.
 */
#include "mechanics/dialogs/body/body_previews.h"

#include "common/paint/canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mechanics {

QImage draw_ball(double radius, double metres_per_pixel, int pr, int pg, int pb, base::Colour background) {
    const int w = ball_preview_size.width();
    const int h = ball_preview_size.height();
    paint::Canvas canvas(w, h, 1.0, paint::Rendering::exact, background);
    const int cx = w / 2;
    const int cy = h / 2;
    const double px = radius / metres_per_pixel + 1;
    // The limit is applied before the cast, as a huge quotient would not fit an int. A radius of 1
    // at 0.05 m per pixel gives 20 + 1 = 21.
    const int r = std::max(3, px < 1000 ? static_cast<int>(px) : 1000);
    // The disc is found again by its colour: red, or blue on a red background.
    const base::Colour fill = background == base::colours::red ? base::colours::blue : base::colours::red;
    canvas.set_pen({fill});
    canvas.set_brush({fill});
    canvas.ellipse(cx - r, cy - r, cx + r, cy + r);
    const int hx = cx - r / 5;
    const int hy = cy - r / 5;
    const int fall = r + r / 5;
    // Integer division: for r = 21, fall is 25, and a channel of 200 loses 8 per pixel, going from
    // 250 at the highlight to 50 at distance 25. A channel below fall has slope 0 and stays flat.
    // As r is at least 3, fall is never 0.
    const int sr = pr / fall, sg = pg / fall, sb = pb / fall;
    const auto shade = [](int channel, int slope, double d) {
        int v = static_cast<int>(channel - slope * d);
        if (v <= 0) v = 0;
        return std::min(255, v + 50);
    };
    // Clipped to the canvas, so a ball larger than the preview costs no more than the canvas has
    // pixels.
    for (int i = std::max(0, cx - r); i <= std::min(w - 1, cx + r); ++i) {
        for (int j = std::max(0, cy - r); j <= std::min(h - 1, cy + r); ++j) {
            if (canvas.pixel(i, j) != fill) continue;
            const double d = std::sqrt(static_cast<double>((i - hx) * (i - hx) + (j - hy) * (j - hy)));
            canvas.set_pixel(i, j, base::Colour::from_rgb(shade(pr, sr, d), shade(pg, sg, d), shade(pb, sb, d)));
        }
    }
    return canvas.image();
}

QImage draw_picture_preview(const QImage& picture, const PictureBox& box, double radius, double metres_per_pixel,
                            base::Colour background) {
    const int w = picture_preview_size.width();
    const int h = picture_preview_size.height();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(background.red(), background.green(), background.blue()));
    if (picture.isNull()) return image;
    QPainter painter(&image);
    QImage source = picture;
    source.setDevicePixelRatio(1.0);
    painter.drawImage(w / 2 - source.width() / 2, h / 2 - source.height() / 2, source);
    // The circle of the body, which lies at (−left, −top) inside the picture.
    // Every half truncated, as the picture itself is placed.
    const int cx = w / 2 - box.width / 2 - box.left;
    const int cy = h / 2 - box.height / 2 - box.top;
    // The cap keeps the corners of the circle within int for the casts below.
    const double rho = std::min(radius / metres_per_pixel, 1e5);
    // XOR with white inverts what lies beneath: the line is white over black and black over white.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    const auto t = [](double v) { return static_cast<int>(v); };
    // A QRect's second point is inclusive, and a one-pixel outline reaches one pixel beyond it.
    // For cx = 100 and rho = 10 the points are 90 and 109, and the line runs from 90 to 110,
    // evenly about the centre.
    painter.drawEllipse(QRect(QPoint(t(cx - rho), t(cy - rho)), QPoint(t(cx + rho) - 1, t(cy + rho) - 1)));
    return image;
}

QImage centre_copy(const QImage& preview) {
    const int w = copy_preview_size.width();
    const int h = copy_preview_size.height();
    // Both previews are larger than the copy, so the cut stays inside them: it starts at 144 - 106
    // = 38 and 130 - 76 = 54.
    return preview.copy(preview.width() / 2 - w / 2, preview.height() / 2 - h / 2, w, h);
}

} // namespace mechanics
