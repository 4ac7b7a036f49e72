#pragma once
// The sound files that an experiment's programs play, packed into players and courseware packages.
// The names are those the interpreter itself would play: the arguments of "播放声音" statements, as
// the program parser reads them, so a sound in a comment or a line that fails is left out. A file is
// packed only when it is a regular file inside the experiment's folder (links resolved); any other
// name is packed with no contents, as a missing file is.

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/script/program_table.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

/// At most this many sounds are packed; later names are left out without a word.
inline constexpr std::size_t max_sound_names = 500;
/// Largest sound file packed, in bytes; a larger one is packed empty, like one that cannot be read.
inline constexpr std::size_t max_sound_file_bytes = std::size_t{64} << 20;
/// Longest sound name a sound table holds, in code-page bytes; a program names far shorter ones, since
/// one of its lines holds 99.
inline constexpr std::size_t max_sound_name_bytes = 1999;

/// One packed sound: its name as the program writes it (UTF-8) and the bytes of its file.
struct SoundFile {
    std::string name;
    std::string bytes; // empty when the file is missing, unreadable or not to be packed

    friend bool operator==(const SoundFile&, const SoundFile&) = default;
};

/// The sound names of every "播放声音" statement, program by program and line by line, each once
/// (compared byte for byte, so case counts), at most `max_sound_names`.
std::vector<std::string> sound_names(const script::ProgramTable& programs);

/// The sound files of `names`, read from the folder of `experiment_path`. An experiment that was
/// never saved has no folder, and its sounds are packed empty (the lab cannot play them either).
std::vector<SoundFile> read_sound_files(const std::vector<std::string>& names, std::string_view experiment_path);

/// `u32` count, then per sound: `u32` name length L, the name's L bytes in the code page and a zero
/// byte, `u32` file size S and the S bytes.
void write_sound_files(base::ByteWriter& out, const std::vector<SoundFile>& sounds);

/// The counterpart of `write_sound_files`; a damaged table fails `in`.
std::vector<SoundFile> read_sound_table(base::ByteReader& in);

} // namespace mechanics
