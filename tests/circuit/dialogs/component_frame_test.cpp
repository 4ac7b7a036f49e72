/*
 * Checks how component names stay unique and tied to their variables, first through the naming
 * functions alone and then through the resistor dialog that uses the same rules. A resistor brings
 * three variables whose names start with its own, so an accepted rename has to change the
 * component and the variable table together. The dialog tests type into fields by key, press OK or
 * leave, and compare the experiment with its former state; a refused value must leave both the
 * record and the variables as they were.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/property_dialogs.h"
#include "dialog_fixture.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace circuit::testing {
namespace {

using Names = std::vector<std::string>;

// The object part is what stands before the dot, and it must match in full. R11 and XR1 both
// contain R1 and keep their names.
TEST(ComponentNames, RenameCarriesTheOldNameOnlyWhereItIsTheWholeObjectPart) {
    Experiment e;
    place(e, Kind::resistor, "R1");
    place(e, Kind::resistor, "R11");
    place(e, Kind::resistor, "XR1");
    // A user variable has no dot and so no object part; neither its name nor its description may
    // change, although both begin with R1.
    script::Variable user;
    user.name = "R1x";
    user.description = "R1x 电压";
    e.variables.append(user);

    rename_object_variables(e.variables, "R1", "R7");

    EXPECT_EQ(variable_names(e),
              (Names{"t", "R7.u", "R7.i", "R7.p", "R11.u", "R11.i", "R11.p", "XR1.u", "XR1.i", "XR1.p", "R1x"}));
    // Index 0 is t, and each resistor then takes three entries in the order u, i, p: R7 has 1 to
    // 3, R11 has 4 to 6, XR1 has 7 to 9, and the user variable is at 10.
    EXPECT_EQ(e.variables[1].object_name, "R7 电压");
    EXPECT_EQ(e.variables[3].description, "R7 消耗功率");
    EXPECT_EQ(e.variables[4].object_name, "R11 电压");
    EXPECT_EQ(e.variables[10].description, "R1x 电压");
    EXPECT_EQ(e.variables[1].value, "0");
}

TEST(ComponentNames, AnotherComponentOfAnyTableTakesTheNameButTheEditedOneDoesNot) {
    Experiment e;
    place(e, Kind::resistor, "R1");
    place_relay(e, "继电器");
    place_rheostat(e, "变阻器1", 20, 0.5);
    place_pointer_meter(e, Kind::pointer_ammeter, "电流表1");

    EXPECT_FALSE(name_used_by_other(e, "R1", Table::components, 0));
    // Slot 0 again, but of another table: the edited object is identified by table and slot
    // together, so R1 now counts as taken.
    EXPECT_TRUE(name_used_by_other(e, "R1", Table::rheostats, 0));
    EXPECT_TRUE(name_used_by_other(e, "继电器", Table::components, 0));
    EXPECT_TRUE(name_used_by_other(e, "电流表1", Table::components, 0));
    EXPECT_FALSE(name_used_by_other(e, "电流表1", Table::ammeters, 0));
    // Names are compared with case, so r1 does not clash with R1. Slot 5 holds nothing, so no
    // component is exempt in this call.
    EXPECT_FALSE(name_used_by_other(e, "r1", Table::components, 5));
    EXPECT_FALSE(name_used_by_other(e, "t", Table::components, 0)); // a variable's name is free
    EXPECT_FALSE(is_usable_name(""));
    EXPECT_FALSE(is_usable_name("R 1"));
    EXPECT_TRUE(is_usable_name("电阻.1"));
}

class ResistorDialog : public DialogTest {
protected:
    // The relay is there to own the name K1 in a table other than components, which leaves the
    // resistor alone in slot 0.
    void SetUp() override {
        place(experiment, Kind::resistor, "R1");
        place_relay(experiment, "K1");
        experiment.components[0].resistance = 0.1 + 0.2; // needs 17 digits
    }
};

TEST_F(ResistorDialog, RefusesAResistanceThatIsNotPositiveOnItsPageWithTheFocusOnIt) {
    // Unlike the coil dialog, this one gives the same message for text that is no number and for a
    // number that is not positive. A decimal comma counts as no number.
    for (const char* typed : {"abc", "0", "-5", "", "1,5"}) {
        auto dialog = open(describe_resistor(services, 0));
        // Starting from the variables page makes OK turn back to the page that holds the
        // resistance before it can receive the focus.
        show_page(*dialog, 1);
        retype(*dialog, "resistance", QString::fromUtf8(typed));
        press_ok(*dialog);

        EXPECT_EQ(take_messages(), QStringList{"请输入一个正实数！"}) << typed;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(current_page(*dialog), "基本属性");
        EXPECT_TRUE(has_focus(*dialog, "resistance")) << typed;
        EXPECT_EQ(text_of(*dialog, "resistance"), QString::fromUtf8(typed));
        EXPECT_EQ(experiment.components[0].resistance, 0.1 + 0.2);
    }
}

TEST_F(ResistorDialog, AcceptsAndRenamesWithItsVariables) {
    auto dialog = open(describe_resistor(services, 0));
    retype(*dialog, "resistance", "1e3");
    retype(*dialog, "name", "R7");
    click(dialog->field("show"));
    press_ok(*dialog);

    EXPECT_TRUE(take_messages().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    const Component& r = experiment.components[0];
    EXPECT_EQ(r.resistance, 1000);
    EXPECT_EQ(r.name, "R7");
    EXPECT_EQ(r.show_values, 1);
    // The relay contributes no variables, so the table is t and the resistor's three.
    EXPECT_EQ(variable_names(experiment), (Names{"t", "R7.u", "R7.i", "R7.p"}));
    EXPECT_EQ(experiment.variables[2].object_name, "R7 电流");
}

TEST_F(ResistorDialog, RefusesANameThatIsEmptyHasABlankOrIsTaken) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"", "请输入名称"}, {"R 7", "请输入名称"}, {"K1", "对象名称已存在！"}};
    for (const auto& c : cases) {
        auto dialog = open(describe_resistor(services, 0));
        // A valid resistance typed beside the bad name must not be stored either, which the check
        // for 0.1 + 0.2 below confirms.
        retype(*dialog, "resistance", "50");
        retype(*dialog, "name", QString::fromUtf8(c.typed));
        press_ok(*dialog);

        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_TRUE(has_focus(*dialog, "name"));
        EXPECT_EQ(experiment.components[0].name, "R1");
        EXPECT_EQ(experiment.components[0].resistance, 0.1 + 0.2);
        EXPECT_EQ(variable_names(experiment), (Names{"t", "R1.u", "R1.i", "R1.p"}));
    }
}

TEST_F(ResistorDialog, AnUntouchedOkChangesNothing) {
    const Experiment before = experiment;
    auto dialog = open(describe_resistor(services, 0));
    // The edit shows a rounded text. Reading it back would store 0.3 in place of
    // 0.30000000000000004, and the comparison of whole experiments would then fail, so an
    // untouched field has to keep its stored value.
    EXPECT_EQ(text_of(*dialog, "resistance"), "0.3");
    press_ok(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(experiment == before);
}

TEST_F(ResistorDialog, TheVariablesPageFollowsTheTypedNameAndCancelKeepsTheOld) {
    auto dialog = open(describe_resistor(services, 0));
    retype(*dialog, "name", "R9");
    show_page(*dialog, 1);
    auto* grid = dialog->findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    // Asserted first, because item() returns null for a cell outside the grid and the lines below
    // dereference it.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), "电压");
    EXPECT_EQ(grid->item(2, 0)->text(), "消耗功率");
    // The page is built from the name in the edit, while the stored component is still called R1.
    EXPECT_EQ(grid->item(2, 1)->text(), "R9.p");
    snapshot(dialog.get(), "resistor-variables");
    show_page(*dialog, 0);
    snapshot(dialog.get(), "resistor");

    // Escape rejects the dialog, so neither the typed name nor the names shown in the grid reach
    // the experiment.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(experiment.components[0].name, "R1");
    EXPECT_EQ(variable_names(experiment), (Names{"t", "R1.u", "R1.i", "R1.p"}));
}

TEST_F(ResistorDialog, PropertiesOpensNothingForKindsWithoutADialogOrAnEmptySlot) {
    place(experiment, Kind::single_pole_switch, "开关");
    // A description is returned only when the kind asked for has a dialog and matches what the
    // slot holds. Slot 7 lies past the end and yields an empty result too.
    EXPECT_TRUE(describe_properties(services, Kind::resistor, 0).has_value());
    EXPECT_FALSE(describe_properties(services, Kind::resistor, 1).has_value()); // slot 1 is the switch
    EXPECT_FALSE(describe_properties(services, Kind::single_pole_switch, 1).has_value());
    EXPECT_FALSE(describe_properties(services, Kind::resistor, 7).has_value());
}

} // namespace
} // namespace circuit::testing
