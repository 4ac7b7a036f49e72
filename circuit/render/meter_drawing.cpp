/*
 * Paints the measuring instruments onto the context's canvas, with offsets in pixels from the
 * meter's position. In symbol view the electrical meters pass a table of offsets to
 * draw_meter_symbol and return; otherwise they layer the picture, the readout or needle and the
 * selection frame. Readout texts and needle angles come from the functions of readings.h, which
 * read the state the last solve left in the component. The level gauge and the thermometer do not
 * ask for the view: they paint the liquid first and lay the picture over it.
 */
#include "circuit/render/meter_drawing.h"

#include "circuit/model/geometry.h"
#include "circuit/render/readings.h"

#include "common/paint/fonts.h"

#include <cmath>

namespace circuit {
namespace {

const base::Colour water_colour = base::Colour::from_rgb(168, 182, 247);
const base::Colour contact_colour = base::Colour::from_rgb(90, 90, 96);

/// The component's picture at its frame, `lower` pixels down.
void draw_picture(DrawContext& context, const Component& component, int lower = 1) {
    const Point half = half_size(component);
    // A null sprite leaves only the picture out; the callers still draw their frame, needle or
    // readout.
    if (const QImage* sprite = context.sprites.component_picture(component, context.ratio()))
        context.canvas.draw_image(component.position.x - half.x, component.position.y - half.y + lower, *sprite);
}

// The frame lies around the position itself, without the one pixel drop that draw_picture gives
// the picture by default. The slot matters only for matching the selection.
void draw_frame_if_selected(DrawContext& context, const Component& component, int slot) {
    if (!context.options.is_selected(component.kind, slot)) return;
    const Point half = half_size(component), at = component.position;
    draw_selection_frame(context.canvas, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
}

/// The circuit symbol of a meter, straight onto the canvas: a circle with its letter, two leads
/// and the terminals' ticks.
struct MeterSymbol {
    // All coordinates here are offsets; draw_meter_symbol adds the meter's position to them.
    Rect circle;
    Point letter_at;
    const char* letter;
    std::array<std::array<int, 2>, 2> leads; // x from, x to, each at `lead_y`
    int lead_y;
    std::array<int, 3> ticks; // x of each tick (the third 0 when there are two)
    // How many entries of `ticks` are drawn, at most the 3 the array holds. The count decides, not
    // the value, because 0 is also a valid offset.
    int tick_count;
    int tick_y;
};

void draw_meter_symbol(paint::Canvas& canvas, Point at, const MeterSymbol& symbol,
                       const base::FontRecord& letter_font = fonts::symbol_letter()) {
    canvas.set_pen({base::colours::black, 2, paint::PenStyle::solid});
    // The clear brush leaves the circle unfilled, so whatever lies beneath it stays visible.
    canvas.set_brush_style(paint::BrushStyle::clear);
    canvas.ellipse(at.x + symbol.circle.left, at.y + symbol.circle.top, at.x + symbol.circle.right,
                   at.y + symbol.circle.bottom);
    canvas.set_font(letter_font);
    canvas.text_out(at.x + symbol.letter_at.x, at.y + symbol.letter_at.y, symbol.letter);
    for (const auto& lead : symbol.leads)
        canvas.line(at.x + lead[0], at.y + symbol.lead_y, at.x + lead[1], at.y + symbol.lead_y);
    for (int i = 0; i < symbol.tick_count; ++i)
        canvas.line(at.x + symbol.ticks[static_cast<std::size_t>(i)], at.y + symbol.tick_y - 2,
                    at.x + symbol.ticks[static_cast<std::size_t>(i)], at.y + symbol.tick_y + 2);
    // Only the pen width is put back. The clear brush and the letter font stay set, so code
    // drawing afterwards has to choose its own.
    canvas.set_pen_width(1);
}

// The offset comes from the table of the kind, not from the component, so symbol ticks and gauge
// electrodes follow any change to that table.
int upright_terminal_x(Kind kind, int terminal) { return kind_info(kind).geometry.picture_terminals[terminal].x; }

const char* digital_letter(Kind kind) {
    switch (kind) {
    case Kind::digital_voltmeter: return "V";
    case Kind::digital_ammeter: return "A";
    // Every remaining kind is taken for an ohmmeter, here and in digital_readout, so a further
    // digital kind needs a case in both.
    default: return "Ω";
    }
}

std::string digital_readout(const Component& meter) {
    switch (meter.kind) {
    case Kind::digital_voltmeter: return digital_voltmeter_text(meter);
    case Kind::digital_ammeter: return digital_ammeter_text(meter);
    default: return ohmmeter_text(meter);
    }
}

/// The readout font at a size in points, black, as the micro-ammeter prints its dial.
base::FontRecord dial_font(int points, bool bold) {
    base::FontRecord font = fonts::readout();
    font.colour = base::colours::black;
    font.size = points;
    // The height of the readout font is cleared so that the point size alone describes how large
    // the text is.
    font.height = 0;
    font.style = bold ? base::font_bold : 0;
    return font;
}

struct DialLabel {
    const char* text;
    int dx, dy;
};

} // namespace

void draw_needle(paint::Canvas& canvas, int x, int y, double degrees) {
    // Clamping comes first, so callers may pass unclamped angles, and NaN ends at the left stop of
    // 150 degrees. The sine is subtracted because y grows downwards: 90 degrees from (100, 100)
    // ends at (100, 40), while 0 degrees is held at 30 and ends about 52 pixels right and 30 up.
    const double angle = radians(clamp_needle(degrees));
    canvas.set_pen({base::colours::red, 1, paint::PenStyle::solid});
    canvas.line(x, y, px(x + 60 * std::cos(angle)), px(y - 60 * std::sin(angle)));
}

void draw_digital_meter(DrawContext& context, const Component& meter, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = meter.position;
    if (context.symbols()) {
        const int t1 = upright_terminal_x(meter.kind, 0), t2 = upright_terminal_x(meter.kind, 1);
        // For a digital voltmeter at (100, 100) this gives a circle from (89, 118) to (113, 142),
        // the letter at (93, 118), leads at y = 130 from x = 113 to 120 and from 87 to 80, and
        // ticks from y = 128 to 132.
        draw_meter_symbol(canvas, at,
                          {{-11, 18, 13, 42},
                           {meter.kind == Kind::ohmmeter ? -11 : -7, 18},
                           digital_letter(meter.kind),
                           {{{13, 20}, {-13, -20}}},
                           30,
                           {t1, t2, 0},
                           2,
                           30});
        return;
    }
    // The readout at the end is written in this font; nothing later in this function selects
    // another.
    canvas.set_font(fonts::readout());
    draw_picture(context, meter);
    draw_frame_if_selected(context, meter, slot);
    canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
    canvas.set_brush({base::colours::black, paint::BrushStyle::solid});
    // The filled box has to come after the picture and before the text: it covers the picture
    // where the readout goes and would hide a readout written earlier.
    canvas.rectangle(at.x - 28, at.y - 5, at.x + 28, at.y + 12);
    canvas.text_out(at.x - 27, at.y - 4, digital_readout(meter));
}

void draw_galvanometer(DrawContext& context, const Component& meter, int slot) {
    const Point at = meter.position;
    if (context.symbols()) {
        draw_meter_symbol(context.canvas, at,
                          {{-14, 36, 10, 60}, {-12, 35}, "G", {{{10, 37}, {-14, -46}}}, 49, {-37, 33, 0}, 2, 49});
        return;
    }
    // With any other orientation the picture is left out, but the needle and the frame are still
    // drawn.
    if (meter.orientation == polarity::reverse || meter.orientation == polarity::forward) draw_picture(context, meter);
    draw_needle(context.canvas, at.x - 1, at.y + 16, galvanometer_angle(meter));
    draw_frame_if_selected(context, meter, slot);
}

void draw_microammeter(DrawContext& context, const Component& meter, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = meter.position;
    // Asking microammeter_has_dial first keeps NaN and values outside the three dials away from
    // the conversion. From here on 0 means no dial, and the picture view then omits scale, unit
    // and needle.
    const int dial = microammeter_has_dial(meter) ? px(meter.dial() + 0.5) : 0;
    if (context.symbols()) {
        static constexpr const char* units[] = {"", "μA", "mV", "Ω"};
        base::FontRecord letter = fonts::symbol_letter();
        if (dial == 1 || dial == 2) {
            letter.size = dial == 1 ? 12 : 10;
            letter.height = 0;
        }
        const int t1 = upright_terminal_x(meter.kind, 0), t2 = upright_terminal_x(meter.kind, 1);
        draw_meter_symbol(canvas, at,
                          {{-11, 38, 13, 62}, {-7, 38}, units[dial], {{{13, 36}, {-11, -38}}}, 50, {t1, t2, 0}, 2, 50},
                          letter);
        return;
    }
    draw_picture(context, meter);
    if (dial != 0) {
        // Rows belong to dials 1 to 3, hence the index dial - 1, which the test for 0 above keeps
        // from going negative. The ohm row falls from left to right because a larger current, and
        // so a smaller resistance, swings the needle to the right.
        static constexpr DialLabel labels[3][4] = {
            {{"0", -52, -26}, {"100", -24, -47}, {"200", 13, -47}, {"300", 42, -26}},
            {{"0", -52, -26}, {"10", -22, -47}, {"20", 15, -47}, {"30", 46, -26}},
            {{"500", -55, -26}, {"40", -22, -47}, {"10", 16, -47}, {"0", 47, -26}}};
        static constexpr DialLabel units[3] = {{"μA", -12, -16}, {"mV", -12, -16}, {"Ω", -10, -16}};
        canvas.set_brush_style(paint::BrushStyle::clear);
        canvas.set_font(dial_font(7, true));
        for (const DialLabel& label : labels[dial - 1]) canvas.text_out(at.x + label.dx, at.y + label.dy, label.text);
        canvas.set_font(dial_font(16, false));
        const DialLabel& unit = units[dial - 1];
        canvas.text_out(at.x + unit.dx, at.y + unit.dy, unit.text);
        draw_needle(canvas, at.x - 1, at.y + 16, microammeter_angle(meter));
    }
    draw_frame_if_selected(context, meter, slot);
}

void draw_level_gauge(DrawContext& context, const Component& gauge, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = gauge.position, half = half_size(gauge);
    const double level = gauge.liquid_level();
    const int left = at.x - half.x + 2, top = px(at.y + level + 1);
    // The level is measured downwards, so a larger value means less water. It cancels out of the
    // lower edge, which stays about 71 pixels below the position: at y = 100, level 20 fills from
    // 121 to 171 and level 40 from 141 to 171.
    canvas.fill_rect(left, top, left + 100, px(top + 70 - level), water_colour);
    // The two electrodes hang from the lid down to where the liquid closes the contact.
    const int tip = px(at.y + gauge.contact_level() + 1);
    canvas.set_pen({contact_colour, 2, paint::PenStyle::solid});
    for (int terminal = 0; terminal < 2; ++terminal) {
        const int x = at.x + upright_terminal_x(gauge.kind, terminal);
        canvas.line(x, at.y - 50, x, tip);
    }
    // The picture follows the water and the electrodes so that it lies over both; drawn earlier,
    // it would be painted over by them.
    draw_picture(context, gauge);
    // The surface image starts 12 pixels above the top of the water and moves with it. It comes
    // after the picture so as to lie over it.
    canvas.draw_image(left, px(at.y + 1 + level - 12),
                      context.sprites.picture("level_gauge_surface", {}, paint::Turn::none, context.ratio()));
    draw_frame_if_selected(context, gauge, slot);
}

void draw_thermometer(DrawContext& context, const Component& thermometer, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Point at = thermometer.position;
    const double level = thermometer.liquid_level();
    const int top = px(at.y + level + 1);
    // As in the level gauge, the level cancels out of the lower edge, so the foot of the column
    // stays about 93 pixels below the position and only its top moves.
    canvas.fill_rect(at.x - 21, top, at.x - 7, px(top + 92 - level), base::colours::black);
    // The contact wire reaches down the bore to the height at which the column closes the circuit.
    canvas.set_pen({contact_colour, 1, paint::PenStyle::solid});
    // The wire runs down the middle of the column, which spans x - 21 to x - 7. It is drawn after
    // the column to remain visible on the black.
    canvas.line(at.x - 14, at.y - 118, at.x - 14, px(at.y + thermometer.contact_level() + 1));
    draw_picture(context, thermometer);
    draw_frame_if_selected(context, thermometer, slot);
}

void draw_pointer_meter(DrawContext& context, Kind kind, int slot) {
    paint::Canvas& canvas = context.canvas;
    // Pointer meters live in tables of their own, and every kind but the voltmeter reads the
    // ammeters. The slot is used unchecked and must be a valid index of the chosen table.
    const auto& table = kind == Kind::pointer_voltmeter ? context.experiment.voltmeters : context.experiment.ammeters;
    const PointerMeter& meter = table[static_cast<std::size_t>(slot)];
    const Point at = meter.position;
    if (context.symbols()) {
        const bool volts = kind == Kind::pointer_voltmeter;
        draw_meter_symbol(canvas, at,
                          {{-27, 36, -3, 60},
                           {-23, volts ? 36 : 34},
                           volts ? "V" : "A",
                           {{{-3, 40}, {-27, -43}}},
                           49,
                           {-37, 7, 33},
                           3,
                           49});
        return;
    }
    // The artwork differs by polarity, and a polarity that is neither of the two shows the needle
    // without a picture.
    if (meter.polarity == polarity::reverse || meter.polarity == polarity::forward)
        canvas.draw_image(at.x - 60, at.y - 54,
                          context.sprites.picture(kind_info(kind).artwork,
                                                  meter.polarity == polarity::forward ? "forward" : "",
                                                  paint::Turn::none, context.ratio()));
    draw_needle(canvas, at.x - 1, at.y + 16, pointer_meter_angle(meter, kind));
    if (context.options.is_selected(kind, slot))
        draw_selection_frame(canvas, at.x - 60, at.y - 54, at.x + 60, at.y + 54);
    // The terminal marks are drawn last, over picture, needle and frame, and only in the picture
    // view, since the symbol branch has returned by now.
    for (const Terminal& terminal : terminals(meter, kind, View::picture))
        draw_terminal_mark(context, terminal.position);
}

} // namespace circuit
