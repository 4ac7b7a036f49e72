#include "mechanics/sensors/logic/recording.h"

#include "mechanics/sensors/logic/data_sources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mechanics::sensors {
namespace {

// Frames of `steps` sub-steps of `dt` up to `until`, counting the rows they record.
int rows_recorded(RecordingState& recording, double dt, int steps, double until, double elapsed_per_frame = 0) {
    restart_recording_schedule(recording);
    double t = 0, elapsed = 0;
    int rows = 0;
    while (t < until - dt / 2) {
        for (int s = 0; s < steps; ++s) t += dt;
        elapsed += elapsed_per_frame;
        rows += automatic_row_due(recording, t, dt, elapsed);
    }
    return rows;
}

RecordingState armed(double period, TimeBase base) {
    RecordingState recording;
    recording.acquisition_period = period;
    recording.acquisition_time_base = static_cast<int>(base);
    start_automatic_recording(recording);
    return recording;
}

TEST(RecordingSchedule, SimulatedTimeRecordsEveryPeriod) {
    struct Case {
        double dt;
        int steps;
        double period, until;
        int rows;
    };
    for (const Case& c : std::vector<Case>{
             {0.001, 10, 0.05, 1.0, 20},   // a whole number of frames per period
             {0.001, 10, 0.015, 0.3, 20},  // periods between frames: the first frame past each due time
             {0.0005, 100, 0.12, 1.2, 10}, // the same with the default step
             {0.0005, 100, 0.02, 1.2, 24}, // shorter than a frame: one row per frame
             {0.0005, 100, 0.1, 1.0, 10},  // free fall recorded every 0.1 s for 1 s
         }) {
        RecordingState r = armed(c.period, TimeBase::simulated);
        EXPECT_EQ(rows_recorded(r, c.dt, c.steps, c.until), c.rows) << c.period;
    }
}

TEST(RecordingSchedule, RealTimeSkipsMissedPeriodsAndEveryRunStartsAnew) {
    RecordingState r = armed(1, TimeBase::real);
    EXPECT_FALSE(automatic_row_due(r, 0, 0.01, 0.5));
    EXPECT_TRUE(automatic_row_due(r, 0, 0.01, 1.0));
    // A pause of 3.5 s: one row for it, not four.
    EXPECT_TRUE(automatic_row_due(r, 0, 0.01, 5.0));
    EXPECT_FALSE(automatic_row_due(r, 0, 0.01, 5.1));
    EXPECT_EQ(r.next_sample_time, 6);
    restart_recording_schedule(r);
    EXPECT_TRUE(automatic_row_due(r, 0, 0.01, 1.01));
}

TEST(RecordingSchedule, NothingWithoutArmingOrWithAnOddSetting) {
    RecordingState idle;
    idle.acquisition_time_base = 1;
    EXPECT_FALSE(automatic_row_due(idle, 5, 0.01, 5));
    RecordingState odd = armed(1, TimeBase::real);
    odd.acquisition_time_base = 2;
    EXPECT_FALSE(automatic_row_due(odd, 5, 0.01, 5));
    RecordingState zero = armed(0, TimeBase::real);
    EXPECT_FALSE(automatic_row_due(zero, 5, 0.01, 5)); // a period of 0 from a file never loops
}

TEST(Recording, RowFromVariablesAndSensors) {
    script::VariableTable variables;
    script::Variable v;
    v.name = "v";
    v.value = "1234.5678";
    variables.append(v);
    v.name = "word";
    v.value = "abc";
    variables.append(v);
    std::vector<DataSource> sources;
    add_data_source(sources, {"变量", "速度", "v", ""});
    add_data_source(sources, {"变量", "w", "word", ""});
    add_data_source(sources, {"变量", "gone", "nothing", ""});
    add_data_source(sources, {"传感器", "F", "通道2", "力"});
    add_data_source(sources, {"自定义", "m", "", ""});
    const auto row = form_row(sources, variables, nullptr, {}, 3);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0].text, "1.23e+03");
    EXPECT_EQ(row[1].text, "");
    EXPECT_EQ(row[2].text, "");
    EXPECT_EQ(row[3].text, ""); // no collector: no measurement, not the value of 0 V
    EXPECT_EQ(form_row(sources, variables, nullptr, {}, -2)[0].text, "1.2e+03"); // %g also for n < 0
}

} // namespace
} // namespace mechanics::sensors
