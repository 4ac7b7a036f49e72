#pragma once
#include "common/base/colour.h"
#include "mechanics/model/function_graph.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mechanics {

/// Room of the data-source list; the last entry always stays empty, so at most 999 are used.
inline constexpr int data_source_capacity = 1000;
inline constexpr int max_data_sources = data_source_capacity - 1;
inline constexpr int sensor_curve_count = 8;
inline constexpr int collector_channel_count = 8;
inline constexpr int sample_ring_size = 1000;

/// One column of the recording table.
struct DataSource {
    std::string kind{};        // "变量", "传感器", "自定义" or "表达式"; empty ends the list
    std::string name{};        // unique; the column title and its name in expressions
    std::string association{}; // variable name, channel "通道1".."通道8" or expression text
    std::string sensor_kind{}; // sensors only: "力", "温度", ...
    friend bool operator==(const DataSource&, const DataSource&) = default;
};

/// One sensor curve of a function graph.
struct SensorCurve {
    base::Colour colour{0x800000};
    std::string x_source = "数值0"; // "数值0" zero, "时钟" the sample time, "通道1".."通道8"
    std::string y_source = "数值0"; // both "数值0": the curve is off
    std::string x_kind = "(空)";    // sensor kind of a channel source
    std::string y_kind = "(空)";
    std::string draw_mode = "画点"; // or "连线"; kept, read by no drawing
    std::string last_x{};           // last drawn point as text, empty before the first
    std::string last_y{};
    friend bool operator==(const SensorCurve&, const SensorCurve&) = default;
};

/// The sensor-curve page of the function graph in the same slot.
struct SensorCurvePage {
    std::array<SensorCurve, sensor_curve_count> curves{};
    double last_time = 0; // s on the run's high-resolution clock, up to which samples are drawn
    friend bool operator==(const SensorCurvePage&, const SensorCurvePage&) = default;
};

/// Samples of the data collector, newest at `next − 1`. A time of 0 or less marks an empty entry.
struct SampleRing {
    /// Per channel, the sum of the 16 ten-bit samples of one collector block; raw × 5 / 16384 is the
    /// voltage, exactly.
    std::array<std::array<std::int16_t, collector_channel_count>, sample_ring_size> raw{};
    std::array<double, sample_ring_size> times{}; // s since the run started
    std::int32_t next = 0;
    friend bool operator==(const SampleRing&, const SampleRing&) = default;
};

/// The voltage a ring value stands for: the mean of the 16 samples × 5 / 1024, exactly.
constexpr double sample_ring_volts(std::int32_t raw) { return raw * 5 / 16384.0; }

/// Index into `RecordingState::sensor_offsets`, by calibratable sensor kind.
enum SensorOffset : int {
    offset_force,                   // 力
    offset_horizontal_acceleration, // 水平加速度
    offset_vertical_acceleration,   // 竖直加速度
    offset_voltage,                 // 电压
    offset_current,                 // 电流
    offset_micro_current,           // 微电流
    offset_temperature,             // 温度
    offset_pressure,                // 气压
    offset_magnetic,                // 磁
    offset_light,                   // 光强
    offset_displacement,            // 位移
    sensor_offset_count
};

/// Settings of the data-curve window: one quantity of chosen bodies against another.
struct DataCurveSettings {
    std::string name = "未命名曲线"; // not stored in files
    double start_time = 0;           // s
    double end_time = 10;            // s
    std::uint8_t x_quantity = 0;     // 0..9: t, x, y, |r|, vx, vy, |v|, ax, ay, |a|
    double x_origin = 0;
    double x_scale = 1; // per 40 px
    std::uint8_t y_quantity = 1;
    double y_origin = 0;
    double y_scale = 1;
    friend bool operator==(const DataCurveSettings&, const DataCurveSettings&) = default;
};

/// What an experiment holds for recording and sensors.
struct RecordingState {
    std::vector<DataSource> data_sources{}; // at most `max_data_sources`, none with an empty kind
    std::int32_t acquisition_mode = 0;      // automatic acquisition
    std::int32_t acquisition_time_base = 0; // 1 simulated time, 0 real time
    double acquisition_period = 1;          // s
    std::int32_t acquisition_running = 0;
    double next_sample_time = 0; // s
    double graph_sample_period = 0.002;
    std::array<double, sensor_offset_count> sensor_offsets{}; // zero offsets; not stored in files
    SampleRing samples{};
    std::array<SensorCurvePage, function_graph_capacity> sensor_pages{}; // page i belongs to graph slot i
    friend bool operator==(const RecordingState&, const RecordingState&) = default;
};

} // namespace mechanics
