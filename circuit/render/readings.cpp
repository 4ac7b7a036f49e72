/*
 * Turns the solved currents and potentials of the meters into readout texts and needle angles,
 * without drawing or changing anything. The digital meters share their limits for zero and
 * overflow. The needle functions are linear in the measured value, and the dial and range helpers
 * choose which scale applies.
 */
#include "circuit/render/readings.h"

#include "common/base/number_text.h"

#include <cmath>

namespace circuit {
namespace {

/// 4 (or 3) significant digits as the meters print them.
std::string digits(double value, int count) { return base::format_g(value, count); }

std::string digital_text(double value) {
    if (std::abs(value) < 0.0001) return "0.00";
    if (std::abs(value) > 1e10) return "max err";
    return digits(value, 4);
}

} // namespace

std::string digital_voltmeter_text(const Component& meter) {
    return digital_text(meter.potential[1] - meter.potential[0]);
}

std::string digital_ammeter_text(const Component& meter) {
    if (std::abs(meter.current) < 0.0001) return "0.00";
    if (std::abs(meter.current) > 1e10) return "max err";
    // `current` is negated because the display counts current from terminal 1 to terminal 0 as
    // positive.
    return digits(-meter.current, 4);
}

std::string ohmmeter_text(const Component& meter) {
    const double current = meter.current;
    // Written as a negated comparison so that NaN gives "max" too, along with zero and negative
    // currents.
    if (!(current >= 1e-10)) return "max";
    // The total resistance less the meter's own 10 Ω: 0.02 A gives 50 - 10 = 40, and 0.1 A gives
    // 0, shown as "0.00".
    const double resistance = 1 / std::abs(current) - 10;
    if (std::abs(resistance) < 0.00001) return "0.00";
    return digits(std::abs(resistance), 3);
}

double clamp_needle(double degrees) {
    // NaN would pass both limits below, so it is sent to the left stop first.
    if (!(degrees == degrees)) return 150;
    if (degrees > 150) degrees = 150;
    if (degrees < 30) degrees = 30;
    return degrees;
}

double pointer_meter_angle(const PointerMeter& meter, Kind kind) {
    const double common = meter.section[0].potential[0];
    const double across = kind == Kind::pointer_voltmeter
                              ? meter.section[0].potential[1] - common
                              : (meter.section[1].potential[1] - common) / meter.section_resistance[0];
    // Half scale stands upright: 1.5 V gives 143.664 - 0.5 * 107.328 = 90.
    return 143.664 - across / 3 * 107.328;
}

double galvanometer_angle(const Component& meter) {
    // The two constants leave 90 at zero current; 100 µA from terminal 1 to 0 at factor 1 gives
    // 71.612.
    return 143.664 - (-meter.current * meter.range_factor()) / 6 * 10000 * 110.328 - 53.664;
}

namespace {
int dial_of(const Component& meter) {
    const double dial = meter.dial() + 0.5;
    // Checking the range before the cast keeps NaN and huge values out of the conversion. A dial
    // of 1.6 becomes 2.1 and so 2.
    return dial >= 1 && dial < 4 ? static_cast<int>(dial) : 0;
}
} // namespace

bool microammeter_has_dial(const Component& meter) { return dial_of(meter) != 0; }

double microammeter_angle(const Component& meter) {
    switch (dial_of(meter)) {
    case 1: return 144.744 - (-meter.current) / 0.0003 * 107.328;
    // The voltage across the meter, current times resistance, against a full scale of 0.03 V.
    case 2: return 144.744 - (-meter.current * meter.resistance) / 0.03 * 107.328;
    case 3: return 150 - meter.current * 22.523 * 116;
    default: return 150;
    }
}

int multimeter_position(const Component& meter) {
    const double position = meter.range_position() + 0.5;
    // Truncation is towards zero, so sums between -1 and 0 still count as position 0.
    return position > -1 && position < 8 ? static_cast<int>(position) : -1;
}

double multimeter_deflection(const Component& meter) {
    const double current = meter.current;
    const double voltage = meter.potential[0] - meter.potential[1];
    switch (multimeter_position(meter)) {
    case 0: return current * 148 * 90;
    case 1: return current * 14.8 * 90;
    case 2: return 10 * current * 90;
    // Full scale is 10 V here, then 50 V and 250 V in the next two positions. At position 4, 25 V
    // deflects by 45 degrees and sets the needle to 90.
    case 3: return voltage * 0.1 * 90;
    case 4: return voltage * 0.02 * 90;
    case 5: return voltage * 0.004 * 90;
    case 7: return current * 1480 * 90;
    default: return 0;
    }
}

double multimeter_needle_angle(const Component& meter) {
    double angle = 135 - multimeter_deflection(meter);
    // The stops also keep the angle away from 0 and 180, where the tangent draw_multimeter divides
    // by would vanish.
    if (angle > 140) angle = 140;
    if (angle < 40) angle = 40;
    if (!(angle == angle)) angle = 135;
    return angle;
}

} // namespace circuit
