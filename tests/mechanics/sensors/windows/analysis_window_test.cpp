// The analysis window end to end: sources set up in the source dialog, rows recorded by a real run or
// typed into the grid, the finish, the statistic rows and the fits chosen on the fit page.

#include "sensor_lab.h"

#include "common/paint/fonts.h"
#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/calculation_page.h"
#include "mechanics/sensors/windows/curve_fit_page.h"
#include "mechanics/sensors/windows/data_source_dialog.h"
#include "mechanics/sensors/windows/raw_data_page.h"
#include "mechanics/sensors/windows/raw_table_model.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace mechanics::sensors::test {
namespace {

// Drives the raw, calculation and fit pages of one analysis window by clicks and model edits, and
// checks the tables and fit results behind them. A typical test adds its sources to the lab, calls
// open(), types or records rows and clicks finish, which fills the table that the calculation and
// fit pages work on. A dialog is handled by a callback given to when_modal before the click that
// opens it, since the click does not return until the dialog has closed. Messages and questions go
// to lab.prompts, where a test reads them back or leaves an answer in advance.
class AnalysisWindowTest : public ::testing::Test {
protected:
    // Must run before the page helpers below: they dereference analysis_window() without checking
    // it.
    AnalysisWindow& open() {
        lab.windows->open_analysis_window();
        return *lab.windows->analysis_window();
    }
    RawDataPage& raw() { return lab.windows->analysis_window()->raw_page(); }
    CalculationPage& calculation() { return lab.windows->analysis_window()->calculation_page(); }
    CurveFitPage& fit_page() { return lab.windows->analysis_window()->fit_page(); }

    /// Types one column of values into the grid's entry rows, as a user does cell by cell.
    void type_column(int column, const std::vector<QString>& values) {
        // Goes from row 0 downwards because the grid ends in an entry row and filling it opens the
        // next one, so the index for row r exists by the time its turn comes.
        RawTableModel& model = raw().model();
        for (std::size_t r = 0; r < values.size(); ++r)
            model.setData(model.index(static_cast<int>(r), column), values[r], Qt::EditRole);
    }
    // The columns and the kind are chosen before the click, because the fit uses the choices
    // standing at that moment. The result is read afterwards from last_fit().
    void choose_fit(const QString& x, const QString& y, const QString& kind) {
        choose(fit_page().x_column(), x);
        choose(fit_page().y_column(), y);
        choose(fit_page().fit_kind(), kind);
        click(fit_page().fit_button());
    }

