/*
 * Copies part of the scene out of the experiment and later writes it back. Field tables are
 * restored one pair at a time through `restore_rows`, where the overload chosen by row type
 * decides whether the run's winding or route survives. Restoring only reads the snapshot, so the
 * same one can be put back repeatedly.
 */
#include "mechanics/model/run_snapshot.h"

#include <algorithm>

namespace mechanics {

namespace {

template <class Row>
void restore_rows(std::vector<Row>& live, const std::vector<Row>& saved) {
    live = saved;
}

// A string's winding and route are not part of the snapshot: they stay as the run left them.
template <class Row, class Companion>
void restore_rows_keeping(std::vector<Row>& live, const std::vector<Row>& saved, Companion Row::*companion) {
    std::vector<Row> restored = saved;
    // Rows are matched by slot: with three live rows and two saved, rows 0 and 1 keep the live
    // companion and row 2 disappears. A saved row without a live partner keeps its saved
    // companion.
    for (std::size_t i = 0; i < std::min(live.size(), restored.size()); ++i) {
        restored[i].*companion = std::move(live[i].*companion);
    }
    live = std::move(restored);
}

void restore_rows(std::vector<HangingString>& live, const std::vector<HangingString>& saved) {
    restore_rows_keeping(live, saved, &HangingString::wraps);
}

void restore_rows(std::vector<ConnectingString>& live, const std::vector<ConnectingString>& saved) {
    restore_rows_keeping(live, saved, &ConnectingString::route);
}

} // namespace

RunSnapshot take_run_snapshot(const Experiment& experiment) {
    RunSnapshot snapshot{experiment.bodies, experiment.aux_points, experiment.fields, {}};
    snapshot.display_switches.reserve(experiment.display_entries.size());
    for (const DisplayEntry& entry : experiment.display_entries) {
        snapshot.display_switches.push_back({entry.enable, entry.visible});
    }
    return snapshot;
}

void restore_run_snapshot(Experiment& experiment, const RunSnapshot& snapshot) {
    experiment.bodies = snapshot.bodies;
    experiment.aux_points = snapshot.aux_points;
    for_each_field_table([](auto& live, const auto& saved) { restore_rows(live, saved); }, experiment.fields,
                         snapshot.fields);
    // Switches go back by index, not by name. With five entries now and four saved, the fifth
    // keeps its present state.
    const std::size_t shared = std::min(experiment.display_entries.size(), snapshot.display_switches.size());
    for (std::size_t i = 0; i < shared; ++i) {
        experiment.display_entries[i].enable = snapshot.display_switches[i].enable;
        experiment.display_entries[i].visible = snapshot.display_switches[i].visible;
    }
}

} // namespace mechanics
