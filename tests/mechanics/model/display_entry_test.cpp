/*
 * Checks lookup, renaming and purging over a plain vector of display entries, where names may
 * repeat and an entry is dead once its kind is none or its name is empty.
 */
#include "mechanics/model/display_entry.h"

#include <gtest/gtest.h>

namespace mechanics {
namespace {

// Each entry gets a real kind, so a purge drops only what a test breaks by hand.
std::vector<DisplayEntry> entries_named(std::initializer_list<const char*> names) {
    std::vector<DisplayEntry> entries;
    for (const char* name : names) entries.push_back({.kind = KindCode::point_charge, .name = name});
    return entries;
}

TEST(DisplayEntries, FindReturnsTheFirstOfTwinsAndRenameRenamesBoth) {
    auto entries = entries_named({"钉子1", "点电荷1", "点电荷1"});
    entries[2].size = 7;
    EXPECT_EQ(find_display_entry(entries, "点电荷1"), 1);
    EXPECT_EQ(find_display_entry(entries, "点电荷"), -1);
    EXPECT_EQ(find_display_entry(entries, ""), -1);

    rename_display_entry(entries, "点电荷1", "电荷A");
    EXPECT_EQ(entries[1].name, "电荷A");
    EXPECT_EQ(entries[2].name, "电荷A");
    EXPECT_EQ(entries[0].name, "钉子1");
}

TEST(DisplayEntries, PurgeRemovesNeighbouringDeadEntriesAndKeepsTheOrder) {
    auto entries = entries_named({"a", "b", "c", "d", "e", "f"});
    // Indexes 3 and 4 are adjacent: a loop that erased one and then stepped on would skip the
    // other.
    entries[3].kind = KindCode::none;
    entries[4].name.clear();
    entries[0].name.clear();
    purge_display_entries(entries);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "b");
    EXPECT_EQ(entries[1].name, "c");
    EXPECT_EQ(entries[2].name, "f");
}

} // namespace
} // namespace mechanics
