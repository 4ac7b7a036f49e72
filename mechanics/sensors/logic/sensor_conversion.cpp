/*
 * Converts a voltage into the reading of a named sensor kind by looking the name up in one table
 * and applying the rule found there. sensor_value strips the quotes, finds the entry, computes in
 * the branch of its rule, adds the calibration offset where the entry names one, and clamps last.
 * A new linear sensor therefore needs only a table entry, while a new rule also needs a branch in
 * the switch. All data here is constant, so calls do not affect each other.
 */
#include "mechanics/sensors/logic/sensor_conversion.h"

#include "mechanics/model/geometry.h"

#include <optional>

namespace mechanics::sensors {

namespace {

enum class Rule {
    linear,      // (V − centre) × factor × factor2 + shift + offset, clamped when it has a range
    temperature, // the probe's table + offset
    pressure,    // the line through (100 kPa, 0.8 V) and (700 kPa, 4.7 V) + offset
    light,       // the line through (0, 0 V) and (20, 4.95 V) + offset
    photogate,   // 1 from 2.5 V up, else 0
    displacement // V × 0.2887 + 0.0184 + offset
};

// The bounds are floats because the value is narrowed to float before it is compared with them.
struct Range {
    float low, high;
};

// The factors are those of the sensor sheets, applied one after the other as the sheets compute them.
struct SensorKind {
    std::string_view name;
    Rule rule;
    std::optional<SensorOffset> offset; // none: offsets never change it
    double centre = 0, factor = 1, factor2 = 1, shift = 0;
    std::optional<Range> clamp{};
};

// 力 at 3 V gives (3 − 2.5) × 8 = 4, and 竖直加速度 at 3.5 V gives 9.82 − 9.82 = 0. An entry without a
// range passes its result through unclamped.
const std::array<SensorKind, 14> kinds{{
    {"力", Rule::linear, offset_force, 2.5, 8, 1, 0, Range{-20, 20}},
    {"水平加速度", Rule::linear, offset_horizontal_acceleration, 2.5, 9.82, 0.5, 0, Range{-9.82f, 9.82f}},
    {"竖直加速度", Rule::linear, offset_vertical_acceleration, 2.5, 9.82, 1, -9.82, Range{-19.64f, 9.82f}},
    {"电压", Rule::linear, offset_voltage, 2.5, 24, 0.2, 0, Range{-10, 10}},
    {"电流", Rule::linear, offset_current, 2.5, 2, 1, 0, Range{-3, 3}},
    {"微电流", Rule::linear, offset_micro_current, 2.5, 40, 1, 0, Range{-100, 100}},
    {"温度", Rule::temperature, offset_temperature},
    // The fast probe shares the ordinary probe's characteristic and calibration.
    {"快速温度", Rule::temperature, offset_temperature},
    {"气压", Rule::pressure, offset_pressure},
    {"磁", Rule::linear, offset_magnetic, 2.5, 0.4, 15},
    {"光电门", Rule::photogate, std::nullopt},
    {"位移传感器", Rule::displacement, offset_displacement},
    {"光强传感器", Rule::light, offset_light},
    {"声波传感器", Rule::linear, std::nullopt, 2.22, 100, 0.4},
}};

// The pointer refers to the constant table and stays valid; null means that no entry has this
// exact name.
const SensorKind* find_kind(std::string_view name) {
    for (const SensorKind& kind : kinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// The voltages must rise from entry to entry, since the segment search relies on it. Entry i
// belongs to −20 + 10 × i degrees, so the last one stands for 120.
constexpr std::array<double, 15> probe_volts{0.2608, 0.6091, 0.9859, 1.3316, 1.6764, 2.0203, 2.3633, 2.7055,
                                             3.0459, 3.3855, 3.7242, 4.062,  4.3989, 4.735,  5.0693};
constexpr double probe_first_degrees = -20;
constexpr double probe_step_degrees = 10;

} // namespace

std::string_view bare_sensor_kind(std::string_view kind) {
    // The length check keeps a lone quotation mark from counting as both the opening and the
    // closing one. The result views the caller's text and must not outlive it.
    if (kind.size() >= 2 && kind.front() == '"' && kind.back() == '"') return kind.substr(1, kind.size() - 2);
    return kind;
}

bool is_sensor_kind(std::string_view kind) { return find_kind(bare_sensor_kind(kind)) != nullptr; }

double temperature_from_volts(float volts) {
    const std::size_t last = probe_volts.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // Segments include their lower end only, so a voltage on a table entry belongs to one
        // segment. The last also takes its upper end, compared as a float because volts is one.
        // For example, 2.0 V lies between 1.6764 and 2.0203, the segment from 20 to 30 degrees,
        // and gives about 29.4.
        const bool in_segment =
            probe_volts[i] <= volts &&
            (volts < probe_volts[i + 1] || (i + 1 == last && volts == static_cast<float>(probe_volts[last])));
        if (!in_segment) continue;
        const double t1 = probe_first_degrees + probe_step_degrees * static_cast<double>(i);
        return line_x_at_y(static_cast<float>(t1), static_cast<float>(probe_volts[i]),
                           static_cast<float>(t1 + probe_step_degrees), static_cast<float>(probe_volts[i + 1]), volts);
    }
    // A NaN voltage matches no segment either and ends here.
    return probe_first_degrees;
}

double sensor_value(double volts_in, std::string_view name, const SensorOffsets& offsets) {
    const SensorKind* kind = find_kind(bare_sensor_kind(name));
    if (!kind) return 0;
    const float volts = static_cast<float>(volts_in);
    const double offset = kind->offset ? offsets[static_cast<std::size_t>(*kind->offset)] : 0.0;
    double value = 0;
    switch (kind->rule) {
    case Rule::linear: value = (volts - kind->centre) * kind->factor * kind->factor2 + kind->shift + offset; break;
    case Rule::temperature: value = temperature_from_volts(volts) + offset; break;
    // Halfway between the two points, 2.75 V gives 400 before the offset.
    case Rule::pressure: value = line_x_at_y(100, 0.8f, 700, 4.7f, volts) + offset; break;
    case Rule::light: value = line_x_at_y(0, 0, 20, 4.95f, volts) + offset; break;
    // Returns at once, as a gate state takes neither offset nor clamp.
    case Rule::photogate: return volts >= 2.5f ? 1 : 0;
    case Rule::displacement: value = volts * 0.2887 + 0.0184 + offset; break;
    }
    // Clamping follows the offset, so calibration cannot push a reading out of range: 力 at 5 V
    // with offset 1 gives 21 and is cut to 20. The negated comparison below also sends NaN to the
    // lower bound.
    if (!kind->clamp) return value;
    float clamped = static_cast<float>(value);
    if (clamped > kind->clamp->high)
        clamped = kind->clamp->high;
    else if (!(clamped >= kind->clamp->low))
        clamped = kind->clamp->low;
    return clamped;
}

} // namespace mechanics::sensors
