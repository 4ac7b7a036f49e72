#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

namespace circuit {

/// The face of the resistance box: six decade dials of 0.01, 0.1, 1, 10, 100 and 1000 ohm, each
/// turned one digit by a click. The value is held in exact hundredths of an ohm.
namespace decade_box {
inline constexpr int dial_count = 6;
inline constexpr int max_hundredths = 999999; // 9999.99 ohm
/// Top-left corners of the dials on the face: 0.01, 0.1, 1 ohm above, 10, 100, 1000 ohm below.
inline constexpr std::array<QPoint, dial_count> dial_origins{
    {{0, 0}, {121, 0}, {238, 0}, {0, 116}, {121, 116}, {238, 116}}};
/// The click region of a dial is the ellipse inscribed in this rectangle, from the dial's origin.
inline constexpr QPoint click_rect_top_left{12, 12};
inline constexpr QPoint click_rect_bottom_right{107, 107};
inline constexpr QPoint knob_centre{59, 61};
/// Where the pointer of digit 0 to 9 ends, clockwise from the top.
inline constexpr std::array<QPoint, 10> digit_marks{
    {{58, 16}, {86, 25}, {101, 45}, {101, 78}, {86, 98}, {58, 106}, {31, 97}, {16, 77}, {16, 44}, {31, 24}}};

/// Digit `dial` (0 for hundredths .. 5 for thousands) of a value in hundredths.
int digit(int hundredths, int dial);
/// The value with digit `dial` turned by `step` (−1 or +1), wrapping within 0 .. 9.
int turned(int hundredths, int dial, int step);
/// The dial whose click region holds `point` on the face, or −1.
int dial_at(QPoint point);
/// A resistance as the box shows it: to the nearest hundredth, within 0 .. 9999.99 ohm.
int hundredths_of(double ohms);
} // namespace decade_box

/// The dials over the face picture. A left click turns a dial down, any other button up.
class DecadeDials : public QWidget {
    Q_OBJECT
public:
    DecadeDials(QImage face, std::function<void(int dial, int step)> turn, QWidget* parent = nullptr);

    void show_value(int hundredths);
    int value() const { return hundredths_; }
    QSize sizeHint() const override { return {360, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage face_;
    std::function<void(int, int)> turn_;
    int hundredths_ = 0;
};

} // namespace circuit
