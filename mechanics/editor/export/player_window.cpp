#include "mechanics/editor/export/player_window.h"

#include "common/base/number_text.h"
#include "common/script/editor_texts.h"
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "mechanics/dialogs/vectors/vector_display_dialog.h"
#include "mechanics/editor/lab_artwork.h"
#include "mechanics/editor/window/settings_dialog.h"
#include "mechanics/files/file_commands.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace mechanics {

namespace {

constexpr int toolbar_icon = 24;          // logical pixels
constexpr QSize windowed_size(1024, 720); // logical pixels, where the screen has room

/// A window of `windowed_size`, or the part of it that `available` holds, in the middle of `available`.
QRect windowed_geometry(const QRect& available) {
    QRect frame(QPoint(0, 0), windowed_size.boundedTo(available.size()));
    frame.moveCenter(available.center());
    return frame;
}

} // namespace

int line_note_at(const Experiment& e, QPoint p) {
    for (std::size_t i = 0; i < e.line_notes.size(); ++i) {
        const LineNote& note = e.line_notes[i];
        if (is_free_slot(note)) break;
        // The font height is negative, so y − height is the bottom of the text.
        if (note.x < p.x() && p.x() < note.x + note.text_width && note.y < p.y() && p.y() < note.y - note.font.height)
            return static_cast<int>(i);
    }
    return -1;
}

/// The experiment's picture, and the clicks that press its line notes.
class PlayerWindow::Canvas final : public QWidget {
public:
    explicit Canvas(PlayerWindow& window) : QWidget(&window), window_(window) {
        setMinimumSize(320, 240);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), window_.renderer_.canvas().image());
    }
    void resizeEvent(QResizeEvent*) override { window_.canvas_resized(size(), devicePixelRatioF()); }
    void mouseReleaseEvent(QMouseEvent* event) override { window_.click_canvas(event->position().toPoint()); }

private:
    PlayerWindow& window_;
};

PlayerWindow::PlayerWindow(Experiment experiment, PlayerParts parts, QWidget* parent)
    : QMainWindow(parent), document_{std::move(experiment), {}, true}, parts_(std::move(parts)), renderer_(800, 600) {
    setWindowTitle(QStringLiteral("Pellinor"));
    run_form = [](ui::FormDescription form, ui::Prompts& prompts, QWidget* parent_widget) {
        ui::FormDialog dialog(std::move(form), prompts, parent_widget);
        return dialog.exec() == QDialog::Accepted;
    };
    canvas_ = new Canvas(*this);
    setCentralWidget(canvas_);
    run_ = std::make_unique<RunDriver>(RunDriverParts{.document = document_,
                                                      .renderer = renderer_,
                                                      .script_hooks = *this,
                                                      .window = *this,
                                                      .clock = parts_.clock,
                                                      .view = [this] { return view(); },
                                                      .picture_shown =
                                                          [this] {
                                                              canvas_->update();
                                                              if (picture_shown) picture_shown();
                                                          }});
    renderer_.set_services({.milliseconds = [this] { return run_->wall_clock().milliseconds(); },
                            .run_seconds = [this] { return run_->run_seconds(); }});
    const PlayerOptions& o = parts_.options;
    // A toolbar that would hold nothing is left out rather than shown as an empty strip.
    if (!o.full_screen && o.toolbar && (o.run_buttons || o.settings_button || o.exit_button || o.show_time))
        build_toolbar();
    if (o.full_screen) {
        // A full-screen player has no buttons: Esc leaves full screen for a window with a close box.
        auto* leave = new QAction(this);
        leave->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(leave, &QAction::triggered, this, &PlayerWindow::leave_full_screen);
        addAction(leave);
    }
    // What the lab does after opening an experiment: one pass of the variables, then the scene.
    Experiment& e = document_.experiment;
    run_->script().variable_pass(e, false, script::RunTrigger::automatic);
    run_->control().rebuild_scene(e);
    renderer_.reset_graph_bitmaps(e);
    update_actions();
}

PlayerWindow::~PlayerWindow() { run_->ticker().stop(); }

void PlayerWindow::start() {
    if (parts_.options.full_screen) {
        // The whole screen even where no window manager places the window.
        if (const QScreen* where = screen()) setGeometry(where->geometry());
        showFullScreen();
        activateWindow();
    } else {
        resize(windowed_size);
        showMaximized();
    }
    if (run_action_ == nullptr) run_->run();
}

void PlayerWindow::leave_full_screen() {
    if (!isFullScreen()) return;
    showNormal();
    // The geometry before full screen was the whole screen (see `start`), so the window gets its own.
    if (const QScreen* where = screen()) setGeometry(windowed_geometry(where->availableGeometry()));
}

