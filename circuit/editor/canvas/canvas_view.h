#pragma once
// The canvas of the electricity lab: the picture the renderer draws, the wire being drawn and the
// drag frames, and the circuit editor behind the mouse. The window embeds it as its central widget
// and calls the edit commands from its menus; everything else it does goes through `EditorHost`.

#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "circuit/editor/canvas/selection.h"
#include "circuit/editor/editor_host.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/render/draw_options.h"

#include "common/base/colour.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QMenu;

namespace circuit {

class CircuitEditor;

class CanvasView : public QWidget {
    Q_OBJECT
public:
    CanvasView(EditorHost& host, QWidget* parent = nullptr);
    ~CanvasView() override;

    /// Arms the placing tool of kind `code` (a component-box button or a menu item), or 0 for the
    /// select tool; arming forgets whatever the tool before had pending.
    void arm(std::int32_t code);
    /// Back to the select tool with nothing pending: the one routine every disarming goes through.
    void disarm();
    std::int32_t armed_tool() const;

    /// The selection, for the drawing and the commands.
    DrawOptions with_selection(DrawOptions options) const;
    /// What the run loop must know of the mouse.
    EditorActivity activity() const;
    /// A new or opened experiment: nothing armed, nothing selected, no wire in progress.
    void forget_experiment();

    /// The editor behind the mouse, with its selection and edit commands.
    CircuitEditor& editor() { return *editor_; }
    const CircuitEditor& editor() const { return *editor_; }

    /// The renderer's picture changed: show it, and the magnifier with it.
    void picture_changed();
    /// Draws the picture and refreshes the magnifier (unless told not to) now, before the caller
    /// changes anything more; the canvas then shows that picture until the next change.
    void paint_picture(bool with_magnifier = true);

    /// The context menu of a right-button release (the window may add its own items to it) and
    /// the black box's menu.
    QMenu* context_menu() const { return context_menu_; }
    QMenu* box_menu() const { return box_menu_; }
    /// The magnifier of the zoom tool, once a zoom press has made it.
    Magnifier* magnifier() const { return magnifier_; }

    // What the editor asks of its widget.
    void show_context_menu(Point at);
    void show_box_menu(Point at);
    void magnify(Point zoom_point);
    /// The magnifier follows the picture while it is shown.
    void refresh_magnifier();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void build_menus();
    void enable_context_items();
    const QImage& current_picture();

    EditorHost& host_;
    std::unique_ptr<CircuitEditor> editor_;
    QMenu* context_menu_ = nullptr;
    QMenu* box_menu_ = nullptr;
    struct ContextActions;
    std::unique_ptr<ContextActions> actions_;
    QPointer<Magnifier> magnifier_;
    Point zoom_point_;
    /// `paint_picture` has drawn the picture the next paint shows.
    bool painted_ = false;
};

} // namespace circuit
