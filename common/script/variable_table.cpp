#include "common/script/variable_table.h"

namespace script {

VariableTable::VariableTable() { reset(); }

void VariableTable::reset() {
    records_.clear();
    Variable time;
    time.name = "t";
    time.description = "时间变量";
    records_.push_back(std::move(time));
    index_stale_ = true;
}

int VariableTable::find_variable(std::string_view name) const {
    if (index_stale_) rebuild_index();
    const auto found = first_index_.find(std::string(name));
    return found == first_index_.end() ? -1 : found->second;
}

bool VariableTable::append(Variable variable) {
    if (full()) return false;
    records_.push_back(std::move(variable));
    index_stale_ = true;
    return true;
}

void VariableTable::delete_variable(int index) {
    if (index < 0 || index >= count()) return;
    records_.erase(records_.begin() + index);
    index_stale_ = true;
}

void VariableTable::assign(std::vector<Variable> records) {
    if (records.size() > static_cast<std::size_t>(capacity)) records.resize(capacity);
    records_ = std::move(records);
    index_stale_ = true;
}

void VariableTable::restore_initial_values() {
    for (Variable& variable : records_) variable.value = variable.initial_value;
}

Variable& VariableTable::edit(int index) {
    index_stale_ = true;
    return records_[static_cast<std::size_t>(index)];
}

void VariableTable::rebuild_index() const {
    // Only names before the first unnamed record are reachable, as in a scan that stops there.
    first_index_.clear();
    for (int i = 0; i < count(); ++i) {
        const std::string& name = records_[static_cast<std::size_t>(i)].name;
        if (name.empty()) break;
        first_index_.try_emplace(name, i);
    }
    index_stale_ = false;
}

} // namespace script
