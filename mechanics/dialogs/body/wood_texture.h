#pragma once
#include <QImage>
#include <QSize>

namespace mechanics {

/// The two wood grains: planks and inclines are cut from the first, blocks from the second.
enum class WoodGrain { board, block };

/// The top-left `size` of an endless wood texture, drawn by us. A pixel's colour depends only on its
/// place and the grain, so a bigger bitmap extends a smaller one, as a large texture file would.
QImage wood_texture(WoodGrain grain, QSize size);

} // namespace mechanics
