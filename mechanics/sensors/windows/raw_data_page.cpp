/*
 * Joins the raw data table to its grid and to the acquisition controls. Commands write settings
 * straight into the experiment's recording state, call the run, stop and recording services of the
 * analysis window, or change the window's table. The model learns of changes made directly to the
 * table through sync, so a method that makes one must call it afterwards, or the grid keeps its
 * old row and column counts. The experiment is fetched from the services when needed instead of
 * being stored.
 */
#include "mechanics/sensors/windows/raw_data_page.h"

#include "common/base/number_text.h"
#include "mechanics/sensors/logic/setting_checks.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/data_source_dialog.h"
#include "mechanics/sensors/windows/raw_table_model.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace mechanics::sensors {

namespace {

// The header moved a section by itself; the table moves the row or column instead, and the header is put
// back, so that view and table keep one order.
void undo_header_move(QHeaderView& header, int from, int to) {
    // Both numbers are visual positions: a drag of row 2 to 5 is undone by moving 5 back to 2, and
    // the blocked signals keep that move from calling row_dragged again. As the order is restored
    // after a drag, visual positions stay equal to table indexes and can be passed to move_row and
    // move_column.
    const QSignalBlocker blocker(&header);
    header.moveSection(to, from);
}

} // namespace

RawDataPage::RawDataPage(AnalysisWindow& window) : window_(window) {
    model_ = new RawTableModel(window.raw_table(), this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->verticalHeader()->setMinimumWidth(24);
    grid_->verticalHeader()->setSectionsMovable(true);
    grid_->horizontalHeader()->setSectionsMovable(true);
    grid_->horizontalHeader()->setDefaultSectionSize(96);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);

    sources_ = new QPushButton(QStringLiteral("  数据源设置  "));
    clear_ = new QPushButton(QStringLiteral("清除所有数据"));
    auto* mode_group = new QGroupBox(QStringLiteral("采集方式"));
    automatic_ = new QRadioButton(QStringLiteral("自动采集"));
    real_time_ = new QRadioButton(QStringLiteral("真实时间"));
    simulated_time_ = new QRadioButton(QStringLiteral("仿真时间"));
    real_time_->setChecked(true);
    // All four radio buttons end up under one parent, where they would exclude each other, so two
    // groups keep the time base apart from the choice of automatic or manual.
    auto* time_bases = new QButtonGroup(this);
    time_bases->addButton(real_time_);
    time_bases->addButton(simulated_time_);
    period_ = new QLineEdit(QStringLiteral("1"));
    period_->setMaximumWidth(64);
    start_ = new QPushButton(QStringLiteral("       开始       "));
    stop_ = new QPushButton(QStringLiteral("       停止       "));
    manual_ = new QRadioButton(QStringLiteral("手动采集"));
    manual_row_ = new QPushButton(QStringLiteral("   手动采集    "));
    finish_ = new QPushButton(QStringLiteral("       完成       "));
    auto* modes = new QButtonGroup(this);
    modes->addButton(automatic_);
    modes->addButton(manual_);
    manual_->setChecked(true);

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(16, 0, 0, 0);
    inner->addWidget(real_time_, 0, Qt::AlignLeft);
    inner->addWidget(simulated_time_, 0, Qt::AlignLeft);
    auto* period_row = new QHBoxLayout;
    period_row->addWidget(new QLabel(QStringLiteral("采集周期")));
    period_row->addWidget(period_);
    period_row->addWidget(new QLabel(QStringLiteral("秒")));
    period_row->addStretch();
    inner->addLayout(period_row);
    inner->addWidget(start_);
    inner->addWidget(stop_);
    auto* mode_layout = new QVBoxLayout(mode_group);
    mode_layout->addWidget(automatic_, 0, Qt::AlignLeft);
    mode_layout->addLayout(inner);
    mode_layout->addWidget(manual_, 0, Qt::AlignLeft);
    auto* manual_inner = new QVBoxLayout;
    manual_inner->setContentsMargins(16, 0, 0, 0);
    manual_inner->addWidget(manual_row_);
    mode_layout->addLayout(manual_inner);

    auto* panel = new QVBoxLayout;
    panel->addWidget(sources_);
    panel->addWidget(clear_);
    panel->addWidget(mode_group);
    panel->addStretch();
    panel->addWidget(finish_);
    auto* panel_widget = new QWidget;
    panel_widget->setLayout(panel);
    // As wide as its widest row asks ("采集周期" with its box and unit), never squeezed by the grid.
    panel_widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel_widget);
    layout->addWidget(grid_, 1);

    connect(sources_, &QPushButton::clicked, this, &RawDataPage::setup_sources);
    connect(clear_, &QPushButton::clicked, this, &RawDataPage::clear_data);
    // The radio buttons are wired through clicked, which setChecked does not emit, so
    // load_acquisition_settings can set them without writing to the experiment or clearing
    // acquisition_running.
    connect(automatic_, &QRadioButton::clicked, this, &RawDataPage::choose_automatic);
    connect(manual_, &QRadioButton::clicked, this, &RawDataPage::choose_manual);
    connect(real_time_, &QRadioButton::clicked, this,
            [this] { window_.services().experiment().recording.acquisition_time_base = 0; });
    connect(simulated_time_, &QRadioButton::clicked, this,
            [this] { window_.services().experiment().recording.acquisition_time_base = 1; });
    connect(period_, &QLineEdit::editingFinished, this, &RawDataPage::take_period);
    connect(start_, &QPushButton::clicked, this, &RawDataPage::start_recording);
    connect(stop_, &QPushButton::clicked, this, &RawDataPage::stop_run);
    connect(manual_row_, &QPushButton::clicked, this, &RawDataPage::record_row_by_hand);
    connect(finish_, &QPushButton::clicked, &window_, &AnalysisWindow::finish);
    // The table may grow after an edit, and the view must then be told of the new rows.
    connect(model_, &RawTableModel::cell_typed, this, [this] {
        window_.raw_table().grow_after_edit();
        model_->sync();
    });
    // Removing rows while the view is still handling the change of current cell would alter the
    // model under it, so the upkeep waits for the event loop.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { QTimer::singleShot(0, this, &RawDataPage::after_selection); });
    connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { row_dragged(from, to); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { column_dragged(from, to); });
    show_mode(false);
}

