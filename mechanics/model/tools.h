#pragma once
#include "mechanics/model/kind_code.h"

#include <optional>
#include <span>
#include <string_view>

namespace mechanics {

/// One way of arming a creation tool: a button of the creation palette, a menu item, or both.
struct ToolEntry {
    KindCode code = KindCode::none;
    int body_kind = 0; // tool 1: 1 ball, 2 slider, 3 plank, 4 incline
    bool on_palette = false;
    std::string_view hint{};    // the palette button's hint
    std::string_view artwork{}; // the palette button's picture
    /// Status-bar prompt when armed from the palette; nullopt leaves the status bar as it is.
    std::optional<std::string_view> prompt{};
    bool palette_clears_selection = true;
    bool on_menu = false;                          // a menu item arms it too
    std::optional<std::string_view> menu_prompt{}; // the menu item's prompt, as `prompt`
    bool menu_clears_selection = true;
    bool separator_before = false; // a line above its palette button
};

/// The creation palette from top to bottom, select first, then the tools armed from menus only.
std::span<const ToolEntry> tools();

} // namespace mechanics
