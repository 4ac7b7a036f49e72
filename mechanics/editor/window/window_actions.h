#pragma once
// The commands of the main window as actions, in the menus and on the toolbar, with the lab's
// captions, hints and shortcuts.

#include "mechanics/model/tools.h"

#include <QString>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QToolBar;

namespace mechanics {

/// An action that arms a creation or measurement tool from a menu.
struct ToolAction {
    QAction* action;
    const ToolEntry* tool;
};

struct WindowActions {
    // 文件
    QAction* new_experiment = nullptr;
    QAction* open = nullptr;
    QAction* browse = nullptr;
    QAction* save = nullptr;
    QAction* save_as = nullptr;
    QAction* save_picture = nullptr;
    QAction* capture_frames = nullptr;
    QAction* build_player = nullptr;
    QAction* build_courseware = nullptr;
    QAction* print_setup = nullptr;
    QAction* print = nullptr;
    QAction* exit = nullptr;
    // 编辑
    QAction* settings = nullptr;
    QAction* adjust = nullptr;
    QAction* copy = nullptr;
    QAction* cut = nullptr;
    QAction* paste = nullptr;
    QAction* remove = nullptr;
    QAction* properties = nullptr;
    QAction* background_colour = nullptr;
    QAction* place_background = nullptr;
    QAction* clear_background = nullptr;
    QAction* equipotentials = nullptr;
    QAction* field_lines = nullptr;
    // 程序
    QAction* variable_editor = nullptr;
    QAction* program_editor = nullptr;
    // 运行
    QAction* run = nullptr;
    QAction* stop = nullptr;
    QAction* pause = nullptr;
    QAction* data_curves = nullptr;
    QAction* strobe_data = nullptr;
    // 视图
    QAction* show_toolbar = nullptr;
    QAction* show_palette = nullptr;
    QAction* show_hint = nullptr;
    // 帮助
    QAction* help = nullptr;
    QAction* sensor_page = nullptr;
    QAction* about = nullptr;
    // 传感器
    QAction* calibration = nullptr;
    // the toolbar's own buttons
    QAction* tool_new = nullptr;
    QAction* tool_open = nullptr;
    QAction* tool_save = nullptr;
    QAction* tool_print = nullptr;
    QAction* tool_settings = nullptr;
    QAction* tool_adjust = nullptr;
    QAction* tool_real_time = nullptr;
    QAction* tool_data_curves = nullptr;
    QAction* tool_run = nullptr;
    QAction* tool_stop = nullptr;
    QAction* tool_pause = nullptr;
    QAction* tool_help = nullptr;
    QAction* tool_analysis = nullptr;
    // the canvas's popup menu
    QAction* popup_copy = nullptr;
    QAction* popup_cut = nullptr;
    QAction* popup_paste = nullptr;
    QAction* popup_delete = nullptr;
    QAction* popup_properties = nullptr;

    QMenu* file_menu = nullptr;
    QMenu* edit_menu = nullptr;
    QMenu* create_menu = nullptr;
    QMenu* measure_menu = nullptr;
    QMenu* program_menu = nullptr;
    QMenu* run_menu = nullptr;
    QMenu* view_menu = nullptr;
    QMenu* help_menu = nullptr;
    QMenu* sensor_menu = nullptr;
    QMenu* popup = nullptr;
    QToolBar* toolbar = nullptr;
    QLabel* hint_label = nullptr; // the prompt beside the toolbar buttons
    QLabel* time_label = nullptr; // "  t = ..." while a run holds its snapshot

    /// The menu items that arm tools: 编辑 > 创建, 度量, and 运行 > "实时数据输出设置".
    std::vector<ToolAction> tool_actions;
    QAction* real_time_settings = nullptr; // 运行 > "实时数据输出设置"
};

/// Builds the menus, the toolbar and the popup menu of `window` into `actions`; nothing is connected.
void build_window_actions(QMainWindow& window, WindowActions& actions);

/// The menu action of `tool`, null when no menu item arms it.
QAction* tool_action(const WindowActions& actions, KindCode code, int body_kind = 0);

} // namespace mechanics
