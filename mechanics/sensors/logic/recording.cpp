/*
 * Turns data sources into rows of cell texts and decides in which frames of a run such a row is
 * written. A running frame passes through record_frame: the sampler may read the collector,
 * automatic_row_due consults and advances the schedule kept in RecordingState, and form_row
 * supplies the cells for the table. A manual row is formed the same way but leaves the schedule
 * alone. The due times of samples and rows both count from the start of a run, so on_run_started
 * has to reset them before its first frame.
 */
#include "mechanics/sensors/logic/recording.h"

#include "common/base/number_text.h"
#include "mechanics/sensors/logic/data_sources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mechanics::sensors {

namespace {

// A missing, infinite or NaN value becomes an empty cell, so no text such as inf is recorded.
std::string recorded_text(std::optional<double> value, int precision) {
    if (!value || !std::isfinite(*value)) return {};
    return base::format_g(*value, std::abs(precision)); // %g with |n| digits, also for n < 0
}

bool sensible_period(double period) { return std::isfinite(period) && period > 0; }

} // namespace

std::vector<RecordedCell> form_row(std::span<const DataSource> sources, const script::VariableTable& variables,
                                   const CollectorConnection* collector, const SensorOffsets& offsets, int precision) {
    std::vector<RecordedCell> row;
    // Sources of other kinds add no cell at all, which differs from an empty one: their column
    // keeps what was typed in the entry row.
    for (const DataSource& source : sources) {
        if (source.kind == variable_source) {
            const int index = variables.find_variable(source.association);
            const auto value = index < 0 ? std::nullopt : base::parse_number(variables[index].value);
            row.push_back({source.name, recorded_text(value, precision)});
        } else if (source.kind == sensor_source) {
            const auto channel = channel_of(source.association);
            std::optional<double> value;
            if (channel && collector) value = collector->latest_value(*channel, source.sensor_kind, offsets);
            row.push_back({source.name, recorded_text(value, precision)});
        }
    }
    return row;
}

void start_automatic_recording(RecordingState& recording) {
    recording.acquisition_running = 1;
    recording.next_sample_time = recording.acquisition_period;
}

// Leaves acquisition_running alone, so recording that is armed stays armed for the next run.
void restart_recording_schedule(RecordingState& recording) {
    recording.next_sample_time = recording.acquisition_period;
}

bool automatic_row_due(RecordingState& recording, double sim_time, double dt, double elapsed) {
    if (recording.acquisition_running != 1) return false;
    const double period = recording.acquisition_period;
    if (!sensible_period(period)) return false;
    double now = 0, tolerance = 0;
    switch (static_cast<TimeBase>(recording.acquisition_time_base)) {
    case TimeBase::simulated:
        now = sim_time;
        // Rounding may leave sim_time just short of a due time; with dt 0.01 a frame up to 0.00001
        // s early still counts.
        tolerance = 0.001 * std::fabs(dt);
        break;
    case TimeBase::real: now = elapsed; break;
    default: return false;
    }
    double& next = recording.next_sample_time;
    // An infinite due time would never come and a NaN would spread through the sums below, so the
    // schedule falls back to its first due time.
    if (!std::isfinite(next)) next = period;
    // With period 0.5, next 0.5 and now 1.7 in real time, the floor below gives 2 and next moves
    // three periods to 2.0; the dues at 1.0 and 1.5 get no rows of their own.
    if (now < next - tolerance) return false;
    // Past the frame's time: by whole periods, which keeps rows on the period's grid.
    next += period * (std::floor((now + tolerance - next) / period) + 1);
    while (next - tolerance <= now) next += period; // when the division rounded down
    return true;
}

void FrameRecording::on_run_started(Experiment& experiment) {
    restart_recording_schedule(experiment.recording);
    sampler.restart();
}

void FrameRecording::record_frame(Experiment& experiment, double elapsed) {
    RecordingState& recording = experiment.recording;
    const bool sampled =
        collector && sampler.sample_if_due(*collector, elapsed, recording.graph_sample_period, recording.samples);
    // Asked before the table check, so the schedule moves on without a table and no overdue row
    // waits for one to appear.
    if (!automatic_row_due(recording, experiment.clock.sim_time, experiment.settings.time_step, elapsed)) return;
    if (!table) return;
    // A row records the sensors as they are now, also when the curves sample less often than the rows.
    const bool reads_sensors = std::any_of(recording.data_sources.begin(), recording.data_sources.end(),
                                           [](const DataSource& s) { return s.kind == sensor_source; });
    // sampled is also false when a due read failed; the collector is then asked once more for this
    // row.
    if (collector && reads_sensors && !sampled) collector->read_sums();
    const auto row = form_row(recording.data_sources, experiment.variables, collector, recording.sensor_offsets,
                              experiment.settings.output_precision);
    table->record_row(row);
}

bool FrameRecording::record_manual_row(Experiment& experiment) {
    if (!table) return false;
    // This reading does not enter the sample ring, so a manual row adds no point to the sensor
    // curves.
    if (collector) collector->read_sums();
    const RecordingState& recording = experiment.recording;
    const auto row = form_row(recording.data_sources, experiment.variables, collector, recording.sensor_offsets,
                              experiment.settings.output_precision);
    return table->record_row(row);
}

} // namespace mechanics::sensors
