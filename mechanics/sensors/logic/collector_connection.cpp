/*
 * Opens the collector at most once and decodes each block it reads. Fresh readings all pass
 * through read_sums, which keeps the last good sums; the latest_ queries derive volts and
 * converted values from those without device access.
 */
#include "mechanics/sensors/logic/collector_connection.h"

namespace mechanics::sensors {

// A null collector becomes an AbsentCollector, so the other methods need no null check.
CollectorConnection::CollectorConnection(std::unique_ptr<Collector> collector)
    : collector_(collector ? std::move(collector) : std::make_unique<AbsentCollector>()) {}

bool CollectorConnection::open() {
    if (tried_) return open_;
    tried_ = true;
    open_ = collector_->open();
    return open_;
}

void CollectorConnection::close() { collector_->close(); }

std::optional<ChannelSums> CollectorConnection::read_sums() {
    // Not being open is no read failure: nothing is reported.
    if (!open_) return std::nullopt;
    CollectorBlock block{};
    if (!collector_->read_block(block)) {
        // Dropping the old sums keeps latest_volts from passing off a stale reading as current.
        latest_.reset();
        report_failure();
        return std::nullopt;
    }
    failing_ = false;
    latest_ = decode_block(block);
    return latest_;
}

std::optional<double> CollectorConnection::read_channel_volts(int channel) {
    // Checked first, so a bad channel number costs no device read.
    if (!is_channel(channel)) return std::nullopt;
    const auto sums = read_sums();
    if (!sums) return std::nullopt;
    return volts_from_sum((*sums)[static_cast<std::size_t>(channel - 1)]);
}

double CollectorConnection::read_collector_channel(int channel, std::string_view kind, const SensorOffsets& offsets) {
    const auto volts = read_channel_volts(channel);
    return volts ? sensor_value(*volts, kind, offsets) : 0.0;
}

std::optional<double> CollectorConnection::latest_volts(int channel) const {
    if (!latest_ || !is_channel(channel)) return std::nullopt;
    return volts_from_sum((*latest_)[static_cast<std::size_t>(channel - 1)]);
}

std::optional<double> CollectorConnection::latest_value(int channel, std::string_view kind,
                                                        const SensorOffsets& offsets) const {
    const auto volts = latest_volts(channel);
    if (!volts) return std::nullopt;
    return sensor_value(*volts, kind, offsets);
}

void CollectorConnection::report_failure() {
    if (failing_) return;
    // Set before the call, so a failing read made from within the reporter does not report again.
    failing_ = true;
    if (reporter_) reporter_(read_failed_message);
}

} // namespace mechanics::sensors
