/*
 * Turns a raw collector block into integer sums per channel and scales those sums to volts in a
 * separate step.
 */
#include "mechanics/sensors/logic/block_decoding.h"

namespace mechanics::sensors {

ChannelSums decode_block(const CollectorBlock& block) {
    ChannelSums sums{};
    for (int group = 0; group < groups_per_block; ++group) {
        std::array<std::int32_t, channel_count> sample{};
        for (int k = 0; k < 10; ++k) {
            const std::uint8_t byte = block[block_index(group, k)];
            // Shifting before adding puts byte 0's bit highest: bits 1, 0, 1 build 1, 2, then 5.
            for (int c = 0; c < channel_count; ++c) sample[c] = sample[c] << 1 | (byte >> c & 1);
        }
        for (int c = 0; c < channel_count; ++c) sums[c] += sample[c];
    }
    return sums;
}

ChannelVolts volts_from_sums(const ChannelSums& sums) {
    ChannelVolts volts{};
    for (int c = 0; c < channel_count; ++c) volts[c] = volts_from_sum(sums[c]);
    return volts;
}

} // namespace mechanics::sensors
