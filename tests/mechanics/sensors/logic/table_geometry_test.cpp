#include "mechanics/sensors/logic/table_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

// Every character 6 px wide and 14 px high, plus the 10 px margin of the measure; "高" is a tall formula.
TextSize measure(std::string_view text) {
    if (text == "高") return {20, 40};
    return {static_cast<int>(text.size()) * 6 + 10, 14};
}

AnalysisTable small_table() {
    AnalysisTable table({"t", "s"}, 3);
    for (const char* v : {"1", "2", "3"}) table.add_value("t", v), table.add_value("s", v);
    table.prepare();
    table.put_statistic(Statistic::sum);
    return table;
}

TEST(TableGeometry, HorizontalAndVertical) {
    AnalysisTable table = small_table();
    TableGeometry layout;
    layout.measure(table, measure);
    // Titles, three data rows and the sum row; the row titles, t and s.
    EXPECT_EQ(layout.line_count(), 5);
    EXPECT_EQ(layout.column_count(), 3);
    EXPECT_EQ(layout.line_top(1), 24);
    EXPECT_EQ(layout.height(), 5 * 24);
    EXPECT_EQ(layout.column_left(1), 6 * 6 + 20); // "求和" is six bytes
    table.set_layout(TableLayout::vertical);
    layout.measure(table, measure);
    EXPECT_EQ(layout.line_count(), 3);
    EXPECT_EQ(layout.column_count(), 5);
    const auto top = layout.visible(0, 0, 0, 0, 1000, 20);
    ASSERT_EQ(top.size(), 4u); // 1, 2, 3, 求和 beside the empty corner
    EXPECT_EQ(top[3].text, "求和");
    EXPECT_TRUE(top[3].title);
}

TEST(TableGeometry, TallTextsAndTheEmptyTable) {
    AnalysisTable table({"高"}, 3);
    table.prepare();
    TableGeometry layout;
    layout.measure(table, measure);
    EXPECT_EQ(layout.line_top(1), 50); // the line of a tall title is its height plus 10
    AnalysisTable empty({}, 3);
    layout.measure(empty, measure);
    EXPECT_EQ(layout.width(), 10);
    EXPECT_EQ(layout.height(), 10);
    const auto rules = layout.visible_rules(0, 0, 0, 0, 100, 100);
    EXPECT_EQ(rules.last_line - rules.first_line, 1); // two horizontal rules
    EXPECT_EQ(rules.last_column - rules.first_column, 1);
}

TEST(TableGeometry, OnlyVisibleCellsAreAnswered) {
    AnalysisTable table({"v"}, 3);
    for (int i = 0; i < 999; ++i) table.add_value("v", std::to_string(i % 7));
    table.prepare();
    int measured = 0;
    TableGeometry layout;
    layout.measure(table, [&](std::string_view text) {
        ++measured;
        return measure(text);
    });
    EXPECT_LT(measured, 1010); // repeated texts measured once
    // A view of 100 px scrolled to the middle: about four lines of two texts.
    const auto placed = layout.visible(5, 5 - 12000, 0, 0, 500, 100);
    EXPECT_LE(placed.size(), 12u);
    ASSERT_FALSE(placed.empty());
    EXPECT_GE(placed.front().y, -24);
    EXPECT_EQ(placed.front().text, layout.visible(5, 5 - 12000, 0, 0, 500, 100).front().text);
}

} // namespace
} // namespace mechanics::sensors
