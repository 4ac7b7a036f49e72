// The run loop's headers name a member `slots`, which Qt's keyword macro would swallow: they come
// before any Qt header.
#include "circuit/model/run/recompute.h"

#include "dialog_fixture.h"

#include "circuit/model/defaults.h"
#include "circuit/model/table_upkeep.h"
#include "circuit/script/object_variables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace circuit::testing {
namespace {

// Draws three ids in a fixed order, the two ends first and then the branch itself. A braced list
// is evaluated left to right, so the first end gets the earlier draw.
void take_ids(Experiment& e, BranchEnds& ends) {
    ends.end = {take_id(e), take_id(e)};
    ends.id = take_id(e);
}

// Gives null for a control that is neither a line edit nor an editable combo box, and also for a
// null control, because qobject_cast passes null through. Callers test the result before they
// type.
QLineEdit* line_edit_of(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return nullptr;
}

} // namespace

// The variables are defined last because they are bound to a slot, and the slot exists only after
// the push. Slots count from zero within the component table.
int place(Experiment& e, Kind kind, const std::string& name) {
    Component component = make_component(kind);
    component.name = name;
    component.terminal_id = {take_id(e), take_id(e)};
    component.branch_id = take_id(e);
    e.components.push_back(component);
    const int slot = static_cast<int>(e.components.size()) - 1;
    define_object_variables(e, kind, slot);
    return slot;
}

int place_rheostat(Experiment& e, const std::string& name, double total, double slider) {
    Rheostat rheostat;
    rheostat.name = name;
    rheostat.total_resistance = total;
    rheostat.slider = slider;
    // The slider divides the last two branches: a total of 20 with the slider at 0.5 gives 10 and
    // 10, and at 0.25 it gives 5 and 15. The first two branches have no resistance.
    rheostat.branch_resistance = {0, 0, total * slider, total * (1 - slider)};
    // Every branch has its ids before internal_links() is asked for the links to wire up.
    for (BranchEnds& branch : rheostat.branch) take_ids(e, branch);
    for (InternalLink link : rheostat.internal_links()) add_internal_wire(e, link);
    e.rheostats.push_back(rheostat);
    const int slot = static_cast<int>(e.rheostats.size()) - 1;
    define_object_variables(e, Kind::rheostat, slot);
    return slot;
}

// Defines no variables, so a relay can hold a name for others to clash with while the positions in
// the variable table stay as they are.
int place_relay(Experiment& e, const std::string& name) {
    Relay relay;
    relay.name = name;
    take_ids(e, relay.coil);
    take_ids(e, relay.contact);
    e.relays.push_back(relay);
    return static_cast<int>(e.relays.size()) - 1;
}

// The slot counts within the meter's own table, so the first voltmeter and the first ammeter both
// get slot 0. Any kind other than pointer_ammeter goes to the voltmeters.
int place_pointer_meter(Experiment& e, Kind kind, const std::string& name) {
    PointerMeter meter = make_pointer_meter(kind);
    meter.name = name;
    for (BranchEnds& section : meter.section) take_ids(e, section);
    add_internal_wire(e, meter.internal_link());
    auto& table = kind == Kind::pointer_ammeter ? e.ammeters : e.voltmeters;
    table.push_back(meter);
    const int slot = static_cast<int>(table.size()) - 1;
    define_object_variables(e, kind, slot);
    return slot;
}

void wire(Experiment& e, ConnectionId a, ConnectionId b) {
    Wire w;
    w.end_id = {a, b};
    w.id = take_id(e);
    e.wires.push_back(w);
}

std::vector<std::string> variable_names(const Experiment& e) {
    std::vector<std::string> names;
    for (const script::Variable& v : e.variables.records()) names.push_back(v.name);
    return names;
}

