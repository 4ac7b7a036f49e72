#pragma once
// "数据采集设置": the sensor-curve page of one function graph, eight curves each with a colour, an x and a
// y source ("数值0", "时钟" or a collector channel) with the sensor kind a channel is read as, and a draw
// mode, and the sampling period of the sensor curves. One dialog serves the whole run: what loading does
// not set (the "镜像" ticks, a list whose stored text matched no item) stays from one opening to the next.

#include "common/ui/prompts.h"
#include "mechanics/model/recording.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace ui {
class ColourSwatch;
}

namespace mechanics::sensors {

class SensorCurveDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SensorCurveDialog(ui::Prompts& prompts, QWidget* parent = nullptr);

    /// Shows `page` and `period_ms` modally; "确定" stores them. True when stored.
    bool edit(SensorCurvePage& page, double& period_ms);

    /// Loads the controls from a page and a period.
    void load(const SensorCurvePage& page, double period_ms);
    /// "确定": the period checked, then the page and the period stored; false, and nothing stored, when
    /// the period is refused.
    bool store(SensorCurvePage& page, double& period_ms);
    void choose_colour(int curve);

    /// The lists of curve `curve`: x source, x kind, y source, y kind, draw mode.
    enum List { x_source, x_kind, y_source, y_kind, draw_mode, list_count };
    QComboBox& list(int curve, List which) const;
    ui::ColourSwatch& swatch(int curve) const { return *rows_[static_cast<std::size_t>(curve)].swatch; }
    QCheckBox& mirror(int curve) const { return *rows_[static_cast<std::size_t>(curve)].mirror; }
    QComboBox& period() const { return *period_; }
    QPushButton& ok_button() const { return *ok_; }
    QPushButton& cancel_button() const { return *cancel_; }

private:
    struct CurveRow {
        ui::ColourSwatch* swatch = nullptr;
        std::array<QComboBox*, list_count> lists{};
        QCheckBox* mirror = nullptr;
    };
    void source_changed(int curve, List source);

    ui::Prompts& prompts_;
    std::array<CurveRow, sensor_curve_count> rows_;
    QComboBox* period_;
    QPushButton* ok_;
    QPushButton* cancel_;
    base::Colour last_chosen_{0x800000};
    SensorCurvePage* page_ = nullptr;
    double* period_ms_ = nullptr;
};

} // namespace mechanics::sensors
