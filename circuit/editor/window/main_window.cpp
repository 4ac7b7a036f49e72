/*
 * Builds the lab's window and carries requests between the canvas, the live run and the files. An
 * edit on the canvas reaches the run through the host methods, the events the run returns go to
 * handle, and wake follows because the ticker may be asleep. Opening or starting an experiment
 * passes through replace_experiment, which swaps the circuit, renderer, plots and path in a fixed
 * order. The event program reaches the window through the script hooks near the end, which pass
 * sounds, addresses, curve segments and pictures on. Closing, opening and starting anew first
 * settle unsaved changes.
 */
#include "circuit/editor/window/main_window.h"

#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/editor/window/component_box.h"
#include "circuit/editor/window/experiment_files.h"
#include "circuit/render/circuit_renderer.h"

#include "common/base/safe_path.h"
#include "common/ui/about_box.h"
#include "common/ui/colour_swatch.h"
#include "common/ui/picture_printing.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/resource_tab.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "common/ui/splash.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace circuit {
namespace {

// Without a primary screen the ratio is 1, one device pixel to each logical pixel.
double screen_ratio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Gives back the caller's object, which stays the caller's, or makes a Real, stores it in `own`
// and gives that. The reference holds only as long as `own` does, so the owning members are
// declared before the references and outlive them.
template <class Real, class T>
T& given_or_own(T* given, std::unique_ptr<T>& own) {
    if (given) return *given;
    own = std::make_unique<Real>();
    return *own;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// owning pointers must come before prompts_, sound_ and shell_, and the option pointers and the
// clock must be read before options_ takes the options by move. The run gets a function for the
// plots rather than a reference, since replace_experiment puts a new renderer in place and the
// plots must come from the current one.
MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), prompts_(given_or_own<ui::DialogPrompts>(options.prompts, own_prompts_)),
      sound_(given_or_own<ui::DeviceSound>(options.sound, own_sound_)),
      shell_(given_or_own<ui::DesktopShell>(options.shell, own_shell_)),
      clock_(options.clock ? *options.clock : ui::steady_clock()), options_(std::move(options)),
      pixel_ratio_(screen_ratio()), renderer_(std::make_unique<CircuitRenderer>(pixel_ratio_)),
      run_(experiment_, *this, [this]() -> CurvePlots& { return renderer_->curve_plots(); }),
      services_{experiment_, prompts_, artwork_, [this] { recompute_now(); }, pixel_ratio_},
      ticker_([this] { on_tick(); }, clock_) {
    clock_origin_ = clock_.now();
    reset_experiment(experiment_);
    setObjectName(QStringLiteral("brenmoor_main_window"));
    // The order matters: build_pages makes the canvas and the box that connect_actions attaches
    // to, and update_edit_commands needs the pages, the canvas and the actions.
    actions_ = make_window_actions(*this, artwork_, pixel_ratio_);
    build_pages();
    actions_.wire_colour->set_colour(canvas_->editor().wire_colour());
    connect_actions();
    update_caption();
    update_edit_commands();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The window starts at 1180 by 800 at most and never larger than the free screen: a free
        // area of 1024 by 740 gives exactly that size.
        const QRect room = screen->availableGeometry();
        resize(std::min(room.width(), 1180), std::min(room.height(), 800));
    }
}

MainWindow::~MainWindow() {
    // Stopped first, so that no tick reaches a canvas that is being deleted. Left to the base
    // class, the pages would be deleted only after members such as renderer_ and experiment_ were
    // gone.
    ticker_.stop();
    // The canvas talks to this window until it goes; make it go first.
    delete pages_;
    pages_ = nullptr;
}

