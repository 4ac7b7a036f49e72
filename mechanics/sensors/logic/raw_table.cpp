/*
 * Keeps the recorded cells as text under column titles, with the last row serving as the entry row
 * for new data. The table starts with one column and one row, and clearing it leaves one blank
 * row, so rows_.back() has a row to refer to. Every row has as many cells as there are titles, so
 * changes to the columns must touch both.
 */
#include "mechanics/sensors/logic/raw_table.h"

#include <algorithm>

namespace mechanics::sensors {

namespace {

bool all_empty(const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return cell.empty(); });
}

// Here to is the index after removal: moving 0 to 2 in a, b, c, d gives b, c, a, d. Indexes out of
// range change nothing.
template <typename T>
void move_element(std::vector<T>& items, int from, int to) {
    const auto size = static_cast<int>(items.size());
    if (from < 0 || from >= size || to < 0 || to >= size || from == to) return;
    T item = std::move(items[static_cast<std::size_t>(from)]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(item));
}

} // namespace

RawTable::RawTable() : titles_(1), rows_(1, std::vector<std::string>(1)) {}

// Cells follow their title, not their position; a column whose title is no longer among the
// sources is dropped, and a new one starts blank.
void RawTable::build_columns(std::span<const DataSource> sources) {
    if (sources.empty()) return;
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows(rows_.size(), std::vector<std::string>(sources.size()));
    for (std::size_t c = 0; c < sources.size(); ++c) {
        titles.push_back(sources[c].name);
        const auto old = std::find(titles_.begin(), titles_.end(), sources[c].name);
        if (old == titles_.end()) continue;
        const auto from = static_cast<std::size_t>(old - titles_.begin());
        for (std::size_t r = 0; r < rows_.size(); ++r) rows[r][c] = std::move(rows_[r][from]);
    }
    titles_ = std::move(titles);
    rows_ = std::move(rows);
}

void RawTable::set_cell(int row, int column, std::string text) {
    if (row < 0 || row >= row_count() || column < 0 || column >= column_count()) return;
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

bool RawTable::record_row(std::span<const RecordedCell> cells) {
    if (full()) return false;
    std::vector<std::string>& entry = rows_.back();
    for (const RecordedCell& cell : cells) {
        const auto column = std::find(titles_.begin(), titles_.end(), cell.source);
        // A cell whose source has no column is ignored.
        if (column != titles_.end()) entry[static_cast<std::size_t>(column - titles_.begin())] = cell.text;
    }
    // The filled entry row becomes data and a blank one takes its place.
    rows_.emplace_back(titles_.size());
    return true;
}

void RawTable::clear() { rows_.assign(1, std::vector<std::string>(titles_.size())); }

void RawTable::grow_after_edit() {
    if (!full() && !all_empty(rows_.back())) rows_.emplace_back(titles_.size());
}

void RawTable::remove_empty_rows() {
    for (std::size_t r = 0; r + 1 < rows_.size(); ++r)
        if (all_empty(rows_[r])) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(r));
}

// Growing comes first: moving A to the end of A, B, blank gives B, blank, A, which gets a new
// blank last row before the inner blank is removed.
void RawTable::move_row(int from, int to) {
    move_element(rows_, from, to);
    grow_after_edit();
    remove_empty_rows();
}

void RawTable::move_column(int from, int to) {
    move_element(titles_, from, to);
    // Titles and rows have equal length, so the same indexes are accepted or refused for all of
    // them.
    for (auto& row : rows_) move_element(row, from, to);
}

} // namespace mechanics::sensors
