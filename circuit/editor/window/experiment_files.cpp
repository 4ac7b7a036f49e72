/*
 * Opens and saves experiment files through the prompts the caller supplies, and shows failures to
 * the user itself. Opening asks for a path, reads the bytes and then parses them; saving asks for
 * a path, completes its suffix and then writes. The asking functions return nothing both for a
 * cancelled dialog and for a failure already shown, so a caller need not report either.
 */
#include "circuit/editor/window/experiment_files.h"

#include "circuit/files/experiment_file.h"

#include "common/base/files.h"
#include "common/base/safe_path.h"
#include "common/ui/qt_conversions.h"

#include <QFileInfo>

namespace circuit {
namespace {

const QString open_title = QStringLiteral("打开实验");
const QString save_title = QStringLiteral("保存实验");
// Held without its dot: it serves as the dialogs' default suffix, and experiment_file_name puts
// the dot in itself.
const QString experiment_suffix = QStringLiteral("ele");

} // namespace

QList<ui::FileFilter> experiment_filters() {
    return {ui::FileFilter{QStringLiteral("(实验文件 *.ele)"), {QStringLiteral("*.ele")}}};
}

QString experiment_file_name(const QString& chosen) {
    // The case-blind test leaves "LAB.ELE" alone. Another suffix is kept and extended, not
    // replaced: "lab.txt" becomes "lab.txt.ele".
    if (chosen.endsWith(QStringLiteral(".ele"), Qt::CaseInsensitive)) return chosen;
    return chosen + QStringLiteral(".") + experiment_suffix;
}

/// The shipped examples beside the program; the dialog's own choice when they are not there.
QString examples_folder() {
    const std::optional<std::string> folder = base::find_resource("电学例子");
    return folder ? ui::to_qstring(*folder) : QString();
}

std::optional<OpenedExperiment> read_experiment_reporting(const std::string& path, ui::Prompts& prompts,
                                                          QWidget* parent) {
    // The size limit is handed to the read itself, and a failed read returns before the parser
    // runs. Reading and parsing fail with different messages, so the user can tell a file that
    // would not open from one with invalid content.
    const base::FileRead file = base::read_file(path, max_experiment_file_bytes);
    if (!file.ok()) {
        prompts.tip(parent, ui::to_qstring(messages::cannot_open_file));
        return std::nullopt;
    }
    ExperimentRead read = read_experiment(file.bytes);
    if (!read.ok()) {
        prompts.show_message(
            parent, ui::Message{.text = ui::to_qstring(messages::invalid_experiment_file), .title = ui::tip_title});
        return std::nullopt;
    }
    // The experiment is moved out only after ok() has vouched for it; the path goes with it, so
    // the caller knows which file it came from.
    return OpenedExperiment{std::move(*read.experiment), path};
}

std::optional<OpenedExperiment> ask_and_open(ui::Prompts& prompts, QWidget* parent) {
    const std::optional<ui::FileChoice> choice =
        prompts.open_file(parent, ui::FileRequest{.title = open_title,
                                                  .filters = experiment_filters(),
                                                  .folder = examples_folder(),
                                                  .file_name = {},
                                                  .default_suffix = experiment_suffix});
    if (!choice || choice->path.isEmpty()) return std::nullopt;
    return read_experiment_reporting(choice->path.toStdString(), prompts, parent);
}

bool write_experiment_reporting(const Experiment& experiment, const std::string& path, ui::Prompts& prompts,
                                QWidget* parent) {
    const base::FileWritten written = save_experiment_file(path, experiment);
    if (written.ok()) return true;
    prompts.message(parent, ui::to_qstring(messages::save_failed));
    return false;
}

std::optional<std::string> ask_and_save(const Experiment& experiment, const std::string& current, ui::Prompts& prompts,
                                        QWidget* parent) {
    // The current path fills in the dialog: "/lab/a.ele" proposes folder "/lab" and name "a.ele".
    // An empty one proposes neither.
    const QFileInfo proposed(ui::to_qstring(current));
    const std::optional<ui::FileChoice> choice =
        prompts.save_file(parent, ui::FileRequest{.title = save_title,
                                                  .filters = experiment_filters(),
                                                  .folder = current.empty() ? QString() : proposed.absolutePath(),
                                                  .file_name = current.empty() ? QString() : proposed.fileName(),
                                                  .default_suffix = experiment_suffix});
    if (!choice || choice->path.isEmpty()) return std::nullopt;
    // The completed name is both written and returned, so choosing "lab" yields "lab.ele" and the
    // caller holds the path of the file that was written.
    const std::string path = experiment_file_name(choice->path).toStdString();
    if (!write_experiment_reporting(experiment, path, prompts, parent)) return std::nullopt;
    return path;
}

} // namespace circuit
