// The main window's commands: the connections of its menus and buttons, and the commands that
// are the window's own (the canvas edits everything else).
#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/editor/window/component_box.h"
#include "circuit/editor/window/main_window.h"

#include "common/base/safe_path.h"
#include "common/ui/about_box.h"
#include "common/ui/colour_swatch.h"
#include "common/ui/help_viewer.h"
#include "common/ui/picture_export.h"
#include "common/ui/picture_printing.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/shell.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

namespace circuit {
namespace {

/// The help pages beside the program, and their start page.
constexpr std::string_view help_folder = "assets/help/电学帮助";
const QString help_start_page = QStringLiteral("index.htm");
const QString help_missing_message = QStringLiteral("没有找到帮助页面“电学帮助\\index.htm”。");

// Decides both whether the dial command is visible and whether open_dial_view goes on, so a new
// kind of pointer meter is added here once. The kind is compared as a number because the selection
// stores it that way.
bool has_dial(std::int32_t kind) {
    return kind == code(Kind::pointer_voltmeter) || kind == code(Kind::pointer_ammeter) ||
           kind == code(Kind::galvanometer);
}

} // namespace

// Runs once, after the actions, the canvas and the box exist. The lambdas capture the window and
// look up the canvas's editor when they fire; those that take no argument simply drop the checked
// flag that triggered sends.
void MainWindow::connect_actions() {
    const WindowActions& a = actions_;
    connect(a.new_experiment, &QAction::triggered, this, [this] { new_experiment(); });
    connect(a.open, &QAction::triggered, this, [this] { open_experiment(); });
    connect(a.save, &QAction::triggered, this, [this] { save(); });
    connect(a.save_as, &QAction::triggered, this, [this] { save_as(); });
    // The picture is drawn before save_picture is entered, so it shows the circuit as it stood
    // when the command was chosen.
    connect(a.save_picture, &QAction::triggered, this, [this] { ui::save_picture(canvas_picture(), prompts_, this); });
    connect(a.printer_setup, &QAction::triggered, this, [this] { printer().set_up(this); });
    connect(a.print, &QAction::triggered, this, [this] { printer().print(canvas_picture(), prompts_, this); });
    connect(a.quit, &QAction::triggered, this, [this] { close(); });

    connect(a.copy, &QAction::triggered, this, [this] { canvas_->editor().copy(); });
    connect(a.cut, &QAction::triggered, this, [this] { canvas_->editor().cut(); });
    connect(a.paste, &QAction::triggered, this, [this] { canvas_->editor().paste(); });
    connect(a.delete_selected, &QAction::triggered, this, [this] { canvas_->editor().delete_selected(); });
    connect(a.properties, &QAction::triggered, this, [this] { canvas_->editor().edit_properties(); });
    connect(a.turn, &QAction::triggered, this, [this] { canvas_->editor().turn_selected(); });
    connect(a.repair, &QAction::triggered, this, [this] { canvas_->editor().repair_selected(); });
    connect(a.wire_shape, &QAction::triggered, this, [this] { canvas_->editor().toggle_wire_shape(); });
    connect(a.wire_colour, &QAbstractButton::clicked, this, [this] { choose_wire_colour(); });
    connect(a.dial_view, &QAction::triggered, this, [this] { open_dial_view(); });
    // Uses toggled, which also fires when code changes the tick. The flag is set before the
    // redraw, because draw_options reads it for the next picture.
    connect(a.current_direction, &QAction::toggled, this, [this](bool on) {
        show_current_direction_ = on;
        request_redraw();
    });

    connect(a.toolbar, &QAction::toggled, a.tool_bar, &QToolBar::setVisible);
    connect(a.component_box, &QAction::toggled, this, [this](bool on) { show_component_box(on); });
    // Closing the box by its own button clears the tick, which in turn calls
    // show_component_box(false). This cannot go round in circles, as setChecked emits toggled only
    // when the state really changes.
    connect(box_, &ComponentBox::closed, this, [this] { actions_.component_box->setChecked(false); });
    connect(a.view_toggle, &QAction::triggered, this, [this] { toggle_view(); });

    connect(a.variable_editor, &QAction::triggered, this, [this] { open_variable_editor(); });
    connect(a.program_editor, &QAction::triggered, this, [this] { open_program_editor(std::nullopt); });
    connect(a.help, &QAction::triggered, this, [this] { show_help(); });
    connect(a.about, &QAction::triggered, this, [this] { show_about(); });

    // Shared by the box and the menu items. Code 0 means no tool and disarms; any other code arms
    // that tool. The focus then returns to the canvas, so that keys go there and not to the button
    // just pressed. Inside the lambda, `code` is the parameter and hides the function code(Kind)
    // used below.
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
        // Read out now, since the iterator is gone when the action fires. For the same reason the
        // connected lambda takes its own copies of arm and kind.
        const std::int32_t kind = it.key();
        connect(it.value(), &QAction::triggered, this, [arm, kind] { arm(kind); });
    }
    // Zoom is armed by a plain number instead of a Kind. As it is not 0, it takes the same way to
    // the canvas as a component does.
    connect(a.zoom, &QAction::triggered, this, [arm] { arm(-2); });
    connect(a.note, &QAction::triggered, this, [arm] { arm(code(Kind::note)); });
    connect(a.black_box, &QAction::triggered, this, [arm] { arm(code(Kind::black_box)); });
    connect(a.curve, &QAction::triggered, this, [arm] { arm(code(Kind::curve_object)); });
    connect(a.picture, &QAction::triggered, this, [arm] { arm(code(Kind::picture_object)); });

