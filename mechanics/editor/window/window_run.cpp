// The run on the main window: Run, Stop and Pause, the window's part in a run, and what the event
// programs ask of the lab.
#include "common/base/number_text.h"
#include "common/ui/program_editor/program_editor.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/frame_capture.h"
#include "mechanics/editor/window/main_window.h"
#include "mechanics/sensors/windows/sensor_windows.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

namespace mechanics {

// Does nothing while no experiment is open or a click for the origin is still awaited. The
// commands are refreshed once run() returns, whatever it did.
void MainWindow::run_command() {
    if (!document_.open || awaiting_origin_click()) return;
    run_->run();
    update_commands();
}

void MainWindow::stop_command() {
    run_->stop();
    update_commands();
}

// The buttons follow the run's own state after the call instead of being toggled here: paused
// means that a snapshot is held but the run is not advancing. With no snapshot held both end up
// unchecked, whatever the click did to them.
void MainWindow::pause_command() {
    run_->pause();
    const bool paused = run_->holds_snapshot() && !run_->advancing();
    actions_.pause->setChecked(paused);
    actions_.tool_pause->setChecked(paused);
}

bool MainWindow::commit_value_editor(Experiment&) { return canvas_->commit_value_editor(); }

void MainWindow::run_started() {
    in_run_ = true;
    canvas_->forget_selection();
    show_prompt({});
    show_time(document_.experiment.clock.sim_time); // not the time the last run stopped at
    actions_.time_label->setVisible(true);
    actions_.pause->setChecked(false);
    actions_.tool_pause->setChecked(false);
    follow_page();
    update_commands();
    // Started last, so that the first tick finds the selection dropped, the page followed and the
    // commands updated.
    run_->ticker().start();
}

void MainWindow::run_stopped() {
    in_run_ = false;
    run_->script().run_ended();
    actions_.time_label->setVisible(false);
    actions_.pause->setChecked(false);
    actions_.tool_pause->setChecked(false);
    follow_page();
    update_commands();
}

// Leaving a pause starts the ticker again; entering one only checks the two buttons and does not
// touch the ticker here.
void MainWindow::pause_changed(bool paused) {
    actions_.pause->setChecked(paused);
    actions_.tool_pause->setChecked(paused);
    if (!paused) run_->ticker().start();
}

void MainWindow::show_time(double t) {
    // The sign of the precision is dropped and at least one digit is kept: -4 gives 4 digits, 0
    // gives 1.
    const int digits = std::max(1, std::abs(document_.experiment.settings.output_precision));
    actions_.time_label->setText(QStringLiteral("  t = ") + ui::to_qstring(base::format_g(t, digits)));
}

void MainWindow::show_stop_reason(std::string_view message) {
    set_status_text(ui::to_qstring(message), QStringLiteral("color: #ff0000"));
}

void MainWindow::show_message(std::string_view message) { prompts_.message(this, ui::to_qstring(message)); }

// Opens the failed program at the line of the error and blocks until the editor is closed. True
// means that the user asked there for a stop; the stopping itself is left to the caller. An
// outcome whose program lies outside the table opens nothing and gives false.
bool MainWindow::show_program_error(const ProgramOutcome& outcome) {
    Experiment& e = document_.experiment;
    if (outcome.program < 0 || outcome.program >= e.programs.count()) return false; // no editor, no choice
    ui::ProgramEditor editor(script::Dialect::mechanics, prompts_, this);
    editor.set_variable_editor([this, &editor] { variable_editor_command_in(&editor); });
    editor.open_program(e.programs, e.variables, outcome.program, outcome.line);
    editor.exec();
    return editor.outcome() == ui::ProgramEditor::Outcome::stop_requested;
}

// A video is made only when there is a capture folder with at least one saved frame. Without a
// video maker the user is just told about the folder.
void MainWindow::start_video_program() {
    actions_.capture_frames->setEnabled(commands_enabled_);
    const QString folder = run_->capture().folder();
    if (folder.isEmpty() || run_->capture().saved() == 0) return;
    if (!video_->available()) {
        report_status(VideoMaker::frames_kept_text(folder));
        return;
    }
    report_status(QStringLiteral("正在生成动画视频……"));
    video_->start(folder, [this](const QString& status) { report_status(status); });
}

// Runs a program on a click, during a run or outside one. The variables are refreshed before it
// and written back after it, so each early return in between skips the write-back.
void MainWindow::run_program(int number) {
    Experiment& e = document_.experiment;
    ExperimentScript& script = run_->script();
    script.refresh_variables(e);
    const ProgramRun outcome = script.run_program(e, number, script::RunTrigger::click);
    if (outcome.failed()) {
        // The run waits while the editor is up; 停止 there ends it, and nothing is written back.
        const bool was_advancing = run_->advancing();
        if (was_advancing) pause_command();
        const bool halt = show_program_error({false, outcome.error.code, outcome.error.program, outcome.error.line});
        if (halt) {
            stop_command();
            return;
        }
        // The command that paused the run also resumes it. It is given only if this call did the
        // pausing and the run is still held and still paused: a run that was resumed while the
        // editor was up would otherwise be paused again.
        if (was_advancing && run_->holds_snapshot() && !run_->advancing()) pause_command();
    }
    if (!document_.open) return;
    script.write_back_variables(e, run_->advancing());
    // During a run the picture is only repainted from the present state; without one the scene is
    // rebuilt from the experiment.
    if (run_->holds_snapshot()) {
        // At time 0 no photographs are taken; later, those that are due come before the repaint.
        if (e.clock.sim_time != 0) renderer_.take_due_photographs(e, canvas_->view_state());
        renderer_.repaint(e, canvas_->view_state());
        canvas_->picture_changed();
    } else {
        rebuild_scene();
    }
}

std::string MainWindow::experiment_folder() const {
    if (document_.path.empty()) return {};
    return ui::to_utf8(QFileInfo(ui::to_qstring(document_.path)).absolutePath());
}

// Wall-clock time since the start of the run, not simulated time: a start at 10000 ms and a clock
// at 12500 ms give 2.5. It is 0 whenever the run is not advancing, so also during a pause.
double MainWindow::run_clock_seconds() {
    if (!run_->advancing()) return 0;
    return static_cast<double>(run_->wall_clock().milliseconds() - run_->control().run_start_clock()) / 1000.0;
}

double MainWindow::read_collector_channel(int channel, std::string_view sensor_kind) {
    return sensors_->read_collector_channel(channel, sensor_kind);
}

void MainWindow::beep() { sound().beep(); }

void MainWindow::play_sound(const std::string& path) { sound().play_file(ui::to_qstring(path)); }

void MainWindow::control_run(script::RunCommand command) {
    switch (command) {
    case script::RunCommand::pause: pause_command(); break;
    case script::RunCommand::stop: stop_command(); break;
    case script::RunCommand::restart:
        // Index 0 already counts as an object; only a negative one lets the run start at once.
        if (document_.experiment.settings.data_output_object >= 0) {
            // The real-time data window that Run opens is modal: it must not open inside a frame.
            run_->ticker().after_tick([this] { run_command(); });
        } else {
            run_command();
        }
        break;
    }
}

void MainWindow::open_address(const std::string& url) { shell_.open_address(ui::to_qstring(url)); }

// For a saved experiment the document is handed over relative to the experiment's folder: with the
// experiment in C:/lab, C:/lab/doc/a.txt becomes doc/a.txt.
void MainWindow::open_document(const std::string& path) {
    const QFileInfo file(ui::to_qstring(path));
    const QString folder = ui::to_qstring(experiment_folder());
    shell_.open_document(folder.isEmpty() ? file.absolutePath() : folder,
                         QDir(folder).relativeFilePath(file.absoluteFilePath()));
}

void MainWindow::open_experiment(const std::string& path) {
    // The program that asks for it is still running on the experiment on show: open it afterwards.
    // The run stops first, so the question is asked of the experiment as Stop leaves it.
    const QString file = ui::to_qstring(path);
    // The path is captured by copy because the caller's string may be gone when the timer fires.
    // With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, file] {
        if (run_->holds_snapshot()) stop_command();
        // If the question about unsaved changes is not settled, the file is not opened, but a run
        // stopped above stays stopped.
        if (!settle_unsaved()) return;
        open_file(file);
    });
}

void MainWindow::strobe_photograph(Experiment& experiment, std::string_view name) {
    renderer_.program_flash(experiment, name, canvas_->view_state());
}

void MainWindow::frame_program_skipped(bool skipped) {
    if (skipped) {
        show_prompt(QStringLiteral("系统时钟事件的程序有错误，运行中不再执行，修改程序后恢复。"));
        skip_notice_shown_ = true;
    } else if (skip_notice_shown_) {
        show_prompt({}); // unless a later text took its place
    }
}

// Closing waits for the event loop, so the caller returns before the window handles the close.
void MainWindow::request_exit() { QTimer::singleShot(0, this, &QWidget::close); }

} // namespace mechanics
