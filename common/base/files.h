#pragma once
#include <cstddef>
#include <string>
#include <string_view>

/// Whole files in and out. Reading is bounded; writing goes through a temporary file beside the target
/// that replaces it only when everything was written, so a failed save leaves the old file whole.
namespace base {

struct FileRead {
    std::string bytes;
    std::string error; // empty when the file was read; otherwise the reason, in the words shown to the user
    bool not_found = false;

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

struct FileWritten {
    std::string error; // empty when the file was written; otherwise the reason, in the words shown to the user

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

/// The whole file at `path` (UTF-8), refused when it holds more than `max_bytes`.
[[nodiscard]] FileRead read_file(const std::string& path, std::size_t max_bytes);

/// Replaces or creates the file at `path` with `bytes`, atomically. Success is reported only when the
/// new content is complete on disk under its name.
[[nodiscard]] FileWritten write_file_atomically(const std::string& path, std::string_view bytes);

} // namespace base
