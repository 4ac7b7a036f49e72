/*
 * Builds the window's commands, then hangs them in the menu bar and the tool bar, and returns
 * pointers to them in one struct. The actions must exist before the menus and the bar that place
 * them, and an action placed twice is the same object, so its tick and enabled state agree in both
 * places. Component items differ: they are made from the table of kinds and are found later by
 * kind code. Nothing is connected here. The window owns the actions, menus and bar through Qt, so
 * the returned pointers hold no longer than the window lives.
 */
#include "circuit/editor/window/window_actions.h"

#include "circuit/editor/window/lab_artwork.h"
#include "circuit/model/kinds.h"

#include "common/ui/colour_swatch.h"
#include "common/ui/qt_conversions.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace circuit {
namespace {

// Goes both to the icon maker and to the tool bar, so icons are requested at the size the bar
// shows them.
constexpr QSize icon_size{24, 24};

// Carries what the actions share, so that each line below states only caption, hint and icon. It
// keeps references and must not outlive the window or the artwork cache; it lives for one call of
// make_window_actions.
class ActionMaker {
public:
    ActionMaker(QMainWindow& window, paint::ArtworkCache& artwork, double ratio)
        : window_(window), artwork_(artwork), ratio_(ratio) {}

    // The window becomes the action's parent and deletes it. Without a hint Qt derives the tool
    // tip from the caption. Without an icon name the icon stays null, and a tool button would show
    // the caption instead.
    QAction* make(const QString& caption, const QString& hint = {}, std::string_view icon = {}) {
        auto* action = new QAction(caption, &window_);
        if (!hint.isEmpty()) action->setToolTip(hint);
        if (!icon.empty()) action->setIcon(ui_icon(artwork_, icon, icon_size, ratio_));
        return action;
    }

private:
    QMainWindow& window_;
    paint::ArtworkCache& artwork_;
    double ratio_;
};

// Makes one submenu for each group, in the order of the list below, and scans the whole table of
// kinds for its members, so items keep the table's order. A new group shows up here only once it
// is added to that list.
void add_component_menu(QMenuBar& bar, WindowActions& actions, QMainWindow& window) {
    QMenu* components = bar.addMenu(QStringLiteral("元件(&O)"));
    for (const BoxGroup group : {BoxGroup::sources, BoxGroup::resistors, BoxGroup::meters, BoxGroup::switches,
                                 BoxGroup::outputs, BoxGroup::others}) {
        QMenu* submenu = components->addMenu(ui::to_qstring(box_group_caption(group)));
        for (const KindInfo& kind : all_kinds()) {
            // A kind with no menu caption gets neither an item nor an entry in `place`, so looking
            // up its code with QHash::value gives a null pointer.
            if (kind.group != group || kind.menu_caption.empty()) continue;
            auto* action = new QAction(ui::to_qstring(kind.menu_caption), &window);
            submenu->addAction(action);
            // The key is the numeric code, not the enum. Inserting the same code again would
            // replace the earlier action, so codes have to be unique among the kinds with a
            // caption.
            actions.place.insert(code(kind.kind), action);
        }
    }
}

} // namespace

