/*
 * Drives the property dialogs of the digital ammeter, the ohmmeter and the microammeter through
 * their widgets and checks what OK writes into the experiment. A test opens a form on a slot from
 * SetUp, types or picks values, presses OK, and then reads the messages, the focus, the component
 * record and the variable table. Positions in that table follow from the placing order: entry 0 is
 * there beforehand, the ammeter has entry 1, the ohmmeter 2 to 4, and the microammeter starts at
 * 5. Changing the order in SetUp shifts these indexes.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "dialog_fixture.h"

#include <QTableWidget>

namespace circuit::testing {
namespace {

using Names = std::vector<std::string>;

class DigitalMeterDialogs : public DialogTest {
protected:
    void SetUp() override {
        ammeter = place(experiment, Kind::digital_ammeter, "数字电流表1");
        ohmmeter = place(experiment, Kind::ohmmeter, "数字欧姆表1");
        micro = place(experiment, Kind::microammeter, "微安表1");
        // Holds the name K1 for the refusal tests.
        place_relay(experiment, "K1");
        at(micro).resistance = 100;
        // Stored dials count from one and the dialog's choices from zero, so dial 1 opens as
        // choice 0.
        at(micro).dial() = 1;
    }
    // Looks the record up on each call, since placing another component may move the vector's
    // elements and leave an older reference dangling.
    Component& at(int slot) { return experiment.components[static_cast<std::size_t>(slot)]; }

    int ammeter = 0, ohmmeter = 0, micro = 0;
};

TEST_F(DigitalMeterDialogs, DigitalAmmeterTestsTheNameBeforeTheResistance) {
    for (const char* typed : {"0", "abc"}) {
        auto dialog = open(describe_digital_meter(services, ammeter));
        retype(*dialog, "resistance", typed);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{"请输入一个大于零的实数。"}) << typed;
        EXPECT_TRUE(has_focus(*dialog, "resistance"));
        // The resistance is still wrong at this point, yet only the name is reported, which shows
        // that the name is tested first.
        retype(*dialog, "name", "K1");
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{"对象名称已存在！"});
        EXPECT_TRUE(has_focus(*dialog, "name"));
    }
    auto dialog = open(describe_digital_meter(services, ammeter));
    snapshot(dialog.get(), "digital-ammeter");
    retype(*dialog, "resistance", "0.01");
    retype(*dialog, "name", "A9");
    press_ok(*dialog);
    EXPECT_EQ(at(ammeter).resistance, 0.01);
    EXPECT_EQ(variable_names(experiment)[1], "A9.i");
}

TEST_F(DigitalMeterDialogs, OhmmeterListsTheNamesAsTypedAndRenamesItsThreeVariables) {
    auto dialog = open(describe_digital_meter(services, ohmmeter));
    EXPECT_EQ(dialog->field("resistance"), nullptr);
    retype(*dialog, "name", "R9");
    auto* grid = dialog->findChild<QTableWidget*>();
    ASSERT_EQ(grid->rowCount(), 3);
    // Read before OK is pressed, so the grid has to follow the name while it is being typed.
    EXPECT_EQ(grid->item(1, 1)->text(), "R9.i");
    EXPECT_EQ(grid->item(2, 0)->text(), "输出功率");
    snapshot(dialog.get(), "ohmmeter");
    press_ok(*dialog);
    const Names names = variable_names(experiment);
    // The end of the range is exclusive, so this takes entries 2, 3 and 4.
    EXPECT_EQ(Names(names.begin() + 2, names.begin() + 5), (Names{"R9.u", "R9.i", "R9.p"}));
}

TEST_F(DigitalMeterDialogs, MicroammeterProposesAFreeNameForEachDial) {
    // Occupies the first name the ohm dial would propose, which pushes the proposal on to number
    // 2. The ohmmeter from SetUp has a longer name and doesn't count.
    place(experiment, Kind::ohmmeter, "欧姆表1");
    auto dialog = open(describe_microammeter(services, micro));
    choose(*dialog, "choice", 2);
    EXPECT_EQ(text_of(*dialog, "name"), "欧姆表2");
    EXPECT_FALSE(dialog->field("r1")->isVisible());
    EXPECT_FALSE(dialog->field("r2")->isVisible());
    choose(*dialog, "choice", 1);
    EXPECT_EQ(text_of(*dialog, "name"), "毫伏表1");
    EXPECT_EQ(text_of(*dialog, "r2"), "100");
    snapshot(dialog.get(), "microammeter-millivolt");
    choose(*dialog, "choice", 0);
    EXPECT_EQ(text_of(*dialog, "name"), "微安表1"); // its own name is free
}

TEST_F(DigitalMeterDialogs, MicroammeterOhmDialStoresItsFixedValuesWhateverTheEditsHold) {
    auto dialog = open(describe_microammeter(services, micro));
    // The same kind of text is refused on the first dial; here it must not matter, because the ohm
    // dial ignores the edit.
    retype(*dialog, "r1", "abc");
    choose(*dialog, "choice", 2);
    snapshot(dialog.get(), "microammeter-ohm");
    press_ok(*dialog);
    EXPECT_TRUE(take_messages().isEmpty());
    EXPECT_EQ(at(micro).resistance, 22.523);
    EXPECT_EQ(at(micro).emf, 1.0);
    // Choice 2 is stored as dial 3, one higher.
    EXPECT_EQ(at(micro).dial(), 3);
    EXPECT_EQ(at(micro).name, "欧姆表1");
    EXPECT_EQ(variable_names(experiment)[5], "欧姆表1.u");
}

TEST_F(DigitalMeterDialogs, MicroammeterRefusalsStoreNothing) {
    const struct {
        const char* typed;
        const char* name;
        const char* message;
    } cases[] = {{"x", "微安表1", "内阻的阻值必须是一个实数."},
                 {"0", "微安表1", "内阻的阻值必须大于零."},
                 {"50", "K1", "对象名称已存在！"}};
    for (const auto& c : cases) {
        // A copy of the whole experiment, so the comparison below also notices a change outside
        // the microammeter. In the third case the valid 50 must not be stored either, since the
        // name is refused.
        const Experiment before = experiment;
        auto dialog = open(describe_microammeter(services, micro));
        retype(*dialog, "r1", c.typed);
        retype(*dialog, "name", QString::fromUtf8(c.name));
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(text_of(*dialog, "r1"), c.typed);
        press_cancel(*dialog);
        EXPECT_TRUE(experiment == before) << c.typed;
    }
}

TEST_F(DigitalMeterDialogs, MicroammeterOpensOnTheNearestDialAndDefaultsTouchNeitherDialNorName) {
    // The nearest dial to 2.4 is 2, which is choice 1.
    at(micro).dial() = 2.4;
    auto second = open(describe_microammeter(services, micro));
    EXPECT_EQ(second->draft().index("choice"), 1);
    EXPECT_EQ(text_of(*second, "r2"), "100");
    press(*second, "使用默认值");
    EXPECT_EQ(text_of(*second, "r1"), "100");
    EXPECT_EQ(text_of(*second, "r2"), "1000000000000");
    EXPECT_EQ(second->draft().index("choice"), 1);
    EXPECT_EQ(text_of(*second, "name"), "微安表1");

    // A dial of 0 stands for none: both resistance rows show, and r1 stays empty although SetUp
    // gave the record 100.
    at(micro).dial() = 0;
    auto none = open(describe_microammeter(services, micro));
    EXPECT_EQ(none->draft().index("choice"), 0);
    EXPECT_EQ(none->draft().index("dial"), 0);
    EXPECT_TRUE(none->field("r1")->isVisible());
    EXPECT_TRUE(none->field("r2")->isVisible());
    EXPECT_EQ(text_of(*none, "r1"), "");
    snapshot(none.get(), "microammeter-no-dial");
}

} // namespace
} // namespace circuit::testing
