#pragma once
#include "mechanics/model/experiment.h"

#include <cstdint>
#include <vector>

namespace mechanics {

/// The enable and visible switches of one display entry.
struct DisplaySwitches {
    std::int32_t enable = 0;
    std::int32_t visible = 0;
    friend bool operator==(const DisplaySwitches&, const DisplaySwitches&) = default;
};

/// The scene as the first Run found it; Stop, and every later Run, put it back. It holds the bodies,
/// the auxiliary points, the field-kind rows with their names and the display switches, and nothing
/// else: measurements, notes, nails, pulleys, graphs, name counters, variables, string windings and
/// pulley routes keep whatever the run made of them.
struct RunSnapshot {
    std::vector<Body> bodies{};
    std::vector<AuxPoint> aux_points{};
    FieldTables fields{};
    std::vector<DisplaySwitches> display_switches{}; // by display-entry index

    friend bool operator==(const RunSnapshot&, const RunSnapshot&) = default;
};

RunSnapshot take_run_snapshot(const Experiment& experiment);
void restore_run_snapshot(Experiment& experiment, const RunSnapshot& snapshot);

} // namespace mechanics