void MainWindow::build_pages() {
    pages_ = new QTabWidget(this);
    pages_->setDocumentMode(true);
    pages_->setTabPosition(QTabWidget::South);
    canvas_ = new CanvasView(*this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setFocusPolicy(Qt::StrongFocus);
    pages_->addTab(canvas_, QStringLiteral("实验区"));
    resources_ = new ui::ResourceTab(shell_);
    pages_->addTab(resources_, QStringLiteral("教育资源搜索"));
    setCentralWidget(pages_);
    // Connected only once both pages are in: adding the first tab already emits currentChanged,
    // and page_changed uses box_, which is still null at this point.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { page_changed(); });

    box_ = new ComponentBox(artwork_, pixel_ratio_, this);
    addDockWidget(Qt::LeftDockWidgetArea, box_);
    // Hidden until first_show decides by the tick of its menu item.
    box_->hide();

    prompt_ = new QLabel;
    prompt_->setStyleSheet(QStringLiteral("color: navy;"));
    statusBar()->addWidget(prompt_, 1);
    program_halted_ = new QLabel(QStringLiteral("事件程序有误，已停止运行；修改程序后将重新运行"));
    program_halted_->setStyleSheet(QStringLiteral("color: red;"));
    program_halted_->hide();
    statusBar()->addPermanentWidget(program_halted_);

    dial_view_ = new DialView(experiment_, artwork_, pixel_ratio_, this);
    dial_view_->hide();
}

DrawOptions MainWindow::draw_options() const {
    DrawOptions options;
    options.view = view_;
    options.show_current_direction = show_current_direction_;
    return options;
}

// The request only sets a mark for the next tick. Without the wake a sleeping ticker would leave
// it unsolved.
void MainWindow::request_recompute() {
    run_.request_recompute();
    wake();
}

void MainWindow::recompute_now() {
    handle(run_.recompute_now(now_ms()));
    wake();
}

void MainWindow::live_solve() {
    handle(run_.live_solve(now_ms()));
    wake();
}

void MainWindow::move_magnet(MagnetDrag& drag, int y) {
    RunEvents events = run_.move_magnet(drag, y, now_ms());
    // The magnifier keeps the picture it had: only the canvas shows the step.
    if (events.redraw) canvas_->paint_picture(false);
    // The step has been painted above, so both flags are cleared before the remaining events are
    // handled; otherwise they would ask for the picture again.
    events.redraw = events.recomputed = false;
    handle(events);
    wake();
}

void MainWindow::catch_up_clocks() { run_.catch_up_clocks(now_ms()); }

// The apparatus is moved before the canvas hears of the change, so the next picture shows it in
// its new place.
void MainWindow::request_redraw() {
    run_.prepare_picture(now_ms());
    canvas_->picture_changed();
    wake();
}

void MainWindow::show_prompt(const QString& text) { prompt_->setText(text); }

void MainWindow::tool_changed() {
    // A box button shows itself down; a menu item or a tool button leaves the box alone, and with
    // nothing armed the box shows the select button.
    if (canvas_->armed_tool() == 0) box_->show_tool(0);
}

void MainWindow::selection_changed() { update_edit_commands(); }

ui::AboutBox* MainWindow::splash() const { return splash_ ? splash_->box() : nullptr; }

// The size is kept at 1 by 1 or more, so a canvas without any extent still asks for a valid
// picture. The selection is drawn as on the screen.
QImage MainWindow::canvas_picture() {
    const int width = std::max(1, canvas_->width());
    const int height = std::max(1, canvas_->height());
    return renderer_->picture(experiment_, canvas_->with_selection(draw_options()), width, height, pixel_ratio_)
        .image();
}

// ---- start-up and shut-down

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event again whenever a hidden window is shown, but the start-up steps must
    // run once.
    if (shown_once_) return;
    shown_once_ = true;
    first_show();
    // The first activation follows once the window is on the screen.
    QTimer::singleShot(0, this, [this] { first_activation(); });
}

void MainWindow::first_show() {
    if (options_.splash)
        splash_ = std::make_unique<ui::Splash>(*this, ui::brenmoor_about_caption,
                                               ui::about_picture(artwork_, "circuit-dialogs/about", pixel_ratio_));
    show_component_box(actions_.component_box->isChecked());
    // The start page links to the help pages in the folder beside its own.
    const QString resource_page =
        ui::to_qstring(base::find_resource("assets/help/教育资源/index.htm").value_or("教育资源/index.htm"));
    resources_->show_page(resource_page, QFileInfo(resource_page).absolutePath() + QStringLiteral("/.."));
    canvas_->setFocus();
    wake();
}

void MainWindow::first_activation() {
    if (!options_.startup_file.isEmpty()) {
        // Either separator names a folder in a path given on the command line.
        QString path = options_.startup_file;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        open_path(path.toStdString());
    }
    // Comes after the opening, so the recompute of the start-up file still runs with startup_done
    // false.
    run_.finish_startup();
}

// Ignoring the event keeps the window open, with the ticker and every auxiliary window untouched.
// Nothing is stopped before the question about unsaved changes is settled.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!settle_unsaved()) {
        event->ignore();
        return;
    }
    ticker_.stop();
    sound_.stop();
    if (Magnifier* magnifier = canvas_->magnifier()) magnifier->close();
    dial_view_->close();
    // Closed while the splash still stands: the lab ends now, not two seconds later.
    splash_.reset();
    event->accept();
}

// ---- file commands

void MainWindow::replace_experiment(Experiment experiment, std::string path) {
    dial_view_->close();
    // Assigned into the same object, because the run holds a reference to experiment_ for its
    // whole life.
    experiment_ = std::move(experiment);
    path_ = std::move(path);
    modified_ = false;
    // The new renderer must stand before run_.forget_experiment, which makes the plots of the new
    // curves through it. In the other order they would go into the old renderer and be lost with
    // it.
    renderer_ = std::make_unique<CircuitRenderer>(pixel_ratio_);
    canvas_->forget_experiment();
    run_.forget_experiment(now_ms());
    update_caption();
    update_edit_commands();
    canvas_->picture_changed();
    wake();
}

