#pragma once
#include <optional>
#include <string>
#include <string_view>

/// Paths. Names stored in experiments or typed into programs are untrusted: they are resolved only
/// inside a given folder. Resources of the program are found relative to it, in the build tree and when
/// installed. All paths are UTF-8; both "/" and "\" separate folders in names.
namespace base {

/// Everything up to and including the last separator ("/" or "\"); empty when there is none.
std::string_view folder_part(std::string_view path);

/// Everything after the last separator.
std::string_view file_name_part(std::string_view path);

enum class NameProblem {
    none,
    empty,          // no name, or only separators and "."
    absolute,       // a leading separator, a drive letter or any other ":"
    parent_step,    // a ".." step
    outside_folder, // a link that leads out of the folder
    not_found,
};

struct FoundPath {
    std::string path; // the canonical path of what was found
    NameProblem problem = NameProblem::none;

    bool ok() const { return problem == NameProblem::none; }
    explicit operator bool() const { return ok(); }
};

/// The file or folder that `name` names inside `folder`. Each step of the name that is not found as
/// written is looked for without regard to case ("Bang.WAV" finds bang.wav). Names that could leave the
/// folder are refused before anything is looked up.
FoundPath find_in_folder(std::string_view folder, std::string_view name);

/// A resource of the program (examples, help pages, the player stub), given by its path relative to the
/// top of the source tree ("examples", "assets/help"). Looked for beside the program, in
/// ../share/pellinor/ (data) and ../lib/pellinor/ (the player stub) of an installed program, and, for a
/// program that runs from the build tree it was built in, in that build's source tree. Empty when absent.
std::optional<std::string> find_resource(std::string_view relative);

/// `find_resource` for a program that lies in `program_folder`.
std::optional<std::string> find_resource_from(std::string_view program_folder, std::string_view relative);

/// The user's data folder of the lab, or a folder `sub` inside it, created when missing; for what the
/// labs write without asking (frame pictures, settings files). Empty when it cannot be created.
std::string user_data_folder(std::string_view sub = {});

} // namespace base
