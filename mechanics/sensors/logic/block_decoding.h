#pragma once
#include "mechanics/sensors/logic/collector.h"

#include <array>
#include <cstdint>

namespace mechanics::sensors {

inline constexpr int channel_count = 8;
inline constexpr int groups_per_block = 16;

/// Position of byte `byte` of sample group `group` in a block.
constexpr std::size_t block_index(int group, int byte) {
    return static_cast<std::size_t>(group) * 16 + static_cast<std::size_t>(byte);
}

/// Per channel (channel c + 1 at index c), the sum of its 16 ten-bit samples in a block: 0 to 16368.
using ChannelSums = std::array<std::int32_t, channel_count>;
/// Per channel, its voltage in volts (0 to 4.995).
using ChannelVolts = std::array<double, channel_count>;

/// Within a group, bit c of byte k is bit 9 − k of channel c + 1's sample: byte 0 holds the most
/// significant bits of all eight channels, byte 9 the least. Bytes 10 to 15 of a group are unused.
ChannelSums decode_block(const CollectorBlock& block);

/// The mean of a channel's 16 samples on the 5 V / 1024 scale, in volts. Exact in double: every
/// reading is a multiple of 5 / 16384 V.
constexpr double volts_from_sum(std::int32_t sum) { return sum * 0.0625 * (1.0 / 1024) * 5; }

ChannelVolts volts_from_sums(const ChannelSums& sums);

/// Slot of a channel (1 to 8) in the collector frame and the sample ring: channels 1 to 4 in slots 4 to 7,
/// channels 5 to 8 in slots 3 down to 0.
constexpr int frame_slot(int channel) {
    constexpr std::array<int, channel_count> slot_of{4, 5, 6, 7, 3, 2, 1, 0};
    return slot_of[static_cast<std::size_t>(channel - 1)];
}

constexpr bool is_channel(int channel) { return channel >= 1 && channel <= channel_count; }

} // namespace mechanics::sensors
