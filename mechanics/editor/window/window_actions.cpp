/*
 * Fills a WindowActions with the menus, toolbar and popup menu of a main window, connecting
 * nothing. Each builder adds entries in on-screen order and stores the resulting pointers in the
 * shared struct, so a caller can later wire or enable them by field. Entries that arm a tool go
 * through one helper that pairs the action with its entry in the tools() table and appends the
 * pair to tool_actions. A lookup by code and body kind then searches that list, so it gives
 * results only after the menus have been built.
 */
#include "mechanics/editor/window/window_actions.h"

#include "mechanics/editor/lab_artwork.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace mechanics {

namespace {

// Serves both as the size asked of window_icon and as the bar's icon size, which keeps the two
// equal.
constexpr int toolbar_icon = 24; // px

// Both keys must match, because several entries can share one code and differ in body kind alone.
// The result points into the table that tools() yields, and it is null when no entry matches.
const ToolEntry* find_tool(KindCode code, int body_kind = 0) {
    for (const ToolEntry& tool : tools()) {
        if (tool.code == code && tool.body_kind == body_kind) return &tool;
    }
    return nullptr;
}

// With the default empty key sequence the action is left without a shortcut.
QAction* item(QMenu* menu, const char* caption, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// The menu item is added even when the table has no matching entry, and its pair then holds a null
// tool, so readers of tool_actions have to check for that. The new pair goes at the end of the
// list, which build_other_menus relies on.
void add_tool(WindowActions& actions, QMenu* menu, const char* caption, KindCode code, int body_kind = 0) {
    const ToolEntry* tool = find_tool(code, body_kind);
    QAction* action = item(menu, caption);
    actions.tool_actions.push_back({action, tool});
}

// The hint is used twice: as the action's text and as its tooltip.
QAction* button(QToolBar* bar, const char* artwork, const char* hint) {
    QAction* action = bar->addAction(window_icon(artwork, toolbar_icon), QString::fromUtf8(hint));
    action->setToolTip(QString::fromUtf8(hint));
    return action;
}

void build_file_menu(QMenuBar* bar, WindowActions& a) {
    QMenu* m = a.file_menu = bar->addMenu(QStringLiteral("文件"));
    // New and Open have no keys: one key would throw away an unsaved experiment.
    a.new_experiment = item(m, "新建");
    a.open = item(m, "打开");
    a.browse = item(m, "浏览打开");
    m->addSeparator();
    // A standard key takes whatever binding the platform gives it. If the platform has none, the
    // sequence is empty and item sets no shortcut.
    a.save = item(m, "保存", QKeySequence::Save);
    a.save_as = item(m, "另存为...");
    a.save_picture = item(m, "保存为图片");
    a.capture_frames = item(m, "输出动画");
    a.capture_frames->setCheckable(true);
    m->addSeparator();
    a.build_player = item(m, "编译成可执行文件");
    a.build_courseware = item(m, "生成网络课件");
    m->addSeparator();
    a.print_setup = item(m, "打印设置");
    a.print = item(m, "打印", QKeySequence::Print);
    m->addSeparator();
    a.exit = item(m, "退出");
}

// Hangs under the Edit menu rather than the menu bar, so build_edit_menu calls this at the point
// where the submenu should appear.
void build_create_menu(QMenu* parent, WindowActions& a) {
    QMenu* m = a.create_menu = parent->addMenu(QStringLiteral("创建"));
    // These four share KindCode::body, and the last argument tells them apart: 2 finds the entry
    // whose body_kind is 2. Leaving it out would search for body_kind 0 instead.
    add_tool(a, m, "运动对象", KindCode::body, 1);
    add_tool(a, m, "滑块", KindCode::body, 2);
    add_tool(a, m, "平板", KindCode::body, 3);
    add_tool(a, m, "斜面", KindCode::body, 4);
    m->addSeparator();
    QMenu* electric = m->addMenu(QStringLiteral("电场"));
    add_tool(a, electric, "点电荷电场", KindCode::point_charge);
    add_tool(a, electric, "匀强电场", KindCode::e_field);
    add_tool(a, m, "匀强磁场", KindCode::b_field);
    add_tool(a, m, "万有引力场", KindCode::gravity_centre);
    add_tool(a, m, "阻尼介质", KindCode::damping_medium);
    m->addSeparator();
    QMenu* springs = m->addMenu(QStringLiteral("弹簧"));
    add_tool(a, springs, "悬挂型", KindCode::hanging_spring);
    add_tool(a, springs, "连接型", KindCode::connecting_spring);
    QMenu* tracks = m->addMenu(QStringLiteral("轨道"));
    add_tool(a, tracks, "直线型", KindCode::straight_track);
    add_tool(a, tracks, "圆弧型", KindCode::arc_track);
    QMenu* strings = m->addMenu(QStringLiteral("轻质细绳"));
    add_tool(a, strings, "悬挂型", KindCode::hanging_string);
    add_tool(a, strings, "连接型", KindCode::connecting_string);
    QMenu* rods = m->addMenu(QStringLiteral("刚体连杆"));
    add_tool(a, rods, "悬挂型", KindCode::hanging_rod);
    add_tool(a, rods, "连接型", KindCode::connecting_rod);
    m->addSeparator();
    add_tool(a, m, "辅助点", KindCode::aux_point);
    add_tool(a, m, "行注释", KindCode::line_note);
    add_tool(a, m, "段落注解", KindCode::paragraph_note);
}

void build_edit_menu(QMenuBar* bar, WindowActions& a) {
    QMenu* m = a.edit_menu = bar->addMenu(QStringLiteral("编辑"));
    a.settings = item(m, "实验设置");
    build_create_menu(m, a);
    a.adjust = item(m, "调整参数");
    m->addSeparator();
    a.copy = item(m, "复制", QKeySequence(Qt::CTRL | Qt::Key_C));
    a.cut = item(m, "剪切", QKeySequence(Qt::CTRL | Qt::Key_X));
    a.paste = item(m, "粘贴", QKeySequence(Qt::CTRL | Qt::Key_V));
    a.remove = item(m, "删除", QKeySequence(Qt::Key_Delete));
    // Ctrl+A opens the properties here; it does not select everything.
    a.properties = item(m, "属性", QKeySequence(Qt::CTRL | Qt::Key_A));
    m->addSeparator();
    a.background_colour = item(m, "设置底色");
    a.place_background = item(m, "放置底图");
    a.clear_background = item(m, "清除底图");
    m->addSeparator();
    a.equipotentials = item(m, "等势面");
    a.field_lines = item(m, "电力线");
}

void build_other_menus(QMenuBar* bar, WindowActions& a) {
    a.measure_menu = bar->addMenu(QStringLiteral("度量"));
    add_tool(a, a.measure_menu, "运动对象的参数", KindCode::object_measure);
    add_tool(a, a.measure_menu, "辅助点参数", KindCode::aux_point_measure);
    add_tool(a, a.measure_menu, "距离", KindCode::distance_measure);
    add_tool(a, a.measure_menu, "角度(°)", KindCode::angle_measure);

    a.program_menu = bar->addMenu(QStringLiteral("程序"));
    a.variable_editor = item(a.program_menu, "变量编辑器");
    a.program_editor = item(a.program_menu, "程序编辑器");

    QMenu* r = a.run_menu = bar->addMenu(QStringLiteral("运行"));
    a.run = item(r, "运行实验", QKeySequence(Qt::Key_F9));
    a.stop = item(r, "停止实验", QKeySequence(Qt::CTRL | Qt::Key_F2));
    a.pause = item(r, "暂停/继续", QKeySequence(Qt::Key_Pause));
    // This action and the toolbar's pause button are separate checkable actions, so checking one
    // does not check the other.
    a.pause->setCheckable(true);
    r->addSeparator();
    add_tool(a, r, "实时数据输出设置", KindCode::data_output);
    // Takes the pair that add_tool has just appended. No other add_tool call may come between
    // these two lines, or the field would name the wrong action.
    a.real_time_settings = a.tool_actions.back().action;
    a.data_curves = item(r, "实验数据曲线");
    a.strobe_data = item(r, "查看闪照时刻实验数据");

    QMenu* v = a.view_menu = bar->addMenu(QStringLiteral("视图"));
    a.show_toolbar = item(v, "工具栏");
    a.show_palette = item(v, "器件箱");
    a.show_hint = item(v, "在工具栏上显示提示信息");
    // This has to come before the setChecked calls, since an action must be checkable to be
    // checked. The palette item is left unchecked.
    for (QAction* toggle : {a.show_toolbar, a.show_palette, a.show_hint}) toggle->setCheckable(true);
    a.show_toolbar->setChecked(true);
    a.show_hint->setChecked(true);

    a.help_menu = bar->addMenu(QStringLiteral("帮助"));
    a.help = item(a.help_menu, "帮助", QKeySequence::HelpContents);
    a.sensor_page = item(a.help_menu, "传感器与物理教学");
    a.help_menu->addSeparator();
    a.about = item(a.help_menu, "关于Pellinor");

    a.sensor_menu = bar->addMenu(QStringLiteral("传感器"));
    a.calibration = item(a.sensor_menu, "传感器校准");
}

// The buttons are new actions, not the menu's own, so a command found in both places has two
// actions to connect and to enable.
void build_toolbar(QMainWindow& window, WindowActions& a) {
    QToolBar* bar = a.toolbar = window.addToolBar(QStringLiteral("工具栏"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(toolbar_icon, toolbar_icon));
    // Hiding Qt's own toggle action and blocking the context menu keep the user from hiding the
    // bar through Qt's built-in menu, which would bypass the View item and leave its check mark
    // out of step.
    bar->toggleViewAction()->setVisible(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    a.tool_new = button(bar, "new", "新建实验");
    a.tool_open = button(bar, "open", "打开实验");
    a.tool_save = button(bar, "save", "保存实验");
    a.tool_print = button(bar, "print", "打印");
    bar->addSeparator();
    a.tool_settings = button(bar, "settings", "实验设置");
    a.tool_adjust = button(bar, "adjust", "调整参数");
    a.tool_real_time = button(bar, "real_time", "实时数据输出");
    a.tool_data_curves = button(bar, "data_curves", "实验数据曲线");
    bar->addSeparator();
    a.tool_run = button(bar, "run", "运行实验");
    a.tool_stop = button(bar, "stop", "停止实验");
    a.tool_pause = button(bar, "pause", "暂停/继续");
    a.tool_pause->setCheckable(true);
    bar->addSeparator();
    a.tool_help = button(bar, "help", "帮助");
    a.tool_analysis = button(bar, "analysis", "数据采集与分析");

    // Both labels sit in one widget with its own layout, so that stretch and alignment can share
    // out the space right of the buttons.
    auto* labels = new QWidget(bar);
    auto* row = new QHBoxLayout(labels);
    row->setContentsMargins(12, 0, 8, 0);
    a.hint_label = new QLabel(QStringLiteral("提示"), labels);
    a.hint_label->setObjectName(QStringLiteral("hint_label"));
    // Plain text keeps characters such as < in a prompt from being read as markup.
    a.hint_label->setTextFormat(Qt::PlainText);
    a.hint_label->setMinimumWidth(0);
    // The Ignored policy drops the text's width from the layout, so a long prompt is cut short
    // instead of forcing the window wider. The stretch of 1 below gives the label the room that
    // remains.
    a.hint_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    a.time_label = new QLabel(QStringLiteral("T"), labels);
    a.time_label->setObjectName(QStringLiteral("time_label"));
    a.time_label->setTextFormat(Qt::PlainText);
    QFont bold = a.time_label->font();
    bold.setBold(true);
    // Scales the default font instead of fixing a size: 10 points become 12.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    a.time_label->setFont(bold);
    a.time_label->setMinimumWidth(120);
    a.time_label->setVisible(false);
    row->addWidget(a.hint_label, 1);
    row->addWidget(a.time_label, 0, Qt::AlignRight);
    labels->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(labels);
}

// The window is the menu's parent and so deletes it. These entries are separate from the Edit
// menu's and carry no shortcuts, so the same key is not claimed twice.
void build_popup(QMainWindow& window, WindowActions& a) {
    QMenu* m = a.popup = new QMenu(&window);
    a.popup_copy = m->addAction(QStringLiteral("复制"));
    a.popup_cut = m->addAction(QStringLiteral("剪切"));
    a.popup_paste = m->addAction(QStringLiteral("粘贴"));
    a.popup_delete = m->addAction(QStringLiteral("删除 "));
    m->addSeparator();
    a.popup_properties = m->addAction(QStringLiteral("属性"));
}

} // namespace

// The calls run in the left-to-right order of the menus. Call this once per WindowActions: a
// second call would append to tool_actions again and overwrite the other pointers.
void build_window_actions(QMainWindow& window, WindowActions& actions) {
    QMenuBar* bar = window.menuBar();
    build_file_menu(bar, actions);
    build_edit_menu(bar, actions);
    build_other_menus(bar, actions);
    build_toolbar(window, actions);
    build_popup(window, actions);
}

// Returns the first pair that matches both keys. The null test is needed because add_tool stores a
// pair even when it found no tool.
QAction* tool_action(const WindowActions& actions, KindCode code, int body_kind) {
    for (const ToolAction& entry : actions.tool_actions) {
        if (entry.tool != nullptr && entry.tool->code == code && entry.tool->body_kind == body_kind)
            return entry.action;
    }
    return nullptr;
}

} // namespace mechanics