void RawDataPage::table_rebuilt() { model_->sync(); }

void RawDataPage::rows_recorded() { model_->sync(); }

// Does nothing unless the focus is inside the grid's viewport, where cell editors live. commitData
// makes the view pass the text to setData, which raises cell_typed if the text differs;
// closeEditor then removes the editor.
void RawDataPage::commit_typing() {
    // A cell editor that is open writes its text through the model.
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !grid_->viewport()->isAncestorOf(editor)) return;
    Q_EMIT grid_->itemDelegate()->commitData(editor);
    Q_EMIT grid_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Mode 0 is automatic and time base 0 is real time; other values select the manual and the
// simulated button.
void RawDataPage::load_acquisition_settings() {
    const RecordingState& r = window_.services().experiment().recording;
    period_->setText(qtext(base::format_number(r.acquisition_period)));
    (r.acquisition_mode == 0 ? automatic_ : manual_)->setChecked(true);
    show_mode(r.acquisition_mode == 0);
    (r.acquisition_time_base == 0 ? real_time_ : simulated_time_)->setChecked(true);
}

void RawDataPage::show_mode(bool automatic) {
    for (QWidget* w : std::initializer_list<QWidget*>{real_time_, simulated_time_, period_, start_, stop_})
        w->setEnabled(automatic);
    manual_row_->setEnabled(!automatic);
}

void RawDataPage::setup_sources() {
    Experiment& e = window_.services().experiment();
    // The dialog holds a reference to this copy, so the inner block destroys the dialog before the
    // copy is moved out. The experiment is fetched again after exec, so the list goes to the one
    // current by then.
    std::vector<DataSource> edited = e.recording.data_sources;
    {
        DataSourceDialog dialog(edited, e.variables, *window_.services().prompts, window_.services().formula_editor,
                                this);
        dialog.exec();
    }
    // Additions and deletions count whichever button closed the dialog.
    window_.services().experiment().recording.data_sources = std::move(edited);
    window_.build_table();
}

void RawDataPage::clear_data() {
    window_.raw_table().clear();
    model_->sync();
}

void RawDataPage::choose_automatic() {
    window_.services().experiment().recording.acquisition_mode = 0;
    automatic_->setChecked(true);
    show_mode(true);
}

// Leaving automatic mode also clears acquisition_running, whereas choose_automatic just selects
// the mode and leaves the start to start_recording.
void RawDataPage::choose_manual() {
    RecordingState& r = window_.services().experiment().recording;
    r.acquisition_mode = 1;
    r.acquisition_running = 0;
    manual_->setChecked(true);
    show_mode(false);
}

// Runs when the edit is left and again from start_recording. The message takes the focus away,
// which can emit editingFinished while it is still open; checking_period_ makes that nested call
// return at once, so one bad entry gives one message. A refused text leaves the stored period
// unchanged.
bool RawDataPage::take_period() {
    if (checking_period_) return false;
    const auto period = acquisition_period_from(utf8(period_->text()));
    if (period) {
        window_.services().experiment().recording.acquisition_period = *period;
        return true;
    }
    checking_period_ = true;
    window_.tell(bad_period_message);
    period_->setFocus();
    period_->selectAll();
    checking_period_ = false;
    return false;
}

// A table and a valid period are required before anything starts. The recording state is prepared
// before the run service is called, so that the run finds it ready.
void RawDataPage::start_recording() {
    if (!window_.table()) return window_.tell(no_sources_message);
    if (!take_period()) return;
    start_automatic_recording(window_.services().experiment().recording);
    if (window_.services().run) window_.services().run();
}

void RawDataPage::stop_run() {
    if (!window_.table()) return window_.tell(no_sources_message);
    if (window_.services().stop) window_.services().stop();
}

// An open cell editor is committed first, so that its text is in the table before the new row is
// recorded. Without a recording service no row is requested, but the grid is still synced and
// scrolled.
void RawDataPage::record_row_by_hand() {
    if (!window_.table()) return window_.tell(no_sources_message);
    commit_typing();
    if (window_.services().recording) window_.services().recording->record_manual_row(window_.services().experiment());
    model_->sync();
    grid_->scrollToBottom();
}

// Sync is called just when the row count changed: a smaller count makes the model reset, which
// clears the selection, so plain moves between cells must not trigger it.
void RawDataPage::after_selection() {
    const int before = window_.raw_table().row_count();
    window_.raw_table().remove_empty_rows();
    if (window_.raw_table().row_count() != before) model_->sync();
}

// With the counts unchanged, sync repaints the cells in their new order instead of resetting the
// model.
void RawDataPage::row_dragged(int from, int to) {
    undo_header_move(*grid_->verticalHeader(), from, to);
    window_.raw_table().move_row(from, to);
    model_->sync();
}

// Titles are read from the table by section, so the header signal in sync makes them follow the
// moved column.
void RawDataPage::column_dragged(int from, int to) {
    undo_header_move(*grid_->horizontalHeader(), from, to);
    window_.raw_table().move_column(from, to);
    model_->sync();
}

} // namespace mechanics::sensors