// Members are initialised in the order the class declares them, and services comes last there, so
// what it is built from already exists.
DialogTest::DialogTest() : run_state(std::make_unique<RunState>()), services{experiment, prompts, artwork, {}, 1.0} {
    // Counts each call before it recomputes, so a test can tell how often a dialog asked for a
    // live update. The hook captures this and must not outlive the fixture.
    services.live_recompute = [this] {
        ++recomputes;
        RunHooks hooks;
        recompute(experiment, *run_state, hooks, 0); // the clock stands still: no apparatus moves
    };
}

// Defined here because the header only declares RunState, and unique_ptr needs the complete type
// to delete it.
DialogTest::~DialogTest() = default;

std::unique_ptr<ui::FormDialog> DialogTest::open(ui::FormDescription form) {
    auto dialog = std::make_unique<ui::FormDialog>(std::move(form), prompts);
    dialog->show();
    // EXPECT and not ASSERT, since the fatal form can't be used in a function that returns a
    // value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return dialog;
}

// The Delete key empties the edit before typing begins, so handlers see an empty text in between.
// A failed ASSERT leaves only this helper; the calling test runs on.
void DialogTest::retype(ui::FormDialog& dialog, const char* key, const QString& text) {
    QLineEdit* edit = line_edit_of(dialog.field(key));
    ASSERT_NE(edit, nullptr) << key;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        // Decided for each character, so a mixed text works: for "乙2" the first character is
        // inserted and the 2 is pressed as a key.
        if (c.unicode() < 128) {
            QTest::keyClicks(edit, QString(c));
        } else {
            edit->insert(QString(c)); // Chinese arrives through the input method
        }
    }
}

// Sends the whole text as key clicks, so it is meant for ASCII text; retype handles Chinese.
void DialogTest::type_over(ui::FormDialog& dialog, const char* key, const QString& text) {
    QLineEdit* edit = line_edit_of(dialog.field(key));
    ASSERT_NE(edit, nullptr) << key;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// An empty result means either an empty edit or a control without one.
QString DialogTest::text_of(ui::FormDialog& dialog, const char* key) {
    QLineEdit* edit = line_edit_of(dialog.field(key));
    return edit ? edit->text() : QString();
}

void DialogTest::click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Clicks near the left edge at half height, because a radio button or check box reacts
        // only over its indicator and label, and the middle of a wide one may lie beyond them.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
}

void DialogTest::choose(ui::FormDialog& dialog, const char* key, int index) {
    const QList<QRadioButton*> buttons = dialog.field(key)->findChildren<QRadioButton*>();
    ASSERT_LT(index, buttons.size()) << key;
    click(buttons[index]);
}

// The caption must match the button's whole text, and the first match in child order wins. Without
// a match the test is marked as failed but goes on.
void DialogTest::press(QWidget& window, const QString& caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

void DialogTest::press_ok(ui::FormDialog& dialog) { QTest::mouseClick(dialog.ok_button(), Qt::LeftButton); }

void DialogTest::press_cancel(ui::FormDialog& dialog) { QTest::mouseClick(dialog.cancel_button(), Qt::LeftButton); }

QStringList DialogTest::take_messages() {
    // Copied first, because the assignment below discards the recorded messages. A second call
    // with nothing shown in between gives an empty list.
    QStringList texts = prompts.message_texts();
    prompts = ui::testing::ScriptedPrompts();
    return texts;
}

bool DialogTest::has_focus(ui::FormDialog& dialog, const char* key) {
    QWidget* control = dialog.field(key);
    QWidget* focus = dialog.focusWidget();
    // A compound control such as a radio row passes the focus to a child, so a focused descendant
    // counts too.
    return control != nullptr && focus != nullptr && (control == focus || control->isAncestorOf(focus));
}

void DialogTest::show_page(ui::FormDialog& dialog, int index) { dialog.page_control()->setCurrentIndex(index); }

QString DialogTest::current_page(ui::FormDialog& dialog) {
    QTabWidget* pages = dialog.page_control();
    return pages ? pages->tabText(pages->currentIndex()) : QString();
}

void DialogTest::snapshot(QWidget* widget, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/circuit-dialog-looks");
    // Creates missing parents and succeeds when the folder is already there. A picture of the same
    // name is overwritten.
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace circuit::testing
