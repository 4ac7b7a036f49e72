/*
 * Drives the property dialogs of four machines the way a user would and compares the component
 * records afterwards. A describe function turns a slot of the experiment into a dialog, the test
 * moves bars or types over fields by key, and OK writes back into the same slot. The coil and rod
 * dialogs leave the record untouched when OK refuses a value, while the generator dialog writes to
 * the component as its bars move. Reopening on a stored record checks the opposite conversion,
 * from signed values to choices and bar positions.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "dialog_fixture.h"

#include <QCheckBox>
#include <QSlider>
#include <numbers>

namespace circuit::testing {
namespace {

class ApparatusDialogs : public DialogTest {
protected:
    // Everything is placed before a test calls at(), which hands out references into components;
    // adding a component later could invalidate them.
    void SetUp() override {
        coil = place(experiment, Kind::coil_and_magnet, "线圈与磁铁");
        rod = place(experiment, Kind::rod_on_rails, "金属杆切割磁力线");
        ac = place(experiment, Kind::ac_generator, "交流发电机");
        dc = place(experiment, Kind::dc_generator, "直流发电机");
    }
    Component& at(int slot) { return experiment.components[static_cast<std::size_t>(slot)]; }
    // findChild searches descendants, so the keyed field is a widget around the bar, not the bar
    // itself. The result is null if it holds no bar.
    static QSlider* slider(ui::FormDialog& dialog, const char* key) { return dialog.field(key)->findChild<QSlider*>(); }

    int coil = 0, rod = 0, ac = 0, dc = 0;
};

TEST_F(ApparatusDialogs, CoilAndMagnetStoreSignedTurnsAndStrengthAndReopenOnThem) {
    auto dialog = open(describe_coil_and_magnet(services, coil));
    snapshot(dialog.get(), "coil-and-magnet");
    choose(*dialog, "winding", 1);
    slider(*dialog, "turns")->setValue(11);
    slider(*dialog, "strength")->setValue(2);
    retype(*dialog, "resistance", "2.5");
    press_ok(*dialog);
    // Bar positions count from zero and the record from one: position 11 is 12 turns, and winding
    // choice 1 makes that -12. Strength position 2 becomes 3 likewise.
    EXPECT_EQ(at(coil).turns(), -12);
    EXPECT_EQ(at(coil).magnet_strength(), 3);
    EXPECT_EQ(at(coil).resistance, 2.5);

    auto reopened = open(describe_coil_and_magnet(services, coil));
    EXPECT_EQ(reopened->draft().index("winding"), 1);
    EXPECT_EQ(slider(*reopened, "turns")->value(), 11);
    EXPECT_EQ(slider(*reopened, "strength")->value(), 2);
}

TEST_F(ApparatusDialogs, CoilResistanceTellsANonNumberFromOneThatIsNotPositive) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"abc", "请输入一个正实数。"}, {"0", "线圈的电阻必须是正实数。"}};
    for (const auto& c : cases) {
        auto dialog = open(describe_coil_and_magnet(services, coil));
        // A valid move beside the bad resistance: position 3 would be stored as 4 turns, so the
        // count must still be 6 after the refusal.
        slider(*dialog, "turns")->setValue(3);
        retype(*dialog, "resistance", c.typed);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(has_focus(*dialog, "resistance"));
        EXPECT_EQ(at(coil).turns(), 6); // nothing stored
    }
}

TEST_F(ApparatusDialogs, RodStoresTheSignedFieldAndBothShowFlags) {
    auto dialog = open(describe_rod_on_rails(services, rod));
    choose(*dialog, "direction", 1);
    snapshot(dialog.get(), "rod-on-rails");
    retype(*dialog, "b", "0.5");
    retype(*dialog, "speed", "-2");
    retype(*dialog, "length", "0.3");
    click(dialog->field("show_speed"));
    click(dialog->field("show_force"));
    press_ok(*dialog);
    EXPECT_TRUE(take_messages().isEmpty());
    // The edit holds a magnitude and the direction choice its sign, so 0.5 with choice 1 is stored
    // as -0.5 and splits again on reopening.
    EXPECT_EQ(at(rod).flux_density(), -0.5);
    EXPECT_EQ(at(rod).rod_speed(), -2);
    EXPECT_EQ(at(rod).rod_length(), 0.3);
    // Both flags share one integer as bits: 1 + 2 = 3.
    EXPECT_EQ(at(rod).show_values, 3);

    auto reopened = open(describe_rod_on_rails(services, rod));
    EXPECT_EQ(reopened->draft().index("direction"), 1);
    EXPECT_EQ(text_of(*reopened, "b"), "0.5");
    retype(*reopened, "speed", "0"); // a rod may stand still
    press_ok(*reopened);
    EXPECT_EQ(at(rod).rod_speed(), 0);
}

TEST_F(ApparatusDialogs, RodChecksEveryValueInOrderBeforeStoringAny) {
    // Speed only has to be a number, since zero and negative speeds are accepted; the other values
    // must also be greater than zero.
    const struct {
        const char* key;
        const char* typed;
        const char* message;
    } cases[] = {{"resistance", "x", "请输入一个实数。"}, {"resistance", "0", "有效电阻必须是大于零的实数。"},
                 {"b", "", "请输入一个实数。"},           {"b", "0", "磁感应强度必须是大于零的实数。"},
                 {"speed", "fast", "请输入一个实数。"},   {"length", "-1", "金属杆的长度必须是大于零的实数。"}};
    for (const auto& c : cases) {
        // A copy, not a reference, so it keeps the old values for the comparison after OK.
        const Component before = at(rod);
        auto dialog = open(describe_rod_on_rails(services, rod));
        choose(*dialog, "direction", 1);
        retype(*dialog, "resistance", "5");
        retype(*dialog, c.key, c.typed);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)}) << c.key << c.typed;
        EXPECT_TRUE(has_focus(*dialog, c.key));
        EXPECT_EQ(dialog->draft().index("direction"), 1); // the field is not flipped
        EXPECT_TRUE(at(rod) == before);
    }
}

TEST_F(ApparatusDialogs, GeneratorBarsWorkTheMachineAtOnceAndOkStoresTheirPositions) {
    // Set before opening, when the bar takes its position from the record. One step is 2π/36,
    // about 0.1745, so 1.3 is 7.45 steps and the bar stands at 7.
    at(ac).rotor_angle() = 1.3;
    auto dialog = open(describe_generator(services, ac));
    snapshot(dialog.get(), "ac-generator");
    EXPECT_EQ(slider(*dialog, "angle")->value(), 7);
    // The stored rate is the position minus 11, so 0 gives -11, 11 is standstill and 21 gives 10.
    slider(*dialog, "rate")->setValue(0);
    EXPECT_EQ(at(ac).rotation_rate(), -11);
    slider(*dialog, "field")->setValue(9);
    EXPECT_EQ(at(ac).field_strength(), 9);
    click(dialog->field("show"));
    EXPECT_EQ(at(ac).show_values, 1);
    press_cancel(*dialog);
    EXPECT_EQ(at(ac).rotation_rate(), -11); // moves survive Cancel

    auto again = open(describe_generator(services, ac));
    slider(*again, "rate")->setValue(21);
    press_ok(*again);
    EXPECT_EQ(at(ac).rotation_rate(), 10);
    // OK stores the bar's whole step, so the angle moves from 1.3 to about 1.2217.
    EXPECT_DOUBLE_EQ(at(ac).rotor_angle(), 7 * 2 * std::numbers::pi / 36);
    auto third = open(describe_generator(services, ac));
    EXPECT_EQ(slider(*third, "angle")->value(), 7);
    slider(*third, "rate")->setValue(11);
    EXPECT_EQ(at(ac).rotation_rate(), 0);

    auto dc_dialog = open(describe_generator(services, dc));
    EXPECT_EQ(dc_dialog->windowTitle(), "直流发电机");
    snapshot(dc_dialog.get(), "dc-generator");
}

} // namespace
} // namespace circuit::testing
