/*
 * Ties the three analysis pages to one shared state, the raw rows and the analysis table, which
 * they reach through the window reference given to their constructors. Showing the window rebuilds
 * the columns and an empty table. finish() then fills that table from the raw rows, and
 * offer_columns() hands its valid column names to the sort and fit lists. The picture on the
 * calculation page keeps a plain pointer to the table, so replacing or dropping the table must be
 * followed by a redraw.
 */
#include "mechanics/sensors/windows/analysis_window.h"

#include "mechanics/sensors/logic/finish_table.h"
#include "mechanics/sensors/windows/calculation_page.h"
#include "mechanics/sensors/windows/curve_fit_page.h"
#include "mechanics/sensors/windows/raw_data_page.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mechanics::sensors {

AnalysisWindow::AnalysisWindow(AnalysisServices services, QWidget* parent)
    : QWidget(parent, Qt::Tool), services_(std::move(services)) {
    setWindowTitle(QStringLiteral("数据采集及分析"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    pages_ = new QTabWidget(this);
    raw_page_ = new RawDataPage(*this);
    calculation_page_ = new CalculationPage(*this);
    fit_page_ = new CurveFitPage(*this);
    pages_->addTab(raw_page_, QStringLiteral("原始数据"));
    pages_->addTab(calculation_page_, QStringLiteral("数据计算"));
    pages_->addTab(fit_page_, QStringLiteral("曲线拟合"));
    close_ = new QPushButton(QStringLiteral("关闭"), this);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = button_row({close_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
    resize(860, 560);
    // The recording writes through a plain pointer into this window's rows, so the destructor has
    // to take it back.
    if (services_.recording) services_.recording->table = &state_.raw;
}

AnalysisWindow::~AnalysisWindow() {
    // The pages read the rows and the table, which go before the widget's children would.
    delete pages_;
    // Cleared only while it still points at these rows; a recording that has been given another
    // table keeps it.
    if (services_.recording && services_.recording->table == &state_.raw) services_.recording->table = nullptr;
    if (services_.experiment) services_.experiment().recording.acquisition_running = 0;
}

void AnalysisWindow::tell(std::string_view message) {
    if (services_.prompts) services_.prompts->message(this, qtext(message));
}

void AnalysisWindow::build_table() {
    const Experiment& e = services_.experiment();
    const auto& sources = e.recording.data_sources;
    // Until calculation_page_->redraw() below, the picture still points at the destroyed table, so
    // nothing in between may let it paint. Without sources the table stays null, which redraw()
    // shows as an empty picture.
    state_.table.reset();
    state_.raw.build_columns(sources);
    if (!sources.empty()) {
        std::vector<std::string> names;
        names.reserve(sources.size());
        for (const DataSource& source : sources) names.push_back(source.name);
        state_.table = std::make_unique<AnalysisTable>(std::move(names), e.settings.output_precision);
    }
    raw_page_->table_rebuilt();
    calculation_page_->redraw();
    fit_page_->redraw();
}

void AnalysisWindow::rows_recorded() { raw_page_->rows_recorded(); }

void AnalysisWindow::finish() {
    if (!state_.table) return tell(no_sources_message);
    const auto& sources = services_.experiment().recording.data_sources;
    // Has to come before finish_table(), which reads the raw rows.
    raw_page_->commit_typing();
    const FinishOutcome outcome = finish_table(state_.raw, sources, *state_.table);
    raw_page_->rows_recorded();
    fit_page_->centre_origin();
    calculation_page_->reset_offsets();
    // Told before the reset below: a message box can let the window repaint, and the picture still
    // draws from this table.
    for (const std::string& message : outcome.messages) tell(message);
    if (!outcome.prepared) {
        state_.table.reset();
        calculation_page_->redraw();
        fit_page_->redraw();
        return;
    }
    state_.table->set_layout(TableLayout::horizontal);
    // Index 1 is the calculation page, by the order of the addTab() calls in the constructor.
    pages_->setCurrentIndex(1);
    calculation_page_->redraw();
    fit_page_->redraw();
    offer_columns();
}

void AnalysisWindow::offer_columns() {
    QStringList names;
    if (const AnalysisTable* table = state_.table.get())
        for (int c = 0; c < table->column_count(); ++c)
            if (table->column(c).valid) names << qtext(table->column(c).name);
    calculation_page_->offer_columns(names);
    fit_page_->offer_columns(names);
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Rebuilding then would throw away a finished table.
    if (event->spontaneous()) return;
    build_table();
    raw_page_->load_acquisition_settings();
    fit_page_->window_shown();
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) fit_page_->window_hidden();
}

} // namespace mechanics::sensors
