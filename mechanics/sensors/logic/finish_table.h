#pragma once
// The finish command of the analysis window: the cells of the expression sources computed row by row
// from the other sources of the row, then every data row handed to the analysis table.

#include "mechanics/sensors/logic/analysis_table.h"
#include "mechanics/sensors/logic/raw_table.h"

#include <span>
#include <string>
#include <vector>

namespace mechanics::sensors {

inline constexpr std::string_view missing_column_message = "表格数据出错";
inline constexpr std::string_view gaps_message = "你输入的数据组有缺少情况，不能进行下面的处理和分析！";

struct FinishOutcome {
    bool prepared = false;             // false: the table could not take the rows and must be released
    std::vector<std::string> messages; // to show in order; each at most once
};

/// Each expression source's cell of each data row becomes the value of its expression with the names of
/// the other sources bound to their numbers in that row (x and X too, when a source bears that name; e
/// and π are the constants unless a source bears their name). A name without a number in the row, an
/// expression that fails its checks and an evaluation that fails leave the cell empty.
std::vector<std::string> compute_expression_cells(RawTable& raw, std::span<const DataSource> sources,
                                                  const AnalysisTable& table);

/// The whole finish: the expression cells, then the table emptied, its columns titled in the order of the
/// raw table's columns, and filled and prepared from the data rows.
FinishOutcome finish_table(RawTable& raw, std::span<const DataSource> sources, AnalysisTable& table);

} // namespace mechanics::sensors
