#pragma once
// The commands of the electricity lab's main window: its menus and tool bar, with their captions,
// shortcuts and icons. The window connects them; the canvas's edit commands and the window's own
// share these actions, so a menu item, its tool button and its shortcut are enabled together.
#include <QHash>
#include <cstdint>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace paint {
class ArtworkCache;
}
namespace ui {
class ColourSwatch;
}

namespace circuit {

struct WindowActions {
    // 文件
    QAction* new_experiment = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* save_as = nullptr;
    QAction* save_picture = nullptr;
    QAction* printer_setup = nullptr;
    QAction* print = nullptr;
    QAction* quit = nullptr;
    // 编辑
    QAction* copy = nullptr;
    QAction* cut = nullptr;
    QAction* paste = nullptr;
    QAction* delete_selected = nullptr;
    QAction* repair = nullptr;
    QAction* properties = nullptr;
    QAction* current_direction = nullptr; // checkable; also in the canvas menu
    QAction* dial_view = nullptr;         // the canvas menu's, for a pointer meter
    // 视图
    QAction* toolbar = nullptr;       // checkable, ticked at start
    QAction* component_box = nullptr; // checkable
    QAction* view_toggle = nullptr;
    // 程序
    QAction* variable_editor = nullptr;
    QAction* program_editor = nullptr;
    // 帮助
    QAction* help = nullptr;
    QAction* about = nullptr;
    // the tool bar's tools and commands
    QAction* zoom = nullptr;
    QAction* note = nullptr;
    QAction* black_box = nullptr;
    QAction* curve = nullptr;
    QAction* picture = nullptr;
    QAction* turn = nullptr;
    QAction* wire_shape = nullptr;
    /// "导线颜色": the colour of new wires.
    ui::ColourSwatch* wire_colour = nullptr;
    /// The component menu's items by the kind code they arm.
    QHash<std::int32_t, QAction*> place;

    QMenu* edit_menu = nullptr;
    QToolBar* tool_bar = nullptr;
};

/// Makes the actions, the menu bar and the tool bar of `window`.
WindowActions make_window_actions(QMainWindow& window, paint::ArtworkCache& artwork, double pixel_ratio);

} // namespace circuit
