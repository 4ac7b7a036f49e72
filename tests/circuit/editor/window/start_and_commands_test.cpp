// The window as it starts, its menus and tool bar, the component box, and the commands that are
// the window's own.
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/editor/window/component_box.h"
#include "circuit/render/circuit_renderer.h"
#include "tests/circuit/editor/window/window_fixture.h"

#include "common/base/safe_path.h"
#include "common/ui/about_box.h"
#include "common/ui/colour_swatch.h"
#include "common/ui/program_editor/program_editor.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/resource_tab.h"

#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolBox>

namespace circuit::testing {
namespace {

// Submenus add their own title and separators are left out. Hidden actions are listed as well,
// which is why the canvas menu below shows its dial item here even while nothing is selected.
QStringList captions(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

// The title must match in full, mnemonic included, as in "文件(&F)". Null comes back when no menu
// has it, so the caller checks the pointer before use.
QMenu* menu_named(QMainWindow& window, const QString& title) {
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

TEST_F(WindowTest, StartsEmptyInPictureViewWithTheBoxOpenAndTheCircuitLive) {
    const Experiment& e = window->experiment();
    EXPECT_TRUE(e.components.empty());
    // An ASSERT, because the next line reads element 0. That element is the time variable the
    // circuit writes at a recompute.
    ASSERT_EQ(e.variables.count(), 1);
    EXPECT_EQ(e.variables[0].name, "t");
    EXPECT_EQ(e.programs.count(), 1);
    EXPECT_EQ(window->view(), View::picture);
    EXPECT_TRUE(window->component_box().isVisible());
    EXPECT_TRUE(window->actions().component_box->isChecked());
    EXPECT_TRUE(window->actions().toolbar->isChecked());
    // Tool 0 stands for no component chosen; the box also returns to it when an armed tool is
    // dropped.
    EXPECT_EQ(window->component_box().shown_tool(), 0);
    EXPECT_TRUE(window->run().startup_done());
    EXPECT_TRUE(window->path().empty());
    EXPECT_EQ(window->windowTitle(), ui::to_qstring(window_caption("")));
    EXPECT_EQ(window->centralWidget(), &window->pages());
    EXPECT_EQ(window->pages().widget(0), &window->canvas());
    EXPECT_EQ(window->pages().tabText(0), QStringLiteral("实验区"));
    EXPECT_EQ(window->pages().tabText(1), QStringLiteral("教育资源搜索"));
}

// Builds its own window instead of calling make_window, which turns the splash off. The other
// options are the fixture's doubles, so nothing real is played, launched or asked.
TEST_F(WindowTest, WhileTheSplashStandsTheLabTakesNoInputButItsCloseBoxClosesIt) {
    MainWindowOptions options;
    options.prompts = &prompts;
    options.sound = &sound;
    options.shell = &shell;
    options.clock = &clock;
    MainWindow lab(std::move(options));
    lab.show();
    QApplication::processEvents();
    // A QPointer turns null when its object is destroyed, so the last check can tell a deleted
    // splash from a hidden one.
    QPointer<ui::AboutBox> splash = lab.splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    // A modal splash would make the system drop the close box of the window beneath it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The tool is armed by a direct call, which needs no input. If the mouse click then got
    // through to the canvas, a resistor would be placed and the component list would no longer be
    // empty.
    lab.canvas().arm(code(Kind::resistor));
    QTest::mouseClick(&lab.canvas(), Qt::LeftButton, {}, QPoint(300, 200));
    // The spy is attached before the key press, so a Ctrl+O that slipped past the splash would be
    // counted.
    QSignalSpy opened(lab.actions().open, &QAction::triggered);
    QTest::keyClick(&lab.canvas(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(lab.experiment().components.empty());
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(lab.canvas().armed_tool(), code(Kind::resistor));

    // The lab is still in scope after close, so its destructor cannot be what removes the splash.
    // The wait of up to 200 ms runs the event loop, which a deferred deletion needs.
    EXPECT_TRUE(lab.close());
    EXPECT_FALSE(lab.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 200)) << "the splash outlived the lab";
}

TEST_F(WindowTest, MenusHoldEveryCommandUnderItsCaption) {
    QStringList titles;
    for (const QAction* action : window->menuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{"文件(&F)", "编辑(&E)", "元件(&O)", "视图(&V)", "程序(&P)", "帮助(&H)"}));

    const struct {
        const char* menu;
        QStringList items;
    } expected[] = {
        {"文件(&F)", {"新建", "打开", "保存", "另存为...", "保存为图片", "打印设置", "打印", "退出 (&Q)"}},
        {"编辑(&E)", {"复制", "剪切", "粘贴", "删除", "修复", "属性", "显示电流方向"}},
        {"元件(&O)", {"电源", "电阻", "仪表", "开关", "输出", "其他"}},
        {"视图(&V)", {"工具栏", "器件箱", "实物图/电学符号"}},
        {"程序(&P)", {"变量编辑器", "程序编辑器"}},
        {"帮助(&H)", {"帮助 (&H)", "关于Pellinor(&A)"}},
    };
    // Whole lists are compared, so an extra, missing or reordered item fails just as a changed
    // caption does.
    for (const auto& [title, items] : expected) {
        QMenu* menu = menu_named(*window, QString::fromUtf8(title));
        ASSERT_NE(menu, nullptr) << title;
        EXPECT_EQ(captions(*menu), items) << title;
    }

    // The component menu: every kind with a menu caption, in its group, 24 in all.
    int items = 0;
    // Checks the menu from the item back to the kind: the caption finds the kind, the kind gives
    // the group that must match the submenu's title, and the kind's code must lead to this very
    // action in the place map. Two items with one caption would both find the first kind, and the
    // second would fail the last check.
    for (const QAction* group : menu_named(*window, QStringLiteral("元件(&O)"))->actions()) {
        for (const QAction* item : group->menu()->actions()) {
            const auto it = std::find_if(all_kinds().begin(), all_kinds().end(), [&](const KindInfo& k) {
                return ui::to_qstring(k.menu_caption) == item->text();
            });
            ASSERT_NE(it, all_kinds().end()) << item->text().toStdString();
            EXPECT_EQ(ui::to_qstring(box_group_caption(it->group)), group->text());
            EXPECT_EQ(window->actions().place.value(code(it->kind)), item);
            ++items;
        }
    }
    // The loop alone would pass on an empty menu; the count is what catches kinds that have
    // dropped out.
    EXPECT_EQ(items, 24);

    const WindowActions& a = window->actions();
    EXPECT_EQ(a.copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(a.properties->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(a.repair->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(a.delete_selected->shortcut(), QKeySequence(Qt::Key_Delete));
    QStringList hints;
    for (QAction* action : a.tool_bar->actions()) {
        if (action->isSeparator()) continue;
        // The tip a user sees belongs to the widget in the bar where there is one, as with the
        // colour swatch, and otherwise to the action. An entry without a tip stays in the list as
        // an empty string, so its position is checked too.
        const QWidget* widget = a.tool_bar->widgetForAction(action);
        hints << (widget == nullptr ? action->toolTip() : widget->toolTip());
    }
    EXPECT_EQ(hints,
              (QStringList{"新建实验", "打开实验", "保存实验", "打印", "显示电流方向", "实物图/符号图", "放大", "注释",
                           "黑盒子", "曲线", "图片", "修复", "删除", "翻转", "直线/曲线", "", "导线颜色", "帮助"}));
    // The swatch has to start on the colour the editor will give the next wire, or it would show
    // one colour and draw another.
    EXPECT_EQ(a.wire_colour->colour(), window->canvas().editor().wire_colour());

    // One canvas menu with the window's items after the canvas's own, and the black box's.
    EXPECT_EQ(captions(*window->canvas().context_menu()),
              (QStringList{"修复", "复制", "剪切", "粘贴", "删除", "属性", "显示电流方向", "查看指针表盘"}));
    EXPECT_EQ(captions(*window->canvas().box_menu()), QStringList{"打开盒子"});
}

TEST_F(WindowTest, ComponentBoxHasSevenGroupsAndOneButtonPerKind) {
    ComponentBox& box = window->component_box();
    QToolBox& groups = *box.groups();
    ASSERT_EQ(groups.count(), 7);
    const QStringList expected{"电源", "电阻", "仪表", "开关", "输出", "电磁感应", "其他"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(groups.itemText(i), expected[i]);

    int buttons = 0;
    for (const KindInfo& kind : all_kinds()) {
        // Kinds outside the groups are passed over, so nothing is claimed about a button for them.
        if (kind.group == BoxGroup::none) continue;
        QAbstractButton* button = box.button(code(kind.kind));
        ASSERT_NE(button, nullptr) << kind.word;
        EXPECT_EQ(button->toolTip(), ui::to_qstring(kind.box_hint));
        EXPECT_FALSE(button->icon().isNull());
        // Group values start at 1 in page order, with none before them, while pages count from 0:
        // the group with value 1 is on page 0. Reordering either side alone breaks this check.
        EXPECT_TRUE(groups.widget(static_cast<int>(kind.group) - 1)->isAncestorOf(button)) << kind.word;
        ++buttons;
    }
    EXPECT_EQ(buttons, 34);

    // It never takes the keyboard from the canvas, and it never floats over it.
    for (const QWidget* child : box.findChildren<QWidget*>()) EXPECT_EQ(child->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(box.features() & QDockWidget::DockWidgetFloatable);
    EXPECT_FALSE(box.isFloating());
    // Both rectangles are in the main window's coordinates, so this says that the box ends before
    // the pages begin and covers none of the canvas.
    EXPECT_LE(box.geometry().right(), window->pages().geometry().left());

    // One button down at a time; a click asks for its kind.
    QSignalSpy chosen(&box, &ComponentBox::tool_chosen);
    // The second click on the same button must leave it down, not toggle it off, and must still be
    // announced. With the click on button 0 that makes three signals: resistor, resistor, 0.
    box.button(code(Kind::resistor))->click();
    box.button(code(Kind::resistor))->click();
    EXPECT_EQ(box.shown_tool(), code(Kind::resistor));
    box.button(0)->click();
    EXPECT_EQ(box.shown_tool(), 0);
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen[0][0].toInt(), code(Kind::resistor));
    EXPECT_EQ(chosen[2][0].toInt(), 0);
}

/// The first and last rows where two pictures of one button differ; {-1, -1} when none does.
std::pair<int, int> changed_rows(const QImage& a, const QImage& b) {
    // Only the area common to both pictures is compared. The first row is set once and the second
    // moves on with each differing row, so differences in rows 4, 5 and 9 give {4, 9}.
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (rows.first < 0) rows.first = y;
            rows.second = y;
            // One differing pixel settles the row, so the rest of it need not be read.
            break;
        }
    }
    return rows;
}

// The apparatus and the lead-out wire name themselves above their pictures.
TEST_F(WindowTest, CaptionedBoxButtonsShowTheirNameAboveThePicture) {
    // Finds where the caption and the picture are painted by taking each away in turn and
    // comparing with the whole button. Each is put back before the next grab, so that every
    // comparison differs in one thing.
    for (const Kind kind : {Kind::coil_and_magnet, Kind::rod_on_rails, Kind::dc_motor, Kind::dc_generator,
                            Kind::ac_generator, Kind::lead_wire}) {
        QAbstractButton* button = window->component_box().button(code(kind));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), ui::to_qstring(kind_info(kind).box_hint));
        // Held at its size, so that the layout cannot move the picture once the caption is gone.
        button->setFixedSize(button->sizeHint());
        const auto picture_of = [button] { return button->grab().toImage(); };
        const QImage whole = picture_of();
        const QString caption = button->text();
        button->setText({});
        const std::pair<int, int> caption_rows = changed_rows(whole, picture_of());
        button->setText(caption);
        const QIcon picture = button->icon();
        button->setIcon({});
        const std::pair<int, int> picture_rows = changed_rows(whole, picture_of());
        button->setIcon(picture);
        // A first row of -1 means that removing the part changed nothing, so it was never painted.
        // Without these two checks a missing caption would pass the comparison below, since -1 is
        // less than any row.
        ASSERT_GE(caption_rows.first, 0) << caption.toStdString();
        ASSERT_GE(picture_rows.first, 0) << caption.toStdString();
        // The caption's last row must come before the picture's first: captions in rows 3 to 14
        // and a picture from row 18 pass, while a shared row fails.
        EXPECT_LT(caption_rows.second, picture_rows.first) << caption.toStdString();
    }
}

TEST_F(WindowTest, EveryGroupOfTheBoxFitsBesideTheCanvasOfAClassroomScreen) {
    // Shorter than a 1366 x 768 screen leaves beside the canvas: the pictures shrink, and every
    // button of every group stands whole in its page, with no scroll bar anywhere in the box.
    window->resize(1180, 660);
    // The resize reaches the layouts through events, so sizes read before this call could be the
    // old ones.
    QApplication::processEvents();
    ComponentBox& box = window->component_box();
    QToolBox& groups = *box.groups();
    for (int i = 0; i < groups.count(); ++i) {
        // Each page is made current and its events are run before it is measured, since a page
        // that has not been shown may not have been laid out at the new size.
        groups.setCurrentIndex(i);
        QApplication::processEvents();
        const QWidget* page = groups.widget(i);
        for (const KindInfo& kind : all_kinds()) {
            const QAbstractButton* button = box.button(code(kind.kind));
            // Skips kinds without a button and kinds whose button is on another page.
            if (button == nullptr || !page->isAncestorOf(button)) continue;
            EXPECT_LE(button->geometry().bottom(), page->height()) << kind.word;
            EXPECT_GE(button->height(), button->sizeHint().height()) << kind.word;
        }
    }
    // A maximum of 0 means the page has nothing to scroll, whatever the scroll bar policy.
    for (const QScrollArea* scroll : box.findChildren<QScrollArea*>())
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
}

// The canvas's armed tool and the box's pressed button are separate states. Arming from the menu
// or the zoom command changes the first and leaves the second on the resistor; the right click
// then sets both back to 0.
TEST_F(WindowTest, AToolArmedFromTheMenuLeavesTheBoxUntilThePlacement) {
    ComponentBox& box = window->component_box();
    QTest::mouseClick(box.button(code(Kind::resistor)), Qt::LeftButton);
    window->actions().place.value(code(Kind::bulb))->trigger();
    EXPECT_EQ(window->canvas().armed_tool(), code(Kind::bulb));
    EXPECT_EQ(box.shown_tool(), code(Kind::resistor));
    window->actions().zoom->trigger();
    EXPECT_EQ(box.shown_tool(), code(Kind::resistor));
    QTest::mouseClick(&window->canvas(), Qt::RightButton, {}, QPoint(300, 300));
    window->canvas().context_menu()->hide();
    EXPECT_EQ(window->canvas().armed_tool(), 0);
    EXPECT_EQ(box.shown_tool(), 0);
}

TEST_F(WindowTest, EditCommandsFollowTheSelectionAndTheSwatchColoursWires) {
    Experiment& e = window->experiment();
    place(e, Kind::resistor, {300, 300});
    place(e, Kind::resistor, {500, 300});
    place(e, Kind::pointer_voltmeter, {300, 500});
    wire(e, e.components[0], 1, e.components[1], 0);
    // The components were added straight to the experiment, behind the window's back, so the
    // window has to be told to show them.
    window->request_redraw();
    const WindowActions& a = window->actions();
    EXPECT_FALSE(a.repair->isEnabled());
    EXPECT_FALSE(a.copy->isEnabled());

    // Any selection enables Repair, which changes only what is burnt.
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(300, 296));
    EXPECT_TRUE(a.repair->isEnabled());
    EXPECT_TRUE(a.copy->isEnabled());
    EXPECT_FALSE(a.dial_view->isVisible());
    // The resistor is intact, so the command must run and leave it as it was.
    a.repair->trigger();
    EXPECT_EQ(e.components[0].open, 0);

    // The dial item and its line show for a pointer meter only.
    QTest::mouseClick(&window->canvas(), Qt::RightButton, {}, QPoint(300, 500));
    QMenu* menu = window->canvas().context_menu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(a.dial_view->isVisible());
    const QList<QAction*> items = menu->actions();
    // Hidden separators are still in the action list, so visibility is part of the count.
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const QAction* item) { return item->isSeparator() && item->isVisible(); }),
              1);
    menu->hide();

