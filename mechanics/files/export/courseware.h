#pragma once
// Network courseware: a package (".nxp") with the experiment, the sounds it plays and a
// display-mode flag, and a web page of the same name (".htm") that embeds the web player control
// and hands it the package. The control itself is not part of the lab; the page names it by the
// class id below.
//
// Package: the version-5 experiment file as it stands (no length word before it), the sound table
// (sound_files.h), `u32` full-screen flag. Page: 21 lines in the code page, each ended by CR LF.

#include "mechanics/files/export/sound_files.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/run_snapshot.h"

#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

/// The class id of the web player control that courseware pages embed.
inline constexpr std::string_view web_player_class_id = "6F3B2A91-4C7E-4D25-9E18-B05A7C3D2F64";

inline constexpr std::string_view courseware_save_failed_message = "保存失败。请检查文件是否为只读属性。";

/// What "网络课件设置" holds; it keeps what was typed until the lab ends.
struct CoursewareSettings {
    std::string title = "Pellinor 网络课件";
    std::string summary = "课件简介:"; // the memo's lines, separated by "\n"; the page runs them together
    std::string author = "制作:";
    std::string width = "700";  // as typed, an integer from 50 to 1024 once checked
    std::string height = "500"; // as typed, an integer from 50 to 768 once checked
    bool full_screen = false;

    friend bool operator==(const CoursewareSettings&, const CoursewareSettings&) = default;
};

inline constexpr std::string_view integer_message = "请输入一个整数.";
inline constexpr std::string_view width_range_message = "课件的宽度必须大于50,而且小于1024.";
inline constexpr std::string_view height_range_message = "课件的高度必须大于50,而且小于768.";

/// Why a typed width (50 to 1024) or height (50 to 768) of the player control is refused; empty when
/// it is accepted. Blanks around the number are accepted, and the page shows the text as typed.
std::string width_problem(std::string_view typed);
std::string height_problem(std::string_view typed);

/// The package's name for a chosen one: ".nxp" is appended unless the name ends in it (any case).
std::string courseware_package_path(std::string_view chosen);
/// The page beside a package: its ".nxp" becomes ".htm".
std::string courseware_page_path(std::string_view package_path);

std::string courseware_package_bytes(std::string_view experiment, const std::vector<SoundFile>& sounds,
                                     bool full_screen);

/// The page, in the code page, for the package named `package_name` (without its folder). The
/// title, summary and author are escaped for HTML, the package name for a script string.
std::string courseware_page(const CoursewareSettings& settings, std::string_view package_name);

struct PublishOutcome {
    bool published = false;
    std::string message; // for the user when it failed
    std::string problem; // what failed, for a closer look
    std::string package_path;
    std::string page_path;
};

/// Writes the package for the chosen name and the page beside it, each atomically. During a run
/// give the snapshot taken at Run.
PublishOutcome publish_courseware(const Experiment& experiment, std::string_view experiment_path,
                                  const RunSnapshot* run, const CoursewareSettings& settings,
                                  std::string_view chosen_path);

} // namespace mechanics
