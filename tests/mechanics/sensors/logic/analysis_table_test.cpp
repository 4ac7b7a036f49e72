/*
 * Takes the analysis table from filling to fitting and checks what each stage leaves behind. The
 * table_of helper fills a table by column title and calls prepare(), which has to accept the fill;
 * statistics, sorting, computed columns and fits then work on that table, and cells_of reads a
 * column back as text. Statistic rows follow the data rows in the same cell lists, so the tests
 * reach them by an index past the last data row. A row switched off by a click drops out of later
 * fits and keeps that state when it is sorted.
 */
#include "mechanics/sensors/logic/analysis_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

// Failures in here are reported with EXPECT, because ASSERT cannot leave a function that returns a
// value; the calling test goes on with the table even after a refused cell.
AnalysisTable table_of(const std::vector<std::pair<std::string, std::vector<std::string>>>& columns,
                       int precision = 3) {
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const auto& [name, cells] : columns) names.push_back(name);
    AnalysisTable table(names, precision);
    for (const auto& [name, cells] : columns)
        for (const std::string& cell : cells) EXPECT_TRUE(table.add_value(name, cell));
    EXPECT_TRUE(table.prepare());
    return table;
}

std::vector<std::string> cells_of(const AnalysisTable& table, int column) { return table.column(column).cells; }

TEST(AnalysisTable, StatisticRows) {
    AnalysisTable table =
        table_of({{"x", {"2", "4", "4", "4", "5", "5", "7", "9"}}, {"t", {"1", "2", "3", "4", "5", "6", "7", "abc"}}});
    EXPECT_FALSE(table.column(1).valid);
    // The one cell that is no number, "abc", counts as 0 and makes its whole column invalid, yet
    // prepare() still accepts the table.
    EXPECT_EQ(table.column(1).values[7], 0);
    table.put_statistic(Statistic::sum);
    table.put_statistic(Statistic::average);
    table.put_statistic(Statistic::deviation);
    ASSERT_EQ(table.total_rows(), 11);
    EXPECT_EQ(table.row_title(8), "求和");
    EXPECT_EQ(table.row_title(10), "均方差");
    // The eight values of x add up to 40, so their average is 5. The squared distances
    // 9+1+1+1+0+0+4+16 make 32, and √(32/8) is 2.
    EXPECT_EQ(cells_of(table, 0)[8], "40");
    EXPECT_EQ(cells_of(table, 0)[9], "5");  // the sum row does not count in the average
    EXPECT_EQ(cells_of(table, 0)[10], "2"); // the deviation is over n
    EXPECT_EQ(cells_of(table, 1)[8], "");   // an invalid column gets no statistic
    EXPECT_TRUE(table.has_statistic(Statistic::sum));

    // Computing one again replaces it in place.
    table.put_statistic(Statistic::sum);
    EXPECT_EQ(table.total_rows(), 11);
    EXPECT_EQ(table.row_title(8), "求和");
}

TEST(AnalysisTable, StatisticsAreRoundedAndEmptyWithoutRows) {
    AnalysisTable table = table_of({{"v", {"1", "2", "3"}}});
    table.put_statistic(Statistic::deviation);
    // √(2/3) is 0.8165, rounded to three significant digits; dividing by n − 1 would give 1
    // instead.
    EXPECT_EQ(cells_of(table, 0)[3], "0.816");

    AnalysisTable empty = table_of({{"v", {}}});
    for (Statistic s : {Statistic::sum, Statistic::average, Statistic::deviation}) {
        empty.put_statistic(s);
        EXPECT_FALSE(empty.column_statistic(s, 0).has_value());
    }
    EXPECT_EQ(cells_of(empty, 0), (std::vector<std::string>{"", "", ""}));
}

TEST(AnalysisTable, UnequalColumnsAreRefusedAndCleared) {
    AnalysisTable table({"a", "b", "c"}, 3);
    for (int i = 0; i < 5; ++i) table.add_value("a", "1"), table.add_value("b", "1");
    for (int i = 0; i < 4; ++i) table.add_value("c", "1");
    EXPECT_FALSE(table.add_value("d", "1"));
    EXPECT_FALSE(table.prepare());
    // The failed fill started over: the next one counts from nothing.
    for (const char* name : {"a", "b", "c"}) table.add_value(name, "2");
    EXPECT_TRUE(table.prepare());
    // One row, not six: the cells from before the refusal are gone.
    EXPECT_EQ(table.row_count(), 1);
}

