// Powers, the exponential, logarithms, upper and lower indices, permutations and combinations.
#include "mechanics/formula/typeset/typesetter.h"

#include <algorithm>

namespace mechanics::formula {

namespace {

using enum ConstructId;

// These names must match the list in exponent_after_name of layout_basic.cpp: that one leaves the
// gap after the function name, and draw_scripts relies on this one to fill it.
bool is_trig(const FormulaNode& node) {
    for (ConstructId id : {sin, cos, tan, cot, arcsin, arccos, arctan, arccot})
        if (node.is(id)) return true;
    return false;
}

} // namespace

// Scripts overlap the symbol they belong to, so about half of their height is added. In each case
// the full-size parts are measured before the Smaller guard, which holds to the end of the case.
void Typesetter::height_scripts(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    switch (node.construct->layout) {
    case Layout::power: { // base in `second`, exponent in `first`
        node.symbol_height = measure_height(b);
        Smaller small(*this);
        // A base of 24 with an exponent of 16 gives 24 + 8 = 32.
        node.height = node.symbol_height + measure_height(a) / 2;
        break;
    }
    case Layout::exponential: {
        node.symbol_height = text_height();
        Smaller small(*this);
        node.height = node.symbol_height + measure_height(a) / 2;
        break;
    }
    case Layout::logarithm: { // base in `first`, argument in `second`
        node.symbol_height = text_height();
        const int argument = measure_height(b);
        Smaller small(*this);
        // The height follows the argument, while symbol_height stays one text line, because it
        // places the base of the logarithm under the name.
        node.height = argument + measure_height(a) / 2;
        break;
    }
    case Layout::indices: { // upper index in `first`, lower in `second`, base in `third`
        const int base = measure_height(node.third.get());
        Smaller small(*this);
        node.height = measure_height(b) / 2 + base + measure_height(a) / 2;
        node.symbol_height = base;
        break;
    }
    case Layout::arrangement: { // upper k in `first`, lower n in `second`
        node.symbol_height = text_height();
        Smaller small(*this);
        node.height = measure_height(a) / 2 + node.symbol_height + measure_height(b) / 2;
        break;
    }
    default: break;
    }
}

void Typesetter::width_scripts(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    auto small_width = [&](FormulaNode* operand) {
        Smaller small(*this);
        return measure_width(operand);
    };
    switch (node.construct->layout) {
    case Layout::power: {
        node.head_width = measure_width(b);
        // A fraction as the base is drawn in brackets; its room is reserved like that of any bracketed base.
        int brackets = reserve_brackets(b);
        // A fraction is counted by hand, and the bracket width replaces whatever reserve_brackets
        // returned for it.
        if (b != nullptr && b->is(div)) {
            ++bracket_count;
            brackets = text_width(QStringLiteral("()"));
        }
        node.width = node.head_width + small_width(a) + brackets;
        break;
    }
    case Layout::exponential:
        node.head_width = text_width(QString::fromUtf8(node.construct->symbol));
        node.width = node.head_width + small_width(a);
        break;
    case Layout::logarithm:
        node.head_width = text_width(qtext(node.text));
        node.width = node.head_width + measure_width(b) + small_width(a) + reserve_brackets(b);
        break;
    case Layout::indices:
        node.head_width = measure_width(node.third.get());
        // The two indices stand one above the other, so the wider one counts: 12 and 18 beside a
        // base of 30 give 48.
        node.width = std::max(small_width(a), small_width(b)) + node.head_width;
        break;
    case Layout::arrangement:
        node.head_width = text_width(QString::fromUtf8(node.construct->symbol));
        node.width = std::max(small_width(a), small_width(b)) + node.head_width;
        break;
    default: break;
    }
}

// Draws the symbol or base first, then moves the pen up or down for each script and back to the
// axis, so that what follows stands on the line again.
void Typesetter::draw_scripts(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    auto draw_small = [&](FormulaNode* operand) {
        Smaller small(*this);
        draw_node(operand);
    };
    switch (node.construct->layout) {
    case Layout::power: {
        if (b == nullptr) break;
        // A leaf or a trigonometric function takes its exponent without brackets; other bases go
        // into brackets below.
        if (b->is_leaf() || is_trig(*b)) {
            draw_node(b);
            node.x = b->x, node.y = b->y;
            // Goes back to the end of the leaf or of the function's name. For a name 20 wide, an
            // exponent of 8 and a function of 40, the exponent starts at 20 and the pen ends at
            // 48, past the argument that was shifted by the gap.
            pen_x = b->x + (b->is_leaf() ? node.head_width : b->head_width);
            pen_y = node.y - b->symbol_height / 3;
            draw_small(a);
            pen_y = node.y;
            if (!b->is_leaf()) pen_x = b->x + (a != nullptr ? a->width : 0) + b->width; // sin²x
        } else {
            open_bracket(*b);
            draw_node(b);
            node.x = b->x, node.y = b->y;
            close_bracket(*b);
            // The exponent rises by a third of the whole bracketed base, not of its symbol: a base
            // 60 tall lifts it by 20.
            pen_y = node.y - b->height / 3;
            draw_small(a);
            pen_y = node.y;
            pen_x += 5;
        }
        break;
    }
    case Layout::exponential:
        text_at_pen(QString::fromUtf8(node.construct->symbol), colours.op);
        pen_x = node.x + node.head_width;
        pen_y = node.y - node.symbol_height / 3;
        draw_small(a);
        pen_y = node.y;
        break;
    case Layout::logarithm:
        text_at_pen(qtext(node.text), colours.op);
        pen_x = node.x + node.head_width;
        // The base of the logarithm has its axis on the bottom edge of the name's box, so half of
        // it hangs below.
        pen_y = node.y + node.symbol_height / 2;
        draw_small(a);
        pen_x = node.x + node.head_width + (a != nullptr ? a->width : 0);
        pen_y = node.y;
        // A fraction as the argument is drawn without brackets, although it has operands.
        if (b != nullptr && b->first && !b->is(div)) {
            draw_bracketed(*b, true);
        } else {
            draw_node(b);
        }
        break;
    case Layout::indices: {
        FormulaNode* base = node.third.get();
        if (base == nullptr) break;
        draw_node(base);
        const int start = pen_x;
        // Just the text colour changes for the indices; the base is drawn before this and keeps
        // its own. It must be restored, since `colours` is shared by the nodes drawn later.
        const QColor text = colours.text;
        colours.text = colours.index;
        const int top = base->y - base->height / 2;
        // The box of the upper index ends at the inked row found for 1, while the lower index
        // below has its axis on the row found for -1. Both start at the same x.
        pen_y = top + ink_row(*base, 1) - (a != nullptr ? a->height : 0) / 2;
        draw_small(a);
        pen_x = start;
        pen_y = top + ink_row(*base, -1);
        draw_small(b);
        colours.text = text;
        pen_y = base->y;
        // Each index left the pen at its own end, so the pen is set past the wider one.
        pen_x = start + std::max(a != nullptr ? a->width : 0, b != nullptr ? b->width : 0);
        break;
    }
    case Layout::arrangement: {
        text_at_pen(QString::fromUtf8(node.construct->symbol), colours.op);
        const int start = pen_x;
        const int top = node.y - node.symbol_height / 2;
        // The same placing as for indices, but against the ink of the node's own symbol instead of
        // a base operand.
        pen_y = top + ink_row(node, 1) - (a != nullptr ? a->height : 0) / 2;
        draw_small(a);
        pen_x = start;
        pen_y = top + ink_row(node, -1);
        draw_small(b);
        pen_y = node.y;
        pen_x = start + std::max(a != nullptr ? a->width : 0, b != nullptr ? b->width : 0);
        break;
    }
    default: break;
    }
}

} // namespace mechanics::formula
