// What the meters show for a solve, and the value texts beside the components.
#include "circuit/model/defaults.h"
#include "circuit/render/component_sprites.h"
#include "circuit/render/readings.h"
#include "circuit/render/value_texts.h"

#include <gtest/gtest.h>

namespace {

using namespace circuit;

// Stands in for a finished solve: it keeps the kind's defaults and overwrites only the current and
// the two terminal potentials. A positive current runs from terminal 0 to terminal 1, so a current
// that enters at terminal 1 is passed as negative.
Component with(Kind kind, double current, double v0 = 0, double v1 = 0) {
    Component c = make_component(kind);
    c.current = current;
    c.potential = {v0, v1};
    return c;
}

TEST(DigitalReadout, VoltmeterShowsTerminal1OverTerminal0WithFourDigits) {
    struct Case {
        double v0, v1;
        // The reading is v1 - v0, so 2 V against 0 V gives -2. 12.3456 is rounded to four
        // significant digits, 0.00005 is small enough to show as 0.00, and 2e10 gives an error
        // text instead of a number.
        const char* text;
    } cases[] = {{0, 1.5, "1.5"}, {2, 0, "-2"}, {0, 0.00005, "0.00"}, {0, 12.3456, "12.35"}, {0, 2e10, "max err"}};
    for (const Case& c : cases) EXPECT_EQ(digital_voltmeter_text(with(Kind::digital_voltmeter, 0, c.v0, c.v1)), c.text);
}

TEST(DigitalReadout, AmmeterShowsTheCurrentInAtTerminal1) {
    // The sign turns between the solve and the display: -0.2 A in the model is 0.2 A entering at
    // terminal 1.
    EXPECT_EQ(digital_ammeter_text(with(Kind::digital_ammeter, -0.2)), "0.2");
    EXPECT_EQ(digital_ammeter_text(with(Kind::digital_ammeter, 0.00009)), "0.00");
    EXPECT_EQ(digital_ammeter_text(with(Kind::digital_ammeter, -3e10)), "max err");
}

// The finite readings fit 1 / I - 10: 0.01 A gives 100 - 10 = 90, 0.1 A gives 0, and 1/1244 A
// gives 1234, shown to three digits. A zero or negative current yields no usable quotient and
// reads max.
TEST(DigitalReadout, OhmmeterFindsTheResistanceFromItsOwnCurrent) {
    EXPECT_EQ(ohmmeter_text(with(Kind::ohmmeter, 0)), "max");
    EXPECT_EQ(ohmmeter_text(with(Kind::ohmmeter, -0.5)), "max");
    EXPECT_EQ(ohmmeter_text(with(Kind::ohmmeter, 0.1)), "0.00");
    EXPECT_EQ(ohmmeter_text(with(Kind::ohmmeter, 0.01)), "90");
    EXPECT_EQ(ohmmeter_text(with(Kind::ohmmeter, 1 / 1244.0)), "1.23e+03");
}

// The inner potential is written into both sections because they meet at that terminal; different
// values there would describe a meter no solve can produce.
PointerMeter two_range(Kind kind, double common, double inner, double far) {
    PointerMeter meter = make_pointer_meter(kind);
    meter.section[0].potential = {common, inner};
    meter.section[1].potential = {inner, far};
    return meter;
}

TEST(Needle, TwoRangeMetersReadTheirScales) {
    // 0.3 A through the 0.6 A terminal: 0.125 Ω from common to far, half scale: upright.
    EXPECT_NEAR(pointer_meter_angle(two_range(Kind::pointer_ammeter, 0, 0, 0.3 * 0.125), Kind::pointer_ammeter), 90,
                1e-9);
    // 3 A through the 3 A terminal: full scale.
    EXPECT_NEAR(pointer_meter_angle(two_range(Kind::pointer_ammeter, 0, 0.075, 0.075), Kind::pointer_ammeter), 36.336,
                1e-9);
    // Zero rests at 143.664 and full scale lies at 36.336, each 53.664 degrees from upright, so
    // the angle falls as the reading grows.
    EXPECT_NEAR(pointer_meter_angle(two_range(Kind::pointer_voltmeter, 0, 0, 0), Kind::pointer_voltmeter), 143.664,
                1e-9);
    EXPECT_NEAR(pointer_meter_angle(two_range(Kind::pointer_voltmeter, 0, 3, 3), Kind::pointer_voltmeter), 36.336,
                1e-9);
    // On a linear scale 4 V of 3 V would land near 0.56 degrees, far past the right stop, so the
    // clamp holds the needle at 30.
    EXPECT_EQ(clamp_needle(pointer_meter_angle(two_range(Kind::pointer_voltmeter, 0, 4, 4), Kind::pointer_voltmeter)),
              30);
    // NaN fails every ordered comparison, so the clamp has to settle it on purpose; it comes out
    // at the left stop.
    EXPECT_EQ(clamp_needle(std::numeric_limits<double>::quiet_NaN()), 150);
}

TEST(Needle, GalvanometerAndMicroammeter) {
    Component g = with(Kind::galvanometer, -0.0001);
    // A sixth of the 110.328 degree span to the right of upright, since a negative current turns
    // this needle right.
    EXPECT_NEAR(galvanometer_angle(g), 90 - 110.328 / 6, 1e-9);
    g.current = 0;
    EXPECT_NEAR(galvanometer_angle(g), 90, 1e-9);
    g.current = 1; // from terminal 0 to terminal 1: to the left, against the stop
    EXPECT_EQ(clamp_needle(galvanometer_angle(g)), 150);
    g.current = -1;
    EXPECT_EQ(clamp_needle(galvanometer_angle(g)), 30);

    Component micro = with(Kind::microammeter, -0.0003);
    micro.dial() = 1;
    EXPECT_NEAR(microammeter_angle(micro), 37.416, 1e-9);
    // On this dial zero current sits at the left stop, 150, and 0.01 A moves the needle 26.12668
    // degrees to the right.
    micro.dial() = 3;
    micro.current = 0;
    EXPECT_NEAR(microammeter_angle(micro), 150, 1e-9);
    micro.current = 0.01;
    EXPECT_NEAR(microammeter_angle(micro), 150 - 26.12668, 1e-9);
    micro.dial() = 4;
    EXPECT_FALSE(microammeter_has_dial(micro));
}

TEST(Needle, MultimeterByRangePosition) {
    Component m = make_component(Kind::multimeter);
    EXPECT_EQ(multimeter_position(m), 6);
    EXPECT_EQ(multimeter_needle_angle(m), 135); // off rests the needle
    // Here 5 V at terminal 0 over terminal 1 gives half deflection, midway between 135 and 45. The
    // polarity is the reverse of the digital voltmeter's.
    m.range_position() = 3;
    m.potential = {5, 0};
    EXPECT_NEAR(multimeter_needle_angle(m), 90, 1e-9);
    m.potential = {-5, 0};
    // The same 45 degrees to the other side would be 180, but the needle stops at 140.
    EXPECT_EQ(multimeter_needle_angle(m), 140);
    // This range follows the current: the -5 V left over from the step before has no effect. The
    // angle is 135 - 90 × 148 × I, so 148 ohm outside halves the current and the deflection.
    m.range_position() = 0;
    m.current = 1 / 148.0; // shorted
    EXPECT_NEAR(multimeter_needle_angle(m), 45, 1e-9);
    m.current = 1 / 296.0; // across 148 ohm
    EXPECT_NEAR(multimeter_needle_angle(m), 90, 1e-9);
    m.range_position() = 2;
    m.current = 0.2;
    EXPECT_EQ(multimeter_needle_angle(m), 40);
    m.range_position() = -0.7; // rounds towards zero to 0
    EXPECT_EQ(multimeter_position(m), 0);
    m.range_position() = 9;
    // A position beyond the switch gives -1 rather than the nearest range.
    EXPECT_EQ(multimeter_position(m), -1);
}

TEST(BulbPicture, BrightensWithPowerAndShowsBurntWhenOpen) {
    Component bulb = make_component(Kind::bulb); // 10 W, brightness class 8
    EXPECT_EQ(bulb_level(bulb), 1);              // dark
    bulb.current = 1;
    bulb.potential = {0, 10}; // rated power
    EXPECT_EQ(bulb_level(bulb), 8);
    // 5 V × 1 A is 5 W of the rated 10 W, so the level falls from 8 to 4.
    bulb.potential = {0, 5}; // half the power
    EXPECT_EQ(bulb_level(bulb), 4);
    bulb.potential = {0, 100};
    // Ten times the rated power would scale to 80; the level is capped at 10.
    EXPECT_EQ(bulb_level(bulb), 10);
    // The burnt picture wins over brightness: voltage and current still describe 100 W here.
    bulb.open = 1;
    EXPECT_EQ(bulb_level(bulb), 11);
    bulb.open = 0;
    bulb.rated_power() = 0; // a damaged record draws, dark or bright, but draws
    EXPECT_EQ(bulb_level(bulb), 10);
}

TEST(SignalLamp, ColoursOneToSevenAndNothingElse) {
    EXPECT_EQ(signal_lamp_colour(1), "red");
    EXPECT_EQ(signal_lamp_colour(4), "green");
    // The fraction is dropped, not rounded: 7.9 is still colour 7, while rounding would make it 8,
    // which has no name.
    EXPECT_EQ(signal_lamp_colour(7.9), "purple");
    EXPECT_EQ(signal_lamp_colour(0), "");
    EXPECT_EQ(signal_lamp_colour(8), "");
}

TEST(ValueTexts, LabelsValuesAndUnitsAsWritten) {
    Component box = make_component(Kind::resistance_box);
    box.resistance = 25;
    EXPECT_EQ(value_texts(box), std::vector<std::string>{"电阻值: 25.00 欧姆"});
    EXPECT_EQ(resistance_box_text(0.1), "0.10");
    EXPECT_EQ(resistance_box_text(1e20), "1E");

    Component pack = make_component(Kind::dry_cell_pack);
    // The model holds the voltage of the whole pack, so the text divides it: 9 V over 6 cells is
    // 1.5 V each. The resistance is already per cell and is printed as it stands.
    pack.emf = 9;
    pack.cell_count() = 6;
    pack.cell_resistance() = 0.5;
    EXPECT_EQ(value_texts(pack),
              (std::vector<std::string>{"单节电压: 1.5 伏特", "单节内阻: 0.5 欧姆", "串联节数: 6 节"}));

    Component bulb = make_component(Kind::bulb);
    EXPECT_EQ(value_texts(bulb),
              (std::vector<std::string>{"额定电压: 10 伏特", "额定功率: 10 瓦特", "最大电流: 1.5 安培"}));
    EXPECT_TRUE(value_texts(make_component(Kind::diode)).empty());

    Relay relay;
    // The comparison covers spacing too: the second text has no blank after its colon or before
    // its unit, unlike the first.
    EXPECT_EQ(value_texts(relay), (std::vector<std::string>{"线圈电阻: 1 欧姆", "吸合电流:0.1安培"}));
    Rheostat rheostat;
    EXPECT_EQ(value_texts(rheostat), (std::vector<std::string>{"总阻值: 50 欧姆", "滑片位置:50%"}));
}

} // namespace