WindowActions make_window_actions(QMainWindow& window, paint::ArtworkCache& artwork, double pixel_ratio) {
    WindowActions a;
    ActionMaker make(window, artwork, pixel_ratio);

    a.new_experiment = make.make(QStringLiteral("新建"), QStringLiteral("新建实验"), "new");
    // Standard keys take the platform's own binding, such as Ctrl+N on Windows; the edit commands
    // below name their keys outright.
    a.new_experiment->setShortcut(QKeySequence::New);
    a.open = make.make(QStringLiteral("打开"), QStringLiteral("打开实验"), "open");
    a.open->setShortcut(QKeySequence::Open);
    a.save = make.make(QStringLiteral("保存"), QStringLiteral("保存实验"), "save");
    a.save->setShortcut(QKeySequence::Save);
    a.save_as = make.make(QStringLiteral("另存为..."));
    a.save_picture = make.make(QStringLiteral("保存为图片"));
    a.printer_setup = make.make(QStringLiteral("打印设置"));
    a.print = make.make(QStringLiteral("打印"), QStringLiteral("打印"), "print");
    a.quit = make.make(QStringLiteral("退出 (&Q)"));

    a.copy = make.make(QStringLiteral("复制"));
    a.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    a.cut = make.make(QStringLiteral("剪切"));
    a.cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    a.paste = make.make(QStringLiteral("粘贴"));
    a.paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    a.delete_selected = make.make(QStringLiteral("删除"), QStringLiteral("删除"), "delete");
    a.delete_selected->setShortcut(QKeySequence(Qt::Key_Delete));
    a.repair = make.make(QStringLiteral("修复"), QStringLiteral("修复"), "repair");
    a.repair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Ctrl+A opens the properties, as the lab has always had it.
    a.properties = make.make(QStringLiteral("属性"));
    a.properties->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    a.current_direction =
        make.make(QStringLiteral("显示电流方向"), QStringLiteral("显示电流方向"), "current_direction");
    a.current_direction->setCheckable(true);
    a.dial_view = make.make(QStringLiteral("查看指针表盘"));

    a.toolbar = make.make(QStringLiteral("工具栏"));
    a.toolbar->setCheckable(true);
    // Ticked while nothing is connected yet, so no slot runs for it.
    a.toolbar->setChecked(true);
    a.component_box = make.make(QStringLiteral("器件箱"));
    a.component_box->setCheckable(true);
    a.component_box->setChecked(true);
    a.view_toggle = make.make(QStringLiteral("实物图/电学符号"), QStringLiteral("实物图/符号图"), "view_toggle");

    a.variable_editor = make.make(QStringLiteral("变量编辑器"));
    a.program_editor = make.make(QStringLiteral("程序编辑器"));

    a.help = make.make(QStringLiteral("帮助 (&H)"), QStringLiteral("帮助"), "help");
    a.help->setShortcut(QKeySequence::HelpContents);
    a.about = make.make(QStringLiteral("关于Pellinor(&A)"));

    // These seven go on the tool bar only: no menu below holds them and they have no shortcut.
    a.zoom = make.make(QStringLiteral("放大"), QStringLiteral("放大"), "zoom");
    a.note = make.make(QStringLiteral("注释"), QStringLiteral("注释"), "note");
    a.black_box = make.make(QStringLiteral("黑盒子"), QStringLiteral("黑盒子"), "black_box");
    a.curve = make.make(QStringLiteral("曲线"), QStringLiteral("曲线"), "curve");
    a.picture = make.make(QStringLiteral("图片"), QStringLiteral("图片"), "picture");
    a.turn = make.make(QStringLiteral("翻转"), QStringLiteral("翻转"), "turn");
    a.wire_shape = make.make(QStringLiteral("直线/曲线"), QStringLiteral("直线/曲线"), "wire_shape");

    // QMainWindow makes the bar at the first call. Menus stand from left to right in the order
    // they are added.
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
    file->addActions({a.new_experiment, a.open, a.save, a.save_as});
    file->addSeparator();
    file->addAction(a.save_picture);
    file->addSeparator();
    file->addActions({a.printer_setup, a.print});
    file->addSeparator();
    file->addAction(a.quit);

    // Kept in the struct, unlike the other menus, so that the window can reach it after this call.
    a.edit_menu = bar->addMenu(QStringLiteral("编辑(&E)"));
    a.edit_menu->addActions({a.copy, a.cut, a.paste, a.delete_selected});
    a.edit_menu->addSeparator();
    a.edit_menu->addActions({a.repair, a.properties});
    a.edit_menu->addSeparator();
    a.edit_menu->addAction(a.current_direction);

    // Has to stay between the edit and view menus, since the call itself adds the component menu
    // to the bar. It also fills `a.place`.
    add_component_menu(*bar, a, window);

    QMenu* view = bar->addMenu(QStringLiteral("视图(&V)"));
    view->addActions({a.toolbar, a.component_box});
    view->addSeparator();
    view->addAction(a.view_toggle);

    QMenu* program = bar->addMenu(QStringLiteral("程序(&P)"));
    program->addActions({a.variable_editor, a.program_editor});

    QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->addActions({a.help, a.about});

    a.tool_bar = window.addToolBar(QStringLiteral("工具栏"));
    a.tool_bar->setObjectName(QStringLiteral("tool_bar"));
    a.tool_bar->setMovable(false);
    a.tool_bar->setFloatable(false);
    a.tool_bar->setIconSize(icon_size);
    // A click on the bar leaves the keyboard focus where it was. The colour swatch is a widget of
    // its own and needs the same setting below.
    a.tool_bar->setFocusPolicy(Qt::NoFocus);
    // Qt lists this built-in action in the main window's context menu. Hidden, it cannot hide the
    // bar behind the back of `a.toolbar`, whose tick would then be wrong.
    a.tool_bar->toggleViewAction()->setVisible(false);
    // Every action placed on the bar was made with an icon.
    a.tool_bar->addActions({a.new_experiment, a.open, a.save, a.print});
    a.tool_bar->addSeparator();
    a.tool_bar->addActions({a.current_direction, a.view_toggle, a.zoom});
    a.tool_bar->addSeparator();
    a.tool_bar->addActions({a.note, a.black_box, a.curve, a.picture});
    a.tool_bar->addSeparator();
    a.tool_bar->addActions({a.repair, a.delete_selected, a.turn, a.wire_shape});
    a.tool_bar->addSeparator();
    // Made without a parent: addWidget hands the label, and the swatch after it, to the tool bar.
    auto* colour_label = new QLabel(QStringLiteral("导线颜色"));
    colour_label->setContentsMargins(4, 0, 4, 0);
    a.tool_bar->addWidget(colour_label);
    a.wire_colour = new ui::ColourSwatch;
    a.wire_colour->setObjectName(QStringLiteral("wire_colour"));
    a.wire_colour->setToolTip(QStringLiteral("导线颜色"));
    a.wire_colour->setFocusPolicy(Qt::NoFocus);
    a.tool_bar->addWidget(a.wire_colour);
    a.tool_bar->addSeparator();
    a.tool_bar->addAction(a.help);
    return a;
}

} // namespace circuit
