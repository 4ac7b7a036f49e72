#pragma once
// What the scene editor on the canvas needs of the main window around it. The window implements
// this; the canvas, its tools and the edit commands reach the rest of the lab only through it, so
// tests can drive the editor in a bare widget.

#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/model/experiment.h"
#include "mechanics/render/scene_renderer.h"

#include <QString>

class QMenu;
class QWidget;

namespace ui {
class Prompts;
}

namespace mechanics {

class EditorHost {
public:
    virtual ~EditorHost() = default;

    /// False before the first New or Open: the canvas then shows the start picture and ignores the mouse.
    virtual bool experiment_open() const = 0;
    virtual Experiment& experiment() = 0;
    /// True while a run advances (the editor ignores edit gestures then); false in edit mode and paused.
    virtual bool run_advancing() const = 0;
    /// True while a run holds its snapshot (running or paused).
    virtual bool run_holds_snapshot() const = 0;

    virtual SceneRenderer& renderer() = 0;
    /// `prepare_scene` and the whole edit picture anew, with the selection marks; `dragged_support`
    /// is the slider support being dragged, -1 for none.
    virtual void rebuild_scene(int dragged_support = -1) = 0;
    /// The light repaint after a release or an in-place value edit.
    virtual void repaint_annotations() = 0;

    virtual ui::Prompts& prompts() = 0;
    virtual const DialogServices& dialog_services() = 0;
    /// The parent of the editor's dialogs.
    virtual QWidget* dialog_parent() = 0;

    /// The prompt panel of the status bar (panel 1) and the hint label under the toolbar, in navy.
    virtual void show_prompt(const QString& text) = 0;
    /// The coordinate panel of the status bar (panel 0).
    virtual void show_coordinates(const QString& text) = 0;
    /// The palette follows the armed tool (its buttons show which one is down).
    virtual void tool_changed() = 0;
    /// The selection or the clipboard changed: the edit commands are enabled anew.
    virtual void selection_changed() = 0;
    /// The popup menu of the canvas (the window's actions), shown by a right-button release.
    virtual QMenu* context_menu() = 0;
    /// "实时数据输出设置" after the data-object tool picked `body` (a body slot, −1 for none): the
    /// choice of the body that the real-time data window shows.
    virtual void choose_real_time_body(int body) = 0;
    /// Runs event program `number` as a line-note button does: the interpreter with the lab's hooks,
    /// then the scene anew.
    virtual void run_program(int number) = 0;
};

} // namespace mechanics
