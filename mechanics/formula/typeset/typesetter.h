#pragma once
#include "mechanics/formula/engine/formula_node.h"
#include "mechanics/formula/typeset/formula_metrics.h"
#include "mechanics/formula/typeset/formula_surface.h"

#include <QColor>
#include <QString>

namespace mechanics::formula {

/// The face and size a formula is set in; exponents, indices, limits and bounds take 0.6 of the size in force.
struct FormulaFont {
    QString face = QStringLiteral("Times New Roman");
    int points = 16;
};

/// The six drawing colours; callers normally give all six one colour.
struct FormulaColours {
    QColor text = Qt::black, bracket = Qt::black, list = Qt::black, op = Qt::black, function = Qt::black,
           index = Qt::black;
    static FormulaColours all(const QColor& colour) { return {colour, colour, colour, colour, colour, colour}; }
};

/// Typesets a formula tree in two dimensions: measures every node (heights, then widths), then draws the tree
/// from the pen, moving it left to right. Sizes are whole pixels; halving truncates toward zero.
///
/// Every node gets `height` and `symbol_height` (its own symbol: the text of a leaf, an operator sign, a
/// function name), `width` and `head_width` (its leading part: sign, name, fraction, base of a power).
/// Drawing centres a text's box on the pen's axis and writes on each node where it was drawn.
class Typesetter {
public:
    Typesetter(FormulaMetrics& metrics, FormulaFont font);

    /// Heights, then widths, of the whole tree.
    void measure(FormulaNode& root);
    int measure_height(FormulaNode* node);
    int measure_width(FormulaNode* node);
    /// Draws a measured tree from (`pen_x`, `pen_y`): the left end and the axis of the formula.
    void draw(FormulaNode& root, FormulaSurface& surface);

    int pen_x = 0, pen_y = 0;
    /// Brackets whose room the widths counted; pictures add room for two brackets per count.
    int bracket_count = 0;
    FormulaColours colours;

    const FormulaFont& font() const { return font_; }
    FormulaMetrics& metrics() { return metrics_; }

private:
    /// Sets the parts marked small: 0.6 of the size in force, truncated, until the scope ends.
    class Smaller {
    public:
        explicit Smaller(Typesetter& typesetter) : typesetter_(typesetter), saved_(typesetter.points_) {
            typesetter.points_ = saved_ * 6 / 10;
        }
        ~Smaller() { typesetter_.points_ = saved_; }
        Smaller(const Smaller&) = delete;
        Smaller& operator=(const Smaller&) = delete;

    private:
        Typesetter& typesetter_;
        int saved_;
    };

    // Sizes and texts in the font in force (`points_`).
    TextStyle style() const;
    int pixels(int points) const;
    int text_width(const QString& text);
    int text_height();
    void text_at_pen(const QString& text, const QColor& colour);
    /// Draws without moving the pen; answers the width drawn.
    int text_at(int x, int top, const QString& text, const QColor& colour);
    int ink_row(const FormulaNode& node, int direction);
    int ink_row(const FormulaNode& node, int direction, const TextStyle& probe);

    // Brackets.
    int reserve_brackets(const FormulaNode* operand);
    int bracket_level(const FormulaNode& node) const;
    QString bracket_shape(const FormulaNode& node, bool opening) const;
    void bracket_at_pen(const QString& shape, int height);
    void open_bracket(const FormulaNode& node);
    void close_bracket(const FormulaNode& node);
    void draw_bracketed(FormulaNode& operand, bool keep_axis);
    void draw_node(FormulaNode* node);

    // The families of constructs, each with its heights, widths and drawing.
    void height_of(FormulaNode& node);
    void width_of(FormulaNode& node);
    void draw_construct(FormulaNode& node);

    void height_leaf(FormulaNode& node);
    void width_leaf(FormulaNode& node);
    void draw_leaf(FormulaNode& node);
    void height_underscore(FormulaNode& node);
    void width_underscore(FormulaNode& node);
    void draw_underscore(FormulaNode& node);

    void height_basic(FormulaNode& node);
    void width_basic(FormulaNode& node);
    void draw_basic(FormulaNode& node);

    void height_scripts(FormulaNode& node);
    void width_scripts(FormulaNode& node);
    void draw_scripts(FormulaNode& node);

    void height_big(FormulaNode& node);
    void width_big(FormulaNode& node);
    void draw_big(FormulaNode& node);

    void height_list(FormulaNode& node);
    void width_list(FormulaNode& node);
    void draw_list(FormulaNode& node);

    // Line figures.
    void draw_double_arrow(const FormulaNode& node, int kind);
    void draw_vector_arrow(const FormulaNode& node);
    void draw_matrix_brackets(const FormulaNode& node);
    void draw_determinant_bars(const FormulaNode& node);
    void draw_radical_sign(const FormulaNode& node);
    void draw_fraction_bar(const FormulaNode& node);
    void draw_superscript_text(const FormulaNode& node, const QString& text);
    void draw_subscript_text(const FormulaNode& node, const QString& text);
    void line(QPoint from, QPoint to, const QColor& colour, int width = 1);

    static QString qtext(const std::string& text) { return QString::fromStdString(text); }

    FormulaMetrics& metrics_;
    FormulaFont font_;
    int points_;
    FormulaSurface* surface_ = nullptr;
};

/// The superscript and subscript of a leaf with "_" marks: "x_1" has the subscript 1, "x__11" an empty
/// superscript and the subscript 11, "x_2_1" the superscript 2 and the subscript 1.
struct IndexedText {
    QString base, sup, sub;
};
IndexedText split_indices(const QString& text);

} // namespace mechanics::formula
