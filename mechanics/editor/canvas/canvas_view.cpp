// Placeholder until the scene editor lands: shows the picture and edits nothing.
#include "mechanics/editor/canvas/canvas_view.h"

#include <QPainter>
#include <QResizeEvent>

namespace mechanics {

class SceneEditor {};

CanvasView::CanvasView(EditorHost& host, QWidget* parent) : QWidget(parent), host_(host) { setMouseTracking(true); }
CanvasView::~CanvasView() = default;

void CanvasView::arm(const ToolEntry&, ArmedFrom) {}
void CanvasView::disarm() {}
const ToolEntry* CanvasView::armed_tool() const { return nullptr; }
const Selection& CanvasView::selection() const {
    static const Selection none{};
    return none;
}
ViewState CanvasView::view_state() const { return {host_.run_advancing(), {}}; }
void CanvasView::forget_selection() {}
void CanvasView::forget_experiment() {}
bool CanvasView::commit_value_editor() { return true; }
bool CanvasView::can_copy() const { return false; }
bool CanvasView::can_cut() const { return false; }
bool CanvasView::can_paste() const { return false; }
bool CanvasView::can_delete() const { return false; }
bool CanvasView::can_edit_properties() const { return false; }
void CanvasView::copy() {}
void CanvasView::cut() {}
void CanvasView::paste() {}
void CanvasView::delete_selected() {}
void CanvasView::edit_properties() {}
void CanvasView::picture_changed() { update(); }

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), host_.renderer().canvas().image());
}
void CanvasView::resizeEvent(QResizeEvent* event) {
    host_.renderer().resize(event->size().width(), event->size().height(), devicePixelRatioF());
    if (host_.experiment_open() && !host_.run_holds_snapshot()) host_.rebuild_scene();
}
void CanvasView::mousePressEvent(QMouseEvent*) {}
void CanvasView::mouseMoveEvent(QMouseEvent*) {}
void CanvasView::mouseReleaseEvent(QMouseEvent*) {}
void CanvasView::mouseDoubleClickEvent(QMouseEvent*) {}
void CanvasView::leaveEvent(QEvent*) {}

} // namespace mechanics
