/*
 * Gives editor tests a small but working host for a real canvas, in which the run loop's time
 * moves only when a test calls tick(). The canvas calls back through the EditorHost interface; the
 * host then changes the experiment or the run state and has the canvas repaint, or merely counts
 * the call. EditorTest joins such a host to the mouse helpers, so a test body can click, tick and
 * then read the experiment.
 */
#pragma once
// A bare lab around a real canvas: a host that owns the experiment, the renderer, the run state and
// the script, ticks the run loop itself, and answers prompts from a script.
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/editor_host.h"
#include "circuit/model/run/run_state.h"
#include "circuit/script/circuit_script.h"

#include "common/ui/testing/scripted_prompts.h"
#include "tests/circuit/editor/canvas_hands.h"

#include <QWidget>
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
    void live_solve() override;
    void move_magnet(MagnetDrag& drag, int y) override;
    void catch_up_clocks() override;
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
    // Milliseconds on the simulated clock. Only tick() moves it, so solves made between two ticks
    // see the same time.
    double now_ms_ = 1000;
    // Declared after the experiment, renderer, state and services: members die in reverse order,
    // so the window goes while those still exist.
    std::unique_ptr<QWidget> window_;
    CanvasView* canvas_ = nullptr;
};

class EditorTest : public ::testing::Test, public CanvasHands {
protected:
    EditorTest();

    Experiment& e() { return host.experiment(); }
    CanvasView& canvas() override { return host.canvas(); }
    EditorHost& canvas_host() override { return host; }
    ui::testing::ScriptedPrompts& scripted_prompts() override { return host.scripted_prompts(); }

    // gtest builds a new fixture for each test, so every test starts with a fresh host at 1000 ms.
    FakeHost host;
};

} // namespace circuit::testing
