#pragma once
// The page "曲线拟合" of the analysis window: two columns of the finished table plotted against each other,
// as bare axes, the data points, or the points with a fitted curve of one kind or the best of all five;
// the graph moves when dragged, a double click switches the point under it off or on for the next fit,
// and the picture goes to the clipboard. Beside the automatic fit, a manual fit: a formula whose first
// five free names are tuned with bars while its curve is drawn in purple.

#include "mechanics/sensors/drawing/fit_graph_picture.h"
#include "mechanics/sensors/logic/manual_fit.h"

#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace mechanics::sensors {

class AnalysisWindow;
class CurveFitPage;

/// What the graph shows: 0 axes only, −1 the data points, 1 the points and the fitted curve.
enum class GraphMode : int { points = -1, axes = 0, fit = 1 };

class FitGraphView final : public QWidget {
    Q_OBJECT
public:
    explicit FitGraphView(CurveFitPage& page);

    /// The picture as it shows now.
    QImage picture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CurveFitPage& page_;
};

class CurveFitPage final : public QWidget {
    Q_OBJECT
public:
    explicit CurveFitPage(AnalysisWindow& window);

    /// The graph drawn anew; a scale that is no number other than 0 is reported once until it is mended.
    void redraw();
    /// After a finish: the origin at the centre of the graph.
    void centre_origin();
    void offer_columns(const QStringList& names);
    void offer_column(const QString& name);
    void window_shown();
    void window_hidden();

    // Commands, as the controls run them.
    void columns_chosen();
    void plot_points();
    void fit_curve();
    void edit_manual_fit();
    void bar_moved(int bar);
    void copy_picture();
    /// The double click on the graph at the last press.
    void toggle_point();

    /// Draws the graph as it is now; `paint` calls it.
    void draw(QPainter& painter, int width, int height);

    GraphMode mode() const { return mode_; }
    QPointF origin() const { return origin_; }
    void drag_to(QPointF to);
    void press_at(QPointF at);
    void release() { dragging_ = false; }
    bool dragging() const { return dragging_; }

    FitGraphView& graph() const { return *graph_; }
    QComboBox& x_column() const { return *x_column_; }
    QComboBox& y_column() const { return *y_column_; }
    QLineEdit& x_units() const { return *x_units_; }
    QLineEdit& y_units() const { return *y_units_; }
    QComboBox& fit_kind() const { return *fit_kind_; }
    QTabWidget& tools() const { return *tools_; }
    QPushButton& points_button() const { return *points_; }
    QPushButton& fit_button() const { return *fit_; }
    QPushButton& manual_button() const { return *manual_; }
    QPushButton& copy_button() const { return *copy_; }
    QSlider& bar(int i) const { return *rows_[static_cast<std::size_t>(i)].bar; }
    QLineEdit& step(int i) const { return *rows_[static_cast<std::size_t>(i)].step; }
    QLabel& coefficient_name(int i) const { return *rows_[static_cast<std::size_t>(i)].name; }
    QLabel& coefficient_value(int i) const { return *rows_[static_cast<std::size_t>(i)].value; }
    ManualFit& manual_fit() { return manual_fit_; }
    const FitResult& last_fit() const { return last_fit_; }

private:
    struct CoefficientRow {
        QLabel* name = nullptr;
        QSlider* bar = nullptr;
        QLineEdit* step = nullptr;
        QLabel* value = nullptr;
        int last_position = 50;
        bool fault_shown = false;
    };

    struct Scales {
        double x = 10, y = 10; // units per 50-px step
    };
    /// The two scales when both are numbers other than 0.
    std::optional<Scales> scales() const;
    /// The commands' check of the two scales, with its message and focus.
    std::optional<Scales> checked_scales();
    GraphFrame frame(const Scales& scales, int width, int height) const;
    void centre_in(int width, int height);
    void hide_manual_rows();
    void show_manual_rows();
    void caption_manual_button();

    AnalysisWindow& window_;
    GraphTexts texts_;
    ManualFit manual_fit_;
    FitResult last_fit_;
    GraphMode mode_ = GraphMode::axes;
    QPointF origin_;
    bool origin_set_ = false;
    bool centre_pending_ = false; // centred before the graph had its size
    QPointF drag_;
    bool dragging_ = false;
    bool scale_fault_shown_ = false;
    FitGraphView* graph_;
    QComboBox* x_column_;
    QComboBox* y_column_;
    QLineEdit* x_units_;
    QLineEdit* y_units_;
    QComboBox* fit_kind_;
    QTabWidget* tools_;
    QPushButton* points_;
    QPushButton* fit_;
    QPushButton* manual_;
    QPushButton* copy_;
    std::array<CoefficientRow, manual_fit_bars> rows_;
};

} // namespace mechanics::sensors
