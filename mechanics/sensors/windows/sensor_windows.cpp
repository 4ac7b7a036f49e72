/*
 * Owns the collector connection, the frame recording and the data windows, and passes the run's
 * calls on to whichever windows are open. The strobe window, the curve settings and the fallback
 * formula editor are created on first need and then kept. The analysis window is rebuilt at each
 * opening. The real-time and data-curve windows live on the stack of the function that opens them,
 * and a member pointer makes them reachable for samples while their modal loop runs.
 */
#include "mechanics/sensors/windows/sensor_windows.h"

#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/sensors/logic/library_collector.h"
#include "mechanics/sensors/logic/sensor_conversion.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/calibration_dialog.h"
#include "mechanics/sensors/windows/data_curve_window.h"
#include "mechanics/sensors/windows/real_time_window.h"
#include "mechanics/sensors/windows/sensor_curve_dialog.h"
#include "mechanics/sensors/windows/strobe_data_window.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QPointer>

namespace mechanics::sensors {

namespace {

// Moves a supplied collector out of the context, which leaves that member null afterwards;
// otherwise the library is loaded. It reads context_, so context_ must stay declared before
// connection_ in the class.
std::unique_ptr<Collector> chosen_collector(SensorWindowsContext& context) {
    if (context.collector) return std::move(context.collector);
    return load_collector(context.collector_library_setting, context.program_folder);
}

} // namespace

SensorWindows::SensorWindows(SensorWindowsContext context)
    : context_(std::move(context)), connection_(chosen_collector(context_)) {
    connection_.set_reporter([this](std::string_view message) { report(message); });
    // The recording keeps a plain pointer to a member of this object, one reason why the class
    // cannot be copied.
    recording_.collector = &connection_;
}

SensorWindows::~SensorWindows() {
    // The analysis window unhooks its table from the recording before the recording goes.
    analysis_.reset();
}

void SensorWindows::report(std::string_view message) {
    if (context_.prompts) context_.prompts->message(context_.parent, qtext(message));
}

void SensorWindows::open_collector() { connection_.open(); }
void SensorWindows::close_collector() { connection_.close(); }

double SensorWindows::read_collector_channel(int channel, std::string_view sensor_kind) {
    return connection_.read_collector_channel(channel, sensor_kind, context_.experiment().recording.sensor_offsets);
}

StrobeDataWindow& SensorWindows::strobe_data_window() {
    if (!strobe_) strobe_ = std::make_unique<StrobeDataWindow>(*context_.prompts, context_.parent);
    return *strobe_;
}

StrobeLog* SensorWindows::strobe_log() { return &strobe_data_window(); }

// The experiment is asked for at each conversion, so new offsets or a newly opened experiment take
// effect at once. The returned function holds this and must not be called after this object is
// gone.
SensorValue SensorWindows::sensor_value() {
    return [this](double volts, std::string_view kind) {
        return sensors::sensor_value(volts, kind, context_.experiment().recording.sensor_offsets);
    };
}

// The lab's editor takes precedence; an own one is made only when the context supplies none.
formula::FormulaEditorWindow& SensorWindows::formula_editor() {
    if (context_.formula_editor) return context_.formula_editor();
    if (!own_formula_editor_)
        own_formula_editor_ = std::make_unique<formula::FormulaEditorWindow>(*context_.prompts, context_.parent);
    return *own_formula_editor_;
}

void SensorWindows::open_analysis_window() {
    // The old window goes first, so that it has unhooked its table from recording_ before the new
    // window is built on the same recording.
    analysis_.reset();
    AnalysisServices services{
        context_.experiment, context_.prompts, &recording_,
        context_.run,        context_.stop,    [this]() -> formula::FormulaEditorWindow& { return formula_editor(); }};
    analysis_ = std::make_unique<AnalysisWindow>(std::move(services), context_.parent);
    analysis_->show();
    analysis_->raise();
}

void SensorWindows::choose_real_time_body(int current_body) {
    RealTimeBodyDialog dialog(context_.experiment(), current_body, context_.parent);
    dialog.exec();
}

void SensorWindows::open_data_curve_window() {
    DataCurveServices services{context_.experiment, context_.prompts, context_.run, context_.stop, context_.pause};
    DataCurveWindow window(std::move(services), context_.parent);
    // exec() runs a nested event loop, and frames arriving in it reach the window through this
    // pointer. It must be null again before the local window is destroyed.
    data_curve_ = &window;
    window.exec();
    data_curve_ = nullptr;
}

void SensorWindows::show_strobe_data() { strobe_data_window().exec(); }

void SensorWindows::calibrate_sensors() {
    if (!connection_.is_open()) return report(no_collector_message);
    CalibrationDialog dialog(connection_, context_.experiment, *context_.prompts, context_.parent);
    dialog.exec();
}

void SensorWindows::edit_sensor_curves(QWidget* parent, int slot) {
    // The slot indexes sensor_pages directly below, so anything outside 0 to
    // function_graph_capacity - 1 is ignored.
    if (slot < 0 || slot >= function_graph_capacity) return;
    if (!sensor_curves_) sensor_curves_ = std::make_unique<SensorCurveDialog>(*context_.prompts, context_.parent);
    if (parent && sensor_curves_->parentWidget() != parent) sensor_curves_->setParent(parent, Qt::Dialog);
    RecordingState& r = context_.experiment().recording;
    sensor_curves_->edit(r.sensor_pages[static_cast<std::size_t>(slot)], r.graph_sample_period);
}

void SensorWindows::experiment_replaced() {}

void SensorWindows::real_time_sample(const BodySample& sample) {
    if (real_time_) real_time_->refresh(sample);
}

// Samples that arrive while no data-curve window is open are dropped.
void SensorWindows::data_curve_sample(int slot, const BodySample& sample) {
    if (data_curve_) data_curve_->plot(slot, sample);
}

void SensorWindows::run_started(Experiment& experiment) { recording_.on_run_started(experiment); }

// Compares the row count before and after recording, so the analysis window is told only when the
// table changed size: 5 rows becoming 6 notifies it, 5 staying 5 does not. Without a table the
// count starts at 0 and no notice is sent.
void SensorWindows::record_frame(Experiment& experiment, double elapsed_seconds) {
    const int rows = recording_.table ? recording_.table->row_count() : 0;
    recording_.record_frame(experiment, elapsed_seconds);
    if (analysis_ && recording_.table && recording_.table->row_count() != rows) analysis_->rows_recorded();
}

// Goes through the accessor, so the strobe window is created here if it did not exist yet.
void SensorWindows::clear_strobe_data() { strobe_data_window().clear_lines(); }

void SensorWindows::open_real_time_window(Experiment& experiment) {
    // A negative body index means no output was chosen. The second test stops a nested call from
    // opening another window and overwriting real_time_ while the first is still running.
    if (experiment.settings.data_output_object < 0 || real_time_) return;
    RealTimeServices services{context_.experiment, context_.restart_run, context_.stop,
                              context_.pause,      context_.running,     [this] { clear_strobe_data(); }};
    RealTimeWindow window(std::move(services), context_.parent);
    real_time_ = &window;
    window.exec();
    real_time_ = nullptr;
}

} // namespace mechanics::sensors
