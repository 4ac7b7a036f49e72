#pragma once
// An experiment to edit, the dialogs' services over it, and the hands that drive a dialog's real
// widgets: typing, clicking, OK.
#include "circuit/dialogs/frame/dialog_services.h"
#include "circuit/model/experiment.h"

#include "common/paint/artwork.h"
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class QWidget;

namespace circuit {
struct RunState;
}

namespace circuit::testing {

/// Places a two-terminal component of `kind` with its placing defaults, fresh ids and its
/// variables, as the editor does; returns its slot.
int place(Experiment& e, Kind kind, const std::string& name);
int place_rheostat(Experiment& e, const std::string& name, double total, double slider);
int place_relay(Experiment& e, const std::string& name);
int place_pointer_meter(Experiment& e, Kind kind, const std::string& name);
void wire(Experiment& e, ConnectionId a, ConnectionId b);

/// The names of the variables in table order.
std::vector<std::string> variable_names(const Experiment& e);

class DialogTest : public ::testing::Test {
protected:
    DialogTest();
    ~DialogTest() override;

    /// Shows the dialog of `form` and waits until it is on the screen.
    std::unique_ptr<ui::FormDialog> open(ui::FormDescription form);

    /// Replaces the text of a line edit or editable combo box as the user would, key by key.
    static void retype(ui::FormDialog& dialog, const char* key, const QString& text);
    /// Selects the whole text of a line edit and types `text` over it, key by key: the first key
    /// replaces the selection, so the edit is never empty in between.
    static void type_over(ui::FormDialog& dialog, const char* key, const QString& text);
    static QString text_of(ui::FormDialog& dialog, const char* key);
    static void click(QWidget* widget);
    /// Clicks the radio button `index` of a radio row.
    static void choose(ui::FormDialog& dialog, const char* key, int index);
    /// Clicks the push button captioned `caption`.
    static void press(QWidget& window, const QString& caption);
    static void press_ok(ui::FormDialog& dialog);
    static void press_cancel(ui::FormDialog& dialog);
    /// The messages shown so far, and forgets them.
    QStringList take_messages();
    /// True when the control of `key`, or a part of it, has the dialog's focus.
    static bool has_focus(ui::FormDialog& dialog, const char* key);
    /// Brings up page `index` as a click on its tab would.
    static void show_page(ui::FormDialog& dialog, int index);
    /// The title of the page on show.
    static QString current_page(ui::FormDialog& dialog);

    /// Saves a picture of `widget` beside the test program, for a look at the window.
    static void snapshot(QWidget* widget, const QString& name);

    Experiment experiment;
    std::unique_ptr<RunState> run_state;
    ui::testing::ScriptedPrompts prompts;
    paint::ArtworkCache artwork{QStringLiteral(":/artwork"), paint::MissingArtwork::placeholder};
    int recomputes = 0;
    DialogServices services;
};

} // namespace circuit::testing
