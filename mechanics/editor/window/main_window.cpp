/*
 * Builds the lab's main window and keeps its menus, palette, status bar and canvas picture in step
 * with the open experiment and the run. Construction goes from the run driver to the sensor
 * windows, then to the layout that creates the canvas, and last to the enabling of commands.
 * Opening a start-up file waits until the window has been shown once. From then on most reactions
 * come down to two refreshes: update_commands works out what may be used, and draw_current_picture
 * works out what to paint. Both read shared state, chiefly document_, origin_, in_run_ and the
 * snapshot the run holds.
 */
#include "mechanics/editor/window/main_window.h"

#include "common/ui/about_box.h"
#include "common/ui/application.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/resource_tab.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "common/ui/splash.h"
#include "mechanics/editor/lab_artwork.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/frame_capture.h"
#include "mechanics/editor/window/lab_pages.h"
#include "mechanics/editor/window/origin_and_scale.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/sensor_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace mechanics {

namespace {

constexpr int coordinates_panel_width = 200; // px

const QString navy = QStringLiteral("color: #000080");
const QString red = QStringLiteral("color: #ff0000");

} // namespace

// The order of the body matters. make_sensor_windows hands the sensors to run_, so the run driver
// must exist first, and update_commands ends by asking canvas_ about its selection, so it must
// follow build_layout. The run driver is made before the canvas, which is why its view and
// picture_shown callbacks allow for a null canvas_. The renderer starts at 640 by 480 and is
// fitted to the real canvas later.
MainWindow::MainWindow(MainWindowSetup setup, QWidget* parent)
    : QMainWindow(parent), prompts_(setup.prompts), shell_(setup.shell), clock_(setup.clock),
      program_folder_(std::move(setup.program_folder)), startup_file_(std::move(setup.startup_file)),
      capture_root_(std::move(setup.capture_root)), splash_(setup.splash),
      program_path_recorded_(setup.program_path_recorded), renderer_(640, 480),
      video_(std::make_unique<VideoMaker>(setup.video_program)), sound_(setup.sound),
      browse_file(setup.browse_file ? std::move(setup.browse_file) : BrowseFile(browse_with_preview)) {
    setWindowTitle(ui::to_qstring(window_caption({})));
    setObjectName(QStringLiteral("kestrom_main_window"));
    // Uses the member, because setup.program_folder has already been moved from in the initialiser
    // list.
    timing_mode_ = read_timing_mode(program_folder_);
    run_ = std::make_unique<RunDriver>(
        RunDriverParts{.document = document_,
                       .renderer = renderer_,
                       .script_hooks = *this,
                       .window = *this,
                       .clock = clock_,
                       .view = [this] { return canvas_ != nullptr ? canvas_->view_state() : ViewState{}; },
                       .picture_shown =
                           [this] {
                               if (canvas_ != nullptr) canvas_->picture_changed();
                           }});
    make_sensor_windows(setup);
    dialog_services_.edit_program = [this](QWidget* parent_widget, int number) { edit_program(parent_widget, number); };
    dialog_services_.open_properties = [this](QWidget* parent_widget, KindCode kind, int slot) {
        open_properties(parent_widget, kind, slot);
    };
    build_layout();
    connect_actions();
    update_commands();
}

// The canvas is a child widget that the QWidget base deletes after this body, so it still exists
// here and both event filters can be taken off it. The origin placement removes its own filter in
// its destructor.
MainWindow::~MainWindow() {
    start_splash_.reset();
    if (canvas_ != nullptr) canvas_->removeEventFilter(this);
    origin_.reset();
}

// Takes setup by reference so that the collector can be moved out of it. The callbacks capture
// this and look up run_, document_ and canvas_ when they are called, so it does not matter that
// the canvas is not made yet. The renderer gets its clock and run time from the run driver and its
// strobe log and sensor values from the sensor windows, so it can only be given its services once
// both exist.
void MainWindow::make_sensor_windows(MainWindowSetup& setup) {
    sensors_ = std::make_unique<sensors::SensorWindows>(
        sensors::SensorWindowsContext{.parent = this,
                                      .experiment = [this]() -> Experiment& { return document_.experiment; },
                                      .prompts = &prompts_,
                                      .clock = &clock_,
                                      .run = [this] { run_command(); },
                                      .stop = [this] { stop_command(); },
                                      .pause = [this] { pause_command(); },
                                      .running = [this] { return run_->advancing(); },
                                      .restart_run =
                                          [this] {
                                              run_->control().restart_from_real_time_window(document_.experiment);
                                              show_prompt({});
                                              canvas_->forget_selection();
                                          },
                                      .formula_editor = {},
                                      .collector = std::move(setup.collector),
                                      .collector_library_setting = setup.collector_library,
                                      .program_folder = program_folder_});
    run_->set_recorder(sensors_.get());
    renderer_.set_services({.strobe_log = sensors_->strobe_log(),
                            .milliseconds = [this] { return run_->wall_clock().milliseconds(); },
                            .run_seconds = [this] { return run_->run_seconds(); },
                            .sensor_value = sensors_->sensor_value()});
    dialog_services_.edit_sensor_curves = [this](QWidget* parent, int slot) {
        sensors_->edit_sensor_curves(parent, slot);
    };
}

