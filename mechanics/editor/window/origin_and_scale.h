#pragma once
// A new experiment in two steps: the axis cross follows the mouse over the black canvas until a left
// click fixes the origin, then "坐标比例设置" asks how many metres 100 screen pixels stand for.

#include "common/paint/canvas.h"

#include <QDialog>
#include <QObject>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class Prompts;
}

namespace mechanics {

/// The time step that goes with a scale: 0.005 s per metre-per-pixel up to 1000 m per pixel, and
/// 1e-5 s per metre-per-pixel beyond.
double time_step_for_scale(double metres_per_pixel);

/// The cross of a new experiment on `canvas` (grey, through the whole canvas) while it follows the
/// mouse over `view`. A left press ends it and reports the origin.
class OriginPlacement : public QObject {
    Q_OBJECT
public:
    /// `shown` runs after every change of the picture; `placed` once, with the origin.
    OriginPlacement(QWidget& view, paint::Canvas& canvas, std::function<void()> shown,
                    std::function<void(int x, int y)> placed);
    ~OriginPlacement() override;

    int x() const { return x_; }
    int y() const { return y_; }
    /// The black canvas with the cross at the origin again (after a resize).
    void draw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& view_;
    paint::Canvas& canvas_;
    std::function<void()> shown_;
    std::function<void(int, int)> placed_;
    int x_ = 100;
    int y_ = 100;
};

/// "坐标比例设置". OK takes a real number of metres greater than 0; the close box is the only way out
/// without a scale.
class ScaleDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScaleDialog(ui::Prompts& prompts, QWidget* parent = nullptr);

    /// Metres per pixel after OK.
    std::optional<double> metres_per_pixel() const { return metres_per_pixel_; }
    QLineEdit* distance_edit() const { return distance_; }
    QPushButton* ok_button() const { return ok_; }

private:
    void accept_scale();

    ui::Prompts& prompts_;
    QLineEdit* distance_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::optional<double> metres_per_pixel_;
};

} // namespace mechanics
