/*
 * Tests the bulb's property dialog and the two pickers that belong to it, one for the brightness
 * class and one for the presets. Most tests write a preset or single values straight into the
 * record, open the dialog on it, and compare the record after OK or Cancel. The dialog shows a
 * voltage while the record keeps a rated resistance and a rated power, so several tests follow a
 * value through that conversion and back. The brightness picker is modal, so its input has to be
 * queued before it is opened.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/components/lamp_pickers.h"
#include "dialog_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace circuit::testing {
namespace {

class BulbDialog : public DialogTest {
protected:
    // The bulb is the only object placed, so its variables start at entry 1 of the table.
    void SetUp() override { bulb = place(experiment, Kind::bulb, "电灯1"); }
    Component& record() { return experiment.components[static_cast<std::size_t>(bulb)]; }
    // Writes the record directly, without going through the preset picker.
    void preset(int index) { apply_bulb_preset(record(), bulb_presets()[static_cast<std::size_t>(index)]); }

    /// Opens the brightness picker from the dialog and releases the mouse over `level`'s picture,
    /// or presses Esc for level 0.
    void pick_brightness(ui::FormDialog& dialog, int level) {
        // The click at the end opens a modal picker and doesn't return until it closes. The input
        // is therefore queued first and runs inside the picker's own event loop; queued after the
        // click, it would come too late to close the picker.
        QTimer::singleShot(0, [level] {
            auto* picker = qobject_cast<BrightnessPicker*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            snapshot(picker, "brightness-picker");
            if (level == 0) {
                QTest::keyClick(picker, Qt::Key_Escape);
                return;
            }
            // The rectangle is in the picker's own coordinates, which is what the mouse events
            // expect.
            const QPoint centre = BrightnessPicker::picture_rect(level).center();
            QTest::mousePress(picker, Qt::LeftButton, {}, centre);
            QTest::mouseRelease(picker, Qt::LeftButton, {}, centre);
        });
        QTest::mouseClick(dialog.field("brightness")->findChild<QToolButton*>(), Qt::LeftButton);
    }
    bool button_shows_picture(ui::FormDialog& dialog) {
        return !dialog.field("brightness")->findChild<QToolButton*>()->icon().isNull();
    }

    int bulb = 0;
};

TEST_F(BulbDialog, AnUntouchedOkKeepsThePresetsRatedValuesThoughTheVoltageShowsTwoDigits) {
    for (const int index : {0, 3}) {
        preset(index);
        const Component before = record();
        auto dialog = open(describe_bulb(services, bulb));
        // Two significant digits are on show, so 220 reads 2.2e+02.
        EXPECT_EQ(text_of(*dialog, "voltage"), index == 0 ? "2.5" : "2.2e+02");
        press_ok(*dialog);
        // Compared without tolerance: an untouched field must leave the stored value alone, since
        // one worked out again from the rounded display could differ.
        EXPECT_EQ(record().rated_resistance(), before.rated_resistance()) << index;
        EXPECT_EQ(record().resistance, before.rated_resistance());
        EXPECT_EQ(record().rated_power(), before.rated_power());
    }
}

TEST_F(BulbDialog, ATypedVoltageGivesTheRatedResistanceAndTheResistanceForTheNextSolve) {
    preset(3);
    auto dialog = open(describe_bulb(services, bulb));
    snapshot(dialog.get(), "bulb");
    retype(*dialog, "voltage", "127");
    retype(*dialog, "max_current", "0.5");
    retype(*dialog, "name", "L1");
    press_ok(*dialog);
    EXPECT_TRUE(take_messages().isEmpty());
    // The preset's power of 40 is untouched, so the resistance is U²/P: 127 * 127 / 40 = 403.225.
    EXPECT_DOUBLE_EQ(record().rated_resistance(), 127.0 * 127.0 / 40);
    EXPECT_EQ(record().resistance, record().rated_resistance());
    EXPECT_EQ(record().max_current(), 0.5);
    EXPECT_EQ(experiment.variables[1].name, "L1.u");

    auto reopened = open(describe_bulb(services, bulb));
    // The record still stands for 127 volts; only the display rounds it to 130.
    EXPECT_EQ(text_of(*reopened, "voltage"), "1.3e+02");
    retype(*reopened, "voltage", "1.234");
    press_ok(*reopened);
    auto third = open(describe_bulb(services, bulb));
    EXPECT_EQ(text_of(*third, "voltage"), "1.2");
}

// In the first case the voltage of 0 is wrong too, but the current that isn't a number is
// reported, so all three texts are converted before a sign is tested. The signs then go in the
// order voltage, power, current, as the third case shows with two bad signs.
TEST_F(BulbDialog, ConvertsEveryValueBeforeTestingAnySign) {
    const struct {
        const char* voltage;
        const char* power;
        const char* current;
        const char* message;
        const char* focus;
    } cases[] = {{"0", "1", "abc", "最大限流必须是正实数.", "max_current"},
                 {"x", "1", "1", "额定电压必须是正实数.", "voltage"},
                 {"0", "-1", "1", "额定电压必须是正实数.", "voltage"},
                 {"2", "0", "1", "额定功率必须是正实数.", "power"},
                 {"2", "1", "-0.1", "最大限流必须是正实数.", "max_current"}};
    for (const auto& c : cases) {
        const Component before = record();
        auto dialog = open(describe_bulb(services, bulb));
        retype(*dialog, "voltage", c.voltage);
        retype(*dialog, "power", c.power);
        retype(*dialog, "max_current", c.current);
        // Leaves the page that holds the edits, so the refusal has to bring that page back before
        // it can put the focus on the wrong field.
        show_page(*dialog, 1);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)}) << c.voltage << c.power << c.current;
        EXPECT_EQ(current_page(*dialog), "基本属性");
        EXPECT_TRUE(has_focus(*dialog, c.focus));
        EXPECT_TRUE(record() == before);
    }
}

TEST_F(BulbDialog, TheBrightnessPickerChangesTheButtonAndOnlyOkStoresTheClass) {
    preset(0);
    {
        auto dialog = open(describe_bulb(services, bulb));
        pick_brightness(*dialog, 9);
        EXPECT_EQ(dialog->draft().index("brightness"), 9);
        press_cancel(*dialog);
        // The pick changed only the draft; the record still has the preset's class 3.
        EXPECT_EQ(record().brightness_class(), 3);
    }
    auto dialog = open(describe_bulb(services, bulb));
    pick_brightness(*dialog, 0); // Esc: no pick
    EXPECT_EQ(dialog->draft().index("brightness"), 3);
    pick_brightness(*dialog, 9);
    press_ok(*dialog);
    EXPECT_EQ(record().brightness_class(), 9);
}

TEST_F(BulbDialog, AStoredClassShowsItsWholePartAndOneBeyondTenNone) {
    preset(0);
    record().brightness_class() = 3.7;
    auto dialog = open(describe_bulb(services, bulb));
    EXPECT_EQ(dialog->draft().index("brightness"), 3);
    EXPECT_TRUE(button_shows_picture(*dialog));
    press_ok(*dialog);
    // OK stores the whole part that the dialog was showing, so the fraction is lost even though
    // nothing was touched.
    EXPECT_EQ(record().brightness_class(), 3);

    record().brightness_class() = 14.5;
    auto beyond = open(describe_bulb(services, bulb));
    EXPECT_FALSE(button_shows_picture(*beyond));
    press_ok(*beyond);
    // A class without a picture is still kept, cut from 14.5 to 14.
    EXPECT_EQ(record().brightness_class(), 14);
}

TEST_F(BulbDialog, APresetButtonWritesAllFiveValuesAndTheCloseBoxKeepsThePlacingDefaults) {
    const Component placed = record();
    {
        BulbPresetPicker picker(services, bulb);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        snapshot(&picker, "bulb-presets");
        // Closing without a choice must leave the record as it was placed.
        picker.close();
        EXPECT_TRUE(record() == placed);
    }
    // All six presets go into the same record one after another, so a value that a button failed
    // to write would still be the previous preset's.
    for (int index = 0; index < 6; ++index) {
        BulbPresetPicker picker(services, bulb);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        const BulbPreset& preset = bulb_presets()[static_cast<std::size_t>(index)];
        EXPECT_EQ(picker.preset_button(index)->text().toStdString(), preset.caption);
        QTest::mouseClick(picker.preset_button(index), Qt::LeftButton);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(record().resistance, preset.resistance);
        EXPECT_EQ(record().rated_power(), preset.rated_power);
        EXPECT_EQ(record().brightness_class(), preset.brightness_class);
        EXPECT_EQ(record().rated_resistance(), preset.rated_resistance);
        EXPECT_EQ(record().max_current(), preset.max_current);
    }
    // The loop compares the record with the preset table itself; these two lines pin one entry of
    // that table to literal values.
    EXPECT_EQ(bulb_presets()[4].caption, "220V   60W");
    EXPECT_EQ(bulb_presets()[4].resistance, 806.7);
}

} // namespace
} // namespace circuit::testing
