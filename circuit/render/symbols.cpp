/*
 * Strokes circuit symbols from hand-placed pixel offsets, one switch case per kind. A pen object
 * built on entry sets up the canvas and adds the centre to every offset, so the shapes are written
 * as if the centre were (0, 0). Cells, packs and lamps share helpers that take the reach of the
 * leads. Pen width and style carry over from stroke to stroke, so the helpers that change them go
 * back to solid 2 px before the leads and the ticks that follow.
 */
#include "circuit/render/symbols.h"

#include "common/paint/canvas.h"

namespace circuit {
namespace {

/// Lines, boxes and ellipses as offsets from the symbol's centre.
class SymbolPen {
public:
    // The clear brush keeps boxes and ellipses as outlines.
    SymbolPen(paint::Canvas& canvas, int cx, int cy) : canvas_(canvas), cx_(cx), cy_(cy) {
        canvas_.set_pen({base::colours::black, 2, paint::PenStyle::solid});
        canvas_.set_brush_style(paint::BrushStyle::clear);
    }
    // Sets the width to 1, whatever it was before; colour, pen style and the clear brush stay as
    // the symbol left them.
    ~SymbolPen() { canvas_.set_pen_width(1); }
    SymbolPen(const SymbolPen&) = delete;
    SymbolPen& operator=(const SymbolPen&) = delete;

