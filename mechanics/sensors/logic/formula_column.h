#pragma once
// Formula columns: a computed column of the analysis table whose cells are a formula of the source
// columns, evaluated row by row; its title is the formula as it was typed.

#include "mechanics/sensors/logic/analysis_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

inline constexpr std::string_view bad_formula_message = "要计算的表达式不正确，不能计算！";
inline constexpr std::string_view unknown_name_message = "表达式中含有未知变量，不能计算！";
inline constexpr std::string_view evaluation_failed_message = "提供的数据和表达式的计算有冲突，不能计算出结果";

/// Adds the column of `formula`, or nothing, and answers the messages to show in order. Each name of the
/// formula takes the same-titled source column's number in the row (computed columns are not read); e
/// and π are the constants unless a source column bears their name, and x (X) is 0. A name that titles no
/// source column, or one whose column holds a cell that is not a number, or a row where the formula
/// has no value, adds no column.
std::vector<std::string> add_formula_column(AnalysisTable& table, std::string_view formula);

} // namespace mechanics::sensors