    // The wire's middle, then the swatch and the shape button act on it.
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(400, 300));
    // The resistors stand at x = 300 and x = 500, so the click at x = 400 falls between them, on
    // the wire. If it missed, the checks below would say nothing about wires, hence the ASSERT.
    ASSERT_TRUE(window->canvas().editor().selection().wire_selected);
    EXPECT_TRUE(a.wire_shape->isEnabled());
    // The answer is set before the click, because the colour is asked for while the click is being
    // handled.
    prompts.answer_colour(base::colours::green);
    QTest::mouseClick(a.wire_colour, Qt::LeftButton);
    EXPECT_EQ(a.wire_colour->colour(), base::colours::green);
    EXPECT_EQ(e.wires[0].colour, base::colours::green);
    a.wire_shape->trigger();
    EXPECT_EQ(e.wires[0].shape, Wire::Shape::curved);
    // An empty answer is a cancelled choice, which must keep the green already there.
    prompts.answer_colour(std::nullopt);
    QTest::mouseClick(a.wire_colour, Qt::LeftButton);
    EXPECT_EQ(a.wire_colour->colour(), base::colours::green);
}

// Closing the box changes the user's choice and unchecks the menu item. Leaving the lab page hides
// the box without touching that choice, so the item stays checked and the box comes back with the
// page.
TEST_F(WindowTest, TheBoxFollowsItsMenuItemAndStaysOffTheResourcePage) {
    ComponentBox& box = window->component_box();
    box.close();
    EXPECT_FALSE(window->actions().component_box->isChecked());
    window->actions().component_box->trigger();
    EXPECT_TRUE(box.isVisible());

    window->pages().setCurrentIndex(1);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(window->actions().component_box->isChecked());
    // Commands that act on the circuit are off while the resource page covers it.
    EXPECT_FALSE(window->actions().properties->isEnabled());
    window->pages().setCurrentIndex(0);
    EXPECT_TRUE(box.isVisible());

    window->actions().toolbar->trigger();
    EXPECT_FALSE(window->actions().tool_bar->isVisible());
    window->actions().toolbar->trigger();
    EXPECT_TRUE(window->actions().tool_bar->isVisible());
}

