// The collector through the lab's own run-time loading, with a fake library in place of the maker's.

#include "mechanics/sensors/logic/block_decoding.h"
#include "mechanics/sensors/logic/calibration.h"
#include "mechanics/sensors/logic/collector_connection.h"
#include "mechanics/sensors/logic/library_collector.h"
#include "mechanics/sensors/logic/sampler.h"

#include "tests/mechanics/sensors/logic/fake_collector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

// A group is 16 bytes, of which the first ten carry one bit each of a 10-bit sample for the eight
// channels. The other six get arbitrary values here, to show that they do not reach the result: a
// full sample stays 1023, and 1023 · 5 / 1024 is 4.9951171875 V.
TEST(BlockDecoding, BitsIntoChannels) {
    CollectorBlock block{};
    block.fill(0xFF);
    for (int g = 0; g < groups_per_block; ++g)
        for (int k = 10; k < 16; ++k) block[block_index(g, k)] = static_cast<std::uint8_t>(k * 7);
    for (std::int32_t sum : decode_block(block)) EXPECT_EQ(volts_from_sum(sum), 4.9951171875);

    const ChannelVolts half = volts_from_sums(decode_block(half_scale_on_channel_3()));
    EXPECT_EQ(half, (ChannelVolts{0, 0, 2.5, 0, 0, 0, 0, 0}));

    // Eight groups at 0 and eight at 1023 average to 511.5.
    CollectorBlock mixed{};
    for (int g = 8; g < 16; ++g)
        for (int k = 0; k < 10; ++k) mixed[block_index(g, k)] = 0xFF;
    // The sum is 8 · 1023 = 8184 over 16 samples; 511.5 · 5 / 1024 gives the voltage. Averaging in
    // whole numbers would lose the half.
    EXPECT_EQ(volts_from_sums(decode_block(mixed))[0], 2.49755859375);
    // Slots of a frame do not run in channel order, so code that indexes raw sums has to go
    // through frame_slot.
    EXPECT_EQ(frame_slot(1), 4);
    EXPECT_EQ(frame_slot(8), 0);
}

TEST(Collector, OpensWithTheLibrarysSequence) {
    FakeLibrary fake;
    CollectorConnection connection = fake_connection();
    EXPECT_TRUE(connection.open());
    // The fake library logs each call as name(index,arguments). The order matters as much as the
    // values: the device is opened before its time-outs, exclusive use and parallel mode are set.
    EXPECT_EQ(fake.take_log(), "open(0);timeout(0,1000,1000);exclusive(0,1);parallel(0,2);");
    EXPECT_TRUE(connection.open()); // once per run of the lab
    EXPECT_EQ(fake.take_log(), "");
    fake.set_block(half_scale_on_channel_3());
    EXPECT_EQ(connection.read_channel_volts(3), 2.5);
    EXPECT_EQ(fake.take_log(), "read(0,256);");
    connection.close();
    EXPECT_EQ(fake.take_log(), "close(0);");
}

// The steps are numbered as in the fake library: 1 open, 2 time-outs, 3 exclusive use, 4 parallel
// mode. Even when the open itself fails, the connection still calls close.
TEST(Collector, AFailingStepClosesAndStaysClosed) {
    for (int step = 1; step <= 4; ++step) {
        FakeLibrary fake;
        fake.fail_open_step(step);
        CollectorConnection connection = fake_connection();
        EXPECT_FALSE(connection.open()) << step;
        const std::string log = fake.take_log();
        // "close(0);" has nine characters, so this compares the last call in the log whatever came
        // before it.
        EXPECT_EQ(log.substr(log.size() - 9), "close(0);") << log;
        // Closed: no device read, and `geta` gives 0 rather than the conversion of 0 V.
        EXPECT_EQ(connection.read_collector_channel(1, "电压", {}), 0);
        EXPECT_FALSE(connection.latest_value(1, "电压", {}).has_value());
        // The log was emptied by the previous take_log, so an empty text proves that neither query
        // reached the library.
        EXPECT_EQ(fake.take_log(), "");
    }
}

TEST(Collector, WithoutTheLibraryTheLabRunsWithoutIt) {
    EXPECT_FALSE(LibraryCollector("/nonexistent/orvusbdll").loaded());
    // Loading from a path that does not exist still yields something to build a connection on;
    // open() then returns false and channel reads give 0, so callers need no separate check.
    CollectorConnection connection(load_collector("/nonexistent/orvusbdll", {}));
    EXPECT_FALSE(connection.open());
    EXPECT_EQ(connection.read_collector_channel(3, "力", {}), 0);
    EXPECT_EQ(collector_library_candidates({}, "/opt/lab").size(), 2u);
}

