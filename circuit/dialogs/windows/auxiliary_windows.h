#pragma once
// The windows of the electricity lab that edit nothing: the short-circuit warning, the about box,
// the magnifier and the enlarged dial of a pointer meter.
#include "circuit/model/experiment.h"

#include "common/ui/about_box.h"

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace paint {
class ArtworkCache;
}

namespace circuit {

/// "警告": the shorted-source picture with the warning over it in red; a click on it closes.
class ShortCircuitWarning : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* default_message = "您这样就让电池短路了！";

    explicit ShortCircuitWarning(paint::ArtworkCache& artwork, double pixel_ratio = 1.0, QWidget* parent = nullptr);

    /// The run loop's text for the shorted kind ("您使干电池短路了！").
    void set_message(const QString& text);
    QString message() const { return message_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QString message_;
};

/// The about box of the electricity lab under its caption, or the start-up splash.
std::unique_ptr<ui::AboutBox> make_about_box(paint::ArtworkCache& artwork, ui::AboutBox::Mode mode,
                                             double pixel_ratio = 1.0, QWidget* parent = nullptr);

/// "放大显示": the 140 × 140 square of the canvas around the zoom point, stretched into the largest
/// square the window holds. It stays on top until closed.
class Magnifier : public QWidget {
    Q_OBJECT
public:
    static constexpr int square = 140;

    explicit Magnifier(QWidget* parent = nullptr);

    /// Copies the square of `canvas` centred on `zoom_point` (canvas pixels) and shows it.
    void show_square(const QImage& canvas, QPoint zoom_point);
    const QImage& square_image() const { return square_; }
    /// The side of the painted square: the smaller of the window's outer width and height.
    int painted_side() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage square_;
};

/// "查看指针表盘": the dial of one pointer meter enlarged, with the needle at its last reading. The
/// view follows the meter it was opened on wherever the table moves it; when that meter is gone,
/// it closes.
class DialView : public QDialog {
    Q_OBJECT
public:
    DialView(const Experiment& experiment, paint::ArtworkCache& artwork, double pixel_ratio = 1.0,
             QWidget* parent = nullptr);

    /// Opens the view on the meter of `kind` (41, 51 or 52) in `slot`; false for any other.
    bool open_on(Kind kind, int slot);
    /// Redraws the needle from the meter's reading, as every redraw of the circuit asks.
    void draw();

    /// The labels of the scale, left to right: the outer four, the inner four, the top one, the letter.
    struct Labels {
        std::array<QString, 4> outer;
        std::array<QString, 4> inner;
        QString top;
        QString letter;
    };
    const Labels& labels() const { return labels_; }
    /// The needle's angle in degrees (30 full scale right .. 150 zero left) and its tip.
    double needle_angle() const { return angle_; }
    QPoint needle_tip() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The slot that holds the meter now, or nothing.
    std::optional<std::size_t> meter_slot() const;

    const Experiment& experiment_;
    QImage blank_;
    Kind kind_ = Kind::pointer_voltmeter;
    ConnectionId meter_id_ = 0; // the meter's first branch: ids never move
    Labels labels_;
    double angle_ = 150;
};

/// The needle of the enlarged dial for a reading: degrees from the right, limited to 30 .. 150.
double dial_needle_angle(Kind kind, double reading);

} // namespace circuit
