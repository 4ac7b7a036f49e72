#pragma once
#include "common/paint/canvas.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>

// Looks at a canvas through the colours the drawing code speaks in.
namespace paint_test {

using base::Colour;
inline constexpr Colour white = base::colours::white;
inline constexpr Colour black = base::colours::black;
inline constexpr Colour red = base::colours::red;
inline constexpr Colour blue = base::colours::blue;

/// Largest channel difference from the background: 0 untouched, 255 fully inked in black on white.
inline int ink(const paint::Canvas& canvas, int x, int y, Colour background = white) {
    const Colour c = canvas.pixel(x, y);
    return std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                     std::abs(c.blue() - background.blue())});
}

/// Number of logical pixels of a row or column that differ from the background.
inline int inked_in_row(const paint::Canvas& canvas, int y, Colour background = white) {
    int count = 0;
    for (int x = 0; x < canvas.width(); ++x) count += ink(canvas, x, y, background) > 0;
    return count;
}

inline int inked_in_column(const paint::Canvas& canvas, int x, Colour background = white) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y) count += ink(canvas, x, y, background) > 0;
    return count;
}

struct Pixel {
    int x, y;
    Colour colour;
};

/// Each listed logical pixel has its colour.
inline void expect_pixels(const paint::Canvas& canvas, std::initializer_list<Pixel> pixels) {
    for (const Pixel& p : pixels) EXPECT_EQ(canvas.pixel(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
}

inline int inked_total(const paint::Canvas& canvas, Colour background = white) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y) count += inked_in_row(canvas, y, background);
    return count;
}

} // namespace paint_test
