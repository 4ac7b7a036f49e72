/*
 * Keeps the variable records in one contiguous vector beside a lazily built map from each
 * reachable name to its first index. Operations that may alter names or positions go through
 * layout_changed(), which marks the map stale and takes a new version; the next find_variable()
 * then rebuilds it. Writes of values and origin fields bypass that step, so they cost no rebuild.
 */
#include "common/script/variable_table.h"

#include <atomic>

namespace script {

namespace {

// Hands out layout versions; unique across every table of the process.
std::atomic<std::uint64_t> next_layout_version{1};

} // namespace

VariableTable::VariableTable() { reset(); }

void VariableTable::layout_changed() {
    index_stale_ = true;
    // Relaxed order is enough because only the number's uniqueness matters. Counting starts at 1,
    // so the version 0 of a new VariableRef matches no table.
    layout_version_ = next_layout_version.fetch_add(1, std::memory_order_relaxed);
}

void VariableTable::reset() {
    records_.clear();
    Variable time;
    time.name = "t";
    time.description = "时间变量";
    records_.push_back(std::move(time));
    layout_changed();
}

int VariableTable::find_variable(std::string_view name) const {
    if (index_stale_) rebuild_index();
    // Empty names are never entered, so searching for one gives −1.
    const auto found = first_index_.find(name);
    return found == first_index_.end() ? -1 : found->second;
}

bool VariableTable::append(Variable variable) {
    if (full()) return false;
    // Appending extends a fresh index instead of rebuilding it, so filling a table stays linear.
    const bool extend = !index_stale_ && index_open_;
    records_.push_back(std::move(variable));
    const std::string& name = records_.back().name;
    layout_changed();
    if (extend) {
        index_stale_ = false;
        if (name.empty()) {
            // Later names are out of reach now, so the next append does not extend the index but
            // leaves it stale for a rebuild.
            index_open_ = false;
        } else {
            // A duplicate keeps the earlier entry: after t, a, appending another a leaves a at 1.
            first_index_.try_emplace(name, count() - 1);
        }
    }
    return true;
}

void VariableTable::delete_variable(int index) {
    if (index < 0 || index >= count()) return;
    records_.erase(records_.begin() + index);
    layout_changed();
}

void VariableTable::assign(std::vector<Variable> records) {
    if (records.size() > static_cast<std::size_t>(capacity)) records.resize(capacity);
    records_ = std::move(records);
    layout_changed();
}

void VariableTable::restore_initial_values() {
    for (Variable& variable : records_) variable.value = variable.initial_value;
}

void VariableTable::set_origin(int index, std::int32_t type, std::int32_t measure_kind) {
    Variable& variable = records_[static_cast<std::size_t>(index)];
    variable.type = type;
    variable.reserved1 = 0;
    variable.measure_kind = measure_kind;
}

Variable& VariableTable::edit(int index) {
    // The index is marked before the caller writes, so a rename must be finished before the next
    // lookup.
    layout_changed();
    return records_[static_cast<std::size_t>(index)];
}

void VariableTable::rebuild_index() const {
    // Only names before the first unnamed record are reachable, as in a scan that stops there.
    first_index_.clear();
    index_open_ = true;
    for (int i = 0; i < count(); ++i) {
        const std::string& name = records_[static_cast<std::size_t>(i)].name;
        if (name.empty()) {
            index_open_ = false;
            break;
        }
        first_index_.try_emplace(name, i);
    }
    index_stale_ = false;
}

} // namespace script
