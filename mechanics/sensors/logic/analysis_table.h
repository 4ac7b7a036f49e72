#pragma once
// The analysis table: the recorded rows as numbers, with statistic rows, computed columns, sorting, the
// rows that take part in fits, and the last fit.
//
// Columns are the data sources in order, then the computed columns; rows are the data rows, then the
// statistic rows in the order they were first added. Cells keep their text beside their number: the
// text of a data cell is what was recorded or typed, that of a computed cell the number written out.
// Computed numbers are rounded to the table's precision as the lab always records them.

#include "mechanics/sensors/logic/curve_fit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

enum class TableLayout : int { vertical = 0, horizontal = 1 };
enum class Statistic : int { sum, average, deviation };

/// The row title of a statistic: "求和", "平均" or "均方差".
std::string_view statistic_title(Statistic statistic);
/// The question before a statistic row is computed again.
std::string_view statistic_question(Statistic statistic);

inline constexpr std::string_view unknown_source_message = "找不到要输入的数据源名.";
inline constexpr std::string_view sort_refused_message = "找不到你要排序的序列或找不到要排序的方式！";
inline constexpr std::string_view missing_fit_column_message = "要拟合的两组数据中有不存在的列，不能拟合！";

struct TableColumn {
    std::string name;
    bool valid = true;              // every data cell reads as a number
    std::vector<double> values;     // data rows, then statistic rows
    std::vector<std::string> cells; // the same rows as text
};

class AnalysisTable {
public:
    /// One source column per name, in order; `precision` is the experiment's number format (n > 0
    /// significant digits, n < 0 decimals, 0 the full value).
    AnalysisTable(std::vector<std::string> source_names, int precision);

    // Filling.

    /// Empties every column and drops the statistic rows and computed columns; the layout becomes
    /// horizontal.
    void reset_rows();
    /// Retitles source column `column` (0-based), as the grid's order of columns decides.
    void rename_source(int column, std::string name);
    /// Appends `text` under the first column titled `column_name`; false when there is none.
    bool add_value(std::string_view column_name, std::string text);
    /// Turns the appended texts into data rows; false, with every source column emptied, when the
    /// columns received different numbers of texts. A text that is not a number reads as 0 and makes its
    /// column invalid.
    bool prepare();

    // Reading.

    int source_count() const { return source_count_; }
    int computed_count() const { return static_cast<int>(columns_.size()) - source_count_; }
    int column_count() const { return static_cast<int>(columns_.size()); }
    int row_count() const { return row_count_; }
    int statistic_count() const { return static_cast<int>(statistics_.size()); }
    /// Data rows and statistic rows.
    int total_rows() const { return row_count_ + statistic_count(); }
    /// The first column titled `name` (0-based), or −1.
    int find_column(std::string_view name) const;
    const TableColumn& column(int index) const { return columns_[static_cast<std::size_t>(index)]; }
    /// "1", "2", … for data rows; the statistic's title for statistic rows.
    std::string row_title(int row) const;
    int precision() const { return precision_; }
    TableLayout layout() const { return layout_; }
    void set_layout(TableLayout layout) { layout_ = layout; }

    /// `x` rounded as the table writes computed numbers.
    double cell_number(double x) const;

    // Commands.

    /// Sorts the data rows by column `name`, 0 ascending or 1 descending, keeping rows of equal value in
    /// order; each row keeps its cells and its part in fits. False for an unknown column or direction.
    bool sort_by(std::string_view name, int direction);

    bool has_statistic(Statistic statistic) const;
    /// Adds the statistic row or computes it again in place (the caller has asked first). Valid columns
    /// get the statistic; invalid ones, and every column of a table without data rows, an empty cell.
    void put_statistic(Statistic statistic);
    /// One column's statistic over the data rows; nothing for an invalid or unknown column and for a
    /// table without data rows.
    std::optional<double> column_statistic(Statistic statistic, int column) const;

    /// Appends a computed column of `values`, one per data row, rounded; with its statistic cells.
    void add_computed_column(std::string title, const std::vector<double>& values);

    // Fits.

    bool row_valid(int row) const { return row_valid_[static_cast<std::size_t>(row)]; }
    void mark_all_valid();
    /// The curve of `kind` through columns `x_name` and `y_name`; nothing when either column is missing.
    /// A fit of an unchanged table is answered from the last one.
    std::optional<FitResult> fit(std::string_view x_name, std::string_view y_name, FitKind kind);
    /// The points of the last fit, in fit order.
    const std::vector<FitPoint>& fit_points() const { return fit_points_; }
    /// Switches the first point of the last fit drawn within 3 px of (px, py) off or on. `sx` and `sy`
    /// are pixels per unit, (ox, oy) the pixel of the origin. True when a point was hit.
    bool toggle_point(double px, double py, double sx, double sy, double ox, double oy);

private:
    void set_statistic_row(int row, Statistic statistic);
    void write_computed(TableColumn& column, int row, std::optional<double> value);

    int source_count_ = 0;
    int precision_ = 3;
    int row_count_ = 0;
    TableLayout layout_ = TableLayout::horizontal;
    std::vector<TableColumn> columns_;
    std::vector<std::vector<std::string>> pending_; // texts appended per source column
    std::vector<Statistic> statistics_;
    std::vector<bool> row_valid_;

    struct FitKey {
        int x = -1, y = -1;
        FitKind kind = FitKind::all;
        long revision = -1;
        bool operator==(const FitKey&) const = default;
    };
    long revision_ = 0; // raised by every change that a fit reads
    FitKey fit_key_;
    FitResult fit_result_;
    std::vector<FitPoint> fit_points_;
};

} // namespace mechanics::sensors
