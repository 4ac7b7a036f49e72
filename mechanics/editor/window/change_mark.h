#pragma once
// Whether the experiment on show has changed since it was opened, saved or made new.

#include "mechanics/model/experiment.h"
#include "mechanics/model/run_snapshot.h"

#include <optional>
#include <string>

namespace mechanics {

/// Keeps the file that Save would have written when the experiment was last opened, saved or made
/// new, and compares what Save would write now with it. So every way of changing an experiment
/// counts, whichever window or tool made the change, and nothing that Save leaves out does: a run
/// counts only for what it leaves behind once its snapshot is put back.
class ChangeMark {
public:
    /// The experiment as it stands is the unchanged one. During a run give the run's snapshot.
    void mark_unchanged(const Experiment& experiment, const RunSnapshot* run = nullptr);
    /// Whether Save would now write something else. An experiment that cannot be stored has changed.
    bool changed(const Experiment& experiment, const RunSnapshot* run = nullptr) const;

private:
    std::optional<std::string> unchanged_{}; // the version-5 file; none when it could not be stored
};

} // namespace mechanics
