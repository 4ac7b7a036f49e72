/*
 * Decides whether an experiment has changed by comparing stored bytes in memory: the mark keeps
 * what saving would produce, and each later check produces it again. Both go through stored_file,
 * which works on a copy and first undoes what a run did there, so the experiment on show is left
 * as it is.
 */
#include "mechanics/editor/window/change_mark.h"

#include "mechanics/files/experiment_file.h"

#include <algorithm>

namespace mechanics {

namespace {

/// Calls `put_back(now_row, marked_row)` for the rows both tables hold; a table of another length
/// is stored differently anyway.
template <class Row, class PutBack>
void put_back_rows(std::vector<Row>& now, const std::vector<Row>& marked, PutBack put_back) {
    // With three rows now and two at the mark, only the first two are put back; the third is
    // stored as it stands.
    for (std::size_t i = 0; i < std::min(now.size(), marked.size()); ++i) put_back(now[i], marked[i]);
}

void put_back_run_traces(Experiment& e, const ChangeMark::RunTraces& marked) {
    put_back_rows(e.bodies, marked.bodies, [](Body& now, const Body& then) {
        now.total_fx = then.total_fx;
        now.total_fy = then.total_fy;
        now.working_mass = then.working_mass;
        now.step_x = then.step_x;
        now.step_y = then.step_y;
        now.step_vx = then.step_vx;
        now.step_vy = then.step_vy;
        now.step_ax = then.step_ax;
        now.step_ay = then.step_ay;
    });
    put_back_rows(e.measurements, marked.measurements, [](Measurement& now, const Measurement& then) {
        now.value = then.value;
        now.value_text = then.value_text;
        now.label_width = then.label_width;
        now.label_height = then.label_height;
    });
    put_back_rows(e.line_notes, marked.line_notes,
                  [](LineNote& now, const LineNote& then) { now.text_width = then.text_width; });
    put_back_rows(e.function_graphs, marked.function_graphs, [](FunctionGraph& now, const FunctionGraph& then) {
        now.previous_x = then.previous_x;
        now.current_x = then.current_x;
        now.previous_y = then.previous_y;
        now.current_y = then.current_y;
    });
    put_back_rows(e.fields.hanging_strings, marked.hanging_strings,
                  [](HangingString& now, const HangingString& then) { now.wraps = then.wraps; });
}

/// What Save would write with the run's traces as `traces` holds them.
std::optional<std::string> stored_file(const Experiment& experiment, const RunSnapshot* run,
                                       const ChangeMark::RunTraces& traces) {
    Experiment compared = experiment;
    // The order matters: the snapshot brings back its own bodies, whose traces may come from an
    // earlier run, so the marked traces must be written after it.
    if (run != nullptr) restore_run_snapshot(compared, *run);
    put_back_run_traces(compared, traces);
    StoreResult stored = store_experiment(compared);
    if (!stored.ok()) return std::nullopt;
    return std::move(stored.bytes);
}

} // namespace

void ChangeMark::mark_unchanged(const Experiment& experiment, const RunSnapshot* run) {
    // A run's bodies are taken from its snapshot because stored_file puts those back before
    // storing. traces_ has to be set before the call below, which reads it.
    traces_ = {run != nullptr ? run->bodies : experiment.bodies, experiment.measurements, experiment.line_notes,
               experiment.function_graphs, experiment.fields.hanging_strings};
    unchanged_ = stored_file(experiment, run, traces_);
}

bool ChangeMark::changed(const Experiment& experiment, const RunSnapshot* run) const {
    // Before the first mark, or after a mark that could not be stored, there is nothing to compare
    // with, so the answer is changed.
    if (!unchanged_) return true;
    const std::optional<std::string> now = stored_file(experiment, run, traces_);
    return !now || *now != *unchanged_;
}

} // namespace mechanics
