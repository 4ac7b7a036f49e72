/*
 * Draws the components that have records of their own: double-throw switches, relays and
 * rheostats. Each routine looks up its record by slot, which must be a valid index, and then draws
 * either line work through CanvasPen or a shared picture from the sprite cache. Value texts,
 * selection frame and terminal marks go over that, so the order of the calls decides what covers
 * what. Offsets are measured from the record's position, and the picture's corner must match the
 * frame's half size for the two to coincide.
 */
#include "circuit/render/compound_drawing.h"

#include "circuit/model/geometry.h"
#include "circuit/render/component_drawing.h"
#include "circuit/render/value_texts.h"

namespace circuit {
namespace {

/// Lines and boxes of a symbol as offsets from the component's reference point.
class CanvasPen {
public:
    // Sets up the canvas for the whole symbol; the clear brush leaves boxes and circles hollow, so
    // lines drawn earlier show through them.
    CanvasPen(paint::Canvas& canvas, Point at) : canvas_(canvas), at_(at) {
        canvas_.set_pen({base::colours::black, 2, paint::PenStyle::solid});
        canvas_.set_brush_style(paint::BrushStyle::clear);
    }
    // Puts back the width of 1 on each way out, the early return in double_throw_symbol included.
    // The colour and the clear brush stay as set.
    ~CanvasPen() { canvas_.set_pen_width(1); }
    CanvasPen(const CanvasPen&) = delete;
    CanvasPen& operator=(const CanvasPen&) = delete;

