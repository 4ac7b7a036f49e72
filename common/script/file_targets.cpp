#include "common/script/file_targets.h"

#include "common/base/safe_path.h"
#include "common/script/text.h"

namespace script {

namespace {

// Documents a lesson opens beside an experiment. Deliberately a list of viewer types: anything
// that a desktop would run (programs, scripts, shortcuts, installers, compiled help) is missing.
constexpr std::string_view document_types[] = {
    ".txt",  ".rtf", ".pdf", ".doc",  ".docx", ".xls",  ".xlsx", ".ppt", ".pptx", ".pps",
    ".ppsx", ".odt", ".ods", ".odp",  ".csv",  ".htm",  ".html", ".jpg", ".jpeg", ".png",
    ".bmp",  ".gif", ".tif", ".tiff", ".svg",  ".wav",  ".mp3",  ".wma", ".ogg",  ".mid",
    ".midi", ".mp4", ".avi", ".wmv",  ".mpg",  ".mpeg", ".mov",  ".mkv", ".webm", ".flac",
};

bool is_address(std::string_view target) {
    return starts_with_ignoring_case(target, "http:") || starts_with_ignoring_case(target, "https:") ||
           starts_with_ignoring_case(target, "mailto:");
}

bool has_control_character(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

} // namespace

bool is_document_type(std::string_view file_name) {
    for (std::string_view type : document_types)
        if (ends_with_ignoring_case(file_name, type)) return true;
    return false;
}

std::optional<std::string> find_inside_folder(std::string_view base_folder, std::string_view name) {
    if (base_folder.empty() || has_control_character(name)) return std::nullopt;
    base::FoundPath found = base::find_in_folder(base_folder, name);
    if (!found) return std::nullopt;
    return std::move(found.path);
}

OpenTarget classify_open_target(std::string_view target, std::string_view base_folder, Dialect dialect) {
    if (target.empty() || has_control_character(target)) return {};
    if (is_address(target)) return {OpenTarget::Kind::address, std::string(target)};

    // Experiment files of this lab end in .exp; older programs name them with the ending "cem".
    const bool experiment = dialect == Dialect::mechanics &&
                            (ends_with_ignoring_case(target, "cem") || ends_with_ignoring_case(target, ".exp"));
    if (!experiment && !is_document_type(target)) return {};
    if (base_folder.empty()) return {OpenTarget::Kind::needs_saved_experiment, {}};
    const base::FoundPath found = base::find_in_folder(base_folder, target);
    // The link resolved: a document name that leads to a script or a program is no document.
    if (found && !experiment && !is_document_type(found.path)) return {};
    if (found) return {experiment ? OpenTarget::Kind::experiment : OpenTarget::Kind::document, found.path};
    // A missing experiment goes to the lab all the same, which says that it cannot be opened.
    if (experiment && found.problem == base::NameProblem::not_found) {
        std::string path(base_folder);
        if (path.back() != '/' && path.back() != '\\') path += '/';
        return {OpenTarget::Kind::experiment, path + std::string(target)};
    }
    return {};
}

} // namespace script
