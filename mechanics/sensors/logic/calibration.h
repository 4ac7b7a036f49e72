#pragma once
// Zero calibration of a sensor kind: the mean of 50 readings of one channel, taken a little over 10 ms
// apart, is compared with a standard value that the user typed; the difference becomes the kind's offset.
//
// The calibration dialog checks its fields with `check_calibration`, then drives a `Calibration` from
// its timer, one reading per tick, so that the window stays responsive.

#include "mechanics/sensors/logic/collector_connection.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace mechanics::sensors {

struct CalibratedKind {
    std::string_view name;       // as the dialog's list shows it
    SensorOffset slot;           // the offset it sets
    std::string_view conversion; // the kind its readings are converted by
};

/// The kinds of the dialog's list, in its order. Displacement and light are read through the conversions
/// named for their sensors.
inline constexpr std::array<CalibratedKind, 11> calibration_kinds{{
    {"力", offset_force, "力"},
    {"位移", offset_displacement, "位移传感器"},
    {"水平加速度", offset_horizontal_acceleration, "水平加速度"},
    {"竖直加速度", offset_vertical_acceleration, "竖直加速度"},
    {"电压", offset_voltage, "电压"},
    {"电流", offset_current, "电流"},
    {"微电流", offset_micro_current, "微电流"},
    {"温度", offset_temperature, "温度"},
    {"气压", offset_pressure, "气压"},
    {"磁", offset_magnetic, "磁"},
    {"光强", offset_light, "光强传感器"},
}};

inline constexpr std::string_view calibration_done_message = "校准完成.";

enum class CalibrationField { channel, kind, value };

struct CalibrationFault {
    std::string_view message;
    CalibrationField focus;
};

struct CalibrationPlan {
    int channel = 1;             // 1 to 8
    SensorOffset slot{};         // the offset being calibrated
    std::string_view conversion; // the kind the readings are converted by
    double standard = 0;         // the value the sensor should show
};

/// The dialog's checks in order. `channel_index` and `kind_index` are the picks of its two lists
/// (−1 for none); `value_text` is the standard value as typed.
std::variant<CalibrationPlan, CalibrationFault> check_calibration(int channel_index, int kind_index,
                                                                  std::string_view value_text);

class Calibration {
public:
    static constexpr int reading_count = 50;
    /// Readings lie more than 10 ms apart.
    static constexpr int reading_interval_ms = 11;

    enum class Step { reading, done, failed };

    explicit Calibration(CalibrationPlan plan) : plan_(plan) {}

    /// One reading, converted without the offset being calibrated. After the last one the offset in
    /// `offsets` becomes standard − mean (`done`). A failed read ends the calibration (`failed`) and
    /// leaves `offsets` as they were; the connection has reported the failure.
    Step take_reading(CollectorConnection& connection, SensorOffsets& offsets);

    /// Readings taken so far, for the progress bar (0 to 50).
    int progress() const { return taken_; }

private:
    CalibrationPlan plan_;
    int taken_ = 0;
    double sum_ = 0;
};

} // namespace mechanics::sensors
