#pragma once
// The canvas of the electricity lab: the picture the renderer draws, the wire being drawn and the
// drag frames, and the circuit editor behind the mouse. The window embeds it as its central widget
// and calls the edit commands from its menus; everything else it does goes through `EditorHost`.

#include "circuit/editor/editor_host.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/render/draw_options.h"

#include <QWidget>
#include <memory>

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

    /// The edit commands, enabled as `can_*` says.
    bool can_copy() const;
    bool can_cut() const;
    bool can_paste() const;
    bool can_delete() const;
    bool can_edit_properties() const;
    bool can_turn() const;
    void copy();
    void cut();
    void paste();
    void delete_selected();
    void edit_properties();
    void turn_selected();

    /// The renderer's picture changed: show it.
    void picture_changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    EditorHost& host_;
    std::unique_ptr<CircuitEditor> editor_;
};

} // namespace circuit
