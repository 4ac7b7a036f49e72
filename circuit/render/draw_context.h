#pragma once
// What every drawing routine of one redraw shares, and the few helpers they all use.
#include "circuit/model/experiment.h"
#include "circuit/render/component_sprites.h"
#include "circuit/render/draw_options.h"

#include "common/base/font_record.h"
#include "common/paint/canvas.h"

#include <cmath>
#include <limits>

namespace circuit {

struct DrawContext {
    paint::Canvas& canvas;
    const Experiment& experiment;
    const DrawOptions& options;
    ComponentSprites& sprites;

    double ratio() const { return canvas.pixel_ratio(); }
    bool symbols() const { return options.symbols(); }
};

/// A real value as a pixel position, truncated towards zero; values beyond the int range (a
/// damaged record) stop at its ends and not-a-number gives 0.
inline int px(double value) {
    if (!(value == value)) return 0;
    constexpr double low = std::numeric_limits<int>::min() / 2, high = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(value < low ? low : value > high ? high : value);
}

/// Degrees to radians, for the needle angles.
inline double radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

namespace fonts {
/// Value texts beside the components: 宋体, 12 px, blue.
base::FontRecord value_text();
/// Digital readouts: Arial, 13 px, bold, yellow.
base::FontRecord readout();
/// Letters of the meter symbols: Arial, 24 px, black.
base::FontRecord symbol_letter();
/// Letters of the apparatus (the rod's "I"): 宋体, 13 px, black.
base::FontRecord apparatus_letter();
} // namespace fonts

/// The red selection frame from (left, top) to (right, bottom), pen 1 px, no fill.
void draw_selection_frame(paint::Canvas& canvas, int left, int top, int right, int bottom);

/// The yellow mark of a terminal where a wire may start: a 6 px disc with a black rim, drawn from
/// a sprite made once for each pixel ratio.
void draw_terminal_mark(DrawContext& context, Point at);

} // namespace circuit
