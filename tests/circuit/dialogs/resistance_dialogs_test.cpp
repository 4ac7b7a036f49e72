/*
 * Drives the dialogs of a resistance wire and of a decade resistance box through real widgets, and
 * checks the digit arithmetic behind the box. The two store their values at different times. The
 * wire dialog keeps what is typed to itself until OK, and its compute button only shows a result.
 * A click on a dial of the box writes to the component and recomputes the circuit at once, so
 * every way of dismissing that dialog has to put the opening value back. Each fixture builds its
 * experiment in SetUp, and a test opens a dialog on a slot of it and then compares the widgets
 * with the record.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/components/decade_dials.h"
#include "dialog_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace circuit::testing {
namespace {

// Starts from a wire whose four numbers are all 1. That is consistent, since 1 * 1 / 1 = 1, and a
// test that changes one field leaves the other two valid.
class ResistanceWireDialog : public DialogTest {
protected:
    void SetUp() override {
        place(experiment, Kind::resistance_wire, "电阻丝1");
        // The first component placed takes slot 0, the slot the tests hand to
        // describe_resistance_wire.
        Component& wire = experiment.components[0];
        wire.resistivity() = 1;
        wire.wire_length() = 1;
        wire.cross_section() = 1;
        wire.resistance = 1;
    }
    // The field named "result" has to be a QLabel: the cast gives null for any other widget, and
    // the result is used unchecked.
    static QString result(ui::FormDialog& dialog) { return qobject_cast<QLabel*>(dialog.field("result"))->text(); }
};

// 0.5 * 2 / 0.25 = 4. All the numbers have exact binary forms, so plain equality is enough for the
// stored doubles.
TEST_F(ResistanceWireDialog, ComputesRhoTimesLengthOverSectionAndStoresAllFour) {
    auto dialog = open(describe_resistance_wire(services, 0));
    EXPECT_EQ(result(*dialog), "1欧姆");
    retype(*dialog, "rho", "0.5");
    retype(*dialog, "length", "2");
    retype(*dialog, "section", "0.25");
    press(*dialog, "计算阻值");
    EXPECT_EQ(result(*dialog), "4欧姆");
    EXPECT_EQ(experiment.components[0].resistance, 1); // computing writes nothing
    snapshot(dialog.get(), "resistance-wire");

    // Only here do the typed values reach the record, together with the computed resistance.
    press_ok(*dialog);
    const Component& wire = experiment.components[0];
    EXPECT_EQ(wire.resistance, 4);
    EXPECT_EQ(wire.resistivity(), 0.5);
    EXPECT_EQ(wire.wire_length(), 2);
    EXPECT_EQ(wire.cross_section(), 0.25);
}

// Each pass opens a fresh dialog and spoils one field, so the message can only come from that
// field. The compute button and OK have to refuse it in the same way.
TEST_F(ResistanceWireDialog, RefusesEachValueThatIsNotPositiveWithItsOwnMessage) {
    const struct {
        const char* key;
        const char* typed;
        const char* message;
    } cases[] = {{"rho", "0", "电阻率必须是一个正实数"},
                 {"length", "-2", "电阻丝的长度必须是一个正实数"},
                 {"section", "abc", "电阻丝的截面积必须是一个正实数"}};
    for (const auto& c : cases) {
        auto dialog = open(describe_resistance_wire(services, 0));
        retype(*dialog, c.key, c.typed);
        press(*dialog, "计算阻值");
        // Taking the messages also empties the list; otherwise the comparison after OK would find
        // two entries.
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)}) << c.key;
        EXPECT_TRUE(has_focus(*dialog, c.key));

        // Leaves the page that holds the bad field, so that OK has to turn back to it before it
        // can give the field the focus.
        show_page(*dialog, 1);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(current_page(*dialog), "基本属性");
        EXPECT_TRUE(has_focus(*dialog, c.key));
        EXPECT_EQ(experiment.components[0].resistance, 1);
    }
}

// The box works in whole hundredths of an ohm: 1234.56 ohm is 123456, dial 0 is the last digit (6)
// and dial 5 the first (1). Integers keep a turn of one dial free of rounding.
TEST(DecadeBox, SplitsAValueIntoItsSixDigitsAndTurnsOneWithWrap) {
    const int value = decade_box::hundredths_of(1234.56);
    EXPECT_EQ(value, 123456);
    for (int dial = 0; dial < 6; ++dial) EXPECT_EQ(decade_box::digit(value, dial), 6 - dial);
    EXPECT_EQ(decade_box::hundredths_of(0.1), 10);
    // Values outside the six dials are clamped: below zero to 0, and above 9999.99 ohm to 999999.
    EXPECT_EQ(decade_box::hundredths_of(-3), 0);
    EXPECT_EQ(decade_box::hundredths_of(20000), 999999);
    EXPECT_EQ(decade_box::turned(0, 3, -1), 9000); // tens at 0, turned down, reads 9: 90 ohm
    EXPECT_EQ(decade_box::turned(9000, 3, +1), 0); // and back up past 9 to 0
    // A dial wraps without carrying: the last digit goes from 9 to 0 and the tens of hundredths
    // stay at 5.
    EXPECT_EQ(decade_box::turned(123459, 0, +1), 123450);
    EXPECT_EQ(decade_box::dial_at({59, 61}), 0);
    // The point that hit dial 0 above, shifted by (238, 116), falls on dial 5. A point on no dial
    // gives -1.
    EXPECT_EQ(decade_box::dial_at({238 + 59, 116 + 61}), 5);
    EXPECT_EQ(decade_box::dial_at({14, 14}), -1); // a corner of the click rectangle, outside its ellipse
    EXPECT_EQ(decade_box::dial_at({115, 60}), -1);
}

// Wires the cell, the box and the ammeter into one loop, so the meter reading follows the
// resistance of the box and shows whether a click really reached the circuit.
class ResistanceBoxDialog : public DialogTest {
protected:
    void SetUp() override {
        cell = place(experiment, Kind::dry_cell, "E1");
        box = place(experiment, Kind::resistance_box, "变阻箱1");
        meter = place(experiment, Kind::digital_ammeter, "A1");
        // Without internal resistance in the cell the current is 1.5 V over the resistance of the
        // box, the figure the tests compare with.
        experiment.components[static_cast<std::size_t>(cell)].resistance = 0;
        experiment.components[static_cast<std::size_t>(box)].resistance = 1234.56;
        const auto id = [this](int slot, int t) {
            return experiment.components[static_cast<std::size_t>(slot)].terminal_id[static_cast<std::size_t>(t)];
        };
        // Terminal 1 of each part goes to terminal 0 of the next, and the last wire closes the
        // loop at the cell.
        wire(experiment, id(cell, 1), id(box, 0));
        wire(experiment, id(box, 1), id(meter, 0));
        wire(experiment, id(meter, 1), id(cell, 0));
        // The meter needs a current before a dialog opens. The counter is cleared afterwards, so
        // it counts only what the dialog causes.
        services.recompute_now();
        recomputes = 0;
    }
    Component& at(int slot) { return experiment.components[static_cast<std::size_t>(slot)]; }
    // Clicks the middle of a dial, in the coordinates of the widget that draws all six. The left
    // button turns the dial down by one and the right button turns it up.
    static void turn(ui::FormDialog& dialog, int dial, Qt::MouseButton button) {
        const QPoint knob = decade_box::dial_origins.at(static_cast<std::size_t>(dial)) + decade_box::knob_centre;
        QTest::mouseClick(dialog.field("hundredths"), button, {}, knob);
    }
    static QString shown(ui::FormDialog& dialog) { return qobject_cast<QLabel*>(dialog.field("value"))->text(); }

    int cell = 0, box = 0, meter = 0;
};

TEST_F(ResistanceBoxDialog, OpensOnItsValueAndEveryClickChangesTheMetersAtOnce) {
    auto dialog = open(describe_resistance_box(services, box));
    EXPECT_EQ(shown(*dialog), "1234.56 欧姆");
    snapshot(dialog.get(), "resistance-box");
    const double before = at(meter).current;
    // The sign depends on which way round the meter is wired, so only the size is compared. The
    // tolerance is fine enough to tell the steps apart: 1.5 / 1234.56 and 1.5 / 1224.56 differ by
    // about 1e-5.
    EXPECT_NEAR(std::abs(before), 1.5 / 1234.56, 1e-6);

    turn(*dialog, 3, Qt::LeftButton); // tens 3 → 2
    EXPECT_EQ(shown(*dialog), "1224.56 欧姆");
    EXPECT_EQ(at(box).resistance, 1224.56);
    EXPECT_EQ(recomputes, 1);
    EXPECT_NEAR(std::abs(at(meter).current), 1.5 / 1224.56, 1e-6);

    turn(*dialog, 5, Qt::RightButton); // thousands 1 → 2
    EXPECT_EQ(at(box).resistance, 2224.56);
    EXPECT_EQ(recomputes, 2);
    // A press that hits no dial must not recompute, so the count stays at 2.
    QTest::mouseClick(dialog->field("hundredths"), Qt::LeftButton, {}, QPoint(115, 60)); // between dials
    EXPECT_EQ(recomputes, 2);

    // The clicks have already stored the value; OK only has to leave it alone.
    press_ok(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(at(box).resistance, 2224.56);
}

// Two left clicks on dial 0 take its digit from 6 to 4, hence 1234.54. All three passes share one
// experiment, so each relies on the value restored by the one before.
TEST_F(ResistanceBoxDialog, CancelEscAndTheCloseBoxPutTheOpeningValueBack) {
    for (int way = 0; way < 3; ++way) {
        auto dialog = open(describe_resistance_box(services, box));
        turn(*dialog, 0, Qt::LeftButton);
        turn(*dialog, 0, Qt::LeftButton);
        EXPECT_EQ(at(box).resistance, 1234.54);
        if (way == 0) press_cancel(*dialog);
        if (way == 1) QTest::keyClick(dialog.get(), Qt::Key_Escape);
        if (way == 2) dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(at(box).resistance, 1234.56) << way;
    }
}

// The dials can show no more than 9999.99, so a dialog that stored its display at OK would cut
// 20000 down. Renaming alone must not do that.
TEST_F(ResistanceBoxDialog, AnUntouchedOkKeepsAValueBeyondTheDials) {
    at(box).resistance = 20000;
    auto dialog = open(describe_resistance_box(services, box));
    EXPECT_EQ(shown(*dialog), "9999.99 欧姆");
    retype(*dialog, "name", "RB");
    press_ok(*dialog);
    EXPECT_EQ(at(box).resistance, 20000);
    EXPECT_EQ(at(box).name, "RB");
    // Variable 0 is the time and the cell owns 1 to 3, so the variables of the box begin at 4.
    EXPECT_EQ(experiment.variables[4].name, "RB.u");
}

// One step below 0.01 has to be exactly 0, not a tiny remainder or some smallest value.
TEST_F(ResistanceBoxDialog, AllDialsAtZeroGiveZeroOhm) {
    at(box).resistance = 0.01;
    auto dialog = open(describe_resistance_box(services, box));
    turn(*dialog, 0, Qt::LeftButton);
    EXPECT_EQ(shown(*dialog), "0.00 欧姆");
    EXPECT_EQ(at(box).resistance, 0);
}

} // namespace
} // namespace circuit::testing
