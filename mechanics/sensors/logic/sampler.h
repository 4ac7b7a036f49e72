#pragma once
// Collector samples for the sensor curves and the recorded sensor columns.
//
// The frame loop calls `Sampler::sample_if_due` once in every frame of a run, before it records a row and
// draws the sensor curves: at most one device read per frame, fewer when the sampling period of the
// sensor curves is longer than a frame. Each sample becomes the connection's latest reading and one entry
// of the experiment's sample ring. No thread and no timer of its own.
//
// The ring keeps, per channel in frame-slot order, the sum of the block's 16 samples, so that a reading
// keeps its full resolution: `ring_volts` gives back exactly the voltage of the direct read.

#include "mechanics/model/recording.h"
#include "mechanics/sensors/logic/collector_connection.h"

#include <optional>

namespace mechanics::sensors {

class Sampler {
public:
    /// A new run: the next frame samples at once.
    void restart() { next_due_ = 0; }

    /// Reads the collector when `elapsed` (s since the run started) has reached the next sampling time,
    /// then schedules the next one `period_ms` later, skipping periods that frames missed. True when a
    /// sample was taken. A period that is not a positive number samples every frame.
    bool sample_if_due(CollectorConnection& connection, double elapsed, double period_ms, SampleRing& ring);

private:
    double next_due_ = 0;
};

/// Appends one sample at the ring's next index, which then advances and wraps. Times of 0 or less mark
/// empty entries, so a sample taken at the very start of a run is stamped a nanosecond in.
void push_sample(SampleRing& ring, const ChannelSums& sums, double elapsed);

/// The voltage of `channel` (1 to 8) in ring entry `index`.
double ring_volts(const SampleRing& ring, int index, int channel);

} // namespace mechanics::sensors
