/*
 * Collects the sounds that an experiment's programs name, loads their contents from the
 * experiment's folder, and writes and reads the table that carries them. Names come first, then
 * one entry per name, then the table. A sound that cannot be loaded stays in the list with empty
 * contents, so its name survives the trip.
 */
#include "mechanics/files/export/sound_files.h"

#include "common/base/files.h"
#include "common/base/safe_path.h"
#include "common/script/compiled_program.h"
#include "common/script/file_targets.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>

namespace mechanics {

std::vector<std::string> sound_names(const script::ProgramTable& programs) {
    std::vector<std::string> names;
    for (const script::Program& program : programs.programs()) {
        const script::CompiledProgram compiled = script::compile_program(program, script::Dialect::mechanics);
        for (const script::Statement& statement : compiled.statements) {
            if (statement.kind != script::Statement::Kind::play_sound || statement.argument.empty()) continue;
            if (std::find(names.begin(), names.end(), statement.argument) != names.end()) continue;
            // Tested after the search for duplicates, so a repeated name does not end the
            // collection at the limit; the next new one does.
            if (names.size() == max_sound_names) return names;
            names.push_back(statement.argument);
        }
    }
    return names;
}

namespace {

/// The bytes of the sound `name` inside `folder`, found as the interpreter finds what it plays;
/// empty for anything but a regular file of at most `max_sound_file_bytes`.
std::string sound_bytes(std::string_view folder, const std::string& name) {
    // An experiment without a folder must stop here, before its sound names are looked up against
    // an empty path.
    if (folder.empty()) return {};
    const std::optional<std::string> path = script::find_inside_folder(folder, name);
    if (!path || !QFileInfo(QString::fromStdString(*path)).isFile()) return {};
    base::FileRead read = base::read_file(*path, max_sound_file_bytes);
    return read ? std::move(read.bytes) : std::string{};
}

} // namespace

std::vector<SoundFile> read_sound_files(const std::vector<std::string>& names, std::string_view experiment_path) {
    const std::string_view folder = base::folder_part(experiment_path);
    std::vector<SoundFile> sounds;
    sounds.reserve(names.size());
    for (const std::string& name : names) sounds.push_back({name, sound_bytes(folder, name)});
    return sounds;
}

void write_sound_files(base::ByteWriter& out, const std::vector<SoundFile>& sounds) {
    out.u32(static_cast<std::uint32_t>(sounds.size()));
    for (const SoundFile& sound : sounds) {
        out.text(sound.name, max_sound_name_bytes);
        out.blob(sound.bytes);
    }
}

// The result may hold fewer sounds than the count says once `in` has failed, so the caller must
// check in.ok() before using it, as parse_tail does.
std::vector<SoundFile> read_sound_table(base::ByteReader& in) {
    const std::uint32_t count = in.count(static_cast<std::uint32_t>(max_sound_names));
    std::vector<SoundFile> sounds;
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        SoundFile sound;
        sound.name = in.text(max_sound_name_bytes);
        sound.bytes = std::string(in.blob(max_sound_file_bytes));
        // A sound cut off in its name or contents is dropped, not kept in part.
        if (in.ok()) sounds.push_back(std::move(sound));
    }
    return sounds;
}

} // namespace mechanics
