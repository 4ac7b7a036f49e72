/*
 * Runs a sensor calibration as a series of timed readings while the dialog's controls are locked.
 * calibrate() checks the entries and stores the accepted plan in calibration_, whose presence is
 * what marks a calibration as running. take_reading() then runs once directly and on each timer
 * tick until a step reports something other than another reading. finish() stops the timer, drops
 * the calibration and unlocks the controls, both after success and after a failed read.
 */
#include "mechanics/sensors/windows/calibration_dialog.h"

#include "mechanics/sensors/windows/window_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanics::sensors {

CalibrationDialog::CalibrationDialog(CollectorConnection& connection, std::function<Experiment&()> experiment,
                                     ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), connection_(connection), experiment_(std::move(experiment)), prompts_(prompts) {
    setWindowTitle(QStringLiteral("传感器校准"));
    channel_ = new QComboBox;
    for (int c = 1; c <= 8; ++c) channel_->addItem(QStringLiteral("通道%1").arg(c));
    // Both lists start without a choice, so an untouched one reaches check_calibration() as index
    // -1.
    channel_->setCurrentIndex(-1);
    kind_ = new QComboBox;
    // Filled in the order of calibration_kinds, so the list index handed to the check is also the
    // index in that table.
    for (const CalibratedKind& kind : calibration_kinds) kind_->addItem(qtext(kind.name));
    kind_->setCurrentIndex(-1);
    value_ = new QLineEdit;
    progress_ = new QProgressBar;
    progress_->setRange(0, Calibration::reading_count);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    calibrate_ = new QPushButton(QStringLiteral("校准"));
    close_ = new QPushButton(QStringLiteral("关闭"));

    auto* group = new QGroupBox(QStringLiteral("校准"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("校准通道：")), 0, 0);
    grid->addWidget(channel_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("校准类型：")), 1, 0);
    grid->addWidget(kind_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("校准数值：")), 2, 0);
    grid->addWidget(value_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("（标准单位）")), 2, 2);
    auto* buttons = button_row({calibrate_, close_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    timer_.setInterval(Calibration::reading_interval_ms);
    connect(&timer_, &QTimer::timeout, this, &CalibrationDialog::take_reading);
    connect(calibrate_, &QPushButton::clicked, this, &CalibrationDialog::calibrate);
    connect(close_, &QPushButton::clicked, this, &CalibrationDialog::reject);
}

bool CalibrationDialog::calibrate() {
    // A second call must not replace the calibration in progress.
    if (calibrating()) return false;
    const auto checked = check_calibration(channel_->currentIndex(), kind_->currentIndex(), utf8(value_->text()));
    if (const auto* fault = std::get_if<CalibrationFault>(&checked)) {
        prompts_.message(this, qtext(fault->message));
        switch (fault->focus) {
        case CalibrationField::channel: channel_->setFocus(); break;
        case CalibrationField::kind: kind_->setFocus(); break;
        case CalibrationField::value: value_->setFocus(); break;
        }
        return false;
    }
    calibration_.emplace(std::get<CalibrationPlan>(checked));
    // Locked before the first reading, because that reading can already end the calibration;
    // locking afterwards would undo the unlocking in finish() and leave the dialog stuck.
    for (QWidget* w : std::initializer_list<QWidget*>{calibrate_, close_, channel_, kind_, value_})
        w->setEnabled(false);
    progress_->setValue(0);
    timer_.start();
    // The first reading is taken at once instead of one interval later. The result true means that
    // the checks passed, not that the readings succeeded.
    take_reading();
    return true;
}

void CalibrationDialog::take_reading() {
    // A tick without a calibration only stops the timer; the lines below need the optional to hold
    // a value.
    if (!calibration_) return timer_.stop();
    // The experiment is asked for at each reading, so no reference to it is kept between ticks.
    const Calibration::Step step = calibration_->take_reading(connection_, experiment_().recording.sensor_offsets);
    progress_->setValue(calibration_->progress());
    if (step == Calibration::Step::reading) return;
    const bool done = step == Calibration::Step::done;
    // Comes before the message: by the time a box is open, the timer is stopped and calibrating()
    // is false, so no tick can take another reading.
    finish();
    // A failed read has been reported by the connection; the old offset stays.
    if (done) prompts_.message(this, qtext(calibration_done_message));
}

void CalibrationDialog::finish() {
    timer_.stop();
    calibration_.reset();
    progress_->setValue(0);
    for (QWidget* w : std::initializer_list<QWidget*>{calibrate_, close_, channel_, kind_, value_}) w->setEnabled(true);
}

// QDialog sends Esc and the window's close box through this virtual method, and close_ is
// connected to it too, so one check covers all three.
void CalibrationDialog::reject() {
    // Esc and the close box wait for a calibration to end.
    if (calibrating()) return;
    QDialog::reject();
}

} // namespace mechanics::sensors
