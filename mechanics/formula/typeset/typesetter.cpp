/*
 * Measures a formula tree and draws it from a moving pen. Heights, widths and drawing each walk
 * the tree through a null-tolerant entry that saves the font size, then dispatch on one shared
 * classification of the node, so the three passes agree on how it is laid out. The size in force,
 * the pen and the current surface are shared state that the family methods change as they go.
 * Measuring must come before drawing, because brackets and index marks are placed from the sizes
 * stored on the nodes.
 */
#include "mechanics/formula/typeset/typesetter.h"

#include <algorithm>

namespace mechanics::formula {

namespace {

bool has_index_marks(const FormulaNode& node) { return node.text.find('_') != std::string::npos; }

} // namespace

// Cuts at the first two marks at most; further ones stay in the subscript, so "a_b_c_d" gives base
// a, superscript b and subscript "c_d".
IndexedText split_indices(const QString& text) {
    IndexedText parts;
    const qsizetype mark = text.indexOf(u'_');
    if (mark < 0) {
        parts.base = text;
        return parts;
    }
    parts.base = text.left(mark);
    const QString rest = text.mid(mark + 1);
    const qsizetype second = rest.indexOf(u'_');
    if (second < 0) {
        parts.sub = rest;
    } else {
        parts.sup = rest.left(second);
        parts.sub = rest.mid(second + 1);
    }
    return parts;
}

Typesetter::Typesetter(FormulaMetrics& metrics, FormulaFont font)
    : metrics_(metrics), font_(std::move(font)), points_(font_.points) {}

// Points to pixels at 96 pixels per inch, rounded as the system rounds font heights.
int Typesetter::pixels(int points) const { return std::max(1, (std::max(points, 0) * 96 + 36) / 72); }

// Built anew on each call, so a change of points_ takes effect at once: 16 points give 21 pixels,
// and the small size of 9 points gives 12.
TextStyle Typesetter::style() const { return {font_.face, pixels(points_), false}; }

int Typesetter::text_height() { return metrics_.height(style()); }

int Typesetter::text_width(const QString& text) { return metrics_.width(text, style()); }

void Typesetter::text_at_pen(const QString& text, const QColor& colour) {
    pen_x += text_at(pen_x, pen_y - text_height() / 2, text, colour);
}

int Typesetter::text_at(int x, int top, const QString& text, const QColor& colour) {
    // Without a surface, or with empty text, nothing is drawn but the width is still answered, so
    // text_at_pen can move the pen as usual.
    if (surface_ != nullptr && !text.isEmpty()) surface_->draw_text(x, top, text, style(), colour);
    return metrics_.width(text, style());
}

int Typesetter::ink_row(const FormulaNode& node, int direction) { return ink_row(node, direction, style()); }

// Finds the first inked row from the top for a positive direction, otherwise the last one, limited
// to the rows of the node's symbol. With 24 rows and ink on 5 to 30 the answers are 5 and 23.
// Missing ink, or ink outside those rows, gives 0.
int Typesetter::ink_row(const FormulaNode& node, int direction, const TextStyle& probe) {
    const InkRows ink = metrics_.ink(qtext(std::string(symbol_of(node.text))), probe);
    const int rows = node.symbol_height;
    if (!ink.inked || rows <= 0) return 0;
    if (direction > 0) {
        const int row = std::max(0, ink.first);
        return row < rows && row <= ink.last ? row : 0;
    }
    const int row = std::min(rows - 1, ink.last);
    return row >= 0 && row >= ink.first ? row : 0;
}

int Typesetter::reserve_brackets(const FormulaNode* operand) {
    if (operand == nullptr || operand->first == nullptr || operand->construct == nullptr ||
        !operand->construct->bracketed)
        return 0;
    // Each call for a bracketed operand adds to the count, so asking twice for one operand counts
    // it twice.
    ++bracket_count;
    return text_width(QStringLiteral("()"));
}

// Answers -1 when the node takes no bracket shape, otherwise the highest level found in it or its
// operands: 0 for no brackets inside, 1 to 3 for the three kinds. An operand's -1 cannot lower the
// result, which starts at 0.
int Typesetter::bracket_level(const FormulaNode& node) const {
    if (node.construct == nullptr || !node.construct->shape_passes) return -1;
    const FormulaNode* parent = node.parent;
    // Such a node stands bare when it is the body of a construct that sets its body free.
    if (parent != nullptr && node.construct->plain_as_body && parent->construct != nullptr &&
        parent->construct->frees_body)
        return -1;
    int level = node.is(ConstructId::paren)     ? 1
                : node.is(ConstructId::bracket) ? 2
                : node.is(ConstructId::brace)   ? 3
                                                : 0;
    for (const FormulaNode* operand : {node.first.get(), node.second.get(), node.third.get()})
        if (operand != nullptr) level = std::max(level, bracket_level(*operand));
    return level;
}

// A group keeps its own shape. Other nodes take the shape one step outside what they contain:
// around round brackets the level is 1, which picks square ones, and levels 2 and 3 both pick
// braces.
QString Typesetter::bracket_shape(const FormulaNode& node, bool opening) const {
    int shape = 0;
    if (node.construct != nullptr && node.construct->layout == Layout::group) {
        // This one pairing skips the level and keeps round brackets whatever is nested inside.
        shape = node.is(ConstructId::paren) ? 0 : node.is(ConstructId::bracket) ? 1 : 2;
    } else if (!(node.is(ConstructId::div) && node.parent != nullptr &&
                 (node.parent->is(ConstructId::cub) || node.parent->is(ConstructId::ind)))) {
        const int level = bracket_level(node);
        if (level < 0) return {};
        shape = std::min(level, 2);
    }
    static const char16_t* const shapes[3][2] = {{u"(", u")"}, {u"[", u"]"}, {u"{", u"}"}};
    return QString::fromUtf16(shapes[shape][opening ? 0 : 1]);
}

/// A bracket around something much taller than a line of text is stretched to its height; its width stays.
void Typesetter::bracket_at_pen(const QString& shape, int height) {
    const int cell = text_height();
    // The threshold is 1.4 cells in whole numbers: with a 24-pixel cell a height of 33 stays plain
    // and 34 is stretched. An empty shape also goes this way, since it has nothing to stretch.
    if (height * 5 <= cell * 7 || shape.isEmpty()) {
        text_at_pen(shape, colours.bracket);
        return;
    }
    if (surface_ != nullptr)
        surface_->draw_stretched_text(pen_x, pen_y - height / 2, height, shape, style(), colours.bracket);
    // The advance is the unstretched width, matching the room that reserve_brackets sets aside.
    pen_x += text_width(shape);
}

void Typesetter::open_bracket(const FormulaNode& node) { bracket_at_pen(bracket_shape(node, true), node.height); }

void Typesetter::close_bracket(const FormulaNode& node) { bracket_at_pen(bracket_shape(node, false), node.height); }

void Typesetter::draw_bracketed(FormulaNode& operand, bool keep_axis) {
    const int axis = pen_y;
    open_bracket(operand);
    draw_node(&operand);
    // Drawing the operand may leave the pen on another axis; with keep_axis the closing bracket
    // stands level with the opening one.
    if (keep_axis) pen_y = axis;
    close_bracket(operand);
}

void Typesetter::measure(FormulaNode& root) {
    measure_height(&root);
    measure_width(&root);
}

int Typesetter::measure_height(FormulaNode* node) {
    if (node == nullptr) return 0;
    const int saved = points_;
    // Clearing first removes sizes of an earlier measuring and leaves 0 for a node that belongs to
    // no family.
    node->height = node->symbol_height = 0;
    // The family methods may change points_ for their parts; restoring it afterwards keeps a
    // sibling from inheriting the smaller size.
    height_of(*node);
    points_ = saved;
    return node->height;
}

int Typesetter::measure_width(FormulaNode* node) {
    if (node == nullptr) return 0;
    const int saved = points_;
    node->width = node->head_width = 0;
    width_of(*node);
    points_ = saved;
    return node->width;
}

void Typesetter::draw(FormulaNode& root, FormulaSurface& surface) {
    surface_ = &surface;
    draw_node(&root);
    // Clearing the pointer keeps later calls from drawing on a surface that may be gone.
    surface_ = nullptr;
}

void Typesetter::draw_node(FormulaNode* node) {
    if (node == nullptr) return;
    const int saved = points_;
    node->x = pen_x, node->y = pen_y; // constructs that place themselves elsewhere overwrite it
    draw_construct(*node);
    points_ = saved;
}

namespace {

enum class Family { nothing, leaf, underscore, basic, scripts, big, list };

// Decides which methods handle a node in all three passes, so a layout moved to another family
// needs support in its height, width and draw methods together. Index marks count for leaves and
// for nodes without a construct; layouts not named here fall to basic.
Family family_of(const FormulaNode& node) {
    if (node.is_leaf()) return has_index_marks(node) ? Family::underscore : Family::leaf;
    if (node.construct == nullptr) return has_index_marks(node) ? Family::underscore : Family::nothing;
    switch (node.construct->layout) {
    case Layout::none: return Family::nothing;
    case Layout::brace_system:
    case Layout::condition_row:
    case Layout::matrix: return Family::list;
    case Layout::fraction:
    case Layout::derivative:
    case Layout::integral:
    case Layout::big_operator:
    case Layout::limit: return Family::big;
    case Layout::power:
    case Layout::exponential:
    case Layout::logarithm:
    case Layout::indices:
    case Layout::arrangement: return Family::scripts;
    default: return Family::basic;
    }
}

} // namespace

void Typesetter::height_of(FormulaNode& node) {
    switch (family_of(node)) {
    case Family::nothing: break;
    case Family::leaf: height_leaf(node); break;
    case Family::underscore: height_underscore(node); break;
    case Family::basic: height_basic(node); break;
    case Family::scripts: height_scripts(node); break;
    case Family::big: height_big(node); break;
    case Family::list: height_list(node); break;
    }
}

void Typesetter::width_of(FormulaNode& node) {
    switch (family_of(node)) {
    case Family::nothing: break;
    case Family::leaf: width_leaf(node); break;
    case Family::underscore: width_underscore(node); break;
    case Family::basic: width_basic(node); break;
    case Family::scripts: width_scripts(node); break;
    case Family::big: width_big(node); break;
    case Family::list: width_list(node); break;
    }
}

void Typesetter::draw_construct(FormulaNode& node) {
    switch (family_of(node)) {
    case Family::nothing: break;
    case Family::leaf: draw_leaf(node); break;
    case Family::underscore: draw_underscore(node); break;
    case Family::basic: draw_basic(node); break;
    case Family::scripts: draw_scripts(node); break;
    case Family::big: draw_big(node); break;
    case Family::list: draw_list(node); break;
    }
}

void Typesetter::height_leaf(FormulaNode& node) { node.height = node.symbol_height = text_height(); }

void Typesetter::width_leaf(FormulaNode& node) { node.width = node.head_width = text_width(qtext(node.text)); }

void Typesetter::draw_leaf(FormulaNode& node) {
    node.x = pen_x, node.y = pen_y;
    text_at_pen(qtext(node.text), colours.text);
}

void Typesetter::height_underscore(FormulaNode& node) {
    const IndexedText parts = split_indices(qtext(node.text));
    const int base = text_height();
    Smaller small(*this);
    // Each mark adds half its small height, cut separately: a base of 24 with marks 15 high gives
    // 24 + 7 + 7 = 38. The base was read before the size shrank.
    node.height = base + text_height() / 2 + text_height() / 2;
    // The base height alone is kept here, because the superscript is placed from the top edge it
    // gives.
    node.symbol_height = base;
}

void Typesetter::width_underscore(FormulaNode& node) {
    const IndexedText parts = split_indices(qtext(node.text));
    const int base = text_width(parts.base);
    Smaller small(*this);
    // The marks stand one above the other, so the wider one counts: base 10, superscript 6 and
    // subscript 9 give 19.
    node.width = base + std::max(text_width(parts.sup), text_width(parts.sub));
    node.head_width = base;
}

void Typesetter::draw_underscore(FormulaNode& node) {
    node.x = pen_x, node.y = pen_y;
    const IndexedText parts = split_indices(qtext(node.text));
    text_at_pen(parts.base, colours.text);
    draw_superscript_text(node, parts.sup);
    draw_subscript_text(node, parts.sub);
    pen_y = node.y;
    // The marks were drawn without moving the pen, so it is set past the wider one from the
    // measured width.
    pen_x = node.x + node.width;
}

} // namespace mechanics::formula
