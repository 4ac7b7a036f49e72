#pragma once
// The main window of the mechanics lab: menus, toolbar, the canvas page with its creation palette,
// the page of education resources, the status bar, and the wiring between the scene editor, the run,
// the files and the lab's dialogs. The window decides nothing itself that a class of its own can.

#include "common/ui/clock.h"
#include "common/ui/prompts.h"
#include "mechanics/editor/canvas/canvas_view.h"
#include "mechanics/editor/editor_host.h"
#include "mechanics/editor/window/change_mark.h"
#include "mechanics/editor/window/lab_windows.h"
#include "mechanics/editor/window/run_driver.h"
#include "mechanics/editor/window/screen_fit.h"
#include "mechanics/editor/window/window_actions.h"
#include "mechanics/files/file_commands.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/script/script_hooks.h"
#include "mechanics/sensors/logic/collector.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTabWidget;

namespace ui {
class Prompts;
class ResourceTab;
class Shell;
class Sound;
class Splash;
} // namespace ui

namespace mechanics::sensors {
class SensorWindows;
}

namespace mechanics {

class CreationPalette;
class OriginPlacement;
class VideoMaker;

/// A file dialog that reports every selection while it is open, for the preview of "浏览打开".
using BrowseFile = std::function<std::optional<QString>(QWidget* parent, const ui::FileRequest& request,
                                                        const std::function<void(const QString&)>& selected)>;

/// Qt's file dialog with a preview on every selection.
std::optional<QString> browse_with_preview(QWidget* parent, const ui::FileRequest& request,
                                           const std::function<void(const QString&)>& selected);

/// What the window is made with; everything from outside comes through here, so tests give their own.
struct MainWindowSetup {
    ui::Prompts& prompts;
    ui::Shell& shell;
    const ui::Clock& clock = ui::steady_clock();
    /// The folder of the program: "set.txt", the help and resource pages are found from it.
    QString program_folder{};
    /// The experiment named on the command line, as one parsed argument; empty for none.
    QString startup_file{};
    /// Shows the about box for two seconds at the first show.
    bool splash = true;
    /// Whether the program's path could be recorded at start ("在注册表中创建启动路径失败。" otherwise).
    bool program_path_recorded = true;
    /// The data collector, opened at the first activation; null loads its maker's library, named by
    /// `collector_library` or found beside the program.
    std::unique_ptr<sensors::Collector> collector{};
    QString collector_library{};
    /// The frame-to-video program; empty looks for ffmpeg on the search path.
    QString video_program{};
    /// Where "输出动画" makes its folders; empty is the user's pictures.
    QString capture_root{};
    /// The lab's sounds; null makes the window its own, set up at the first sound.
    ui::Sound* sound = nullptr;
    /// The browse-open dialog: runs `selected` on every file the user points at, and gives the file
    /// chosen; empty is Qt's file dialog.
    BrowseFile browse_file{};
};

class MainWindow final : public QMainWindow, public EditorHost, public RunWindow, public ScriptHooks {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowSetup setup, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The export commands of the file menu; set before the window is shown.
    void set_export_commands(ExportCommands commands);
    /// The sensors, recording and data windows.
    sensors::SensorWindows& sensor_windows() { return *sensors_; }

    const WindowActions& actions() const { return actions_; }
    CanvasView* canvas() const { return canvas_; }
    CreationPalette* palette() const { return palette_; }
    QTabWidget* pages() const { return pages_; }
    ui::ResourceTab* resource_tab() const { return resources_; }
    Document& document() { return document_; }
    RunDriver& run_driver() { return *run_; }
    bool started() const { return first_activation_done_; }
    /// Whether the start-up splash still stands over the window.
    bool splash_standing() const;
    bool awaiting_origin_click() const;
    bool collector_open() const;
    TimingMode timing_mode() const { return timing_mode_; }
    /// The texts of the status bar's two panels.
    QString coordinates_text() const;
    QString prompt_text() const;

    /// Opens `path` as the Open command does after its dialog; false when nothing was opened.
    bool open_file(const QString& path);
    bool open_startup_file(const QString& path);
    /// Shows what an open has to say and swaps in what it read; false when it read nothing.
    bool take_opened(const OpenOutcome& outcome);
    /// Whether an experiment is open that has changed since it was opened, saved or made new.
    bool experiment_changed() const;

    // EditorHost
    bool experiment_open() const override { return document_.open; }
    Experiment& experiment() override { return document_.experiment; }
    bool run_advancing() const override;
    bool run_holds_snapshot() const override;
    SceneRenderer& renderer() override { return renderer_; }
    void rebuild_scene(int dragged_support = -1) override;
    void repaint_annotations() override;
    ui::Prompts& prompts() override { return prompts_; }
    const DialogServices& dialog_services() override { return dialog_services_; }
    QWidget* dialog_parent() override { return this; }
    void show_prompt(const QString& text) override;
    void show_coordinates(const QString& text) override;
    void tool_changed() override;
    void selection_changed() override;
    QMenu* context_menu() override;
    void run_program(int number) override;

    void choose_real_time_body(int body) override;

