#include "mechanics/editor/window/change_mark.h"

#include "mechanics/files/experiment_file.h"

namespace mechanics {

namespace {

std::optional<std::string> stored_file(const Experiment& experiment, const RunSnapshot* run) {
    StoreResult stored = store_experiment(experiment, run);
    if (!stored.ok()) return std::nullopt;
    return std::move(stored.bytes);
}

} // namespace

void ChangeMark::mark_unchanged(const Experiment& experiment, const RunSnapshot* run) {
    unchanged_ = stored_file(experiment, run);
}

bool ChangeMark::changed(const Experiment& experiment, const RunSnapshot* run) const {
    if (!unchanged_) return true;
    const std::optional<std::string> now = stored_file(experiment, run);
    return !now || *now != *unchanged_;
}

} // namespace mechanics
