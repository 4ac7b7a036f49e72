/*
 * Covers the list of data sources and the raw table whose columns are built from it. A source is
 * checked when it is added and either joins the list or comes back as a fault with a message and,
 * where one applies, the field to return to. The table takes its column titles from the source
 * names and uses them to keep cells with their column when the list changes. Its last row is an
 * entry row, filled by typing or by recording, after which a new one opens below.
 */
#include "mechanics/sensors/logic/data_sources.h"
#include "mechanics/sensors/logic/raw_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

DataSource source(std::string_view kind, std::string name, std::string association = {}, std::string sensor_kind = {}) {
    return {std::string(kind), std::move(name), std::move(association), std::move(sensor_kind)};
}

TEST(DataSources, ChecksOfEachKindInOrder) {
    // The list starts with "t", so that the duplicate cases have something to collide with, across
    // different kinds of source as well.
    std::vector<DataSource> sources{source(variable_source, "t", "t")};
    struct Case {
        DataSource added;
        const char* message;
        std::optional<SourceField> focus;
    };
    // The three sensor cases all have an empty name, yet the name is asked for last: first the
    // channel, then the sensor kind.
    for (const Case& c : std::vector<Case>{
             {source(variable_source, "", "t"), "请输入数据源名称。", SourceField::name},
             {source(variable_source, "t", "t"), "您输入的数据源名称已经存在，请重新输入。", SourceField::name},
             {source(sensor_source, "", "", "力"), "请选择采集通道", SourceField::channel},
             {source(sensor_source, "", "通道1", ""), "请选择采样类型", SourceField::sensor_kind},
             {source(sensor_source, "", "通道1", "力"), "请输入数据源名称。", SourceField::name},
             {source(custom_source, "t"), "您输入的数据源名称已经存在，请重新输入。", SourceField::name},
             {source(expression_source, "e"), "请设置表达式。", SourceField::expression},
         }) {
        const auto fault = add_data_source(sources, c.added);
        ASSERT_TRUE(fault) << c.message;
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->focus, c.focus);
    }
    // A refused source leaves the list as it was.
    EXPECT_EQ(sources.size(), 1u);
    // Names are compared whole and exactly.
    EXPECT_FALSE(add_data_source(sources, source(custom_source, "t ")));
    EXPECT_FALSE(add_data_source(sources, source(custom_source, "T")));
}

TEST(DataSources, RoomForNineHundredNinetyNine) {
    std::vector<DataSource> sources;
    for (int i = 0; i < max_data_sources; ++i)
        ASSERT_FALSE(add_data_source(sources, source(custom_source, std::to_string(i))));
    const auto full = add_data_source(sources, source(custom_source, "more"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->message, "不能添加更多的数据源。");
    // No field is at fault when the list is full, so there is none to return to.
    EXPECT_FALSE(full->focus);
    // A duplicate is still reported as a duplicate.
    EXPECT_EQ(add_data_source(sources, source(custom_source, "7"))->message,
              "您输入的数据源名称已经存在，请重新输入。");
}

TEST(DataSources, ListTextsAndDeleting) {
    std::vector<DataSource> sources;
    add_data_source(sources, source(variable_source, "x", "ball.x", "ignored"));
    add_data_source(sources, source(sensor_source, "U", "通道5", "电压"));
    add_data_source(sources, source(custom_source, "m", "ignored"));
    add_data_source(sources, source(expression_source, "p", "m*x"));
    // Fields that a kind does not use are emptied on adding: the sensor kind of a variable, the
    // association of a custom source.
    EXPECT_EQ(sources[0].sensor_kind, "");
    EXPECT_EQ(sources[2].association, "");
    EXPECT_EQ(source_association_text(sources[0]), "ball.x");
    EXPECT_EQ(source_association_text(sources[1]), "通道5.电压");
    EXPECT_EQ(source_association_text(sources[2]), "");
    EXPECT_EQ(source_association_text(sources[3]), "m*x");
    delete_data_source(sources, 1);
    // After the first deletion three sources are left, so index 7 is out of range and nothing
    // happens.
    delete_data_source(sources, 7);
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[1].name, "m");
    // Channels end at 8, and the whole number has to match: "通道10" must not pass as channel 1.
    EXPECT_EQ(channel_of("通道8"), 8);
    EXPECT_FALSE(channel_of("通道9"));
    EXPECT_FALSE(channel_of("通道10"));
}

