#pragma once
#include "common/paint/canvas.h"

namespace mechanics {

/// Puts the canvas pen's style and width back when a kind's drawing ends, as every field, link and
/// guide routine does: a line style outside 0..3 draws with the pen the routine before it left.
class PenKeeper {
public:
    explicit PenKeeper(paint::Canvas& canvas) : canvas_(canvas), pen_(canvas.pen()) {}
    ~PenKeeper() {
        canvas_.set_pen_style(pen_.style);
        canvas_.set_pen_width(pen_.width);
    }
    PenKeeper(const PenKeeper&) = delete;
    PenKeeper& operator=(const PenKeeper&) = delete;

private:
    paint::Canvas& canvas_;
    paint::Pen pen_;
};

} // namespace mechanics
