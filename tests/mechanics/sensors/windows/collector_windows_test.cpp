// The collector as the windows reach it: a recorded sensor column, a sensor curve, geta, the failed read
// reported once, and the calibration dialog.

#include "sensor_lab.h"

#include "mechanics/model/picture_state.h"
#include "mechanics/sensors/logic/library_collector.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/calibration_dialog.h"
#include "mechanics/sensors/windows/raw_data_page.h"
#include "mechanics/sensors/windows/sensor_curve_dialog.h"
#include "tests/mechanics/sensors/logic/fake_collector.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace mechanics::sensors::test {
namespace {

// Tests the path from a library call to the windows, with FakeLibrary deciding what the loaded
// collector library answers. The fixture puts half scale on channel 3 and only then opens the
// collector, so a test starts with a working device and makes reads fail when it needs to. The
// same reading, this constant, is then expected from a direct channel read, a recorded cell and a
// curve segment.
constexpr double temperature_at_half_scale = 43.9947; // 2.5 V on the temperature probe

class CollectorWindowsTest : public ::testing::Test {
protected:
    // Declared before the lab so that it is built first and destroyed last, outliving the
    // collector that the lab owns.
    FakeLibrary fake;
    SensorLab lab{std::make_unique<LibraryCollector>(FAKE_COLLECTOR_LIBRARY)};

