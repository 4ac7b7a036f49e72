// The needles as the canvas shows them: where the scale printed on the picture says.
#include "circuit/render/circuit_renderer.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace render_test;

bool red(const paint::Canvas& canvas, int x, int y) {
    const base::Colour c = canvas.pixel(x, y);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

TEST(MeterDrawing, ThreeTenthsOfAnAmpereOnTheLowRangeStandsTheNeedleUpright) {
    CircuitBuilder circuit;
    PointerMeter& meter = circuit.add_meter(Kind::pointer_ammeter, {100, 100});
    meter.section[1].potential[1] = 0.3 * 0.125;
    CircuitRenderer renderer;
    for (const double ratio : {1.0, 2.0}) {
        paint::Canvas canvas(200, 200, ratio);
        renderer.draw(canvas, circuit.experiment, {});
        // The pivot is (99, 116); 60 px of needle straight up.
        for (int y = 116 - 58; y < 116 - 12; y += 4) EXPECT_TRUE(red(canvas, 99, y)) << y;
        EXPECT_FALSE(red(canvas, 109, 116 - 40));
        EXPECT_FALSE(red(canvas, 89, 116 - 40));
    }
    // The mark under the needle's tip is the middle of the 0–0.6 scale: the dial's 15th of 30
    // divisions, a longer tick, printed on the picture at 90°.
    const QImage& dial = renderer.sprites().picture("pointer_ammeter", "", paint::Turn::none, 2.0);
    const auto darkness = [&](int x, int y) { return 255 - qGray(dial.pixel(x, y)) * qAlpha(dial.pixel(x, y)) / 255; };
    int inked = 0;
    for (int y = 2 * (70 - 53); y <= 2 * (70 - 47); ++y) inked += darkness(118, y) > 120 && darkness(126, y) < 60;
    EXPECT_GE(inked, 10);
}

TEST(MeterDrawing, DigitalMetersShowTheirReadingInTheWindowAndTheirLetterInSymbolView) {
    CircuitBuilder circuit;
    Component& ohmmeter = circuit.add(Kind::ohmmeter, {100, 100});
    ohmmeter.current = 0.01;
    CircuitRenderer renderer;
    paint::Canvas picture(200, 200), symbol(200, 200);
    renderer.draw(picture, circuit.experiment, {});
    renderer.draw(symbol, circuit.experiment, {.view = View::symbol});
    // Yellow digits on the black window.
    int yellow = 0;
    for (int y = 96; y < 111; ++y)
        for (int x = 73; x < 127; ++x) {
            const base::Colour c = picture.pixel(x, y);
            yellow += c.red() > 180 && c.green() > 180 && c.blue() < 90;
        }
    EXPECT_GT(yellow, 20);
    // The symbol view has only the circle, its letter and the leads: no window.
    EXPECT_EQ(symbol.pixel(100, 100), base::colours::white);
    EXPECT_NE(symbol.pixel(100 - 11, 100 + 30), base::colours::white);
}

TEST(MeterDrawing, BulbsBrightenWithPowerAndBurnt) {
    CircuitBuilder circuit;
    Component& bulb = circuit.add(Kind::bulb, {50, 50});
    bulb.current = 1;
    CircuitRenderer renderer;
    const auto warmth = [&](double volts, int open) {
        circuit.experiment.components[0].potential = {0, volts};
        circuit.experiment.components[0].open = open;
        paint::Canvas canvas(100, 100);
        renderer.draw(canvas, circuit.experiment, {});
        long sum = 0; // how much more red and green than blue the globe shows
        for (int y = 26; y < 50; ++y)
            for (int x = 32; x < 72; ++x) {
                const base::Colour c = canvas.pixel(x, y);
                sum += (c.red() + c.green()) / 2 - c.blue();
            }
        return sum;
    };
    const long dark = warmth(0, 0), half = warmth(5, 0), rated = warmth(10, 0), over = warmth(40, 0);
    EXPECT_LT(dark, half);
    EXPECT_LT(half, rated);
    EXPECT_LT(rated, over);
    EXPECT_NE(warmth(40, 1), over); // burnt: the dark glass, whatever the current says
    EXPECT_LT(warmth(40, 1), half);
}

} // namespace