TEST_F(WindowTest, ViewsAndCurrentDirectionChangeThePicture) {
    series_circuit(window->experiment());
    // Gives the circuit its currents at once, without a tick; the current direction drawn later
    // depends on them.
    window->recompute_now();
    const QImage pictures = window->canvas_picture();

    window->actions().view_toggle->trigger();
    EXPECT_EQ(window->view(), View::symbol);
    EXPECT_TRUE(window->draw_options().symbols());
    const QImage symbols = window->canvas_picture();
    EXPECT_NE(pictures, symbols);

    window->actions().current_direction->trigger();
    EXPECT_TRUE(window->draw_options().show_current_direction);
    EXPECT_NE(window->canvas_picture(), symbols);
    window->actions().current_direction->trigger();
    window->actions().view_toggle->trigger();
    EXPECT_EQ(window->view(), View::picture);
    // With both toggles undone the picture must match pixel for pixel. That works because no tick
    // comes between the two grabs, so the circuit stays as it was.
    EXPECT_EQ(window->canvas_picture(), pictures);
}

TEST_F(WindowTest, SaveAsPictureAppendsTheExtensionOfTheChosenType) {
    const struct {
        const char* typed;
        int filter;
        const char* written;
        QByteArray format;
    } cases[] = {{"a.png", 1, "a.png.jpg", "jpeg"}, {"b", 0, "b.bmp", "bmp"}, {"C.BMP", 0, "C.BMP", "bmp"}};
    // Filter 0 is BMP and filter 1 is JPEG. "a.png" does not end in the JPEG extension, so ".jpg"
    // is added after it; "b" gains ".bmp"; "C.BMP" already has its extension, whatever the case,
    // and is kept.
    for (const auto& c : cases) {
        prompts.answer_save_file(ui::FileChoice{QString::fromStdString(path(c.typed)), c.filter});
        window->actions().save_picture->trigger();
        QImageReader reader(QString::fromStdString(path(c.written)));
        EXPECT_EQ(reader.format(), c.format) << c.written;
        EXPECT_EQ(reader.size(), window->canvas_picture().size()) << c.written;
    }
    // The folder "missing" is never made, so the file cannot be written and the failure message
    // must appear.
    prompts.answer_save_file(ui::FileChoice{QString::fromStdString(path("missing/d.bmp")), 0});
    window->actions().save_picture->trigger();
    // Calling value(0) yields an empty string when no message was shown, so the check fails
    // cleanly instead of reading past the end.
    EXPECT_EQ(prompts.message_texts().value(0), QStringLiteral("保存失败。请检查文件是否为只读属性。"));
}

