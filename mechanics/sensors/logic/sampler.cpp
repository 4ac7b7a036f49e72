/*
 * Reads the collector when a sample is due and stores the channel sums with their time in a ring,
 * from which ring_volts recovers voltages; both sides must use the same frame_slot mapping.
 */
#include "mechanics/sensors/logic/sampler.h"

#include <algorithm>
#include <cmath>

namespace mechanics::sensors {

namespace {
constexpr double earliest_sample_time = 1e-9; // s
}

bool Sampler::sample_if_due(CollectorConnection& connection, double elapsed, double period_ms, SampleRing& ring) {
    if (!connection.is_open() || elapsed < next_due_) return false;
    const double period = period_ms / 1000;
    if (std::isfinite(period) && period > 0) {
        // Moved on before the read, so a failed read also waits for the next due time. At 50 ms,
        // due 0.10 and elapsed 0.12 give 0.15; elapsed 0.31 gives 0.36.
        next_due_ += period;
        if (next_due_ <= elapsed) next_due_ = elapsed + period;
    } else {
        next_due_ = elapsed;
    }
    const auto sums = connection.read_sums();
    if (!sums) return false;
    push_sample(ring, *sums, elapsed);
    return true;
}

void push_sample(SampleRing& ring, const ChannelSums& sums, double elapsed) {
    // A stored index out of range would write outside the arrays.
    const int index = std::clamp(ring.next, 0, sample_ring_size - 1);
    auto& raw = ring.raw[static_cast<std::size_t>(index)];
    for (int channel = 1; channel <= channel_count; ++channel)
        raw[static_cast<std::size_t>(frame_slot(channel))] = static_cast<std::int16_t>(sums[channel - 1]);
    ring.times[static_cast<std::size_t>(index)] = std::max(elapsed, earliest_sample_time);
    ring.next = (index + 1) % sample_ring_size;
}

double ring_volts(const SampleRing& ring, int index, int channel) {
    const auto& raw = ring.raw[static_cast<std::size_t>(index)];
    return sample_ring_volts(raw[static_cast<std::size_t>(frame_slot(channel))]);
}

} // namespace mechanics::sensors
