/*
 * Tests the dialogs of the galvanometer and the two pointer meters, and the picker that asks for a
 * meter's polarity. A pointer meter stores two section resistances, while its dialog shows one
 * total for the chosen range, so the tests follow the sum on the way in and the split on the way
 * out. The split is one to four whatever the sections were before. SetUp places one meter of each
 * kind and a relay whose name is taken, and each test changes the records through short accessors
 * before it opens a dialog.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/components/polarity_picker.h"
#include "dialog_fixture.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

namespace circuit::testing {
namespace {

class PointerMeterDialogs : public DialogTest {
protected:
    void SetUp() override {
        // Placed first, so its variables start at entry 1 of the table, right after the initial
        // one.
        galvanometer = place(experiment, Kind::galvanometer, "G1");
        voltmeter = place_pointer_meter(experiment, Kind::pointer_voltmeter, "V1");
        ammeter = place_pointer_meter(experiment, Kind::pointer_ammeter, "A1");
        place_relay(experiment, "K1");
    }
    Component& g() { return experiment.components[static_cast<std::size_t>(galvanometer)]; }
    PointerMeter& v() { return experiment.voltmeters[static_cast<std::size_t>(voltmeter)]; }
    PointerMeter& a() { return experiment.ammeters[static_cast<std::size_t>(ammeter)]; }
    // Sets the item directly, without opening the list. The key must belong to a combo box, as the
    // cast isn't tested.
    static void select(ui::FormDialog& dialog, const char* key, int item) {
        qobject_cast<QComboBox*>(dialog.field(key))->setCurrentIndex(item);
    }
    static bool shown(ui::FormDialog& dialog, const char* key) { return dialog.field(key)->isVisible(); }

    int galvanometer = 0, voltmeter = 0, ammeter = 0;
};

TEST_F(PointerMeterDialogs, GalvanometerSelectsItsSensitivityAndStoresOneTheListLacksAsAThousandth) {
    g().range_factor() = 0.1;
    auto dialog = open(describe_galvanometer(services, galvanometer));
    snapshot(dialog.get(), "galvanometer");
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog->field("sensitivity"))->currentText(), "×0.1");
    press_ok(*dialog);
    EXPECT_EQ(g().range_factor(), 0.1);

    // The list has no entry for 5, so the box opens with nothing selected, and OK then stores
    // 0.001 in place of the 5.
    g().range_factor() = 5;
    auto unlisted = open(describe_galvanometer(services, galvanometer));
    EXPECT_EQ(qobject_cast<QComboBox*>(unlisted->field("sensitivity"))->currentIndex(), -1);
    press_ok(*unlisted);
    EXPECT_EQ(g().range_factor(), 0.001);

    auto chosen = open(describe_galvanometer(services, galvanometer));
    select(*chosen, "sensitivity", 5);
    retype(*chosen, "name", "G7");
    press_ok(*chosen);
    EXPECT_EQ(g().range_factor(), 1000);
    // Entry 2 is the galvanometer's second variable.
    EXPECT_EQ(experiment.variables[2].name, "G7.i");
}

TEST_F(PointerMeterDialogs, GalvanometerTellsANonNumberFromAResistanceThatIsNotPositive) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"abc", "内部电阻的阻值必须是一个实数。"}, {"0", "内部电阻的阻值必须大于0。"}};
    for (const auto& c : cases) {
        auto dialog = open(describe_galvanometer(services, galvanometer));
        retype(*dialog, "resistance", c.typed);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(has_focus(*dialog, "resistance"));
    }
}

TEST_F(PointerMeterDialogs, VoltmeterShowsTheResistanceOfTheCheckedRangeAndStoresSectionsOneToFour) {
    // The low range shows the first section alone, 990. The high range shows both in series, 990 +
    // 3960 = 4950.
    v().section_resistance = {990, 3960};
    v().range = PointerMeter::low;
    auto dialog = open(describe_pointer_meter(services, Kind::pointer_voltmeter, voltmeter));
    snapshot(dialog.get(), "pointer-voltmeter");
    EXPECT_TRUE(shown(*dialog, "r1"));
    EXPECT_FALSE(shown(*dialog, "r2"));
    EXPECT_EQ(text_of(*dialog, "r1"), "990");
    choose(*dialog, "range", 1);
    EXPECT_FALSE(shown(*dialog, "r1"));
    EXPECT_EQ(text_of(*dialog, "r2"), "4950");
    retype(*dialog, "r2", "5000");
    press_ok(*dialog);
    // The typed 5000 is split one to four, into 1000 and 4000, and the old sections play no part.
    EXPECT_EQ(v().section_resistance, (std::array<double, 2>{1000, 4000}));
    EXPECT_EQ(v().range, PointerMeter::high);
}

TEST_F(PointerMeterDialogs, DefaultsFillBothRowsAndTheHighRangeStoresTheForcedRatio) {
    auto dialog = open(describe_pointer_meter(services, Kind::pointer_voltmeter, voltmeter));
    press(*dialog, "使用默认值");
    EXPECT_EQ(text_of(*dialog, "r1"), "990");
    EXPECT_EQ(text_of(*dialog, "r2"), "4990");
    press_ok(*dialog);
    // The default total of 4990 for the high range is divided by five: 998 for the first section
    // and 4 * 998 = 3992 for the second. The 990 in the other row is not used.
    EXPECT_EQ(v().section_resistance, (std::array<double, 2>{998, 3992}));

    auto ammeter_dialog = open(describe_pointer_meter(services, Kind::pointer_ammeter, ammeter));
    snapshot(ammeter_dialog.get(), "pointer-ammeter");
    choose(*ammeter_dialog, "range", 0);
    retype(*ammeter_dialog, "r1", "0.125");
    press_ok(*ammeter_dialog);
    // For the ammeter the low range's value is split the same way: 0.125 / 5 = 0.025, and four
    // times that is 0.1.
    EXPECT_EQ(a().section_resistance, (std::array<double, 2>{0.025, 0.1}));
    EXPECT_EQ(a().range, PointerMeter::low);
}

// Both upper limits are exclusive: 1e12 is refused while 999999999999, one less, passes, and 100
// is refused for the ammeter while 99.9 passes. Zero is excluded as well, so a negative value gets
// the same message.
TEST_F(PointerMeterDialogs, RangeLimitsAndAnUnknownRange) {
    const struct {
        Kind kind;
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {{Kind::pointer_voltmeter, "1e12", "内阻的阻值必须大于零且小于1e12欧姆."},
                 {Kind::pointer_voltmeter, "999999999999", ""},
                 {Kind::pointer_voltmeter, "x", "内阻的阻值必须是一个实数."},
                 {Kind::pointer_ammeter, "100", "内阻的阻值必须大于零且小于100欧姆."},
                 {Kind::pointer_ammeter, "-1", "内阻的阻值必须大于零且小于100欧姆."},
                 {Kind::pointer_ammeter, "99.9", ""}};
    for (const auto& c : cases) {
        const int slot = c.kind == Kind::pointer_ammeter ? ammeter : voltmeter;
        auto dialog = open(describe_pointer_meter(services, c.kind, slot));
        retype(*dialog, "r2", c.typed);
        press_ok(*dialog);
        // An accepted value must show no message at all, hence the empty list.
        const QStringList expected = *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(take_messages(), expected) << c.typed;
        if (*c.message) {
            EXPECT_TRUE(has_focus(*dialog, "r2"));
        }
    }

    // Zero is neither the low nor the high range. No radio button is checked, the row of the high
    // range is on show, and OK settles on high.
    v().range = 0;
    auto dialog = open(describe_pointer_meter(services, Kind::pointer_voltmeter, voltmeter));
    EXPECT_EQ(dialog->draft().index("range"), -1);
    EXPECT_TRUE(shown(*dialog, "r2"));
    press_ok(*dialog);
    EXPECT_EQ(v().range, PointerMeter::high);
}

TEST_F(PointerMeterDialogs, AValidResistanceWithATakenNameStoresNothing) {
    // A copy and not a reference, since v() refers to the live record. The resistance alone would
    // be accepted, so equality shows that nothing is stored until every field has passed.
    const PointerMeter before = v();
    auto dialog = open(describe_pointer_meter(services, Kind::pointer_voltmeter, voltmeter));
    retype(*dialog, "r2", "1234");
    retype(*dialog, "name", "K1");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"对象名称已存在！"});
    press_cancel(*dialog);
    EXPECT_TRUE(v() == before);
}

TEST_F(PointerMeterDialogs, PolarityPickerGivesForwardReverseAndReverseWhenClosed) {
    for (const Kind kind : {Kind::galvanometer, Kind::digital_ammeter}) {
        PolarityPicker picker(services, kind);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        // The button's width depends on the kind, 130 for the galvanometer and 80 for the digital
        // ammeter.
        EXPECT_EQ(picker.forward_button()->width(), kind == Kind::galvanometer ? 130 : 80);
        snapshot(&picker, kind == Kind::galvanometer ? "polarity-galvanometer" : "polarity-digital-ammeter");
        QTest::mouseClick(picker.forward_button(), Qt::LeftButton);
        EXPECT_EQ(picker.polarity(), polarity::forward);
    }
    PolarityPicker reverse(services, Kind::pointer_voltmeter);
    reverse.show();
    snapshot(&reverse, "polarity-voltmeter");
    QTest::mouseClick(reverse.reverse_button(), Qt::LeftButton);
    EXPECT_EQ(reverse.polarity(), polarity::reverse);
    PolarityPicker closed(services, Kind::pointer_ammeter);
    closed.show();
    // No button was clicked, so the picker reports its answer for a closed window, which is
    // reverse.
    closed.close();
    EXPECT_EQ(closed.polarity(), polarity::reverse);
}

} // namespace
} // namespace circuit::testing
