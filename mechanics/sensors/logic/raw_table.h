#pragma once
// The raw data of the analysis window: one column per data source, titled with its name, and rows of
// cell texts. The last row is always the blank entry row into which the next recorded or typed row goes.
// The window's grid shows this table; the frame loop records into it even while the window is hidden.

#include "mechanics/model/recording.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

/// One recorded value: the source's name (the column it goes into) and its text, empty when the
/// source had no value.
struct RecordedCell {
    std::string_view source;
    std::string text;
};

class RawTable {
public:
    /// Rows the table holds besides its entry row: the analysis table's room.
    static constexpr int max_data_rows = 999;

    /// One untitled column and the entry row, as the window opens.
    RawTable();

    /// One column per source, in order. A column whose title a source still has keeps its cells, so
    /// deleting or reordering sources never leaves data under another title; other columns go and new
    /// ones start empty. Without sources the table stays as it is.
    void build_columns(std::span<const DataSource> sources);

    int column_count() const { return static_cast<int>(titles_.size()); }
    /// Data rows and the entry row.
    int row_count() const { return static_cast<int>(rows_.size()); }
    int data_row_count() const { return row_count() - 1; }
    const std::string& title(int column) const { return titles_[static_cast<std::size_t>(column)]; }
    const std::string& cell(int row, int column) const {
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void set_cell(int row, int column, std::string text);
    bool full() const { return data_row_count() >= max_data_rows; }

    /// Writes the recorded cells into the entry row, each in the first column titled with its source,
    /// and opens a new entry row; cells of other columns keep what was typed there. False, and nothing
    /// written, when the table is full.
    bool record_row(std::span<const RecordedCell> cells);

    /// Every cell emptied and only the entry row left; the titles stay.
    void clear();
    /// After typing: an entry row with any text becomes a data row and a new entry row follows.
    void grow_after_edit();
    /// After a click: data rows whose cells are all empty are removed. Of two adjacent empty rows one goes
    /// per click, as the grid has always done it.
    void remove_empty_rows();
    /// The grid's row dragging, followed by the upkeep of both rules.
    void move_row(int from, int to);
    /// The grid's column dragging: the title moves with its cells.
    void move_column(int from, int to);

private:
    std::vector<std::string> titles_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace mechanics::sensors
