/*
 * Builds the font records that the drawing routines share and paints two small marks straight onto
 * the canvas, keeping no state of its own.
 */
#include "circuit/render/draw_context.h"

#include "common/paint/fonts.h"

namespace circuit {

namespace fonts {
base::FontRecord value_text() { return paint::pixel_font("宋体", 12, 0, base::colours::blue); }
base::FontRecord readout() { return paint::pixel_font("Arial", 13, base::font_bold, base::colours::yellow); }
base::FontRecord symbol_letter() { return paint::pixel_font("Arial", 24, 0, base::colours::black); }
base::FontRecord apparatus_letter() { return paint::pixel_font("宋体", 13, 0, base::colours::black); }
} // namespace fonts

// The red pen and clear brush stay set on the canvas afterwards.
void draw_selection_frame(paint::Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.set_pen({base::colours::red, 1, paint::PenStyle::solid});
    canvas.set_brush_style(paint::BrushStyle::clear);
    canvas.rectangle(left, top, right, bottom);
}

void draw_terminal_mark(DrawContext& context, Point at) {
    // The sprite's corner goes 3 px up and left, so a terminal at (100, 50) gets its mark from
    // (97, 47).
    context.canvas.draw_image(at.x - 3, at.y - 3, context.sprites.terminal_mark(context.ratio()));
}

} // namespace circuit
