#pragma once
// The sensors, recording and data windows of the mechanics lab, behind one object that the main window
// owns.
//
// Wiring, once, after the main window has made its run control:
//   - `SensorWindows` is the run's recorder: `RunHooks::recorder = &sensor_windows`.
//   - `strobe_log()` and `sensor_value()` go into `RenderServices::strobe_log` and `::sensor_value`.
//   - `DialogServices::edit_sensor_curves` calls `edit_sensor_curves(parent, slot)`.
//   - `ScriptHooks::read_collector_channel` (the expression function geta) calls
//     `read_collector_channel(channel, kind)`.
//   - The first activation of the main window calls `open_collector()`, its close `close_collector()`.
//   - Menu and toolbar commands call the member of the same name: `open_analysis_window` (the data
//     toolbar button), `choose_real_time_body` (after the data-object tool has picked a body),
//     `open_data_curve_window` ("实验数据曲线"), `show_strobe_data` ("查看闪照时刻实验数据") and
//     `calibrate_sensors` ("传感器校准").
//   - A new or opened experiment calls `experiment_replaced()`.
//
// The real-time and data-curve windows are modal and frames keep coming under them, from the main
// window's idle handler or timer, as run_control.h describes; the recorder's calls reach the windows
// while they are open. The analysis window is not modal and records while it is hidden.

#include "common/ui/clock.h"
#include "common/ui/prompts.h"
#include "mechanics/model/picture_state.h"
#include "mechanics/physics/frame_hooks.h"
#include "mechanics/render/strobe.h"
#include "mechanics/sensors/logic/collector.h"
#include "mechanics/sensors/logic/collector_connection.h"
#include "mechanics/sensors/logic/recording.h"

#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace mechanics::formula {
class FormulaEditorWindow;
}

namespace mechanics::sensors {

class AnalysisWindow;
class CalibrationDialog;
class DataCurveWindow;
class RealTimeWindow;
class SensorCurveDialog;
class StrobeDataWindow;

/// What the sensor windows need of the lab.
struct SensorWindowsContext {
    QWidget* parent = nullptr;                    // the main window; every window is owned by it
    std::function<Experiment&()> experiment;      // the open experiment
    ui::Prompts* prompts = nullptr;               // every message and file, colour and font dialog
    const ui::Clock* clock = &ui::steady_clock(); // the calibration's 10 ms waits
    // The main window's run commands, as its toolbar runs them (button states included).
    std::function<void()> run;
    std::function<void()> stop;
    std::function<void()> pause;
    std::function<bool()> running; // a run advances (not stopped, not paused)
    /// The real-time data window's restart: RunControl::restart_from_real_time_window, the status bar
    /// cleared, the selection dropped.
    std::function<void()> restart_run;
    /// The lab's formula editor; when empty the windows make one of their own.
    std::function<formula::FormulaEditorWindow&()> formula_editor;
    /// The collector; none loads the maker's library (`load_collector` with the two texts below).
    std::unique_ptr<Collector> collector;
    QString collector_library_setting;
    QString program_folder;
};

class SensorWindows final : public RunRecorder {
public:
    explicit SensorWindows(SensorWindowsContext context);
    ~SensorWindows() override;
    SensorWindows(const SensorWindows&) = delete;
    SensorWindows& operator=(const SensorWindows&) = delete;

    // The collector.

    /// The opening sequence, once; silent either way.
    void open_collector();
    void close_collector();
    CollectorConnection& collector() { return connection_; }
    /// geta(channel, kind): a fresh read of the channel converted by the kind; 0 without a reading.
    double read_collector_channel(int channel, std::string_view sensor_kind);

    // For the drawing.

    StrobeLog* strobe_log();
    /// Collector volts into a sensor kind's value with the experiment's offsets.
    SensorValue sensor_value();

    // Commands of the main window.

    /// The data toolbar button: the analysis window made anew and shown, not modal.
    void open_analysis_window();
    /// After the data-object tool picked `current_body` (−1 none): "实时数据输出设置", modal.
    void choose_real_time_body(int current_body);
    /// "实验数据曲线", modal.
    void open_data_curve_window();
    /// "查看闪照时刻实验数据", modal.
    void show_strobe_data();
    /// "传感器校准": modal while the collector is open, else the message that it is not.
    void calibrate_sensors();
    /// The function-graph dialog's "设置传感器曲线对象": the page of graph `slot`, modal to `parent`.
    void edit_sensor_curves(QWidget* parent, int slot);
    /// A new or opened experiment: an open analysis window keeps its rows, but the experiment's sources
    /// are read again the next time it is opened.
    void experiment_replaced();

    // RunRecorder.

    void real_time_sample(const BodySample& sample) override;
    void data_curve_sample(int slot, const BodySample& sample) override;
    void run_started(Experiment& experiment) override;
    void record_frame(Experiment& experiment, double elapsed_seconds) override;
    void clear_strobe_data() override;
    void open_real_time_window(Experiment& experiment) override;

    // The windows, for tests and for the main window's own checks; null while not open.
    AnalysisWindow* analysis_window() const { return analysis_.get(); }
    RealTimeWindow* real_time_window() const { return real_time_; }
    DataCurveWindow* data_curve_window() const { return data_curve_; }
    StrobeDataWindow& strobe_data_window();
    formula::FormulaEditorWindow& formula_editor();

private:
    void report(std::string_view message);

    SensorWindowsContext context_;
    CollectorConnection connection_;
    FrameRecording recording_;
    std::unique_ptr<AnalysisWindow> analysis_;
    std::unique_ptr<StrobeDataWindow> strobe_;
    std::unique_ptr<SensorCurveDialog> sensor_curves_;
    std::unique_ptr<formula::FormulaEditorWindow> own_formula_editor_;
    RealTimeWindow* real_time_ = nullptr;
    DataCurveWindow* data_curve_ = nullptr;
};

} // namespace mechanics::sensors
