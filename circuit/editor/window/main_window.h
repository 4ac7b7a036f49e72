#pragma once
// The main window of the electricity lab. It wires things together and decides little itself: the
// canvas edits the circuit, `LabRun` keeps it live, experiment_files.h opens and saves it, and the
// dialogs and auxiliary windows of the lab show what the run loop reports.
#include "circuit/editor/editor_host.h"
#include "circuit/editor/window/lab_run.h"
#include "circuit/editor/window/window_actions.h"

#include "common/paint/artwork.h"
#include "common/ui/ticker.h"

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QTabWidget;

namespace ui {
class AboutBox;
class Clock;
class PicturePrinter;
class ProgramEditor;
class ResourceTab;
class Shell;
class Splash;
class Sound;
} // namespace ui

namespace circuit {

class CanvasView;
class ComponentBox;
class DialView;
class ShortCircuitWarning;

/// What the window takes from outside; every pointer left empty gives the real one.
struct MainWindowOptions {
    ui::Prompts* prompts = nullptr;
    ui::Sound* sound = nullptr;
    ui::Shell* shell = nullptr;
    const ui::Clock* clock = nullptr;
    /// The start-up splash over the window at its first show.
    bool splash = true;
    /// The experiment named on the command line, opened at the first activation.
    QString startup_file;
};

class MainWindow : public QMainWindow, public EditorHost, private ScriptHooks {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // EditorHost
    Experiment& experiment() override { return experiment_; }
    CircuitRenderer& renderer() override { return *renderer_; }
    DrawOptions draw_options() const override;
    void request_recompute() override;
    void recompute_now() override;
    void live_solve() override;
    void move_magnet(MagnetDrag& drag, int y) override;
    void catch_up_clocks() override;
    void request_redraw() override;
    const DialogServices& dialog_services() override { return services_; }
    ui::Prompts& prompts() override { return prompts_; }
    QWidget* dialog_parent() override { return this; }
    void show_prompt(const QString& text) override;
    void tool_changed() override;
    void selection_changed() override;
    void experiment_modified() override { modified_ = true; }

    // File commands
    void new_experiment();
    void open_experiment();
    /// Opens `path` as the command line's file is opened; false when it was refused.
    bool open_path(const std::string& path);
    bool save();
    bool save_as();

    /// The experiment's file; empty for a new one.
    const std::string& path() const { return path_; }
    bool modified() const { return modified_; }
    View view() const { return view_; }

    CanvasView& canvas() { return *canvas_; }
    ComponentBox& component_box() { return *box_; }
    const WindowActions& actions() const { return actions_; }
    QTabWidget& pages() { return *pages_; }
    ui::Ticker& ticker() { return ticker_; }
    LabRun& run() { return run_; }
    DialView& dial_view() { return *dial_view_; }
    /// The short-circuit warning, once it has been shown.
    ShortCircuitWarning* short_circuit_warning() const { return warning_; }
    /// The program editor while it is open.
    ui::ProgramEditor* program_editor() const { return program_editor_; }
    QLabel& prompt_panel() { return *prompt_; }
    /// Shown in the status bar while a failed event program waits to be edited.
    QLabel& program_halted_note() { return *program_halted_; }
    /// The start-up splash while it stands.
    ui::AboutBox* splash() const;

    /// The circuit as the canvas shows it, for saving as a picture and printing.
    QImage canvas_picture();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // ScriptHooks
    std::string program_folder() const override;
    void beep() override;
    void play_sound(const std::string& path) override;
    void open_address(const std::string& url) override;
    void open_document(const std::string& path) override;
    void request_exit() override;
    void plot_curve_segment(const Experiment& experiment, const CurveSegment& segment) override;
    void show_picture(const Experiment& experiment, const RunEvents& events) override;

    void build_pages();
    void connect_actions();
    void first_show();
    void first_activation();

    // The run loop.
    void on_tick();
    void wake();
    double now_ms() const;
    void handle(const RunEvents& events);
    void show_short_circuit(const QString& text);
    void show_program_state();
    void open_program_editor(std::optional<ProgramError> error);
    void open_variable_editor();

    // Commands of the window itself.
    void update_edit_commands();
    void add_canvas_menu_items();
    void choose_wire_colour();
    void open_dial_view();
    void toggle_view();
    void show_help();
    void show_about();
    void show_component_box(bool shown);
    void page_changed();

    void replace_experiment(Experiment experiment, std::string path);
    /// Offers to save unsaved changes (Yes, No, Cancel); false when the command must not go on: Cancel,
    /// or a save that failed or was cancelled.
    bool settle_unsaved();
    void update_caption();
    ui::PicturePrinter& printer();

    std::unique_ptr<ui::Prompts> own_prompts_;
    std::unique_ptr<ui::Sound> own_sound_;
    std::unique_ptr<ui::Shell> own_shell_;
    ui::Prompts& prompts_;
    ui::Sound& sound_;
    ui::Shell& shell_;
    const ui::Clock& clock_;
    MainWindowOptions options_;
    double pixel_ratio_ = 1.0;

    paint::ArtworkCache artwork_;
    Experiment experiment_;
    std::unique_ptr<CircuitRenderer> renderer_;
    LabRun run_;
    DialogServices services_;
    ui::Ticker ticker_;
    std::chrono::nanoseconds clock_origin_{0};

    std::string path_;
    bool modified_ = false;
    View view_ = View::picture;
    bool show_current_direction_ = false;
    bool shown_once_ = false;
    /// A recompute painted its picture before its event program ran: its events need no other.
    bool picture_painted_ = false;

    WindowActions actions_;
    QTabWidget* pages_ = nullptr;
    CanvasView* canvas_ = nullptr;
    ui::ResourceTab* resources_ = nullptr;
    ComponentBox* box_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* program_halted_ = nullptr;
    /// The canvas menu's line above "查看指针表盘", shown with it.
    QAction* dial_separator_ = nullptr;
    DialView* dial_view_ = nullptr;
    ShortCircuitWarning* warning_ = nullptr;
    ui::ProgramEditor* program_editor_ = nullptr;
    std::unique_ptr<ui::PicturePrinter> printer_;
    std::unique_ptr<ui::Splash> splash_;
};

} // namespace circuit
