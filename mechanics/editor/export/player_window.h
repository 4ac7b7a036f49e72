#pragma once
// The window of a stand-alone player: the experiment's canvas, and, unless it plays full screen, a
// toolbar with the buttons its options ask for. Line notes are buttons, as in the lab; packed sounds
// play from the player's own folder of sounds.

#include "common/ui/clock.h"
#include "common/ui/form_frame/form_description.h"
#include "mechanics/editor/window/run_driver.h"
#include "mechanics/files/export/player_payload.h"
#include "mechanics/physics/frame_hooks.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/script/script_hooks.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;

namespace ui {
class Prompts;
class Shell;
class Sound;
} // namespace ui

namespace mechanics {

/// What a player window works with, besides its experiment.
struct PlayerParts {
    PlayerOptions options{};
    std::string sound_folder{}; // the packed sounds (packed_sound_folder.h)
    ui::Prompts& prompts;
    ui::Sound& sound;
    ui::Shell& shell;
    const ui::Clock& clock = ui::steady_clock();
};

/// The line note under canvas pixel `point`, as a click presses it: the first note in slot order
/// whose text box holds the point strictly inside; -1 for none.
int line_note_at(const Experiment& experiment, QPoint point);

class PlayerWindow final : public QMainWindow, private RunWindow, private ScriptHooks {
    Q_OBJECT
public:
    PlayerWindow(Experiment experiment, PlayerParts parts, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    /// Shows the window as its options ask (full screen or normal) and starts the run of a player
    /// that has no run button. Esc takes a full-screen player into a window of its own.
    void start();

    RunDriver& run() { return *run_; }
    const Experiment& experiment() const { return document_.experiment; }
    SceneRenderer& renderer() { return renderer_; }
    /// The toolbar's actions by their captions; null when the options leave one out.
    QAction* action(const QString& caption) const;
    QLabel* time_label() const { return time_label_; }
    /// Presses the canvas at `point` (canvas pixels) as a click does.
    void click_canvas(QPoint point);
    /// Runs after every picture of the run (a checked player counts its frames there).
    std::function<void()> picture_shown;
    /// The dialogs of the settings button, modal to the window; tests drive them without blocking.
    std::function<bool(ui::FormDescription form, ui::Prompts& prompts, QWidget* parent)> run_form;

private:
    class Canvas;

    void build_toolbar();
    void leave_full_screen();
    void settings_command();
    void update_actions();
    /// The toolbar follows the run once its state has settled.
    void run_state_changed();
    ViewState view() const { return {run_->advancing(), {}}; }
    void canvas_resized(QSize size, double pixel_ratio);

    // RunWindow
    bool commit_value_editor(Experiment&) override { return true; }
    void run_started() override { run_state_changed(); }
    void run_stopped() override { run_state_changed(); }
    void pause_changed(bool) override { run_state_changed(); }
    void show_time(double t) override;
    void show_stop_reason(std::string_view message) override;
    void show_message(std::string_view message) override;
    bool show_program_error(const ProgramOutcome& outcome) override;
    void start_video_program() override {}

    // ScriptHooks
    std::string experiment_folder() const override { return parts_.sound_folder; }
    double run_clock_seconds() override;
    void beep() override;
    void play_sound(const std::string& path) override;
    void control_run(script::RunCommand command) override;
    void open_address(const std::string& url) override;
    void open_document(const std::string& path) override;
    void open_experiment(const std::string& path) override;
    void strobe_photograph(Experiment& experiment, std::string_view name) override;
    void request_exit() override;

    Document document_;
    PlayerParts parts_;
    SceneRenderer renderer_;
    std::unique_ptr<RunDriver> run_;
    Canvas* canvas_ = nullptr;
    QLabel* time_label_ = nullptr;
    QAction* run_action_ = nullptr;
    QAction* stop_action_ = nullptr;
    QAction* pause_action_ = nullptr;
    QAction* settings_action_ = nullptr;
    QAction* exit_action_ = nullptr;
};

} // namespace mechanics
