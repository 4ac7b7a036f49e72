#pragma once
// The settings dialogs of the two build commands: "编译设置" for a stand-alone player and "网络课件设置"
// for network courseware. Each edits settings that the lab keeps from one build to the next while it
// runs; its OK stores them, and the command then builds.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/files/export/courseware.h"
#include "mechanics/files/export/player_payload.h"

namespace mechanics {

/// "编译设置": full screen or with a toolbar, and the toolbar's buttons. A full-screen player has no
/// buttons, so in that mode the boxes are off; OK stores them as they stand in the toolbar mode.
ui::FormDescription describe_player_options(PlayerOptions& options);

/// "网络课件设置": the page's title, summary and author, the size of the player control on the page
/// (refused unless an integer from 50 to 1024 wide and 50 to 768 high) and the display mode.
ui::FormDescription describe_courseware_settings(CoursewareSettings& settings);

} // namespace mechanics