bool MainWindow::collector_open() const { return sensors_->collector().is_open(); }

// An empty function in commands counts as not provided, and update_commands must run again to turn
// that into disabled or enabled items.
void MainWindow::set_export_commands(ExportCommands commands) {
    exports_ = std::move(commands);
    update_commands();
}

// The actions come first because the palette callback and the status styling below use them.
void MainWindow::build_layout() {
    build_window_actions(*this, actions_);
    pages_ = new QTabWidget(this);
    pages_->setDocumentMode(true);
    pages_->setFocusPolicy(Qt::NoFocus);
    canvas_ = new CanvasView(*this, pages_);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->installEventFilter(this);
    pages_->addTab(canvas_, QStringLiteral("实验区"));
    resources_ = new ui::ResourceTab(shell_, pages_);
    // The start page lies in resources/kestrom/ and links to the help pages in help/kestrom/.
    const QString resource_page = find_lab_page(program_folder_, resource_page_name);
    // For a page at X/resources/kestrom/index.html the second argument is
    // X/resources/kestrom/../.., which is X, the folder from which both resources/kestrom and
    // help/kestrom can be reached.
    resources_->show_page(resource_page, QFileInfo(resource_page).absolutePath() + QStringLiteral("/../.."));
    pages_->addTab(resources_, QStringLiteral("教育资源搜索"));
    setCentralWidget(pages_);
    // Connected only after both tabs are in. Adding the first tab to a QTabWidget already emits
    // currentChanged, and follow_page would then use palette_ while it is still null.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { follow_page(); });

    palette_ = new CreationPalette([this](const ToolEntry* tool) { arm_from_palette(tool); }, this);
    // When the user closes the palette, the wish itself has to be cleared. Otherwise the next
    // follow_page, for instance on coming back from the resources tab, would show the palette
    // again.
    palette_->closed_by_user = [this] {
        palette_shown_ = false;
        actions_.show_palette->setChecked(false);
    };
    addDockWidget(Qt::RightDockWidgetArea, palette_);
    palette_->hide();

    coordinates_panel_ = new QLabel(QStringLiteral("坐标:"), this);
    coordinates_panel_->setObjectName(QStringLiteral("coordinates_panel"));
    coordinates_panel_->setFixedWidth(coordinates_panel_width);
    prompt_panel_ = new QLabel(this);
    prompt_panel_->setObjectName(QStringLiteral("prompt_panel"));
    // With the Ignored policy a long prompt is cut off in its panel instead of forcing the whole
    // window wider.
    prompt_panel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(coordinates_panel_);
    statusBar()->addWidget(prompt_panel_, 1);
    actions_.hint_label->setStyleSheet(navy);
    actions_.time_label->setStyleSheet(navy);
    setMinimumSize(640, 480);
}

// Qt sends a show event each time the window is shown again, for example after being hidden, so
// the flag keeps the start-up steps to the first one.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (first_show_done_) return;
    first_show_done_ = true;
    first_show();
    // The first activation follows once the window is on screen.
    QTimer::singleShot(0, this, [this] { first_activation(); });
}

// Runs inside the first show event. With no experiment open yet, draw_current_picture paints the
// start picture.
void MainWindow::first_show() {
    if (splash_)
        start_splash_ =
            std::make_unique<ui::Splash>(*this, ui::kestrom_about_caption, about_image(devicePixelRatioF()));
    actions_.hint_label->clear();
    draw_current_picture();
}

void MainWindow::first_activation() {
    if (first_activation_done_) return;
    // Set before the message and the file opening, so a second call made while they are under way
    // returns at once. started() reports this flag.
    first_activation_done_ = true;
    if (!program_path_recorded_) prompts_.message(this, ui::program_path_failed_message);
    bool opened = false;
    if (!startup_file_.isEmpty()) {
        // A file that cannot be opened leaves no path behind, and start-up goes on with an empty lab.
        opened = open_startup_file(startup_file_);
    }
    if (!opened) {
        make_empty_experiment_ready();
        // Only a maximised window needs this, and only with the empty lab: an opened file brings
        // its own origin, which must not be moved.
        origin_follows_canvas_ = isMaximized();
    }
    sensors_->open_collector();
}

bool MainWindow::splash_standing() const { return start_splash_ != nullptr && start_splash_->standing(); }