    void width(int pixels) { canvas_.set_pen_width(pixels); }
    void dotted() { canvas_.set_pen({base::colours::black, 1, paint::PenStyle::dotted}); }
    void solid(int pixels) { canvas_.set_pen({base::colours::black, pixels, paint::PenStyle::solid}); }
    void line(int x1, int y1, int x2, int y2) { canvas_.line(cx_ + x1, cy_ + y1, cx_ + x2, cy_ + y2); }
    void rectangle(int l, int t, int r, int b) { canvas_.rectangle(cx_ + l, cy_ + t, cx_ + r, cy_ + b); }
    void ellipse(int l, int t, int r, int b) { canvas_.ellipse(cx_ + l, cy_ + t, cx_ + r, cy_ + b); }
    void arc(int l, int t, int r, int b, int sx, int sy, int ex, int ey) {
        canvas_.arc(cx_ + l, cy_ + t, cx_ + r, cy_ + b, cx_ + sx, cy_ + sy, cx_ + ex, cy_ + ey);
    }
    /// The ticks across the leads at the symbol's terminals.
    void ticks(Kind kind, int from_y, int to_y) {
        // The x comes from the kind's geometry, while the leads' lengths are literals in
        // paint_symbol, so moving a terminal means changing its lead too.
        const auto& terminals = kind_info(kind).geometry.symbol_terminals;
        for (int t = 0; t < 2; ++t) line(terminals[t].x, from_y, terminals[t].x, to_y);
    }

private:
    paint::Canvas& canvas_;
    int cx_, cy_;
};

/// A cell: long plate on the right (terminal 1), short thick plate on the left, leads to ±reach.
void cell(SymbolPen& pen, int reach, int top, int bottom, int lead_y) {
    pen.line(3, top, 3, bottom);
    // Half the short plate's length: from -10 to 10 this is 20 / 4 = 5, a plate of 10 px against
    // the long one's 20.
    const int short_half = (bottom - top) / 4;
    pen.width(4);
    pen.line(-3, lead_y - short_half, -3, lead_y + short_half);
    pen.width(2);
    pen.line(3, lead_y, reach, lead_y);
    pen.line(-3, lead_y, -reach, lead_y);
}

/// Two cells joined by a dotted line, for the packs.
void cell_pack(SymbolPen& pen, int reach) {
    // Both long plates stand to the right of their short ones (23 against 17, -17 against -23), so
    // the two cells point the same way, as in series.
    pen.line(23, -10, 23, 10);
    pen.line(-17, -10, -17, 10);
    pen.width(4);
    pen.line(17, -5, 17, 5);
    pen.line(-23, -5, -23, 5);
    pen.dotted();
    // The dotted pen is 1 px wide; two neighbouring rows match the weight of the 2 px lines.
    pen.line(-17, 0, 17, 0);
    pen.line(-17, 1, 17, 1);
    // Replaces the whole pen, since changing the width alone would leave it dotted.
    pen.solid(2);
    pen.line(23, 0, reach, 0);
    pen.line(-23, 0, -reach, 0);
}

// The cross ends at (±8, ±8), about 11.3 px from the centre, just inside the circle of radius 12.
void lamp(SymbolPen& pen, int reach) {
    pen.ellipse(-12, -12, 12, 12);
    pen.line(-8, -8, 8, 8);
    pen.line(-8, 8, 8, -8);
    pen.line(12, 0, reach, 0);
    pen.line(-12, 0, -reach, 0);
}

} // namespace

// Keep this list equal to the cases of paint_symbol: a kind that answers true without a case there
// gets nothing drawn.
bool has_symbol_sprite(Kind kind) {
    switch (kind) {
    case Kind::resistor:
    case Kind::resistance_wire:
    case Kind::resistance_box:
    case Kind::power_supply:
    case Kind::dry_cell:
    case Kind::battery_9v:
    case Kind::accumulator:
    case Kind::dry_cell_pack:
    case Kind::accumulator_pack:
    case Kind::bulb:
    case Kind::signal_lamp:
    case Kind::bell:
    case Kind::diode:
    case Kind::single_pole_switch:
    case Kind::fuse: return true;
    default: return false;
    }
}

// Two cases look at `open`, the switch and the fuse; the others ignore it.
void paint_symbol(paint::Canvas& canvas, Kind kind, bool open, int cx, int cy) {
    SymbolPen pen(canvas, cx, cy);
    switch (kind) {
    case Kind::resistor:
        pen.rectangle(-23, -8, 23, 8);
        pen.line(-23, 0, -40, 0);
        pen.line(23, 0, 40, 0);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::resistance_wire: {
        // Eight corners give seven strokes, starting and ending on the axis of the leads.
        static constexpr int zig[][2] = {{-23, 0}, {-16, -8}, {-9, 8}, {-2, -8}, {5, 8}, {12, -8}, {16, 8}, {22, 0}};
        for (std::size_t i = 0; i + 1 < std::size(zig); ++i)
            pen.line(zig[i][0], zig[i][1], zig[i + 1][0], zig[i + 1][1]);
        pen.line(-23, 0, -39, 0);
        pen.line(23, 0, 39, 0);
        pen.ticks(kind, -2, 2);
        break;
    }
    case Kind::resistance_box:
        pen.rectangle(-8, -22, 8, 22);
        pen.line(0, -22, 0, -35);
        pen.line(0, 22, 0, 35);
        // This symbol stands upright with leads up and down, so its ticks are horizontal and
        // cannot come from ticks(), which draws vertical strokes.
        pen.line(-2, -30, 2, -30);
        pen.line(-2, 30, 2, 30);
        break;
    case Kind::power_supply:
        cell(pen, 30, -10, 10, 0);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::dry_cell:
        cell(pen, 45, -10, 10, 0);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::battery_9v:
        cell(pen, 18, -10, 10, 0);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::accumulator:
        // Centred on the terminals' line, where the wires arrive.
        cell(pen, 20, -10, 10, 0);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::dry_cell_pack:
        cell_pack(pen, 50);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::accumulator_pack:
        cell_pack(pen, 40);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::bulb:
        lamp(pen, 28);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::signal_lamp:
        lamp(pen, 30);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::bell:
        pen.line(-10, 0, -10, -7);
        pen.line(10, 0, 10, -7);
        pen.line(-15, -7, 15, -7);
        // Start and end lie at the middle height of the box (-17 to 3, so -7), which makes the arc
        // half an ellipse resting on the line above.
        pen.arc(-15, -17, 15, 3, 15, -7, -15, -7);
        pen.line(10, 0, 25, 0);
        pen.line(-10, 0, -25, 0);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::diode:
        pen.line(11, -7, 11, 7);
        // Fills the triangle with seven vertical strokes, from x = 10 (half height 1) to x = -2
        // (half height 7). The step of 2 equals the pen width, so no gaps show.
        for (int x = 10, half = 1; x >= -2; x -= 2, ++half) pen.line(x, -half, x, half);
        pen.line(-3, 0, -32, 0);
        pen.line(12, 0, 32, 0);
        pen.ticks(kind, -2, 2);
        break;
    case Kind::single_pole_switch: {
        // The blade starts on top of the left contact. Closed, it ends at y = 11, the top of the
        // right contact; open, it rises to -12. The contacts span 11 to 19, hence leads at 15 and
        // ticks from 13 to 17.
        pen.line(-18, 11, 16, open ? -12 : 11);
        pen.ellipse(-22, 11, -14, 19);
        pen.ellipse(14, 11, 22, 19);
        pen.line(22, 15, 40, 15);
        pen.line(-22, 15, -40, 15);
        pen.ticks(kind, 13, 17);
        break;
    }
    case Kind::fuse:
        pen.rectangle(-23, -5, 23, 6);
        pen.line(-23, 0, -32, 0);
        pen.line(23, 0, 32, 0);
        pen.ticks(kind, -2, 2);
        // After the frame, leads and ticks, because the wire inside is thinner than they are.
        pen.width(1);
        if (open) {
            // A blown wire leaves a gap from -3 to 3 around the centre.
            pen.line(-23, 0, -3, 0);
            pen.line(3, 0, 23, 0);
        } else {
            pen.line(-23, 0, 23, 0);
        }
        break;
    default: break;
    }
}

} // namespace circuit
