// The file commands of the main window: New with its origin and scale, Open, browsing with a
// preview, Save and Save As, and what every open does afterwards.
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "mechanics/dialogs/old_objects.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/lab_pages.h"
#include "mechanics/editor/window/main_window.h"
#include "mechanics/editor/window/origin_and_scale.h"
#include "mechanics/sensors/windows/sensor_windows.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QTimer>

namespace mechanics {

namespace {

// Shared by Open, browsing and Save As, so all three offer the same filter and suffix. The file
// name starts empty, and Save As fills it in.
ui::FileRequest experiment_request(const char* title, const QString& folder) {
    return {.title = QString::fromUtf8(title),
            .filters = {{QStringLiteral("(实验文件 *.exp)"), {QStringLiteral("*.exp")}}},
            .folder = folder,
            .file_name = {},
            .default_suffix = QStringLiteral("exp")};
}

/// The drawing layer's JPEG encoder for the bitmap backgrounds of 2.00 experiments.
std::vector<std::uint8_t> bmp_to_jpeg(std::span<const std::uint8_t> bmp) {
    QImage image;
    // An empty result stands for failure, both here and when the encoding below fails.
    if (!image.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP")) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 90)) return {};
    return {bytes.begin(), bytes.end()};
}

} // namespace

QString MainWindow::examples_folder() const { return find_examples_folder(program_folder_); }

// Opening, startup and browsing all take their options from here, so a file is read the same way
// whichever route it comes by.
OpenOptions MainWindow::open_options() const {
    return {.label_font = default_label_font(), .bmp_to_jpeg = bmp_to_jpeg};
}

// Shows the prompts in order. The reply to an OK/Cancel prompt is not used here.
void MainWindow::show_prompts(const std::vector<Prompt>& prompts) {
    for (const Prompt& prompt : prompts) {
        ui::Message message{.text = ui::to_qstring(prompt.text),
                            .title = prompt.title.empty() ? QString() : ui::to_qstring(prompt.title),
                            .buttons = prompt.ok_cancel ? ui::MessageButtons::ok_cancel : ui::MessageButtons::ok};
        prompts_.show_message(this, message);
    }
}

// Makes the run, the canvas and the sensors let go of the current experiment. Callers do this
// before they assign document_, so that none of them still refers to the old contents when these
// are replaced.
void MainWindow::replace_experiment() {
    origin_follows_canvas_ = false;
    run_->forget_run();
    canvas_->forget_experiment();
    sensors_->experiment_replaced();
}

// Starts a new experiment that stays closed until its origin and scale are known. The press on the
// canvas fixes the origin, and fix_origin_and_scale then asks for the scale and opens the
// document.
void MainWindow::new_experiment() {
    if (in_run_ || !settle_unsaved()) return;
    replace_experiment();
    document_ = Document{reset_experiment(document_.experiment), {}, false};
    update_caption();
    show_prompt({});
    // fix_origin_and_scale destroys this object, so it must not run inside the object's own
    // callback. The zero timer also puts it off until control is back in the event loop.
    origin_ = std::make_unique<OriginPlacement>(
        *canvas_, renderer_.canvas(), [this] { canvas_->picture_changed(); },
        [this](int, int) {
            // The scale dialog opens once the press is over, so no release is left hanging.
            QTimer::singleShot(0, this, [this] { fix_origin_and_scale(); });
        });
    update_commands();
}

void MainWindow::fix_origin_and_scale() {
    // The placement may already be gone, for instance if a file was opened before the timer fired,
    // because adopt resets it.
    if (origin_ == nullptr) return;
    // The coordinates are copied out first, since the reset below destroys their holder.
    const int x = origin_->x();
    const int y = origin_->y();
    origin_.reset();
    ScaleDialog dialog(prompts_, this);
    // Accepting the dialog without a usable scale counts as closing it.
    if (dialog.exec() != QDialog::Accepted || !dialog.metres_per_pixel()) {
        // Closed without a scale: no experiment until New or Open; the cross stays on the canvas.
        document_.path.clear();
        document_.open = false;
        update_commands();
        return;
    }
    CanvasMapping& mapping = document_.experiment.settings.canvas;
    mapping.origin_x = x;
    mapping.origin_y = y;
    mapping.metres_per_pixel = *dialog.metres_per_pixel();
    // The time step is derived from the scale, so it is set after the scale.
    document_.experiment.settings.time_step = time_step_for_scale(mapping.metres_per_pixel);
    document_.open = true;
    enable_experiment_commands();
    after_load();
    // Marking comes last: the variable pass in after_load may alter the experiment, and that must
    // not count as a change by the user.
    mark_unchanged();
}

void MainWindow::make_empty_experiment_ready() {
    origin_.reset();
    replace_experiment();
    document_ = Document{reset_experiment(document_.experiment), {}, true};
    enable_experiment_commands();
    // The middle of the canvas: the palette is docked beside it, not over it.
    if (QLayout* frame = layout()) frame->activate();
    // The layout is activated above so that the canvas has its final size when it is read here.
    // The halves are integers: a width of 801 puts the origin at 400.
    CanvasMapping& mapping = document_.experiment.settings.canvas;
    mapping.origin_x = canvas_->width() / 2;
    mapping.origin_y = canvas_->height() / 2;
    update_caption();
    after_load();
    mark_unchanged();
}

// Takes the document by value, so the caller's copy survives; browse_command hands in the one its
// session keeps. The sprites are cleared because they were made for the previous experiment.
void MainWindow::adopt(Document opened, FileFormat format) {
    origin_.reset();
    replace_experiment();
    document_ = std::move(opened);
    document_.open = true;
    renderer_.sprites().clear();
    enable_experiment_commands();
    update_caption();
    // Old objects are confirmed before after_load, so the scene is built from the experiment as
    // that step leaves it.
    if (format != FileFormat::version5) confirm_old_objects(document_.experiment, prompts_, dialog_services_);
    after_load();
    mark_unchanged();
}

void MainWindow::after_load() {
    Experiment& e = document_.experiment;
    // The variable pass runs before the scene is rebuilt, so the drawing uses the values it leaves
    // behind.
    run_->script().variable_pass(e, false, script::RunTrigger::automatic);
    rebuild_scene();
    renderer_.reset_graph_bitmaps(e);
    tool_changed();
    update_commands();
}

bool MainWindow::open_file(const QString& path) {
    return take_opened(mechanics::open_experiment(document_, ui::to_utf8(path), open_options()));
}

bool MainWindow::open_startup_file(const QString& path) {
    return take_opened(mechanics::open_startup_experiment(document_, ui::to_utf8(path), open_options()));
}

// Prompts are shown whether or not the file opened. On failure the current document is left
// untouched.
bool MainWindow::take_opened(const OpenOutcome& outcome) {
    show_prompts(outcome.prompts);
    if (!outcome.opened()) return false;
    adopt(*outcome.document, outcome.format);
    return true;
}

void MainWindow::open_command() {
    // Asked before the dialog, as browsing asks: Cancel opens no dialog at all.
    if (in_run_ || !settle_unsaved()) return;
    const std::optional<ui::FileChoice> choice =
        prompts_.open_file(this, experiment_request("打开实验", examples_folder()));
    if (!choice) return;
    // The result can be ignored, because take_opened has already shown any prompts.
    open_file(choice->path);
}

void MainWindow::browse_command() {
    if (in_run_ || !settle_unsaved()) return;
    // Each preview overwrites document_, so the session is created from it first and can give back
    // the original later.
    BrowseSession session(document_);
    // The mark and the changed state are saved because adopt, which restores the old experiment,
    // marks it unchanged. Putting the old mark back makes unsaved edits count again.
    const ChangeMark mark_before = change_mark_;
    const bool changed_before = experiment_changed();
    palette_->hide();
    const auto preview = [this, &session](const QString& selection) {
        // When the session yields no document for a selection, the picture shown before stays. A
        // preview is not marked as unchanged, since it is not yet the user's experiment.
        if (std::optional<Document> shown = session.preview(ui::to_utf8(selection), open_options())) {
            replace_experiment();
            document_ = std::move(*shown);
            renderer_.sprites().clear();
            after_load();
        }
    };
    const std::optional<QString> chosen = browse_file(this, experiment_request("浏览打开", examples_folder()), preview);
    if (chosen) {
        const OpenOutcome outcome = session.choose(ui::to_utf8(*chosen), open_options());
        show_prompts(outcome.prompts);
        if (outcome.opened()) {
            adopt(*outcome.document, outcome.format);
            return;
        }
    }
    // Cancelled, or the chosen file would not open: the experiment as it was before browsing.
    const Document& before = session.cancelled();
    // An open document goes through the full adopt. A closed one is put back and redrawn without
    // the variable pass or the scene rebuild.
    if (before.open) {
        adopt(before);
    } else {
        replace_experiment();
        document_ = before;
        follow_page();
        draw_current_picture();
        update_commands();
    }
    // Changes kept from before browsing, and not saved, are still changes.
    if (changed_before) change_mark_ = mark_before;
}

// Null tells the save and change checks that no run holds a snapshot.
const RunSnapshot* MainWindow::run_snapshot() const {
    return run_->holds_snapshot() ? &run_->control().snapshot() : nullptr;
}

void MainWindow::mark_unchanged() { change_mark_.mark_unchanged(document_.experiment, run_snapshot()); }

bool MainWindow::experiment_changed() const {
    // A closed document never counts as changed, so no save is offered for it.
    if (!document_.open) return false;
    return change_mark_.changed(document_.experiment, run_snapshot());
}

// True means that the caller may replace the experiment. The callback hands over save_command's
// result, which is false when saving failed or was cancelled.
bool MainWindow::settle_unsaved() {
    if (!experiment_changed()) return true;
    return prompts_.offer_save(this, ui::to_qstring(save_question), [this] { return save_command(); });
}

// A document that needs a name is passed on to Save As, whose result is returned. The mark is
// reset after a successful save alone, so a failed one leaves the changes pending.
bool MainWindow::save_command() {
    SaveOutcome outcome = save_experiment(document_, run_snapshot());
    if (outcome.needs_name) return save_as_command();
    if (outcome.prompt) show_prompts({*outcome.prompt});
    if (outcome.saved) mark_unchanged();
    update_caption();
    return outcome.saved;
}

bool MainWindow::save_as_command() {
    // Save As starts in the process's own folder, wherever the experiment was opened from.
    ui::FileRequest request = experiment_request("保存实验", QDir::currentPath());
    // Offers the current name without its folder: a path ending in runs/fall.exp gives fall.exp,
    // and an empty path gives an empty name.
    request.file_name = QFileInfo(ui::to_qstring(document_.path)).fileName();
    const std::optional<ui::FileChoice> choice = prompts_.save_file(this, request);
    // Cancelling returns false, which save_command passes on to settle_unsaved's callback.
    if (!choice) return false;
    SaveOutcome outcome = save_experiment_as(document_, ui::to_utf8(choice->path), run_snapshot());
    if (outcome.prompt) show_prompts({*outcome.prompt});
    if (outcome.saved) mark_unchanged();
    update_caption();
    return outcome.saved;
}

} // namespace mechanics
