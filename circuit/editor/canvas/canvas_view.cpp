// Placeholder until the circuit editor lands: shows the picture and edits nothing.
#include "circuit/editor/canvas/canvas_view.h"

#include <QPainter>

namespace circuit {

class CircuitEditor {};

CanvasView::CanvasView(EditorHost& host, QWidget* parent) : QWidget(parent), host_(host) { setMouseTracking(true); }
CanvasView::~CanvasView() = default;

void CanvasView::arm(std::int32_t) {}
void CanvasView::disarm() {}
std::int32_t CanvasView::armed_tool() const { return 0; }
DrawOptions CanvasView::with_selection(DrawOptions options) const { return options; }
EditorActivity CanvasView::activity() const { return {}; }
void CanvasView::forget_experiment() {}
bool CanvasView::can_copy() const { return false; }
bool CanvasView::can_cut() const { return false; }
bool CanvasView::can_paste() const { return false; }
bool CanvasView::can_delete() const { return false; }
bool CanvasView::can_edit_properties() const { return false; }
bool CanvasView::can_turn() const { return false; }
void CanvasView::copy() {}
void CanvasView::cut() {}
void CanvasView::paste() {}
void CanvasView::delete_selected() {}
void CanvasView::edit_properties() {}
void CanvasView::turn_selected() {}
void CanvasView::picture_changed() { update(); }

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& picture = host_.renderer().picture(host_.experiment(), with_selection(host_.draw_options()), width(),
                                                   height(), devicePixelRatioF());
    painter.drawImage(QPoint(0, 0), picture.image());
}
void CanvasView::mousePressEvent(QMouseEvent*) {}
void CanvasView::mouseMoveEvent(QMouseEvent*) {}
void CanvasView::mouseReleaseEvent(QMouseEvent*) {}
void CanvasView::mouseDoubleClickEvent(QMouseEvent*) {}

} // namespace circuit
