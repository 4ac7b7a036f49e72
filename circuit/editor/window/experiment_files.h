#pragma once
// The file commands of the electricity lab without their window: which names are asked for, what
// is read and written, and what the user is told. Opening reads and checks the whole file into a
// fresh experiment; a file that cannot be read or is refused changes neither the experiment on
// show nor its path. Saving is atomic: a failed save leaves the old file whole and says so.
#include "circuit/model/experiment.h"

#include "common/ui/prompts.h"

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace circuit {

namespace messages {
inline constexpr std::string_view cannot_open_file = "不能打开这个文件,请检查这个文件是否存在.";
inline constexpr std::string_view save_question = "您是否保存当前的实验？";
} // namespace messages

/// "打开实验" and "保存实验" list the lab's experiment files.
QList<ui::FileFilter> experiment_filters();

/// The name an experiment is saved under: `chosen` when it ends in ".ele" in any case, else with
/// ".ele" appended, so that the lab can open what it saved.
QString experiment_file_name(const QString& chosen);

/// The folder the open dialog starts in: the shipped examples, when they are there.
QString examples_folder();

struct OpenedExperiment {
    Experiment experiment;
    std::string path;
};

/// Reads the experiment at `path` (UTF-8). A file that cannot be read, or that is refused, is
/// reported through `prompts` and gives nothing.
std::optional<OpenedExperiment> read_experiment_reporting(const std::string& path, ui::Prompts& prompts,
                                                          QWidget* parent);

/// "打开": asks for a file and reads it. Nothing when cancelled or when the file is refused.
std::optional<OpenedExperiment> ask_and_open(ui::Prompts& prompts, QWidget* parent);

/// Writes `experiment` to `path`; a failure is reported. True when written.
bool write_experiment_reporting(const Experiment& experiment, const std::string& path, ui::Prompts& prompts,
                                QWidget* parent);

/// "另存为": asks for a name (proposing `current`) and writes the experiment there. The path written
/// to, or nothing when cancelled or failed.
std::optional<std::string> ask_and_save(const Experiment& experiment, const std::string& current, ui::Prompts& prompts,
                                        QWidget* parent);

} // namespace circuit
