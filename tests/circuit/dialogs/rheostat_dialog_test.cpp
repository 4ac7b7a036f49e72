/*
 * Works the rheostat dialog on a live circuit and checks what reaches the record, and when. A
 * slider move is stored and recomputed at once, carries a valid typed total with it and is not
 * undone by Cancel. A name, by contrast, is checked at OK and refused if another object has it.
 * The fixture wires one rheostat in series with a cell and an ammeter, so the meter reading shows
 * the branch resistance that the slider has just set.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "dialog_fixture.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

namespace circuit::testing {
namespace {

using Names = std::vector<std::string>;

// R2 has 20 ohm with its slider in the middle. Only its terminals c and a are wired, so the
// current runs through one part of the track. R3 stays unconnected and serves as a neighbour whose
// name and variables must not be touched.
class RheostatDialog : public DialogTest {
protected:
    void SetUp() override {
        cell = place(experiment, Kind::dry_cell, "E1");
        meter = place(experiment, Kind::digital_ammeter, "A1");
        // With no internal resistance in the cell, the current is 1.5 V over the part of the track
        // in use.
        experiment.components[static_cast<std::size_t>(cell)].resistance = 0;
        rheostat = place_rheostat(experiment, "R2", 20, 0.5);
        place_rheostat(experiment, "R3", 10, 0.5);
        // The reference is taken after both rheostats are in place, since adding another record
        // could move the first.
        const Rheostat& r = experiment.rheostats[0];
        const auto id = [this](int slot, int t) {
            return experiment.components[static_cast<std::size_t>(slot)].terminal_id[static_cast<std::size_t>(t)];
        };
        wire(experiment, id(cell, 1), r.terminal_id(Rheostat::c));
        wire(experiment, r.terminal_id(Rheostat::a), id(meter, 0));
        wire(experiment, id(meter, 1), id(cell, 0));
        services.recompute_now();
        // Cleared after the first solution, so a test counts only the recomputes of its own slider
        // moves.
        recomputes = 0;
    }
    Rheostat& record() { return experiment.rheostats[0]; }
    // The "position" field is a container; the slider is a child inside it.
    static QSlider* slider(ui::FormDialog& dialog) { return dialog.field("position")->findChild<QSlider*>(); }
    static QString position(ui::FormDialog& dialog) {
        return qobject_cast<QLabel*>(dialog.field("position_text"))->text();
    }
    // Only the size counts, because the sign depends on the direction in which the meter is wired.
    double meter_current() const { return std::abs(experiment.components[static_cast<std::size_t>(meter)].current); }

    int cell = 0, meter = 0, rheostat = 0;
};

TEST_F(RheostatDialog, TheSliderWorksTheRheostatAndTheMetersFollowEachStep) {
    auto dialog = open(describe_rheostat(services, rheostat));
    snapshot(dialog.get(), "rheostat");
    EXPECT_EQ(position(*dialog), "50");
    // Half of 20 ohm lies between a and c, so 1.5 / 10 = 0.15 A.
    EXPECT_NEAR(meter_current(), 1.5 / 10, 1e-9);

    // At 80 the branch between a and c gets 0.8 * 20 = 16 ohm and the other side the remaining 4.
    // The meter sees the 16.
    slider(*dialog)->setValue(80);
    EXPECT_EQ(position(*dialog), "80");
    EXPECT_EQ(record().slider, 0.8);
    EXPECT_EQ(record().branch_resistance[1], 0);
    EXPECT_DOUBLE_EQ(record().branch_resistance[2], 16);
    EXPECT_DOUBLE_EQ(record().branch_resistance[3], 4);
    EXPECT_EQ(recomputes, 1);
    EXPECT_NEAR(meter_current(), 1.5 / 16, 1e-9);

    // The arrow key needs the focus on the slider. One press moves it by a single step, from 80 to
    // 79, and counts as one more recompute.
    slider(*dialog)->setFocus();
    QTest::keyClick(slider(*dialog), Qt::Key_Left);
    EXPECT_EQ(record().slider, 0.79);
    EXPECT_EQ(recomputes, 2);

    press_cancel(*dialog);
    EXPECT_EQ(record().slider, 0.79); // a move survives Cancel
}

// At either end one branch takes all 20 ohm and the other is exactly 0, so the two still add up to
// the total.
TEST_F(RheostatDialog, TheEndsGiveTheWholeTrackToOneSide) {
    auto dialog = open(describe_rheostat(services, rheostat));
    slider(*dialog)->setValue(0);
    EXPECT_EQ(record().branch_resistance, (std::array<double, 4>{0, 0, 0, 20}));
    slider(*dialog)->setValue(100);
    EXPECT_EQ(record().branch_resistance, (std::array<double, 4>{0, 0, 20, 0}));
}

// Opening and accepting must not shift the stored fraction by even one rounding step. Position 29
// is stored as 0.29, and 0.29 * 100 comes out just below 29 in double arithmetic, so cutting off
// the decimals would show 28.
TEST_F(RheostatDialog, AnUntouchedOkKeepsEveryWholePosition) {
    for (int p = 0; p <= 100; ++p) {
        record().slider = p * 0.01;
        const double stored = record().slider;
        auto dialog = open(describe_rheostat(services, rheostat));
        // ASSERT ends the test at the first bad position instead of reporting up to a hundred
        // more.
        ASSERT_EQ(position(*dialog), QString::number(p));
        press_ok(*dialog);
        ASSERT_EQ(record().slider, stored) << p;
    }
}

// The slider goes on working while the total field holds something unusable: it then divides the
// stored total, 0.3 * 20 = 6 ohm. Only OK complains, and it leaves the text for the user to
// correct.
TEST_F(RheostatDialog, ATotalThatIsNotPositiveIsRefusedAndNeverReachesTheRecord) {
    for (const char* total : {"0", "-3", "abc"}) {
        auto dialog = open(describe_rheostat(services, rheostat));
        retype(*dialog, "total", total);
        slider(*dialog)->setValue(30);
        EXPECT_EQ(record().total_resistance, 20) << total;
        EXPECT_EQ(record().branch_resistance[2], 6);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{"请输入一个正实数！"});
        EXPECT_TRUE(has_focus(*dialog, "total"));
        EXPECT_EQ(text_of(*dialog, "total"), total); // what was typed stays
    }
    // With 40 typed, moving the slider to 25 stores both: 0.25 * 40 = 10 ohm, before OK is
    // pressed.
    auto dialog = open(describe_rheostat(services, rheostat));
    retype(*dialog, "total", "40");
    slider(*dialog)->setValue(25);
    EXPECT_EQ(record().total_resistance, 40); // a valid total goes with the slider
    EXPECT_EQ(record().branch_resistance[2], 10);
}

// Names are unique across kinds: R3 belongs to another rheostat and A1 to an ammeter, which is
// kept in a different list.
TEST_F(RheostatDialog, RenamesItsSevenVariablesAndRefusesAnotherComponentsName) {
    for (const char* taken : {"R3", "A1"}) {
        auto dialog = open(describe_rheostat(services, rheostat));
        retype(*dialog, "name", taken);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{"对象名称已存在！"}) << taken;
    }
    auto dialog = open(describe_rheostat(services, rheostat));
    retype(*dialog, "name", "R9");
    press_ok(*dialog);
    EXPECT_EQ(record().name, "R9");
    const Names names = variable_names(experiment);
    // The order is the time at 0, the cell at 1 to 3, the meter at 4, and then the seven of this
    // rheostat at 5 to 11.
    EXPECT_EQ(Names(names.begin() + 5, names.begin() + 12),
              (Names{"R9.lu", "R9.li", "R9.lr", "R9.ru", "R9.ri", "R9.rr", "R9.p"}));
    EXPECT_EQ(experiment.variables[11].object_name, "R9 总消耗功率");
    // The first variable of R3 follows directly, which shows that the renaming stopped at the
    // right place.
    EXPECT_EQ(names[12], "R3.lu");
}

} // namespace
} // namespace circuit::testing