TEST(AnalysisTable, CellNumberFollowsPrecision) {
    struct Case {
        int precision;
        double x, rounded;
    };
    for (const Case& c : std::vector<Case>{{3, 1234.5678, 1230},
                                           {3, 0.000123456, 0.000123},
                                           {-2, 1234.5678, 1200}, // |n| digits, as the recorded rows
                                           {-1, -0.046, -0.05},
                                           {0, 1.23456789, 1.23456789},
                                           {20, 0.1, 0.1}}) {
        AnalysisTable table({"a"}, c.precision);
        EXPECT_EQ(table.cell_number(c.x), c.rounded) << c.precision << " " << c.x;
    }
}

TEST(AnalysisTable, SortIsStableAndMovesRowsWhole) {
    AnalysisTable table = table_of({{"k", {"2", "5", "5", "1"}}, {"id", {"a", "b", "c", "d"}}});
    table.fit("k", "k", FitKind::line);
    // toggle_point names no columns, so the fit above decides which points can be hit. With scales
    // of 1 and the origin at 0, rows "b" and "c" share the pixel (5, −5), and one click switches
    // off just the first.
    ASSERT_TRUE(table.toggle_point(5 * 1 + 0, 0 - 5 * 1, 1, 1, 0, 0)); // row "b" off
    EXPECT_FALSE(table.sort_by("k", 2));
    EXPECT_FALSE(table.sort_by("nothing", 0));
    ASSERT_TRUE(table.sort_by("k", 1));
    // Order 1 sorts downward, 5, 5, 2, 1, and the two equal keys keep "b" ahead of "c".
    EXPECT_EQ(cells_of(table, 1), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(table.row_title(0), "1");
    // The switched-off row moved with its cells.
    EXPECT_FALSE(table.row_valid(0));
    EXPECT_TRUE(table.row_valid(1));
}

TEST(AnalysisTable, ComputedColumnGetsExistingStatistics) {
    AnalysisTable table = table_of({{"t", {"1", "2"}}, {"s", {"2", "8"}}});
    table.put_statistic(Statistic::sum);
    table.put_statistic(Statistic::deviation);
    table.add_computed_column("s / t", {2, 4});
    ASSERT_EQ(table.column_count(), 3);
    EXPECT_EQ(table.find_column("s / t"), 2);
    // Two data cells, then the statistic rows in the order they were put: the sum 2 + 4 = 6, and
    // the deviation 1, as both values lie 1 away from their average 3.
    EXPECT_EQ(cells_of(table, 2), (std::vector<std::string>{"2", "4", "6", "1"}));
    // A new statistic row covers the computed column too.
    table.put_statistic(Statistic::average);
    EXPECT_EQ(cells_of(table, 2)[4], "3");
}

TEST(AnalysisTable, FitUsesValidRowsAndIsCached) {
    AnalysisTable table = table_of({{"x", {"0", "1", "2", "3"}}, {"y", {"0", "1", "7", "3"}}});
    EXPECT_FALSE(table.fit("x", "z", FitKind::line).has_value());
    const FitResult spoiled = *table.fit("x", "y", FitKind::line);
    EXPECT_GT(spoiled.error, 1);
    // Scales of 10 px per unit, origin at (100, 200): the point (2, 7) is drawn at (120, 130).
    EXPECT_FALSE(table.toggle_point(124, 130, 10, 10, 100, 200));
    EXPECT_TRUE(table.toggle_point(122, 131, 10, 10, 100, 200));
    EXPECT_FALSE(table.row_valid(2));
    // The same columns and kind are asked for again, so a cached result must not outlive the
    // click. The three rows left lie on y = x, hence an error of exactly 0.
    const FitResult clean = *table.fit("x", "y", FitKind::line);
    EXPECT_EQ(clean.error, 0);
    EXPECT_EQ(table.fit_points()[2].usable, false);
    table.mark_all_valid();
    EXPECT_EQ(*table.fit("x", "y", FitKind::line), spoiled);
}

TEST(AnalysisTable, FindColumnTakesTheFirstOfEqualTitles) {
    AnalysisTable table({"a", "b", "a"}, 3);
    EXPECT_EQ(table.find_column("a"), 0);
    EXPECT_EQ(table.find_column("a "), -1);
}

} // namespace
} // namespace mechanics::sensors
