#include "common/script/file_targets.h"

#include "common/script/text.h"

#include <vector>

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

std::optional<std::string> resolve_inside_folder(std::string_view base_folder, std::string_view relative) {
    if (base_folder.empty() || relative.empty() || has_control_character(relative)) return std::nullopt;
    if (relative.find(':') != std::string_view::npos) return std::nullopt;
    if (relative.front() == '/' || relative.front() == '\\') return std::nullopt;

    std::vector<std::string_view> segments;
    std::size_t from = 0;
    while (from <= relative.size()) {
        std::size_t to = relative.find_first_of("/\\", from);
        if (to == std::string_view::npos) to = relative.size();
        const std::string_view segment = relative.substr(from, to - from);
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") segments.push_back(segment);
        from = to + 1;
    }
    if (segments.empty()) return std::nullopt;

    std::string path(base_folder);
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    for (std::string_view segment : segments) {
        if (path.back() != '/' && path.back() != '\\') path += '/';
        path += segment;
    }
    return path;
}

OpenTarget classify_open_target(std::string_view target, std::string_view base_folder, Dialect dialect) {
    if (target.empty() || has_control_character(target)) return {};
    if (is_address(target)) return {OpenTarget::Kind::address, std::string(target)};

    // Experiment files of this lab end in .exp; older programs name them with the ending "cem".
    const bool experiment = dialect == Dialect::mechanics &&
                            (ends_with_ignoring_case(target, "cem") || ends_with_ignoring_case(target, ".exp"));
    if (!experiment && !is_document_type(target)) return {};
    if (base_folder.empty()) return {OpenTarget::Kind::needs_saved_experiment, {}};
    auto path = resolve_inside_folder(base_folder, target);
    if (!path) return {};
    return {experiment ? OpenTarget::Kind::experiment : OpenTarget::Kind::document, std::move(*path)};
}

} // namespace script
