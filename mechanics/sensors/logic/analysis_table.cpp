/*
 * Holds the recorded rows and everything derived from them. Texts gather in pending_ through
 * add_value until prepare turns them into data rows; sorting, statistics, computed columns and
 * fits then work on those rows. In every column the first row_count_ entries are data and the
 * statistic rows follow, so calculations stop at row_count_. fit keeps its last result under a key
 * holding revision_, so a change to data, row order or row validity must raise revision_, or an
 * outdated curve would be returned.
 */
#include "mechanics/sensors/logic/analysis_table.h"

#include "common/base/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>

namespace mechanics::sensors {

std::string_view statistic_title(Statistic statistic) {
    switch (statistic) {
    case Statistic::sum: return "求和";
    case Statistic::average: return "平均";
    case Statistic::deviation: return "均方差";
    }
    return {};
}

std::string_view statistic_question(Statistic statistic) {
    switch (statistic) {
    case Statistic::sum: return "已经做过求和操作，是否要覆盖已有的求和结果？";
    case Statistic::average: return "已经做过求平均操作，是否要覆盖已有的求平均结果？";
    case Statistic::deviation: return "已经做过求均方差操作，是否要覆盖已有的求均方差结果？";
    }
    return {};
}

AnalysisTable::AnalysisTable(std::vector<std::string> source_names, int precision)
    : source_count_(static_cast<int>(source_names.size())), precision_(precision) {
    // Moving the names out leaves the vector's size unchanged, so pending_ below still gets one
    // list per source column.
    for (std::string& name : source_names) columns_.push_back({std::move(name), true, {}, {}});
    pending_.resize(source_names.size());
}

void AnalysisTable::reset_rows() {
    // Source columns come first, so shortening the vector cuts off exactly the computed ones.
    columns_.resize(static_cast<std::size_t>(source_count_));
    for (TableColumn& column : columns_) {
        column.values.clear();
        column.cells.clear();
        column.valid = true;
    }
    for (auto& texts : pending_) texts.clear();
    statistics_.clear();
    row_valid_.clear();
    row_count_ = 0;
    layout_ = TableLayout::horizontal;
    fit_points_.clear();
    ++revision_;
}

void AnalysisTable::rename_source(int column, std::string name) {
    if (column >= 0 && column < source_count_) columns_[static_cast<std::size_t>(column)].name = std::move(name);
    ++revision_;
}

int AnalysisTable::find_column(std::string_view name) const {
    for (int c = 0; c < column_count(); ++c)
        if (columns_[static_cast<std::size_t>(c)].name == name) return c;
    return -1;
}

bool AnalysisTable::add_value(std::string_view column_name, std::string text) {
    const int c = find_column(column_name);
    // A computed column is refused as well, since pending_ has lists for source columns only.
    if (c < 0 || c >= source_count_) return false;
    pending_[static_cast<std::size_t>(c)].push_back(std::move(text));
    return true;
}

bool AnalysisTable::prepare() {
    const std::size_t rows = pending_.empty() ? 0 : pending_[0].size();
    // All counts are compared with the first column's before any column is touched. With 3 texts
    // in one column and 2 in another, the pending texts are dropped and the rows prepared earlier
    // stay as they are.
    for (const auto& texts : pending_)
        if (texts.size() != rows) {
            for (auto& t : pending_) t.clear();
            return false;
        }
    row_count_ = static_cast<int>(rows);
    row_valid_.assign(rows, true);
    for (int c = 0; c < source_count_; ++c) {
        TableColumn& column = columns_[static_cast<std::size_t>(c)];
        auto& texts = pending_[static_cast<std::size_t>(c)];
        column.valid = true;
        column.values.clear();
        for (const std::string& text : texts) {
            const auto number = base::parse_number(text);
            // The 0 keeps this column's rows in step with the others, and the flag keeps
            // column_statistic from counting it as a measurement.
            if (!number) column.valid = false;
            column.values.push_back(number.value_or(0));
        }
        column.cells = std::move(texts);
        // A moved-from vector has unspecified contents, so it is cleared explicitly before the
        // next filling.
        texts.clear();
    }
    fit_points_.clear();
    ++revision_;
    return true;
}

std::string AnalysisTable::row_title(int row) const {
    if (row < row_count_) return base::format_integer(row + 1);
    // The row must be below total_rows(); the index is not checked. With 5 data rows, row 4 is
    // titled "5" and row 5 takes the first statistic's title.
    return std::string(statistic_title(statistics_[static_cast<std::size_t>(row - row_count_)]));
}

double AnalysisTable::cell_number(double x) const {
    // Precision 0 means no rounding. Otherwise the number is rounded by writing it out and reading
    // it back, so 2.3456 at precision 3 becomes 2.35. Beyond 17 digits a double has nothing more
    // to give.
    if (!std::isfinite(x) || precision_ == 0) return x;
    // A negative precision counts significant digits too, as the recorded rows do.
    const std::string text = base::format_significant(x, std::min(std::abs(precision_), 17));
    return base::parse_number(text).value_or(x);
}

bool AnalysisTable::sort_by(std::string_view name, int direction) {
    const int k = find_column(name);
    if (k < 0 || (direction != 0 && direction != 1)) return false;
    std::vector<int> order(static_cast<std::size_t>(row_count_));
    std::iota(order.begin(), order.end(), 0);
    const auto& key = columns_[static_cast<std::size_t>(k)].values;
    // order[r] names the old row that moves to place r: values 3, 1, 2 sorted ascending give 1, 2,
    // 0. The comparisons are strict in both directions, as stable_sort requires, and ties
    // therefore keep their order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return direction == 0 ? key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)]
                              : key[static_cast<std::size_t>(a)] > key[static_cast<std::size_t>(b)];
    });
    auto permute = [&](auto& rows) {
        // Reads from a copy, because places already written would otherwise be read again as old
        // rows. Only the data rows are rewritten, so statistic rows stay at the bottom.
        auto copy = rows;
        for (std::size_t r = 0; r < order.size(); ++r) rows[r] = copy[static_cast<std::size_t>(order[r])];
    };
    for (TableColumn& column : columns_) {
        permute(column.values);
        permute(column.cells);
    }
    permute(row_valid_);
    fit_points_.clear(); // their rows moved
    ++revision_;
    return true;
}