    // RunWindow
    bool commit_value_editor(Experiment& experiment) override;
    void run_started() override;
    void run_stopped() override;
    void pause_changed(bool paused) override;
    void show_time(double t) override;
    void show_stop_reason(std::string_view message) override;
    void show_message(std::string_view message) override;
    bool show_program_error(const ProgramOutcome& outcome) override;
    void start_video_program() override;

    // ScriptHooks
    std::string experiment_folder() const override;
    double run_clock_seconds() override;
    double read_collector_channel(int channel, std::string_view sensor_kind) override;
    void beep() override;
    void play_sound(const std::string& path) override;
    void control_run(script::RunCommand command) override;
    void open_address(const std::string& url) override;
    void open_document(const std::string& path) override;
    void open_experiment(const std::string& path) override;
    void strobe_photograph(Experiment& experiment, std::string_view name) override;
    void frame_program_skipped(bool skipped) override;
    void request_exit() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // window_layout.cpp
    void build_layout();
    void connect_actions();
    void first_show();
    void first_activation();
    void update_commands();
    void update_caption();
    void arm_from_menu(const ToolEntry* tool);
    void arm_from_palette(const ToolEntry* tool);
    void set_palette_shown(bool shown);
    void follow_page();
    void canvas_resized();
    void draw_current_picture();
    void enable_experiment_commands();
    void report_status(const QString& text);
    /// The status bar's prompt panel and the toolbar hint, in the given style sheet.
    void set_status_text(const QString& text, const QString& style);

    // window_files.cpp
    /// A new, opened or previewed experiment takes the place of the one on show: no run, no
    /// selection, no clipboard.
    void replace_experiment();
    void new_experiment();
    void fix_origin_and_scale();
    void make_empty_experiment_ready();
    void open_command();
    void browse_command();
    bool save_command();
    bool save_as_command();
    /// The snapshot that Save stores during a run; null while none is held.
    const RunSnapshot* run_snapshot() const;
    void mark_unchanged();
    /// Before New, Open, browsing and closing: offers to save a changed experiment. False when the
    /// command must not go on.
    bool settle_unsaved();
    void show_prompts(const std::vector<Prompt>& prompts);
    /// Swaps in an opened experiment. One read from an old version has its field objects confirmed by
    /// their dialogs before the post-load steps.
    void adopt(Document opened, FileFormat format = FileFormat::version5);
    void after_load();
    OpenOptions open_options() const;
    QString examples_folder() const;

    // window_commands.cpp
    void settings_command();
    void adjust_command();
    void background_colour_command();
    void place_background_command();
    void clear_background_command();
    void equipotentials_command();
    void field_lines_command();
    void variable_editor_command();
    void variable_editor_command_in(QWidget* parent);
    void program_editor_command();
    void toolbar_command(bool shown);
    void hint_command(bool shown);
    void help_command();
    void sensor_page_command();
    /// One of the lab's own pages (`relative` to where they are installed) in the user's browser.
    void open_help_page(const QString& relative);
    void about_command();
    void calibration_command();
    void analysis_command();
    void properties_command();
    void make_sensor_windows(MainWindowSetup& setup);
    void capture_command();
    void export_command(const std::function<void(const ExportRequest&)>& command);
    void edit_program(QWidget* parent, int number);
    void open_properties(QWidget* parent, KindCode kind, int slot);

    // window_run.cpp
    void run_command();
    void stop_command();
    void pause_command();
    const ToolEntry* a_real_time_tool() const;
    ui::Sound& sound();

    ui::Prompts& prompts_;
    ui::Shell& shell_;
    const ui::Clock& clock_;
    QString program_folder_;
    QString startup_file_;
    QString capture_root_;
    bool splash_;
    bool program_path_recorded_;

    Document document_{};
    ChangeMark change_mark_{};
    SceneRenderer renderer_;
    DialogScreenFit dialog_fit_;
    std::unique_ptr<RunDriver> run_;
    std::unique_ptr<VideoMaker> video_;
    std::unique_ptr<OriginPlacement> origin_;
    ui::Sound* sound_;
    std::unique_ptr<ui::Sound> own_sound_;
    BrowseFile browse_file;
    DialogServices dialog_services_{};
    std::unique_ptr<sensors::SensorWindows> sensors_; // after the run: its windows call the run's commands
    ExportCommands exports_{};
    TimingMode timing_mode_ = TimingMode::idle;

    WindowActions actions_{};
    CanvasView* canvas_ = nullptr;
    CreationPalette* palette_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ui::ResourceTab* resources_ = nullptr;
    QLabel* coordinates_panel_ = nullptr;
    QLabel* prompt_panel_ = nullptr;

    bool first_show_done_ = false;
    std::unique_ptr<ui::Splash> start_splash_;
    bool first_activation_done_ = false;
    // The empty lab of a window shown maximised: its origin stays at the middle of the canvas until the
    // canvas is first pressed, since the maximised size may arrive after the first activation.
    bool origin_follows_canvas_ = false;
    bool commands_enabled_ = false;
    bool in_run_ = false;
    bool skip_notice_shown_ = false; // the status bar says the frames skip the failed clock program
    bool palette_shown_ = false;
    int background_choice_ = 1; // "底图设置": 0 左上对齐, 1 居中, 2 拉伸; kept from one use to the next
};

} // namespace mechanics
