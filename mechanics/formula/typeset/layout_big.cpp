// Fractions, derivatives, integrals, sums and products, limits: the constructs stacked around a symbol.
#include "mechanics/formula/typeset/typesetter.h"

#include <algorithm>

namespace mechanics::formula {

namespace {

using enum ConstructId;

// Accepts a null node and a node without a construct, so callers can pass an operand unchecked.
bool is_group(const FormulaNode* node) {
    return node != nullptr && node->construct != nullptr && node->construct->layout == Layout::group;
}

QString symbol_text(const FormulaNode& node) { return QString::fromStdString(std::string(symbol_of(node.text))); }

} // namespace

// Sets height and symbol_height from the operands. Limits and bounds are measured in the smaller
// size, and drawing must use that size again, since it places them by the heights stored here.
void Typesetter::height_big(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    // The guard lives inside the lambda, so the full size is back before the next operand is
    // measured.
    auto small_height = [&](FormulaNode* operand) {
        Smaller small(*this);
        return measure_height(operand);
    };
    switch (node.construct->layout) {
    case Layout::fraction:
    case Layout::derivative:
        // Parts of 40 and 20 give 66: both heights and 6 pixels around the bar, whose own height
        // is 1.
        node.height = measure_height(a) + measure_height(b) + 6;
        node.symbol_height = 1;
        break;
    case Layout::integral: { // bounds on `first` and its `next`, integrand in `second`, variable in `third`
        // The sign is set at twice the current pixel size. draw_big builds the same style again,
        // and the two must agree, because the bounds are placed by symbol_height.
        TextStyle doubled = style();
        doubled.pixel_size *= 2;
        node.symbol_height = metrics_.height(doubled);
        node.height = std::max({node.symbol_height, measure_height(b), measure_height(node.third.get())});
        // The results are dropped on purpose of the layout: the bounds are drawn inside the height
        // of the sign, but drawing needs the heights that these calls store in them.
        small_height(a);
        small_height(a != nullptr ? a->next.get() : nullptr);
        break;
    }
    case Layout::big_operator: { // lower limit, upper limit, term
        node.symbol_height = metrics_.height(style());
        const int limits = small_height(a) + small_height(b) + node.symbol_height;
        const int term = measure_height(node.third.get());
        // A term counts once it is at least 2 pixels taller than the stack of limits and symbol.
        // For a stack of 40, a term of 41 still gives 40, while one of 42 gives 42.
        node.height = term >= limits + 2 ? term : limits;
        break;
    }
    case Layout::limit: { // variable, value approached, expression
        node.symbol_height = text_height();
        const int row = node.symbol_height + std::max(small_height(a), small_height(b));
        node.height = std::max(row + 1, measure_height(node.third.get()));
        break;
    }
    default: break;
    }
}

// Sets width and head_width, the part taken by the symbol and what is stacked on it. The same
// smaller size applies to limits and bounds as in height_big.
void Typesetter::width_big(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    FormulaNode* c = node.third.get();
    auto small_width = [&](FormulaNode* operand) {
        Smaller small(*this);
        return measure_width(operand);
    };
    switch (node.construct->layout) {
    case Layout::fraction: {
        const int widest = std::max(measure_width(a), measure_width(b));
        reserve_brackets(a); // counted for the picture, though a fraction draws no brackets around its parts
        reserve_brackets(b);
        node.width = node.head_width = widest + 10;
        break;
    }
    case Layout::derivative: {
        const int widest = std::max(measure_width(a), measure_width(b));
        int brackets = 0;
        for (FormulaNode* operand : {a, b}) {
            const int room = reserve_brackets(operand);
            // The operand keeps its bracket room in its own width, because draw_big centres it by
            // that width. `widest` was taken before, so the room enters the total just once:
            // operands of 20 and 30 with rooms of 8 and 0 give 30 + 8 + 10 and the width of one
            // "d".
            if (operand != nullptr) operand->width += room, operand->head_width += room;
            brackets = std::max(brackets, room);
        }
        node.width = node.head_width = widest + text_width(symbol_text(node)) + brackets + 10;
        break;
    }
    case Layout::integral: {
        // The two bounds stand one above the other, so the wider one counts.
        const int bounds = std::max(small_width(a), small_width(a != nullptr ? a->next.get() : nullptr));
        node.head_width = 2 * text_width(symbol_text(node)) + bounds;
        node.width = text_width(QStringLiteral("d")) + measure_width(b) + measure_width(c) + node.head_width +
                     (b != nullptr && b->first ? reserve_brackets(b) : 2);
        break;
    }
    case Layout::big_operator: {
        node.head_width = metrics_.width(symbol_text(node), style());
        // Symbol and limits share one column as wide as the widest of them; the term follows
        // beside it.
        const int column = std::max({node.head_width, small_width(a), small_width(b)});
        node.width = column + measure_width(c) + reserve_brackets(c);
        break;
    }
    case Layout::limit: {
        node.head_width = text_width(qtext(node.text));
        int row = 0;
        {
            // The arrow belongs to the small row too, so it is measured under the guard together
            // with its neighbours.
            Smaller small(*this);
            row = text_width(QStringLiteral("→")) + measure_width(a) + measure_width(b);
        }
        node.width =
            std::max(node.head_width, row) + measure_width(c) + (c != nullptr && c->first ? reserve_brackets(c) : 2);
        break;
    }
    default: break;
    }
}

void Typesetter::draw_big(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    FormulaNode* c = node.third.get();
    auto draw_small = [&](FormulaNode* operand) {
        Smaller small(*this);
        draw_node(operand);
    };
    // The starting pen position is kept because drawing the operands moves the pen; y is the axis
    // to which several cases return.
    const int x = pen_x, y = pen_y;
    switch (node.construct->layout) {
    case Layout::fraction: {
        if (a == nullptr || b == nullptr) break;
        // Parts of 40 and 20 put the bar 10 below the axis. The numerator then begins 42 above the
        // bar and the denominator ends 22 below it, which is 32 on either side of the axis.
        pen_y += (a->height - b->height) / 2; // the fraction's box is centred on the axis
        node.x = pen_x, node.y = pen_y;
        auto part = [&](FormulaNode& operand, int top_to_axis) {
            pen_x = node.x + (node.head_width - operand.width) / 2;
            pen_y = node.y + top_to_axis;
            // The group is passed over so that its brackets are not drawn. Its position is set by
            // hand, since draw_node is not called for it.
            if (is_group(&operand)) {
                operand.x = pen_x, operand.y = pen_y;
                draw_node(operand.first.get());
            } else {
                draw_node(&operand);
            }
        };
        part(*a, -a->height / 2 - 2);
        part(*b, b->height / 2 + 2);
        draw_fraction_bar(node);
        pen_x = node.x + node.head_width + 2;
        pen_y = y;
        break;
    }
    case Layout::derivative: {
        if (a == nullptr) break;
        // With no second operand, or one with an empty text, there is no bar: just the "d" and the
        // first operand are drawn, in line.
        const bool fraction = b != nullptr && !b->text.empty();
        if (fraction) pen_y += (a->height - b->height) / 2;
        node.x = pen_x, node.y = pen_y;
        const QString d = symbol_text(node);
        auto part = [&](FormulaNode& operand) {
            text_at_pen(d, colours.op);
            if (operand.first)
                draw_bracketed(operand, false);
            else
                draw_node(&operand);
        };
        if (fraction) {
            draw_fraction_bar(node);
            // Each of dy and dx is centred over the bar as a whole, its "d" included.
            const int d_width = text_width(d);
            // a->width already holds its bracket room from width_big. In a node 60 wide, a "d" of
            // 8 and an operand of 20 start 16 pixels from the left edge.
            pen_x = node.x + node.width / 2 - (d_width + a->width) / 2;
            pen_y = node.y - a->height / 2;
            part(*a);
            pen_x = node.x + node.width / 2 - (d_width + b->width) / 2;
            pen_y = node.y + b->height / 2;
            part(*b);
        } else {
            a->x = pen_x, a->y = pen_y;
            part(*a);
        }
        pen_y = node.y;
        pen_x = node.x + node.width;
        break;
    }
    case Layout::integral: {
        TextStyle doubled = style();
        doubled.pixel_size *= 2;
        const QString sign = symbol_text(node);
        // With no surface nothing is drawn, but the pen moves on just the same.
        if (surface_ != nullptr) surface_->draw_text(x, y - metrics_.height(doubled) / 2, sign, doubled, colours.op);
        const int right = x + metrics_.width(sign, doubled);
        FormulaNode* lower = a != nullptr ? a->next.get() : nullptr;
        pen_x = right;
        // Lines up the top of the upper bound with the top of the sign: for a sign of 60 and a
        // bound of 10 the axis lies 25 above y. The lower bound ends at the bottom of the sign in
        // the same way.
        pen_y = y + (a != nullptr ? a->height : 0) / 2 - node.symbol_height / 2;
        draw_small(a);
        pen_x = right;
        pen_y = y + node.symbol_height / 2 - (lower != nullptr ? lower->height : 0) / 2;
        draw_small(lower);
        // The integrand starts at the measured head width, wherever the bounds left the pen.
        pen_x = x + node.head_width;
        pen_y = y;
        if (b != nullptr && b->first) {
            draw_bracketed(*b, true);
        } else {
            pen_x += 2;
            draw_node(b);
        }
        text_at_pen(QStringLiteral("d"), colours.op);
        draw_node(c);
        break;
    }
    case Layout::big_operator: {
        // What is left of the width beside the term, bracket room included. The symbol is centred
        // in it: a head of 20 in a column of 40 starts 10 pixels in.
        const int column = node.width - (c != nullptr ? c->width : 0);
        node.x = node.head_width < column ? pen_x + (column - node.head_width) / 2 : pen_x;
        const int top = y - node.symbol_height / 2;
        int body = node.x + node.head_width;
        if (a != nullptr) {
            pen_x = node.x + (node.head_width - a->width) / 2;
            // The limit is set against the inked rows of the symbol rather than its text box,
            // which may hold blank rows above and below the glyph.
            pen_y = top + ink_row(node, -1, style()) + a->height / 2;
            draw_small(a);
            // A limit may reach further right than the symbol, and the term has to start beyond
            // both.
            body = std::max(body, pen_x);
        }
        if (b != nullptr) {
            pen_y = top + ink_row(node, 1, style()) - b->height / 2;
            pen_x = node.x + (node.head_width - b->width) / 2;
            draw_small(b);
            body = std::max(body, pen_x);
        }
        if (surface_ != nullptr) {
            const TextStyle big = style();
            surface_->draw_text(node.x, y - metrics_.height(big) / 2, symbol_text(node), big, colours.op);
        }
        pen_x = body, pen_y = y;
        if (c != nullptr && c->first)
            draw_bracketed(*c, true);
        else
            draw_node(c);
        break;
    }
    case Layout::limit: {
        int row = 0;
        {
            Smaller small(*this);
            row = text_width(QStringLiteral("→")) + (a != nullptr ? a->width : 0) + (b != nullptr ? b->width : 0);
        }
        // The narrower of name and row is centred on the wider. A name of 24 over a row of 40
        // moves 8 pixels right, and the row then starts at the original pen position.
        node.x = node.head_width < row ? pen_x + (row - node.head_width) / 2 : pen_x;
        // The three parts of the row share one axis, so the taller operand decides how far below
        // the name it must lie.
        const FormulaNode* taller = a != nullptr && (b == nullptr || a->height > b->height) ? a : b;
        pen_y = y - node.symbol_height / 2 + ink_row(node, -1) + (taller != nullptr ? taller->height : 0) / 2;
        pen_x = node.x + (node.head_width - row) / 2;
        {
            Smaller small(*this);
            draw_node(a);
            text_at_pen(QStringLiteral("→"), colours.text);
            draw_node(b);
        }
        const int body = std::max(pen_x, node.x + node.head_width);
        pen_x = node.x, pen_y = y;
        text_at_pen(qtext(node.text), colours.op);
        pen_x = body + 2;
        // An operand that is f is drawn without added brackets, even though it has operands of its
        // own.
        if (c != nullptr && c->first && !c->is(f))
            draw_bracketed(*c, true);
        else
            draw_node(c);
        break;
    }
    default: break;
    }
}

} // namespace mechanics::formula