    void SetUp() override {
        fake.set_block(half_scale_on_channel_3());
        lab.windows->open_collector();
        ASSERT_TRUE(lab.windows->collector().is_open());
    }
};

TEST_F(CollectorWindowsTest, HalfScaleOnChannelThreeInAColumnACurveAndGeta) {
    EXPECT_NEAR(lab.windows->read_collector_channel(3, "\"温度\""), temperature_at_half_scale, 1e-3);
    EXPECT_EQ(lab.windows->read_collector_channel(4, "\"温度\""), -20); // 0 V lies below the probe's table

    lab.add_source("传感器", "T3", "通道3", "温度");
    lab.windows->open_analysis_window();
    AnalysisWindow& window = *lab.windows->analysis_window();
    click(window.raw_page().manual_button());
    click(window.raw_page().manual_row_button());
    // The cell holds the reading in rounded form, 43.9947 as 44, while the direct read above keeps
    // its decimals.
    EXPECT_EQ(window.raw_table().cell(0, 0), "44");

    // The sensor curve of function graph 0, set in "数据采集设置": time against channel 3 as temperature.
    FunctionGraph graph;
    graph.kind = 1;
    lab.e.function_graphs.push_back(graph);
    when_modal([](QWidget& modal) {
        auto& dialog = dynamic_cast<SensorCurveDialog&>(modal);
        choose(dialog.list(0, SensorCurveDialog::x_source), QStringLiteral("时钟"));
        choose(dialog.list(0, SensorCurveDialog::y_source), QStringLiteral("通道3"));
        // Time has no kind of probe, so the kind list is closed for the clock and open for a
        // channel.
        EXPECT_FALSE(dialog.list(0, SensorCurveDialog::x_kind).isEnabled());
        EXPECT_TRUE(dialog.list(0, SensorCurveDialog::y_kind).isEnabled());
        choose(dialog.list(0, SensorCurveDialog::y_kind), QStringLiteral("温度"));
        dialog.period().setCurrentText(QStringLiteral("5"));
        click(dialog.ok_button());
    });
    // Opens the dialog for graph 0 and returns once the callback has pressed OK; the settings are
    // in the experiment only after that.
    lab.windows->edit_sensor_curves(nullptr, 0);
    const SensorCurve& curve = lab.e.recording.sensor_pages[0].curves[0];
    EXPECT_EQ(curve.y_source, "通道3");
    EXPECT_EQ(curve.y_kind, "温度");
    EXPECT_EQ(lab.e.recording.graph_sample_period, 5);

    lab.control.run(lab.e);
    const SensorValue value = lab.windows->sensor_value();
    std::vector<GraphSegment> segments;
    for (int frame = 0; frame < 3; ++frame) {
        // Each pass moves the simulation on by 0.01 s before asking for new segments.
        lab.run_until(lab.e.clock.sim_time + 0.01);
        for (const GraphSegment& s : advance_graph_curves(lab.e, lab.clock.now + 0.005, value))
            if (s.sensor) segments.push_back(s);
    }
    lab.control.stop(lab.e);
    // Checked first, because back() on an empty vector is undefined.
    ASSERT_FALSE(segments.empty());
    // The end of the last segment carries the reading as y and the time as x, which must have
    // moved on from 0.
    EXPECT_NEAR(segments.back().y1, temperature_at_half_scale, 1e-3);
    EXPECT_GT(segments.back().x1, 0);
}

TEST_F(CollectorWindowsTest, AFailedReadIsToldOnceAndLeavesTheCellEmpty) {
    lab.add_source("传感器", "T3", "通道3", "温度");
    lab.windows->open_analysis_window();
    AnalysisWindow& window = *lab.windows->analysis_window();
    click(window.raw_page().manual_button());
    // Each click on the row button reads the one channel once, so three failures cover exactly the
    // three clicks below.
    fake.fail_reads(3);
    for (int i = 0; i < 3; ++i) click(window.raw_page().manual_row_button());
    EXPECT_EQ(lab.prompts.message_texts(), QStringList{QStringLiteral("读取采集器失败。")});
    // A failed read still adds its row. The third row is there with an empty cell, so later rows
    // keep their places.
    EXPECT_EQ(window.raw_table().cell(2, 0), "");
    click(window.raw_page().manual_row_button());
    // The failures are used up, so the fourth row gets its value and no restart is needed.
    EXPECT_EQ(window.raw_table().cell(3, 0), "44");
}

TEST_F(CollectorWindowsTest, CalibrationSetsTheOffsetAndAFailedReadKeepsTheOldOne) {
    CalibrationDialog dialog(
        lab.windows->collector(), [this]() -> Experiment& { return lab.e; }, lab.prompts);
    dialog.show();
    // Nothing has been chosen yet, so this click is refused with a message and starts no
    // calibration.
    click(dialog.calibrate_button());
    EXPECT_EQ(lab.prompts.message_texts().back(), QStringLiteral("选择需要校准的通道。"));
    choose(dialog.channel_list(), QStringLiteral("通道3"));
    choose(dialog.kind_list(), QStringLiteral("力"));
    dialog.value_edit().setText(QStringLiteral("1.5"));
    // A true result means only that calibration has begun. It goes on through the event loop,
    // which is why the test waits for calibrating() to turn false.
    ASSERT_TRUE(dialog.calibrate());
    // The dialog cannot be closed by its button while readings are still being taken.
    EXPECT_FALSE(dialog.close_button().isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.calibrating(), 5000);
    EXPECT_EQ(lab.prompts.message_texts().back(), QStringLiteral("校准完成."));
    EXPECT_DOUBLE_EQ(lab.e.recording.sensor_offsets[offset_force], 1.5); // 2.5 V reads 0 N
    EXPECT_EQ(dialog.progress().value(), 0);

    dialog.value_edit().setText(QStringLiteral("3"));
    // One failed read is enough to give up the whole calibration, and the offset stays at 1.5
    // instead of becoming 3.
    fake.fail_reads(1);
    ASSERT_TRUE(dialog.calibrate());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.calibrating(), 5000);
    EXPECT_EQ(lab.prompts.message_texts().back(), QStringLiteral("读取采集器失败。"));
    EXPECT_DOUBLE_EQ(lab.e.recording.sensor_offsets[offset_force], 1.5);
}

TEST(CalibrationWithoutCollector, IsRefusedWithItsMessage) {
    // Built without a collector, unlike the fixture's lab. Opening says nothing by itself; the
    // single message comes from asking to calibrate.
    SensorLab lab;
    lab.windows->open_collector();
    lab.windows->calibrate_sensors();
    EXPECT_EQ(lab.prompts.message_texts(),
              QStringList{QStringLiteral("没有连接Orvanko数据采集器,因此无法采集到传感器数据。")});
    // Without a collector a channel reads as 0, and no further message is expected.
    EXPECT_EQ(lab.windows->read_collector_channel(3, "电压"), 0);
}

} // namespace
} // namespace mechanics::sensors::test
