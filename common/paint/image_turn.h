#pragma once
#include <QImage>

namespace paint {

/// How a picture is turned for a component's orientation: quarter turns as seen on the screen, and the
/// left–right mirror that stands for a turn where a picture must not lie on its side.
enum class Turn { none, quarter_counter_clockwise, half, quarter_clockwise, mirror };

/// The image turned pixel by pixel (W × H with pixels P(x, y)):
/// a quarter turn counter-clockwise is H × W with pixel (u, v) = P(W − 1 − v, u); a half turn
/// P(W − 1 − u, H − 1 − v); a quarter turn clockwise H × W with P(v, H − 1 − u); the mirror P(W − 1 − u, v).
/// Turning works on device pixels and keeps the ratio.
QImage turned(const QImage& image, Turn turn);

} // namespace paint
