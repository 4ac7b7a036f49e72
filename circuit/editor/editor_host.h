#pragma once
// What the circuit editor on the canvas needs of the main window around it. The window implements
// this; the canvas, its tools and the edit commands reach the rest of the lab only through it, so
// tests can drive the editor in a bare widget.

#include "circuit/dialogs/frame/dialog_services.h"
#include "circuit/model/apparatus/apparatus.h"
#include "circuit/model/experiment.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/render/circuit_renderer.h"
#include "circuit/render/draw_options.h"

#include <QString>

class QWidget;

namespace circuit {

class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual Experiment& experiment() = 0;
    virtual CircuitRenderer& renderer() = 0;
    /// The view (picture or symbols) and the current-direction switch; the canvas adds its selection.
    virtual DrawOptions draw_options() const = 0;

    /// Something changed that the next tick must solve (a switch thrown, a value edited, a wire).
    virtual void request_recompute() = 0;
    /// Solves and redraws at once, as the live controls do.
    virtual void recompute_now() = 0;
    /// The solve of a drag at each mouse move (a rheostat's slider, a gauge's level): the picture
    /// and the magnifier follow, the event program does not run.
    virtual void live_solve() = 0;
    /// One step of the magnet drag `drag` to mouse y `y`, and its live solve; the magnifier stays.
    virtual void move_magnet(MagnetDrag& drag, int y) = 0;
    /// The time variable and the curve objects' clocks catch up with the time the ticker slept,
    /// so a clock set to 0 next (the 记录 button) counts from now.
    virtual void catch_up_clocks() = 0;
    /// The picture changed without a solve: redraw at the next tick.
    virtual void request_redraw() = 0;

    virtual const DialogServices& dialog_services() = 0;
    virtual ui::Prompts& prompts() = 0;
    /// The parent of the editor's dialogs.
    virtual QWidget* dialog_parent() = 0;

    /// The status bar's prompt panel.
    virtual void show_prompt(const QString& text) = 0;
    /// The component box follows the armed tool.
    virtual void tool_changed() = 0;
    /// The selection or the clipboard changed: the edit commands are enabled anew.
    virtual void selection_changed() = 0;
    /// The experiment changed in a way a save would keep.
    virtual void experiment_modified() = 0;
};

} // namespace circuit
