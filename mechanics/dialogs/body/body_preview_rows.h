#pragma once
// The preview panels of the moving-object dialog as rows of its form: the ball, the picture (a
// double-click places the body in it; a GIF plays at the chosen speed) and the physical page's copy,
// which opens the appearance page when clicked.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/dialogs/body/body_parts.h"

namespace mechanics {

/// `stored` is the ball preview as the edited body's display bitmap gives it (null for a new body):
/// the ball panels show it until the colour or the radius is changed.
ui::CustomRow ball_preview_row(const Experiment& experiment, QImage stored);
ui::CustomRow picture_preview_row(const Experiment& experiment, PictureState picture);
ui::CustomRow copy_preview_row(const Experiment& experiment, PictureState picture, QImage stored);

/// The display bitmap of body `slot` centred on the background, ball-preview sized.
QImage stored_ball_preview(const Experiment& experiment, int slot);

/// The radius the previews draw: the typed one while it reads as a number of at most 100 px,
/// else the last such one.
double shown_radius(const ui::Draft& draft);

} // namespace mechanics
