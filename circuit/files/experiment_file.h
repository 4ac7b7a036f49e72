#pragma once
// The circuit experiment file (.ele): GB18030 text lines ended by CR LF, behind the header line
// "Pellinor brenmoor 1", in counted sections. Records take the lines of their clipboard text and add
// what only a file keeps. docs/circuit-file.md describes the layout.
//
// Reading parses into a fresh experiment and checks all of it, connection ids included; the
// experiment on show is never touched, so a refused file changes nothing. Saving goes through a
// temporary file that replaces the old one only once it is complete.

#include "circuit/model/experiment.h"

#include "common/base/files.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace circuit {

inline constexpr std::string_view experiment_file_header = "Pellinor brenmoor 1";

/// Largest experiment file the lab reads, in bytes.
inline constexpr std::size_t max_experiment_file_bytes = std::size_t{256} << 20;

namespace messages {
/// Shown when a file is refused, whatever the reason.
inline constexpr std::string_view invalid_experiment_file =
    "当前的版本不能打开这个高版本的文件;或这是一个无效的实验文件.";
/// Shown when a save fails; the old file stays whole.
inline constexpr std::string_view save_failed = "保存失败。请检查文件是否为只读属性。";
} // namespace messages

struct ExperimentRead {
    std::optional<Experiment> experiment; // set when the file passed every check
    std::string problem;                  // why it was refused, with the line where it applies

    bool ok() const { return experiment.has_value(); }
};

/// The experiment in the bytes of a file. Its time variable starts again from "0"; solve results,
/// display bitmaps and curve traces are for the caller to make anew.
ExperimentRead read_experiment(std::string_view bytes);

struct ExperimentStored {
    std::string bytes;   // the file
    std::string problem; // why the experiment cannot be stored; empty on success

    bool ok() const { return problem.empty(); }
};

/// The file of `experiment`. It is read back before it is handed out, so what `read_experiment`
/// would refuse is refused here and never reaches a disk.
ExperimentStored store_experiment(const Experiment& experiment);

/// Reads and parses the file at `path` (UTF-8), at most `max_experiment_file_bytes` long.
ExperimentRead open_experiment_file(const std::string& path);

/// Stores `experiment` into the file at `path` atomically; on failure the old file stays whole.
[[nodiscard]] base::FileWritten save_experiment_file(const std::string& path, const Experiment& experiment);

} // namespace circuit