// An unchanged experiment passes without a question. Otherwise the prompt gets save as a callback,
// whose false result tells it that nothing was written.
bool MainWindow::settle_unsaved() {
    if (!modified_) return true;
    return prompts_.offer_save(this, ui::to_qstring(messages::save_question), [this] { return save(); });
}

void MainWindow::new_experiment() {
    if (!settle_unsaved()) return;
    Experiment fresh;
    reset_experiment(fresh);
    // The empty path makes the first save ask for a name. No recompute follows here, since
    // forget_experiment has already requested one for the next tick.
    replace_experiment(std::move(fresh), {});
}

void MainWindow::open_experiment() {
    if (!settle_unsaved()) return;
    std::optional<OpenedExperiment> opened = ask_and_open(prompts_, this);
    if (!opened) return;
    replace_experiment(std::move(opened->experiment), std::move(opened->path));
    // Must follow replace_experiment, which resets the script, the run's clock and the plots that
    // this recompute works with.
    handle(run_.recompute_after_open(now_ms()));
}

// Unlike open_experiment, this asks nothing about unsaved changes: a caller that may have some
// settles them first.
bool MainWindow::open_path(const std::string& path) {
    std::optional<OpenedExperiment> opened = read_experiment_reporting(path, prompts_, this);
    if (!opened) return false;
    replace_experiment(std::move(opened->experiment), std::move(opened->path));
    handle(run_.recompute_after_open(now_ms()));
    return true;
}

bool MainWindow::save() {
    if (path_.empty()) return save_as();
    if (!write_experiment_reporting(experiment_, path_, prompts_, this)) return false;
    modified_ = false;
    return true;
}

// The path, the modified mark and the caption change only after a successful write, so a cancelled
// or failed save leaves the experiment tied to its old file and still marked as modified.
bool MainWindow::save_as() {
    const std::optional<std::string> written = ask_and_save(experiment_, path_, prompts_, this);
    if (!written) return false;
    path_ = *written;
    modified_ = false;
    update_caption();
    return true;
}

void MainWindow::update_caption() { setWindowTitle(ui::to_qstring(window_caption(path_))); }

ui::PicturePrinter& MainWindow::printer() {
    // Made at the first print: looking for printers is slow, and most lessons never print.
    if (!printer_) printer_ = std::make_unique<ui::PicturePrinter>();
    return *printer_;
}

// ---- what the event program asks of the window

std::string MainWindow::program_folder() const { return QCoreApplication::applicationDirPath().toStdString(); }

void MainWindow::beep() { sound_.beep(); }

void MainWindow::play_sound(const std::string& path) {
    sound_.play_file(ui::to_qstring(path), ui::Sound::Overlap::keep_playing);
}

void MainWindow::open_address(const std::string& url) { shell_.open_address(ui::to_qstring(url)); }

// The shell takes folder and name apart: "D:/lessons/ohm.doc" gives "D:/lessons" and "ohm.doc". A
// relative path is resolved against the current working directory.
void MainWindow::open_document(const std::string& path) {
    const QFileInfo document(ui::to_qstring(path));
    shell_.open_document(document.absolutePath(), document.fileName());
}

// Closing waits for the event loop, so the program that asks for it can finish its run first. It
// goes through closeEvent, so unsaved changes are still asked about and the user can cancel.
void MainWindow::request_exit() {
    QTimer::singleShot(0, this, [this] { close(); });
}

void MainWindow::plot_curve_segment(const Experiment& experiment, const CurveSegment& segment) {
    // The cast turns a negative slot into a very large number, so one comparison rejects both
    // ends: with 3 curves, slots 0 to 2 pass and -1 does not.
    const auto slot = static_cast<std::size_t>(segment.slot);
    if (slot >= experiment.curves.size()) return;
    CurvePlots& plots = renderer_->curve_plots();
    // A segment may arrive for a curve that has no plot yet; the plot is then made on the spot.
    if (!plots.has(segment.slot)) plots.create(segment.slot, experiment.curves[slot]);
    plots.plot_segment(segment.slot, experiment.curves[slot], segment.curve, segment.x0, segment.y0, segment.x1,
                       segment.y1);
}

// Events without a recompute paint nothing here and leave picture_painted_ as it was.
void MainWindow::show_picture(const Experiment&, const RunEvents& events) {
    if (!events.recomputed) return;
    canvas_->paint_picture();
    picture_painted_ = true;
}

} // namespace circuit
