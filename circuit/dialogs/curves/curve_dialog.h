#pragma once
#include "circuit/dialogs/frame/dialog_services.h"

#include "common/ui/form_frame/form_description.h"

#include <QImage>
#include <functional>

namespace circuit {

/// Paints the empty coordinate system of a curve object, without its buttons, on an image of the
/// object's bitmap size at `pixel_ratio`: the drawing's, handed in by the window.
using CurvePreviewPainter = std::function<QImage(const CurveObject& settings, double pixel_ratio)>;

/// The preview as the drawing paints a curve object's coordinate system (`draw_coordinate_system`),
/// without its buttons.
QImage paint_curve_preview(const CurveObject& settings, double pixel_ratio);

/// "曲线对象属性": the variables and colours of the five curves of the curve object in `slot`, and
/// its coordinate system with a preview whose origin is dragged with the mouse. The scale and width
/// edits hold a value or the start of one ("", "-", "."): a key that makes any other text turns it
/// back at once to the last value, which the preview shows meanwhile. OK refuses a number left
/// unfinished and a curve bound on one axis only, before it stores anything; it never changes the
/// recording state or the points plotted last.
ui::FormDescription describe_curve_object(DialogServices& services, int slot, CurvePreviewPainter painter);
/// The same with the drawing's preview.
ui::FormDescription describe_curve_object(DialogServices& services, int slot);

/// The settings that the preview shows for `draft`, over the record `curve`.
CurveObject previewed_settings(const CurveObject& curve, const ui::Draft& draft);

} // namespace circuit
