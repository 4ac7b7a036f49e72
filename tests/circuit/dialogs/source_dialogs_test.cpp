/*
 * Tests the dialogs of the power supply, the single dry cell and the two kinds of cell pack. Each
 * reads its fields at OK and stores either all of them or none, so one bad value or a taken name
 * also holds back the good ones. The tests pin down the limits of each field and how a pack turns
 * the values of one cell and a cell count into the totals kept in the record. One experiment with
 * all four sources and a relay is built in SetUp.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "dialog_fixture.h"

namespace circuit::testing {
namespace {

// The relay K1 is there only to own a name that a source may not take.
class SourceDialogs : public DialogTest {
protected:
    void SetUp() override {
        supply = place(experiment, Kind::power_supply, "电源1");
        cell = place(experiment, Kind::dry_cell, "干电池1");
        pack = place(experiment, Kind::dry_cell_pack, "干电池组1");
        accumulators = place(experiment, Kind::accumulator_pack, "蓄电池组1");
        place_relay(experiment, "K1");
        // A voltage none of the tests types, so finding 5 later proves that nothing was stored.
        experiment.components[static_cast<std::size_t>(supply)].emf = 5;
    }
    Component& at(int slot) { return experiment.components[static_cast<std::size_t>(slot)]; }

    int supply = 0, cell = 0, pack = 0, accumulators = 0;
};

// The voltage may be negative or zero, but the resistance has its limit at zero: 0 is accepted and
// -0.1 is not.
TEST_F(SourceDialogs, PowerSupplyTakesAnyVoltageAndANonNegativeResistance) {
    for (const char* volts : {"-12", "0"}) {
        auto dialog = open(describe_power_supply(services, supply));
        retype(*dialog, "emf", volts);
        retype(*dialog, "resistance", "0");
        press_ok(*dialog);
        EXPECT_TRUE(take_messages().isEmpty()) << volts;
        EXPECT_EQ(at(supply).emf, std::stod(volts));
        EXPECT_EQ(at(supply).resistance, 0);
    }
    auto dialog = open(describe_power_supply(services, supply));
    retype(*dialog, "resistance", "-0.1");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"请输入一个大于或等于零的实数!"});
    EXPECT_TRUE(has_focus(*dialog, "resistance"));
    snapshot(dialog.get(), "power-supply");
}

// Text that is no number is handled differently from a resistance out of range: the field itself
// is replaced by 0. The first OK only warns and leaves the record at 5, and the second accepts the
// 0 now standing there.
TEST_F(SourceDialogs, PowerSupplyVoltageThatIsNoNumberTurnsToZeroAndIsTakenAtTheSecondOk) {
    auto dialog = open(describe_power_supply(services, supply));
    retype(*dialog, "emf", "xyz");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"请输入一个实数!"});
    EXPECT_EQ(text_of(*dialog, "emf"), "0");
    EXPECT_EQ(at(supply).emf, 5);
    press_ok(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(at(supply).emf, 0);
}

// Both fields have to be checked before either is written; otherwise the 12 would stay behind when
// the name is refused.
TEST_F(SourceDialogs, AValidVoltageWithATakenNameIsRefusedAsAWhole) {
    auto dialog = open(describe_power_supply(services, supply));
    retype(*dialog, "emf", "12");
    retype(*dialog, "name", "K1");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"对象名称已存在！"});
    dialog->reject();
    EXPECT_EQ(at(supply).emf, 5);
    EXPECT_EQ(at(supply).name, "电源1");
}

// The refused -1 keeps the dialog open, and the same dialog then accepts 0. The 1.5 V of the cell
// must survive the OK.
TEST_F(SourceDialogs, SingleCellTakesZeroResistanceAndKeepsItsVoltage) {
    auto dialog = open(describe_single_cell(services, cell));
    snapshot(dialog.get(), "dry-cell");
    retype(*dialog, "resistance", "-1");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"请输入一个大于或等于零的实数!"});
    retype(*dialog, "resistance", "0");
    retype(*dialog, "name", "E1");
    press_ok(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(at(cell).resistance, 0);
    EXPECT_EQ(at(cell).emf, 1.5);
    // The supply owns variables 1 to 3, so those of the cell are 4 to 6. Both the name and the
    // description have to follow the new name.
    EXPECT_EQ(experiment.variables[4].name, "E1.u");
    EXPECT_EQ(experiment.variables[6].description, "E1 输出功率");
}

// The record holds totals: 4 cells of 0.5 ohm give 2 ohm, and 4 * 1.5 V gives 6 V.
TEST_F(SourceDialogs, PacksComputeTheirTotalsFromTheCellCount) {
    auto dialog = open(describe_cell_pack(services, pack));
    retype(*dialog, "cell_resistance", "0.5");
    retype(*dialog, "cells", "4");
    press_ok(*dialog);
    EXPECT_EQ(at(pack).resistance, 2.0);
    EXPECT_EQ(at(pack).emf, 6.0);
    // The dialog has to turn the totals back into values per cell. Showing the stored 2 ohm as the
    // resistance of one cell would multiply it again at the next OK.
    auto reopened = open(describe_cell_pack(services, pack));
    EXPECT_EQ(text_of(*reopened, "cell_resistance"), "0.5");
    EXPECT_EQ(text_of(*reopened, "cells"), "4");
    snapshot(reopened.get(), "dry-cell-pack");

    // Both packs share one dialog, but an accumulator cell counts 2 V, so 3 cells reach the same 6
    // V.
    auto accumulator_dialog = open(describe_cell_pack(services, accumulators));
    retype(*accumulator_dialog, "cells", "3");
    press_ok(*accumulator_dialog);
    EXPECT_EQ(at(accumulators).emf, 6.0);
}

// A count has to be a whole number as typed: 2.5 is refused rather than cut to 2, and a doubled
// sign is no number.
TEST_F(SourceDialogs, PacksRefuseACellCountThatIsNoPositiveWholeNumber) {
    for (const char* cells : {"0", "-2", "2.5", "abc", "+-3"}) {
        auto dialog = open(describe_cell_pack(services, pack));
        retype(*dialog, "cells", cells);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{"请输入一个大于零的整数!"}) << cells;
        EXPECT_TRUE(has_focus(*dialog, "cells"));
    }
}

} // namespace
} // namespace circuit::testing
