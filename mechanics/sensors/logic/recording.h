#pragma once
// Recording rows of the raw table from the data sources: by hand, and automatically in the frames of a
// run at a period of real or simulated time.
//
// The frame loop calls `record_frame` once in every frame of a run, after the strobe stamps and before
// the redraw; run control calls `on_run_started` at every Run.

#include "common/script/variable_table.h"
#include "mechanics/model/experiment.h"
#include "mechanics/sensors/logic/collector_connection.h"
#include "mechanics/sensors/logic/raw_table.h"
#include "mechanics/sensors/logic/sampler.h"

#include <span>
#include <vector>

namespace mechanics::sensors {

enum class TimeBase : int { real = 0, simulated = 1 };

inline constexpr std::string_view no_sources_message = "必须先设置数据源。";
inline constexpr std::string_view bad_period_message = "采集周期必须是大于零的实数。";

/// A row as the sources give it now: each variable source's value and each sensor source's latest
/// reading, in %g form with |n| significant digits (n the output precision); custom and expression
/// sources give nothing. A variable that does not exist or holds no number, a sensor without a
/// reading (no collector) and a channel other than "通道1" to "通道8" give an empty cell.
std::vector<RecordedCell> form_row(std::span<const DataSource> sources, const script::VariableTable& variables,
                                   const CollectorConnection* collector, const SensorOffsets& offsets, int precision);

/// The start button of the analysis window: automatic recording armed, the first row due one period
/// after the run starts.
void start_automatic_recording(RecordingState& recording);

/// Every Run: the schedule starts anew, so a run records from its own start.
void restart_recording_schedule(RecordingState& recording);

/// Whether an automatic row is due in this frame, and if so the schedule moved on. In simulated time a row
/// is due once `sim_time` has reached the due time, within a thousandth of a step; in real time once the
/// seconds elapsed since Run have. Either way the next due time then lies past the frame's time, so a
/// frame records at most one row and periods that a slow or paused run missed are skipped.
bool automatic_row_due(RecordingState& recording, double sim_time, double dt, double elapsed);

/// The sensors' and the recording's part of a running frame.
struct FrameRecording {
    CollectorConnection* collector = nullptr; // none: the lab has no collector
    Sampler sampler;
    RawTable* table = nullptr; // the analysis window's table; none while it does not exist

    /// At every Run.
    void on_run_started(Experiment& experiment);
    /// A collector sample when one is due, then a row when one is due. `elapsed` is the run's elapsed
    /// seconds on its high-resolution clock.
    void record_frame(Experiment& experiment, double elapsed);
    /// The window's manual acquisition: a fresh reading and one row. False when the table is full.
    bool record_manual_row(Experiment& experiment);
};

} // namespace mechanics::sensors
