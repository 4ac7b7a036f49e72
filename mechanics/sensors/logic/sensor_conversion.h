#pragma once
// Channel voltages into the values of the sensor kinds.
//
// A kind is named by its Chinese word, bare as the recording table stores it or in double quotes as the
// expression function `geta` and the sensor curves pass it. Each kind has one rule; the calibratable ones
// add their zero offset. Conversions happen in single precision where the sensors' tables were made.

#include "mechanics/model/recording.h"

#include <array>
#include <string_view>

namespace mechanics::sensors {

using SensorOffsets = std::array<double, sensor_offset_count>;

/// The sensor kinds a data source or a sensor curve can read, in the order their lists show them.
inline constexpr std::array<std::string_view, 10> source_sensor_kinds{
    "力", "水平加速度", "竖直加速度", "电压", "电流", "微电流", "温度", "快速温度", "气压", "光电门"};

/// The value that a sensor of `kind` shows at `volts`, with its zero offset. A kind without a rule gives 0.
double sensor_value(double volts, std::string_view kind, const SensorOffsets& offsets);

/// `kind` without one pair of enclosing double quotes.
std::string_view bare_sensor_kind(std::string_view kind);

/// Whether `kind` names a conversion rule.
bool is_sensor_kind(std::string_view kind);

/// The temperature in degrees of the temperature probe at `volts`: its table interpolated piecewise,
/// −20 outside it. Without offset.
double temperature_from_volts(float volts);

} // namespace mechanics::sensors
