// Infix operators, signs, double arrows, groups, functions, f, roots, vectors, absolute values, factorials.
#include "mechanics/formula/typeset/typesetter.h"

#include <algorithm>
#include <cmath>

namespace mechanics::formula {

namespace {

using enum ConstructId;

// The room left of a radicand for the hook of the radical sign: 0.4 of the sign's height, cut down
// to whole pixels, so a height of 30 gives 12 and 23 gives 9.
int fifth_of_two(int symbol_height) { return static_cast<int>(0.4 * symbol_height); }

/// A sine, cosine, tangent or their inverses raised to a power: the exponent follows the name (sin²x).
bool exponent_after_name(const FormulaNode& function) {
    // A power keeps its base in `second`, so the pointer comparison accepts a function that is the
    // base and turns away one that stands in the exponent.
    const FormulaNode* power = function.parent;
    if (power == nullptr || power->second.get() != &function || !(power->is(cub) || power->is(ind))) return false;
    for (ConstructId id : {sin, cos, tan, cot, arcsin, arccos, arctan, arccot})
        if (function.is(id)) return true;
    return false;
}

} // namespace

// Sets the total height and the height of the node's own symbol. width_basic sizes the hook of a
// radical from symbol_height, so heights have to be measured before widths, and both before
// drawing.
void Typesetter::height_basic(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    switch (node.construct->layout) {
    case Layout::infix:
    case Layout::double_arrow:
        node.height = std::max(measure_height(a), measure_height(b));
        node.symbol_height = text_height();
        break;
    case Layout::sign:
    case Layout::function:
    case Layout::factorial:
        node.height = measure_height(a);
        node.symbol_height = text_height();
        break;
    // The maximum keeps a bracket pair at least one text line tall when its content is lower.
    case Layout::group: node.height = node.symbol_height = std::max(measure_height(a), text_height()); break;
    case Layout::named_function:
        node.height = std::max({text_height(), measure_height(a), measure_height(b), measure_height(node.third.get())});
        node.symbol_height = node.height;
        break;
    case Layout::square_root:
    case Layout::vector: node.height = node.symbol_height = measure_height(a) + 5; break;
    case Layout::root: {
        // The radicand is measured before the Smaller guard exists, because the guard holds to the
        // end of its scope and just the index is set in the smaller size. A radicand of 25 and an
        // index of 12 give a symbol height of 30 and a height of 42.
        node.symbol_height = measure_height(b) + 5;
        Smaller small(*this);
        node.height = node.symbol_height + measure_height(a);
        break;
    }
    case Layout::absolute: node.height = node.symbol_height = measure_height(a); break;
    default: break;
    }
}

void Typesetter::width_basic(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    const QString name = qtext(node.text);
    switch (node.construct->layout) {
    case Layout::infix:
        node.head_width = text_width(QString::fromUtf8(node.construct->symbol));
        // Operands of 20 and 30 around a symbol of 8 measure 63. Drawing spends 4 of the 5 extra
        // pixels, 2 on each side of the symbol.
        node.width = measure_width(a) + measure_width(b) + node.head_width + 5;
        break;
    case Layout::double_arrow:
        node.head_width = 2 * text_width(QStringLiteral("=")) + 10;
        node.width = measure_width(a) + measure_width(b) + node.head_width + 5;
        break;
    case Layout::sign:
        node.head_width = text_width(QString::fromUtf8(node.construct->symbol));
        node.width = measure_width(a) + node.head_width + 2;
        break;
    case Layout::named_function: {
        // This string is measured, not drawn: it stands for the two brackets and for the commas
        // between one, two or three arguments.
        const QString commas = b == nullptr ? QStringLiteral("()")
                               : node.third ? QStringLiteral("(,,)")
                                            : QStringLiteral("(,)");
        node.width = text_width(name) + text_width(commas) + measure_width(a) + measure_width(b) +
                     measure_width(node.third.get());
        node.head_width = node.width;
        break;
    }
    case Layout::vector: node.width = node.head_width = measure_width(a); break;
    case Layout::function:
        node.head_width = text_width(name);
        // An argument with an operand of its own gets bracket room, a plain one a gap of 5 pixels;
        // draw_basic repeats the same test, so the two must change together. The test dereferences
        // a, so a function node needs an argument.
        node.width = node.head_width + measure_width(a) + (a->first ? reserve_brackets(a) : 5);
        break;
    case Layout::factorial:
        node.width = text_width(QStringLiteral("!")) + measure_width(a) + reserve_brackets(a);
        node.head_width = node.width;
        break;
    case Layout::group:
    case Layout::absolute:
        // A group under a fraction has to measure as its bare content, because draw_big draws that
        // content directly and centres it by this width.
        if (node.construct->layout == Layout::group && node.parent != nullptr && node.parent->is(div)) {
            node.width = measure_width(a); // a fraction drops the brackets typed around its parts
            node.head_width = 0;
        } else {
            node.head_width = text_width(QStringLiteral("()"));
            node.width = node.head_width + measure_width(a);
        }
        break;
    case Layout::square_root:
        node.head_width = fifth_of_two(node.symbol_height);
        node.width = measure_width(a) + node.head_width;
        break;
    case Layout::root: {
        const int radicand = measure_width(b);
        int index = 0;
        {
            Smaller small(*this);
            index = measure_width(a);
        }
        // The index sits over the hook, so the wider of the two counts, not their sum: a hook of
        // 12 and an index of 18 give a head of 18.
        node.head_width = std::max(fifth_of_two(node.symbol_height), index);
        node.width = radicand + node.head_width;
        break;
    }
    default: break;
    }
}

// Draws from the pen, whose pen_y is the axis through the middle of the box, and leaves the pen to
// the right of what was drawn. Some cases read node.x and node.y before they set them, so both
// must hold the starting position on entry.
void Typesetter::draw_basic(FormulaNode& node) {
    FormulaNode* a = node.first.get();
    FormulaNode* b = node.second.get();
    const QString name = qtext(node.text);
    switch (node.construct->layout) {
    case Layout::infix:
        draw_node(a);
        pen_x += 2;
        // From here on the node's position is that of its operator, not the left edge of the whole
        // expression.
        node.x = pen_x, node.y = pen_y;
        text_at_pen(QString::fromUtf8(node.construct->symbol), colours.op);
        pen_x += 2;
        draw_node(b);
        break;
    case Layout::double_arrow:
        draw_node(a);
        pen_x += 2;
        node.x = pen_x, node.y = pen_y;
        draw_double_arrow(node, node.is(bus) ? 0 : node.is(lus) ? 1 : 2);
        pen_x += 2;
        draw_node(b);
        break;
    case Layout::sign:
        text_at_pen(QString::fromUtf8(node.construct->symbol), colours.op);
        pen_x += 2;
        draw_node(a);
        break;
    case Layout::group:
        open_bracket(node);
        draw_node(a);
        close_bracket(node);
        break;
    case Layout::function:
        text_at_pen(name, colours.function);
        // Leaves a gap as wide as the exponent between name and argument. The power case of
        // draw_scripts comes back afterwards and draws the exponent into it.
        if (exponent_after_name(node)) pen_x += node.parent->first->width;
        if (a->first) {
            draw_bracketed(*a, true);
        } else {
            pen_x += 5;
            draw_node(a);
        }
        break;
    case Layout::named_function: {
        text_at_pen(name, colours.function);
        // The axis is kept because drawing the arguments may leave pen_y elsewhere, and the
        // closing bracket must stand level with the opening one.
        const int axis = pen_y;
        open_bracket(node);
        draw_node(a);
        for (FormulaNode* more : {b, node.third.get()}) {
            if (more == nullptr) break;
            text_at_pen(QStringLiteral(","), colours.text);
            draw_node(more);
        }
        pen_y = axis;
        close_bracket(node);
        break;
    }
    case Layout::square_root:
        // The radicand goes right of the hook and 2 pixels down, which leaves most of the 5 extra
        // pixels above it. With a radicand of 20 the sign is 25 tall and reaches 12 above the
        // axis, the radicand 8.
        pen_x = static_cast<int>(node.x + 0.4 * node.symbol_height);
        pen_y = node.y + 2;
        draw_node(a);
        draw_radical_sign(node);
        pen_x = node.x + node.width;
        pen_y = node.y;
        break;
    case Layout::root: {
        const double shoulder = 0.4 * node.symbol_height;
        // An index wider than the hook pushes the radical to the right. For a symbol height of 30
        // the shoulder is 12, so an index of 18 gives a jut of 6 and one of 8 gives none.
        const double jut = shoulder < a->width ? a->width - shoulder : 0;
        node.x = static_cast<int>(pen_x + jut);
        node.y = pen_y + 2;
        pen_x = static_cast<int>(node.x + shoulder);
        pen_y = node.y;
        draw_node(b);
        draw_radical_sign(node);
        {
            Smaller small(*this);
            // The index ends 2 pixels left of the shoulder, and its axis is the top edge of the
            // radical's box, so half of it rises above the sign.
            pen_x = static_cast<int>(node.x + shoulder - a->width) - 2;
            pen_y = node.y - node.symbol_height / 2;
            draw_node(a);
        }
        pen_x = node.x + node.width;
        pen_y = node.y;
        break;
    }
    case Layout::vector:
        draw_node(a);
        draw_vector_arrow(node);
        pen_x = node.x + node.width;
        pen_y = node.y;
        break;
    case Layout::absolute:
        line({node.x, node.y - node.symbol_height / 2}, {node.x, node.y + node.symbol_height / 2}, colours.op);
        pen_x += 5;
        draw_node(a);
        pen_x += 5;
        line({pen_x, pen_y - node.symbol_height / 2}, {pen_x, pen_y + node.symbol_height / 2}, colours.op);
        pen_x += 5;
        break;
    case Layout::factorial:
        // An operand built from other operands gets brackets, unless it is a group whose typed
        // brackets are drawn anyway; without the text test those would appear twice.
        if (a->first && a->text != "(") {
            draw_bracketed(*a, false);
        } else {
            draw_node(a);
        }
        node.x = pen_x, node.y = pen_y;
        text_at_pen(QStringLiteral("!"), colours.op);
        break;
    default: break;
    }
}

} // namespace mechanics::formula
