#pragma once
// "实验数据曲线": during a run, one quantity of the chosen bodies against another inside a time window, on
// a small framed graph with grid, axes, tick values and the curve's name; the window runs, stops and
// pauses the run itself and saves the graph as a bitmap. "曲线对象" (`CurveBodiesDialog`) ticks the
// bodies to plot.

#include "common/ui/prompts.h"
#include "mechanics/model/experiment.h"
#include "mechanics/physics/frame_hooks.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace mechanics::sensors {

struct DataCurveServices {
    std::function<Experiment&()> experiment;
    ui::Prompts* prompts = nullptr;
    std::function<void()> run;
    std::function<void()> stop;
    std::function<void()> pause;
};

class DataCurveWindow final : public QDialog {
    Q_OBJECT
public:
    explicit DataCurveWindow(DataCurveServices services, QWidget* parent = nullptr);

    /// A body with its in-data-curve flag at a sampling moment.
    void plot(int slot, const BodySample& sample);
    /// The graph without points.
    void draw_frame();

    // Commands, as the buttons run them.
    bool run();
    void stop();
    void choose_bodies();
    bool save_picture();
    void toggle_settings();

    /// The edits: name, start, end, x origin, x scale, y origin, y scale.
    enum Edit { name, start, end, x_origin, x_scale, y_origin, y_scale, edit_count };
    QLineEdit& edit(Edit e) const { return *edits_[static_cast<std::size_t>(e)]; }
    QComboBox& x_quantity() const { return *x_quantity_; }
    QComboBox& y_quantity() const { return *y_quantity_; }
    QLabel& unit(int axis, int which) const { return *units_[static_cast<std::size_t>(axis * 2 + which)]; }
    const QImage& graph_image() const { return graph_; }
    QToolButton& run_button() const { return *run_; }
    QToolButton& stop_button() const { return *stop_; }
    QToolButton& pause_button() const { return *pause_; }
    QPushButton& save_button() const { return *save_; }
    QPushButton& close_button() const { return *close_; }
    QPushButton& settings_button() const { return *settings_toggle_; }
    QWidget& settings_panel() const { return *settings_; }

    void done(int result) override;

private:
    void load_settings();
    void show_units(QComboBox* list);
    void set_controls_enabled(bool enabled);
    void edit_changed(Edit e);
    void show_graph();

    DataCurveServices services_;
    QImage graph_;
    QLabel* picture_;
    QWidget* settings_;
    std::array<QLineEdit*, edit_count> edits_{};
    QComboBox* x_quantity_;
    QComboBox* y_quantity_;
    std::array<QLabel*, 4> units_{}; // y origin, y scale, x origin, x scale
    QToolButton* run_;
    QToolButton* stop_;
    QToolButton* pause_;
    QPushButton* bodies_;
    QPushButton* save_;
    QPushButton* close_;
    QPushButton* settings_toggle_;
};

/// "曲线对象": the bodies with a tick each for its in-data-curve flag.
class CurveBodiesDialog final : public QDialog {
    Q_OBJECT
public:
    explicit CurveBodiesDialog(Experiment& experiment, QWidget* parent = nullptr);
    void confirm();
    QListWidget& list() const { return *list_; }

private:
    Experiment& experiment_;
    QListWidget* list_;
};

} // namespace mechanics::sensors
