#pragma once
// The scene editor behind the canvas: the armed tool, the selection, the drag in progress, the
// clipboard, and what each mouse gesture does with them. The canvas view forwards its events here
// and draws what the editor says.

#include "mechanics/editor/canvas/canvas_view.h"
#include "mechanics/editor/canvas/dragging.h"
#include "mechanics/editor/canvas/tools/tool.h"
#include "mechanics/editor/canvas/value_editor.h"
#include "mechanics/model/object_clipboard.h"

#include <QRect>
#include <QTimer>
#include <memory>
#include <optional>

namespace mechanics {

class SceneEditor final : public ToolContext {
public:
    SceneEditor(EditorHost& host, CanvasView& view);
    ~SceneEditor() override;

    EditorHost& host() override { return host_; }
    void finish() override { disarm(); }
    void rebuild() override;
    void show_picture() override;

    void arm(const ToolEntry& tool, ArmedFrom from);
    void disarm();
    const ToolEntry* armed_tool() const { return tool_ ? &tool_->entry() : nullptr; }

    const Selection& selection() const { return selection_; }
    ViewState view_state() const { return {host_.run_advancing(), selection_}; }
    void forget_selection();
    void forget_experiment();

    void press(Qt::MouseButton button, PixelPoint p);
    void move(PixelPoint p, Qt::MouseButtons buttons);
    void release(Qt::MouseButton button, PixelPoint p);
    void double_click(Qt::MouseButton button, PixelPoint p);

    /// The band of the armed tool to the pointer, for the overlay.
    std::optional<RubberBand> band() const;
    PixelPoint pointer() const { return pointer_; }
    /// The part of the canvas that the band covers with the pointer at `pointer`.
    static QRect band_area(const RubberBand& band, PixelPoint pointer);

    ValueEditor& value_editor() { return value_editor_; }
    bool commit_value_editor();
    void close_value_editor(bool commit);

    bool can_copy() const;
    bool can_cut() const;
    bool can_paste() const { return !clipboard_.empty(); }
    bool can_delete() const;
    bool can_edit_properties() const;
    void copy();
    void cut();
    void paste();
    void delete_selected();
    /// Properties of the selection: its dialog over `parent` (the window when null), then the
    /// object's variables renamed with it and the link lengths measured anew.
    void edit_properties(QWidget* parent = nullptr);
    /// Properties of `object`, chosen elsewhere than on the canvas: it becomes the selection first.
    void edit_properties_of(Selection object, QWidget* parent);

    const ObjectClipboard& clipboard() const { return clipboard_; }

private:
    void select_at(PixelPoint p);
    void right_release(PixelPoint p);
    void finish_drag(PixelPoint p);
    void press_line_note(PixelPoint p);
    void redraw_field_pictures();
    void request_rebuild();
    void rebuild_now();
    int dragged_support() const;
    void select(Selection selection);
    /// The selection, when its slot still holds an object of its kind.
    bool selection_exists() const;
    void drop_retired_tool() { retired_.reset(); }

    EditorHost& host_;
    CanvasView& view_;
    std::unique_ptr<Tool> tool_;
    std::unique_ptr<Tool> retired_; // disarmed inside its own press; goes once the press returns
    Selection selection_{};
    std::optional<Drag> drag_{};
    bool button_held_ = false;
    bool swallow_release_ = false; // the release that follows a double-click
    PixelPoint last_point_{};      // the last press or release: where Paste puts the object
    PixelPoint pointer_{};
    QRect band_shown_{}; // where the band was drawn last, to be repainted when it moves
    ObjectClipboard clipboard_{};
    ValueEditor value_editor_;
    VariableBinding binding_{};
    QTimer rebuild_timer_;
};

} // namespace mechanics
