/*
 * Walks the result and fetches for each pixel the source pixel that lands there, so every target
 * pixel is written exactly once and the new image needs no fill.
 */
#include "common/paint/image_turn.h"

namespace paint {

QImage turned(const QImage& image, Turn turn) {
    // This path keeps the image's own format; the others return premultiplied ARGB32.
    if (image.isNull() || turn == Turn::none) return image;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width(), h = source.height();
    const bool sideways = turn == Turn::quarter_counter_clockwise || turn == Turn::quarter_clockwise;
    QImage result(sideways ? h : w, sideways ? w : h, QImage::Format_ARGB32_Premultiplied);
    const auto at = [&](int x, int y) { return reinterpret_cast<const QRgb*>(source.constScanLine(y))[x]; };
    for (int v = 0; v < result.height(); ++v) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(v));
        for (int u = 0; u < result.width(); ++u) {
            switch (turn) {
            // A 3 × 2 source gives a 2 × 3 result whose pixel (0, 0) is source (2, 0), the top
            // right corner.
            case Turn::quarter_counter_clockwise: line[u] = at(w - 1 - v, u); break;
            case Turn::half: line[u] = at(w - 1 - u, h - 1 - v); break;
            case Turn::quarter_clockwise: line[u] = at(v, h - 1 - u); break;
            default: line[u] = at(w - 1 - u, v); break;
            }
        }
    }
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

} // namespace paint
