#pragma once
#include "common/script/dialect.h"

#include <optional>
#include <string>
#include <string_view>

namespace script {

/// What an 打开 target turns out to be, once checked.
struct OpenTarget {
    enum class Kind {
        address,                ///< an http, https or mailto address, in `location` as written
        document,               ///< a document inside the base folder, full path in `location`
        experiment,             ///< an experiment file inside the base folder (mechanics), full path
        needs_saved_experiment, ///< a file, but the experiment was never saved: there is no folder
        refused,                ///< a program, a script, a path outside the base folder, or garbage
    };
    Kind kind = Kind::refused;
    std::string location;
};

/// The path `relative` names inside `base_folder`, or nothing when it is empty, absolute, carries
/// a drive or stream (":"), climbs out with "..", or holds a control character. Both separators
/// are accepted; the result uses "/".
std::optional<std::string> resolve_inside_folder(std::string_view base_folder, std::string_view relative);

/// Sorts out the target of an 打开 statement. Only documents of the listed viewer types are
/// opened, so no program, script or launcher can be started from an experiment file.
OpenTarget classify_open_target(std::string_view target, std::string_view base_folder, Dialect dialect);

/// True for the file endings that 打开 hands to a viewer.
bool is_document_type(std::string_view file_name);

} // namespace script
