#pragma once
// The eight-channel USB data collector, as the lab sees it.
//
// The real collector sits behind its maker's library, loaded at run time (library_collector.h); a lab
// without it runs with `AbsentCollector`, and tests drive the same loading with a small library of their
// own. Everything above this interface (decoding, the open state, reports, sampling) is ours.

#include <array>
#include <cstdint>

namespace mechanics::sensors {

inline constexpr int collector_block_size = 256;

/// The collector's memory block: 16 sample groups of 16 bytes, of which bytes 0 to 9 carry the data.
using CollectorBlock = std::array<std::uint8_t, collector_block_size>;

class Collector {
public:
    virtual ~Collector() = default;
    /// Device 0: 1000 ms time-outs, exclusive use, parallel memory mode. False when any step failed; the
    /// device has then been closed again.
    virtual bool open() = 0;
    /// Reads the 256-byte block from address 0. False when the read failed; `block` then holds what the
    /// device delivered into a zeroed buffer.
    virtual bool read_block(CollectorBlock& block) = 0;
    /// Closes device 0; harmless when it was never opened.
    virtual void close() = 0;
};

/// The collector of a lab whose machine has no collector library: it never opens.
class AbsentCollector final : public Collector {
public:
    bool open() override { return false; }
    bool read_block(CollectorBlock& block) override {
        block.fill(0);
        return false;
    }
    void close() override {}
};

} // namespace mechanics::sensors