bool AnalysisTable::has_statistic(Statistic statistic) const {
    return std::find(statistics_.begin(), statistics_.end(), statistic) != statistics_.end();
}

std::optional<double> AnalysisTable::column_statistic(Statistic statistic, int c) const {
    if (c < 0 || c >= column_count() || row_count_ == 0) return std::nullopt;
    const TableColumn& column = columns_[static_cast<std::size_t>(c)];
    if (!column.valid) return std::nullopt;
    // Ends the range before the statistic rows, which share the vector; otherwise an earlier sum
    // would be added into the next one.
    const auto rows = column.values.begin() + row_count_;
    const double sum = std::accumulate(column.values.begin(), rows, 0.0);
    const double mean = sum / row_count_;
    switch (statistic) {
    case Statistic::sum: return cell_number(sum);
    case Statistic::average: return cell_number(mean);
    // Uses the unrounded mean and rounds only the result. For 2, 4, 4, 4, 5, 5, 7, 9 the mean is
    // 5, the squares add up to 32, and the root of 32 / 8 is 2.
    case Statistic::deviation: {
        double squares = 0;
        for (auto v = column.values.begin(); v != rows; ++v) squares += (*v - mean) * (*v - mean);
        return cell_number(std::sqrt(squares / row_count_)); // the population deviation, over n
    }
    }
    return std::nullopt;
}

void AnalysisTable::write_computed(TableColumn& column, int row, std::optional<double> value) {
    const auto r = static_cast<std::size_t>(row);
    // Grows values and cells together, since both must have the same rows. A missing value is
    // stored as 0 with an empty text, so the cell shows nothing.
    if (column.values.size() <= r) {
        column.values.resize(r + 1, 0);
        column.cells.resize(r + 1);
    }
    column.values[r] = value.value_or(0);
    column.cells[r] = value ? base::format_number(*value) : std::string();
}

