// The commands of the main window that open the lab's dialogs and windows: settings, parameters,
// background, field pictures, variables and programs, the view menu, help and the sensors.
#include "common/ui/about_box.h"
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/help_viewer.h"
#include "common/ui/program_editor/program_editor.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/shell.h"
#include "mechanics/dialogs/picker/parameter_picker.h"
#include "mechanics/dialogs/variable_editor/variable_editor_dialog.h"
#include "mechanics/dialogs/vectors/vector_display_dialog.h"
#include "mechanics/editor/canvas/field_line_drawing.h"
#include "mechanics/editor/lab_artwork.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/frame_capture.h"
#include "mechanics/editor/window/lab_pages.h"
#include "mechanics/editor/window/main_window.h"
#include "mechanics/editor/window/picture_dialogs.h"
#include "mechanics/editor/window/settings_dialog.h"
#include "mechanics/sensors/windows/sensor_windows.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

namespace mechanics {

namespace {

/// Runs `form` as a modal dialog; true after OK.
bool run_form(ui::FormDescription form, ui::Prompts& prompts, QWidget* parent) {
    // The dialog lives on the stack and exec blocks, so whatever the form refers to has to stay
    // valid just until this function returns.
    ui::FormDialog dialog(std::move(form), prompts, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// With no experiment open, this just redraws the picture.
void MainWindow::settings_command() {
    if (document_.open) {
        Experiment& e = document_.experiment;
        // The callback opens the vector display form on top of the settings form, using that
        // form's widget as parent. It holds e by reference, which works because the form is modal
        // and closes before e goes out of scope.
        ui::FormDescription form = describe_experiment_settings(e, [this, &e](ui::FormEditor& editor) {
            run_form(describe_vector_display(e), editor.prompts(), editor.widget());
        });
        // The result is ignored, so the graph frames below are redrawn after Cancel as well as
        // after OK.
        run_form(std::move(form), prompts_, this);
        for (int slot = 0; slot < static_cast<int>(e.function_graphs.size()); ++slot)
            renderer_.redraw_graph_frame(e, slot);
    }
    draw_current_picture();
}

// The prompt stays up while the picker is open and is cleared afterwards. The scene is rebuilt
// however the picker was closed.
void MainWindow::adjust_command() {
    show_prompt(QStringLiteral("请在框中选择需要调整的项目."));
    make_parameter_picker(document_.experiment, dialog_services_, prompts_, this)->exec();
    show_prompt({});
    rebuild_scene();
}

void MainWindow::background_colour_command() {
    Settings& s = document_.experiment.settings;
    // An empty result leaves the colour as it was.
    if (const std::optional<base::Colour> colour = prompts_.choose_colour(this, s.background_colour))
        s.background_colour = *colour;
    rebuild_scene();
}

// Works in two stages: the file is decoded and re-encoded in memory first, and the experiment is
// written to after both have succeeded. That way a bad file is reported before the user is asked
// about placement.
void MainWindow::place_background_command() {
    const std::optional<ui::FileChoice> choice =
        prompts_.open_file(this, {.title = QStringLiteral("放置底图"),
                                  .filters = {{QStringLiteral("(*.bmp)"), {QStringLiteral("*.bmp")}}},
                                  .folder = dialog_services_.picture_folder,
                                  .file_name = {},
                                  .default_suffix = QStringLiteral("bmp")});
    if (choice) {
        // A picture that does not load changes nothing; the experiment keeps it as JPEG bytes.
        QImageReader reader(choice->path);
        // A failed read gives a null image, which the test below catches together with a failed
        // JPEG encoding.
        const QImage picture = reader.read();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (picture.isNull() || !picture.save(&buffer, "JPG", 92)) {
            prompts_.tip(this, QStringLiteral("不能读取这个图片文件：%1").arg(QDir::toNativeSeparators(choice->path)));
            draw_current_picture();
            return;
        }
        // The dialog starts from background_choice_ and its answer is stored back there, so the
        // next placement begins with the latest choice.
        BackgroundPlacementDialog placement(background_choice_, this);
        placement.exec();
        background_choice_ = placement.choice();
        Settings& s = document_.experiment.settings;
        s.background_picture_file = ui::to_utf8(choice->path);
        s.background_mode = background_mode_of(background_choice_);
        // The iterators yield char, and each one is converted to an unsigned byte: a char of -1
        // becomes 255.
        document_.experiment.background_picture = PictureBytes(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()));
    }
    draw_current_picture();
}

void MainWindow::clear_background_command() {
    // Just the mode is reset; the stored picture bytes and the file name stay in the experiment.
    document_.experiment.settings.background_mode = 0;
    rebuild_scene();
}

void MainWindow::equipotentials_command() {
    Experiment& e = document_.experiment;
    // The drawing follows Cancel too, with the settings kept; only an OK with "设置为底图：" ticked
    // turns the background into a stored picture.
    if (run_form(describe_equipotential_settings(e), prompts_, this) &&
        e.kept_settings.equipotential.as_background == 1)
        renderer_.apply_background_rule(e);
    // The busy sign goes up before the drawing starts. Pending events are then processed so that
    // it can be painted, with user input held back so that no click starts another command in
    // between.
    canvas_->show_busy(true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    renderer_.draw_equipotentials(e);
    // Tells the canvas once the drawing is finished, and before the busy sign is taken down.
    canvas_->picture_changed();
    canvas_->show_busy(false);
}

void MainWindow::field_lines_command() {
    Experiment& e = document_.experiment;
    // The && means that Cancel never reaches the background rule, even if the stored setting is
    // ticked. The lines are drawn either way.
    if (run_form(describe_field_line_settings(e), prompts_, this) && e.kept_settings.field_lines.as_background == 1)
        renderer_.apply_background_rule(e);
    show_prompt(QStringLiteral("正在绘制电力线，按 Esc 键停止。"));
    draw_field_lines_until_escape(renderer_, e, *canvas_);
    show_prompt({});
    // The next showing offers "粗线2" again, whatever was chosen.
    e.kept_settings.field_lines.width_index = 1;
}

// Takes a parent so that the program editor can open the dialog above itself. Nothing is rebuilt
// here; the two menu commands do that after their dialogs close.
void MainWindow::variable_editor_command_in(QWidget* parent) {
    VariableEditorDialog dialog(document_.experiment, prompts_, parent);
    dialog.exec();
}

void MainWindow::variable_editor_command() {
    variable_editor_command_in(this);
    // While a run is advancing, the scene is left alone.
    if (!run_->advancing()) rebuild_scene();
}

void MainWindow::edit_program(QWidget* parent, int number) {
    Experiment& e = document_.experiment;
    // Valid numbers run from 0 to count() - 1: with three programs, 2 is accepted and 3 returns
    // without opening anything.
    if (number < 0 || number >= e.programs.count()) return;
    ui::ProgramEditor editor(script::Dialect::mechanics, prompts_, parent);
    // Capturing the editor by reference is sound because the callback belongs to that same editor,
    // which lives until exec returns.
    editor.set_variable_editor([this, &editor] { variable_editor_command_in(&editor); });
    editor.open_program(e.programs, e.variables, number);
    editor.exec();
}

void MainWindow::program_editor_command() {
    // The count stays at program 0 and one program for each line note, so a save keeps them all.
    edit_program(this, 0);
    if (!run_->advancing()) rebuild_scene();
}

// Edits the object named by kind and slot, whatever the canvas has selected.
void MainWindow::open_properties(QWidget* parent, KindCode kind, int slot) {
    canvas_->edit_properties_of({kind, slot}, parent);
}

void MainWindow::toolbar_command(bool shown) {
    actions_.toolbar->setVisible(shown);
    draw_current_picture();
}

void MainWindow::hint_command(bool shown) { actions_.hint_label->setVisible(shown); }

void MainWindow::help_command() { open_help_page(help_page_name); }

void MainWindow::sensor_page_command() { open_help_page(QStringLiteral("help/kestrom/sensors.html")); }

void MainWindow::open_help_page(const QString& relative) {
    const QString page = find_lab_page(program_folder_, relative);
    // Of the outcomes show_help_page can return, just a missing page is reported to the user here.
    if (ui::show_help_page(shell_, page, {}, this) == ui::HelpShown::missing)
        prompts_.message(this, QStringLiteral("没有找到帮助页面：%1").arg(QDir::toNativeSeparators(page)));
}

void MainWindow::about_command() {
    // The image is requested for this window's pixel ratio, so it suits a high-density screen.
    ui::AboutBox box(ui::kestrom_about_caption, about_image(devicePixelRatioF()), ui::AboutBox::Mode::about, this);
    box.exec();
}

void MainWindow::calibration_command() { sensors_->calibrate_sensors(); }

void MainWindow::analysis_command() { sensors_->open_analysis_window(); }

void MainWindow::choose_real_time_body(int body) { sensors_->choose_real_time_body(body); }

void MainWindow::properties_command() {
    // With nothing selected, Properties is the experiment's own settings.
    if (canvas_->selection().kind == KindCode::none) {
        settings_command();
    } else {
        canvas_->edit_properties();
    }
    // Runs after both branches, because either dialog may have changed what the edit commands
    // depend on.
    selection_changed();
}

// The folder is set before capture starts, so the frames have somewhere to go. The menu item is
// then disabled, which stops a second capture from being started from it.
void MainWindow::capture_command() {
    const QString folder = new_capture_folder(capture_root_);
    run_->capture().set_folder(folder);
    run_->control().start_frame_capture(0);
    actions_.capture_frames->setEnabled(false);
    report_status(QStringLiteral("输出动画：运行时的每一帧将保存到 %1").arg(QDir::toNativeSeparators(folder)));
}

// An empty function means that the export is not provided, and the command then does nothing. The
// request carries a pointer to the run's own snapshot, or null when no run holds one.
void MainWindow::export_command(const std::function<void(const ExportRequest&)>& command) {
    if (!command) return;
    command({this, document_, renderer_.canvas().image(), timing_mode_,
             run_->holds_snapshot() ? &run_->control().snapshot() : nullptr});
}

} // namespace mechanics
