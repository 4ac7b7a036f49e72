#pragma once
// The pictures of the window itself: the tool bar's icons and the component box's buttons. The
// components show their own artwork where it fits a button; the rest is drawn in the same style
// under "circuit-ui/".
#include "circuit/model/kinds.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>
#include <string_view>

namespace paint {
class ArtworkCache;
}

namespace circuit {

/// The icon "circuit-ui/<name>" at `size` logical pixels, sharp at the screen's `pixel_ratio`.
QIcon ui_icon(paint::ArtworkCache& artwork, std::string_view name, QSize size, double pixel_ratio);

/// The artwork a component-box button shows for `kind`: the component's own picture when there is
/// one, else the box's drawing of it.
std::string box_artwork_name(paint::ArtworkCache& artwork, const KindInfo& kind);

/// The picture of `kind` fitted into `room` (logical pixels), proportions kept.
QPixmap box_picture(paint::ArtworkCache& artwork, const KindInfo& kind, QSize room, double pixel_ratio);

} // namespace circuit
