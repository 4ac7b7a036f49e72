// The parts of a formula drawn with lines: arrows, matrix brackets, determinant bars, radicals, fraction bars,
// and the small texts of a leaf with index marks.
#include "mechanics/formula/typeset/typesetter.h"

#include <array>
#include <cmath>

namespace mechanics::formula {

namespace {

// Cuts the fraction off toward zero, so 1.83 becomes 1 and -2.5 becomes -2. Callers that want
// rounding of positive values add 0.5 first.
int trunc_int(double value) { return static_cast<int>(std::trunc(value)); }

} // namespace

void Typesetter::line(QPoint from, QPoint to, const QColor& colour, int width) {
    // The surface is set while draw() runs; at other times a figure leaves no mark.
    if (surface_ == nullptr) return;
    const std::array<QPoint, 2> points{from, to};
    surface_->draw_polyline(points, colour, width);
}

// Kind 1 gets the left head alone, kind 2 the right head alone, and other values get both.
void Typesetter::draw_double_arrow(const FormulaNode& node, int kind) {
    // The stroke grows with the size in force: 16 points give 1.83, cut to 1, and 18 points give
    // 2.
    const int width = trunc_int(points_ / 12.0 + 0.5);
    const int x = node.x, y = node.y, sh = node.symbol_height;
    const int shaft = 2 * text_width(QStringLiteral("="));
    int p = x + 5;
    line({p, y - sh / 6}, {p + shaft, y - sh / 6}, colours.op, width);
    line({p, y + sh / 6}, {p + shaft, y + sh / 6}, colours.op, width);
    p += shaft + 5;
    if (kind != 1) {
        line({p, y}, {p - 10, y - sh / 3}, colours.op, width);
        line({p, y}, {p - 10, y + sh / 3}, colours.op, width);
    }
    // The pen stops at the right tip, shaft + 10 pixels from x, whichever heads are drawn, so all
    // kinds take the same room.
    pen_x = p;
    if (kind != 2) {
        line({x, y}, {x + 10, y - sh / 3}, colours.op, width);
        line({x, y}, {x + 10, y + sh / 3}, colours.op, width);
    }
}

void Typesetter::draw_vector_arrow(const FormulaNode& node) {
    const double s = points_ / 16.0 + 0.5;
    const int a = trunc_int(s);
    const int x = node.x, w = node.width;
    const int top = node.y - node.height / 2;
    // Below 8 points a is 0, so the stroke width is held at 1.
    line({x, top + a}, {x + w, top + a}, colours.op, std::max(1, a));
    std::array<QPoint, 3> head;
    if (w > 20) {
        const int e = trunc_int(5 * s + 0.5);
        // The two back corners lie 2a above and below the line, which keeps the head centred on
        // it. At 16 points s is 1.5, a is 1 and the head is 8 pixels long.
        head = {QPoint(x + w, top + a), QPoint(x + w - e, top - a), QPoint(x + w - e, top + 3 * a)};
    } else {
        // A narrow arrow scales its head to the width instead: w = 16 gives v = 1 and a head
        // starting at x + 13.
        const int v = trunc_int(w / 16.0 + 0.5);
        const int b = trunc_int(x + w - 0.15 * w);
        head = {QPoint(b, top - v), QPoint(b, top + 3 * v), QPoint(x + w, top + a)};
    }
    if (surface_ != nullptr) surface_->fill_polygon(head, colours.op);
}

void Typesetter::draw_matrix_brackets(const FormulaNode& node) {
    if (surface_ == nullptr) return;
    const int x = node.x, hw = node.head_width;
    const int top = node.y - node.symbol_height / 2, bottom = node.y + node.symbol_height / 2;
    // The arms are cut after the sum, so they may differ by a pixel: with x = 10 and hw = 40 the
    // left arm ends at 17 and the right one starts at 42, making them 7 and 8 long.
    const std::array<QPoint, 4> left{QPoint(trunc_int(x + 7.5), top), QPoint(x, top), QPoint(x, bottom),
                                     QPoint(trunc_int(x + 7.5), bottom)};
    const std::array<QPoint, 4> right{QPoint(trunc_int(x - 7.5 + hw), top), QPoint(x + hw, top), QPoint(x + hw, bottom),
                                      QPoint(trunc_int(x - 7.5 + hw), bottom)};
    surface_->draw_polyline(left, colours.op, 1);
    surface_->draw_polyline(right, colours.op, 1);
}

void Typesetter::draw_determinant_bars(const FormulaNode& node) {
    const int top = node.y - node.symbol_height / 2, bottom = node.y + node.symbol_height / 2;
    line({node.x, top}, {node.x, bottom}, colours.op);
    line({node.x + node.width, top}, {node.x + node.width, bottom}, colours.op);
}

// One stroke makes the tick, the descent, the rise and the overline. With x = 0, y = 100 and sh =
// 40 it runs (0,110), (5,110), (8,120), (16,82), then right by width - head_width + 2 to cover
// what stands under the root.
void Typesetter::draw_radical_sign(const FormulaNode& node) {
    if (surface_ == nullptr) return;
    const int x = node.x, y = node.y, sh = node.symbol_height;
    const int t = y - sh / 2;
    const std::array<QPoint, 5> sign{
        QPoint(x, trunc_int(t + 0.75 * sh)), QPoint(trunc_int(x + 0.125 * sh), trunc_int(t + 0.75 * sh)),
        QPoint(trunc_int(x + 0.2 * sh), y + sh / 2), QPoint(trunc_int(x + 0.4 * sh), t + 2),
        QPoint(trunc_int(x + 0.4 * sh + node.width - node.head_width + 2), t + 2)};
    surface_->draw_polyline(sign, colours.op, 1);
}

void Typesetter::draw_fraction_bar(const FormulaNode& node) {
    line({node.x, node.y}, {node.x + node.width, node.y}, colours.op);
}

void Typesetter::draw_superscript_text(const FormulaNode& node, const QString& text) {
    Smaller small(*this);
    // The height read here is already the small one, so the text's box is centred on the top edge
    // of the base. The pen stays put; the caller advances it.
    text_at(node.x + node.head_width, node.y - node.symbol_height / 2 - text_height() / 2, text, colours.index);
}

void Typesetter::draw_subscript_text(const FormulaNode& node, const QString& text) {
    Smaller small(*this);
    // The box hangs down from the axis, starting where the base ends, so head_width must have been
    // measured.
    text_at(node.x + node.head_width, node.y, text, colours.index);
}

} // namespace mechanics::formula