void AnalysisTable::set_statistic_row(int row, Statistic statistic) {
    for (int c = 0; c < column_count(); ++c)
        write_computed(columns_[static_cast<std::size_t>(c)], row, column_statistic(statistic, c));
}

void AnalysisTable::put_statistic(Statistic statistic) {
    const auto found = std::find(statistics_.begin(), statistics_.end(), statistic);
    // A statistic already present is recomputed in its own row, so each one appears at most once.
    if (found != statistics_.end()) {
        set_statistic_row(row_count_ + static_cast<int>(found - statistics_.begin()), statistic);
        return;
    }
    // Added before the row is computed, so that total_rows() - 1 is the new row. revision_ stays
    // as it is, because fits read data rows only.
    statistics_.push_back(statistic);
    set_statistic_row(total_rows() - 1, statistic);
}

void AnalysisTable::add_computed_column(std::string title, const std::vector<double>& values) {
    columns_.push_back({std::move(title), true, {}, {}});
    // The reference is taken after push_back, which may move all columns in memory. `values` needs
    // at least row_count_ entries.
    TableColumn& column = columns_.back();
    for (int r = 0; r < row_count_; ++r) write_computed(column, r, cell_number(values[static_cast<std::size_t>(r)]));
    const int c = column_count() - 1;
    // Comes after the data rows are written, since column_statistic reads them from this very
    // column.
    for (int s = 0; s < statistic_count(); ++s)
        write_computed(column, row_count_ + s, column_statistic(statistics_[static_cast<std::size_t>(s)], c));
}

void AnalysisTable::mark_all_valid() {
    // Returns without raising revision_ when no row is switched off, so the last fit can still be
    // reused.
    if (std::find(row_valid_.begin(), row_valid_.end(), false) == row_valid_.end()) return;
    std::fill(row_valid_.begin(), row_valid_.end(), true);
    ++revision_;
}

std::optional<FitResult> AnalysisTable::fit(std::string_view x_name, std::string_view y_name, FitKind kind) {
    const int x = find_column(x_name), y = find_column(y_name);
    if (x < 0 || y < 0) return std::nullopt;
    const FitKey key{x, y, kind, revision_};
    // The key starts with revision -1 while revision_ starts at 0, so the first call always
    // computes. On a match fit_points_ still belongs to the stored result, because the changes
    // that clear it also raise revision_.
    if (key == fit_key_) return fit_result_;
    const auto& xs = columns_[static_cast<std::size_t>(x)].values;
    const auto& ys = columns_[static_cast<std::size_t>(y)].values;
    const auto rows = static_cast<std::size_t>(row_count_);
    // vector<bool> packs its flags into bits and cannot be viewed as a span of bool, so they are
    // copied into a plain array.
    const std::unique_ptr<bool[]> usable(new bool[rows + 1]);
    for (std::size_t r = 0; r < rows; ++r) usable[r] = row_valid_[r];
    fit_points_ = sort_fit_points(std::span(xs).first(rows), std::span(ys).first(rows),
                                  std::span<const bool>(usable.get(), rows));
    fit_result_ = fit_curve(fit_points_, kind);
    fit_key_ = key;
    return fit_result_;
}

bool AnalysisTable::toggle_point(double px, double py, double sx, double sy, double ox, double oy) {
    for (FitPoint& point : fit_points_) {
        // Pixel y grows downwards, so the value is subtracted. With 50 px per unit and the origin
        // at (100, 200), the point (2, 1) lies at (200, 150). A click at (202, 149) hits it; one
        // at (203, 150) misses, as the 3 px limit is exclusive.
        const double gx = point.x * sx + ox, gy = oy - point.y * sy;
        if (px - 3 < gx && gx < px + 3 && py - 3 < gy && gy < py + 3) {
            // Fit points are in fit order, so point.row leads back to the table row. Both flags
            // change together, which lets the stored points show the switch before the next fit.
            const auto row = static_cast<std::size_t>(point.row);
            row_valid_[row] = !row_valid_[row];
            point.usable = row_valid_[row];
            ++revision_;
            return true;
        }
    }
    return false;
}

} // namespace mechanics::sensors
