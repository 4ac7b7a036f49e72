#pragma once
// The payload of a stand-alone player: what a player build appends to a copy of the player program.
// All integers are 32-bit little-endian:
//
//   u32 L, the L bytes of the experiment as a version-5 file, the sound table (sound_files.h),
//   eight u32 option words, u32 timing mode, u32 stub length.
//
// The last word, the length of the player program before the payload, is where the payload starts.

#include "mechanics/files/export/sound_files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

/// The eight option words of a player, in their stored order; each is stored as 1 or 0. A
/// full-screen player has none of the others.
struct PlayerOptions {
    bool full_screen = false;          // "编译成全屏方式"
    bool toolbar = true;               // "含有工具条方式"
    bool settings_button = true;       // "实验设置按钮"
    bool real_time_data_button = true; // "实时数据输出按钮"
    bool data_curve_button = true;     // "实验数据曲线按钮"
    bool run_buttons = true;           // "运行\停止\暂停 按钮"
    bool show_time = true;             // "显示实验中的时间"
    bool exit_button = true;           // "退出按钮"

    friend bool operator==(const PlayerOptions&, const PlayerOptions&) = default;
};

/// Bytes of the payload that are not the experiment or its sounds.
inline constexpr std::size_t payload_fixed_bytes = 4 + 4 + 8 * 4 + 4 + 4;

struct PlayerPayload {
    std::string experiment; // a complete version-5 experiment file
    std::vector<SoundFile> sounds;
    PlayerOptions options{};
    /// How the lab drove its frames: 1 the 1 ms timer, anything else the idle handler.
    std::int32_t timing_mode = 0;

    friend bool operator==(const PlayerPayload&, const PlayerPayload&) = default;
};

/// The bytes appended to a player program of `stub_length` bytes.
std::string player_payload_bytes(const PlayerPayload& payload, std::uint32_t stub_length);

struct PayloadRead {
    std::optional<PlayerPayload> payload;
    bool found = false;  // the program carries something that looks like a payload
    std::string problem; // why it is missing or refused, for the user

    bool ok() const { return payload.has_value(); }
};

/// The payload at the end of `program`, the whole bytes of a player. The experiment inside is
/// checked only for its length here; the player reads it as it reads any file.
PayloadRead parse_player_payload(std::string_view program);

/// The payload of the player program at `path`, reading only the part behind the program.
PayloadRead read_player_payload(const std::string& path);

} // namespace mechanics
