// Every action of the main window to its command.
#include "common/ui/sound.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/main_window.h"
#include "mechanics/sensors/windows/sensor_windows.h"

#include <QAction>
#include <QMenu>

namespace mechanics {

// Needs the actions to exist already, and should run once: connecting again would make every click
// run its command twice. A menu item and its toolbar or popup twin get the same handler, so both
// routes behave alike.
void MainWindow::connect_actions() {
    const WindowActions& a = actions_;
    // Passing the window as context ends the connections when it is destroyed. The handlers take
    // no argument, so the checked state that triggered sends is dropped.
    const auto on = [this](QAction* action, auto command) { connect(action, &QAction::triggered, this, command); };

    for (QAction* action : {a.new_experiment, a.tool_new}) on(action, [this] { new_experiment(); });
    for (QAction* action : {a.open, a.tool_open}) on(action, [this] { open_command(); });
    on(a.browse, [this] { browse_command(); });
    for (QAction* action : {a.save, a.tool_save}) on(action, [this] { save_command(); });
    on(a.save_as, [this] { save_as_command(); });
    // exports_ is read when the action fires, not here, so a function assigned after connecting is
    // still used.
    on(a.save_picture, [this] { export_command(exports_.save_picture); });
    on(a.capture_frames, [this] { capture_command(); });
    on(a.build_player, [this] { export_command(exports_.build_player); });
    on(a.build_courseware, [this] { export_command(exports_.build_courseware); });
    on(a.print_setup, [this] {
        // This function takes just the window and no export request, so it cannot go through
        // export_command and tests for an empty function itself.
        if (exports_.print_setup) exports_.print_setup(this);
    });
    for (QAction* action : {a.print, a.tool_print}) on(action, [this] { export_command(exports_.print); });
    on(a.exit, [this] { close(); });

    for (QAction* action : {a.settings, a.tool_settings}) on(action, [this] { settings_command(); });
    for (QAction* action : {a.adjust, a.tool_adjust}) on(action, [this] { adjust_command(); });
    // The edit commands refresh the selection state afterwards, since each of them may change what
    // is selected or what can be pasted.
    for (QAction* action : {a.copy, a.popup_copy})
        on(action, [this] {
            canvas_->copy();
            selection_changed();
        });
    for (QAction* action : {a.cut, a.popup_cut})
        on(action, [this] {
            canvas_->cut();
            selection_changed();
        });
    for (QAction* action : {a.paste, a.popup_paste})
        on(action, [this] {
            canvas_->paste();
            selection_changed();
        });
    for (QAction* action : {a.remove, a.popup_delete})
        on(action, [this] {
            canvas_->delete_selected();
            selection_changed();
        });
    for (QAction* action : {a.properties, a.popup_properties}) on(action, [this] { properties_command(); });
    on(a.background_colour, [this] { background_colour_command(); });
    on(a.place_background, [this] { place_background_command(); });
    on(a.clear_background, [this] { clear_background_command(); });
    on(a.equipotentials, [this] { equipotentials_command(); });
    on(a.field_lines, [this] { field_lines_command(); });

    on(a.variable_editor, [this] { variable_editor_command(); });
    on(a.program_editor, [this] { program_editor_command(); });

    for (QAction* action : {a.run, a.tool_run}) on(action, [this] { run_command(); });
    for (QAction* action : {a.stop, a.tool_stop}) on(action, [this] { stop_command(); });
    for (QAction* action : {a.pause, a.tool_pause}) on(action, [this] { pause_command(); });
    for (QAction* action : {a.data_curves, a.tool_data_curves})
        on(action, [this] { sensors_->open_data_curve_window(); });
    on(a.strobe_data, [this] { sensors_->show_strobe_data(); });
    // Arms the same tool as the Run menu's entry, looked up at each click.
    on(a.tool_real_time, [this] { arm_from_menu(a_real_time_tool()); });

    // toggled also fires when code changes the check mark, so the bar follows the box whoever sets
    // it.
    connect(a.show_toolbar, &QAction::toggled, this, [this](bool shown) { toolbar_command(shown); });
    // triggered, unlike toggled, does not fire on setChecked. Code can therefore bring this box in
    // line with the palette without calling set_palette_shown again.
    connect(a.show_palette, &QAction::triggered, this, [this](bool shown) { set_palette_shown(shown); });
    connect(a.show_hint, &QAction::toggled, this, [this](bool shown) { hint_command(shown); });
    for (QAction* action : {a.help, a.tool_help}) on(action, [this] { help_command(); });
    on(a.sensor_page, [this] { sensor_page_command(); });
    on(a.about, [this] { about_command(); });
    on(a.calibration, [this] { calibration_command(); });
    on(a.tool_analysis, [this] { analysis_command(); });

    for (const ToolAction& entry : a.tool_actions) {
        // The pointer is copied into a local so that the handler can hold it by value; a reference
        // to entry would dangle once the loop moves on. It may be null if the table had no such
        // tool.
        const ToolEntry* tool = entry.tool;
        on(entry.action, [this, tool] { arm_from_menu(tool); });
    }
    // The edit commands follow the selection whenever the Edit menu opens, too.
    connect(a.edit_menu, &QMenu::aboutToShow, this, [this] { selection_changed(); });
}

// Searches the menu's pairs for the data output tool, skipping those without a tool. Null means
// that no pair has it.
const ToolEntry* MainWindow::a_real_time_tool() const {
    for (const ToolAction& entry : actions_.tool_actions) {
        if (entry.tool != nullptr && entry.tool->code == KindCode::data_output) return entry.tool;
    }
    return nullptr;
}

// Creates the device sound on first use, and not at all if sound_ has already been set. sound_ is
// the pointer in use, while own_sound_ owns the object when the window made it itself.
ui::Sound& MainWindow::sound() {
    if (sound_ == nullptr) {
        own_sound_ = std::make_unique<ui::DeviceSound>(clock_);
        sound_ = own_sound_.get();
    }
    return *sound_;
}

} // namespace mechanics
