#pragma once
// The page "原始数据" of the analysis window: the grid of the raw rows with its upkeep, the data-source
// setup, and the acquisition controls: automatic recording at a period of real or simulated time, or one
// row at a time by hand.

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace mechanics::sensors {

class AnalysisWindow;
class RawTableModel;

class RawDataPage final : public QWidget {
    Q_OBJECT
public:
    explicit RawDataPage(AnalysisWindow& window);

    /// The columns were built anew.
    void table_rebuilt();
    /// Rows were recorded or computed into the table: the grid shows them.
    void rows_recorded();
    /// The acquisition controls from the experiment's settings, as the window is shown.
    void load_acquisition_settings();
    /// A cell still being edited is written into the table.
    void commit_typing();

    // Commands, as the buttons run them.
    void setup_sources();
    void clear_data();
    void choose_automatic();
    void choose_manual();
    void start_recording();
    void stop_run();
    void record_row_by_hand();
    /// The period edit left: the period is taken, or refused with the focus back in the edit.
    bool take_period();

    QTableView& grid() const { return *grid_; }
    RawTableModel& model() const { return *model_; }
    QPushButton& sources_button() const { return *sources_; }
    QRadioButton& automatic_button() const { return *automatic_; }
    QRadioButton& simulated_time_button() const { return *simulated_time_; }
    QLineEdit& period_edit() const { return *period_; }
    QPushButton& start_button() const { return *start_; }
    QPushButton& stop_button() const { return *stop_; }
    QRadioButton& manual_button() const { return *manual_; }
    QPushButton& manual_row_button() const { return *manual_row_; }
    QPushButton& finish_button() const { return *finish_; }

private:
    void show_mode(bool automatic);
    void after_selection();
    void row_dragged(int from, int to);
    void column_dragged(int from, int to);

    AnalysisWindow& window_;
    RawTableModel* model_;
    QTableView* grid_;
    QPushButton* sources_;
    QPushButton* clear_;
    QRadioButton* automatic_;
    QRadioButton* real_time_;
    QRadioButton* simulated_time_;
    QLineEdit* period_;
    QPushButton* start_;
    QPushButton* stop_;
    QRadioButton* manual_;
    QPushButton* manual_row_;
    QPushButton* finish_;
    bool checking_period_ = false;
};

} // namespace mechanics::sensors
