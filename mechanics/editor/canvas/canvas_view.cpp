/*
 * Puts the renderer's image on screen and hands mouse input to the scene editor. Tool, selection
 * and edit commands are forwarded to that editor, while the widget itself keeps just the cursor
 * state. Painting copies the ready image and lays the rubber band over it, so the band never
 * becomes part of the picture. The scene is redrawn or rebuilt from here only when the size
 * changes.
 */
#include "mechanics/editor/canvas/canvas_view.h"

#include "mechanics/editor/canvas/scene_editor.h"
#include "mechanics/editor/lab_artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace mechanics {

namespace {

// Positions are rounded to the nearest whole pixel, so 10.6 becomes 11.
PixelPoint pixel_of(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

/// The band from its fixed end to the pointer, over the picture.
void draw_band(QPainter& painter, const RubberBand& band, QPointF pointer) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without a brush, rectangles and circles are drawn as outlines and the picture stays visible
    // inside them.
    painter.setBrush(Qt::NoBrush);
    QPen pen(band.colour, band.width, band.style);
    if (!band.route.empty()) {
        painter.setPen(pen);
        painter.drawPolyline(band.route.data(), static_cast<int>(band.route.size()));
    }
    painter.setPen(pen);
    switch (band.shape) {
    case RubberBand::Shape::line: painter.drawLine(band.from, pointer); break;
    // The pointer may be left of or above the fixed end. From (50, 40) to (20, 10) the size is -30
    // by -30, which normalized() turns into a 30 by 30 rectangle at (20, 10).
    case RubberBand::Shape::rectangle: painter.drawRect(QRectF(band.from, pointer).normalized()); break;
    case RubberBand::Shape::circle: {
        // The fixed end is the centre, and the radius is cut to whole pixels. From (100, 100) to
        // (103, 105) the distance 5.83 gives 5, so the circle fills a 10 pixel square at (95, 95).
        const double r = std::trunc(std::hypot(pointer.x() - band.from.x(), pointer.y() - band.from.y()));
        painter.drawEllipse(QRectF(std::trunc(band.from.x() - r), std::trunc(band.from.y() - r), 2 * r, 2 * r));
        break;
    }
    }
}

} // namespace

// Members are initialised in the order the class declares them, so the editor is built before
// cross_ and hand_ exist. Its constructor must therefore not call back into show_pointer or
// show_busy.
CanvasView::CanvasView(EditorHost& host, QWidget* parent)
    : QWidget(parent), host_(host), editor_(std::make_unique<SceneEditor>(host, *this)), cross_(canvas_cross_cursor()) {
    // Without tracking, Qt reports moves only while a button is held, and the band and the hand
    // cursor could not follow a free pointer.
    setMouseTracking(true);
    // Qt no longer clears the widget before painting, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(cross_);
    ValueBox* box = editor_->value_editor().box();
    connect(box, &QLineEdit::returnPressed, this, [this] { editor_->close_value_editor(true); });
    connect(box, &ValueBox::escape_pressed, this, [this] { editor_->close_value_editor(false); });
}

// Defined here because the header only declares SceneEditor, and the unique_ptr needs the complete
// type to delete it.
CanvasView::~CanvasView() = default;

void CanvasView::arm(const ToolEntry& tool, ArmedFrom from) { editor_->arm(tool, from); }
void CanvasView::disarm() { editor_->disarm(); }
const ToolEntry* CanvasView::armed_tool() const { return editor_->armed_tool(); }
const Selection& CanvasView::selection() const { return editor_->selection(); }
ViewState CanvasView::view_state() const { return editor_->view_state(); }
void CanvasView::forget_selection() { editor_->forget_selection(); }
void CanvasView::forget_experiment() { editor_->forget_experiment(); }
// The box is closed only after a successful commit. On failure it stays open with its text, and
// the caller gets false.
bool CanvasView::commit_value_editor() {
    if (!editor_->commit_value_editor()) return false;
    editor_->value_editor().close();
    return true;
}
bool CanvasView::can_copy() const { return editor_->can_copy(); }
bool CanvasView::can_cut() const { return editor_->can_cut(); }
bool CanvasView::can_paste() const { return editor_->can_paste(); }
bool CanvasView::can_delete() const { return editor_->can_delete(); }
bool CanvasView::can_edit_properties() const { return editor_->can_edit_properties(); }
void CanvasView::copy() { editor_->copy(); }
void CanvasView::cut() { editor_->cut(); }
void CanvasView::paste() { editor_->paste(); }
void CanvasView::delete_selected() { editor_->delete_selected(); }
void CanvasView::edit_properties() { editor_->edit_properties(); }

void CanvasView::edit_properties_of(Selection object, QWidget* parent) { editor_->edit_properties_of(object, parent); }
void CanvasView::picture_changed() { update(); }

// An unchanged state returns early, so repeated calls do not set the cursor again. A changed one
// replaces the cursor at once, even the wait cursor.
void CanvasView::show_pointer(bool hand) {
    if (hand == hand_) return;
    hand_ = hand;
    setCursor(hand ? QCursor(Qt::PointingHandCursor) : cross_);
}

void CanvasView::show_busy(bool busy) {
    if (busy) {
        setCursor(Qt::WaitCursor);
    } else {
        // hand_ is untouched while busy, so it still tells which cursor to bring back.
        setCursor(hand_ ? QCursor(Qt::PointingHandCursor) : cross_);
    }
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = host_.renderer().canvas().image();
    // The black fill covers any part of the widget that the image does not reach.
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPoint(0, 0), image);
    if (const auto band = editor_->band()) {
        const PixelPoint p = editor_->pointer();
        draw_band(painter, *band, QPointF(p.x, p.y));
    }
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    // The renderer must have its new size before anything is drawn. While a run holds a snapshot,
    // the experiment is only repainted; otherwise an open experiment has its scene rebuilt.
    host_.renderer().resize(event->size().width(), event->size().height(), devicePixelRatioF());
    if (!host_.experiment_open()) {
        host_.renderer().draw_start_picture();
    } else if (host_.run_holds_snapshot()) {
        host_.renderer().repaint(host_.experiment(), view_state());
    } else {
        host_.rebuild_scene();
    }
}

void CanvasView::mousePressEvent(QMouseEvent* event) { editor_->press(event->button(), pixel_of(event)); }
// A move passes the whole set of buttons held down, because Qt reports no single button for move
// events; the other handlers pass the one that caused the event.
void CanvasView::mouseMoveEvent(QMouseEvent* event) { editor_->move(pixel_of(event), event->buttons()); }
void CanvasView::mouseReleaseEvent(QMouseEvent* event) { editor_->release(event->button(), pixel_of(event)); }
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) { editor_->double_click(event->button(), pixel_of(event)); }
void CanvasView::leaveEvent(QEvent*) { update(); }

} // namespace mechanics
