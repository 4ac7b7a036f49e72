#pragma once
// The build of a stand-alone player: a copy of the player program (the stub) with the payload of
// player_payload.h behind it, written in one atomic step and made executable. A build that fails
// leaves a file already under the target's name as it was.

#include "mechanics/files/export/player_payload.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/run_snapshot.h"

#include <string>
#include <string_view>

namespace mechanics {

inline constexpr std::string_view build_failed_message = "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。";
inline constexpr std::string_view build_done_message = "编译完成！";

/// Largest player program that a build copies, in bytes.
inline constexpr std::size_t max_stub_bytes = std::size_t{512} << 20;

/// The player program of a lab installed in `program_folder`: "res/builder.dat" beside it.
std::string player_stub_path(std::string_view program_folder);

struct BuildOutcome {
    bool built = false;
    std::string message; // for the user: "编译完成！" or why it failed
    std::string problem; // what failed, for a closer look
};

/// Writes the stub at `stub_path` followed by `payload` to `target_path`.
BuildOutcome write_player(const std::string& stub_path, const std::string& target_path, const PlayerPayload& payload);

/// What the player of an experiment is made from.
struct PlayerSource {
    const Experiment& experiment;
    std::string_view experiment_path; // its file, for the sounds; empty when never saved
    const RunSnapshot* run = nullptr; // during a run, the scene as Run found it
    PlayerOptions options{};
    std::int32_t timing_mode = 0;
};

/// The payload of `source`: the experiment stored as a version-5 file and the sounds it plays.
/// Empty `problem` on success, else why the experiment cannot be stored.
PlayerPayload player_payload_of(const PlayerSource& source, std::string& problem);

/// The whole build, from the experiment to the program at `target_path`.
BuildOutcome build_player(const PlayerSource& source, const std::string& stub_path, const std::string& target_path);

} // namespace mechanics
