// The run loop's headers name a member `slots`, which Qt's keyword macro would swallow: they come
// before any Qt header.
#include "circuit/editor/canvas/canvas_view.h"

#include "circuit/editor/canvas/circuit_editor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace circuit {
namespace {

/// Where a window of `size` first opens beside `main` on the screen's free area `room`: to its
/// right, else to its left, else over its top-right corner, and always on the screen.
QPoint beside(const QRect& main, QSize size, const QRect& room) {
    // QRect::right() is the last column inside, hence the ones added and subtracted. On a screen
    // of columns 0 to 1919, with the main window at 100 to 1699 and a size of 300, the right side
    // would end at 1999 and the left side would start at -200, so the window opens at 1400, over
    // the main window's right edge.
    QPoint at(main.right() + 1, main.top());
    if (at.x() + size.width() - 1 > room.right()) at.setX(main.left() - size.width());
    if (at.x() < room.left()) at.setX(main.right() - size.width() + 1);
    // For a window larger than the free area the upper limit would fall below the lower one, which
    // std::clamp does not allow; max makes them equal, and the window starts at the area's edge.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width() + 1)));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height() + 1)));
    return at;
}

Point canvas_point(const QMouseEvent* event) {
    // The position is in logical widget pixels, the same units in which the picture is requested.
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

// Keeps the menu entries at hand for enabling; the actions belong to the context menu, which
// creates them.
struct CanvasView::ContextActions {
    QAction* repair = nullptr;
    QAction* copy = nullptr;
    QAction* cut = nullptr;
    QAction* paste = nullptr;
    QAction* remove = nullptr;
    QAction* properties = nullptr;
};

// The editor receives this view before the menus are built, so its constructor must not ask for
// one to be shown.
CanvasView::CanvasView(EditorHost& host, QWidget* parent)
    : QWidget(parent), host_(host), editor_(std::make_unique<CircuitEditor>(host, *this)),
      actions_(std::make_unique<ContextActions>()) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    build_menus();
    // The clipboard decides whether Paste is on, whoever changed it.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { host_.selection_changed(); });
}

// Defined here, where both types held by unique_ptr are complete, as their deletion requires.
CanvasView::~CanvasView() = default;

void CanvasView::build_menus() {
    context_menu_ = new QMenu(this);
    actions_->repair = context_menu_->addAction(QStringLiteral("修复"), this, [this] { editor_->repair_selected(); });
    actions_->copy = context_menu_->addAction(QStringLiteral("复制"), this, [this] { editor_->copy(); });
    actions_->cut = context_menu_->addAction(QStringLiteral("剪切"), this, [this] { editor_->cut(); });
    actions_->paste = context_menu_->addAction(QStringLiteral("粘贴"), this, [this] { editor_->paste(); });
    actions_->remove = context_menu_->addAction(QStringLiteral("删除"), this, [this] { editor_->delete_selected(); });
    actions_->properties =
        context_menu_->addAction(QStringLiteral("属性"), this, [this] { editor_->edit_properties(); });
    // The states are worked out each time the menu is about to open, so they need no upkeep in
    // between.
    connect(context_menu_, &QMenu::aboutToShow, this, [this] { enable_context_items(); });

    box_menu_ = new QMenu(this);
    box_menu_->addAction(QStringLiteral("打开盒子"), this, [this] { editor_->open_selected_box(); });
}

void CanvasView::enable_context_items() {
    actions_->repair->setEnabled(editor_->can_repair());
    actions_->copy->setEnabled(editor_->can_copy());
    actions_->cut->setEnabled(editor_->can_cut());
    actions_->paste->setEnabled(editor_->can_paste());
    actions_->remove->setEnabled(editor_->can_delete());
    actions_->properties->setEnabled(editor_->can_edit_properties());
}

void CanvasView::show_context_menu(Point at) { context_menu_->popup(mapToGlobal(QPoint(at.x, at.y))); }
void CanvasView::show_box_menu(Point at) { box_menu_->popup(mapToGlobal(QPoint(at.x, at.y))); }

void CanvasView::arm(std::int32_t code) { editor_->arm(code); }
void CanvasView::disarm() { editor_->disarm(); }
std::int32_t CanvasView::armed_tool() const { return editor_->armed_tool(); }

// Works on its own copy of the options, adding the editor's selection so that the renderer can
// show it.
DrawOptions CanvasView::with_selection(DrawOptions options) const {
    const Selection& selection = editor_->selection();
    options.selected_kind = selection.kind;
    options.selected_index = selection.index;
    options.wire_selected = selection.wire_selected;
    options.selected_wire = selection.wire;
    return options;
}

EditorActivity CanvasView::activity() const { return editor_->activity(); }
void CanvasView::forget_experiment() { editor_->forget_experiment(); }

// Has the renderer make the picture for the present size, pixel ratio and selection. The image is
// returned by reference from the renderer's canvas, so use it before asking for another picture.
const QImage& CanvasView::current_picture() {
    return host_.renderer()
        .picture(host_.experiment(), with_selection(host_.draw_options()), width(), height(), devicePixelRatioF())
        .image();
}

void CanvasView::picture_changed() { paint_picture(); }

// Renders now and leaves the screen update to Qt: painted_ tells the next paint event that the
// renderer's last picture is fresh and can be shown without rendering again.
void CanvasView::paint_picture(bool with_magnifier) {
    const QImage& picture = current_picture();
    if (with_magnifier && magnifier_ && magnifier_->isVisible())
        magnifier_->show_square(picture, QPoint(zoom_point_.x, zoom_point_.y));
    painted_ = true;
    // Only what the picture changed goes to the screen.
    QRegion changed;
    // Read after rendering, since the region describes the picture just made; when nothing
    // changed, no repaint is requested.
    for (const Rect& part : host_.renderer().changed_region())
        changed += QRect(part.left, part.top, part.width(), part.height());
    if (!changed.isEmpty()) update(changed);
}

// The first call creates the window as a child of the main window; later calls reuse it with the
// new zoom point, which is kept for later refreshes.
void CanvasView::magnify(Point zoom_point) {
    zoom_point_ = zoom_point;
    const bool first = !magnifier_;
    if (first) magnifier_ = new Magnifier(window());
    magnifier_->show_square(current_picture(), QPoint(zoom_point.x, zoom_point.y));
    magnifier_->show();
    // Placed once its frame is known; later it stays where the user puts it.
    const QWidget* main = window();
    if (first && main->screen())
        magnifier_->move(
            beside(main->frameGeometry(), magnifier_->frameGeometry().size(), main->screen()->availableGeometry()));
}

// Renders only if the magnifier is showing, so a hidden one costs nothing.
void CanvasView::refresh_magnifier() {
    if (magnifier_ && magnifier_->isVisible())
        magnifier_->show_square(current_picture(), QPoint(zoom_point_.x, zoom_point_.y));
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const paint::Canvas& painted = host_.renderer().last_picture();
    // A resize or a move to a screen with another pixel ratio can come between rendering and
    // painting; the finished picture then no longer matches the widget and a new one is made.
    const bool fits =
        painted.width() == width() && painted.height() == height() && painted.pixel_ratio() == devicePixelRatioF();
    painter.drawImage(QPoint(0, 0), painted_ && fits ? painted.image() : current_picture());
    // The mark serves one paint event. A later one, such as after the window is uncovered, renders
    // afresh unless paint_picture has run again.
    painted_ = false;
    // The overlay goes on the widget and not into the picture, so it must follow the image and
    // never reaches the magnifier.
    editor_->paint_overlay(painter);
}

void CanvasView::mousePressEvent(QMouseEvent* event) { editor_->press(canvas_point(event), event->button()); }
void CanvasView::mouseMoveEvent(QMouseEvent* event) { editor_->move(canvas_point(event), event->buttons()); }
void CanvasView::mouseReleaseEvent(QMouseEvent* event) { editor_->release(canvas_point(event), event->button()); }

// Qt delivers the second press of a quick pair as a double click instead of a press. For buttons
// other than the left it is passed on as an ordinary press, so that rapid clicks are not lost.
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        editor_->double_click(canvas_point(event));
    else
        editor_->press(canvas_point(event), event->button());
}

} // namespace circuit
