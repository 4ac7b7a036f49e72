#include "circuit/dialogs/components/decade_dials.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace circuit {

namespace decade_box {

namespace {
constexpr std::array<int, dial_count> place_values{1, 10, 100, 1000, 10000, 100000};
}

int digit(int hundredths, int dial) { return hundredths / place_values.at(static_cast<std::size_t>(dial)) % 10; }

int turned(int hundredths, int dial, int step) {
    const int place = place_values.at(static_cast<std::size_t>(dial));
    const int old_digit = digit(hundredths, dial);
    const int new_digit = ((old_digit + step) % 10 + 10) % 10;
    return hundredths + (new_digit - old_digit) * place;
}

int dial_at(QPoint point) {
    const double rx = (click_rect_bottom_right.x() - click_rect_top_left.x()) / 2.0;
    const double ry = (click_rect_bottom_right.y() - click_rect_top_left.y()) / 2.0;
    for (int dial = 0; dial < dial_count; ++dial) {
        const QPoint origin = dial_origins.at(static_cast<std::size_t>(dial));
        const double dx = point.x() - (origin.x() + click_rect_top_left.x() + rx);
        const double dy = point.y() - (origin.y() + click_rect_top_left.y() + ry);
        if ((dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) < 1.0) return dial;
    }
    return -1;
}

int hundredths_of(double ohms) {
    if (!(ohms > 0)) return 0; // also for a value that is not a number
    if (ohms >= max_hundredths / 100.0) return max_hundredths;
    return static_cast<int>(std::lround(ohms * 100));
}

} // namespace decade_box

DecadeDials::DecadeDials(QImage face, std::function<void(int, int)> turn, QWidget* parent)
    : QWidget(parent), face_(std::move(face)), turn_(std::move(turn)) {
    setFixedSize(360, 240);
    setCursor(Qt::PointingHandCursor);
}

void DecadeDials::show_value(int hundredths) {
    if (hundredths == hundredths_) return;
    hundredths_ = hundredths;
    update();
}

void DecadeDials::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), face_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(255, 0, 0);
    painter.setPen(QPen(red, 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(red);
    for (int dial = 0; dial < decade_box::dial_count; ++dial) {
        const QPoint origin = decade_box::dial_origins.at(static_cast<std::size_t>(dial));
        const QPoint knob = origin + decade_box::knob_centre;
        const auto mark = static_cast<std::size_t>(decade_box::digit(hundredths_, dial));
        painter.drawLine(origin + decade_box::digit_marks.at(mark), knob);
        painter.drawEllipse(QRect(knob - QPoint(5, 5), knob + QPoint(5, 5)));
    }
}

void DecadeDials::mousePressEvent(QMouseEvent* event) {
    const int dial = decade_box::dial_at(event->position().toPoint());
    if (dial < 0) return;
    turn_(dial, event->button() == Qt::LeftButton ? -1 : +1);
}

} // namespace circuit
