/*
 * Builds the form descriptions of the two build dialogs, each bound by reference to a settings
 * object that has to outlive its form. Load copies the settings into a draft, the rows edit that
 * draft by key, and store copies it back, so a key must be spelled alike in the row, load, check
 * and store. The player form drives its button rows, load and store from one table, while the
 * courseware form names its fields one by one and checks the two sizes as text.
 */
#include "mechanics/dialogs/export/export_dialogs.h"

#include <array>

namespace mechanics {

namespace {

constexpr int full_screen_mode = 0;
constexpr int toolbar_mode = 1;

struct ButtonBox {
    const char* key;
    const char* label;
    // A pointer to member, so load and store can reach the option of each box in a loop.
    bool PlayerOptions::*word;
    bool shown;
};

// The real-time data and data-curve buttons are not offered: their boxes are hidden, and keep what
// they held, so once a full-screen build has cleared them they stay off.
constexpr std::array<ButtonBox, 6> button_boxes{{
    {"settings_button", "实验设置按钮", &PlayerOptions::settings_button, true},
    {"real_time_data_button", "实时数据输出按钮", &PlayerOptions::real_time_data_button, false},
    {"data_curve_button", "实验数据曲线按钮", &PlayerOptions::data_curve_button, false},
    {"run_buttons", "运行\\停止\\暂停 按钮", &PlayerOptions::run_buttons, true},
    {"show_time", "显示实验中的时间", &PlayerOptions::show_time, true},
    {"exit_button", "退出按钮", &PlayerOptions::exit_button, true},
}};

bool toolbar_chosen(const ui::Draft& d) { return d.index("mode") == toolbar_mode; }

} // namespace

ui::FormDescription describe_player_options(PlayerOptions& options) {
    ui::FormDescription form;
    form.caption = "编译设置";
    ui::Group& page = form.add_page("");
    page.add_radio("mode", "", {"编译成全屏方式", "含有工具条方式"});
    ui::Group& buttons = page.add_group("");
    for (const ButtonBox& box : button_boxes) {
        // The box is enabled by the mode in the draft, so it follows the radio while the dialog is
        // open.
        ui::Row& row = buttons.add_check(box.key, box.label).enable_when(toolbar_chosen);
        if (!box.shown) row.show_when([](const ui::Draft&) { return false; });
    }

    form.load = [&options] {
        // Opening the dialog settles the words: a full-screen player has no buttons.
        if (options.full_screen) {
            // This writes to the caller's options and not just to the draft, so it lasts even if
            // the dialog is then cancelled.
            options = PlayerOptions{true, false, false, false, false, false, false, false};
        } else {
            options.toolbar = true;
        }
        ui::Draft draft;
        draft.set_index("mode", options.full_screen ? full_screen_mode : toolbar_mode);
        for (const ButtonBox& box : button_boxes) draft.set_flag(box.key, options.*box.word);
        return draft;
    };
    form.store = [&options](const ui::Draft& d) {
        PlayerOptions stored{};
        stored.full_screen = !toolbar_chosen(d);
        stored.toolbar = toolbar_chosen(d);
        // In toolbar mode a ticked box stores true; in full-screen mode the same tick stores
        // false. A hidden box passes its loaded flag through the draft unchanged.
        for (const ButtonBox& box : button_boxes) stored.*box.word = stored.toolbar && d.flag(box.key);
        options = stored;
    };
    return form;
}

ui::FormDescription describe_courseware_settings(CoursewareSettings& settings) {
    ui::FormDescription form;
    form.caption = "网络课件设置";
    ui::Group& page = form.add_page("");
    page.add_text("title", "网页标题:");
    page.add_memo("summary", "课件简介:");
    page.add_text("author", "课件作者:");
    ui::Group& size = page.add_group("", true);
    size.add_number("width", "宽度:", "像素");
    size.add_number("height", "高度:", "像素");
    page.add_radio("mode", "", {"全屏方式", "带有工具条"}).side_by_side();

    form.load = [&settings] {
        ui::Draft draft;
        draft.set_text("title", settings.title);
        draft.set_text("summary", settings.summary);
        draft.set_text("author", settings.author);
        draft.set_text("width", settings.width);
        draft.set_text("height", settings.height);
        draft.set_index("mode", settings.full_screen ? 0 : 1);
        return draft;
    };
    // Wraps a function that answers with the reason a size is refused, or with empty text when it
    // is accepted.
    const auto size_check = [](const char* key, std::string (*problem)(std::string_view)) {
        return ui::Check{key, {}, [key, problem](ui::Draft& d) {
                             const std::string why = problem(d.text(key));
                             return why.empty() ? ui::Verdict::pass()
                                                : ui::Verdict::refuse(why, ui::Presentation::plain);
                         }};
    };
    form.checks = {size_check("width", width_problem), size_check("height", height_problem)};
    form.store = [&settings](const ui::Draft& d) {
        settings.title = d.text("title");
        settings.summary = d.text("summary");
        settings.author = d.text("author");
        settings.width = d.text("width");
        settings.height = d.text("height");
        // Index 0 is the first radio label, full screen, which matches the 0 or 1 set in load.
        settings.full_screen = d.index("mode") == 0;
    };
    return form;
}

} // namespace mechanics
