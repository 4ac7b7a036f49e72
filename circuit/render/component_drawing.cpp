/*
 * Draws a single two-terminal component in either view. draw_component hands the meters to their
 * own routines and most other kinds to draw_plain_component, which takes a sprite from the shared
 * ComponentSprites and lays the value texts and then the selection frame over it. In the picture
 * view the terminal marks come last, so they lie on top of the sprite and the frame.
 */
#include "circuit/render/component_drawing.h"

#include "circuit/model/geometry.h"
#include "circuit/render/meter_drawing.h"
#include "circuit/render/symbols.h"
#include "circuit/render/value_texts.h"

namespace circuit {
namespace {

/// Resistors, sources, lamps, switches, fuses, the bell, the diode and the lead-out wire: the
/// picture or symbol, the value texts when shown, and the selection frame.
void draw_plain_component(DrawContext& context, const Component& component, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = component.position;
    Point origin = sprite_origin(component, context.options.view);
    const QImage* sprite = nullptr;
    if (context.symbols() && has_symbol_sprite(component.kind)) {
        sprite = &context.sprites.symbol(component.kind, component.open == 1, sprite_turn(component), context.ratio());
        // The symbol sprite is larger than the frame by the margin on each side, so its corner
        // moves out by as much; otherwise the leads would miss the terminals.
        origin = {origin.x - symbol_margin, origin.y - symbol_margin};
    } else {
        sprite = context.sprites.component_picture(component, context.ratio());
    }
    // A kind without a picture gives null here and still gets its texts and frame.
    if (sprite) canvas.draw_image(at.x + origin.x, at.y + origin.y, *sprite);

    const Point half = half_size(component);
    if (component.show_values == 1) {
        const std::vector<std::string> lines = value_texts(component);
        draw_value_lines(canvas, lines, at.x - half.x, at.y - half.y);
    }
    if (context.options.is_selected(component.kind, slot)) {
        // The frames of the resistance box and the dry-cell pack stand a pixel wider.
        const int left = component.kind == Kind::dry_cell_pack ? 1 : 0;
        // The pack's frame grows to the left and downwards, the resistance box's only downwards.
        const int below = component.kind == Kind::resistance_box || component.kind == Kind::dry_cell_pack ? 1 : 0;
        draw_selection_frame(canvas, at.x - half.x - left, at.y - half.y, at.x + half.x, at.y + half.y + below);
    }
}

} // namespace

// Counts up from the bottom: three lines with `bottom` at 100 start at 55, 70 and 85.
void draw_value_lines(paint::Canvas& canvas, std::span<const std::string> lines, int left, int bottom) {
    if (lines.empty()) return;
    canvas.set_font(fonts::value_text());
    canvas.set_brush_style(paint::BrushStyle::clear);
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i)
        canvas.text_out(left, bottom - 15 * (count - i), lines[static_cast<std::size_t>(i)]);
}

void draw_component(DrawContext& context, const Component& component, int slot) {
    switch (component.kind) {
    case Kind::digital_voltmeter:
    case Kind::digital_ammeter:
    case Kind::ohmmeter: draw_digital_meter(context, component, slot); break;
    case Kind::galvanometer: draw_galvanometer(context, component, slot); break;
    case Kind::microammeter: draw_microammeter(context, component, slot); break;
    case Kind::multimeter: draw_multimeter(context, component, slot); break;
    case Kind::level_gauge: draw_level_gauge(context, component, slot); break;
    case Kind::thermometer: draw_thermometer(context, component, slot); break;
    // These leave the switch without drawing but do not return, so the terminal marks below are
    // still made for them.
    case Kind::coil_and_magnet:
    case Kind::rod_on_rails:
    case Kind::ac_generator:
    case Kind::dc_motor:
    case Kind::dc_generator: break;
    default: draw_plain_component(context, component, slot); break;
    }
    if (!context.symbols())
        for (const Terminal& terminal : terminals(component, View::picture))
            draw_terminal_mark(context, terminal.position);
}

} // namespace circuit
