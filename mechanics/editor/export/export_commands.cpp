#include "mechanics/editor/export/export_commands.h"

#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/picture_export.h"
#include "common/ui/prompts.h"
#include "mechanics/dialogs/export/export_dialogs.h"
#include "mechanics/files/export/player_build.h"
#include "mechanics/files/file_commands.h"
#include "mechanics/physics/run_control.h"

namespace mechanics {

namespace {

bool run_form_dialog(ui::FormDescription form, ui::Prompts& prompts, QWidget* parent) {
    ui::FormDialog dialog(std::move(form), prompts, parent);
    return dialog.exec() == QDialog::Accepted;
}

ui::FileRequest save_request(const char* title, const char* filters) {
    ui::FileRequest request;
    request.title = QString::fromUtf8(title);
    request.filters = ui::FileFilter::list_from(QString::fromUtf8(filters));
    request.folder = QStringLiteral(".");
    return request;
}

} // namespace

Exporter::Exporter(ui::Prompts& prompts, QString program_folder)
    : prompts_(prompts), program_folder_(std::move(program_folder)), run_form_(run_form_dialog) {}

Exporter::~Exporter() = default;

void Exporter::build_player(QWidget* parent, const ExportSource& source, TimingMode timing) {
    if (!run_form_(describe_player_options(player_options_), prompts_, parent)) return;
    const std::optional<ui::FileChoice> target =
        prompts_.save_file(parent, save_request("编译程序保存", "(编译程序 *.exe)|*.exe"));
    if (!target) return;
    const PlayerSource player{source.experiment, source.experiment_path, source.run, player_options_,
                              timing == TimingMode::timer ? 1 : 0};
    const BuildOutcome outcome =
        mechanics::build_player(player, player_stub_path(program_folder_.toStdString()), target->path.toStdString());
    if (outcome.built) {
        prompts_.show_message(parent, {QString::fromStdString(outcome.message), ui::tip_title});
    } else {
        prompts_.message(parent, QString::fromStdString(outcome.message));
    }
}

void Exporter::publish_courseware(QWidget* parent, const ExportSource& source) {
    if (!run_form_(describe_courseware_settings(courseware_), prompts_, parent)) return;
    const std::optional<ui::FileChoice> chosen =
        prompts_.save_file(parent, save_request("保存网络课件", "(网络课件 *.nxp)|*.nxp"));
    if (!chosen) return;
    const PublishOutcome outcome = mechanics::publish_courseware(source.experiment, source.experiment_path, source.run,
                                                                 courseware_, chosen->path.toStdString());
    if (!outcome.published) prompts_.message(parent, QString::fromStdString(outcome.message));
}

void Exporter::save_canvas_picture(QWidget* parent, const QImage& canvas) {
    ui::save_picture(canvas, prompts_, parent);
}

void Exporter::set_up_printer(QWidget* parent) { printer_.set_up(parent); }

void Exporter::print_canvas(QWidget* parent, const QImage& canvas) { printer_.print(canvas, prompts_, parent); }

ExportCommands window_export_commands(Exporter& exporter) {
    const auto source = [](const ExportRequest& r) {
        return ExportSource{r.document.experiment, r.document.path, r.run};
    };
    return {
        .save_picture = [&exporter](const ExportRequest& r) { exporter.save_canvas_picture(r.parent, r.canvas); },
        .build_player = [&exporter,
                         source](const ExportRequest& r) { exporter.build_player(r.parent, source(r), r.timing_mode); },
        .build_courseware = [&exporter,
                             source](const ExportRequest& r) { exporter.publish_courseware(r.parent, source(r)); },
        .print_setup = [&exporter](QWidget* parent) { exporter.set_up_printer(parent); },
        .print = [&exporter](const ExportRequest& r) { exporter.print_canvas(r.parent, r.canvas); },
    };
}

} // namespace mechanics
