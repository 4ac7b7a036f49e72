// The main window's side of the run loop: the ticks, and what they report.
#include "circuit/dialogs/variable_editor/variable_editor_dialog.h"
#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/window/main_window.h"
#include "circuit/render/circuit_renderer.h"
#include "circuit/render/note_drawing.h"

#include "common/ui/program_editor/program_editor.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/sound.h"

#include <QLabel>

namespace circuit {
namespace {

const QString bell_clip = QStringLiteral(":/sounds/circuit/bell.wav");
const QString fuse_clip = QStringLiteral(":/sounds/circuit/fuse.wav");

} // namespace

double MainWindow::now_ms() const {
    return std::chrono::duration<double, std::milli>(clock_.now() - clock_origin_).count();
}

void MainWindow::wake() {
    if (!ticker_.running()) ticker_.start();
}

void MainWindow::on_tick() {
    // The widths and live flags the last picture found for the notes; after the table changed
    // they wait for the next picture.
    const std::vector<NoteLayout>& layouts = renderer_->note_layouts();
    if (layouts.size() == experiment_.notes.size()) apply_note_layouts(experiment_, layouts);

    const EditorActivity activity = canvas_->activity();
    const RunEvents events = run_.tick(activity, now_ms());
    handle(events);
    if (run_.still(events, activity)) ticker_.stop();
}

void MainWindow::handle(const RunEvents& events) {
    const bool painted = std::exchange(picture_painted_, false);
    if ((events.redraw || events.recomputed) && !painted) canvas_->picture_changed();
    // The canvas's magnifier follows its picture; the dial follows the solve.
    if (events.recomputed && dial_view_->isVisible()) dial_view_->draw();
    // A bell rings on while it is held; each ring is heard to its end.
    if (events.bell_rings) sound_.play_clip(bell_clip, ui::Sound::Overlap::keep_playing);
    if (events.fuse_blown) sound_.play_clip(fuse_clip, ui::Sound::Overlap::replace);
    if (!events.short_circuit_warning.empty()) show_short_circuit(ui::to_qstring(events.short_circuit_warning));
    if (!events.message.empty()) {
        const QString text = ui::to_qstring(events.message);
        ticker_.after_tick([this, text] { prompts_.message(this, text); });
    }
    if (events.program_error) open_program_editor(events.program_error);
    show_program_state();
}

void MainWindow::show_program_state() {
    const bool stalled = run_.program_stalled();
    if (program_halted_->isHidden() == stalled) program_halted_->setVisible(stalled);
}

void MainWindow::show_short_circuit(const QString& text) {
    if (!warning_) {
        warning_ = new ShortCircuitWarning(artwork_, pixel_ratio_, this);
        warning_->setObjectName(QStringLiteral("short_circuit_warning"));
    }
    warning_->set_message(text);
    // Modal to the window, yet the circuit goes on beneath it; one warning box at a time.
    if (!warning_->isVisible()) warning_->open();
}

void MainWindow::open_program_editor(std::optional<ProgramError> error) {
    if (program_editor_) return;
    if (!error && experiment_.programs.count() != 1) experiment_.programs.resize(1);
    run_.hold_programs(true);
    auto* editor = new ui::ProgramEditor(script::Dialect::circuit, prompts_, this);
    editor->setObjectName(QStringLiteral("program_editor"));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->set_variable_editor([this, editor] {
        VariableEditorDialog dialog(experiment_.variables, prompts_, editor);
        dialog.exec();
    });
    const int program = error ? error->program : 0;
    if (error) {
        editor->open_program(experiment_.programs, experiment_.variables, program, error->line);
    } else {
        editor->open_program(experiment_.programs, experiment_.variables, program);
    }
    program_editor_ = editor;
    connect(editor, &QDialog::finished, this, [this, editor] {
        if (editor->outcome() == ui::ProgramEditor::Outcome::stored) modified_ = true;
        program_editor_ = nullptr;
        run_.hold_programs(false);
        show_program_state();
        wake();
    });
    // Opened after the tick that found the error, so the ticks go on beneath it.
    ticker_.after_tick([editor] { editor->open(); });
}

void MainWindow::open_variable_editor() {
    auto* dialog = new VariableEditorDialog(experiment_.variables, prompts_, this);
    dialog->setObjectName(QStringLiteral("variable_editor"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this] {
        modified_ = true;
        request_recompute();
    });
    dialog->open();
}

} // namespace circuit
