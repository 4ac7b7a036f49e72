#pragma once
// The run of a stand-alone player: run control with the variable pass, the drawing onto the scene
// renderer, the wall clock and the 64 Hz ticker. Both timing modes of the lab run on the ticker at
// the lab's pace; it stands still while no run advances.

#include "common/ui/clock.h"
#include "common/ui/ticker.h"
#include "mechanics/physics/run_control.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/script/experiment_script.h"
#include "mechanics/script/run_variable_pass.h"

#include <functional>

namespace mechanics {

class PlayerRun final : private RunPainter, private WallClock {
public:
    /// `shown` runs whenever the renderer's canvas holds a new picture.
    PlayerRun(Experiment& experiment, SceneRenderer& renderer, ScriptHooks& hooks, RunWindow& window,
              std::function<void()> shown, const ui::Clock& clock = ui::steady_clock());

    bool run();
    void stop();
    void pause();
    /// The still scene anew, after loading and after a resize while no run holds its snapshot.
    void rebuild_scene();
    /// The running picture again, for a resize during a run.
    void repaint();

    /// Presses line note `note` as its button: the variables from the scene, its program, the
    /// variables back, and the picture anew. False when the program failed.
    ProgramRun press_note(int note);

    bool advancing() const { return control_.experiment_running(); }
    bool holds_snapshot() const { return control_.snapshot_held(); }
    /// Frames run since the player started.
    long long frames() const { return frames_; }
    /// Seconds since Run on the wall clock; 0 outside a run.
    double run_seconds();
    ViewState view() const { return {control_.experiment_running(), {}}; }
    ExperimentScript& script() { return script_; }
    ui::Ticker& ticker() { return ticker_; }

    /// Runs after every frame (the player's frame count and its ending are checked there).
    std::function<void()> after_frame;
    /// Runs after Run, Stop, Pause and every frame, once the run's state has settled.
    std::function<void()> state_changed;

private:
    void tick();
    void follow_run();

    // RunPainter
    void rebuild_still_scene(Experiment& experiment) override;
    void reset_graph_bitmaps(Experiment& experiment) override { renderer_.reset_graph_bitmaps(experiment); }
    void draw_trail(PixelPoint from, PixelPoint to, base::Colour colour, int width) override {
        renderer_.draw_trail(from, to, colour, width);
    }
    void stamp_strobe(Experiment& experiment, int slot) override { renderer_.stamp_strobe(experiment, slot, view()); }
    void draw_frame(Experiment& experiment) override;
    // WallClock
    std::int64_t milliseconds() override;
    double seconds() override;

    Experiment& experiment_;
    SceneRenderer& renderer_;
    std::function<void()> shown_;
    const ui::Clock& clock_;
    ExperimentScript script_;
    RunControl control_;
    RunVariablePass pass_;
    ui::Ticker ticker_;
    long long frames_ = 0;
};

} // namespace mechanics