    // GoogleTest builds a new fixture for each test, so sources, prompts and windows never carry
    // over from one test to the next.
    SensorLab lab;
};

TEST_F(AnalysisWindowTest, FreeFallRecordedEveryTenthOfASecondFitsTheFall) {
    lab.add_ball("ball1", 0, 0);
    // A frame covers 10 steps of 0.001 s, which is 0.01 s, so the 0.1 s period set below spans ten
    // frames.
    lab.e.settings.time_step = 0.001;
    lab.e.settings.steps_per_frame = 10;
    AnalysisWindow& window = open();
    // The sources through the dialog: t and the ball's vy.
    when_modal([](QWidget& modal) {
        // The cast to a reference throws std::bad_cast if some other dialog opens, so a wrong
        // window cannot pass unnoticed.
        auto& dialog = dynamic_cast<DataSourceDialog&>(modal);
        dialog.name_edit(0).setText(QStringLiteral("t"));
        dialog.variable_grid().selectRow(0);
        EXPECT_TRUE(dialog.add_source());
        dialog.name_edit(0).setText(QStringLiteral("vy"));
        // The row is looked up by its text, as its position depends on the variables of the
        // experiment; t is taken as row 0.
        const auto found = dialog.variable_grid().findItems(QStringLiteral("ball1.vy"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog.variable_grid().selectRow(found.front()->row());
        EXPECT_TRUE(dialog.add_source());
        EXPECT_EQ(dialog.source_list().item(1, 1)->text(), QStringLiteral("ball1.vy"));
        click(dialog.ok_button());
    });
    click(raw().sources_button());
    // A failed ASSERT inside the lambda leaves only the lambda, so the outcome of the dialog is
    // checked again here, where a failure ends the test.
    ASSERT_EQ(lab.e.recording.data_sources.size(), 2u);
    ASSERT_NE(window.table(), nullptr);

    click(raw().automatic_button());
    click(raw().simulated_time_button());
    raw().period_edit().setText(QStringLiteral("0.1"));
    click(raw().start_button());
    ASSERT_TRUE(lab.control.experiment_running());
    lab.run_until(1.0);
    click(raw().stop_button());

    // The first row is taken after one full period and not at 0, so one second gives 0.1, 0.2 and
    // so on up to 1, ten rows in all.
    EXPECT_EQ(window.raw_table().data_row_count(), 10);
    EXPECT_EQ(raw().model().rowCount(), 11); // and the entry row
    EXPECT_EQ(window.raw_table().cell(0, 0), "0.1");
    EXPECT_EQ(window.raw_table().cell(9, 0), "1");

    click(raw().finish_button());
    // Finishing moves the user from the raw page to page 1, the calculation page.
    EXPECT_EQ(window.pages().currentIndex(), 1);
    ASSERT_EQ(window.table()->row_count(), 10);
    choose_fit(QStringLiteral("t"), QStringLiteral("vy"), QStringLiteral("直线"));
    const FitResult& fit = fit_page().last_fit();
    ASSERT_TRUE(fit.found);
    EXPECT_EQ(fit.kind, FitKind::line);
    // A body falling from rest has vy = -9.8 t, so the slope is the acceleration. The tolerance is
    // half a percent, 0.049.
    EXPECT_NEAR(fit.a, -9.8, 9.8 * 0.005);
    EXPECT_TRUE(lab.prompts.messages().empty()) << lab.prompts.message_texts().join('|').toStdString();
}

TEST_F(AnalysisWindowTest, StatisticRowsOfTypedValues) {
    lab.add_source("自定义", "x");
    AnalysisWindow& window = open();
    // The eight values add up to 40, so the average is 5. Their squared differences from it add up
    // to 9+1+1+1+0+0+4+16 = 32, and the root of 32/8 is 2: the deviation divides by the count, not
    // by the count less one, which would give about 2.14.
    type_column(0, {"2", "4", "4", "4", "5", "5", "7", "9"});
    EXPECT_EQ(window.raw_table().data_row_count(), 8); // every typed entry row opened a new one
    click(raw().finish_button());
    click(calculation().sum_button());
    click(calculation().average_button());
    click(calculation().deviation_button());
    const AnalysisTable& table = *window.table();
    ASSERT_EQ(table.statistic_count(), 3);
    // Data fills rows 0 to 7, and the statistic rows follow in the order of the clicks: sum in 8,
    // average in 9, deviation in 10.
    EXPECT_EQ(table.row_title(8), "求和");
    EXPECT_EQ(table.column(0).cells[8], "40");
    EXPECT_EQ(table.column(0).cells[9], "5");
    EXPECT_EQ(table.column(0).cells[10], "2");
    // Again: asked first, with the caption "警告"; Cancel keeps the row.
    lab.prompts.answer_question(false);
    click(calculation().sum_button());
    ASSERT_EQ(lab.prompts.questions().size(), 1u);
    EXPECT_EQ(lab.prompts.questions()[0].title, QStringLiteral("警告"));
    EXPECT_EQ(lab.prompts.questions()[0].text, QStringLiteral("已经做过求和操作，是否要覆盖已有的求和结果？"));
    EXPECT_EQ(table.statistic_count(), 3);
    // A larger font measures every text anew.
    const int narrow = calculation().picture().geometry().width();
    // The answer has to be in place before the click, because the font is asked for while the
    // click is being handled.
    lab.prompts.answer_font(paint::pixel_font("宋体", 24));
    click(calculation().font_button());
    EXPECT_GT(calculation().picture().geometry().width(), narrow);
}

TEST_F(AnalysisWindowTest, LineAndBestFitsChosenOnTheFitPage) {
    lab.add_source("自定义", "I");
    lab.add_source("自定义", "U");
    lab.add_source("自定义", "L");
    lab.add_source("自定义", "T");
    AnalysisWindow& window = open();
    // The columns must stay equally long and in step, since a point is made of the cells of one
    // row.
    type_column(0, {".12", ".2", ".31", ".32", ".5", ".57"});
    type_column(1, {"1.37", "1.32", "1.24", "1.18", "1.10", "1.05"});
    type_column(2, {".2", ".4", ".6", ".8", "1", "1"});
    type_column(3, {".898", "1.27", "1.55", "1.8", "2.01", "2.01"});
    click(raw().finish_button());
    ASSERT_NE(window.table(), nullptr);

    choose_fit(QStringLiteral("I"), QStringLiteral("U"), QStringLiteral("直线"));
    // The expected line runs exactly through the first and last points: (1.05 - 1.37) / (0.57 -
    // 0.12) = -0.711111, and 1.37 + 0.711111 * 0.12 = 1.455333. An ordinary least squares line
    // would have a slope of about -0.7128 and fail here.
    EXPECT_NEAR(fit_page().last_fit().a, -0.711111, 1e-6);
    EXPECT_NEAR(fit_page().last_fit().b, 1.455333, 1e-6);

    choose_fit(QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("综合"));
    const FitResult& best = fit_page().last_fit();
    // This choice leaves the kind to the program, and the result names the one it settled on.
    EXPECT_EQ(best.kind, FitKind::power);
    EXPECT_NEAR(best.a, 2.01, 1e-9);
    // The curve passes through (1, 2.01) and (0.4, 1.27). At X = 1 the power is 1, so a is 2.01,
    // and b is ln(2.01/1.27) / ln(1/0.4) = 0.4591 / 0.9163 = 0.50106.
    EXPECT_NEAR(best.b, 0.501061, 1e-6);
    // The equation writes a power as cub(X, exponent) and shortens 0.501061 to 0.501.
    EXPECT_EQ(fit_equation(best, *window.table()), "Y=2.01*cub(X,0.501)");
}

TEST_F(AnalysisWindowTest, CommandsWithoutSourcesSayWhatIsMissing) {
    AnalysisWindow& window = open();
    EXPECT_EQ(window.table(), nullptr);
    click(raw().manual_button());
    click(raw().manual_row_button());
    click(raw().finish_button());
    click(raw().automatic_button());
    click(raw().start_button());
    // Five clicks give three messages, so two of them pass in silence.
    EXPECT_EQ(lab.prompts.message_texts(), QStringList(2 + 1, QStringLiteral("必须先设置数据源。")));
    EXPECT_FALSE(lab.control.experiment_running());
}

TEST_F(AnalysisWindowTest, APeriodThatIsNoPositiveNumberIsRefused) {
    lab.add_source("自定义", "x");
    open();
    click(raw().automatic_button());
    for (const char* text : {"0", "-1", "abc"}) {
        raw().period_edit().setText(QString::fromUtf8(text));
        // take_period() is called directly, so the check is tested without starting a run.
        EXPECT_FALSE(raw().take_period());
    }
    EXPECT_EQ(lab.prompts.message_texts(), QStringList(3, QStringLiteral("采集周期必须是大于零的实数。")));
    // A refused text leaves the stored period as it was; only the accepted 0.02 below replaces it.
    EXPECT_EQ(lab.e.recording.acquisition_period, 1);
    raw().period_edit().setText(QStringLiteral("0.02"));
    EXPECT_TRUE(raw().take_period());
    EXPECT_EQ(lab.e.recording.acquisition_period, 0.02);
}

TEST_F(AnalysisWindowTest, DeletingAMiddleSourceKeepsEachColumnUnderItsTitle) {
    lab.add_source("自定义", "a");
    lab.add_source("自定义", "b");
    lab.add_source("自定义", "c");
    AnalysisWindow& window = open();
    type_column(0, {"1"});
    type_column(1, {"2"});
    type_column(2, {"3"});
    when_modal([](QWidget& modal) {
        auto& dialog = dynamic_cast<DataSourceDialog&>(modal);
        dialog.source_list().selectRow(1);
        dialog.delete_source();
        EXPECT_EQ(dialog.source_list().rowCount(), 2);
        click(dialog.cancel_button()); // deletions stand whichever button closes
    });
    click(raw().sources_button());
    ASSERT_EQ(window.raw_table().column_count(), 2);
    // With b gone, c moves from index 1 + 1 to index 1 and must bring its own cell "3" along.
    // Dropping the title without the cells would show b's "2" here.
    EXPECT_EQ(window.raw_table().title(1), "c");
    EXPECT_EQ(window.raw_table().cell(0, 1), "3");
}

TEST_F(AnalysisWindowTest, SortingKeepsSwitchedOffPointsWithTheirRows) {
    lab.add_source("自定义", "x");
    lab.add_source("自定义", "y");
    AnalysisWindow& window = open();
    type_column(0, {"3", "1", "2"});
    type_column(1, {"30", "10", "20"});
    click(raw().finish_button());
    choose(fit_page().x_column(), "x");
    choose(fit_page().y_column(), "y");
    // The point of row 1 (x 3) switched off by a double click on the graph.
    const QPointF origin = fit_page().origin();
    // At the starting scale one unit takes 5 px, and pixel y grows downwards, so the point (3, 30)
    // lies 15 px right of the origin and 150 px above it.
    const QPoint point(static_cast<int>(origin.x() + 3 * 5), static_cast<int>(origin.y() - 30 * 5));
    QTest::mouseDClick(&fit_page().graph(), Qt::LeftButton, {}, point);
    // Rows are counted from 0 here, so the first row typed is row 0.
    ASSERT_FALSE(window.table()->row_valid(0));
    choose(calculation().sort_column(), "x");
    calculation().sort_direction().setCurrentIndex(0);
    click(calculation().sort_button());
    EXPECT_EQ(window.table()->column(0).cells, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(window.table()->row_valid(0));
    // The ascending sort moves x = 3 from row 0 to row 2. Its switched-off state has to go with
    // it, and row 0, now holding x = 1, must count as valid.
    EXPECT_FALSE(window.table()->row_valid(2));
}

TEST_F(AnalysisWindowTest, TheOriginIsAtTheCentreOfTheGraphAsItFirstShows) {
    lab.add_source("自定义", "x");
    AnalysisWindow& window = open();
    window.resize(900, 600);
    type_column(0, {"1"});
    click(raw().finish_button()); // the fit page has never been laid out
    window.pages().setCurrentIndex(2);
    // Lets the pending layout and resize events arrive, so the size read next is the one the graph
    // really gets.
    QApplication::processEvents();
    const QSize size = fit_page().graph().size();
    fit_page().graph().grab();
    // Integer division gives whole pixels: a width of 501 is expected to put the origin at 250,
    // not 250.5.
    const int centre_x = size.width() / 2, centre_y = size.height() / 2;
    EXPECT_EQ(fit_page().origin(), QPointF(centre_x, centre_y));
}

TEST_F(AnalysisWindowTest, ABadScaleIsReportedOnceAcrossRedraws) {
    lab.add_source("自定义", "x");
    lab.add_source("自定义", "y");
    open();
    type_column(0, {"1", "2"});
    type_column(1, {"1", "4"});
    click(raw().finish_button());
    choose(fit_page().x_column(), "x");
    choose(fit_page().y_column(), "y");
    fit_page().x_units().setText(QStringLiteral("0"));
    click(fit_page().points_button());
    EXPECT_EQ(lab.prompts.message_texts(), QStringList{QStringLiteral("请正确设置X坐标比例。")});
    // Dragging redraws many times; the scale is reported once until it is mended.
    for (int i = 0; i < 5; ++i) fit_page().drag_to(QPointF(10.0 * i, 5));
    // One message came from the click and one from the five drags together, instead of six.
    EXPECT_EQ(lab.prompts.message_texts().size(), 2);
    fit_page().x_units().setText(QStringLiteral("2.5"));
    click(fit_page().points_button());
    EXPECT_EQ(fit_page().mode(), GraphMode::points);
    // Mending the scale lets the points be drawn and adds no third message.
    EXPECT_EQ(lab.prompts.message_texts().size(), 2);
}

TEST_F(AnalysisWindowTest, ManualFitTunesItsCoefficientsAndModifyStartsFromTheFormula) {
    lab.add_source("自定义", "x");
    AnalysisWindow& window = open();
    type_column(0, {"1"});
    click(raw().finish_button());
    // The reference is captured by the callbacks below, which type into the editor and close it
    // while it is open modally.
    auto& editor = lab.windows->formula_editor();
    when_modal([&editor](QWidget&) {
        editor.input().setPlainText(QStringLiteral("Y=a*X+b"));
        editor.accept_formula();
    });
    click(fit_page().manual_button());
    ManualFit& fit = fit_page().manual_fit();
    ASSERT_TRUE(fit.active());
    EXPECT_EQ(fit_page().manual_button().text(), QStringLiteral("修改手动拟合曲线"));
    EXPECT_EQ(fit_page().coefficient_name(0).text(), QStringLiteral("a"));
    fit_page().bar(0).setValue(53);
    // The bar stands for 0 at position 50 and each position is worth one step, so 53 gives 3 * 0.1
    // = 0.3.
    EXPECT_DOUBLE_EQ(fit.coefficient(0), 0.3);
    EXPECT_EQ(fit_page().coefficient_value(0).text(), QStringLiteral("0.3"));
    // A step of 0: told once, the coefficient kept, the bar's later moves measured from the last good one.
    fit_page().step(0).setText(QStringLiteral("0"));
    fit_page().bar(0).setValue(55);
    fit_page().bar(0).setValue(56);
    EXPECT_EQ(lab.prompts.message_texts(), QStringList{QStringLiteral("请输入一个实数")});
    fit_page().step(0).setText(QStringLiteral("0.1"));
    fit_page().bar(0).setValue(57);
    // Counted from 53, the last position taken with a good step: 0.3 + (57 - 53) * 0.1 = 0.7.
    // Counting from 56 would give 0.4.
    EXPECT_DOUBLE_EQ(fit.coefficient(0), 0.7);
    // Modify: the editor opens on the formula being changed; cancelling keeps it.
    QString opened_on;
    when_modal([&editor, &opened_on](QWidget&) {
        opened_on = editor.input().toPlainText();
        editor.reject();
    });
    // While a manual fit is active the same button changes it instead of starting a new one.
    click(fit_page().manual_button());
    EXPECT_EQ(opened_on, QStringLiteral("Y=a*X+b"));
    EXPECT_EQ(fit.formula(), "Y=a*X+b");
    (void)window;
}

TEST_F(AnalysisWindowTest, FormulaColumnThroughTheShownButton) {
    lab.add_source("自定义", "s");
    lab.add_source("自定义", "t");
    AnalysisWindow& window = open();
    type_column(0, {"2", "8"});
    type_column(1, {"1", "2"});
    click(raw().finish_button());
    // isVisibleTo() asks whether the button is hidden anywhere between itself and the window, so
    // the answer does not depend on the window being on screen.
    EXPECT_TRUE(calculation().formula_button().isVisibleTo(&window));
    auto& editor = lab.windows->formula_editor();
    when_modal([&editor](QWidget&) {
        editor.input().setPlainText(QStringLiteral("s/t"));
        editor.accept_formula();
    });
    click(calculation().formula_button());
    ASSERT_EQ(window.table()->computed_count(), 1);
    // The computed column comes after the two source columns, at index 2, and is worked out row by
    // row: 2/1 = 2 and 8/2 = 4.
    EXPECT_EQ(window.table()->column(2).cells, (std::vector<std::string>{"2", "4"}));
    // findText() gives -1 for a missing entry. Both pages must offer the new column, so both lists
    // are checked.
    EXPECT_GE(calculation().sort_column().findText(QStringLiteral("s/t")), 0);
    EXPECT_GE(fit_page().x_column().findText(QStringLiteral("s/t")), 0);
}

} // namespace
} // namespace mechanics::sensors::test