    void line(int x1, int y1, int x2, int y2) { canvas_.line(at_.x + x1, at_.y + y1, at_.x + x2, at_.y + y2); }
    void rectangle(int l, int t, int r, int b) { canvas_.rectangle(at_.x + l, at_.y + t, at_.x + r, at_.y + b); }
    void ellipse(int l, int t, int r, int b) { canvas_.ellipse(at_.x + l, at_.y + t, at_.x + r, at_.y + b); }

private:
    paint::Canvas& canvas_;
    Point at_;
};

template <std::size_t N>
void draw_marks(DrawContext& context, const std::array<Terminal, N>& terminals) {
    // Works for any number of terminals, as the array's size is a template parameter.
    for (const Terminal& terminal : terminals) draw_terminal_mark(context, terminal.position);
}

/// The selection frame `half` round the reference point when `kind`'s record `slot` is selected,
/// then in the picture view the terminals' marks over it.
template <std::size_t N>
void frame_and_marks(DrawContext& context, Kind kind, int slot, Point at, Point half,
                     const std::array<Terminal, N>& terminals) {
    // The frame is symmetrical about `at`, so a component with an uneven frame cannot use this
    // helper; draw_rheostat makes its own.
    if (context.options.is_selected(kind, slot))
        draw_selection_frame(context.canvas, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
    if (!context.symbols()) draw_marks(context, terminals);
}

// The blade starts at the middle contact and ends at the left one, the right one or in the air
// between. An unknown position leaves before the contacts too, so nothing of the symbol appears.
void double_throw_symbol(paint::Canvas& canvas, Point at, std::int32_t position) {
    CanvasPen pen(canvas, at);
    switch (position) {
    case DoubleThrowSwitch::neither: pen.line(-1, 6, 27, -17); break;
    case DoubleThrowSwitch::throw1: pen.line(-1, 6, -32, 6); break;
    case DoubleThrowSwitch::throw2: pen.line(-1, 6, 32, 6); break;
    default: return;
    }
    pen.ellipse(-29, 6, -37, 14);
    pen.ellipse(-4, 6, 4, 14);
    pen.ellipse(29, 6, 37, 14);
    pen.line(37, 9, 52, 9);
    pen.line(-37, 9, -52, 9);
    pen.line(0, 13, 0, 32);
    pen.line(-47, 11, -47, 7);
    pen.line(47, 11, 47, 7);
    pen.line(2, 27, -2, 27);
}

// Takes no contact state: the symbol looks the same with the contact open or closed, and only the
// picture view tells them apart.
void relay_symbol(paint::Canvas& canvas, Point at) {
    CanvasPen pen(canvas, at);
    pen.rectangle(0, -8, 32, 20);
    // Each row is one line, as x1, y1, x2, y2 from the reference point.
    static constexpr int lines[][4] = {{26, -2, 43, -2}, {26, 12, 43, 12},   {5, -2, -35, -2},   {5, 12, -10, 12},
                                       {6, -2, 6, 12},   {-35, -2, -35, 30}, {-10, 12, -10, 30}, {39, -4, 39, 0},
                                       {39, 10, 39, 14}, {-37, 26, -33, 26}, {-12, 26, -8, 26}};
    for (const auto& l : lines) pen.line(l[0], l[1], l[2], l[3]);
}

void rheostat_symbol(paint::Canvas& canvas, Point at, double slider) {
    CanvasPen pen(canvas, at);
    pen.rectangle(-32, -2, 32, 15);
    pen.line(-68, -14, 68, -14);
    pen.line(-68, 6, -32, 6);
    pen.line(68, 6, 32, 6);
    pen.line(-63, -16, -63, -12);
    pen.line(63, -16, 63, -12);
    pen.line(63, 8, 63, 4);
    pen.line(-63, 8, -63, 4);
    // The arrow moves 60 px along the box, from x = -31 at slider 0 to 29 at slider 1; at 0.5 it
    // stands at -1. It joins the upper rail at y = -14 to the box's top edge at -2.
    const int s = px(60 * slider);
    pen.line(s - 31, -14, s - 31, -2);
    pen.line(s - 31, -2, s - 35, -8);
    pen.line(s - 31, -2, s - 27, -8);
}

/// A compound component's shared picture, its top-left corner `corner` from the reference point.
void draw_picture(DrawContext& context, Point at, Point corner, std::string_view name, std::string_view variant = {}) {
    context.canvas.draw_image(at.x + corner.x, at.y + corner.y,
                              context.sprites.picture(name, variant, paint::Turn::none, context.ratio()));
}

// The default also takes positions outside the three, but draw_double_throw_switch asks for a
// variant only after checking the range.
std::string_view throw_variant(std::int32_t position) {
    switch (position) {
    case DoubleThrowSwitch::throw1: return "left";
    case DoubleThrowSwitch::throw2: return "right";
    default: return "neither";
    }
}

} // namespace

void draw_double_throw_switch(DrawContext& context, int slot) {
    paint::Canvas& canvas = context.canvas;
    const DoubleThrowSwitch& sw = context.experiment.double_throw_switches[static_cast<std::size_t>(slot)];
    const Point at = sw.position;
    // With a position outside the range neither picture nor symbol is drawn, yet the frame and the
    // marks below still are, so the switch can be seen when selected.
    const bool known =
        sw.throw_position >= DoubleThrowSwitch::neither && sw.throw_position <= DoubleThrowSwitch::throw2;
    if (context.symbols())
        double_throw_symbol(canvas, at, sw.throw_position);
    else if (known)
        draw_picture(context, at, {-53, -34}, "double_throw_switch", throw_variant(sw.throw_position));
    // The picture's terminals serve in both views, because marks are drawn in the picture view
    // only.
    frame_and_marks(context, Kind::double_throw_switch, slot, at, {53, 34}, terminals(sw, View::picture));
}

void draw_relay(DrawContext& context, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Relay& relay = context.experiment.relays[static_cast<std::size_t>(slot)];
    const Point at = relay.position;
    if (context.symbols())
        relay_symbol(canvas, at);
    else
        draw_picture(context, at, {-43, -29}, "relay", relay.contact_closed != 0 ? "closed" : "");
    if (relay.show_values == 1) draw_value_lines(canvas, value_texts(relay), at.x - 40, at.y - 30);
    frame_and_marks(context, Kind::relay, slot, at, {43, 29}, terminals(relay, View::picture));
}

void draw_rheostat(DrawContext& context, int slot) {
    paint::Canvas& canvas = context.canvas;
    const Rheostat& rheostat = context.experiment.rheostats[static_cast<std::size_t>(slot)];
    const Point at = rheostat.position;
    if (context.symbols())
        rheostat_symbol(canvas, at, rheostat.slider);
    else
        draw_picture(context, at, {-96, -34}, "rheostat");
    if (rheostat.show_values == 1) draw_value_lines(canvas, value_texts(rheostat), at.x - 50, at.y - 35);
    // The slider is a separate picture laid over the body, and the marks follow so that it cannot
    // hide them.
    if (!context.symbols()) {
        // The slider picture's left edge runs from -53 at slider 0 to 40 at slider 1. This travel
        // of 93 px belongs to the picture; the symbol has its own of 60.
        draw_picture(context, at, {px(93 * rheostat.slider) - 53, -30}, "rheostat_slider");
        draw_marks(context, terminals(rheostat, View::picture));
    }
    // The frame reaches 97 px to the right but 96 to the left, and here it is drawn after the
    // marks.
    if (context.options.is_selected(Kind::rheostat, slot))
        draw_selection_frame(canvas, at.x - 96, at.y - 34, at.x + 97, at.y + 34);
}

} // namespace circuit
