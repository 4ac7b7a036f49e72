#pragma once
// The canvas of the mechanics lab: the picture the renderer draws, the overlay of rubber bands and
// drag frames, and the scene editor behind the mouse. The window embeds it as its central widget and
// calls the edit commands from its menus; everything else it does goes through `EditorHost`.

#include "mechanics/editor/editor_host.h"
#include "mechanics/model/tools.h"
#include "mechanics/render/draw_context.h"

#include <QCursor>
#include <QWidget>
#include <memory>

namespace mechanics {

class SceneEditor;

/// Where a tool was armed from: the palette and the menu items differ in their prompt and in whether
/// they clear the selection.
enum class ArmedFrom { palette, menu };

class CanvasView : public QWidget {
    Q_OBJECT
public:
    CanvasView(EditorHost& host, QWidget* parent = nullptr);
    ~CanvasView() override;

    /// Arms `tool`, forgetting the pending picks of any tool armed before.
    void arm(const ToolEntry& tool, ArmedFrom from);
    /// Back to the select tool with nothing pending: the one routine every disarming goes through.
    void disarm();
    /// The armed tool; nullptr for the select tool.
    const ToolEntry* armed_tool() const;

    const Selection& selection() const;
    /// What the renderer needs besides the experiment.
    ViewState view_state() const;
    /// A new or opened experiment, or Run: nothing armed, nothing selected, the value box closed; a
    /// new or opened experiment also empties the clipboard.
    void forget_selection();
    void forget_experiment();

    /// Commits the in-place value box before a run; false (after telling the user) when it holds no
    /// number.
    bool commit_value_editor();

    /// The edit commands, enabled as `can_*` says.
    bool can_copy() const;
    bool can_cut() const;
    bool can_paste() const;
    bool can_delete() const;
    bool can_edit_properties() const;
    void copy();
    void cut();
    void paste();
    void delete_selected();
    void edit_properties();
    /// The Properties command on `object`, which becomes the selection; its dialog opens over `parent`.
    void edit_properties_of(Selection object, QWidget* parent);

    /// The renderer's canvas changed: show it.
    void picture_changed();
    /// The lab's cross-hair, or the pointing hand where a press would pick something.
    void show_pointer(bool hand);
    /// The wait cursor while a long drawing runs, and back.
    void show_busy(bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    EditorHost& host_;
    std::unique_ptr<SceneEditor> editor_;
    QCursor cross_;
    bool hand_ = false;
};

} // namespace mechanics
