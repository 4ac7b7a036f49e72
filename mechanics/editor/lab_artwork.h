#pragma once
// The lab's own pictures: palette buttons, toolbar icons, the canvas cursor and the about picture, one
// SVG set under ":/artwork/mechanics-ui/".

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <string_view>

namespace paint {
class ArtworkCache;
}

namespace mechanics {

/// The artwork of the window, rasterised once per size and pixel ratio.
paint::ArtworkCache& window_artwork();

/// The artwork name of a picture of this set: "mechanics-ui/<name>".
std::string window_artwork_name(std::string_view name);

/// An icon of `name` at `size` logical pixels, sharp at the pixel ratios 1 and 2 and a greyed copy
/// for the disabled state.
QIcon window_icon(std::string_view name, int size);

/// The cross-hair of the canvas, hot spot in its middle.
QCursor canvas_cross_cursor();

/// The about box's picture, 480 × 360 logical pixels.
QImage about_image(double pixel_ratio);

} // namespace mechanics
