// Formulas over the table: the expression sources of the finish, formula columns and the manual fit.

#include "mechanics/sensors/logic/data_sources.h"
#include "mechanics/sensors/logic/finish_table.h"
#include "mechanics/sensors/logic/formula_column.h"
#include "mechanics/sensors/logic/manual_fit.h"
#include "mechanics/sensors/logic/recording.h"

#include "common/base/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

struct Recorded {
    std::vector<DataSource> sources;
    RawTable raw;
    AnalysisTable table{{}, 3};

    // Sources as (kind, name, association) and rows of cells in source order.
    Recorded(std::vector<DataSource> list, const std::vector<std::vector<std::string>>& rows, int precision = 3)
        : sources(std::move(list)) {
        raw.build_columns(sources);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) raw.set_cell(r, c, rows[r][c]);
            raw.grow_after_edit();
        }
        std::vector<std::string> names;
        names.reserve(sources.size());
        for (const DataSource& s : sources) names.push_back(s.name);
        table = AnalysisTable(names, precision);
    }
    std::string cell(int row, std::string_view title) const {
        for (int c = 0; c < raw.column_count(); ++c)
            if (raw.title(c) == title) return raw.cell(row, c);
        return "?";
    }
};

DataSource variable(std::string name) { return {"变量", name, name, ""}; }
DataSource expression(std::string name, std::string text) { return {"表达式", std::move(name), std::move(text), ""}; }

TEST(ExpressionSources, WholeNamesBoundToNumbers) {
    Recorded r({variable("m"), variable("g"), variable("h"), variable("速度"), variable("加速度"), variable("x"),
                expression("E", "m*g*h"), expression("a", "加速度+速度"), expression("p", "x*速度"),
                expression("c", "2*π*h+e-e")},
               {{"2", "9.8", "1.23e+03", "3", "0.5", "-3", "", "", "", ""}});
    const FinishOutcome outcome = finish_table(r.raw, r.sources, r.table);
    EXPECT_TRUE(outcome.prepared);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(r.cell(0, "E"), "24100"); // 2 × 9.8 × 1230, whatever the order of the sources
    EXPECT_EQ(r.cell(0, "a"), "3.5");   // 速度 is not replaced inside 加速度
    EXPECT_EQ(r.cell(0, "p"), "-9");    // a source named x binds like any other
    EXPECT_EQ(r.cell(0, "c"), "7730");
    EXPECT_EQ(r.table.row_count(), 1);
    EXPECT_EQ(r.table.column(6).values[0], 24100);
}

TEST(ExpressionSources, MissingInputsAndFailuresLeaveEmptyCells) {
    Recorded r({variable("u"), variable("v"), expression("q", "u/v"), expression("w", "u*k"), expression("z", "u*x"),
                expression("bad", "u*(v")},
               {{"1", "0", "old", "old", "old", "old"}, {"", "2", "old", "old", "old", "old"}, {"6", "2"}});
    const FinishOutcome outcome = finish_table(r.raw, r.sources, r.table);
    EXPECT_EQ(r.cell(0, "q"), ""); // 1 / 0 has no value
    EXPECT_EQ(r.cell(1, "q"), ""); // u is missing in this row
    EXPECT_EQ(r.cell(2, "q"), "3");
    EXPECT_EQ(r.cell(2, "w"), ""); // k names no source
    EXPECT_EQ(r.cell(2, "z"), ""); // nor does x
    EXPECT_EQ(r.cell(2, "bad"), "");
    ASSERT_EQ(outcome.messages.size(), 1u); // the bracket check's message, once for all rows
    // Empty cells make their columns invalid, the rest of the table is prepared.
    EXPECT_TRUE(outcome.prepared);
    EXPECT_FALSE(r.table.column(2).valid);
}

TEST(ExpressionSources, SourcesWithoutColumnsAreReportedOnce) {
    // An experiment opened after the window built its columns brings sources the table does not have.
    Recorded r({variable("u"), expression("q", "u*2")}, {{"1"}, {"2"}});
    r.sources.push_back(expression("late", "u+1"));
    r.sources.push_back(variable("v"));
    r.sources[1].association = "u*v";
    const FinishOutcome outcome = finish_table(r.raw, r.sources, r.table);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"表格数据出错"});
    EXPECT_EQ(r.cell(0, "q"), ""); // v has no column, so no number in the row
}

TEST(ExpressionSources, TableColumnsFollowTheRawColumns) {
    Recorded r({variable("a"), variable("b")}, {{"1", "2"}, {"3", "4"}});
    r.raw.move_column(1, 0);
    ASSERT_TRUE(finish_table(r.raw, r.sources, r.table).prepared);
    EXPECT_EQ(r.table.column(0).name, "b");
    EXPECT_EQ(r.table.column(0).cells, (std::vector<std::string>{"2", "4"}));
    // Only the entry row: a prepared table without rows.
    Recorded empty({variable("a")}, {});
    EXPECT_TRUE(finish_table(empty.raw, empty.sources, empty.table).prepared);
    EXPECT_EQ(empty.table.row_count(), 0);
}

