#pragma once
#include "mechanics/sensors/logic/block_decoding.h"
#include "mechanics/sensors/logic/collector.h"
#include "mechanics/sensors/logic/sensor_conversion.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mechanics::sensors {

inline constexpr std::string_view read_failed_message = "读取采集器失败。";
inline constexpr std::string_view no_collector_message = "没有连接Orvanko数据采集器,因此无法采集到传感器数据。";

/// The lab's one connection to the data collector: opened once at the first activation of the main window
/// and closed when it closes, with the latest reading of every channel for the recording table.
///
/// Reads never show anything themselves: a failed read is passed to the reporter, once for a run of
/// failures; the next failure after a good read is reported again.
class CollectorConnection {
public:
    using Reporter = std::function<void(std::string_view message)>;

    explicit CollectorConnection(std::unique_ptr<Collector> collector);

    void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }

    /// The opening sequence; later calls do nothing, so a collector plugged in later is not seen.
    bool open();
    /// Closes the device, opened or not.
    void close();
    bool is_open() const { return open_; }

    /// A fresh block from the device as eight sums of samples; nothing when the collector is not open or
    /// the read failed. A good read also becomes the latest reading.
    std::optional<ChannelSums> read_sums();

    /// The voltage of `channel` (1 to 8) read from the device now; nothing when not open, on a failed
    /// read and for other channel numbers.
    std::optional<double> read_channel_volts(int channel);

    /// The expression function `geta`: `channel` read now and converted by `kind`. 0 when there is no
    /// reading, never the conversion of a voltage that was not measured.
    double read_collector_channel(int channel, std::string_view kind, const SensorOffsets& offsets);

    /// The latest reading of `channel` converted by `kind`, without touching the device; nothing before
    /// the first good read and after a failed one.
    std::optional<double> latest_value(int channel, std::string_view kind, const SensorOffsets& offsets) const;
    std::optional<double> latest_volts(int channel) const;

private:
    void report_failure();

    std::unique_ptr<Collector> collector_;
    Reporter reporter_;
    bool tried_ = false;
    bool open_ = false;
    bool failing_ = false;
    std::optional<ChannelSums> latest_;
};

} // namespace mechanics::sensors
