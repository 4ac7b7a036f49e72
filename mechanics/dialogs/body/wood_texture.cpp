#include "mechanics/dialogs/body/wood_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mechanics {

namespace {

/// A repeatable value in [0, 1) for a lattice point.
double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0;
}

/// Smooth noise between lattice points `cell` px apart.
double noise(double x, double y, double cell, std::uint32_t seed) {
    const double fx = x / cell;
    const double fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix;
    const double ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx);
    const double sy = ty * ty * (3 - 2 * ty);
    const double top = lattice(ix, iy, seed) * (1 - sx) + lattice(ix + 1, iy, seed) * sx;
    const double bottom = lattice(ix, iy + 1, seed) * (1 - sx) + lattice(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

} // namespace

QImage wood_texture(WoodGrain grain, QSize size) {
    QImage image(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_RGB32);
    const bool board = grain == WoodGrain::board;
    // Light and dark wood of the grain: a pine board and a darker beech block.
    const double light[3] = {board ? 222.0 : 196.0, board ? 184.0 : 142.0, board ? 128.0 : 92.0};
    const double dark[3] = {board ? 176.0 : 142.0, board ? 128.0 : 94.0, board ? 78.0 : 56.0};
    const std::uint32_t seed = board ? 17u : 91u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Long fibres along x, wavering a little, with rings where the wave crowds.
            const double warp = noise(x, y, 48, seed) * 9 + noise(x, y, 13, seed + 1) * 2;
            const double ring = 0.5 + 0.5 * std::sin((y + warp) * 0.55);
            const double fibre = noise(x * 0.08, y * 2.5, 1, seed + 2);
            const double t = std::clamp(0.55 * ring * ring + 0.3 * fibre + 0.15 * noise(x, y, 5, seed + 3), 0.0, 1.0);
            int c[3];
            for (int k = 0; k < 3; ++k) c[k] = static_cast<int>(light[k] + (dark[k] - light[k]) * t);
            line[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return image;
}

} // namespace mechanics
