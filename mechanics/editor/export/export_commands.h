#pragma once
// The File menu's export commands: "编译成可执行文件", "生成网络课件", "保存为图片", "打印设置" and
// "打印". The lab keeps one `Exporter` for as long as it runs, so the build settings and the printer
// chosen stay from one use to the next; `window_export_commands` hands them to the main window.

#include "common/ui/form_frame/form_description.h"
#include "common/ui/picture_printing.h"
#include "mechanics/editor/window/lab_windows.h"
#include "mechanics/files/export/courseware.h"
#include "mechanics/files/export/player_payload.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/run_snapshot.h"
#include "mechanics/physics/run_control.h"

#include <QImage>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace ui {
class Prompts;
}

namespace mechanics {

/// The experiment a command exports.
struct ExportSource {
    const Experiment& experiment;
    std::string experiment_path{};    // its file; empty while it was never saved
    const RunSnapshot* run = nullptr; // during a run, the snapshot taken at Run
};

class Exporter {
public:
    /// Shows a form dialog modally; true when it closed with OK.
    using FormRunner = std::function<bool(ui::FormDescription form, ui::Prompts& prompts, QWidget* parent)>;

    /// `program_folder` is the folder of the running lab, which holds "res/builder.dat".
    Exporter(ui::Prompts& prompts, QString program_folder);
    ~Exporter();
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;

    /// "编译成可执行文件": the options dialog, the save dialog, the build and its outcome.
    void build_player(QWidget* parent, const ExportSource& source, TimingMode timing);
    /// "生成网络课件": the settings dialog, the save dialog, the package and its page.
    void publish_courseware(QWidget* parent, const ExportSource& source);
    /// "保存为图片": the canvas as it is now, as BMP or JPEG.
    void save_canvas_picture(QWidget* parent, const QImage& canvas);
    /// "打印设置".
    void set_up_printer(QWidget* parent);
    /// "打印": the canvas across the width of one page.
    void print_canvas(QWidget* parent, const QImage& canvas);

    PlayerOptions& player_options() { return player_options_; }
    CoursewareSettings& courseware_settings() { return courseware_; }
    ui::PicturePrinter& printer() { return printer_; }
    /// Replaces the modal dialog (tests drive the real one without blocking).
    void set_form_runner(FormRunner runner) { run_form_ = std::move(runner); }

private:
    ui::Prompts& prompts_;
    QString program_folder_;
    PlayerOptions player_options_{};
    CoursewareSettings courseware_{};
    ui::PicturePrinter printer_{};
    FormRunner run_form_;
};

/// The main window's export commands, served by `exporter`, which must outlive the window.
ExportCommands window_export_commands(Exporter& exporter);

} // namespace mechanics