TEST_F(WindowTest, HelpOpensOurPagesInTheBrowserOrOurOwnViewerOrSaysTheyAreMissing) {
    window->actions().help->trigger();
    // What is expected depends on whether the help pages can be found where the test runs: without
    // them nothing may be launched, and a message names the missing page.
    if (!base::find_resource("assets/help/电学帮助/index.htm")) {
        EXPECT_TRUE(shell.launched().empty());
        EXPECT_EQ(prompts.message_texts(), QStringList{"没有找到帮助页面“电学帮助\\index.htm”。"});
        return;
    }
    ASSERT_EQ(shell.launched().size(), 1U);
    EXPECT_TRUE(shell.launched()[0].toLocalFile().endsWith(QStringLiteral("电学帮助/index.htm")));
    // While the shell accepts the page, the window's own viewer must not be created.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("help_viewer")), nullptr);

    shell.set_desktop_result(false); // no browser to open it with
    window->actions().help->trigger();
    EXPECT_TRUE(prompts.message_texts().isEmpty());
    auto* viewer = window->findChild<QWidget*>(QStringLiteral("help_viewer"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    auto* view = viewer->findChild<ui::ResourceTab*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->source().toLocalFile().endsWith(QStringLiteral("电学帮助/index.htm")));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("电学实验帮助")));
    // The program page leads to the mechanics help's language page, which opens in the same window.
    emit view->anchorClicked(QUrl(QStringLiteral("program.htm")));
    // Links resolve against the page being shown. From assets/help/电学帮助/ three steps up lead to
    // the folder that holds assets, and from there to help/kestrom/program.html.
    emit view->anchorClicked(QUrl(QStringLiteral("../../../help/kestrom/program.html")));
    EXPECT_TRUE(view->source().toLocalFile().endsWith(QStringLiteral("help/kestrom/program.html")));

    window->actions().help->trigger();                             // the same window again, not a second one
    EXPECT_EQ(window->findChildren<ui::ResourceTab*>().size(), 2); // the resource tab and the help window
}

