#pragma once
// The preview panels of the moving-object dialog as rows of its form: the ball, the picture (a
// double-click places the body in it; a GIF plays at the chosen speed) and the physical page's copy,
// which opens the appearance page when clicked.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/dialogs/body/body_parts.h"

namespace mechanics {

ui::CustomRow ball_preview_row(const Experiment& experiment);
ui::CustomRow picture_preview_row(const Experiment& experiment, PictureState picture);
ui::CustomRow copy_preview_row(const Experiment& experiment, PictureState picture);

/// The radius the previews draw: the typed one while it reads as a number of at most 100 px,
/// else the last such one.
double shown_radius(const ui::Draft& draft);

} // namespace mechanics