// The placement object exists only while the user is choosing an origin, so the pointer itself
// serves as the state.
bool MainWindow::awaiting_origin_click() const { return origin_ != nullptr; }

QString MainWindow::coordinates_text() const { return coordinates_panel_->text(); }
QString MainWindow::prompt_text() const { return prompt_panel_->text(); }

bool MainWindow::run_advancing() const { return run_->advancing(); }
bool MainWindow::run_holds_snapshot() const { return run_->holds_snapshot(); }

void MainWindow::rebuild_scene(int dragged_support) {
    if (!document_.open) return;
    run_->control().rebuild_scene(document_.experiment, dragged_support);
}

void MainWindow::repaint_annotations() {
    if (!document_.open) return;
    renderer_.repaint_annotations(document_.experiment, canvas_->view_state());
    canvas_->picture_changed();
}

// The style applies to the toolbar hint alone; the status panel keeps its look. Any new text
// replaces the notice about skipped frames, so the flag is cleared here, and code that shows that
// notice has to set the flag after this call.
void MainWindow::set_status_text(const QString& text, const QString& style) {
    prompt_panel_->setText(text);
    actions_.hint_label->setStyleSheet(style);
    actions_.hint_label->setText(text);
    skip_notice_shown_ = false;
}

void MainWindow::show_prompt(const QString& text) { set_status_text(text, navy); }

void MainWindow::report_status(const QString& text) { set_status_text(text, navy); }

void MainWindow::show_coordinates(const QString& text) { coordinates_panel_->setText(text); }

void MainWindow::tool_changed() { palette_->show_tool(canvas_->armed_tool()); }

// Refreshes the edit actions from the canvas selection. Without an open experiment, or during a
// run, all of them are off whatever is selected. The popup actions are derived from the main ones,
// so they have to be set after them.
void MainWindow::selection_changed() {
    const bool editing = document_.open && !in_run_;
    actions_.copy->setEnabled(editing && canvas_->can_copy());
    actions_.cut->setEnabled(editing && canvas_->can_cut());
    actions_.paste->setEnabled(editing && canvas_->can_paste());
    actions_.remove->setEnabled(editing && canvas_->can_delete());
    actions_.properties->setEnabled(editing && canvas_->can_edit_properties());
    // A measurement offers only Delete (and Paste) in the popup menu.
    const bool measurement = canvas_->selection().kind == KindCode::object_measure;
    actions_.popup_copy->setEnabled(actions_.copy->isEnabled() && !measurement);
    actions_.popup_cut->setEnabled(actions_.cut->isEnabled() && !measurement);
    actions_.popup_paste->setEnabled(actions_.paste->isEnabled());
    actions_.popup_delete->setEnabled(actions_.remove->isEnabled());
    actions_.popup_properties->setEnabled(actions_.properties->isEnabled() && !measurement);
}

// The selection may have changed since the last refresh, so the popup's items are brought up to
// date before the menu is handed out.
QMenu* MainWindow::context_menu() {
    selection_changed();
    return actions_.popup;
}

void MainWindow::arm_from_menu(const ToolEntry* tool) {
    if (tool == nullptr || !document_.open || in_run_) return;
    canvas_->arm(*tool, ArmedFrom::menu);
    selection_changed();
}

// A null tool means the palette's choice was taken back, so the canvas is disarmed and the prompt
// cleared. Unlike arm_from_menu there is no test for a run, since follow_page disables the palette
// while in_run_ is set. Focus goes back to the canvas so that keys reach it after a click in the
// palette.
void MainWindow::arm_from_palette(const ToolEntry* tool) {
    if (tool == nullptr) {
        canvas_->disarm();
        show_prompt({});
    } else {
        canvas_->arm(*tool, ArmedFrom::palette);
    }
    selection_changed();
    canvas_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::set_palette_shown(bool shown) {
    palette_shown_ = shown;
    actions_.show_palette->setChecked(shown);
    follow_page();
}

// Visibility needs both the lab page and the user's wish. palette_shown_ is left alone here, so
// the palette returns when the user comes back to the canvas.
void MainWindow::follow_page() {
    const bool lab_page = pages_->currentWidget() == canvas_;
    // A run leaves the palette in place, so the canvas keeps its size, but it arms nothing.
    palette_->setVisible(lab_page && palette_shown_);
    palette_->setEnabled(!in_run_);
    if (!lab_page) actions_.hint_label->clear();
}

// A filter sees an event before the canvas does, so the redraw is posted to run after the canvas
// has handled its new size. A press of any mouse button on the canvas ends the following of the
// origin. Neither event is consumed.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::Resize) {
        // The canvas resizes the renderer itself; what to draw on it depends on the lab's state.
        QTimer::singleShot(0, this, [this] { canvas_resized(); });
    }
    if (watched == canvas_ && event->type() == QEvent::MouseButtonPress) origin_follows_canvas_ = false;
    return QMainWindow::eventFilter(watched, event);
}