// Each trigger has to return with its dialog still open; one run in its own event loop would hold
// the test there. The dialogs are found as children of the window.
TEST_F(WindowTest, AboutAndTheEditorsOpenWithoutBlocking) {
    window->actions().about->trigger();
    auto* about = window->findChild<ui::AboutBox*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->mode(), ui::AboutBox::Mode::about);
    EXPECT_EQ(about->windowTitle(), ui::brenmoor_about_caption);
    about->reject();

    window->actions().variable_editor->trigger();
    QDialog* variables = window->findChild<QDialog*>(QStringLiteral("variable_editor"));
    ASSERT_NE(variables, nullptr);
    EXPECT_TRUE(variables->isVisible());
    variables->reject();

    // Two surplus programs are added first, to show that opening the editor cuts the list back to
    // one.
    window->experiment().programs.resize(3);
    window->actions().program_editor->trigger();
    ASSERT_NE(window->program_editor(), nullptr);
    EXPECT_TRUE(window->program_editor()->isVisible());
    EXPECT_EQ(window->experiment().programs.count(), 1);
    EXPECT_EQ(window->run().state().program_editor, ProgramEditorState::open);
    window->program_editor()->reject();
    EXPECT_EQ(window->program_editor(), nullptr);
    // Rejecting clears the pointer and moves the run loop's state from open to just_closed, the
    // same path as when a failed program opened the editor.
    EXPECT_EQ(window->run().state().program_editor, ProgramEditorState::just_closed);
}

} // namespace
} // namespace circuit::testing
