#include "mechanics/editor/export/player_window.h"

#include "common/base/number_text.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace mechanics {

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
    : QMainWindow(parent), experiment_(std::move(experiment)), parts_(std::move(parts)), renderer_(800, 600) {
    setWindowTitle(QStringLiteral("Pellinor"));
    canvas_ = new Canvas(*this);
    setCentralWidget(canvas_);
    ScriptHooks& hooks = *this;
    RunWindow& window = *this;
    run_ = std::make_unique<PlayerRun>(experiment_, renderer_, hooks, window, [this] { canvas_->update(); });
    run_->state_changed = [this] { update_actions(); };
    renderer_.set_services(
        {.live = nullptr,
         .strobe_log = nullptr,
         .milliseconds =
             [] {
                 return static_cast<std::int64_t>(
                     std::chrono::duration_cast<std::chrono::milliseconds>(ui::steady_clock().now()).count());
             },
         .run_seconds = [this] { return run_->run_seconds(); },
         .sensor_value = {}});
    if (!parts_.options.full_screen && parts_.options.toolbar) build_toolbar();
    // What the lab does after opening an experiment: one pass of the variables, then the scene.
    run_->script().variable_pass(experiment_, false, script::RunTrigger::automatic);
    run_->rebuild_scene();
    renderer_.reset_graph_bitmaps(experiment_);
    update_actions();
}

PlayerWindow::~PlayerWindow() { run_->ticker().stop(); }

void PlayerWindow::start() {
    if (parts_.options.full_screen) {
        showFullScreen();
    } else {
        resize(1024, 720);
        showMaximized();
    }
    if (run_action_ == nullptr) run_->run();
}

void PlayerWindow::build_toolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("播放"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const PlayerOptions& o = parts_.options;
    if (o.run_buttons) {
        run_action_ = bar->addAction(QStringLiteral("运行实验"), this, [this] { run_->run(); });
        stop_action_ = bar->addAction(QStringLiteral("停止实验"), this, [this] { run_->stop(); });
        pause_action_ = bar->addAction(QStringLiteral("暂停/继续"), this, [this] { run_->pause(); });
    }
    if (o.settings_button && parts_.edit_settings) {
        settings_action_ = bar->addAction(QStringLiteral("实验设置"), this, [this] {
            parts_.edit_settings(this, experiment_);
            run_->rebuild_scene();
        });
    }
    if (o.exit_button) exit_action_ = bar->addAction(QStringLiteral("退出"), this, &QWidget::close);
    if (o.show_time) {
        time_label_ = new QLabel(bar);
        time_label_->setMinimumWidth(160);
        bar->addWidget(time_label_);
        show_time(experiment_.clock.sim_time);
    }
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
    if (run_->holds_snapshot()) {
        run_->repaint();
    } else {
        run_->rebuild_scene();
    }
}

void PlayerWindow::click_canvas(QPoint point) {
    const int note = line_note_at(experiment_, point);
    if (note < 0) return;
    const ProgramRun pressed = run_->press_note(note);
    if (pressed.failed()) show_program_error({false, pressed.error.code, pressed.error.program, pressed.error.line});
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    // A full-screen player has no buttons: Esc ends it.
    if (event->key() == Qt::Key_Escape && parts_.options.full_screen) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void PlayerWindow::show_time(double t) {
    if (time_label_ == nullptr) return;
    const int digits = std::max(1, std::abs(experiment_.settings.output_precision));
    time_label_->setText(QStringLiteral("  t = ") + ui::to_qstring(base::format_g(t, digits)));
}

void PlayerWindow::show_stop_reason(std::string_view message) {
    statusBar()->setStyleSheet(QStringLiteral("color: red"));
    statusBar()->showMessage(ui::to_qstring(message));
}

void PlayerWindow::show_message(std::string_view message) { parts_.prompts.message(this, ui::to_qstring(message)); }

bool PlayerWindow::show_program_error(const ProgramOutcome& outcome) {
    // A player has no program editor: the run stops with the failing line named.
    parts_.prompts.message(this, QStringLiteral("(程序中第%1行有误)").arg(outcome.line + 1));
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
    parts_.prompts.message(this, QStringLiteral("不能打开这个文件,请检查这个文件是否存在."));
}

void PlayerWindow::strobe_photograph(Experiment& experiment, int slot) {
    renderer_.program_flash(experiment, experiment.bodies[static_cast<std::size_t>(slot)].name, run_->view());
}

void PlayerWindow::request_exit() { close(); }

} // namespace mechanics
