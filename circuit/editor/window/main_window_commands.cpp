// The main window's commands: the connections of its menus and buttons, and the commands that
// are the window's own (the canvas edits everything else).
#include "circuit/dialogs/annotations/annotation_dialogs.h"
#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/window/component_box.h"
#include "circuit/editor/window/main_window.h"

#include "common/base/safe_path.h"
#include "common/ui/about_box.h"
#include "common/ui/picture_export.h"
#include "common/ui/picture_printing.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/shell.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace circuit {
namespace {

/// The help pages beside the program, and their start page.
constexpr std::string_view help_folder = "assets/help/电学帮助";
const QString help_start_page = QStringLiteral("index.htm");
const QString help_missing_message = QStringLiteral("没有找到帮助页面“电学帮助\\index.htm”。");

bool repairable(std::int32_t kind) { return kind == code(Kind::bulb) || kind == code(Kind::fuse); }

bool has_dial(std::int32_t kind) {
    return kind == code(Kind::pointer_voltmeter) || kind == code(Kind::pointer_ammeter) ||
           kind == code(Kind::galvanometer);
}

} // namespace

void MainWindow::connect_actions() {
    const WindowActions& a = actions_;
    connect(a.new_experiment, &QAction::triggered, this, [this] { new_experiment(); });
    connect(a.open, &QAction::triggered, this, [this] { open_experiment(); });
    connect(a.save, &QAction::triggered, this, [this] { save(); });
    connect(a.save_as, &QAction::triggered, this, [this] { save_as(); });
    connect(a.save_picture, &QAction::triggered, this, [this] { ui::save_picture(canvas_picture(), prompts_, this); });
    connect(a.printer_setup, &QAction::triggered, this, [this] { printer().set_up(this); });
    connect(a.print, &QAction::triggered, this, [this] { printer().print(canvas_picture(), prompts_, this); });
    connect(a.quit, &QAction::triggered, this, [this] { close(); });

    connect(a.copy, &QAction::triggered, this, [this] { canvas_->copy(); });
    connect(a.cut, &QAction::triggered, this, [this] { canvas_->cut(); });
    connect(a.paste, &QAction::triggered, this, [this] { canvas_->paste(); });
    connect(a.delete_selected, &QAction::triggered, this, [this] { canvas_->delete_selected(); });
    connect(a.properties, &QAction::triggered, this, [this] { canvas_->edit_properties(); });
    connect(a.turn, &QAction::triggered, this, [this] { canvas_->turn_selected(); });
    connect(a.repair, &QAction::triggered, this, [this] { repair_selected(); });
    connect(a.wire_shape, &QAction::triggered, this, [this] { switch_wire_shape(); });
    connect(a.open_box, &QAction::triggered, this, [this] { open_selected_box(); });
    connect(a.dial_view, &QAction::triggered, this, [this] { open_dial_view(); });
    connect(a.current_direction, &QAction::toggled, this, [this](bool on) {
        show_current_direction_ = on;
        request_redraw();
    });

    connect(a.toolbar, &QAction::toggled, a.tool_bar, &QToolBar::setVisible);
    connect(a.component_box, &QAction::toggled, this, [this](bool on) { show_component_box(on); });
    connect(box_, &ComponentBox::closed, this, [this] { actions_.component_box->setChecked(false); });
    connect(a.view_toggle, &QAction::triggered, this, [this] { toggle_view(); });

    connect(a.variable_editor, &QAction::triggered, this, [this] { open_variable_editor(); });
    connect(a.program_editor, &QAction::triggered, this, [this] { open_program_editor(std::nullopt); });
    connect(a.help, &QAction::triggered, this, [this] { show_help(); });
    connect(a.about, &QAction::triggered, this, [this] { show_about(); });

    const auto arm = [this](std::int32_t code) {
        if (code == 0) {
            canvas_->disarm();
        } else {
            canvas_->arm(code);
        }
        canvas_->setFocus();
    };
    connect(box_, &ComponentBox::tool_chosen, this, arm);
    for (auto it = a.place.begin(); it != a.place.end(); ++it) {
        const std::int32_t kind = it.key();
        connect(it.value(), &QAction::triggered, this, [arm, kind] { arm(kind); });
    }
    connect(a.zoom, &QAction::triggered, this, [arm] { arm(-2); });
    connect(a.note, &QAction::triggered, this, [arm] { arm(code(Kind::note)); });
    connect(a.black_box, &QAction::triggered, this, [arm] { arm(code(Kind::black_box)); });
    connect(a.curve, &QAction::triggered, this, [arm] { arm(code(Kind::curve_object)); });
    connect(a.picture, &QAction::triggered, this, [arm] { arm(code(Kind::picture_object)); });

    // Paste follows the clipboard, whoever changed it.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { update_edit_commands(); });
    connect(a.edit_menu, &QMenu::aboutToShow, this, [this] { update_edit_commands(); });
}

