#pragma once
// "数据采集及分析": the recording table of the data sources and its analysis, on three pages: "原始数据"
// (the raw rows, recorded by hand or during a run), "数据计算" (the table picture with statistics,
// sorting and formula columns) and "曲线拟合" (the fit graph and the manual fit). Not modal; closing
// only hides it, and the frames of a run go on recording into it.

#include "common/ui/prompts.h"
#include "mechanics/model/experiment.h"
#include "mechanics/sensors/logic/analysis_table.h"
#include "mechanics/sensors/logic/raw_table.h"
#include "mechanics/sensors/logic/recording.h"

#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QTabWidget;

namespace mechanics::formula {
class FormulaEditorWindow;
}

namespace mechanics::sensors {

class CalculationPage;
class CurveFitPage;
class RawDataPage;

struct AnalysisServices {
    std::function<Experiment&()> experiment;
    ui::Prompts* prompts = nullptr;
    FrameRecording* recording = nullptr; // manual rows; its table is this window's raw table
    std::function<void()> run;
    std::function<void()> stop;
    std::function<formula::FormulaEditorWindow&()> formula_editor;
};

/// The rows of the window and the analysis table made from them; none while no data source is set or
/// after a finish that failed.
struct AnalysisState {
    RawTable raw;
    std::unique_ptr<AnalysisTable> table;
};

class AnalysisWindow final : public QWidget {
    Q_OBJECT
public:
    AnalysisWindow(AnalysisServices services, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    AnalysisState& state() { return state_; }
    RawTable& raw_table() { return state_.raw; }
    AnalysisTable* table() const { return state_.table.get(); }
    const AnalysisServices& services() const { return services_; }

    /// The columns built from the experiment's sources and a new, empty analysis table.
    void build_table();
    /// The frames recorded rows: the grid shows them.
    void rows_recorded();
    /// "完成": the expression cells computed and the rows handed to the analysis table, then the page
    /// "数据计算".
    void finish();
    /// The valid columns of a finished table, offered anew in the sort and fit lists.
    void offer_columns();

    QTabWidget& pages() const { return *pages_; }
    RawDataPage& raw_page() const { return *raw_page_; }
    CalculationPage& calculation_page() const { return *calculation_page_; }
    CurveFitPage& fit_page() const { return *fit_page_; }
    QPushButton& close_button() const { return *close_; }

    /// A message box over this window.
    void tell(std::string_view message);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    AnalysisServices services_;
    AnalysisState state_;
    QTabWidget* pages_;
    RawDataPage* raw_page_;
    CalculationPage* calculation_page_;
    CurveFitPage* fit_page_;
    QPushButton* close_;
};

} // namespace mechanics::sensors
