#pragma once
// Whether the experiment on show has changed since it was opened, saved or made new.

#include "mechanics/model/experiment.h"
#include "mechanics/model/run_snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace mechanics {

/// Keeps the file that Save would have written when the experiment was last opened, saved or made
/// new, and compares what Save would write now with it. So every way of changing an experiment
/// counts, whichever window or tool made the change, during a run or a pause as well, and nothing
/// that Save leaves out does. What a run makes by itself is no change: the scene that its snapshot
/// puts back, and the traces it leaves in stored fields that no user edits (the forces and masses of
/// the bodies' last integration pass, the widths of labels as last drawn, the measured values, the
/// last plotted points of function graphs, the windings of strings on nails), which are compared as
/// they stood at the mark.
class ChangeMark {
public:
    /// The experiment as it stands is the unchanged one. During a run give the run's snapshot.
    void mark_unchanged(const Experiment& experiment, const RunSnapshot* run = nullptr);
    /// Whether Save would now write something else. An experiment that cannot be stored has changed.
    bool changed(const Experiment& experiment, const RunSnapshot* run = nullptr) const;

    /// The rows that hold a run's traces, as they stood at the mark.
    struct RunTraces {
        std::vector<Body> bodies{}; // as Save stores them
        std::vector<Measurement> measurements{};
        std::vector<LineNote> line_notes{};
        std::vector<FunctionGraph> function_graphs{};
        std::vector<HangingString> hanging_strings{};
    };

private:
    std::optional<std::string> unchanged_{}; // the version-5 file; none when it could not be stored
    RunTraces traces_{};
};

} // namespace mechanics