void MainWindow::update_edit_commands() {
    const bool lab = pages_->currentIndex() == 0;
    const WindowActions& a = actions_;
    a.copy->setEnabled(lab && canvas_->can_copy());
    a.cut->setEnabled(lab && canvas_->can_cut());
    a.paste->setEnabled(lab && canvas_->can_paste());
    a.delete_selected->setEnabled(lab && canvas_->can_delete());
    a.properties->setEnabled(lab && canvas_->can_edit_properties());
    a.turn->setEnabled(lab && canvas_->can_turn());
    const DrawOptions selection = canvas_->with_selection(draw_options());
    a.repair->setEnabled(lab && repairable(selection.selected_kind));
    a.wire_shape->setEnabled(lab && selection.wire_selected);
    a.dial_view->setVisible(has_dial(selection.selected_kind));
    a.open_box->setEnabled(lab && selection.selected_kind == code(Kind::black_box));
}

void MainWindow::repair_selected() {
    const DrawOptions selection = canvas_->with_selection(draw_options());
    if (!repairable(selection.selected_kind) || selection.selected_index < 0) return;
    const auto slot = static_cast<std::size_t>(selection.selected_index);
    if (slot >= experiment_.components.size()) return;
    Component& component = experiment_.components[slot];
    if (code(component.kind) != selection.selected_kind) return;
    component.open = 0;
    modified_ = true;
    recompute_now();
}

void MainWindow::switch_wire_shape() {
    const DrawOptions selection = canvas_->with_selection(draw_options());
    if (!selection.wire_selected || selection.selected_wire < 0) return;
    const auto slot = static_cast<std::size_t>(selection.selected_wire);
    if (slot >= experiment_.wires.size()) return;
    Wire& wire = experiment_.wires[slot];
    if (wire.shape == Wire::Shape::straight) {
        wire.shape = Wire::Shape::curved;
    } else if (wire.shape == Wire::Shape::curved) {
        wire.shape = Wire::Shape::straight;
    } else {
        return;
    }
    modified_ = true;
    request_redraw();
}

void MainWindow::open_selected_box() {
    const DrawOptions selection = canvas_->with_selection(draw_options());
    if (selection.selected_kind != code(Kind::black_box)) return;
    if (!open_black_box(services_, selection.selected_index, this)) return;
    // The box's slot is gone: nothing stays selected.
    canvas_->forget_experiment();
    modified_ = true;
    update_edit_commands();
    request_redraw();
}

void MainWindow::open_dial_view() {
    const DrawOptions selection = canvas_->with_selection(draw_options());
    if (!has_dial(selection.selected_kind)) return;
    dial_view_->close();
    if (dial_view_->open_on(static_cast<Kind>(selection.selected_kind), selection.selected_index)) {
        dial_view_->show();
        dial_view_->draw();
    }
}

void MainWindow::toggle_view() {
    view_ = view_ == View::picture ? View::symbol : View::picture;
    request_redraw();
}

void MainWindow::show_help() {
    const std::optional<std::string> folder = base::find_resource(help_folder);
    if (folder && shell_.open_document(ui::to_qstring(*folder), help_start_page)) return;
    prompts_.message(this, help_missing_message);
}

void MainWindow::show_about() {
    std::unique_ptr<ui::AboutBox> box = make_about_box(artwork_, ui::AboutBox::Mode::about, pixel_ratio_, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box.release()->open();
}

void MainWindow::show_component_box(bool shown) { box_->setVisible(shown && pages_->currentIndex() == 0); }

void MainWindow::page_changed() {
    // The box belongs to the lab page; it stays ticked while the resource page is in front.
    show_component_box(actions_.component_box->isChecked());
    update_edit_commands();
}

void MainWindow::show_canvas_menu(QPoint global) {
    update_edit_commands();
    const DrawOptions selection = canvas_->with_selection(draw_options());
    QMenu* menu = selection.selected_kind == code(Kind::black_box) ? actions_.box_menu : actions_.context_menu;
    menu->popup(global);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != canvas_) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The zoom tool's press chooses the square the magnifier shows; the canvas returns to
        // selection on the same press.
        if (press->button() == Qt::LeftButton && canvas_->armed_tool() == -2) {
            zoom_point_ = press->position().toPoint();
            QTimer::singleShot(0, this, [this] {
                magnifier_->show();
                magnifier_->raise();
                magnifier_->show_square(canvas_picture(), zoom_point_);
            });
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::RightButton) {
            const QPoint global = release->globalPosition().toPoint();
            // After the canvas has made its selection from the release.
            QTimer::singleShot(0, this, [this, global] { show_canvas_menu(global); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace circuit
