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

/// The file `name` names inside `base_folder` (either separator; a step not found as written is
/// looked for without regard to case), or nothing when there is none or the name could lead out.
std::optional<std::string> find_inside_folder(std::string_view base_folder, std::string_view name);

/// Sorts out the target of an 打开 statement. Only existing documents of the listed viewer types
/// are opened, so no program, script or launcher can be started from an experiment file.
OpenTarget classify_open_target(std::string_view target, std::string_view base_folder, Dialect dialect);

/// True for the file endings that 打开 hands to a viewer.
bool is_document_type(std::string_view file_name);

} // namespace script
