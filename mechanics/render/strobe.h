#pragma once
// Strobe photographs: a moving object frozen into the still layer at 0.55 opacity, with its velocity,
// acceleration and force vectors and texts of its time, position, velocity and acceleration as its
// flags choose, and six lines of the same values for the strobe-data window.

#include "mechanics/render/body_sprites.h"
#include "mechanics/render/draw_context.h"

#include <string_view>

namespace mechanics {

/// Where the data lines of the photographs go: the strobe-data window ("实验闪照数据输出").
class StrobeLog {
public:
    virtual ~StrobeLog() = default;
    virtual void append_line(std::string_view line) = 0;
};

/// The picture of a sprite seen at `alpha` opacity over `under` (the still layer, in device pixels)
/// with its top-left device pixel at (x, y): each channel becomes trunc((1 − alpha)·b + alpha·s).
/// Transparent sprite pixels stay transparent; the result is opaque elsewhere.
QImage blend_over(const QImage& sprite, const QImage& under, int x, int y, double alpha);

/// Takes a photograph of body `slot` into the context's canvas (the still layer), and appends its data
/// lines to `log` when there is one. Its schedule is the caller's.
void take_photograph(const DrawContext& c, BodySprites& sprites, int slot, StrobeLog* log);

} // namespace mechanics