TEST(FormulaColumn, EvaluatedPerRow) {
    Recorded r({variable("t"), variable("s"), variable("w")}, {{"1", "2", "abc"}, {"2", "8", "1"}});
    ASSERT_TRUE(finish_table(r.raw, r.sources, r.table).prepared);
    r.table.put_statistic(Statistic::sum);
    EXPECT_TRUE(add_formula_column(r.table, "s / t").empty());
    ASSERT_EQ(r.table.column_count(), 4);
    EXPECT_EQ(r.table.column(3).name, "s / t");
    EXPECT_EQ(r.table.column(3).cells, (std::vector<std::string>{"2", "4", "6"}));
    EXPECT_TRUE(add_formula_column(r.table, "x+1").empty()); // x is the argument, 0
    EXPECT_EQ(r.table.column(4).values[0], 1);
    EXPECT_TRUE(add_formula_column(r.table, "2*π*t").empty());
    EXPECT_EQ(r.table.column(5).values[1], 12.6);

    struct Case {
        const char* formula;
        std::vector<std::string> messages;
    };
    for (const Case& c : std::vector<Case>{
             {"s/t+k", {"表达式中含有未知变量，不能计算！"}},
             {"w*2", {}}, // a column with a cell that is no number
             {"s/(t-1)", {"提供的数据和表达式的计算有冲突，不能计算出结果"}},
         }) {
        EXPECT_EQ(add_formula_column(r.table, c.formula), c.messages) << c.formula;
    }
    const auto unbalanced = add_formula_column(r.table, "(s+t");
    ASSERT_EQ(unbalanced.size(), 2u);
    EXPECT_EQ(unbalanced[1], "要计算的表达式不正确，不能计算！");
    EXPECT_EQ(r.table.column_count(), 6);
}

TEST(ManualFit, CoefficientsAndCurve) {
    ManualFit fit;
    EXPECT_FALSE(fit.active());
    ASSERT_TRUE(fit.set_formula("Y=a*X+b"));
    ASSERT_EQ(fit.coefficient_count(), 2);
    EXPECT_EQ(fit.coefficient_name(0), "a");
    EXPECT_EQ(fit.coefficient(1), 0);
    fit.set_coefficient(0, 1);
    // Scales of 10 per step, the origin at the middle of a 385 × 356 picture.
    const GraphFrame frame{385, 356, pixels_per_unit(10), pixels_per_unit(10), 192, 178};
    const auto line = fit.strokes(frame);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0][192], (Pixel{192, 178}));
    EXPECT_EQ(line[0][242], (Pixel{242, 128}));
    // 200 px per column breaks the curve at every column; 90 px does not.
    fit.set_coefficient(0, 200);
    EXPECT_EQ(fit.strokes(frame).size(), 386u);
    fit.set_coefficient(0, 90);
    EXPECT_EQ(fit.strokes(frame).size(), 1u);

    ASSERT_TRUE(fit.set_formula("Y=2*X"));
    EXPECT_EQ(fit.coefficient_count(), 0);
    ASSERT_TRUE(fit.set_formula("Y=sqrt(X)*k"));
    const auto root = fit.strokes(frame);
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(root[0].front().x, 192); // nothing left of the axis
}

} // namespace
} // namespace mechanics::sensors

namespace mechanics::sensors {
namespace {

TEST(Recording, FreeFallGivesItsAcceleration) {
    // A ball dropped at rest, recorded every 0.1 s of simulated time for 1 s at 0.05 s per frame.
    Experiment experiment;
    script::Variable vy;
    vy.name = "vy";
    experiment.variables.append(vy);
    RecordingState& recording = experiment.recording;
    ASSERT_FALSE(add_data_source(recording.data_sources, {"变量", "t", "t", ""}));
    ASSERT_FALSE(add_data_source(recording.data_sources, {"变量", "vy", "vy", ""}));
    recording.acquisition_period = 0.1;
    recording.acquisition_time_base = static_cast<int>(TimeBase::simulated);
    RawTable raw;
    raw.build_columns(recording.data_sources);
    FrameRecording frames;
    frames.table = &raw;
    start_automatic_recording(recording);
    frames.on_run_started(experiment);
    double& t = experiment.clock.sim_time;
    while (t < 1.0 - 1e-9) {
        for (int step = 0; step < experiment.settings.steps_per_frame; ++step) t += experiment.settings.time_step;
        experiment.variables.set_value(0, base::format_number(t));
        experiment.variables.set_value(1, base::format_number(-9.8 * t));
        frames.record_frame(experiment, t);
    }
    ASSERT_EQ(raw.data_row_count(), 10);

    AnalysisTable table({"t", "vy"}, experiment.settings.output_precision);
    ASSERT_TRUE(finish_table(raw, recording.data_sources, table).prepared);
    const auto fit = table.fit("t", "vy", FitKind::line);
    ASSERT_TRUE(fit && fit->found);
    EXPECT_NEAR(fit->a, -9.8, 0.049);
}

} // namespace
} // namespace mechanics::sensors
