// One collector reading on its three ways into the lab: a recorded column, a sensor curve and `geta`.

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "mechanics/sensors/logic/data_sources.h"
#include "mechanics/sensors/logic/recording.h"
#include "mechanics/sensors/logic/sensor_curves.h"

#include "tests/mechanics/sensors/logic/fake_collector.h"

#include <gtest/gtest.h>

namespace mechanics::sensors {
namespace {

class SensorPath : public testing::Test {
protected:
    void SetUp() override {
        fake.set_block(half_scale_on_channel_3());
        ASSERT_TRUE(connection.open());
        recording.collector = &connection;
        recording.table = &table;
        RecordingState& r = experiment.recording;
        ASSERT_FALSE(add_data_source(r.data_sources, {"变量", "t", "t", ""}));
        ASSERT_FALSE(add_data_source(r.data_sources, {"传感器", "门", "通道3", "光电门"}));
        ASSERT_FALSE(add_data_source(r.data_sources, {"传感器", "U", "通道3", "电压"}));
        ASSERT_FALSE(add_data_source(r.data_sources, {"传感器", "F", "通道1", "力"}));
        table.build_columns(r.data_sources);
        r.acquisition_period = 0.1;
        r.acquisition_time_base = static_cast<int>(TimeBase::simulated);
        start_automatic_recording(r);
        recording.on_run_started(experiment);
        r.samples.times.fill(-1); // as a rebuilt scene leaves the ring
    }

    // One frame of 0.05 s, 1/64 s of real time.
    void frame() {
        experiment.clock.sim_time += 0.05;
        experiment.variables.set_value(0, base::format_number(experiment.clock.sim_time));
        elapsed += 1.0 / 64;
        recording.record_frame(experiment, elapsed);
    }

    FakeLibrary fake;
    CollectorConnection connection = fake_connection();
    Experiment experiment;
    RawTable table;
    FrameRecording recording;
    double elapsed = 0;
};

TEST_F(SensorPath, HalfScaleOnChannelThree) {
    for (int f = 0; f < 4; ++f) frame();
    ASSERT_EQ(table.data_row_count(), 2);
    EXPECT_EQ(table.cell(0, 0), "0.1");
    EXPECT_EQ(table.cell(0, 1), "1");   // the photogate sees 2.5 V
    EXPECT_EQ(table.cell(0, 2), "0");   // 2.5 V is the voltage sensor's zero
    EXPECT_EQ(table.cell(0, 3), "-20"); // channel 1 at 0 V: the force sensor's lower end

    SensorCurvePage& page = experiment.recording.sensor_pages[0];
    page.curves[0].x_source = "时钟";
    page.curves[0].y_source = "通道3";
    page.curves[0].y_kind = "光电门";
    FunctionGraph graph; // 1 per grid step of 30 px, origin 120 px from the left and from the bottom
    EXPECT_TRUE(advance_sensor_curves(page, experiment.recording.samples, graph, {}, elapsed).empty());
    frame();
    frame();
    const auto segments = advance_sensor_curves(page, experiment.recording.samples, graph, {}, elapsed);
    // The samples of the last frame drawn, the one taken as it was drawn, and the two new ones.
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_FALSE(segments[0].from);
    EXPECT_EQ(segments[0].to.y, 90); // y = 1 lies one grid step above the axis at 120 px from the bottom
    EXPECT_EQ(segments[1].from, segments[0].to);
    EXPECT_EQ(segments[2].to.x, base::round_to_pixel(120 + elapsed * 30));

    EXPECT_EQ(connection.read_collector_channel(3, "\"光电门\"", {}), 1);
    EXPECT_EQ(connection.read_collector_channel(3, "\"电压\"", {}), 0);
}

TEST_F(SensorPath, ManualRowReadsTheDeviceNow) {
    EXPECT_TRUE(recording.record_manual_row(experiment));
    EXPECT_EQ(table.cell(0, 1), "1");
    // Without a collector the sensor cells stay empty.
    FrameRecording without;
    without.table = &table;
    EXPECT_TRUE(without.record_manual_row(experiment));
    EXPECT_EQ(table.cell(1, 0), "0");
    EXPECT_EQ(table.cell(1, 1), "");
}

} // namespace
} // namespace mechanics::sensors
