/*
 * Tests the dialogs of the fuse, the bell, the signal lamp and the relay. For all four, OK either
 * stores the values or, when a number is not positive, shows a message, puts the focus on the bad
 * field and changes nothing. The rest covers what differs between them: which have a name to edit,
 * how a clash of names is found, and how the lamp maps its colour number to buttons and a preview.
 * All tests start from one object of each kind, placed in SetUp.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "dialog_fixture.h"

#include <QRadioButton>
#include <QTest>

namespace circuit::testing {
namespace {

// The fuse, bell and lamp are slots of the component list, while the relay number counts in the
// separate relay list. It must therefore not be passed to at().
class SignallingDialogs : public DialogTest {
protected:
    void SetUp() override {
        fuse = place(experiment, Kind::fuse, "保险丝");
        bell = place(experiment, Kind::bell, "电铃1");
        lamp = place(experiment, Kind::signal_lamp, "信号灯1");
        relay = place_relay(experiment, "电磁继电器");
    }
    Component& at(int slot) { return experiment.components[static_cast<std::size_t>(slot)]; }
    // Colours are numbered from 1 and the list from 0, so colour 3 is the button at index 2. This
    // relies on the buttons being created in the order of their colours, and a colour without a
    // button is out of range.
    static QRadioButton* colour_button(ui::FormDialog& dialog, int colour) {
        return dialog.field("colour")->findChildren<QRadioButton*>().at(colour - 1);
    }

    int fuse = 0, bell = 0, lamp = 0, relay = 0;
};

// Seven fields with three bad texts each give 21 dialogs: zero, a negative number, and text that
// is no number at all.
TEST_F(SignallingDialogs, EachValueThatIsNotPositiveIsRefusedWithItsMessageAndWhatWasTypedStays) {
    struct Case {
        int which; // 0 fuse, 1 bell, 2 signal lamp, 3 relay
        const char* key;
        const char* message;
    };
    const Case cases[] = {{0, "max_current", "保险丝的最大电流必须是正实数。"},
                          {1, "resistance", "电铃的电阻必须是正实数。"},
                          {1, "current", "电铃的起震电流必须是正实数。"},
                          {2, "resistance", "信号灯的电阻必须是正实数。"},
                          {2, "current", "信号灯的起亮电流必须是正实数。"},
                          {3, "resistance", "电磁线圈的电阻必须是正实数。"},
                          {3, "current", "吸合电流必须是正实数。"}};
    for (const Case& c : cases) {
        for (const char* typed : {"0", "-1", "abc"}) {
            // A full copy, so that the comparison at the end notices a change anywhere in the
            // experiment and not just in the field under test.
            const Experiment before = experiment;
            auto dialog = open(c.which == 0   ? describe_fuse(services, fuse)
                               : c.which == 1 ? describe_bell(services, bell)
                               : c.which == 2 ? describe_signal_lamp(services, lamp)
                                              : describe_relay(services, relay));
            retype(*dialog, c.key, typed);
            press_ok(*dialog);
            EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)}) << c.key << typed;
            EXPECT_TRUE(has_focus(*dialog, c.key));
            EXPECT_EQ(text_of(*dialog, c.key), typed);
            EXPECT_TRUE(experiment == before);
        }
    }
}

// Neither object is renamed here. The fuse dialog has no name field at all, and the relay must
// come through an OK with its name unchanged.
TEST_F(SignallingDialogs, FuseAndRelayStoreTheirValuesAndKeepTheirNames) {
    auto fuse_dialog = open(describe_fuse(services, fuse));
    snapshot(fuse_dialog.get(), "fuse");
    EXPECT_EQ(fuse_dialog->field("name"), nullptr);
    retype(*fuse_dialog, "max_current", "2.5");
    // Flips the check box for showing values, which the component stores as the number 1.
    click(fuse_dialog->field("show"));
    press_ok(*fuse_dialog);
    EXPECT_EQ(at(fuse).max_current(), 2.5);
    EXPECT_EQ(at(fuse).show_values, 1);

    auto relay_dialog = open(describe_relay(services, relay));
    snapshot(relay_dialog.get(), "relay");
    retype(*relay_dialog, "resistance", "30");
    retype(*relay_dialog, "current", "0.05");
    press_ok(*relay_dialog);
    // Relays have their own type and list, so the result is read there.
    const Relay& r = experiment.relays[static_cast<std::size_t>(relay)];
    EXPECT_EQ(r.coil_resistance, 30);
    EXPECT_EQ(r.pull_in_current, 0.05);
    EXPECT_EQ(r.name, "电磁继电器");
}

// A bell and a relay live in different lists but share one set of names. After the refusal the
// same dialog stays usable, and the corrected name goes through.
TEST_F(SignallingDialogs, BellRefusesARelaysNameAndRenamesWithItsVariables) {
    auto dialog = open(describe_bell(services, bell));
    snapshot(dialog.get(), "bell");
    retype(*dialog, "name", "电磁继电器");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"对象名称已存在！"});
    retype(*dialog, "name", "B1");
    retype(*dialog, "current", "0.2");
    press_ok(*dialog);
    EXPECT_EQ(at(bell).name, "B1");
    EXPECT_EQ(at(bell).switch_on_current(), 0.2);
    // The bell was placed after the fuse, yet its first variable directly follows the time at 0,
    // because the fuse has no variables.
    EXPECT_EQ(experiment.variables[1].name, "B1.u");
}

// Covers three openings: on a colour other than red, on red, and on numbers outside the colours.
TEST_F(SignallingDialogs, SignalLampOpensOnItsColourAndStoresTheCheckedOne) {
    at(lamp).lamp_colour() = 3;
    auto yellow = open(describe_signal_lamp(services, lamp));
    EXPECT_TRUE(colour_button(*yellow, 3)->isChecked());
    EXPECT_EQ(yellow->draft().text("preview"), "yellow");
    snapshot(yellow.get(), "signal-lamp");
    // The choice stays in the dialog until OK, which then stores the number of the checked button.
    click(colour_button(*yellow, 6));
    press_ok(*yellow);
    EXPECT_EQ(at(lamp).lamp_colour(), 6);

    // Red is also what the plain picture stands for, so opening on it sets no coloured preview.
    at(lamp).lamp_colour() = 1;
    auto red = open(describe_signal_lamp(services, lamp));
    EXPECT_TRUE(colour_button(*red, 1)->isChecked());
    EXPECT_EQ(red->draft().text("preview"), ""); // the plain picture
    // A click on the button that is already checked is no change and leaves the preview as it was.
    click(colour_button(*red, 1));
    EXPECT_EQ(red->draft().text("preview"), "");
    // Only after another colour has been chosen does returning to button 1 count as a choice and
    // name "red".
    click(colour_button(*red, 4));
    click(colour_button(*red, 1));
    EXPECT_EQ(red->draft().text("preview"), "red");

    // 0 and 9 name no colour here. The dialog falls back to the first button, and OK writes that 1
    // even if nothing was clicked, so the record then holds a usable number.
    for (const double stored : {0.0, 9.0}) {
        at(lamp).lamp_colour() = stored;
        auto dialog = open(describe_signal_lamp(services, lamp));
        EXPECT_TRUE(colour_button(*dialog, 1)->isChecked());
        press_ok(*dialog);
        EXPECT_EQ(at(lamp).lamp_colour(), 1) << stored;
    }
}

} // namespace
} // namespace circuit::testing