TEST(Collector, AFailedReadIsReportedOncePerRun) {
    FakeLibrary fake;
    std::vector<std::string> reports;
    CollectorConnection connection = fake_connection(&reports);
    ASSERT_TRUE(connection.open());
    fake.set_block(half_scale_on_channel_3());
    ASSERT_TRUE(connection.read_sums());
    EXPECT_EQ(connection.latest_value(3, "光电门", {}), 1);
    // The fake library counts this number down by one for each failed read, then works again by
    // itself.
    fake.fail_reads(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(connection.read_collector_channel(3, "力", {}), 0);
    EXPECT_EQ(reports, std::vector<std::string>{"读取采集器失败。"});
    EXPECT_FALSE(connection.latest_volts(3).has_value()); // no stale reading after a failure
    // A read that succeeds ends the run of failures, which is why the next failure adds a second
    // report.
    EXPECT_TRUE(connection.read_sums());
    fake.fail_reads(1);
    EXPECT_FALSE(connection.read_sums());
    EXPECT_EQ(reports.size(), 2u);
}

TEST(Sampler, FillsTheRingAtItsPeriod) {
    FakeLibrary fake;
    CollectorConnection connection = fake_connection();
    ASSERT_TRUE(connection.open());
    fake.set_block(half_scale_on_channel_3());
    SampleRing ring{};
    ring.times.fill(-1); // as a rebuilt scene leaves it
    Sampler sampler;
    sampler.restart();
    int taken = 0;
    // The time is in seconds and the period in milliseconds.
    for (int frame = 0; frame < 64; ++frame) taken += sampler.sample_if_due(connection, frame / 64.0, 50, ring);
    // Frames are 15.625 ms apart, so no frame falls exactly on most due times. Counting 50 ms from
    // the frame of the last sample would take one in four frames, 16 in all; 20 needs due times
    // that stay on the 50 ms grid.
    EXPECT_EQ(taken, 20); // every 50 ms of one second at 64 frames a second
    EXPECT_EQ(ring.next, 20);
    EXPECT_GT(ring.times[0], 0); // the first sample, at the run's start, still marks a used entry
    EXPECT_EQ(ring_volts(ring, 19, 3), 2.5);
    EXPECT_EQ(ring.raw[19][static_cast<std::size_t>(frame_slot(3))], 8192);
    // A pause skips the periods it missed.
    EXPECT_TRUE(sampler.sample_if_due(connection, 10, 50, ring));
    // Only 40 ms after the last sample. The pause of about nine seconds gave one sample, and no
    // backlog is left to work off.
    EXPECT_FALSE(sampler.sample_if_due(connection, 10.04, 50, ring));
    // The ring wraps from its last entry to its first.
    ring.next = sample_ring_size - 1;
    EXPECT_TRUE(sampler.sample_if_due(connection, 11, 0.002, ring));
    EXPECT_EQ(ring.next, 0);
}

TEST(Calibration, ChecksInOrder) {
    struct Case {
        int channel, kind;
        const char* value;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{-1, 0, "1", "选择需要校准的通道。"},
                                           {0, -1, "1", "选择需要校准的类型。"},
                                           {0, 0, "", "请输入校准数值。"},
                                           {0, 0, "1,5", "校准数值必须是个实数。"}}) {
        const auto result = check_calibration(c.channel, c.kind, c.value);
        ASSERT_TRUE(std::holds_alternative<CalibrationFault>(result));
        EXPECT_EQ(std::get<CalibrationFault>(result).message, c.message);
    }
    // The lists count from 0 and the collector's channels from 1, so entry 7 means channel 8.
    const auto plan = std::get<CalibrationPlan>(check_calibration(7, 1, "0.1"));
    EXPECT_EQ(plan.channel, 8);
    EXPECT_EQ(plan.slot, offset_displacement);
    EXPECT_EQ(plan.conversion, "位移传感器");
}

TEST(Calibration, SetsTheOffsetFromFiftyReadings) {
    FakeLibrary fake;
    CollectorConnection connection = fake_connection();
    ASSERT_TRUE(connection.open());
    // Channel 1 at 2.6 V (sum 8520 of 16 samples): 力 reads 0.8 uncorrected.
    CollectorBlock block{};
    for (int g = 0; g < groups_per_block; ++g) {
        // Eight samples of 532 and eight of 533 make the sum 8520. Each sample is written highest
        // bit first, into bit 0 of its byte, which belongs to channel 1.
        const int sample = g < 8 ? 532 : 533;
        for (int k = 0; k < 10; ++k) block[block_index(g, k)] = (sample >> (9 - k)) & 1;
    }
    fake.set_block(block);
    const double raw_force = sensor_value(*connection.read_channel_volts(1), "力", {});
    SensorOffsets offsets{};
    offsets[offset_force] = 3; // the old offset does not enter the readings
    Calibration calibration(std::get<CalibrationPlan>(check_calibration(0, 0, "0")));
    Calibration::Step step = Calibration::Step::reading;
    int readings = 0;
    while (step == Calibration::Step::reading) step = calibration.take_reading(connection, offsets), ++readings;
    EXPECT_EQ(step, Calibration::Step::done);
    EXPECT_EQ(readings, 50);
    // The wanted value is 0, so the new offset is 0 minus the uncorrected force. Readings that
    // included the old offset of 3 would shift it by 3.
    EXPECT_NEAR(offsets[offset_force], -raw_force, 1e-9);
    EXPECT_NEAR(sensor_value(*connection.read_channel_volts(1), "力", offsets), 0, 1e-6);
}

TEST(Calibration, FailedReadsKeepTheOldOffset) {
    FakeLibrary fake;
    std::vector<std::string> reports;
    CollectorConnection connection = fake_connection(&reports);
    ASSERT_TRUE(connection.open());
    SensorOffsets offsets{};
    offsets[offset_voltage] = 0.25;
    Calibration calibration(std::get<CalibrationPlan>(check_calibration(2, 4, "1")));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(calibration.take_reading(connection, offsets), Calibration::Step::reading);
    fake.fail_reads(1);
    // The eleventh reading fails after ten good ones. The calibration ends there, and the offset
    // is not set from the part already gathered.
    EXPECT_EQ(calibration.take_reading(connection, offsets), Calibration::Step::failed);
    EXPECT_EQ(offsets[offset_voltage], 0.25);
    EXPECT_EQ(reports.size(), 1u);
}

} // namespace
} // namespace mechanics::sensors
