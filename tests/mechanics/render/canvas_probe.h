#pragma once
#include "common/paint/canvas.h"

#include <QRect>

namespace render_test {

/// Pixels of `rect` whose colour differs from `background`.
inline int inked(const paint::Canvas& canvas, QRect rect, base::Colour background) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) count += canvas.pixel(x, y) != background;
    return count;
}

/// Pixels of `rect` of exactly `colour`.
inline int of_colour(const paint::Canvas& canvas, QRect rect, base::Colour colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) count += canvas.pixel(x, y) == colour;
    return count;
}

/// How close a pixel is to `colour`: the largest channel difference.
inline int distance(base::Colour a, base::Colour b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace render_test

namespace render_test {
inline QRect canvas_rect(const paint::Canvas& canvas) { return QRect(0, 0, canvas.width(), canvas.height()); }
} // namespace render_test
