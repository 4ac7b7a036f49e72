/*
 * Looks up, renames and purges display entries by linear scans over a plain vector. Purging shifts
 * later entries down, so an index from find_display_entry does not stay valid across it.
 */
#include "mechanics/model/display_entry.h"

#include <algorithm>

namespace mechanics {

int find_display_entry(const std::vector<DisplayEntry>& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const DisplayEntry& e) { return e.name == name; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void rename_display_entry(std::vector<DisplayEntry>& entries, std::string_view old_name, std::string_view new_name) {
    for (DisplayEntry& entry : entries) {
        // Does not stop at the first match, so duplicates are renamed together.
        if (entry.name == old_name) entry.name = new_name;
    }
}

void purge_display_entries(std::vector<DisplayEntry>& entries) {
    std::erase_if(entries, [](const DisplayEntry& e) { return e.kind == KindCode::none || e.name.empty(); });
}

} // namespace mechanics