// The renderer is resized here only if its size still differs from the canvas. While the origin
// follows the canvas it goes to the middle in whole pixels: a canvas of 801 by 600 gives (400,
// 300).
void MainWindow::canvas_resized() {
    const QSize size = canvas_->size();
    const paint::Canvas& canvas = renderer_.canvas();
    if (canvas.width() != size.width() || canvas.height() != size.height())
        renderer_.resize(size.width(), size.height(), canvas_->devicePixelRatioF());
    if (origin_follows_canvas_ && document_.open && !run_->holds_snapshot()) {
        // The origin that follows the canvas is no change of the user's.
        const bool unchanged = !experiment_changed();
        // The change state was read above, before this write, because afterwards the new origin
        // would itself count as a change. Changes the user has already made stay marked as
        // unsaved.
        CanvasMapping& mapping = document_.experiment.settings.canvas;
        mapping.origin_x = size.width() / 2;
        mapping.origin_y = size.height() / 2;
        if (unchanged) mark_unchanged();
    }
    draw_current_picture();
}

// The order of the cases decides what wins. Origin placement comes first, since its cross covers
// whatever experiment is open. With a snapshot held, the scene belongs to the run, so it is only
// repainted; a rebuild is for editing.
void MainWindow::draw_current_picture() {
    if (origin_ != nullptr) {
        origin_->draw();
    } else if (!document_.open) {
        renderer_.draw_start_picture();
        canvas_->picture_changed();
    } else if (run_->holds_snapshot()) {
        renderer_.repaint(document_.experiment, canvas_->view_state());
        canvas_->picture_changed();
    } else {
        rebuild_scene();
    }
}

void MainWindow::update_caption() { setWindowTitle(ui::to_qstring(window_caption(document_.path))); }

void MainWindow::enable_experiment_commands() {
    commands_enabled_ = true;
    set_palette_shown(true);
    update_commands();
}

// During a run, ready is true and editing is false. The menu's Save and Run then stay enabled,
// Stop and Pause become enabled, while New, Open, the toolbar's Save and the edit menu are
// disabled. Call this after changing in_run_, commands_enabled_, exports_ or document_.open.
// selection_changed comes last and settles the single edit actions.
void MainWindow::update_commands() {
    const WindowActions& a = actions_;
    const bool ready = commands_enabled_;
    const bool editing = ready && !in_run_;
    const bool has_experiment = document_.open;
    for (QAction* action : {a.new_experiment, a.open, a.browse, a.tool_new, a.tool_open}) action->setEnabled(!in_run_);
    for (QMenu* menu : {a.edit_menu, a.measure_menu, a.program_menu, a.view_menu, a.sensor_menu})
        menu->menuAction()->setEnabled(editing);
    a.save->setEnabled(ready);
    a.save_as->setEnabled(ready);
    a.tool_save->setEnabled(editing);
    a.run_menu->menuAction()->setEnabled(ready);
    a.capture_frames->setEnabled(ready && has_experiment);
    a.save_picture->setEnabled(ready && static_cast<bool>(exports_.save_picture));
    a.build_player->setEnabled(ready && static_cast<bool>(exports_.build_player));
    a.build_courseware->setEnabled(ready && static_cast<bool>(exports_.build_courseware));
    a.print_setup->setEnabled(ready && static_cast<bool>(exports_.print_setup));
    a.print->setEnabled(ready && static_cast<bool>(exports_.print));
    a.tool_print->setEnabled(editing && static_cast<bool>(exports_.print));
    for (QAction* action : {a.tool_settings, a.tool_adjust, a.tool_real_time}) action->setEnabled(editing);
    a.tool_data_curves->setEnabled(editing);
    for (QAction* action : {a.run, a.tool_run}) action->setEnabled(ready && has_experiment);
    for (QAction* action : {a.stop, a.tool_stop, a.pause, a.tool_pause}) action->setEnabled(in_run_);
    a.tool_help->setEnabled(true);
    selection_changed();
}

// The question about unsaved changes comes before anything is taken down, so a refused close
// leaves the window and any run as they were. After that the ticker stops first, so that no
// further tick drives the run while the other parts close.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!settle_unsaved()) {
        event->ignore();
        return;
    }
    start_splash_.reset();
    run_->ticker().stop();
    if (origin_ != nullptr) origin_.reset();
    canvas_->disarm();
    palette_->hide();
    if (sensors::AnalysisWindow* analysis = sensors_->analysis_window()) analysis->close();
    sensors_->close_collector();
    QMainWindow::closeEvent(event);
}

} // namespace mechanics
