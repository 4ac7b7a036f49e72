#pragma once
// "实时数据": while a run goes on, the time and the position, velocity and acceleration of one moving body,
// with the directions of velocity and acceleration as small pictures, and the run's own restart, stop and
// pause. Run opens it modally; the frames keep coming under it and refresh it at every sampling moment.
// Closing it in any way stops the run.
//
// "实时数据输出设置" (`RealTimeBodyDialog`) chooses the body, or none.

#include "mechanics/model/experiment.h"
#include "mechanics/physics/frame_hooks.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace mechanics::sensors {

/// The bodies as the data windows list them: slot order, up to the first slot of mass 0.
QStringList body_names(const Experiment& experiment);

struct RealTimeServices {
    std::function<Experiment&()> experiment;
    std::function<void()> restart; // t back to 0 and the run going from where the bodies are
    std::function<void()> stop;
    std::function<void()> pause;
    std::function<bool()> running;
    std::function<void()> clear_strobe_data;
};

class RealTimeWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RealTimeWindow(RealTimeServices services, QWidget* parent = nullptr);

    /// The body of `data_output_object` at a sampling moment.
    void refresh(const BodySample& sample);

    void restart();
    void stop();
    void toggle_pause();

    /// t, x, y, vx, vy, ax, ay, |v|, θ of v, |a|, θ of a.
    enum Field { t, x, y, vx, vy, ax, ay, speed, speed_angle, acceleration, acceleration_angle, field_count };
    QLineEdit& field(Field f) const { return *fields_[static_cast<std::size_t>(f)]; }
    QLabel& velocity_picture() const { return *velocity_picture_; }
    QComboBox& body_list() const { return *bodies_; }
    QToolButton& restart_button() const { return *restart_; }
    QToolButton& stop_button() const { return *stop_; }
    QToolButton& pause_button() const { return *pause_; }

    void done(int result) override;

private:
    RealTimeServices services_;
    std::array<QLineEdit*, field_count> fields_{};
    QLabel* velocity_picture_;
    QLabel* acceleration_picture_;
    QComboBox* bodies_;
    QToolButton* restart_;
    QToolButton* stop_;
    QToolButton* pause_;
    bool stopped_ = false;
};

/// "实时数据输出设置": "不输出数据" or one of the bodies, starting on `current_body`.
class RealTimeBodyDialog final : public QDialog {
    Q_OBJECT
public:
    RealTimeBodyDialog(Experiment& experiment, int current_body, QWidget* parent = nullptr);
    /// "确定": the chosen entry less one becomes `data_output_object` (a typed text that names no entry
    /// gives −2, which shows nothing).
    void confirm();
    QComboBox& body_list() const { return *list_; }

private:
    Experiment& experiment_;
    QComboBox* list_;
};

} // namespace mechanics::sensors
