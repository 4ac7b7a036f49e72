/*
 * Draws a direction arrow into an image of its own, and a data curve's frame and points through
 * the caller's painter. The frame has fixed pixel geometry: its axes meet at (30, 225) and 40
 * pixels make one scale step. Points arrive already in pixels. Both curve functions save the
 * painter's state and restore it.
 */
#include "mechanics/sensors/drawing/data_window_pictures.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace mechanics::sensors {

namespace {

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void line(QPainter& painter, const PixelLine& l) { painter.drawLine(l.x1, l.y1, l.x2, l.y2); }

// Text with the top-left corner of its cell at (x, y); `ground` fills the cell first when it is valid.
void text_at(QPainter& painter, int x, int y, const QString& text, const QColor& colour, const QColor& ground = {}) {
    // The metrics come from the painter's current font, so the font must be set before the call.
    // drawText places the baseline, hence the ascent added to the top of the cell.
    const QFontMetrics metrics(painter.font());
    if (ground.isValid()) painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), ground);
    painter.setPen(colour);
    painter.drawText(x, y + metrics.ascent(), text);
}

} // namespace

QImage direction_picture(const std::optional<DirectionArrow>& arrow, qreal pixel_ratio) {
    const int side = direction_picture_size;
    // The image holds side times ratio device pixels; setting the ratio on it lets the drawing
    // below stay in logical units at any ratio.
    QImage image(QSize(side, side) * pixel_ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    // The outline covers one pixel more than the width it is given, so side − 1 keeps it inside
    // the image.
    painter.drawRect(0, 0, side - 1, side - 1);
    if (arrow) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        line(painter, arrow->shaft);
        painter.setPen(QPen(Qt::red, 1));
        for (const PixelLine& stroke : arrow->head) line(painter, stroke);
    }
    return image;
}

void draw_data_curve_frame(QPainter& painter, const DataCurveSettings& s, const QFont& name_font) {
    const QColor ground(240, 240, 240), fine(190, 190, 190), coarse(100, 100, 100);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(0, 0, 1200, 1200, ground);
    // A QRect from two points includes both corners, so this one is 201 by 189 pixels.
    painter.fillRect(QRect(QPoint(27, 33), QPoint(227, 221)), QColor(40, 40, 200));
    painter.setPen(fine);
    // Fine lines lie 8 pixels apart, five to a coarse step; the coarse lines come later and cover
    // every fifth.
    for (int i = 0; i <= 24; ++i) {
        painter.drawLine(30 + 8 * i, 25, 30 + 8 * i, 225);
        painter.drawLine(30, 25 + 8 * i, 230, 25 + 8 * i);
    }
    painter.setPen(coarse);
    for (int i = 0; i <= 5; ++i) {
        painter.drawLine(30 + 40 * i, 25, 30 + 40 * i, 230);
        painter.drawLine(25, 25 + 40 * i, 230, 25 + 40 * i);
    }
    painter.setFont(name_font);
    text_at(painter, 100, 8, qtext(s.name), QColor(120, 60, 60), ground);
    painter.setPen(coarse);
    painter.drawLine(30, 225, 30, 10);
    painter.drawLine(30, 10, 27, 22);
    painter.drawLine(30, 10, 33, 22);
    painter.drawLine(30, 225, 245, 225);
    painter.drawLine(245, 225, 233, 222);
    painter.drawLine(245, 225, 233, 228);
    // An index of 10 or more falls back to quantity 0.
    const auto quantity = [](std::uint8_t index) { return curve_quantities[index < 10 ? index : 0]; };
    text_at(painter, 40, 6, qtext(quantity(s.y_quantity).symbol), Qt::black, ground);
    text_at(painter, 230, 230, qtext(quantity(s.x_quantity).symbol), Qt::black, ground);
    // A scale of 0 would be a divisor below, so the zero lines and tick numbers are then left out.
    if (s.x_scale != 0 && s.y_scale != 0) {
        // The pixel where the quantity is 0: an origin of −2 with scale 1 gives x = 110 and y =
        // 145.
        const int px0 = base::truncate_to_pixel(-s.x_origin / s.x_scale * 40 + 30);
        const int py0 = base::truncate_to_pixel(225 + s.y_origin / s.y_scale * 40);
        painter.setPen(Qt::red);
        if (-200 < py0 && py0 < 1200) painter.drawLine(0, py0, 300, py0);
        if (-200 < px0 && px0 < 1200) painter.drawLine(px0, 0, px0, 300);
        if (-200 < px0 && px0 < 1200 && -200 < py0 && py0 < 1200)
            text_at(painter, px0 + 5, py0 + 2, QStringLiteral("0"), QColor(200, 0, 0));
        const QColor tick_text(120, 120, 120);
        // Stops at 4, since a sixth number at x = 225 would run into the quantity's symbol at 230.
        for (int k = 0; k <= 4; ++k)
            text_at(painter, 25 + 40 * k, 230, qtext(base::format_g(s.x_origin + k * s.x_scale, 3)), tick_text);
        // Pixel y grows downwards, so larger values step up by 40; starting at 218 sets the text
        // beside its line at 225.
        for (int k = 0; k <= 5; ++k)
            text_at(painter, 8, 218 - 40 * k, qtext(base::format_g(s.y_origin + k * s.y_scale, 3)), tick_text, ground);
    }
    painter.restore();
}

void plot_data_curve_point(QPainter& painter, Pixel at, int red, int green, int blue) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Each channel is halved before clamping: 300 gives 150, 600 gives 255 and a negative value
    // gives 0.
    painter.setPen(
        QPen(QColor(std::clamp(red / 2, 0, 255), std::clamp(green / 2, 0, 255), std::clamp(blue / 2, 0, 255)), 2,
             Qt::SolidLine, Qt::SquareCap));
    painter.drawPoint(at.x, at.y);
    painter.restore();
}

} // namespace mechanics::sensors
