#pragma once
#include "common/base/colour.h"
#include "common/base/font_record.h"
#include "mechanics/model/kind_code.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

/// Room of the display-entry list.
inline constexpr int display_entry_capacity = 1000;

/// How one object of any kind but the bodies is drawn and whether it takes part in the simulation.
/// Entries are found by the object's name. Fields in their stored order.
struct DisplayEntry {
    KindCode kind = KindCode::none; // none marks a dead entry
    std::int32_t enable = 1;        // 0: the force routines skip the object (script `enable`)
    std::int32_t visible = 1;       // script `visible`
    /// Per-kind selectors. Field kinds: line style (0 clear, 1 solid, 2 thick, 3 dotted), fill style,
    /// mark style. Springs, strings and rods: fixed-end mark, line style, coil count 0..20.
    std::array<std::int32_t, 3> styles{};
    /// Circle radius in px (centres, charges), particle density (damping), lattice half-step (magnetic
    /// fields); springs: coil half-width minus 1.
    std::int32_t size = 0;
    std::array<base::Colour, 3> colours{}; // use by kind; springs, strings, rods: fixed end, line
    /// Further per-kind drawing parameters as 14 words; the first is an electric field's fourth colour.
    /// Files carry words 4 to 9 as three doubles, so they are kept as raw words here.
    std::array<std::int32_t, 14> parameters{};
    base::FontRecord label_font{};
    std::vector<std::string> lines{};
    std::string name{};
    std::array<std::string, 3> texts{};

    friend bool operator==(const DisplayEntry&, const DisplayEntry&) = default;
};

/// Index of the first entry named exactly `name`, or −1.
int find_display_entry(const std::vector<DisplayEntry>& entries, std::string_view name);

/// Gives every entry named `old_name` the name `new_name`.
void rename_display_entry(std::vector<DisplayEntry>& entries, std::string_view old_name, std::string_view new_name);

/// Removes every dead entry (kind none or empty name); the others keep their order.
void purge_display_entries(std::vector<DisplayEntry>& entries);

} // namespace mechanics