void PlayerWindow::build_toolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("播放"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->toggleViewAction()->setVisible(false);
    bar->setIconSize(QSize(toolbar_icon, toolbar_icon));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const PlayerOptions& o = parts_.options;
    if (o.run_buttons) {
        run_action_ =
            bar->addAction(window_icon("run", toolbar_icon), QStringLiteral("运行实验"), this, [this] { run_->run(); });
        stop_action_ = bar->addAction(window_icon("stop", toolbar_icon), QStringLiteral("停止实验"), this,
                                      [this] { run_->stop(); });
        pause_action_ = bar->addAction(window_icon("pause", toolbar_icon), QStringLiteral("暂停/继续"), this,
                                       [this] { run_->pause(); });
    }
    if (o.settings_button)
        settings_action_ = bar->addAction(window_icon("settings", toolbar_icon), QStringLiteral("实验设置"), this,
                                          [this] { settings_command(); });
    if (o.exit_button) exit_action_ = bar->addAction(QStringLiteral("退出"), this, &QWidget::close);
    if (o.show_time) {
        time_label_ = new QLabel(bar);
        time_label_->setMinimumWidth(160);
        bar->addWidget(time_label_);
        show_time(document_.experiment.clock.sim_time);
    }
}

void PlayerWindow::settings_command() {
    Experiment& e = document_.experiment;
    ui::FormDescription form = describe_experiment_settings(e, [this, &e](ui::FormEditor& editor) {
        run_form(describe_vector_display(e), editor.prompts(), editor.widget());
    });
    run_form(std::move(form), parts_.prompts, this);
    for (int slot = 0; slot < static_cast<int>(e.function_graphs.size()); ++slot) renderer_.redraw_graph_frame(e, slot);
    run_->control().rebuild_scene(e);
}

void PlayerWindow::run_state_changed() {
    QTimer::singleShot(0, this, [this] { update_actions(); });
}

void PlayerWindow::update_actions() {
    const bool snapshot = run_ && run_->holds_snapshot();
    if (run_action_) run_action_->setEnabled(!(run_ && run_->advancing()));
    if (stop_action_) stop_action_->setEnabled(snapshot);
    if (pause_action_) pause_action_->setEnabled(snapshot);
    if (settings_action_) settings_action_->setEnabled(!snapshot);
}

QAction* PlayerWindow::action(const QString& caption) const {
    for (QAction* a : {run_action_, stop_action_, pause_action_, settings_action_, exit_action_})
        if (a && a->text() == caption) return a;
    return nullptr;
}

void PlayerWindow::canvas_resized(QSize size, double pixel_ratio) {
    renderer_.resize(size.width(), size.height(), pixel_ratio);
    Experiment& e = document_.experiment;
    if (run_->holds_snapshot()) {
        renderer_.repaint(e, view());
        canvas_->update();
    } else {
        run_->control().rebuild_scene(e);
    }
}

void PlayerWindow::click_canvas(QPoint point) {
    Experiment& e = document_.experiment;
    const int note = line_note_at(e, point);
    if (note < 0) return;
    ExperimentScript& script = run_->script();
    script.refresh_variables(e);
    const ProgramRun pressed = script.run_program(e, note + 1, script::RunTrigger::click);
    script.write_back_variables(e, run_->advancing());
    if (pressed.failed()) {
        if (run_->advancing()) run_->pause();
        if (show_program_error({false, pressed.error.code, pressed.error.program, pressed.error.line})) {
            run_->stop();
            return;
        }
    }
    if (run_->holds_snapshot() && e.clock.sim_time != 0) {
        renderer_.take_due_photographs(e, view());
        renderer_.repaint(e, view());
        canvas_->update();
    } else {
        run_->control().rebuild_scene(e);
    }
}

void PlayerWindow::show_time(double t) {
    if (time_label_ == nullptr) return;
    const int digits = std::max(1, std::abs(document_.experiment.settings.output_precision));
    time_label_->setText(QStringLiteral("  t = ") + ui::to_qstring(base::format_g(t, digits)));
}

void PlayerWindow::show_stop_reason(std::string_view message) {
    statusBar()->setStyleSheet(QStringLiteral("color: red"));
    statusBar()->showMessage(ui::to_qstring(message));
}

void PlayerWindow::show_message(std::string_view message) { parts_.prompts.message(this, ui::to_qstring(message)); }

bool PlayerWindow::show_program_error(const ProgramOutcome& outcome) {
    // A player has no program editor: the run stops with the failing line named.
    parts_.prompts.message(this, ui::to_qstring(script::editor_texts::error_label(outcome.line)));
    return true;
}

double PlayerWindow::run_clock_seconds() { return run_->run_seconds(); }

void PlayerWindow::beep() { parts_.sound.beep(); }

void PlayerWindow::play_sound(const std::string& path) { parts_.sound.play_clip(ui::to_qstring(path)); }

void PlayerWindow::control_run(script::RunCommand command) {
    switch (command) {
    case script::RunCommand::pause: run_->pause(); break;
    case script::RunCommand::stop: run_->stop(); break;
    case script::RunCommand::restart: run_->run(); break;
    }
}

void PlayerWindow::open_address(const std::string& url) { parts_.shell.open_address(ui::to_qstring(url)); }

void PlayerWindow::open_document(const std::string&) {
    // A player carries no documents: the folder its programs see holds only the packed sounds.
}

void PlayerWindow::open_experiment(const std::string&) {
    parts_.prompts.message(this, ui::to_qstring(cannot_open_message));
}

void PlayerWindow::strobe_photograph(Experiment& experiment, std::string_view name) {
    renderer_.program_flash(experiment, name, view());
}

void PlayerWindow::request_exit() { close(); }

} // namespace mechanics
