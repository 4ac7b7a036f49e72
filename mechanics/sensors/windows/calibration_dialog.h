#pragma once
// "传感器校准": the zero offset of a sensor kind from 50 readings of one collector channel against a
// standard value. The readings come from a timer a little over 10 ms apart, so the window stays
// responsive; the dialog stays open for further channels and kinds.

#include "common/ui/prompts.h"
#include "mechanics/model/experiment.h"
#include "mechanics/sensors/logic/calibration.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace mechanics::sensors {

class CalibrationDialog final : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(CollectorConnection& connection, std::function<Experiment&()> experiment, ui::Prompts& prompts,
                      QWidget* parent = nullptr);

    /// "校准": the checks, then the readings; false when a check refused.
    bool calibrate();
    bool calibrating() const { return calibration_.has_value(); }

    QComboBox& channel_list() const { return *channel_; }
    QComboBox& kind_list() const { return *kind_; }
    QLineEdit& value_edit() const { return *value_; }
    QProgressBar& progress() const { return *progress_; }
    QPushButton& calibrate_button() const { return *calibrate_; }
    QPushButton& close_button() const { return *close_; }

    void reject() override;

private:
    void take_reading();
    void finish();

    CollectorConnection& connection_;
    std::function<Experiment&()> experiment_;
    ui::Prompts& prompts_;
    std::optional<Calibration> calibration_;
    QTimer timer_;
    QComboBox* channel_;
    QComboBox* kind_;
    QLineEdit* value_;
    QProgressBar* progress_;
    QPushButton* calibrate_;
    QPushButton* close_;
};

} // namespace mechanics::sensors
