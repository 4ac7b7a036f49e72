#pragma once
// Experiment files of the mechanics lab. The lab writes version 5 and reads it and the five old
// versions. Reading parses into a fresh experiment and checks it whole; the experiment on show is
// never touched, so a file that is refused changes nothing. The layout is described in
// docs/experiment-file.md.

#include "common/base/font_record.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"
#include "mechanics/model/picture_bytes.h"
#include "mechanics/model/run_snapshot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

/// Which reader a file goes to, by its 10-byte head.
enum class FileFormat {
    unknown,
    version200, // "qelt" and '2', '0', '0' in bytes 6, 8, 9
    version250, // "qelt" and '2', '5', '0' or '3', '0', '0'; or "vokel.y3.0"
    version320, // "vokel.y3.2"
    version350, // "vokel.y3.5": 3.2 with function graphs
    version5,   // '5', '.' or 's', '0' in bytes 7 to 9
};

struct FileHead {
    FileFormat format = FileFormat::unknown;
    bool recording_section = false; // version 5 with 's' in byte 8
};

/// The reader for a file that begins with `bytes`; bytes 4 and 5 (and 7 of the "qelt" heads) are not
/// looked at, nor bytes 0 to 6 of a version-5 head.
FileHead identify_file(std::string_view bytes);

/// Shown when a file is refused, whatever the reason.
inline constexpr std::string_view invalid_file_message = "当前的版本不能打开这个高版本的文件;或这是一个无效的实验文件.";

/// Largest experiment file the lab reads, in bytes.
inline constexpr std::size_t max_experiment_file_bytes = std::size_t{256} << 20;

struct ReadOptions {
    base::FontRecord label_font = default_label_font(); // of the display entries that old files lack
    /// A 2.00 experiment's background, the bitmap beside its file, as a JPEG file; empty for none.
    PictureBytes side_background{};
};

struct ReadResult {
    std::optional<Experiment> experiment; // set when the file was read and passed every check
    FileFormat format = FileFormat::unknown;
    std::string problem;            // why it was refused, with the byte position where it applies
    std::vector<std::string> notes; // messages to show after an old file was read, in order

    bool ok() const { return experiment.has_value(); }
};

/// The experiment in `bytes`, read into what `reset_experiment(current)` gives. Bytes after the end of
/// the experiment are ignored (courseware appends its own data there). Old versions are completed
/// (old_completion.h). Bodies that draw the shaded ball get black as their transparent colour.
ReadResult read_experiment(std::string_view bytes, const Experiment& current, const ReadOptions& options = {});

struct StoreResult {
    std::string bytes;   // the version-5 file
    std::string problem; // why it cannot be stored, in words for the user; empty on success

    bool ok() const { return problem.empty(); }
};

/// The version-5 file of `e`, with the recording section. During a run give the snapshot taken at Run:
/// the experiment is stored as it was then. The file is one that `read_experiment` takes back:
/// anything it would refuse (a text over 1999 bytes, a slot that does not exist) is refused here.
StoreResult store_experiment(const Experiment& e, const RunSnapshot* run = nullptr);

} // namespace mechanics
