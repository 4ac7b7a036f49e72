#pragma once
// Windows of other parts of the lab that the main window opens but does not own: the sensors and
// data windows, and the export commands of the file menu. Each member may be left empty; its menu
// item and button then stay disabled.

#include "mechanics/physics/frame_hooks.h"
#include "mechanics/physics/run_control.h"
#include "mechanics/render/scene_renderer.h"

#include <functional>
#include <string_view>

class QImage;
class QWidget;

namespace mechanics {

struct Document;

/// The recording table, analysis, real-time and data-curve windows, and the collector's calibration.
struct SensorWindows {
    /// Recording and the data windows of a run; null leaves runs unrecorded.
    RunRecorder* recorder = nullptr;
    /// The strobe-data window's lines, filled by the photographs of a run.
    StrobeLog* strobe_log = nullptr;
    /// Collector volts into a sensor kind's value, for the sensor curves of function graphs.
    SensorValue sensor_value{};

    /// The data acquisition and analysis window (toolbar "数据采集与分析"), not modal: a second press
    /// replaces the window open before.
    std::function<void(QWidget* parent)> open_analysis;
    /// "实验数据曲线", modal.
    std::function<void(QWidget* parent)> open_data_curves;
    /// "查看闪照时刻实验数据", modal.
    std::function<void(QWidget* parent)> open_strobe_data;
    /// "传感器校准", modal; offered only while the collector is open.
    std::function<void(QWidget* parent)> open_calibration;
    /// The expression function geta(channel, kind); empty reads the collector with no calibration.
    std::function<double(int channel, std::string_view sensor_kind)> read_collector_channel;
    /// The main window closes: the analysis window goes with it.
    std::function<void()> close_all;
};

/// What an export command works on.
struct ExportRequest {
    QWidget* parent;
    Document& document;
    const QImage& canvas;   // the picture on show
    TimingMode timing_mode; // for the player, which drives its frames the same way
};

/// "保存为图片", "编译成可执行文件", "生成网络课件", "打印设置" and "打印".
struct ExportCommands {
    std::function<void(const ExportRequest&)> save_picture;
    std::function<void(const ExportRequest&)> build_player;
    std::function<void(const ExportRequest&)> build_courseware;
    std::function<void(QWidget* parent)> print_setup;
    std::function<void(const ExportRequest&)> print;
};

} // namespace mechanics