    // The canvas reports every change of selection and clipboard; the Edit menu looks again as it
    // opens, for a clipboard that another program changed unseen.
    connect(a.edit_menu, &QMenu::aboutToShow, this, [this] { update_edit_commands(); });
    add_canvas_menu_items();
}

// The context menu gets the window's own QAction objects, not copies, so a tick, a disabling or a
// hiding done elsewhere shows here as well.
void MainWindow::add_canvas_menu_items() {
    QMenu* menu = canvas_->context_menu();
    menu->addAction(actions_.current_direction);
    dial_separator_ = menu->addSeparator();
    menu->addAction(actions_.dial_view);
}

void MainWindow::update_edit_commands() {
    // Page 0 is the canvas, the first tab build_pages adds. On the other page the editing commands
    // are disabled whatever is selected, so their shortcuts cannot change a circuit that is out of
    // sight.
    const bool lab = pages_->currentIndex() == 0;
    const WindowActions& a = actions_;
    a.copy->setEnabled(lab && canvas_->editor().can_copy());
    a.cut->setEnabled(lab && canvas_->editor().can_cut());
    a.paste->setEnabled(lab && canvas_->editor().can_paste());
    a.delete_selected->setEnabled(lab && canvas_->editor().can_delete());
    a.properties->setEnabled(lab && canvas_->editor().can_edit_properties());
    a.turn->setEnabled(lab && canvas_->editor().can_turn());
    a.repair->setEnabled(lab && canvas_->editor().can_repair());
    const Selection& selection = canvas_->editor().selection();
    a.wire_shape->setEnabled(lab && selection.wire_selected);
    const bool dial = has_dial(selection.kind);
    // Hidden rather than disabled, and decided by the selected kind alone. The separator follows
    // it, so the canvas menu does not end in a bare line.
    a.dial_view->setVisible(dial);
    // The separator is null until add_canvas_menu_items has run, and a selection change could be
    // reported before that.
    if (dial_separator_) dial_separator_->setVisible(dial);
}

void MainWindow::choose_wire_colour() {
    // The colour dialog starts from white, not from the swatch.
    const std::optional<base::Colour> chosen = prompts_.choose_colour(this, base::colours::white);
    // Cancelling leaves both the swatch and the editor as they were. Otherwise both get the same
    // colour, so the button keeps showing what the next wire will use.
    if (!chosen) return;
    actions_.wire_colour->set_colour(*chosen);
    canvas_->editor().set_wire_colour(*chosen);
}

void MainWindow::open_dial_view() {
    const Selection& selection = canvas_->editor().selection();
    // Checked again here, so the command does nothing if it fires without a pointer meter
    // selected.
    if (!has_dial(selection.kind)) return;
    // One view serves all meters: it is closed on the old meter before it is opened on the
    // selected one. If open_on refuses, it stays closed.
    dial_view_->close();
    if (dial_view_->open_on(static_cast<Kind>(selection.kind), selection.index)) {
        dial_view_->show();
        dial_view_->draw();
    }
}

// Only the way of drawing changes, so a redraw is enough and the circuit is not solved again.
void MainWindow::toggle_view() {
    view_ = view_ == View::picture ? View::symbol : View::picture;
    request_redraw();
}

void MainWindow::show_help() {
    // The folder lies at "assets/help/电学帮助" under the place where resources are found, so three
    // steps up from it is the folder that holds "assets". When the search finds nothing, neither a
    // page nor a root is given.
    const std::optional<std::string> folder = base::find_resource(help_folder);
    const QString page = folder ? QDir(ui::to_qstring(*folder)).filePath(help_start_page) : QString();
    // The page links to the program pages of the mechanics help, three folders up.
    const QString root = folder ? ui::to_qstring(*folder) + QStringLiteral("/../../..") : QString();
    if (ui::show_help_page(shell_, page, root, this) == ui::HelpShown::missing)
        prompts_.message(this, help_missing_message);
}

void MainWindow::show_about() {
    std::unique_ptr<ui::AboutBox> box = make_about_box(artwork_, ui::AboutBox::Mode::about, pixel_ratio_, this);
    // The box deletes itself when it closes, so the unique_ptr must release it or it would be
    // deleted twice. Since open returns at once, the box has to live on after this method ends.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box.release()->open();
}

// The tick is the user's wish and the page a second condition: ticked on page 0 shows the box,
// ticked on page 1 hides it, and going back to page 0 shows it again through page_changed.
void MainWindow::show_component_box(bool shown) { box_->setVisible(shown && pages_->currentIndex() == 0); }

void MainWindow::page_changed() {
    // The box belongs to the lab page; it stays ticked while the resource page is in front.
    show_component_box(actions_.component_box->isChecked());
    update_edit_commands();
}

} // namespace circuit
