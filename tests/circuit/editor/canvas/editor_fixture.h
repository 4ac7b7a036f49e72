#pragma once
// A bare lab around a real canvas: a host that owns the experiment, the renderer, the run state and
// the script, ticks the run loop itself, and answers prompts from a script; and the hands that
// drive the canvas with the mouse.
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/editor_host.h"
#include "circuit/model/run/run_state.h"
#include "circuit/script/circuit_script.h"

#include "common/ui/testing/scripted_prompts.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace circuit::testing {

class FakeHost final : public EditorHost {
public:
    FakeHost();
    ~FakeHost() override;

    Experiment& experiment() override { return experiment_; }
    CircuitRenderer& renderer() override { return renderer_; }
    DrawOptions draw_options() const override { return options_; }
    void request_recompute() override;
    void recompute_now() override;
    void request_redraw() override { ++redraws; }
    const DialogServices& dialog_services() override { return services_; }
    ui::Prompts& prompts() override { return prompts_; }
    QWidget* dialog_parent() override { return window_.get(); }
    void show_prompt(const QString&) override {}
    void tool_changed() override { ++tool_changes; }
    void selection_changed() override { ++selection_changes; }
    void experiment_modified() override { ++modifications; }

    /// `count` ticks of the run loop, 1/64 s apart, with the canvas's activity.
    void tick(int count = 1);
    QWidget& window() { return *window_; }
    CanvasView& canvas() { return *canvas_; }
    ui::testing::ScriptedPrompts& scripted_prompts() { return prompts_; }
    RunState& run_state() { return state_; }
    DrawOptions& options() { return options_; }
    std::vector<std::string> warnings; // short-circuit warnings, in order

    int redraws = 0;
    int tool_changes = 0;
    int selection_changes = 0;
    int modifications = 0;
    int immediate_recomputes = 0;

private:
    Experiment experiment_;
    CircuitRenderer renderer_;
    RunState state_;
    ScriptHooks script_hooks_;
    CircuitScript script_;
    ui::testing::ScriptedPrompts prompts_;
    DrawOptions options_;
    DialogServices services_;
    double now_ms_ = 1000;
    std::unique_ptr<QWidget> window_;
    CanvasView* canvas_ = nullptr;
};

class EditorTest : public ::testing::Test {
protected:
    EditorTest();

    Experiment& e() { return host.experiment(); }
    CanvasView& canvas() { return host.canvas(); }

    void click(Point at, Qt::MouseButton button = Qt::LeftButton);
    void press(Point at, Qt::MouseButton button = Qt::LeftButton);
    void release(Point at, Qt::MouseButton button = Qt::LeftButton);
    /// A move with `buttons` held.
    void move(Point at, Qt::MouseButtons buttons = Qt::NoButton);
    void double_click(Point at);
    /// Press, moves in steps, release: a drag with the left button.
    void drag(Point from, Point to, int steps = 4);

    /// Arms `kind` and clicks at `at`; the slot of what was placed.
    int place(Kind kind, Point at);
    /// A digital meter or galvanometer, its polarity chosen in the picker.
    int place_meter(Kind kind, Point at, bool forward);
    /// Clicks terminal `a` and then terminal `b`, with bend points between.
    void wire(Point a, Point b, const std::vector<Point>& bends = {});
    Point terminal(int component_slot, int terminal_index);

    /// Runs `act` on the next modal window as soon as it is shown.
    static void on_next_modal(std::function<void(QWidget*)> act);
    /// Types `text` into the field `key` of a property dialog and presses OK.
    static void set_field_and_accept(QWidget* dialog, const char* key, const QString& text);
    static void accept(QWidget* dialog);

    QStringList take_messages();

    FakeHost host;
    std::size_t seen_messages_ = 0;
};

} // namespace circuit::testing