TEST(RawTable, ColumnsFollowTheirTitles) {
    RawTable table;
    EXPECT_EQ(table.column_count(), 1);
    EXPECT_EQ(table.row_count(), 1);
    // An empty list of sources still leaves one column, so the table never shrinks to none here.
    table.build_columns({});
    EXPECT_EQ(table.column_count(), 1);

    std::vector<DataSource> sources{source(custom_source, "a"), source(custom_source, "b"), source(custom_source, "c")};
    table.build_columns(sources);
    for (int c = 0; c < 3; ++c) table.set_cell(0, c, std::string(1, static_cast<char>('1' + c)));
    table.grow_after_edit();
    // Deleting the middle source keeps a and c with their own data.
    sources.erase(sources.begin() + 1);
    table.build_columns(sources);
    ASSERT_EQ(table.column_count(), 2);
    EXPECT_EQ(table.title(1), "c");
    EXPECT_EQ(table.cell(0, 0), "1");
    // Column 1 held "2" before the rebuild. Keeping cells by position would show that under the
    // title "c".
    EXPECT_EQ(table.cell(0, 1), "3");
    // Dragging a column moves its cells with its title.
    table.move_column(1, 0);
    EXPECT_EQ(table.title(0), "c");
    EXPECT_EQ(table.cell(0, 0), "3");
}

TEST(RawTable, RecordingAndUpkeep) {
    RawTable table;
    table.build_columns(std::vector<DataSource>{source(variable_source, "t", "t"), source(custom_source, "m")});
    table.set_cell(0, 1, "typed");
    // A recorded cell finds its column by title. "unknown" has none and is dropped, and "m" is not
    // in the row, so the typed text stays.
    const std::vector<RecordedCell> row{{"t", "0.5"}, {"unknown", "9"}};
    EXPECT_TRUE(table.record_row(row));
    EXPECT_EQ(table.row_count(), 2);
    EXPECT_EQ(table.cell(0, 0), "0.5");
    EXPECT_EQ(table.cell(0, 1), "typed");

    // Typing into the entry row opens a new one; emptied rows go one per click.
    table.set_cell(1, 0, "1");
    table.grow_after_edit();
    table.set_cell(2, 0, "2");
    table.grow_after_edit();
    // The recorded row, two typed rows and the new entry row.
    EXPECT_EQ(table.row_count(), 4);
    table.set_cell(0, 0, "");
    table.set_cell(0, 1, "");
    table.set_cell(1, 0, "");
    // Rows 0 and 1 are now empty, but one call removes a single row, 4 to 3 and then 3 to 2. The
    // entry row is empty as well and has to stay.
    table.remove_empty_rows();
    EXPECT_EQ(table.row_count(), 3);
    table.remove_empty_rows();
    EXPECT_EQ(table.row_count(), 2);
    EXPECT_EQ(table.cell(0, 0), "2");

    table.clear();
    // Clearing drops the data but keeps the columns and one entry row.
    EXPECT_EQ(table.row_count(), 1);
    EXPECT_EQ(table.title(1), "m");
}

TEST(RawTable, RefusesRowsBeyondItsRoom) {
    RawTable table;
    table.build_columns(std::vector<DataSource>{source(variable_source, "t", "t")});
    const std::vector<RecordedCell> row{{"t", "1"}};
    for (int i = 0; i < RawTable::max_data_rows; ++i) ASSERT_TRUE(table.record_row(row));
    EXPECT_TRUE(table.full());
    EXPECT_FALSE(table.record_row(row));
    // The last row of a full table can still be typed into, but the edit opens no further row, so
    // the count of data rows stays at its limit.
    table.set_cell(table.row_count() - 1, 0, "typed");
    table.grow_after_edit();
    EXPECT_EQ(table.data_row_count(), RawTable::max_data_rows);
}

} // namespace
} // namespace mechanics::sensors
